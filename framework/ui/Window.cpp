/*
 * Keeps the framework's list of open windows, back to front, and runs each window's life:
 * Constructor enters the window in that list and in the implicit-window list, raises the creation
 * events and makes the toolkit peer, while Close and Withdraw take it out again. The Window class
 * record is built once, with its methods and events; two of its methods are lambdas that turn
 * variant arguments into typed calls. Controls sit in a vector with a name map of their indexes,
 * and menu bindings in a vector searched by item name. The toolkit hears of changes only once the
 * window has a peer and a toolkit exists.
 */
#include "framework/ui/Window.h"

#include "framework/core/Delegate.h"
#include "framework/core/Toolkit.h"
#include "framework/menus/MenuItem.h"
#include "framework/ui/ImplicitWindows.h"

#include <algorithm>
#include <array>

namespace fw {

namespace {

// A function-local static, so the list exists on first use, whatever order static objects in other
// files are built in.
std::vector<Ref<Window>>& OpenWindows() {
    static std::vector<Ref<Window>> windows;
    return windows;
}

// A window that is no longer in the list stays out. Taking the Ref before the erase keeps the
// window alive until it is pushed back; for example, [A, B, C] with B gives [A, C, B].
void MoveToFront(Window& window) {
    auto& windows = OpenWindows();
    auto found = std::find_if(windows.begin(), windows.end(), [&](const Ref<Window>& w) { return w.get() == &window; });
    if (found == windows.end()) return;
    Ref<Window> held = *found;
    windows.erase(found);
    windows.push_back(std::move(held));
}

// Throws IllegalCastException where a method from the table is called on an object that is neither
// a Window nor derived from one.
Window& AsWindow(Object& object) {
    auto* window = dynamic_cast<Window*>(&object);
    if (!window) throw IllegalCastException("method called on an object of another class");
    return *window;
}

// The method table's __New takes the control class by its registered name,
// since a class record is not a value that variants carry.
MethodCode NewControlMethod() {
    // Exactly one argument is allowed. A name with no registered class throws here; New_2 throws
    // when the class is not a control class.
    return [](Object& self, std::span<const Variant> args) -> Variant {
        Window& window = AsWindow(self);
        method_detail::CheckArgumentCount(args, 1);
        const std::string name = method_detail::FromVariant<std::string>(args[0]);
        const ClassRecord* record = ClassRecord::Find(name);
        if (!record) throw RuntimeException("no class is registered as " + name);
        return std::static_pointer_cast<Object>(window.New_2(*record));
    };
}

// The method table's _AddMenuHandler takes a delegate and binds its entry
// point, the method itself; the delegate is not kept.
MethodCode AddMenuHandlerMethod() {
    // The arguments are the item name, then the delegate. Only the entry point is stored, so a
    // later binding of the same name replaces it.
    return [](Object& self, std::span<const Variant> args) -> Variant {
        Window& window = AsWindow(self);
        method_detail::CheckArgumentCount(args, 2);
        auto delegate = method_detail::FromVariant<Ref<Delegate>>(args[1]);
        window.AddMenuHandler_(method_detail::FromVariant<std::string>(args[0]), Deref(delegate).EntryPoint());
        return std::monostate{};
    };
}

constexpr MethodEntry kMethods[] = {
    {"Constructor", "(  )", &MakeMethod<&Window::Constructor>},
    {"Show", "(  )", &MakeMethod<&Window::Show>},
    {"Hide", "(  )", &MakeMethod<&Window::Hide>},
    {"Close", "(  ) as Boolean", &MakeMethod<&Window::Close>},
    {"__New", "( String ) as RectControl", &NewControlMethod},
    {"_AddControl", "( String, RectControl )", &MakeMethod<&Window::AddControl_>},
    {"_ControlByName", "( String ) as Object", &MakeMethod<&Window::ControlByName_>},
    {"_AddMenuHandler", "( String, Delegate )", &AddMenuHandlerMethod},
};

constexpr const char* kEvents[] = {
    "Layout",    "CreateControls", "AddMenuHandlers", "Open",     "Close",      "CancelClose",
    "MouseDown", "KeyDown",        "EnableMenuItems", "Activate", "Deactivate", "Resized",
};

}  // namespace

// The record is built only on the first call; every later call returns at once.
void Window::ctblinit_2() {
    if (ctbl_2) return;
    ClassRecord& record = RuntimeNewClass(ctbl_2, "Window", nullptr, &MakeInstance<Window>);
    record.AddMethods(kMethods, true);
    for (const char* event : kEvents) record.DeclareEvent(event);
    record.DeclarePropertiesOf<Window>();
}

const std::vector<Ref<Window>>& WindowList() { return OpenWindows(); }

// Walks from the front end. With [A, B, C], where C is hidden, the result is B; where `besides` is
// B as well, it is A.
Ref<Window> FrontWindow(const Window* besides) {
    const auto& windows = OpenWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (it->get() != besides && (*it)->Visible() && !(*it)->IsMinimized()) return *it;
    }
    return nullptr;
}

// The list is moved out and then cleared, because a moved-from vector is only valid, not surely
// empty. Setting m_closed makes any later Close return at once, and the windows are released only
// when the local copy goes, after every flag is set.
void ReleaseAllWindows() {
    auto windows = std::move(OpenWindows());
    OpenWindows().clear();
    for (const auto& window : windows) window->m_closed = true;
}

// The window is listed before any event runs, so handlers find it in WindowList. m_hasPeer is set
// only after WindowCreated, so controls added and properties changed during Layout and
// CreateControls are not sent to the toolkit one by one.
void Window::Constructor() {
    auto self = std::static_pointer_cast<Window>(shared_from_this());
    OpenWindows().push_back(self);
    EnterImplicitWindow(self);
    try {
        RaiseEvent(*this, "Layout");
        RaiseEvent(*this, "CreateControls");
        if (HasToolkit()) CurrentToolkit().WindowCreated(*this);
        m_hasPeer = true;
        const std::array<Variant, 1> argument{std::static_pointer_cast<Object>(self)};
        RaiseEvent(*this, "AddMenuHandlers", argument);
        RaiseEvent(*this, "Open");
    } catch (...) {
        Withdraw();
        throw;
    }
}

void Window::Show() {
    m_minimized = false;
    Visible.Set(true);
    MoveToFront(*this);
    if (m_hasPeer && HasToolkit()) CurrentToolkit().BringToFront(*this);
}

void Window::Hide() { Visible.Set(false); }

bool Window::Close() {
    // A close asked for again while this one runs (from the window's own Close
    // handler, say) is the same close: Close is raised once.
    if (m_closed || m_closing) return true;
    // Keep the window alive until the close is complete, whoever else lets go of it.
    auto self = shared_from_this();
    // CancelClose gets False for its quitting argument. A True result refuses the close and leaves
    // every flag as it was.
    const std::array<Variant, 1> quitting{false};
    if (IsTrue(RaiseEvent(*this, "CancelClose", quitting))) return false;
    m_closing = true;
    try {
        RaiseEvent(*this, "Close");
    } catch (...) {
        m_closing = false;
        throw;
    }
    m_closing = false;
    // Withdraw comes after the Close event, so its handler still sees the window as open.
    Withdraw();
    return true;
}

// Close's result is not used: a refused close simply leaves the window open. With no close box,
// the click lands at the centre, (150, 150) for a 300 by 300 window.
void Window::UserCloseRequest() {
    if (CloseButton()) {
        Close();
        return;
    }
    UserMouseDown(Width() / 2, Height() / 2);
}

// m_closed is set first, so a Close reached from the implicit-window or toolkit calls returns at
// once. Clearing m_hasPeer stops later property changes and added controls from reaching the
// toolkit.
void Window::Withdraw() {
    m_closed = true;
    std::erase_if(OpenWindows(), [&](const Ref<Window>& w) { return w.get() == this; });
    LeaveImplicitWindow(*this);
    if (m_hasPeer && HasToolkit()) CurrentToolkit().WindowClosed(*this);
    m_hasPeer = false;
}

// The control gets its parent window but no name; AddControl_ must register it before
// ControlByName_ finds it.
Ref<RectControl> Window::New_2(const ClassRecord& controlClass) {
    if (!controlClass.IsDerivedFrom(RectControl::Lookup_2())) {
        throw IllegalCastException(controlClass.Name() + " is not a control class");
    }
    auto control = std::dynamic_pointer_cast<RectControl>(RuntimeNewObject(controlClass));
    Deref(control).SetParentWindow(std::static_pointer_cast<Window>(shared_from_this()));
    return control;
}

void Window::AddControl_(const std::string& name, const Ref<RectControl>& control) {
    Deref(control);
    // A duplicate name throws before anything changes. The new index is the size before the push,
    // so a third control gets index 2.
    if (ControlByName_(name)) throw RuntimeException("a control named " + name + " is registered already");
    control->SetParentWindow(std::static_pointer_cast<Window>(shared_from_this()));
    m_names.emplace(name, m_controls.size());
    m_controls.push_back(control);
    if (m_hasPeer && HasToolkit()) CurrentToolkit().ControlCreated(*control);
}

Ref<Object> Window::ControlByName_(std::string_view name) const {
    const auto found = m_names.find(name);
    return found == m_names.end() ? nullptr : m_controls[found->second];
}

// Linear search; a rebinding replaces the code in place and keeps the binding's position.
void Window::AddMenuHandler_(const std::string& itemName, MethodCode code) {
    for (auto& binding : m_menuBindings) {
        if (binding.itemName == itemName) {
            binding.code = std::move(code);
            return;
        }
    }
    m_menuBindings.push_back(MenuBinding{itemName, std::move(code)});
}

bool Window::RunMenuHandler(std::string_view itemName) {
    // Keep the window alive while its handler runs, whatever the handler does.
    auto self = shared_from_this();
    for (const auto& binding : m_menuBindings) {
        if (binding.itemName == itemName) {
            // The code is copied before it runs, so a handler that rebinds this name or adds
            // bindings, which may move the vector, does not destroy the code being run.
            const MethodCode code = binding.code;
            return IsTrue(InvokeMethod(code, *this, {}));
        }
    }
    return false;
}

bool Window::BindsMenuItem(std::string_view itemName) const {
    return std::any_of(m_menuBindings.begin(), m_menuBindings.end(),
                       [&](const MenuBinding& binding) { return binding.itemName == itemName; });
}

bool HandleMenuCommand(const MenuItem& item, const Ref<Window>& chosenIn) {
    // A closed chosen window falls back to the front window.
    const Ref<Window> window = chosenIn && !chosenIn->IsClosed() ? chosenIn : FrontWindow();
    return window && window->RunMenuHandler(item.Name());
}

void Window::SetFocusTo(RectControl& control) {
    // Held weakly, so the focus does not keep a control alive. The toolkit is told whenever one
    // exists, peer or not.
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

// Only the list order changes.
void Window::UserActivated() { MoveToFront(*this); }

// Only the flag changes; FrontWindow skips minimised windows.
void Window::UserMinimized(bool minimized) { m_minimized = minimized; }

void Window::PropertyChanged(std::string_view name) {
    if (m_hasPeer && HasToolkit()) CurrentToolkit().PropertyChanged(*this, name);
}

}  // namespace fw
