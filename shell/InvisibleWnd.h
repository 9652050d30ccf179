#pragma once
// The application's default window, which start-up creates and nobody ever
// sees. Its Open runs the splash: the About window is shown while the tick
// clock's count of whole seconds advances by 3, then it and this window are
// hidden and the main window is shown. Both hidden windows live on. Where a
// click or key has handed over to the main window during the wait, the end
// of the wait leaves the windows as the user has arranged them since.

#include "framework/ui/Window.h"

class InvisibleWnd : public fw::Window {
    VARNEL_CLASS_TABLE

    // The one live default window, created and constructed on first use.
    static fw::Ref<InvisibleWnd> Instance();

    void Layout();
    void CreateControls();
    void Event_Open();
};
