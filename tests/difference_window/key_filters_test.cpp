// The number fields' key filters, field by field: every filtered field
// pressed with the keys at the edges of what its filter lets through.

#include "FormFixture.h"

#include <string>
#include <vector>

namespace {

enum class Filter { Decimal, Integer, None };

// Written from the form's design, not from the program's list.
const std::vector<std::pair<std::string, Filter>> kFields{
    {"BSfld", Filter::Decimal},     {"NSfld", Filter::Decimal},     {"BCHIfld", Filter::Decimal},
    {"BDFfld", Filter::Integer},    {"BSBCHIfld", Filter::Decimal}, {"NCHIfld", Filter::Decimal},
    {"NDFfld", Filter::Integer},    {"NSBCHIfld", Filter::Decimal}, {"NTWLSBfld", Filter::Decimal},
    {"NTWLSNfld", Filter::Decimal}, {"RCHIfld", Filter::Decimal},   {"RSBCHIfld", Filter::Decimal},
    {"RPfld", Filter::Decimal},     {"RDFfld", Filter::None},
};

struct Key {
    const char* title;
    std::string key;
    bool decimal;  // let through by the decimal filter
    bool integer;  // let through by the integer filter
};

// clang-format off
const std::vector<Key> kKeys{
    {"slash", "/", false, false},          {"zero", "0", true, true},           {"nine", "9", true, true},
    {"colon", ":", false, false},          {"point", ".", true, false},         {"comma", ",", false, false},
    {"minus", "-", false, false},          {"plus", "+", false, false},         {"space", " ", false, false},
    {"exponent", "e", false, false},       {"return", "\r", false, false},      {"backspace", "\b", true, true},
    {"tab", "\t", true, true},             {"left", "\x1C", true, true},        {"right", "\x1D", true, true},
    {"up", "\x1E", false, false},          {"down", "\x1F", false, false},      {"accented", "\u00E9", false, false},
    // The fullwidth forms that input methods write pass where their ASCII
    // forms pass.
    {"fullwidth zero", "\uFF10", true, true}, {"fullwidth nine", "\uFF19", true, true},
    {"fullwidth point", "\uFF0E", true, false}, {"fullwidth slash", "\uFF0F", false, false},
    {"fullwidth colon", "\uFF1A", false, false}, {"fullwidth minus", "\uFF0D", false, false},
};
// clang-format on

}  // namespace

TEST_F(FormTest, EachNumberFieldLetsThroughTheKeysOfItsFilterAndBeepsForTheRest) {
    for (const auto& [name, filter] : kFields) {
        // A field takes keys only while it is on screen.
        Field(name).Visible.Set(true);
        for (const Key& key : kKeys) {
            toolkit.ClearRecords();
            const bool letThrough = filter == Filter::None || (filter == Filter::Decimal ? key.decimal : key.integer);

            const bool swallowed = Field(name).UserKeyDown(key.key);

            EXPECT_EQ(swallowed, !letThrough) << name << ", " << key.title;
            EXPECT_EQ(toolkit.Beeps(), letThrough ? 0 : 1) << name << ", " << key.title;
        }
    }
}
