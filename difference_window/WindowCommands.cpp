// The main window's commands that leave the form alone: the Info button, the
// banner hover, the menu commands it binds and its Close, which ends the
// application.

#include "difference_window/ControlWnd.h"
#include "difference_window/ShellWindows.h"

#include "framework/Services.h"

bool ControlWnd::helpBtn_MouseDown(fw::Ref<fw::BevelButton>, std::int32_t, std::int32_t) {
    difference_window::ShowInfoWindow();
    return false;
}

void ControlWnd::titleCANVAS_MouseEnter(fw::Ref<fw::Canvas>) { fw::Deref(copyLabel()).Visible.Set(true); }

void ControlWnd::titleCANVAS_MouseExit(fw::Ref<fw::Canvas>) { fw::Deref(copyLabel()).Visible.Set(false); }

void ControlWnd::Event_Close() { fw::Quit(0); }

bool ControlWnd::FileQuit_Action_() {
    fw::Quit(0);
    return true;
}

bool ControlWnd::InfoItem_Action_() {
    difference_window::ShowInfoWindow();
    return true;
}

bool ControlWnd::AboutItem_Action_() {
    difference_window::ShowAboutWindow();
    return true;
}
