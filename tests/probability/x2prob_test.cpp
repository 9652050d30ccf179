#include "probability/x2prob.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kCap = 0.9999;
constexpr std::int32_t kMaxK = std::numeric_limits<std::int32_t>::max();

// Probabilities are reported to ten significant figures, so that is the
// precision the reference table is held to.
std::string tenFigures(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

struct Case {
    double x;
    std::int32_t k;
    double p;
};

void PrintTo(const Case& c, std::ostream* os) { *os << "x=" << c.x << " k=" << c.k; }

class X2ProbTable : public ::testing::TestWithParam<Case> {};

TEST_P(X2ProbTable, MatchesToTenFigures) {
    const Case& c = GetParam();
    EXPECT_EQ(tenFigures(ProbModule::x2prob(c.x, c.k)), tenFigures(c.p));
}

INSTANTIATE_TEST_SUITE_P(Reference, X2ProbTable,
                         ::testing::Values(Case{0, 1, 0.9999}, Case{0, 5, 0.9999}, Case{1e-10, 1, 0.9999},
                                           Case{0.001, 1, 0.9747728794}, Case{1, 1, 0.3173105227},
                                           Case{2, 2, 0.3678794513}, Case{3.841459, 1, 0.05000004374},
                                           Case{5.991465, 2, 0.0500001105}, Case{10, 3, 0.01856630379},
                                           Case{18.307, 10, 0.05000101253}, Case{50, 30, 0.01240279709},
                                           Case{100, 1, 1.008703627e-06},
                                           // Small statistic against many degrees of freedom:
                                           // the density factor underflows but the probability
                                           // is near 1, not 0.
                                           Case{10, 1000, 0.9999}));

// The result must come out bit for bit the same on every build, so any
// reordering of the arithmetic (a fused multiply-add, a regrouped sum) is a
// fault even when it moves only the last bit. These bits come from a
// separate transcription of the same steps in Python, whose floats and
// log/exp are the same IEEE doubles and C library.
TEST(X2Prob, ExactBits) {
    EXPECT_EQ(ProbModule::x2prob(1, 1), 0x1.44ed0cb758126p-2);
    EXPECT_EQ(ProbModule::x2prob(3.841459, 1), 0x1.9999b114a03ep-5);
    EXPECT_EQ(ProbModule::x2prob(50, 30), 0x1.966a33f243ecp-7);
    EXPECT_EQ(ProbModule::x2prob(100, 1), 0x1.0ec595dc8p-20);
    EXPECT_EQ(ProbModule::x2prob(0, 1), kCap);
}

// Far out in the tail the density factor becomes subnormal while the series
// sum overflows (around x = 1422..1497 at k = 1, 1798..1878 at k = 100),
// and beyond that the density factor underflows to zero. Neither may turn
// into -infinity, NaN or the 0.9999 of the opposite end.
TEST(X2Prob, FarTailIsTinyAndFinite) {
    for (const std::int32_t k : {1, 2, 10, 100}) {
        for (int tenths = 14000; tenths <= 22000; ++tenths) {
            const double x = tenths / 10.0;
            const double p = ProbModule::x2prob(x, k);
            ASSERT_TRUE(std::isfinite(p)) << "x=" << x << " k=" << k;
            ASSERT_LT(p, 1e-4) << "x=" << x << " k=" << k;
        }
    }
    for (const std::int32_t k : {1, 2, 10, 100, 99999}) {
        for (const double x : {1e6, 1e308, std::numeric_limits<double>::max()}) {
            EXPECT_EQ(ProbModule::x2prob(x, k), 0.0) << "x=" << x << " k=" << k;
        }
    }
}

TEST(X2Prob, InfiniteStatisticGivesZero) {
    for (const std::int32_t k : {1, 2, 10, 100, 99999, kMaxK}) {
        EXPECT_EQ(ProbModule::x2prob(kInf, k), 0.0) << "k=" << k;
    }
}

// A negative statistic comes from a faulty input and must not be hidden
// behind a plausible probability. -1e308 matters in particular: its series
// overflows to +infinity, which must not be taken for the far tail.
TEST(X2Prob, InvalidStatisticGivesNaN) {
    for (const std::int32_t k : {1, 2, 10, 100}) {
        for (const double x : {-1e-300, -1.0, -50.0, -1e308, -kInf, kNaN}) {
            EXPECT_TRUE(std::isnan(ProbModule::x2prob(x, k))) << "x=" << x << " k=" << k;
        }
    }
}

// Across the whole range of statistics and degrees of freedom the result is
// a number and never above the cap.
TEST(X2Prob, NeverAboveCap) {
    for (const std::int32_t k : {1, 2, 3, 7, 30, 1000, 99999, kMaxK}) {
        EXPECT_EQ(ProbModule::x2prob(std::numeric_limits<double>::denorm_min(), k), kCap) << "k=" << k;
        for (double x = 1e-12; x < 1e12; x *= 1.3) {
            const double p = ProbModule::x2prob(x, k);
            ASSERT_FALSE(std::isnan(p)) << "x=" << x << " k=" << k;
            ASSERT_LE(p, kCap) << "x=" << x << " k=" << k;
        }
    }
}

}  // namespace
