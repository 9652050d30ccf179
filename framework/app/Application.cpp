#include "framework/app/Application.h"

#include "framework/app/Services.h"
#include "framework/core/Toolkit.h"
#include "framework/menus/MenuBar.h"

namespace fw {

namespace {

// Application's 17 operations. Only DoEvents has behaviour here: the others
// belong to features (tray items, documents, threads, pollable objects,
// bundle resources) that this framework does not have, or to start-up, and do
// nothing.
constexpr MethodEntry kMethods[] = {
    {"AddTrayItem", "( Object ) as Boolean", &DoNothing},
    {"DoEvents", "(  )", &MakeMethod<&Application::DoEvents>},
    {"NewDocument", "(  )", &DoNothing},
    {"OpenDocument", "( Object )", &DoNothing},
    {"RemoveTrayItem", "( Object )", &DoNothing},
    {"SleepCurrentThread", "( Int32 )", &DoNothing},
    {"YieldToNextThread", "(  )", &DoNothing},
    {"_AddMenuHandler", "( String, Delegate )", &DoNothing},
    {"_AddPollableObject", "( Object )", &DoNothing},
    {"_CallOpen", "(  )", &DoNothing},
    {"_DoSingleEvent", "( Boolean )", &DoNothing},
    {"_EnableMenuItems", "(  )", &DoNothing},
    {"_HandleMenuCommand", "( MenuItem ) as Boolean", &DoNothing},
    {"_LoadBundleSound", "( String ) as Object", &DoNothing},
    {"_LoadPictureFromBundle", "( String ) as Picture", &DoNothing},
    {"_RemovePollableObject", "( Object )", &DoNothing},
    {"__DependencyList", "(  ) as Object", &DoNothing},
};

// In the order of their names, as the operations.
constexpr const char* kEvents[] = {
    "Activate",         "CancelClose", "Close", "Deactivate",   "EnableMenuItems",
    "HandleAppleEvent", "NewDocument", "Open",  "OpenDocument", "UnhandledException",
};

}  // namespace

void Application::ctblinit_2() {
    if (ctbl_2) return;
    ClassRecord& record = RuntimeNewClass(ctbl_2, "Application", nullptr, &MakeInstance<Application>);
    record.AddMethods(kMethods, true);
    for (const char* event : kEvents) record.DeclareEvent(event);
    record.DeclarePropertiesOf<Application>();
}

void Application::DoEvents() { RuntimeBackgroundTask(); }

void Application::PropertyChanged(std::string_view name) {
    if (HasToolkit()) CurrentToolkit().PropertyChanged(*this, name);
}

}  // namespace fw
