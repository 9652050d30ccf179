// The field reader held against the reference worked out with ICU's Unicode
// properties (fuzz/FieldReaderCheck.h) on every Unicode scalar value, in each
// place beside a number where the way a field draws the character changes
// what the field shows. A character the tables count among the wrong kind
// (drawn as nothing, as a blank, a right-to-left mark, a digit, a point) is
// read otherwise than the reference reads it in one place at least. Fuzzing
// meets such a character only by chance; the walk meets every one.

#include "fuzz/FieldReaderCheck.h"

#include <gtest/gtest.h>
#include <unicode/utf8.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

namespace {

// Where the character stands: the text before it and after it, and whether
// the place is tried in a df field as well as a chi-square field. Beside a
// digit at either end of "12" a blank, a right-to-left mark or a character
// drawn as nothing leaves the number as it is, and a digit or a point makes
// another; between its digits only a character drawn as nothing does. Before
// ".5" a right-to-left mark moves the point where a blank does not; a df
// field refuses every point, so that place tells nothing there.
struct Place {
    const char* before;
    const char* after;
    bool inDf;
};

constexpr Place kPlaces[] = {{"", "12", true}, {"1", "2", true}, {"12", "", true}, {"", ".5", false}};

// A stretch of code points, walked by one test case so that CTest runs the
// stretches side by side.
struct Stretch {
    char32_t first;
    char32_t last;
};

constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

// The UTF-8 form of a scalar value, by ICU's macro rather than either
// reader's code.
std::string Utf8(char32_t code) {
    std::uint8_t bytes[U8_MAX_LENGTH];
    std::int32_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, static_cast<UChar32>(code));
    return std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
}

// A code point in hexadecimal, four digits at least, as in "U+0E50".
std::string Hex(char32_t code) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04X", static_cast<unsigned>(code));
    return digits;
}

void PrintTo(const Stretch& stretch, std::ostream* out) {
    *out << "U+" << Hex(stretch.first) << "..U+" << Hex(stretch.last);
}

class EveryCharacter : public testing::TestWithParam<Stretch> {};

TEST_P(EveryCharacter, ReadsAsTheReferenceReadsItBesideANumber) {
    // The report names the first few characters read otherwise, each by the
    // first of its texts that is.
    constexpr std::size_t kNamed = 8;
    std::size_t characters = 0;
    std::size_t texts = 0;
    std::string report;
    std::string text;
    for (char32_t code = GetParam().first; code <= GetParam().last; ++code) {
        if (code == kFirstSurrogate) code = kLastSurrogate + 1;
        const std::string character = Utf8(code);
        std::size_t wrong = 0;
        std::string first;
        for (const Place& place : kPlaces) {
            text.assign(place.before).append(character).append(place.after);
            for (const bool degreesOfFreedom : {false, true}) {
                if (degreesOfFreedom && !place.inDf) continue;
                const auto disagreement = FieldReaderDisagreement(text, degreesOfFreedom);
                if (!disagreement) continue;
                if (wrong++ == 0) {
                    first = "U+" + Hex(code) + " in a " + (degreesOfFreedom ? "df" : "chi-square") + " field, \"" +
                            Escaped(text) + "\": " + *disagreement;
                }
            }
        }
        if (wrong == 0) continue;
        texts += wrong;
        if (characters++ < kNamed) {
            report += "\n  " + first + (wrong > 1 ? " (and " + std::to_string(wrong - 1) + " more of its texts)" : "");
        }
    }
    EXPECT_EQ(characters, 0u) << "the field reader reads " << texts << " text(s) of " << characters
                              << " character(s) otherwise than the reference; the first of each:" << report;
}

// Four stretches of about equal work, each of four planes or five; the
// first holds the surrogates, which are no scalar values and are passed over.
INSTANTIATE_TEST_SUITE_P(Planes, EveryCharacter,
                         testing::Values(Stretch{0x0000, 0x3FFFF}, Stretch{0x40000, 0x7FFFF}, Stretch{0x80000, 0xBFFFF},
                                         Stretch{0xC0000, 0x10FFFF}),
                         [](const testing::TestParamInfo<Stretch>& info) {
                             return "U" + Hex(info.param.first) + "_U" + Hex(info.param.last);
                         });

}  // namespace
