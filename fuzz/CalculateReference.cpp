#include "CalculateReference.h"

#include "ShownNumberReference.h"

#include <boost/math/special_functions/gamma.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

namespace calculate_reference {

namespace {

using Real = long double;

// The unit roundoff of the program's doubles: each of its operations is
// exact to within this fraction of its result.
constexpr Real kRounding = std::numeric_limits<double>::epsilon() / 2;
constexpr Real kInfinity = std::numeric_limits<Real>::infinity();

enum Input { BaselineChi, BaselineDf, NestedChi, NestedDf, BaselineSb, NestedSb, BaselineNtwls, NestedNtwls };

// The form's numbers as the program holds them (the nearest double to each
// text), and what follows from them.
struct Reckoning {
    int refusal = 0;
    bool scaled = false;
    std::int32_t baselineDf = 0;
    std::int32_t nestedDf = 0;
    std::int32_t dfDifference = 0;
    Real mlDifference = 0;
    Real baselineScale = 0;
    Real nestedScale = 0;
};

std::int32_t DegreesOfFreedom(Real value) {
    constexpr Real kMost = std::numeric_limits<std::int32_t>::max();
    return value >= kMost ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(value);
}

Reckoning Reckon(const Form& form) {
    Reckoning r;
    std::array<Real, kInputs.size()> value{};
    // Reads the fields in order; the first that shows no plain number
    // refuses with its message.
    const auto read = [&](std::initializer_list<std::pair<Input, int>> fields) {
        for (const auto& [input, message] : fields) {
            const bool df = input == BaselineDf || input == NestedDf;
            const std::optional<Real> number = PlainNumber(form.inputs[input], !df);
            if (!number) {
                r.refusal = message;
                return false;
            }
            value[input] = df ? *number : static_cast<double>(*number);
        }
        return true;
    };

    if (!form.ml && !form.sb) return {.refusal = 1};
    if (form.sb && !form.eqs && !form.mplus && !form.lisrel) return {.refusal = 2};
    if (!read({{BaselineChi, 3}, {BaselineDf, 4}, {NestedChi, 5}, {NestedDf, 6}})) return r;
    r.mlDifference = value[NestedChi] - value[BaselineChi];
    r.baselineDf = DegreesOfFreedom(value[BaselineDf]);
    r.nestedDf = DegreesOfFreedom(value[NestedDf]);
    const std::int64_t d = std::int64_t{r.nestedDf} - r.baselineDf;
    if (r.mlDifference < 0) return {.refusal = 7};
    if (d < 1) return {.refusal = 8};
    r.dfDifference = static_cast<std::int32_t>(d);
    // The ML radio is read again for the computation, so it wins here.
    if (form.ml) return r;

    r.scaled = true;
    if (form.mplus || form.eqs) {
        if (!read({{BaselineSb, 9}, {NestedSb, 10}})) return r;
        r.baselineScale = value[BaselineChi] / value[BaselineSb];
        r.nestedScale = value[NestedChi] / value[NestedSb];
    } else {
        if (!read({{BaselineSb, 11}, {NestedSb, 12}, {BaselineNtwls, 13}, {NestedNtwls, 14}})) return r;
        r.baselineScale = value[BaselineNtwls] / value[BaselineSb];
        r.nestedScale = value[NestedNtwls] / value[NestedSb];
    }
    return r;
}

// The value of a result text in the display's fixed notation (an optional
// minus, digits, a point and exactly `decimals` digits, or digits alone
// where there are none), or nothing.
std::optional<Real> ShownValue(std::string_view shown, int decimals) {
    std::string_view digits = shown;
    if (digits.starts_with('-')) digits.remove_prefix(1);
    const std::size_t point = digits.find('.');
    const bool hasPoint = point != std::string_view::npos;
    const std::string_view whole = digits.substr(0, point);
    const std::string_view fraction = hasPoint ? digits.substr(point + 1) : std::string_view();
    const auto allDigits = [](std::string_view part) {
        return part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    const bool shaped =
        decimals == 0 ? !hasPoint && !whole.empty() : hasPoint && fraction.size() == static_cast<std::size_t>(decimals);
    if (!shaped || !allDigits(whole) || !allDigits(fraction)) return std::nullopt;
    return std::strtold(std::string(shown).c_str(), nullptr);
}

// Half a unit of the last shown decimal, and a hair more for the decimal
// spelling of the bound itself.
Real HalfUnit(int decimals) { return 0.5L * std::pow(10.0L, -decimals) * (1 + 1e-12L); }

// Whether the text shows the value to `decimals` places, give or take
// `slack` on top of the rounding. An undefined or infinite value is shown as
// its word.
bool ShowsNear(std::string_view shown, Real value, int decimals, Real slack) {
    if (std::isnan(value)) return shown == "NaN";
    if (std::isinf(value)) return shown == (value > 0 ? "Infinity" : "-Infinity");
    const std::optional<Real> number = ShownValue(shown, decimals);
    return number && std::fabs(*number - value) <= HalfUnit(decimals) + slack;
}

// The probability's series stops once a term adds less than 1e-6 of its
// sum; what it leaves out grows with the spread of the terms, measured at
// up to 1.2e-6 plus 1.8e-7 times the root of the degrees of freedom (1 to
// 99,999 of them).
Real SeriesError(std::int32_t d) { return 2e-6L + 2.5e-7L * std::sqrt(static_cast<Real>(d)); }

Real UpperTail(std::int32_t d, Real statistic) {
    if (statistic == kInfinity) return 0;
    const Real a = static_cast<Real>(d) / 2;
    try {
        return boost::math::gamma_q(a, statistic / 2);
    } catch (const std::overflow_error&) {
        // Boost forms Gamma(a), which overflows for a statistic near 0
        // against thousands of degrees of freedom; the tail is then 1 to far
        // more places than are shown.
        if (statistic < a) return 1;
        throw;
    }
}

// Whether the text shows the probability of a statistic known to lie from
// `low` to `high` (both at least 0), floored at .0001 and capped at .9999.
bool ShowsProbability(std::string_view shown, Real low, Real high, std::int32_t d) {
    const auto shownRange = [](Real p) { return std::clamp(p, 0.0001L, 0.9999L); };
    const std::optional<Real> number = ShownValue(shown, 4);
    const Real tolerance = HalfUnit(4) + SeriesError(d);
    return number && *number >= shownRange(UpperTail(d, high)) - tolerance &&
           *number <= shownRange(UpperTail(d, low)) + tolerance;
}

}  // namespace

int ExpectedRefusal(const Form& form) { return Reckon(form).refusal; }

const Refusal& RefusalNumbered(int number) {
    // The texts are as the user reads them. The line end is the platform's,
    // "\n" on this one; the LISREL requests for the SB values and both for
    // the NTWLS values have none.
    static constexpr std::array<Refusal, 14> kRefusals{{
        {"Select either ML difference or SB difference test.", ""},
        {"Select the SEM program used to compute chi-square values.", ""},
        {"Please enter the ML chi-square value of the baseline model\n", "BCHIfld"},
        {"Please enter the degrees of freedom for the baseline model\n", "BDFfld"},
        {"Please enter the ML chi-square value of the nested comparison model\n", "NCHIfld"},
        {"Please enter the degrees of freedom for the nested comparison model\n", "NDFfld"},
        {"Nested chi-square must be larger than ML chi-square.\n", "BCHIfld"},
        {"Nested degrees of freedom must be greater than ML degrees of freedom\n", "BDFfld"},
        {"Please enter the SB chi-square value of the baseline model\n", "BSBCHIfld"},
        {"Please enter the SB chi-square value of the nested comparison model\n", "NSBCHIfld"},
        {"Please enter the SB chi-square value of the baseline model", "BSBCHIfld"},
        {"Please enter the SB chi-square value of the nested comparison model", "NSBCHIfld"},
        {"Please enter the NTWLS chi-square value of the baseline model.", "NTWLSBfld"},
        {"Please enter the NTWLS chi-square value of the nested comparison model.", "NTWLSNfld"},
    }};
    return kRefusals.at(static_cast<std::size_t>(number - 1));
}

std::string Disagreement(const Form& form, const Shown& shown) {
    const Reckoning r = Reckon(form);
    std::string faults;
    const auto expect = [&faults](bool holds, std::string_view what) {
        if (!holds) faults.append(what).append("\n");
    };
    const Real t = r.mlDifference;
    expect(shown.dfDifference == std::to_string(r.dfDifference), "df Diff is not the df difference");
    expect(ShowsNear(shown.mlDifference, t, 3, 2 * kRounding * t), "ML Diff is not the ML difference");
    if (!r.scaled) {
        expect(ShowsProbability(shown.probability, t * (1 - 2 * kRounding), t * (1 + 2 * kRounding), r.dfDifference),
               "the probability is not that of the ML difference");
        return faults;
    }

    const Real sb = r.baselineScale;
    const Real sn = r.nestedScale;
    expect(ShowsNear(shown.baselineScale, sb, 5, 2 * kRounding * std::fabs(sb)), "the baseline scale factor is wrong");
    expect(ShowsNear(shown.nestedScale, sn, 5, 2 * kRounding * std::fabs(sn)), "the nested scale factor is wrong");
    const std::string& q = shown.scaledDifference;
    const bool undefined = q == "NaN";
    expect(q != "Infinity" && q != "-Infinity", "SB Diff shows an infinity");
    expect(!q.starts_with('-') || shown.warning, "a negative SB Diff without the warning");
    // x2prob gives NaN for a negative statistic, so the probability is NaN
    // exactly when SB Diff is NaN or below 0.
    expect((shown.probability == "NaN") == (undefined || shown.warning),
           "the probability is NaN where SB Diff is a number not below 0, or the other way round");
    if (!std::isfinite(sb) || !std::isfinite(sn)) {
        expect(undefined, "SB Diff is a number though a scale factor is not");
        return faults;
    }

    // cd = (dfn sn - dfb sb) / d. Each weight is formed with two roundings
    // and their difference with one more; where the difference lies within
    // twice that doubt of 0, the program's cd may be 0 (SB Diff undefined)
    // or any small number of either sign.
    const Real nestedWeight = r.nestedDf * sn;
    const Real baselineWeight = r.baselineDf * sb;
    const Real weights = nestedWeight - baselineWeight;
    const Real doubt = 8 * kRounding * (std::fabs(nestedWeight) + std::fabs(baselineWeight));
    if (std::fabs(weights) <= 2 * doubt) {
        const std::optional<Real> statistic = ShownValue(q, 3);
        expect(undefined || statistic, "SB Diff is neither a number nor NaN");
        if (statistic && !shown.warning) {
            expect(ShowsProbability(shown.probability, std::max(0.0L, *statistic - HalfUnit(3)),
                                    *statistic + HalfUnit(3), r.dfDifference),
                   "the probability is not that of the SB Diff shown");
        }
        return faults;
    }
    const Real scaled = t / (weights / r.dfDifference);
    // The doubt in cd is less than half of it, so q keeps its sign and lies
    // within twice that share of itself.
    const Real slack = (2 * doubt / std::fabs(weights) + 8 * kRounding) * std::fabs(scaled);
    expect(ShowsNear(q, scaled, 3, slack), "SB Diff is not the scaled difference");
    expect(shown.warning == (scaled < 0), "the warning does not follow the sign of the scaled difference");
    if (scaled >= 0) {
        expect(ShowsProbability(shown.probability, std::max(0.0L, scaled - slack), scaled + slack, r.dfDifference),
               "the probability is not that of the scaled difference");
    }
    return faults;
}

}  // namespace calculate_reference
