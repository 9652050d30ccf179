#include "framework/text/Val.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Compares bit patterns so that -0.0 and 0.0 are told apart.
testing::AssertionResult SameDouble(const std::string& text, double got, double expected) {
    if (std::bit_cast<std::uint64_t>(got) == std::bit_cast<std::uint64_t>(expected)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "Val(\"" << (text.size() > 60 ? text.substr(0, 60) + "..." : text)
                                       << "\") gave " << std::hexfloat << got << ", expected " << expected;
}

struct ValCase {
    const char* text;
    double expected;
};

TEST(Val, ReadsTheLeadingNumber) {
    // clang-format off
    const ValCase cases[] = {
        // No number at all.
        {"", 0.0}, {"   ", 0.0}, {"abc", 0.0}, {"inf", 0.0}, {"-inf", 0.0}, {"nan", 0.0},
        {"Infinity", 0.0}, {".", 0.0}, {"-", 0.0}, {"+", 0.0}, {"-.", 0.0}, {".e5", 0.0}, {"e5", 0.0},
        // Blanks and tabs are skipped, but no other ASCII control, and nothing
        // between sign and digits.
        {"42", 42.0}, {"  42", 42.0}, {"\t \t7", 7.0}, {"\n5", 0.0}, {"- 3", 0.0}, {"+-3", 0.0},
        // Signs and points.
        {"+3", 3.0}, {"-3", -3.0}, {".5", 0.5}, {"5.", 5.0}, {"-.5", -0.5}, {"+.25", 0.25}, {"007", 7.0},
        {"0.05", 0.05}, {"-0", -0.0}, {"-0.000", -0.0},
        // Exponents count only when complete.
        {"1e", 1.0}, {"1e+", 1.0}, {"1E-", 1.0}, {"2ex", 2.0}, {"1e5", 1e5}, {"1E+2", 100.0},
        {"2.5e-3", 0.0025}, {"5.e2", 500.0}, {".5e1", 5.0}, {"1e2.5", 100.0}, {"1e-0", 1.0},
        // Hex is not read: the number is the "0" before the x.
        {"0x1A", 0.0}, {"0x10", 0.0},
        // Trailing text is ignored.
        {"12abc", 12.0}, {"1.2.3", 1.2}, {"1 2", 1.0}, {"  -3.25e2xyz", -325.0},
        // Correct rounding, including ties to even.
        {"0.1", 0.1}, {"9007199254740993", 9007199254740992.0}, {"9007199254740995", 9007199254740996.0},
        {"2.2250738585072011e-308", 2.2250738585072011e-308},
        // The edges of the double range.
        {"1e308", 1e308}, {"1.7976931348623157e308", std::numeric_limits<double>::max()},
        {"1.8e308", kInf}, {"9e999", kInf}, {"-9e999", -kInf}, {"1e-999", 0.0}, {"-1e-999", -0.0},
        {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
        {"3e-324", std::numeric_limits<double>::denorm_min()}, {"2e-324", 0.0}, {"-2e-324", -0.0},
        // Exponents too long for any integer type.
        {"1e99999999999999999999", kInf}, {"-1e99999999999999999999", -kInf},
        {"1e-99999999999999999999", 0.0}, {"0e99999999999999999999", 0.0},
    };
    // clang-format on
    for (const ValCase& c : cases) {
        EXPECT_TRUE(SameDouble(c.text, fw::Val(c.text), c.expected));
    }
}

TEST(Val, ReadsTheNumberThatAFieldShowsWhateverInvisibleOrWideCharactersSurroundIt) {
    // clang-format off
    const ValCase cases[] = {
        // Space separators and invisible format characters in front, as pasted
        // from web pages, PDFs and word processors.
        {"\u00A085.3", 85.3}, {"\u202F85.3", 85.3}, {"\u200B85.3", 85.3}, {"\u200F85.3", 85.3},
        {"\uFEFF85.3", 85.3}, {"\u2007\u3000\u205F\u168085.3", 85.3}, {"\u202A\u2066\u2060\u00AD7", 7.0},
        {"\U000E0001\u180E7", 7.0}, {" \u00A0\t\u200E-2.5", -2.5},
        // Fullwidth forms, as input methods write them.
        {"８５．３", 85.3}, {"\u3000８５．３", 85.3}, {"8５.３", 85.3}, {"－５", -5.0}, {"＋．５", 0.5},
        {"１ｅ３", 1000.0}, {"２Ｅ－２", 0.02},
        // An invisible character inside the number is left out; a visible one ends it.
        {"8\u200B5.3", 85.3}, {"-\u200E5", -5.0}, {"1\u2060e2", 100.0}, {"8\u00A05", 8.0}, {"8\u30005", 8.0},
        {"85\u200F", 85.0},
        // Nothing else beyond ASCII is a blank, a digit or a sign.
        {"\u0660\u0665", 0.0}, {"\u06005", 0.0}, {"\u22125", 0.0}, {"\u20285", 0.0}, {"é5", 0.0},
        // A stray byte is no character: 0xA0 alone is not the no-break space.
        {"\xA0" "85", 0.0}, {"\xEF\xBC" "85", 0.0}, {"8\xEF\xBC" "5", 8.0},
    };
    // clang-format on
    for (const ValCase& c : cases) {
        EXPECT_TRUE(SameDouble(c.text, fw::Val(c.text), c.expected));
    }
}

TEST(Val, LongDigitStrings) {
    struct LongCase {
        std::string text;
        double expected;
    };
    const std::string zeros(1000, '0');
    const LongCase cases[] = {
        // The point's position is tracked over every digit, kept or not.
        {"1" + zeros + "e-1000", 1.0},
        {"0." + zeros + "1e1001", 1.0},
        {"1" + std::string(300, '0'), 1e300},
        {"1" + std::string(400, '0'), kInf},
        {"0." + std::string(2000, '3'), 1.0 / 3.0},
    };
    for (const LongCase& c : cases) {
        EXPECT_TRUE(SameDouble(c.text, fw::Val(c.text), c.expected));
    }
}

TEST(Val, DigitsFarPastTheHalfwayPointStillDecideTheRounding) {
    // 1 + 2^-53 lies exactly halfway between 1 and the next double; a tie
    // goes to the even neighbour (1), anything above it goes up, however far
    // down the text the deciding digit comes.
    const std::string half = "1.00000000000000011102230246251565404236316680908203125";
    const std::string padding(900, '0');
    EXPECT_TRUE(SameDouble(half, fw::Val(half), 1.0));
    EXPECT_TRUE(SameDouble(half + padding, fw::Val(half + padding), 1.0));
    EXPECT_TRUE(SameDouble(half + padding + "1", fw::Val(half + padding + "1"), std::nextafter(1.0, 2.0)));
    EXPECT_TRUE(SameDouble("-" + half + padding + "1", fw::Val("-" + half + padding + "1"), -std::nextafter(1.0, 2.0)));
}

TEST(Val, ReadsBackWhatIsWritten) {
    // Random bit patterns cover normal, subnormal and extreme exponents; both
    // the shortest form and a long fixed-decimal form must read back exactly.
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 4000; ++i) {
        const double value = std::bit_cast<double>(random());
        if (!std::isfinite(value)) {
            continue;
        }
        char buffer[1200];
        auto shortest = std::to_chars(buffer, buffer + sizeof buffer, value);
        const std::string shortText(buffer, shortest.ptr);
        EXPECT_TRUE(SameDouble(shortText, fw::Val(shortText), value));

        auto fixed = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 40);
        ASSERT_EQ(fixed.ec, std::errc{});
        const std::string fixedText(buffer, fixed.ptr);
        // Forty decimals lose tiny values, so compare against what that text
        // denotes rather than against the value itself.
        if (std::fabs(value) > 1e-20) {
            EXPECT_TRUE(SameDouble(fixedText, fw::Val(fixedText), value));
        }
    }
}

}  // namespace
