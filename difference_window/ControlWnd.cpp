#include "difference_window/ControlWnd.h"

#include "difference_window/ControlTable.h"
#include "framework/Delegate.h"

#include <array>

namespace {

// The window's own methods, in method table order.
constexpr fw::MethodEntry kMethods[] = {
    {"CreateControls", "(  )", &fw::MakeMethod<&ControlWnd::CreateControls>},
    {"computeBtn_MouseDown", "( BevelButton, Int32, Int32 ) as Boolean",
     &fw::MakeMethod<&ControlWnd::computeBtn_MouseDown>},
};

// The bindings of control events to the window's handlers, in binding order;
// each handler is taken from the window's method table.
struct Wiring {
    std::string_view control;
    std::string_view event;
    std::string_view handler;
};

constexpr std::array<Wiring, 1> kWiring{{
    {"computeBtn", "MouseDown", "computeBtn_MouseDown"},
}};

}  // namespace

void ControlWnd::ctblinit_() {
    if (ctbl_) return;
    const fw::ClassRecord& parent = fw::Window::Lookup_();
    fw::ClassRecord& record =
        fw::RuntimeNewClass(ctbl_, "ControlWnd.ControlWnd", &parent, &fw::MakeInstance<ControlWnd>);
    record.AddMethods(kMethods);
    for (const auto& method : kMethods) record.AddMember(method.name, {{"__Scope", "Public"}});
    record.ImplementEvent("CreateControls", record.Method("CreateControls"));
    record.AddAttribute({"__Scope", "Public"});
}

void ControlWnd::CreateControls() {
    for (const auto& entry : difference_window::kControls) {
        auto control = New_(entry.classRecord());
        control->Constructor();
        const std::string name(entry.name);
        AddControl_(name, control);
        auto registered = Control<fw::RectControl>(entry.name);
        fw::Deref(registered).Name.Set(name);
        registered->InitialParent.Set(std::string(entry.enclosingGroup));
    }
    auto self = shared_from_this();
    const fw::ClassRecord& record = fw::ClassOf(*this);
    for (const auto& wiring : kWiring) {
        const fw::MethodSlot& handler = fw::Deref(record.FindMethod(wiring.handler));
        auto delegate = fw::RuntimeCreateDelegate(fw::InvokeMethod, handler.code, self, handler.signature, 1);
        fw::RuntimeAddEventHandler(Use<fw::RectControl>(wiring.control), wiring.event, fw::DispatchControlEvent,
                                   delegate);
    }
}
