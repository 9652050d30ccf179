#pragma once
// The base of every control: its place in the window, its flags, its enclosing
// group box and its event bindings. A control is on screen only while it and
// every group box that encloses it are visible, and a control that is not on
// screen or not enabled takes no user input.

#include "framework/core/ClassRecord.h"
#include "framework/core/Property.h"
#include "framework/ui/ControlEvents.h"

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class GroupBox;
class Window;

class RectControl : public Object, public PropertyOwner {
    VARNEL_CLASS_TABLE

    RectControl() = default;

    Property<std::string> Name{*this, "Name"};
    Property<std::int32_t> Index{*this, "Index", INT32_MIN};
    Property<std::int32_t> Left{*this, "Left"};
    Property<std::int32_t> Top{*this, "Top"};
    Property<std::int32_t> Width{*this, "Width", 80};
    Property<std::int32_t> Height{*this, "Height", 20};
    Property<bool> LockLeft{*this, "LockLeft"};
    Property<bool> LockTop{*this, "LockTop"};
    Property<bool> LockRight{*this, "LockRight"};
    Property<bool> LockBottom{*this, "LockBottom"};
    Property<std::int32_t> TabPanelIndex{*this, "TabPanelIndex"};
    Property<std::int32_t> TabIndex{*this, "TabIndex"};
    Property<bool> TabStop{*this, "TabStop", true};
    Property<bool> Visible{*this, "Visible", true};
    Property<bool> Enabled{*this, "Enabled", true};
    Property<std::string> HelpTag{*this, "HelpTag"};
    Property<bool> AutoDeactivate{*this, "AutoDeactivate", true};
    // The Name of the group box that encloses the control; empty for none.
    Property<std::string> InitialParent{*this, "InitialParent"};

    // Initialises a control made by Window::New_2; its properties hold their defaults.
    void Constructor() {}

    Ref<Window> ParentWindow() const { return m_window.lock(); }
    // The group box that encloses the control, or nil.
    Ref<GroupBox> Parent() const { return m_parent.lock(); }
    void SetParentWindow(const Ref<Window>& window) { m_window = window; }
    // The group box of that Name in the control's window that can enclose the
    // control: neither the control itself nor a box the control already
    // encloses, so enclosures never form a loop. Nil when there is none.
    Ref<GroupBox> EnclosingBoxNamed(std::string_view name) const;

    // On screen: visible itself and inside visible group boxes only.
    bool IsShown() const;
    // Takes user input: on screen and enabled, and inside enabled group boxes.
    bool AcceptsInput() const;
    // Whether the control can hold the keyboard focus in principle.
    virtual bool TakesFocus() const { return false; }

    // Gives the control the keyboard focus of its window.
    void SetFocus();

    void AddEventHandler(std::string_view event, DispatchStub stub, Ref<Delegate> delegate);
    bool HasEventHandler(std::string_view event) const;
    // The delegate bound to the event, or nil.
    Ref<Delegate> EventHandler(std::string_view event) const;
    // Raises a control event; with no handler bound it runs nothing and yields
    // an empty variant.
    Variant RaiseControlEvent(std::string_view event, std::span<const Variant> args = {});

    void PropertyChanged(std::string_view name) override;

protected:
    // Passes a click or key that no control handler takes to the window's own event.
    bool RaiseWindowEvent(std::string_view event, std::span<const Variant> args);
    // The user pressed the mouse button on the control: raises its MouseDown
    // with the position, only while it takes input, or the window's MouseDown
    // when no handler is bound. Returns the handler's result. Controls with a
    // MouseDown event make it public.
    bool UserMouseDown(std::int32_t x, std::int32_t y);

private:
    void ResolveParent();

    struct Binding {
        std::string event;
        DispatchStub stub;
        Ref<Delegate> delegate;
    };
    WeakRef<Window> m_window;
    WeakRef<GroupBox> m_parent;
    std::vector<Binding> m_bindings;
};

}  // namespace fw
