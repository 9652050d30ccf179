#pragma once
// The framework's plain services: message boxes, the alert sound, the tick
// clock, the yield inside busy loops, quitting, and the platform line ending.

#include <cstdint>
#include <string>

namespace fw {

// Shows the text in a modal message box with one OK button; returns when the
// user has closed it.
void MsgBox(const std::string& text);
void Beep();
// Sixtieths of a second, as a signed 32-bit count.
std::int32_t Ticks();
// Lets the toolkit process pending events; waits for the next at most a tick.
void RuntimeBackgroundTask();
// Asks the event loop to end with the exit code; a second call is harmless.
void Quit(int exitCode = 0);
// Whether a quit was asked for and the event loop has not ended yet: code
// that waits (the splash) stops waiting and shows nothing more.
bool QuitRequested();
// The platform's line ending.
std::string EndOfLine();

}  // namespace fw
