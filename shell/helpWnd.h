#pragma once
// The Info window: the help text in an editable text area that follows the
// window on all four sides and has the keyboard focus when the window opens.
// It shows the program's menu bar and binds one item of it, Window > Control,
// which shows the main window. Nothing typed into it is read or kept; closing
// it ends the instance, and the next Info command builds a new one with the
// text as stored.

#include "framework/ui/Accessors.h"
#include "framework/ui/TextArea.h"
#include "framework/ui/Window.h"
#include "shell/MenuItemAccessors.h"

class helpWnd : public fw::Window {
    VARNEL_CLASS_TABLE

    // The one live Info window, created and constructed on first use.
    static fw::Ref<helpWnd> Instance();

    // The menu bar, then the window's record.
    void Layout();
    void CreateControls();
    void CreateControls0_();

    VARNEL_TYPED_ACCESSOR(EditField1, TextArea)
#define VARNEL_MENU_ITEM VARNEL_TYPED_ACCESSOR
#include "shell/MenuItemList.def"
#undef VARNEL_MENU_ITEM

    void AddMenuHandlers(fw::Ref<fw::Window> window);
    // Shows the main window; True: handled.
    bool ControlItem_Action_();
};
