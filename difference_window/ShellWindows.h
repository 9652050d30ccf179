#pragma once
// The windows of the application shell that the main window shows: the Info
// window and the About window, each its class's one live instance, created
// when none lives.

namespace difference_window {

void ShowInfoWindow();
void ShowAboutWindow();

}  // namespace difference_window
