/*
 * Tests fw::Format, which renders a double through a mask, one table of cases per behaviour. The
 * rows show that '#' places after the point are always filled and that integer digits are never
 * cut to fit the mask. Rounding works on the exact binary value, with ties going away from zero,
 * and the decimals stop at 340. ExpectAll checks each row and names the value and mask on failure.
 */
#include "framework/text/Format.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

struct FormatCase {
    double value;
    const char* mask;
    const char* expected;
};

void ExpectAll(std::initializer_list<FormatCase> cases) {
    for (const FormatCase& c : cases) {
        EXPECT_EQ(fw::Format(c.value, c.mask), c.expected) << "value " << c.value << " mask \"" << c.mask << '"';
    }
}

// A zero integer part is left out when '#' decimals follow, so 0.0 through "######.000" gives
// ".000", while "#####" still shows "0". Integer digits are never cut, so 1234567.5 keeps all
// seven digits of 1234568.
TEST(Format, FieldsOfTheCalculator) {
    ExpectAll({
        {6.799999999999997, "######.000", "6.800"},
        {9.23076923076923, "######.000", "9.231"},
        {-1.2658227848101264, "######.000", "-1.266"},
        {100.0, "######.000", "100.000"},
        {0.0, "######.000", ".000"},
        {2.0, "#####", "2"},
        {1234567.5, "#####", "1234568"},
        {1.25, "###.00000", "1.25000"},
        {1.3333333333333333, "###.00000", "1.33333"},
        {0.5, "###.00000", ".50000"},
        {0.03337339511, ".####", ".0334"},
        {0.0001, ".####", ".0001"},
        {0.9999, ".####", ".9999"},
        {0.1002062884, ".####", ".1002"},
        {0.95382, ".####", ".9538"},
        {0.5, ".####", ".5000"},
        {0.05, ".####", ".0500"},
        {1.5, ".####", "1.5000"},
    });
}

TEST(Format, ExactTiesRoundAwayFromZero) {
    // Each value is exactly halfway in binary; rounding half to even would
    // give the other answer in every row.
    ExpectAll({
        {0.125, "#.##", ".13"},
        {-0.125, "#.##", "-.13"},
        {0.0625, ".###", ".063"},
        {2.5, "#####", "3"},
        {-2.5, "#####", "-3"},
        {0.5, "#####", "1"},
        {-0.5, "#####", "-1"},
        {1.0625, "###.000", "1.063"},
    });
}

// Each row's decimal spelling sits on a tie, but the double actually stored lies to one side of
// it, and that side decides.
TEST(Format, RoundsTheStoredValueNotItsShortestSpelling) {
    ExpectAll({
        {1.005, "#.00", "1.00"},      // stored as 1.00499999999999989...
        {0.00015, ".####", ".0001"},  // stored as 0.000149999999999999993...
        {0.0005, ".###", ".001"},     // stored as 0.000500000000000000010...
    });
}

// Rounding can add a digit the mask lacks: 9.9996 becomes 10.000, because the mask's integer
// places grow rather than limit.
TEST(Format, CarriesIntoNewIntegerDigits) {
    ExpectAll({
        {0.99995, ".####", "1.0000"},
        {9.9996, "######.000", "10.000"},
        {999999.9999, "######.000", "1000000.000"},
        {-99.5, "#####", "-100"},
    });
}

// The sign is decided after rounding, so -0.4 through "#####" is "0", and -0.0 never shows a
// minus.
TEST(Format, NoMinusWhenTheValueRoundsToZero) {
    ExpectAll({
        {-0.0001, ".###", ".000"},
        {-0.0, ".####", ".0000"},
        {-0.0, "#####", "0"},
        {-0.4, "#####", "0"},
        {0.0, "#####", "0"},
        {-std::numeric_limits<double>::denorm_min(), "######.000", ".000"},
    });
}

// There is no exponent form: 1e308 prints as 309 integer digits plus ".000", 313 characters, and
// the most negative double prints as a minus and 309 digits.
TEST(Format, LargeValuesShowEveryExactDigit) {
    ExpectAll({
        {1e22, "#####", "10000000000000000000000"},
        {1e23, "#", "99999999999999991611392"},
        {-1e23, "###.00", "-99999999999999991611392.00"},
    });
    const std::string big = fw::Format(1e308, "######.000");
    EXPECT_EQ(big.size(), 309u + 4u);
    EXPECT_EQ(big.substr(0, 22), "1000000000000000010979");
    EXPECT_EQ(big.substr(309), ".000");

    const std::string max = fw::Format(-std::numeric_limits<double>::max(), "#");
    EXPECT_EQ(max.size(), 310u);
    EXPECT_EQ(max.substr(0, 18), "-17976931348623157");
}

TEST(Format, NonFiniteValuesAreWords) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    ExpectAll({
        {inf, "######.000", "Infinity"},
        {-inf, ".####", "-Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), "#####", "NaN"},
    });
}

// With no digit places the number follows the literals, so "x" gives "x5", and an empty mask
// rounds to a whole number, turning 2.5 into 3.
TEST(Format, OtherMasks) {
    ExpectAll({
        // '0' forces a digit in its place and every place to its right.
        {7.0, "000", "007"},
        {0.5, "0.00", "0.50"},
        {0.25, "#0.0", "0.3"},
        {5.0, "0##", "005"},
        // Other characters are literals where they stand.
        {1234.0, "#,##0", "1,234"},
        {3.14159, "$#.00", "$3.14"},
        {0.5, "0.0%", "0.5%"},
        {1.25, "#.#.#", "1.2.5"},
        {5.0, "x", "x5"},
        // Empty mask and masks without digit places.
        {2.5, "", "3"},
        {0.0, "", "0"},
        {5.0, "#.", "5."},
        {0.0, ".", "0."},
    });
}

// 400 places are asked for but only 340 are shown, so 1.0 gives "1." and 340 zeros.
TEST(Format, DecimalsAreCapped) {
    const std::string mask = "." + std::string(400, '#');
    const std::string shown = fw::Format(1.0, mask);
    EXPECT_EQ(shown, "1." + std::string(340, '0'));

    // The smallest subnormal starts at the 324th decimal, within the cap.
    const std::string tiny = fw::Format(std::numeric_limits<double>::denorm_min(), mask);
    // The point and 340 decimals, with the zero integer part left out.
    EXPECT_EQ(tiny.size(), 1u + 340u);
    EXPECT_EQ(tiny.substr(0, 327), "." + std::string(323, '0') + "494");
}

}  // namespace
