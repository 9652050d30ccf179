#pragma once
// The arithmetic of the two difference tests on plain numbers, with no
// controls and no toolkit: the ML difference and its degrees of freedom, the
// scale factors and the scaled difference of the Satorra-Bentler test, and
// the probability as the form shows it. Every value is an IEEE double formed
// in the order written. Zero and non-finite values reach the results as they
// are, with one exception: a scaled difference that is not defined is NaN
// (below). Which fields are read, what is refused and how the results are
// written is the Calculate request's.

#include <cstdint>
#include <optional>

namespace difference_window {

// T = MLn - MLb.
double MlDifference(double nestedChiSquare, double baselineChiSquare);

// d = dfn - dfb, formed exactly; nothing when it is below 1 or beyond the
// 32-bit range, both of which the request refuses.
std::optional<std::int32_t> DfDifference(std::int32_t nestedDf, std::int32_t baselineDf);

// A model's scale factor: its ML chi-square (for LISREL its NTWLS
// chi-square) over its SB chi-square.
double ScaleFactor(double chiSquare, double sbChiSquare);

// cd = (dfn · sn - dfb · sb) / d.
double DifferenceScaleFactor(std::int32_t nestedDf, double nestedScale, std::int32_t baselineDf, double baselineScale,
                             std::int32_t dfDifference);

// q = T / cd, given the two scale factors cd was formed from. The statistic
// is not defined where a scale factor is not a finite number (an SB
// chi-square of 0 makes it infinite) or where cd is 0 or not finite: q is
// then NaN, never an infinity or a zero that would read as a result, and so
// is its probability.
double ScaledDifference(double mlDifference, double baselineScale, double nestedScale, double differenceScaleFactor);

// The upper-tail probability of the statistic at d degrees of freedom,
// raised to at least 0.0001; NaN stays NaN.
double ShownProbability(double statistic, std::int32_t dfDifference);

}  // namespace difference_window
