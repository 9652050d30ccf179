#include "shell/Startup.h"

#include "difference_window/ControlWnd.h"
#include "framework/app/FrameworkClasses.h"
#include "framework/app/Runtime.h"
#include "framework/app/StartupLog.h"
#include "framework/ui/ImplicitWindows.h"
#include "shell/AboutWnd.h"
#include "shell/InvisibleWnd.h"
#include "shell/MenuBar1.h"
#include "shell/Varnelstrophe.h"
#include "shell/helpWnd.h"

#include <exception>
#include <utility>

namespace {

using Step = std::pair<const char*, void (*)()>;

void RunSteps(std::initializer_list<Step> steps) {
    for (const auto& [name, step] : steps) {
        fw::StartupLog::Record(name);
        step();
    }
}

}  // namespace

int PercentMain() {
    fw::RuntimeInit();
    PercentInitialize();
    Main_();
    PercentFinalize();
    return fw::RuntimeExit();
}

void PercentInitialize() {
    fw::StartupLog::Record("PercentInitialize");
    // The framework's classes first, so that every parent is registered
    // before a program class is built; then the program's, its application
    // class first.
    RunSteps({
        {"BuildFrameworkClasses", &fw::BuildFrameworkClasses},
        {"Varnelstrophe::ctblinit_2", &Varnelstrophe::ctblinit_2},
        {"ControlWnd::ctblinit_2", &ControlWnd::ctblinit_2},
        {"MenuBar1::ctblinit_2", &MenuBar1::ctblinit_2},
        {"InvisibleWnd::ctblinit_2", &InvisibleWnd::ctblinit_2},
        {"helpWnd::ctblinit_2", &helpWnd::ctblinit_2},
        {"AboutWnd::ctblinit_2", &AboutWnd::ctblinit_2},
    });
}

void Main_() {
    fw::StartupLog::Record("Main_");
    try {
        // The hook comes first, and only its code pointer is handed over.
        fw::RuntimeSetExceptionHelper_(&fw::CallFunctionWithExceptionHandling_);
        EarlyStartup_();
        fw::RunFrameworkInitialization_(&LateStartup_);
        fw::RuntimeRun_();
    } catch (...) {
        // The one catch of the program: the run ends in order, through
        // finalisation and RuntimeExit, with a failed exit status.
        fw::UnhandledException_(std::current_exception());
    }
}

void EarlyStartup_() {
    fw::StartupLog::Record("EarlyStartup_");
    fw::RuntimeInitExternalClasses_();
    fw::InitPluginEntrypoints_();
    InitFileTypes_();
    NewAppInstance_();
    ApplicationAddMenuHandlers_();
}

void InitFileTypes_() { fw::StartupLog::Record("InitFileTypes_"); }

void NewAppInstance_() {
    fw::StartupLog::Record("NewAppInstance_");
    const fw::ClassRecord& record = Varnelstrophe::Lookup_2();
    fw::Ref<Varnelstrophe> app = fw::CheckCast<Varnelstrophe>(fw::RuntimeNewObject(record), record);
    fw::Call(fw::Deref(app), "Constructor");
    // The first reference to the bar, which builds it whole.
    app->MenuBar.Set(MenuBar1::Instance());
    fw::RuntimeRegisterAppObject_(std::move(app));
}

void ApplicationAddMenuHandlers_() { fw::StartupLog::Record("ApplicationAddMenuHandlers_"); }

void LateStartup_() {
    fw::StartupLog::Record("LateStartup_");
    MakeDefaultView_();
}

void MakeDefaultView_() {
    fw::StartupLog::Record("MakeDefaultView_");
    InvisibleWnd::Instance();
}

void PercentFinalize() {
    fw::StartupLog::Record("PercentFinalize");
    // The framework keeps one window list (no separate list of windows
    // waiting to be redrawn) and builds its introspection lists when asked
    // (no maps), so these are all of its module-level objects; the menu bar
    // goes last, its static nil before the bar itself is dropped. The two
    // pictures stay: they are kept for the life of the process.
    RunSteps({
        {"ReleaseAllWindows", &fw::ReleaseAllWindows},
        {"ReleaseImplicitWindows", &fw::ReleaseImplicitWindows},
        {"MenuBar1::implicitInstance_.Exit_2", [] { MenuBar1::implicitInstance_.Exit_2(); }},
    });
}
