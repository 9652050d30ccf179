/*
 * Routes the application services to one toolkit held in a file-level pointer. Each service calls
 * CurrentToolkit, which throws until InstallToolkit has supplied one, so HasToolkit is the check
 * for callers that may run without a display.
 */
#include "framework/Services.h"

#include "framework/Exceptions.h"
#include "framework/Toolkit.h"

namespace fw {

namespace {
Toolkit* g_toolkit = nullptr;
}

Toolkit& CurrentToolkit() {
    if (!g_toolkit) throw RuntimeException("no display toolkit is installed");
    return *g_toolkit;
}

bool HasToolkit() { return g_toolkit != nullptr; }

void InstallToolkit(Toolkit* toolkit) { g_toolkit = toolkit; }

void MsgBox(const std::string& text) { CurrentToolkit().MessageBox(text); }

void Beep() { CurrentToolkit().Beep(); }

std::int32_t Ticks() { return CurrentToolkit().Ticks(); }

void RuntimeBackgroundTask() { CurrentToolkit().Yield(); }

void Quit(int exitCode) { CurrentToolkit().Quit(exitCode); }

std::string EndOfLine() { return "\n"; }

}  // namespace fw
