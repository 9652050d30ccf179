#pragma once
// A window: its design-time properties, its register of controls by name, its
// menu bindings, its keyboard focus and its window events. Events are raised
// through the class record of the window's class, so a class runs code only
// for the events it implements. A new window gets Layout and CreateControls
// first, then AddMenuHandlers and Open.

#include "framework/core/ClassRecord.h"
#include "framework/core/Method.h"
#include "framework/core/NameMap.h"
#include "framework/core/Property.h"
#include "framework/ui/RectControl.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class MenuBar;
class MenuItem;

class Window : public Object, public PropertyOwner {
    VARNEL_CLASS_TABLE

    Property<std::int32_t> Placement{*this, "Placement"};
    Property<std::int32_t> Width{*this, "Width", 300};
    Property<std::int32_t> Height{*this, "Height", 300};
    Property<std::int32_t> MinWidth{*this, "MinWidth", 64};
    Property<std::int32_t> MinHeight{*this, "MinHeight", 64};
    Property<std::int32_t> MaxWidth{*this, "MaxWidth", 32000};
    Property<std::int32_t> MaxHeight{*this, "MaxHeight", 32000};
    Property<std::int32_t> Frame{*this, "Frame"};
    Property<bool> Composite{*this, "Composite"};
    Property<bool> HasBackColor{*this, "HasBackColor"};
    Property<Color> BackColor{*this, "BackColor", Color{0xFF, 0xFF, 0xFF}};
    Property<std::string> Title{*this, "Title"};
    Property<bool> Visible{*this, "Visible", true};
    Property<bool> FullScreen{*this, "FullScreen"};
    Property<bool> MenuBarVisible{*this, "MenuBarVisible", true};
    Property<bool> CloseButton{*this, "CloseButton", true};
    Property<bool> Resizeable{*this, "Resizeable", true};
    Property<bool> LiveResize{*this, "LiveResize", true};
    Property<bool> MaximizeButton{*this, "MaximizeButton"};
    Property<bool> MinimizeButton{*this, "MinimizeButton", true};
    Property<bool> FullScreenButton{*this, "FullScreenButton"};
    Property<std::int32_t> MacProcID{*this, "MacProcID"};
    Property<Ref<fw::MenuBar>> MenuBar{*this, "MenuBar"};

    // Builds the window: enters it in the framework's window list and in its
    // list of implicit windows, raises Layout and CreateControls, makes its
    // display peer, then raises AddMenuHandlers (with the window as argument)
    // and Open. When an event raises an exception, the half-made window leaves
    // both lists again before the exception goes on, so that it is never
    // found as a live window.
    void Constructor();

    // Makes the window visible, brings it back when the user has minimised
    // it, and brings it to the front.
    void Show();
    // Hides the window without closing it.
    void Hide();
    // Closes the window, as the user's close box does: CancelClose may refuse;
    // otherwise Close is raised and the window leaves the framework's lists.
    // Returns false when the close was refused.
    bool Close();
    bool IsClosed() const { return m_closed; }
    // The user asked to close the window (its close box, or the window
    // manager's close, which may offer one where the window has none): a
    // window with a close box closes as Close does; a window without one
    // takes the request as a click on it, so that it is never destroyed.
    void UserCloseRequest();

    // A new, unconstructed control of the class, belonging to this window.
    Ref<RectControl> New_2(const ClassRecord& controlClass);
    // Registers the control under the name; the window holds it from then on.
    void AddControl_(const std::string& name, const Ref<RectControl>& control);
    // The control registered under exactly that name, or nil.
    Ref<Object> ControlByName_(std::string_view name) const;
    const std::vector<Ref<RectControl>>& Controls() const { return m_controls; }

    // Binds the menu item of that Name to the code, which is called on this
    // window without arguments and returns whether it handled the command. The
    // window holds the name only, never the item; a second binding of the
    // same name replaces the first.
    void AddMenuHandler_(const std::string& itemName, MethodCode code);
    // Runs the code bound to the item name, if any. True when a binding ran
    // and returned True (handled); a binding that returns anything else leaves
    // the command to the framework, as an unbound item.
    bool RunMenuHandler(std::string_view itemName);
    // Whether the window has a binding for the item name.
    bool BindsMenuItem(std::string_view itemName) const;

    // The control holding the keyboard focus, or nil.
    Ref<RectControl> Focus() const { return m_focus.lock(); }
    void SetFocusTo(RectControl& control);

    // A click or key on the window itself (or on a control without a handler
    // for it): raises the window's MouseDown or KeyDown; the result tells
    // whether the window claimed it.
    bool UserMouseDown(std::int32_t x, std::int32_t y);
    bool UserKeyDown(const std::string& key);
    // The user brought the window forward (clicked it, say): it becomes the
    // front window, the one menu commands go to. The display has raised it
    // already, so it is not asked to.
    void UserActivated();
    // The user minimised the window or brought it back. A minimised window is
    // never the front window; Show brings it back.
    void UserMinimized(bool minimized);
    bool IsMinimized() const { return m_minimized; }

    void PropertyChanged(std::string_view name) override;

private:
    // Leaves the window and implicit-window lists and drops the display peer.
    void Withdraw();

    struct MenuBinding {
        std::string itemName;
        MethodCode code;
    };
    std::vector<MenuBinding> m_menuBindings;
    // Each registered name and its control's place in m_controls.
    NameMap<std::size_t> m_names;
    std::vector<Ref<RectControl>> m_controls;
    WeakRef<RectControl> m_focus;
    friend void ReleaseAllWindows();
    bool m_hasPeer = false;
    bool m_closed = false;
    bool m_closing = false;
    bool m_minimized = false;
};

// The control registered in the window under exactly that name, as T; nil
// when there is none.
template <class T>
Ref<T> ControlNamed(const Window& window, std::string_view name) {
    return CheckCast<T>(window.ControlByName_(name), T::Lookup_2());
}

// The framework's list of open windows, front window last.
const std::vector<Ref<Window>>& WindowList();
// The window in front: the visible, not minimised window that was shown or
// brought forward last, leaving out `besides` where one is given; or nil.
Ref<Window> FrontWindow(const Window* besides = nullptr);
// Closes every open window without raising events; used when the framework
// shuts down.
void ReleaseAllWindows();
// A menu command chosen by the user in a window's menu bar: runs that
// window's binding for the item's Name (Window::RunMenuHandler), or the front
// window's where no window is given or the window has closed since. False
// when there is no such window, no binding, or the binding did not handle
// it; the toolkit then gives the item its default action.
bool HandleMenuCommand(const MenuItem& item, const Ref<Window>& chosenIn = nullptr);

}  // namespace fw
