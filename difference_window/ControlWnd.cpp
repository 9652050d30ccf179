#include "difference_window/ControlWnd.h"

#include "difference_window/ControlTable.h"
#include "framework/Delegate.h"

#include <array>

namespace {

// The bindings of control events to the window's handlers, in binding order.
struct Wiring {
    std::string_view control;
    std::string_view event;
    std::string_view signature;
    fw::MethodCode (*handler)();
};

const std::array<Wiring, 1> kWiring{{
    {"computeBtn", "MouseDown", "( BevelButton, Int32, Int32 ) as Boolean",
     &fw::MakeMethod<&ControlWnd::computeBtn_MouseDown>},
}};

}  // namespace

const fw::ClassRecord& ControlWnd::Lookup_() {
    static const fw::ClassRecord record = [] {
        fw::ClassRecord controlWnd("ControlWnd.ControlWnd", &fw::Window::Lookup_(),
                                   [] { return std::static_pointer_cast<fw::Object>(std::make_shared<ControlWnd>()); });
        controlWnd.ImplementEvent("CreateControls", fw::MakeMethod<&ControlWnd::CreateControls>());
        return controlWnd;
    }();
    return record;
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
    for (const auto& wiring : kWiring) {
        auto delegate = fw::RuntimeCreateDelegate(fw::InvokeMethod, wiring.handler(), self,
                                                  std::string(wiring.signature), 1);
        fw::RuntimeAddEventHandler(Use<fw::RectControl>(wiring.control), wiring.event, fw::DispatchControlEvent,
                                   delegate);
    }
}
