#pragma once
// The About window: the program's picture above the attribution line. The
// splash shows it at start-up and File > About shows it again; a click or
// any key hides it and shows the main window. It has no close box, so its one
// instance lives, shown or hidden, until the process ends.

#include "framework/ui/Accessors.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/Label.h"
#include "framework/ui/Window.h"

#include <cstdint>
#include <string>

class AboutWnd : public fw::Window {
    VARNEL_CLASS_TABLE

    // The one live About window, created and constructed on first use.
    static fw::Ref<AboutWnd> Instance();

    void Layout();
    void CreateControls();
    void CreateControls0_();

    VARNEL_TYPED_ACCESSOR(StaticText2, Label)
    VARNEL_TYPED_ACCESSOR(Canvas1, Canvas)

    // Both hide the window and show the main window, and claim nothing.
    bool Event_MouseDown(std::int32_t x, std::int32_t y);
    bool Event_KeyDown(std::string key);
};
