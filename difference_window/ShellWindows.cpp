#include "difference_window/ShellWindows.h"

// The shell's windows are not part of the program yet: until they are, the
// commands that show them do nothing.
namespace difference_window {

void ShowInfoWindow() {}
void ShowAboutWindow() {}

}  // namespace difference_window
