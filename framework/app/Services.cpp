/*
 * Forwards each service to the current toolkit, except EndOfLine, which always answers a line
 * feed.
 */
#include "framework/app/Services.h"

#include "framework/core/Toolkit.h"

namespace fw {

void MsgBox(const std::string& text) { CurrentToolkit().MessageBox(text); }

void Beep() { CurrentToolkit().Beep(); }

std::int32_t Ticks() { return CurrentToolkit().Ticks(); }

void RuntimeBackgroundTask() { CurrentToolkit().Yield(); }

void Quit(int exitCode) { CurrentToolkit().Quit(exitCode); }

bool QuitRequested() { return CurrentToolkit().QuitRequested(); }

std::string EndOfLine() { return "\n"; }

}  // namespace fw
