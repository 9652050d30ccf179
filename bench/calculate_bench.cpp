// One whole Calculate request on the headless toolkit (the checks, the lookups
// of every control by name, the scaled difference test and the formatting),
// beside the arithmetic of the scaled test alone, without a window.

#include "difference_window/ControlWnd.h"
#include "difference_window/DifferenceTest.h"
#include "framework/headless/HeadlessToolkit.h"
#include "framework/ui/RadioButton.h"
#include "framework/ui/TextField.h"

#include <benchmark/benchmark.h>

namespace {

// Looks the named text field up afresh on every call and sets its text, as the request itself will
// later read it.
void SetText(ControlWnd& window, const char* name, const char* text) {
    fw::Deref(fw::ControlNamed<fw::TextField>(window, name)).Text.Set(text);
}

// Everything before the timed loop runs once. A null program chooses the ML test; otherwise the
// scaled radio is clicked, then the radio with the given name.
void BM_CalculateRequest(benchmark::State& state, const char* program) {
    fw::HeadlessToolkit toolkit;
    const fw::Ref<ControlWnd> window = ControlWnd::Instance();
    const bool scaled = program != nullptr;
    fw::Deref(fw::ControlNamed<fw::RadioButton>(*window, scaled ? "SBRadioButton" : "MLRadioButton")).UserClick();
    if (scaled) fw::Deref(fw::ControlNamed<fw::RadioButton>(*window, program)).UserClick();
    // Every field read by the ML, EQS or LISREL path gets a plain number, so no path stops at an
    // empty-field refusal.
    for (auto [name, text] : {std::pair{"BCHIfld", "100"},
                              {"BDFfld", "50"},
                              {"NCHIfld", "120"},
                              {"NDFfld", "55"},
                              {"BSBCHIfld", "80"},
                              {"NSBCHIfld", "90"},
                              {"NTWLSBfld", "104"},
                              {"NTWLSNfld", "126"}}) {
        SetText(*window, name, text);
    }
    auto& button = fw::Deref(fw::ControlNamed<fw::BevelButton>(*window, "computeBtn"));
    // Each iteration repeats the whole request and rewrites the same results into the form.
    for (auto _ : state) {
        benchmark::DoNotOptimize(button.UserMouseDown(0, 0));
    }
}

// The arithmetic of the EQS capture, run on the same numbers with no controls to look up.
void BM_ScaledArithmetic(benchmark::State& state) {
    using namespace difference_window;
    double mlBaseline = 100, mlNested = 120, sbBaseline = 80, sbNested = 90;
    std::int32_t dfBaseline = 50, dfNested = 55;
    for (auto _ : state) {
        // Hiding two inputs each round keeps the compiler from folding the calls that use them.
        benchmark::DoNotOptimize(mlBaseline);
        benchmark::DoNotOptimize(dfNested);
        const double t = MlDifference(mlNested, mlBaseline);
        // Falls back to 1 where DfDifference gives no value, a case in which the request would
        // refuse instead.
        const std::int32_t d = DfDifference(dfNested, dfBaseline).value_or(1);
        // Scales against the ML values, as the EQS and Mplus branch does, not against the NTWLS
        // values LISREL uses.
        const double sb = ScaleFactor(mlBaseline, sbBaseline);
        const double sn = ScaleFactor(mlNested, sbNested);
        const double q = ScaledDifference(t, sb, sn, DifferenceScaleFactor(dfNested, sn, dfBaseline, sb, d));
        benchmark::DoNotOptimize(ShownProbability(q, d));
    }
}
BENCHMARK(BM_ScaledArithmetic);

BENCHMARK_CAPTURE(BM_CalculateRequest, ml, nullptr);
BENCHMARK_CAPTURE(BM_CalculateRequest, eqs, "ERadioButton");
BENCHMARK_CAPTURE(BM_CalculateRequest, lisrel, "LRadioButton");

}  // namespace

BENCHMARK_MAIN();
