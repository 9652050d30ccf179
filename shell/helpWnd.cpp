/*
 * Builds the Info window's class table and runs its design-time steps. The table is filled in a
 * fixed order: the leading methods, the text area's accessor, the menu item accessors, the
 * trailing methods, the three events, and then the public attribute. Layout sets the menu bar and
 * then applies the stored window record. CreateControls reaches _CreateControls0 by name through
 * the table, and that method builds the text area and gives it the focus. AddMenuHandlers ties the
 * ControlItem menu item to _ControlItem_Action.
 */
#include "shell/helpWnd.h"

#include "difference_window/ControlWnd.h"
#include "framework/ui/ImplicitWindows.h"
#include "framework/ui/SetProperties.h"
#include "shell/MenuBar1.h"
#include "shell/MenuBindings.h"
#include "shell/ProgramClass.h"
#include "shell/ShellRecords.h"
#include "shell/WindowUse.h"

namespace {

constexpr OwnMethod kLeadingMethods[] = {
    {"Layout", "(  )", &fw::MakeMethod<&helpWnd::Layout>},
    {"CreateControls", "(  )", &fw::MakeMethod<&helpWnd::CreateControls>},
    {"_CreateControls0", "(  )", &fw::MakeMethod<&helpWnd::CreateControls0_>, true},
};

constexpr OwnMethod kTrailingMethods[] = {
    {"AddMenuHandlers", "( Window )", &fw::MakeMethod<&helpWnd::AddMenuHandlers>},
    {"_ControlItem_Action", "(  ) as Boolean", &fw::MakeMethod<&helpWnd::ControlItem_Action_>},
};

constexpr EventImplementation kEvents[] = {
    {"AddMenuHandlers", "AddMenuHandlers"},
    {"CreateControls", "CreateControls"},
    {"Layout", "Layout"},
};

const ShellControl kControls[] = {
    {"EditField1", &fw::TextArea::Lookup_2, 1.0, 12.0f, nullptr, &shell::EditField1Record},
};

constexpr MenuBinding kMenuBindings[] = {
    {"ControlItem", "_ControlItem_Action"},
};

}  // namespace

void helpWnd::ctblinit_2() {
    // Each later call after the first finds the table built and returns, so the step can be listed
    // more than once.
    if (ctbl_2) return;
    const fw::ClassRecord& parent = fw::Window::Lookup_2();
    // The name is qualified with the class name, and the parent is Window, whose table
    // PercentInitialize builds before this one.
    fw::ClassRecord& record = fw::RuntimeNewClass(ctbl_2, "helpWnd.helpWnd", &parent, &fw::MakeInstance<helpWnd>);
    AddOwnMethods(record, kLeadingMethods);
    AddControlAccessors(record, kControls);
    AddMenuItemAccessors(record);
    AddOwnMethods(record, kTrailingMethods);
    ImplementEvents(record, kEvents);
    record.AddAttribute(fw::kPublicScope);
}

fw::Ref<helpWnd> helpWnd::Instance() { return fw::ImplicitWindow<helpWnd>(); }

void helpWnd::Layout() {
    // The bar comes first, and only after it does the window's record apply its properties.
    MenuBar.Set(MenuBar1::Instance());
    fw::SetProperties_(*this, shell::ShellWindowRecord(shell::ShellWindow::helpWnd));
}

// The call goes by name through the method table, so it reaches whatever is registered as
// _CreateControls0.
void helpWnd::CreateControls() { fw::Call(*this, "_CreateControls0"); }

void helpWnd::CreateControls0_() {
    CreateShellControls(*this, kControls);
    // The window is there to be read: its text takes the keyboard focus as it
    // opens, so that the page keys, Select All and Copy act at once.
    fw::Call(fw::Deref(EditField1()), "SetFocus");
}

void helpWnd::AddMenuHandlers(fw::Ref<fw::Window> window) {
    // The window handed in is checked as a helpWnd before its items are bound.
    BindMenuItems(*this, fw::CheckCast<helpWnd>(window, Lookup_2()), kMenuBindings);
}

bool helpWnd::ControlItem_Action_() {
    ShowWindow(ControlWnd::Instance());
    return true;
}
