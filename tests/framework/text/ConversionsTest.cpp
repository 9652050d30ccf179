/*
 * Pins down the framework's numeric and text conversions with tables: real-to-int32 truncation
 * with saturation, exact int32-to-real conversion, wrapping int32 subtraction and Asc's first code
 * point. Each row is checked on its own, and its input is streamed on failure.
 */
#include "framework/text/Conversions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string_view>

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Truncates toward zero, so -1.9 gives -1 and -0.5 gives 0. Values beyond the int32 range,
// infinities included, clamp to the nearest bound, and NaN gives 0.
TEST(Conversions, RealToIntTruncatesAndSaturates) {
    struct Case {
        double value;
        std::int32_t expected;
    };
    constexpr double inf = std::numeric_limits<double>::infinity();
    // clang-format off
    const Case cases[] = {
        {0.0, 0}, {-0.0, 0}, {0.4, 0}, {-0.5, 0}, {1.9, 1}, {-1.9, -1}, {123456.999, 123456},
        {2147483647.0, kMax}, {2147483647.9, kMax}, {2147483648.0, kMax}, {1e10, kMax}, {inf, kMax},
        {-2147483648.0, kMin}, {-2147483648.9, kMin}, {-2147483649.0, kMin}, {-1e10, kMin}, {-inf, kMin},
        {-2147483647.9, -2147483647},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(fw::RuntimeCvtReal64ToSInt32(c.value), c.expected) << "value " << c.value;
    }
}

TEST(Conversions, IntToRealIsExact) {
    // Every int32 fits exactly in a double's 53-bit significand, so converting to double and back
    // returns the value unchanged, the extremes included.
    for (std::int32_t v : {kMin, kMin + 1, -1, 0, 1, kMax - 1, kMax}) {
        EXPECT_EQ(fw::RuntimeCvtReal64ToSInt32(fw::RuntimeCvtSInt32ToReal64(v)), v);
    }
    EXPECT_EQ(fw::RuntimeCvtSInt32ToReal64(kMin), -2147483648.0);
    EXPECT_EQ(fw::RuntimeCvtSInt32ToReal64(kMax), 2147483647.0);
}

// Results wrap modulo 2^32: kMin - kMax is -4294967295, which wraps to 1, and kMin - 1 wraps to
// kMax.
TEST(Conversions, SubtractionWrapsAround) {
    struct Case {
        std::int32_t a;
        std::int32_t b;
        std::int32_t expected;
    };
    // clang-format off
    const Case cases[] = {
        {5, 3, 2}, {-5, 3, -8}, {3, 5, -2},
        {kMin, 1, kMax}, {kMax, -1, kMin}, {0, kMin, kMin}, {kMin, kMax, 1}, {kMax, kMin, -1}, {-1, kMax, kMin},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(fw::SubtractWrapping(c.a, c.b), c.expected) << c.a << " - " << c.b;
    }
}

// Empty text gives 0, and an embedded NUL counts as code point 0. When the text does not start
// with a well-formed UTF-8 sequence (here including cut-short sequences, overlong forms,
// surrogates and values past U+10FFFF), the result is the first byte's value.
TEST(Conversions, AscGivesTheFirstCodePoint) {
    struct Case {
        std::string_view text;
        std::int32_t expected;
    };
    using namespace std::string_view_literals;
    // clang-format off
    const Case cases[] = {
        {""sv, 0}, {"A"sv, 65}, {"Abc"sv, 65}, {"\x7F"sv, 127}, {"\0x"sv, 0},
        {"\xC3\xA9"sv, 233},                 // é
        {"\xE2\x82\xAC"sv, 0x20AC},          // €
        {"\xF0\x9F\x98\x80!"sv, 0x1F600},    // an emoji, then more text
        // Not a well-formed start: the first byte itself.
        {"\x80"sv, 0x80}, {"\xFF"sv, 0xFF},
        {"\xC3"sv, 0xC3}, {"\xC3" "A"sv, 0xC3},  // cut short, bad continuation
        {"\xC0\x80"sv, 0xC0}, {"\xE0\x80\x80"sv, 0xE0},  // overlong
        {"\xED\xA0\x80"sv, 0xED},                        // surrogate
        {"\xF4\x90\x80\x80"sv, 0xF4},                    // past U+10FFFF
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(fw::Asc(c.text), c.expected) << "text of " << c.text.size() << " bytes";
    }
}

}  // namespace
