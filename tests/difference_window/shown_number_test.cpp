// What an input field shows, read as Calculate reads it: a table of texts,
// each with the number it shows or none, in a decimal and an integer field.

#include "difference_window/ShownNumber.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using difference_window::KeyFilter;
using difference_window::ShownNumber;

struct ShownCase {
    std::string text;
    std::optional<double> decimal;  // in a chi-square field
    std::optional<double> integer;  // in a df field
};

constexpr std::nullopt_t kNone = std::nullopt;

// clang-format off
const ShownCase kCases[] = {
    // Plain numbers as a person types them.
    {"85.3", 85.3, kNone}, {"40", 40.0, 40.0}, {"0", 0.0, 0.0}, {"007", 7.0, 7.0}, {"5.", 5.0, kNone},
    {".5", 0.5, kNone}, {"9999999999", 9999999999.0, 9999999999.0},
    // The point pressed twice, and other texts that start with a number.
    {"85..3", kNone, kNone}, {"8.5.3", kNone, kNone}, {"85,3", kNone, kNone}, {"40.7", 40.7, kNone},
    {"12abc", kNone, kNone}, {"1e3", kNone, kNone}, {"1E3", kNone, kNone}, {"0x10", kNone, kNone},
    // No digit, or no number at all.
    {"", kNone, kNone}, {".", kNone, kNone}, {"..", kNone, kNone}, {"abc", kNone, kNone},
    {"inf", kNone, kNone}, {"nan", kNone, kNone},
    // Signs, the typographic minus among them.
    {"-85.3", kNone, kNone}, {"+85.3", kNone, kNone}, {"\u221285.3", kNone, kNone}, {"-0", kNone, kNone},
    // White space at either end is left out, line breaks included.
    {"  85.3", 85.3, kNone}, {"85.3  ", 85.3, kNone}, {"\t40\t", 40.0, 40.0}, {"\n85.3", 85.3, kNone},
    {"\r\n85.3\r\n", 85.3, kNone}, {"\v\f85.3", 85.3, kNone}, {"\u202885.3", 85.3, kNone},
    {"\u202985.3\u2029", 85.3, kNone}, {"\u00A085.3\u202F", 85.3, kNone}, {"\u3000\u2007\u205F\u200A42", 42.0, 42.0},
    // White space alone or inside the number is not.
    {"   ", kNone, kNone}, {"\n", kNone, kNone}, {"\u00A0", kNone, kNone}, {"1\u00A0234.5", kNone, kNone},
    {"1 234.5", kNone, kNone}, {"85 .3", kNone, kNone}, {"8\n5", kNone, kNone},
    // Invisible format characters anywhere are left out.
    {"8\u200B5.3", 85.3, kNone}, {"\u200B85.3\u200B", 85.3, kNone}, {"\uFEFF40", 40.0, 40.0},
    {"\u200E85.3", 85.3, kNone}, {"85\u200E.3", 85.3, kNone}, {"8\u00AD5", 85.0, 85.0},
    {"4\u20600", 40.0, 40.0}, {"\u206E85.3", 85.3, kNone}, {"8\U000E00205", 85.0, 85.0},
    {"\u200B", kNone, kNone}, {"\u200B \u200B85.3 \u200D", 85.3, kNone},
    // The characters that reorder the text are not: U+202E shows "85.3" as
    // "3.58", a right-to-left mark after "85" shows "3.85", one before ".5" "5.".
    {"\u202E85.3", kNone, kNone}, {"\u202A85.3", kNone, kNone}, {"85.3\u202C", kNone, kNone},
    {"\u206640\u2069", kNone, kNone}, {"\u2067" "40", kNone, kNone}, {"\u2068" "40", kNone, kNone},
    {"85\u200F.3", kNone, kNone}, {"\u200F.5", kNone, kNone}, {"5.\u200F", kNone, kNone},
    {"\u200F 5.", kNone, kNone}, {"8\u061C5", kNone, kNone},
    // A right-to-left mark beside a digit at an end moves nothing, and is left out.
    {"\u200F85.3", 85.3, kNone}, {"85.3\u200F", 85.3, kNone}, {" \u200F 85.3 \u200F", 85.3, kNone},
    {"\u061C40", 40.0, 40.0}, {"\u200F8\u200E5.3", 85.3, kNone},
    // Nor are the format characters and spaces that fonts draw: the
    // interlinear annotation marks as a blank, the Egyptian hieroglyph
    // joiners as a box, the Ogham space mark as a dash, the next-line control
    // as a box.
    {"8\uFFF95", kNone, kNone}, {"8\U000134305", kNone, kNone}, {"\u168085.3", kNone, kNone},
    {"\u008585.3", kNone, kNone},
    // Fullwidth forms read as their ASCII characters; their signs are signs.
    {"\uFF18\uFF15\uFF0E\uFF13", 85.3, kNone}, {"\uFF14\uFF10", 40.0, 40.0}, {"\u3000\uFF18\uFF15", 85.0, 85.0},
    {"\uFF0D\uFF15", kNone, kNone}, {"\uFF0E\uFF0E\uFF15", kNone, kNone},
    // Characters drawn as nothing or as a blank that are neither white space
    // nor format characters, control characters, other digits, stray bytes.
    {std::string("\0" "85.3", 5), kNone, kNone}, {std::string("85.3\0", 5), kNone, kNone},
    {"\u316485.3", kNone, kNone}, {"\u280085.3", kNone, kNone}, {"\x01" "85", kNone, kNone},
    {"\x7F" "85", kNone, kNone}, {"\u0660\u0665", kNone, kNone}, {"\xA0" "85", kNone, kNone},
    {"8\xEF\xBC" "5", kNone, kNone}, {"\u00E9", kNone, kNone},
};
// clang-format on

std::string Shown(const std::optional<double>& number) {
    return number ? testing::PrintToString(*number) : std::string("none");
}

}  // namespace

TEST(ShownNumber, ReadsOnlyAPlainNonNegativeNumberInItsFieldsNotation) {
    for (const ShownCase& c : kCases) {
        const std::string escaped = testing::PrintToString(c.text);
        EXPECT_EQ(Shown(ShownNumber(c.text, KeyFilter::Decimal)), Shown(c.decimal)) << escaped << " in a decimal field";
        EXPECT_EQ(Shown(ShownNumber(c.text, KeyFilter::Integer)), Shown(c.integer))
            << escaped << " in an integer field";
    }
}
