// Building the whole main window on the Qt toolkit under the offscreen
// platform: the model as on the headless toolkit, plus a widget for the
// window, its menu bar and each of its 46 controls.

#include "difference_window/ControlWnd.h"
#include "framework/qt/QtToolkit.h"

#include <QApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void BM_BuildMainWindowQt(benchmark::State& state) {
    fw::QtToolkit toolkit;
    for (auto _ : state) {
        fw::Ref<ControlWnd> window = ControlWnd::Instance();
        benchmark::DoNotOptimize(window);
        state.PauseTiming();
        window->Close();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildMainWindowQt)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
