// The main window's commands that leave the form alone: the Info button, the
// banner hover, the menu commands it binds and its Close, which ends the
// application.

#include "difference_window/ControlWnd.h"

#include "framework/app/Services.h"
#include "shell/AboutWnd.h"
#include "shell/WindowUse.h"
#include "shell/helpWnd.h"

bool ControlWnd::helpBtn_MouseDown(fw::Ref<fw::BevelButton>, std::int32_t, std::int32_t) {
    ShowWindow(helpWnd::Instance());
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
    ShowWindow(helpWnd::Instance());
    return true;
}

bool ControlWnd::AboutItem_Action_() {
    ShowWindow(AboutWnd::Instance());
    return true;
}
