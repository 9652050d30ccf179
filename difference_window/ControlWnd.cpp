// The main window's class table and how the window builds itself.

#include "difference_window/ControlWnd.h"

#include "difference_window/ControlRecords.h"
#include "framework/ui/ControlCreation.h"
#include "framework/ui/ImplicitWindows.h"
#include "framework/ui/SetProperties.h"
#include "shell/MenuBar1.h"
#include "shell/MenuBindings.h"
#include "shell/PictureLoaders.h"
#include "shell/ProgramClass.h"

#include <array>
#include <vector>

namespace {

using difference_window::Control;

// These are the signatures as registered in the class table. Each row passes one of them both to
// the control's event binding and to the public method, so the two always agree.
constexpr std::string_view kButtonMouseDown = "( BevelButton, Int32, Int32 ) as Boolean";
constexpr std::string_view kCanvasEvent = "( Canvas )";
constexpr std::string_view kRadioAction = "( RadioButton )";
constexpr std::string_view kFieldKeyDown = "( TextField, String ) as Boolean";

// The bindings of control events to the window's handlers, in binding order,
// which is also the handlers' order among the window's methods.
struct Handler {
    // This is the control that raises the event. One control may have several rows (titleCANVAS
    // has two), and BindingsOf gathers all of them.
    Control control;
    std::string_view event;
    std::string_view signature;
    // The method's name in the class table; the same string goes into the event binding, which
    // calls the method by it.
    std::string_view name;
    // Builds the method's code from the member function; ctblinit_2 calls it once per row when it
    // fills the class table.
    fw::MethodCode (*code)();
};

// The key-filter rows are expanded from KeyFilterList.def, one per listed field, each binding that
// field's KeyDown to its field_KeyDown method. They fall between LRadioButton and NewBtn, so these
// handlers' order among the public methods follows the .def file's order.
constexpr Handler kHandlers[] = {
    {Control::ClearBtn, "MouseDown", kButtonMouseDown, "ClearBtn_MouseDown",
     &fw::MakeMethod<&ControlWnd::ClearBtn_MouseDown>},
    {Control::helpBtn, "MouseDown", kButtonMouseDown, "helpBtn_MouseDown",
     &fw::MakeMethod<&ControlWnd::helpBtn_MouseDown>},
    {Control::computeBtn, "MouseDown", kButtonMouseDown, "computeBtn_MouseDown",
     &fw::MakeMethod<&ControlWnd::computeBtn_MouseDown>},
    {Control::titleCANVAS, "MouseEnter", kCanvasEvent, "titleCANVAS_MouseEnter",
     &fw::MakeMethod<&ControlWnd::titleCANVAS_MouseEnter>},
    {Control::titleCANVAS, "MouseExit", kCanvasEvent, "titleCANVAS_MouseExit",
     &fw::MakeMethod<&ControlWnd::titleCANVAS_MouseExit>},
    {Control::MLRadioButton, "Action", kRadioAction, "MLRadioButton_Action",
     &fw::MakeMethod<&ControlWnd::MLRadioButton_Action>},
    {Control::SBRadioButton, "Action", kRadioAction, "SBRadioButton_Action",
     &fw::MakeMethod<&ControlWnd::SBRadioButton_Action>},
    {Control::ERadioButton, "Action", kRadioAction, "ERadioButton_Action",
     &fw::MakeMethod<&ControlWnd::ERadioButton_Action>},
    {Control::MRadioButton, "Action", kRadioAction, "MRadioButton_Action",
     &fw::MakeMethod<&ControlWnd::MRadioButton_Action>},
    {Control::LRadioButton, "Action", kRadioAction, "LRadioButton_Action",
     &fw::MakeMethod<&ControlWnd::LRadioButton_Action>},
#define VARNEL_KEY_FILTER(field, filter) \
    {Control::field, "KeyDown", kFieldKeyDown, #field "_KeyDown", &fw::MakeMethod<&ControlWnd::field##_KeyDown>},
#include "difference_window/KeyFilterList.def"
#undef VARNEL_KEY_FILTER
    {Control::NewBtn, "MouseDown", kButtonMouseDown, "NewBtn_MouseDown",
     &fw::MakeMethod<&ControlWnd::NewBtn_MouseDown>},
};

// The methods that build the window, first among its own.
constexpr OwnMethod kBuildingMethods[] = {
    {"Layout", "(  )", &fw::MakeMethod<&ControlWnd::Layout>},
    {"CreateControls", "(  )", &fw::MakeMethod<&ControlWnd::CreateControls>},
    {"_CreateControls0", "(  )", &fw::MakeMethod<&ControlWnd::CreateControls0_>, true},
    {"_CreateControls1", "(  )", &fw::MakeMethod<&ControlWnd::CreateControls1_>, true},
};

// The menu bindings, the window's Close and the menu commands, last.
constexpr OwnMethod kCommandMethods[] = {
    {"AddMenuHandlers", "( Window )", &fw::MakeMethod<&ControlWnd::AddMenuHandlers>},
    {"Event_Close", "(  )", &fw::MakeMethod<&ControlWnd::Event_Close>},
    {"_FileQuit_Action", "(  ) as Boolean", &fw::MakeMethod<&ControlWnd::FileQuit_Action_>},
    {"_InfoItem_Action", "(  ) as Boolean", &fw::MakeMethod<&ControlWnd::InfoItem_Action_>},
    {"_AboutItem_Action", "(  ) as Boolean", &fw::MakeMethod<&ControlWnd::AboutItem_Action_>},
};

// The window's events that the class implements, by the methods that do.
constexpr EventImplementation kEvents[] = {
    {"Layout", "Layout"},
    {"CreateControls", "CreateControls"},
    {"AddMenuHandlers", "AddMenuHandlers"},
    {"Close", "Event_Close"},
};

// The menu commands the window binds, in binding order.
constexpr MenuBinding kMenuBindings[] = {
    {"FileQuit", "_FileQuit_Action"},
    {"InfoItem", "_InfoItem_Action"},
    {"AboutItem", "_AboutItem_Action"},
};

// Each control's bindings: its rows of kHandlers, which stand together.
std::vector<fw::EventBinding> BindingsOf(Control control) {
    // Scans the whole table, so it would find a control's rows wherever they stand. A control with
    // no row, such as a label or a group box, gets an empty list.
    std::vector<fw::EventBinding> bindings;
    for (const Handler& handler : kHandlers) {
        if (handler.control == control) bindings.push_back({handler.event, handler.signature, handler.name});
    }
    return bindings;
}

// The two halves of the controls: the first 30 and the last 16.
constexpr std::size_t kFirstHalf = 30;

// Builds every control's enumerator once, on the first call. Enumerators are numbered from 0 in
// creation order, so casting index i gives the control at position i. first + count must not
// exceed 46; the two callers take 0..29 and 30..45.
std::span<const Control> ControlsFrom(std::size_t first, std::size_t count) {
    static const auto all = [] {
        std::array<Control, difference_window::kControls.size()> controls{};
        for (std::size_t i = 0; i < controls.size(); ++i) controls[i] = static_cast<Control>(i);
        return controls;
    }();
    return std::span<const Control>(all).subspan(first, count);
}

}  // namespace

// Builds the class table once; a set ctbl_2 means it already exists. The order of the Add calls
// fixes the order of the class's methods: building methods, one accessor per control, the control
// handlers, the menu-item accessors, then the command methods. The implemented events and the
// public scope are added after them.
void ControlWnd::ctblinit_2() {
    if (ctbl_2) return;
    // The window base class's record is fetched first because the new class is created as its
    // child.
    const fw::ClassRecord& parent = fw::Window::Lookup_2();
    fw::ClassRecord& record =
        fw::RuntimeNewClass(ctbl_2, "ControlWnd.ControlWnd", &parent, &fw::MakeInstance<ControlWnd>);
    AddOwnMethods(record, kBuildingMethods);
    for (const difference_window::ControlInfo& control : difference_window::kControls) {
        AddControlAccessor(record, control.name, control.classRecord);
    }
    for (const Handler& handler : kHandlers) record.AddPublicMethod(handler.name, handler.signature, handler.code());
    AddMenuItemAccessors(record);
    AddOwnMethods(record, kCommandMethods);
    ImplementEvents(record, kEvents);
    record.AddAttribute(fw::kPublicScope);
}

fw::Ref<ControlWnd> ControlWnd::Instance() { return fw::ImplicitWindow<ControlWnd>(); }

void ControlWnd::Layout() {
    // Runs as the window's Layout event (see kEvents): attaches the menu bar's one instance, then
    // applies the window's design-time record.
    MenuBar.Set(MenuBar1::Instance());
    fw::SetProperties_(*this, difference_window::WindowRecord());
}

void ControlWnd::CreateControls() {
    // The halves are called by name through the class table. Running them in this order keeps
    // creation in table order, so each group box exists before the controls it encloses.
    fw::Call(*this, "_CreateControls0");
    fw::Call(*this, "_CreateControls1");
}

void ControlWnd::CreateControls0_() { CreateControlRange(ControlsFrom(0, kFirstHalf)); }

void ControlWnd::CreateControls1_() {
    // The second half takes the 16 controls from index 30 to 45. WarnLabel is the last of them, so
    // its accessor returns the label only after CreateControlRange; before that it would return
    // nil and Deref would raise.
    CreateControlRange(ControlsFrom(kFirstHalf, difference_window::kControls.size() - kFirstHalf));
    // The warning of a negative scaled difference is news when it appears, and
    // a reader who cannot see it turn up must hear it then.
    fw::Deref(WarnLabel()).Alert.Set(true);
}

// Each control is created with its name and class, its event bindings, and its text size (none for
// the canvas and the two rules). It also gets its design-time record. Only titleCANVAS gets a
// backdrop, the Title550 picture.
void ControlWnd::CreateControlRange(std::span<const Control> controls) {
    for (const Control control : controls) {
        const difference_window::ControlInfo& info = difference_window::InfoOf(control);
        const std::vector<fw::EventBinding> bindings = BindingsOf(control);
        fw::CreateControl(*this, fw::ControlDescription{
                                     .name = info.name,
                                     .classRecord = info.classRecord,
                                     .lineSpacing = std::nullopt,
                                     .textSize = difference_window::TextSizeOf(control),
                                     .backdrop = control == Control::titleCANVAS ? &Title550 : nullptr,
                                     .record = difference_window::ControlRecord(control),
                                     .bindings = bindings,
                                 });
    }
}

// Runs each step's effect on each of its controls, step by step in list order, so a later step can
// undo an earlier one. Every control is fetched through its accessor, so each effect raises if the
// control does not exist yet. Empty skips controls that are not text fields, letting a group that
// mixes labels and fields be emptied whole. Off treats each control of its step as a radio button.
void ControlWnd::Apply(std::span<const difference_window::Step> steps) {
    using difference_window::Effect;
    for (const difference_window::Step& step : steps) {
        for (const Control control : step.controls) {
            switch (step.effect) {
                case Effect::Show: Use<fw::RectControl>(control).Visible.Set(true); break;
                case Effect::Hide: Use<fw::RectControl>(control).Visible.Set(false); break;
                case Effect::Empty:
                    if (difference_window::InfoOf(control).isTextField) Use<fw::TextField>(control).Text.Set("");
                    break;
                case Effect::Off: Use<fw::RadioButton>(control).Value.Set(false); break;
                case Effect::Disable: Use<fw::RectControl>(control).Enabled.Set(false); break;
                case Effect::Focus: fw::Call(Use<fw::RectControl>(control), "SetFocus"); break;
            }
        }
    }
}

void ControlWnd::AddMenuHandlers(fw::Ref<fw::Window> window) {
    // The window passed in is cast to ControlWnd against this class's record; the three menu
    // commands are then bound to it in kMenuBindings order.
    BindMenuItems(*this, fw::CheckCast<ControlWnd>(window, Lookup_2()), kMenuBindings);
}
