#pragma once
// The main window: the form on which the user chooses the test and the SEM
// program, types the two models' fit statistics and reads the results. It
// keeps no state of its own: the controls hold the form, and every handler
// reaches each control through its accessor, which looks the control up
// afresh. All of its methods stand in its class's method table, and calls
// among them go through that table.

#include "difference_window/Controls.h"
#include "difference_window/FormStates.h"
#include "difference_window/KeyFilters.h"
#include "difference_window/Refusals.h"
#include "framework/ui/Window.h"
#include "shell/MenuItemAccessors.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

class ControlWnd : public fw::Window {
    VARNEL_CLASS_TABLE

    // The one live main window, created and constructed on first use.
    static fw::Ref<ControlWnd> Instance();

    // Building the window: the menu bar and the window's record; the 46
    // controls, in two halves.
    void Layout();
    void CreateControls();
    void CreateControls0_();
    void CreateControls1_();

    // The control accessors, one per control, each returning its control typed
    // as its class (nil before the controls exist).
#define VARNEL_CONTROL VARNEL_TYPED_ACCESSOR
#include "difference_window/ControlList.def"
#undef VARNEL_CONTROL

    // The control-event handlers. Buttons act on MouseDown and return False:
    // the click is not claimed.
    bool ClearBtn_MouseDown(fw::Ref<fw::BevelButton> button, std::int32_t x, std::int32_t y);
    bool helpBtn_MouseDown(fw::Ref<fw::BevelButton> button, std::int32_t x, std::int32_t y);
    bool computeBtn_MouseDown(fw::Ref<fw::BevelButton> button, std::int32_t x, std::int32_t y);
    void titleCANVAS_MouseEnter(fw::Ref<fw::Canvas> canvas);
    void titleCANVAS_MouseExit(fw::Ref<fw::Canvas> canvas);
    void MLRadioButton_Action(fw::Ref<fw::RadioButton> radio);
    void SBRadioButton_Action(fw::Ref<fw::RadioButton> radio);
    void ERadioButton_Action(fw::Ref<fw::RadioButton> radio);
    void MRadioButton_Action(fw::Ref<fw::RadioButton> radio);
    void LRadioButton_Action(fw::Ref<fw::RadioButton> radio);
    // The key filters return True to swallow a key (after a beep).
#define VARNEL_KEY_FILTER(field, filter) bool field##_KeyDown(fw::Ref<fw::TextField> textField, std::string key);
#include "difference_window/KeyFilterList.def"
#undef VARNEL_KEY_FILTER
    bool NewBtn_MouseDown(fw::Ref<fw::BevelButton> button, std::int32_t x, std::int32_t y);

    // The menu-item accessors, of the items of the window's menu bar.
#define VARNEL_MENU_ITEM VARNEL_TYPED_ACCESSOR
#include "shell/MenuItemList.def"
#undef VARNEL_MENU_ITEM

    // The window's menu bindings, its Close, and the three menu commands it
    // handles (each returns True: handled).
    void AddMenuHandlers(fw::Ref<fw::Window> window);
    void Event_Close();
    bool FileQuit_Action_();
    bool InfoItem_Action_();
    bool AboutItem_Action_();

private:
    // A control through its accessor, as T; nil raises NilObjectException.
    template <class T>
    T& Use(difference_window::Control control) {
        return fw::Deref(fw::ObjectResult<T>(fw::Call(*this, difference_window::NameOf(control))));
    }
    void CreateControlRange(std::span<const difference_window::Control> controls);
    void Apply(std::span<const difference_window::Step> steps);
    void Refuse(difference_window::Message message);
    // The number the field shows in the notation given; nothing when it is
    // empty or shows no plain number.
    std::optional<double> NumberShownIn(difference_window::Control field, difference_window::KeyFilter notation);
};
