#include "shell/Varnelstrophe.h"

#include "framework/app/Runtime.h"
#include "shell/ProgramClass.h"

namespace {

constexpr OwnMethod kMethods[] = {
    {"Event_Open", "(  )", &fw::MakeMethod<&Varnelstrophe::Event_Open>},
    {"Constructor", "(  )", &fw::MakeMethod<&Varnelstrophe::Constructor>},
};

constexpr EventImplementation kEvents[] = {
    {"Open", "Event_Open"},
};

}  // namespace

// Registered under its bare name, and without a class attribute, unlike the
// windows and the menu bar.
void Varnelstrophe::ctblinit_2() {
    if (ctbl_2) return;
    const fw::ClassRecord& parent = fw::Application::Lookup_2();
    fw::ClassRecord& record = fw::RuntimeNewClass(ctbl_2, "Varnelstrophe", &parent, &fw::MakeInstance<Varnelstrophe>);
    AddOwnMethods(record, kMethods);
    ImplementEvents(record, kEvents);
}

void Varnelstrophe::Event_Open() { fw::Deref(App()).UseGDIPlus.Set(true); }

fw::Ref<Varnelstrophe> App() { return fw::CheckCast<Varnelstrophe>(fw::GetAppObject_(), Varnelstrophe::Lookup_2()); }
