// The main window on the headless toolkit: building it whole (Layout,
// CreateControls with its 46 controls, AddMenuHandlers), each radio Action,
// Clear All and New. Every handler looks each control up afresh by name
// through the window's method table.

#include "difference_window/ControlWnd.h"
#include "framework/headless/HeadlessToolkit.h"
#include "framework/ui/ImplicitWindows.h"

#include <benchmark/benchmark.h>

namespace {

void BM_BuildMainWindow(benchmark::State& state) {
    fw::HeadlessToolkit toolkit;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ControlWnd::Instance());
        state.PauseTiming();
        fw::ReleaseAllWindows();
        fw::ReleaseImplicitWindows();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildMainWindow);

using Handler = void (*)(ControlWnd&);

void BM_Handler(benchmark::State& state, Handler handler) {
    fw::HeadlessToolkit toolkit;
    const fw::Ref<ControlWnd> window = ControlWnd::Instance();
    for (auto _ : state) handler(*window);
}

BENCHMARK_CAPTURE(BM_Handler, ml_action, [](ControlWnd& w) { w.MLRadioButton_Action(nullptr); });
BENCHMARK_CAPTURE(BM_Handler, sb_action, [](ControlWnd& w) { w.SBRadioButton_Action(nullptr); });
BENCHMARK_CAPTURE(BM_Handler, eqs_action, [](ControlWnd& w) { w.ERadioButton_Action(nullptr); });
BENCHMARK_CAPTURE(BM_Handler, mplus_action, [](ControlWnd& w) { w.MRadioButton_Action(nullptr); });
BENCHMARK_CAPTURE(BM_Handler, lisrel_action, [](ControlWnd& w) { w.LRadioButton_Action(nullptr); });
BENCHMARK_CAPTURE(BM_Handler, clear_all, [](ControlWnd& w) { w.ClearBtn_MouseDown(nullptr, 0, 0); });
BENCHMARK_CAPTURE(BM_Handler, new_after_lisrel, [](ControlWnd& w) {
    fw::Deref(w.SBRadioButton()).Value.Set(true);
    fw::Deref(w.LRadioButton()).Value.Set(true);
    w.NewBtn_MouseDown(nullptr, 0, 0);
});

}  // namespace

BENCHMARK_MAIN();
