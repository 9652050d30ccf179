/*
 * Keeps the list of open windows and runs each window's life. Construction registers the window
 * and raises its setup events, Show moves it to the front, and Close asks CancelClose before
 * raising Close and dropping it. The list's order is the stacking order, with the last entry
 * frontmost, and FrontWindow reads it from the end. Controls made through New_ become reachable by
 * name only once AddControl_ records them. Toolkit calls happen only while a toolkit is installed,
 * and most of them also need the window's peer.
 */
#include "framework/Window.h"

#include "framework/Toolkit.h"

#include <algorithm>
#include <array>

namespace fw {

namespace {

std::vector<Ref<Window>>& OpenWindows() {
    static std::vector<Ref<Window>> windows;
    return windows;
}

void MoveToFront(Window& window) {
    auto& windows = OpenWindows();
    auto found = std::find_if(windows.begin(), windows.end(), [&](const Ref<Window>& w) { return w.get() == &window; });
    if (found == windows.end()) return;
    // The reference is taken out before erase so the window stays alive while it is moved to the
    // end.
    Ref<Window> held = *found;
    windows.erase(found);
    windows.push_back(std::move(held));
}

}  // namespace

const ClassRecord& Window::Lookup_() {
    static const ClassRecord record = [] {
        ClassRecord window("Window", nullptr, [] { return std::static_pointer_cast<Object>(std::make_shared<Window>()); });
        for (const char* event : {"Layout", "CreateControls", "AddMenuHandlers", "Open", "Close", "CancelClose",
                                  "MouseDown", "KeyDown", "EnableMenuItems", "Activate", "Deactivate", "Resized"}) {
            window.DeclareEvent(event);
        }
        return window;
    }();
    return record;
}

const std::vector<Ref<Window>>& WindowList() { return OpenWindows(); }

Ref<Window> FrontWindow() {
    const auto& windows = OpenWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if ((*it)->Visible()) return *it;
    }
    return nullptr;
}

void ReleaseAllWindows() {
    // The list is moved out first and the windows are marked closed afterwards. No CancelClose or
    // Close event is raised, and a later Close on these windows returns true at once.
    auto windows = std::move(OpenWindows());
    OpenWindows().clear();
    for (const auto& window : windows) window->m_closed = true;
}

void Window::Constructor() {
    auto self = std::static_pointer_cast<Window>(shared_from_this());
    OpenWindows().push_back(self);
    // Layout and CreateControls run before the toolkit peer exists. AddMenuHandlers then gets the
    // window itself as its argument, and Open comes last.
    RaiseEvent(*this, "Layout");
    RaiseEvent(*this, "CreateControls");
    if (HasToolkit()) CurrentToolkit().WindowCreated(*this);
    m_hasPeer = true;
    const std::array<Variant, 1> argument{std::static_pointer_cast<Object>(self)};
    RaiseEvent(*this, "AddMenuHandlers", argument);
    RaiseEvent(*this, "Open");
}

void Window::Show() {
    Visible.Set(true);
    MoveToFront(*this);
    if (m_hasPeer && HasToolkit()) CurrentToolkit().BringToFront(*this);
}

void Window::Hide() { Visible.Set(false); }

bool Window::Close() {
    if (m_closed) return true;
    // Keep the window alive until the close is complete, whoever else lets go of it.
    auto self = shared_from_this();
    const std::array<Variant, 1> quitting{false};
    // The argument false tells CancelClose that the close is not part of quitting; a true answer
    // leaves the window open and listed.
    if (IsTrue(RaiseEvent(*this, "CancelClose", quitting))) return false;
    RaiseEvent(*this, "Close");
    m_closed = true;
    auto& windows = OpenWindows();
    std::erase_if(windows, [&](const Ref<Window>& w) { return w.get() == this; });
    if (m_hasPeer && HasToolkit()) CurrentToolkit().WindowClosed(*this);
    m_hasPeer = false;
    return true;
}

Ref<RectControl> Window::New_(const ClassRecord& controlClass) {
    // Only RectControl classes are allowed; the new control knows its window but is not yet in the
    // named list.
    if (!controlClass.IsDerivedFrom(RectControl::Lookup_())) {
        throw IllegalCastException(controlClass.Name() + " is not a control class");
    }
    auto control = std::dynamic_pointer_cast<RectControl>(RuntimeNewObject(controlClass));
    Deref(control).SetParentWindow(std::static_pointer_cast<Window>(shared_from_this()));
    return control;
}

void Window::AddControl_(const std::string& name, const Ref<RectControl>& control) {
    Deref(control);
    // Names are unique per window. m_names and m_controls are kept parallel, so index i of one
    // matches index i of the other.
    if (ControlByName_(name)) throw RuntimeException("a control named " + name + " is registered already");
    control->SetParentWindow(std::static_pointer_cast<Window>(shared_from_this()));
    m_names.push_back(name);
    m_controls.push_back(control);
    if (m_hasPeer && HasToolkit()) CurrentToolkit().ControlCreated(*control);
}

Ref<Object> Window::ControlByName_(std::string_view name) const {
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        if (m_names[i] == name) return m_controls[i];
    }
    return nullptr;
}

void Window::SetFocusTo(RectControl& control) {
    m_focus = std::static_pointer_cast<RectControl>(control.shared_from_this());
    if (HasToolkit()) CurrentToolkit().FocusChanged(control);
}

bool Window::UserMouseDown(std::int32_t x, std::int32_t y) {
    const std::array<Variant, 2> args{x, y};
    return IsTrue(RaiseEvent(*this, "MouseDown", args));
}

bool Window::UserKeyDown(const std::string& key) {
    const std::array<Variant, 1> args{key};
    return IsTrue(RaiseEvent(*this, "KeyDown", args));
}

void Window::PropertyChanged(std::string_view name) {
    if (m_hasPeer && HasToolkit()) CurrentToolkit().PropertyChanged(*this, name);
}

}  // namespace fw
