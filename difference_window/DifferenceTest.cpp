/*
 * Computes the chi-square difference tests on plain numbers: the ML difference and its degrees of
 * freedom, each model's scale factor, the difference scale factor, and the scaled statistic with
 * its shown probability. Each function is a single formula evaluated in the order written.
 */
#include "difference_window/DifferenceTest.h"

#include "framework/text/Conversions.h"
#include "probability/x2prob.h"

#include <cmath>
#include <limits>

namespace difference_window {

namespace {

// The smallest probability the form shows.
constexpr double kProbabilityFloor = 0.0001;

}  // namespace

double MlDifference(double nestedChiSquare, double baselineChiSquare) { return nestedChiSquare - baselineChiSquare; }

std::optional<std::int32_t> DfDifference(std::int32_t nestedDf, std::int32_t baselineDf) {
    // Widening both operands before subtracting means the subtraction cannot overflow. For
    // example, 2147483647 - (-2147483648) = 4294967295, which is then refused as beyond the 32-bit
    // range.
    const std::int64_t difference = std::int64_t{nestedDf} - std::int64_t{baselineDf};
    if (difference < 1 || difference > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(difference);
}

double ScaleFactor(double chiSquare, double sbChiSquare) { return chiSquare / sbChiSquare; }

double DifferenceScaleFactor(std::int32_t nestedDf, double nestedScale, std::int32_t baselineDf, double baselineScale,
                             std::int32_t dfDifference) {
    // Example: dfn 10, sn 1.2, dfb 8, sb 1.1, d 2 gives (12 - 8.8) / 2 = 1.6.
    const double nestedWeight = fw::RuntimeCvtSInt32ToReal64(nestedDf) * nestedScale;
    const double baselineWeight = fw::RuntimeCvtSInt32ToReal64(baselineDf) * baselineScale;
    return (nestedWeight - baselineWeight) / fw::RuntimeCvtSInt32ToReal64(dfDifference);
}

double ScaledDifference(double mlDifference, double baselineScale, double nestedScale, double differenceScaleFactor) {
    // Example: an SB chi-square of 0 makes a scale factor infinite, so q is NaN rather than a
    // quotient that would read as a result.
    const bool defined = std::isfinite(baselineScale) && std::isfinite(nestedScale) &&
                         std::isfinite(differenceScaleFactor) && differenceScaleFactor != 0.0;
    if (!defined) return std::numeric_limits<double>::quiet_NaN();
    return mlDifference / differenceScaleFactor;
}

double ShownProbability(double statistic, std::int32_t dfDifference) {
    double p = ProbModule::x2prob(statistic, dfDifference);
    // NaN compares false here, so it passes through unchanged; a probability of 0.00003 is shown
    // as 0.0001.
    if (p < kProbabilityFloor) p = kProbabilityFloor;
    return p;
}

}  // namespace difference_window
