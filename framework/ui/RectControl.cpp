/*
 * Implements the control base. The on-screen and input tests walk the chain of enclosing group
 * boxes. It also keeps event bindings in the order they are added, passes unhandled mouse input to
 * the window, and resolves the enclosing box from InitialParent.
 */
#include "framework/ui/RectControl.h"

#include "framework/core/Toolkit.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/Window.h"

#include <array>

namespace fw {

bool RectControl::IsShown() const {
    if (!Visible()) return false;
    for (auto box = Parent(); box; box = box->Parent()) {
        if (!box->Visible()) return false;
    }
    return true;
}

bool RectControl::AcceptsInput() const {
    if (!IsShown() || !Enabled()) return false;
    for (auto box = Parent(); box; box = box->Parent()) {
        if (!box->Enabled()) return false;
    }
    return true;
}

void RectControl::SetFocus() {
    if (auto window = ParentWindow()) window->SetFocusTo(*this);
}

void RectControl::AddEventHandler(std::string_view event, DispatchStub stub, Ref<Delegate> delegate) {
    // Refuses an event that the control's class record lacks; a control with no class record skips
    // this check. It also refuses a nil delegate, and a null stub falls back to
    // DispatchControlEvent.
    if (const ClassRecord* record = Class(); record && !record->FindEvent(event)) {
        throw RuntimeException("class " + record->Name() + " has no event " + std::string(event));
    }
    if (!delegate) throw NilObjectException();
    m_bindings.push_back(Binding{std::string(event), stub ? stub : DispatchControlEvent, std::move(delegate)});
}

bool RectControl::HasEventHandler(std::string_view event) const { return EventHandler(event) != nullptr; }

Ref<Delegate> RectControl::EventHandler(std::string_view event) const {
    for (const auto& binding : m_bindings) {
        // When several bindings share one event, the first one added is the one returned and
        // raised.
        if (binding.event == event) return binding.delegate;
    }
    return nullptr;
}

Variant RectControl::RaiseControlEvent(std::string_view event, std::span<const Variant> args) {
    // Keep the control alive while its handler runs, whatever the handler does.
    auto self = shared_from_this();
    for (const auto& binding : m_bindings) {
        if (binding.event == event) return binding.stub(*binding.delegate, *this, args);
    }
    return std::monostate{};
}

bool RectControl::UserMouseDown(std::int32_t x, std::int32_t y) {
    if (!AcceptsInput()) return false;
    const std::array<Variant, 2> args{x, y};
    // A bound handler's result is final. With no handler bound, the window's MouseDown decides,
    // and a control outside any window reports false.
    if (HasEventHandler("MouseDown")) return IsTrue(RaiseControlEvent("MouseDown", args));
    return RaiseWindowEvent("MouseDown", args);
}

bool RectControl::RaiseWindowEvent(std::string_view event, std::span<const Variant> args) {
    auto window = ParentWindow();
    if (!window) return false;
    return IsTrue(RaiseEvent(*window, event, args));
}

Ref<GroupBox> RectControl::EnclosingBoxNamed(std::string_view name) const {
    auto window = ParentWindow();
    if (name.empty() || !window) return nullptr;
    // Walks from the candidate box up through its enclosers. Meeting this control means the box is
    // the control or lies inside it, which would make a loop.
    const auto insideThis = [this](Ref<GroupBox> box) {
        for (; box; box = box->Parent()) {
            if (box.get() == this) return true;
        }
        return false;
    };
    for (const auto& control : window->Controls()) {
        auto box = std::dynamic_pointer_cast<GroupBox>(control);
        if (box && box->Name() == name && !insideThis(box)) return box;
    }
    return nullptr;
}

// An empty InitialParent, or no suitable box, leaves the control with no enclosing box.
void RectControl::ResolveParent() { m_parent = EnclosingBoxNamed(InitialParent()); }

void RectControl::PropertyChanged(std::string_view name) {
    if (name == "InitialParent") ResolveParent();
    if (HasToolkit()) CurrentToolkit().PropertyChanged(*this, name);
}

}  // namespace fw
