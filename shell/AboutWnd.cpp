/*
 * Registers the About window's class and supplies its methods. ctblinit_2 builds the class record
 * from the method, control and event tables here. Layout applies the window's shared record, and
 * CreateControls reaches the hidden _CreateControls0 by name to make the label and the canvas from
 * kControls. Both input events run Dismiss, which hides this window and then shows the main one.
 */
#include "shell/AboutWnd.h"

#include "difference_window/ControlWnd.h"
#include "framework/ui/ImplicitWindows.h"
#include "framework/ui/SetProperties.h"
#include "shell/PictureLoaders.h"
#include "shell/ProgramClass.h"
#include "shell/ShellRecords.h"
#include "shell/WindowUse.h"

namespace {

constexpr OwnMethod kLeadingMethods[] = {
    {"Layout", "(  )", &fw::MakeMethod<&AboutWnd::Layout>},
    {"CreateControls", "(  )", &fw::MakeMethod<&AboutWnd::CreateControls>},
    {"_CreateControls0", "(  )", &fw::MakeMethod<&AboutWnd::CreateControls0_>, true},
};

constexpr OwnMethod kEventMethods[] = {
    {"Event_MouseDown", "( Int32, Int32 ) as Boolean", &fw::MakeMethod<&AboutWnd::Event_MouseDown>},
    {"Event_KeyDown", "( String ) as Boolean", &fw::MakeMethod<&AboutWnd::Event_KeyDown>},
};

constexpr EventImplementation kEvents[] = {
    {"Layout", "Layout"},
    {"CreateControls", "CreateControls"},
    {"MouseDown", "Event_MouseDown"},
    {"KeyDown", "Event_KeyDown"},
};

// The two controls, in creation order. With no handler of their own, a
// click on either reaches the window's own MouseDown.
const ShellControl kControls[] = {
    {"StaticText2", &fw::Label::Lookup_2, std::nullopt, 10.0f, nullptr, &shell::StaticText2Record},
    {"Canvas1", &fw::Canvas::Lookup_2, std::nullopt, std::nullopt, &ChiSquare250, &shell::Canvas1Record},
};

void Dismiss() {
    HideWindow(AboutWnd::Instance());
    ShowWindow(ControlWnd::Instance());
}

}  // namespace

// Returns at once when ctbl_2 is already set, so repeated calls never register the class twice.
void AboutWnd::ctblinit_2() {
    if (ctbl_2) return;
    const fw::ClassRecord& parent = fw::Window::Lookup_2();
    fw::ClassRecord& record = fw::RuntimeNewClass(ctbl_2, "AboutWnd.AboutWnd", &parent, &fw::MakeInstance<AboutWnd>);
    // The order of these calls fixes the method table: the three leading methods, the two control
    // accessors, then the two event methods. Events are bound last because ImplementEvents looks
    // each method up in the record by name.
    AddOwnMethods(record, kLeadingMethods);
    AddControlAccessors(record, kControls);
    AddOwnMethods(record, kEventMethods);
    ImplementEvents(record, kEvents);
    record.AddAttribute(fw::kPublicScope);
}

fw::Ref<AboutWnd> AboutWnd::Instance() { return fw::ImplicitWindow<AboutWnd>(); }

void AboutWnd::Layout() { fw::SetProperties_(*this, shell::ShellWindowRecord(shell::ShellWindow::AboutWnd)); }

void AboutWnd::CreateControls() { fw::Call(*this, "_CreateControls0"); }

void AboutWnd::CreateControls0_() { CreateShellControls(*this, kControls); }

bool AboutWnd::Event_MouseDown(std::int32_t, std::int32_t) {
    Dismiss();
    return false;
}

bool AboutWnd::Event_KeyDown(std::string) {
    Dismiss();
    return false;
}
