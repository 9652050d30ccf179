// The arithmetic of the two difference tests on plain numbers: the worked
// cases of the ML and scaled tests, and the degrees-of-freedom difference at
// the edges of the 32-bit range.

#include "difference_window/DifferenceTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

using namespace difference_window;

// One worked case of the scaled difference test: the inputs of both models, then the expected
// baseline and nested scale factors (sb, sn), difference scale factor (cd), scaled difference (q)
// and shown probability (p); a NaN p means the probability must come out NaN.
struct ScaledCase {
    const char* title;
    // ML (or, for LISREL, NTWLS) numerators of the scale factors, then the
    // ML and SB chi-squares and the degrees of freedom of both models.
    double numeratorBaseline, numeratorNested;
    double mlBaseline, sbBaseline, mlNested, sbNested;
    std::int32_t dfBaseline, dfNested;
    double sb, sn, cd, q, p;
};

// clang-format off
const ScaledCase kScaledCases[] = {
    {.title = "EqsOrMplus", .numeratorBaseline = 100, .numeratorNested = 120,
     .mlBaseline = 100, .sbBaseline = 80, .mlNested = 120, .sbNested = 90, .dfBaseline = 50, .dfNested = 55,
     .sb = 1.25, .sn = 1.3333333333, .cd = 2.1666666667, .q = 9.2307692308, .p = 0.1002062884},
    {.title = "Lisrel", .numeratorBaseline = 104, .numeratorNested = 126,
     .mlBaseline = 100, .sbBaseline = 80, .mlNested = 120, .sbNested = 90, .dfBaseline = 50, .dfNested = 55,
     .sb = 1.3, .sn = 1.4, .cd = 2.4, .q = 8.3333333333, .p = 0.138796835},
    {.title = "NegativeScaledDifference", .numeratorBaseline = 100, .numeratorNested = 110,
     .mlBaseline = 100, .sbBaseline = 50, .mlNested = 110, .sbNested = 100, .dfBaseline = 50, .dfNested = 55,
     .sb = 2.0, .sn = 1.1, .cd = -7.9, .q = -1.2658227848, .p = NAN},
};
// clang-format on

}  // namespace

TEST(DifferenceTest, ScaledCasesGiveTheirFactorsDifferenceAndProbability) {
    for (const ScaledCase& c : kScaledCases) {
        // The ML difference is nested minus baseline, 120 - 100 = 20 in the first two cases and
        // 110 - 100 = 10 in the third.
        const double t = MlDifference(c.mlNested, c.mlBaseline);
        // Every case has 55 - 50 = 5 degrees of freedom; the assertion stops the case before an
        // empty optional could be dereferenced below.
        const std::optional<std::int32_t> d = DfDifference(c.dfNested, c.dfBaseline);
        ASSERT_EQ(d, 5) << c.title;
        const double sb = ScaleFactor(c.numeratorBaseline, c.sbBaseline);
        const double sn = ScaleFactor(c.numeratorNested, c.sbNested);
        // Traced for EqsOrMplus: (55 × 1.3333 - 50 × 1.25) / 5 = (73.333 - 62.5) / 5 = 2.1667; for
        // NegativeScaledDifference, (55 × 1.1 - 50 × 2) / 5 = -7.9.
        const double cd = DifferenceScaleFactor(c.dfNested, sn, c.dfBaseline, sb, *d);
        // In these cases q is t / cd: 20 / 2.1667 = 9.2308, 20 / 2.4 = 8.3333 and 10 / -7.9 =
        // -1.2658.
        const double q = ScaledDifference(t, sb, sn, cd);
        EXPECT_NEAR(sb, c.sb, 1e-10) << c.title;
        EXPECT_NEAR(sn, c.sn, 1e-10) << c.title;
        EXPECT_NEAR(cd, c.cd, 1e-10) << c.title;
        EXPECT_NEAR(q, c.q, 1e-10) << c.title;
        // A negative q, as in the third case, is expected to give NaN rather than a probability at
        // the floor.
        const double p = ShownProbability(q, *d);
        if (std::isnan(c.p)) EXPECT_TRUE(std::isnan(p)) << c.title << ": the floor compares ordered";
        else EXPECT_NEAR(p, c.p, 1e-9) << c.title;
    }
}

// Any zero, infinite or NaN scale factor, or a difference scale factor that is zero of either
// sign, infinite or NaN, must give a NaN scaled difference and a NaN probability.
TEST(DifferenceTest, AScaledDifferenceThatIsNotDefinedIsNaNAndSoIsItsProbability) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    // The difference scale factor of 100 / 100 / 50 against 110 / 121 / 55
    // comes out exactly 0.
    const double zero = DifferenceScaleFactor(55, ScaleFactor(110, 121), 50, ScaleFactor(100, 100), 5);
    // The zero case below is only meaningful if this sum cancels exactly in doubles, so the test
    // stops here if it does not.
    ASSERT_EQ(zero, 0.0);
    // Each row gives sb, sn and cd straight to ScaledDifference, so a row can hold combinations
    // that DifferenceScaleFactor would not itself produce.
    const struct {
        const char* title;
        double sb, sn, cd;
    } undefined[] = {
        {"ZeroSbChiSquareOfTheBaseline", ScaleFactor(100, 0), 1.1, -kInf},
        {"ZeroSbChiSquareOfTheNested", 1.25, ScaleFactor(120, 0), kInf},
        {"NegativeInfiniteScaleFactor", -kInf, 1.1, 1.0},
        {"ZeroOverZero", ScaleFactor(0, 0), 1.1, kNaN},
        {"ZeroDifferenceScaleFactor", 1.0, 110.0 / 121.0, zero},
        {"NegativeZeroDifferenceScaleFactor", 1.0, 1.0, -0.0},
        {"InfiniteDifferenceScaleFactor", 1e308, -1e308, kInf},
        {"NaNDifferenceScaleFactor", 1.25, 1.3, kNaN},
    };
    for (const auto& c : undefined) {
        EXPECT_TRUE(std::isnan(ScaledDifference(10.0, c.sb, c.sn, c.cd))) << c.title;
        EXPECT_TRUE(std::isnan(ShownProbability(ScaledDifference(10.0, c.sb, c.sn, c.cd), 5))) << c.title;
    }
    // Every finite, non-zero difference scale factor gives the plain quotient,
    // however small, negative or far out.
    EXPECT_EQ(ScaledDifference(10.0, 1.25, 1.3, 2.0), 5.0);
    EXPECT_EQ(ScaledDifference(10.0, 2.0, 1.1, -7.9), 10.0 / -7.9);
    EXPECT_EQ(ScaledDifference(0.0, 1.25, 1.3, 2.0), 0.0);
    // 1e-320 is subnormal; 10 / 1e-320 overflows to infinity, which must pass through as the
    // result and not be turned into NaN.
    EXPECT_EQ(ScaledDifference(10.0, 1.25, 1.3, 1e-320), kInf) << "a quotient past the range is a far tail";
}

// 92.1 - 85.3 is not exactly 6.8 in doubles, and the second check pins the unrounded result
// 6.799999999999997.
TEST(DifferenceTest, MlDifferenceIsThePlainDoubleSubtraction) {
    EXPECT_EQ(MlDifference(92.1, 85.3), 92.1 - 85.3);
    EXPECT_EQ(MlDifference(92.1, 85.3), 6.799999999999997);
    // With 2 degrees of freedom the chi-square tail is e^(-x/2), so e^(-3.4) ≈ 0.033373.
    EXPECT_NEAR(ShownProbability(MlDifference(92.1, 85.3), 2), 0.03337339511, 1e-10);
}

// Shown probabilities are clamped: a tail below 0.0001 rises to 0.0001, and q = 0, whose tail is
// 1, is lowered to 0.9999.
TEST(DifferenceTest, TheProbabilityShownLiesBetweenTheFloorAndTheCap) {
    EXPECT_EQ(ShownProbability(100.0, 1), 0.0001) << "1.0087e-06 is raised to the floor";
    EXPECT_EQ(ShownProbability(0.0, 1), 0.9999);
    EXPECT_EQ(ShownProbability(std::numeric_limits<double>::infinity(), 3), 0.0001);
}

// A df difference is returned only when nested minus baseline, computed exactly, lies in
// 1..2147483647; zero, negative and out-of-range differences give no value.
TEST(DifferenceTest, TheDfDifferenceIsExactAndOnlyFrom1To2147483647) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const struct {
        std::int32_t nested, baseline;
        std::optional<std::int32_t> difference;
        // clang-format off
    } cases[] = {
        {42, 40, 2},     {41, 40, 1},      {40, 40, std::nullopt}, {39, 40, std::nullopt},
        {kMax, 0, kMax}, {kMax, -1, std::nullopt}, {-5, kMax, std::nullopt}, {kMax, kMin, std::nullopt},
        {0, kMin, std::nullopt}, {-1, kMin, kMax},
    };
    // clang-format on
    for (const auto& c : cases) {
        // kMax - (-1) and 0 - kMin are each 2^31, one past the int32 range, so they give no value,
        // while -1 - kMin is exactly kMax and is returned.
        EXPECT_EQ(DfDifference(c.nested, c.baseline), c.difference) << c.nested << " - " << c.baseline;
    }
}
