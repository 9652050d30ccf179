#include "probability/x2prob.h"

#include <cmath>
#include <limits>

namespace ProbModule {

namespace {

// Coefficients of the six-term Lanczos series for ln Gamma and sqrt(2 pi).
// The decimal literals are kept exactly as they are so that every build
// produces the same bits; lengthening them would change the results.
constexpr double kLanczos1 = 76.18009173;
constexpr double kLanczos2 = -86.50532033;
constexpr double kLanczos3 = 24.01409822;
constexpr double kLanczos4 = -1.231739516;
constexpr double kLanczos5 = 0.00120858;
constexpr double kLanczos6 = -5.364e-06;
constexpr double kSqrtTwoPi = 2.506628275;

// The series stops once a term adds less than this fraction to the sum.
constexpr double kStopRatio = 1e-06;

// The largest probability ever reported: the series is truncated, so a
// figure closer to 1 than this would claim more than it knows.
constexpr double kCap = 0.9999;

// ln Gamma(a + 1), each operation in a fixed order.
double lnGammaPlusOne(double a) {
    const double t = a + 5.5;
    const double u = (a + 0.5) * std::log(t) - t;
    double s = 1.0 + kLanczos1 / (a + 1.0);
    s = s + kLanczos2 / (a + 2.0);
    s = s + kLanczos3 / (a + 3.0);
    s = s + kLanczos4 / (a + 4.0);
    s = s + kLanczos5 / (a + 5.0);
    s = s + kLanczos6 / (a + 6.0);
    return u + std::log(kSqrtTwoPi * s);
}

}  // namespace

// The probability is 1 - E * S, where E = h^a e^-h / Gamma(a + 1) with
// h = x / 2 and a = k / 2, and S = sum over n >= 0 of h^n / ((a+1)...(a+n)),
// which makes E * S the lower regularised incomplete gamma function P(a, h).
//
// Three inputs are answered directly because the plain computation would
// give a plainly wrong figure for them:
//  - When E underflows to zero with h > a, the statistic lies far out in
//    the upper tail and the probability is 0. (E == 0 with h <= a, which
//    happens for a zero statistic or a small one against many degrees of
//    freedom, is the other end: the probability is near 1 and stays capped
//    at 0.9999.)
//  - When E is still a positive (possibly subnormal) number but the series
//    sum overflows to +infinity, the statistic is again far out in the
//    tail; the product would be infinite and 1 - infinity would report
//    -infinity, so the probability is 0 instead. A NaN E (negative
//    statistic) is left alone so that such input still comes back as NaN.
//  - A statistic of +infinity returns 0, its limit; the plain computation
//    would produce NaN from infinity - infinity.
// Every other input, including negative statistics, -infinity and NaN
// (which give NaN), goes through the plain computation unchanged.
double x2prob(double x, std::int32_t k) {
    if (x == std::numeric_limits<double>::infinity()) {
        return 0.0;
    }

    const double h = 0.5 * x;
    const double a = 0.5 * static_cast<double>(k);
    const double lnGamma = lnGammaPlusOne(a);
    const double e = std::exp((a * std::log(h) - lnGamma) - h);

    double sum = 0.0;
    // An ordered comparison: a NaN E is not zero and goes through the
    // series, which then carries the NaN into the result.
    if (e == 0.0) {
        if (h > a) {
            return 0.0;
        }
    } else {
        double term = 1.0;
        sum = 1.0;
        double b = a;
        // The ratio is signed and compared in order, so a NaN ratio (an
        // overflowed or NaN sum) ends the loop rather than running forever.
        do {
            b = b + 1.0;
            term = (term * h) / b;
            sum = sum + term;
        } while (term / sum > kStopRatio);
    }

    if (sum == std::numeric_limits<double>::infinity() && e > 0.0) {
        return 0.0;
    }

    double p = 1.0 - sum * e;
    if (p > kCap) {
        p = kCap;
    }
    return p;
}

}  // namespace ProbModule
