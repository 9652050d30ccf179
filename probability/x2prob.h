#pragma once

#include <cstdint>

namespace ProbModule {

// Upper-tail probability of the chi-square distribution, P(X >= x) for k
// degrees of freedom, for x >= 0 and k >= 1, to within about 1e-5 (the
// series is cut short at a relative 1e-6) and capped at 0.9999; it does not
// check k (a k below 1 gives no meaningful figure) and reports a negative,
// -infinite or NaN statistic as NaN rather than as an error.
double x2prob(double x, std::int32_t k);

}  // namespace ProbModule
