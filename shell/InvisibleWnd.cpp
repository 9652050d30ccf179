#include "shell/InvisibleWnd.h"

#include "difference_window/ControlWnd.h"
#include "framework/app/Services.h"
#include "framework/text/Conversions.h"
#include "framework/ui/ImplicitWindows.h"
#include "framework/ui/SetProperties.h"
#include "shell/AboutWnd.h"
#include "shell/ProgramClass.h"
#include "shell/ShellRecords.h"
#include "shell/WindowUse.h"

namespace {

constexpr OwnMethod kMethods[] = {
    {"Layout", "(  )", &fw::MakeMethod<&InvisibleWnd::Layout>},
    {"CreateControls", "(  )", &fw::MakeMethod<&InvisibleWnd::CreateControls>},
    {"Event_Open", "(  )", &fw::MakeMethod<&InvisibleWnd::Event_Open>},
};

constexpr EventImplementation kEvents[] = {
    {"Layout", "Layout"},
    {"CreateControls", "CreateControls"},
    {"Open", "Event_Open"},
};

// The tick clock in whole seconds, through the framework's conversions:
// sixtieths of a second as a real, divided by 60, back to an integer.
std::int32_t WholeSeconds() { return fw::RuntimeCvtReal64ToSInt32(fw::RuntimeCvtSInt32ToReal64(fw::Ticks()) / 60.0); }

// Whether a click or key in the About window has handed over to the main
// window already, without making one when none lives.
bool MainWindowShown() {
    const fw::Ref<fw::Window> main = fw::GetImplicitWindow_(ControlWnd::Lookup_2().Name());
    return main && main->Visible();
}

}  // namespace

void InvisibleWnd::ctblinit_2() {
    if (ctbl_2) return;
    const fw::ClassRecord& parent = fw::Window::Lookup_2();
    fw::ClassRecord& record =
        fw::RuntimeNewClass(ctbl_2, "InvisibleWnd.InvisibleWnd", &parent, &fw::MakeInstance<InvisibleWnd>);
    AddOwnMethods(record, kMethods);
    ImplementEvents(record, kEvents);
    record.AddAttribute(fw::kPublicScope);
}

fw::Ref<InvisibleWnd> InvisibleWnd::Instance() { return fw::ImplicitWindow<InvisibleWnd>(); }

void InvisibleWnd::Layout() { fw::SetProperties_(*this, shell::ShellWindowRecord(shell::ShellWindow::InvisibleWnd)); }

void InvisibleWnd::CreateControls() {}

void InvisibleWnd::Event_Open() {
    std::int32_t current = 0;
    ShowWindow(AboutWnd::Instance());
    const std::int32_t start = WholeSeconds();
    // The test comes before the pass: a start count of -3 or less ends the
    // wait before it begins. Each pass hands the toolkit its pending events
    // and waits for the next at most a tick, so the About window is drawn and
    // answers clicks and keys while the wait takes next to no processor time.
    // A quit asked for meanwhile (the main window closed, or File > Quit once
    // a click has brought it up) ends the wait at once, and the splash then
    // shows and builds nothing more: the program is on its way out.
    while (!fw::QuitRequested() && !(fw::RuntimeCvtSInt32ToReal64(fw::SubtractWrapping(current, start)) > 2.75)) {
        current = WholeSeconds();
        fw::RuntimeBackgroundTask();
    }
    if (fw::QuitRequested()) return;
    // Once the user has dismissed the splash, the windows are the user's: the
    // main window may have been minimised or opened Info in front of it, and
    // File > About may have shown the About window again. The end of the wait
    // then leaves them as they are, rather than hiding the About box the user
    // asked for or raising the main window over the window in use.
    const bool dismissed = MainWindowShown();
    if (!dismissed) HideWindow(AboutWnd::Instance());
    HideWindow(InvisibleWnd::Instance());
    if (!dismissed) ShowWindow(ControlWnd::Instance());
}
