// The main window's class table, its accessors, its bindings and the
// commands that leave the form alone.

#include "FormFixture.h"

#include "framework/core/Introspection.h"
#include "shell/MenuBar1.h"

#include <algorithm>
#include <vector>

namespace {

// clang-format off
const std::vector<std::string> kControlNames{
    "ClearBtn",    "helpBtn",     "computeBtn",  "titleCANVAS", "copyLabel",   "Blabel",        "CHIgroup",
    "MLRadioButton", "SBRadioButton", "SEMgroup", "ERadioButton", "MRadioButton", "LRadioButton", "Nlabel",
    "RCHIlabel",   "RDFlabel",    "RPlabel",     "BSfld",       "NSfld",       "BSlabel",       "NSlabel",
    "RSBCHIlabel", "BCHIlabel",   "BCHIfld",     "BDFlabel",    "BDFfld",      "BSBCHIlabel",   "BSBCHIfld",
    "NCHIlabel",   "NCHIfld",     "NDFlabel",    "NDFfld",      "NSBCHIlabel", "NSBCHIfld",     "NTWLSBlabel",
    "NTWLSBfld",   "NTWLSNlabel", "NTWLSNfld",   "RCHIfld",     "RDFfld",      "RSBCHIfld",     "RPfld",
    "RR1",         "RR2",         "NewBtn",      "WarnLabel"};

// The bindings in binding order: control, event, signature, handler.
struct Binding {
    // One row per bound event. The handler string is also the method's name in the class table,
    // which is how OwnMethodNames and the delegate check below find it.
    std::string control, event, signature, handler;
};
// clang-format on

std::vector<Binding> Bindings() {
    // ClearBtn, helpBtn, computeBtn and NewBtn share this MouseDown signature. It must match the
    // delegate's Signature() text exactly, spaces included.
    const std::string mouseDown = "( BevelButton, Int32, Int32 ) as Boolean";
    // Order matters: OwnMethodNames splices the handlers into the expected method table in this
    // order, and the binding test walks the same sequence.
    std::vector<Binding> bindings{
        {"ClearBtn", "MouseDown", mouseDown, "ClearBtn_MouseDown"},
        {"helpBtn", "MouseDown", mouseDown, "helpBtn_MouseDown"},
        {"computeBtn", "MouseDown", mouseDown, "computeBtn_MouseDown"},
        {"titleCANVAS", "MouseEnter", "( Canvas )", "titleCANVAS_MouseEnter"},
        {"titleCANVAS", "MouseExit", "( Canvas )", "titleCANVAS_MouseExit"},
    };
    // Each radio button's Action handler is named after the button plus "_Action", so the expected
    // name is built rather than listed.
    for (const char* radio : {"MLRadioButton", "SBRadioButton", "ERadioButton", "MRadioButton", "LRadioButton"}) {
        bindings.push_back({radio, "Action", "( RadioButton )", std::string(radio) + "_Action"});
    }
    // There are thirteen fields here. RDFfld is deliberately absent, and the last binding test
    // checks that it has no KeyDown handler.
    for (const char* field : {"BSfld", "NSfld", "BCHIfld", "BDFfld", "BSBCHIfld", "NCHIfld", "NDFfld", "NSBCHIfld",
                              "NTWLSBfld", "NTWLSNfld", "RCHIfld", "RSBCHIfld", "RPfld"}) {
        bindings.push_back({field, "KeyDown", "( TextField, String ) as Boolean", std::string(field) + "_KeyDown"});
    }
    // NewBtn comes after the fields because its handler sits there in the method table, even
    // though the button is listed near the end of the controls.
    bindings.push_back({"NewBtn", "MouseDown", mouseDown, "NewBtn_MouseDown"});
    return bindings;
}

const std::vector<std::string> kMenuItemNames{"InfoMenu",      "InfoItem",  "ControlItem", "EditMenu",  "EditSelectAll",
                                              "UntitledMenu0", "EditClear", "EditPaste",   "EditCopy",  "EditCut",
                                              "UntitledMenu1", "EditUndo",  "FileMenu",    "AboutItem", "FileQuit"};

// Builds the expected own-method names in table order. With 4 layout methods, 46 control
// accessors, 24 handlers, 15 menu-item accessors and 5 menu and close methods, that makes the 94
// the next test asserts.
std::vector<std::string> OwnMethodNames() {
    std::vector<std::string> names{"Layout", "CreateControls", "_CreateControls0", "_CreateControls1"};
    names.insert(names.end(), kControlNames.begin(), kControlNames.end());
    for (const Binding& binding : Bindings()) names.push_back(binding.handler);
    names.insert(names.end(), kMenuItemNames.begin(), kMenuItemNames.end());
    for (const char* name :
         {"AddMenuHandlers", "Event_Close", "_FileQuit_Action", "_InfoItem_Action", "_AboutItem_Action"}) {
        names.push_back(name);
    }
    return names;
}

}  // namespace

// A derived class record lists its parent's methods first, unchanged, then its own. This test
// checks both halves by position, not by lookup.
TEST(MainWindowClassTest, WindowsMethodsThenThe94OwnInTheirOrder) {
    const fw::ClassRecord& record = ControlWnd::Lookup_2();
    const fw::ClassRecord& window = fw::Window::Lookup_2();
    EXPECT_EQ(record.Name(), "ControlWnd.ControlWnd");
    EXPECT_EQ(record.Parent(), &window);
    const auto& methods = record.Methods();
    // Asserting rather than expecting the size guarantees that the indexed loops below cannot read
    // past the end of the table.
    ASSERT_EQ(methods.size(), window.Methods().size() + 94);
    for (std::size_t i = 0; i < window.Methods().size(); ++i) {
        EXPECT_EQ(methods[i].qualifiedName, window.Methods()[i].qualifiedName) << "Window's methods stay unchanged";
    }
    const std::vector<std::string> own = OwnMethodNames();
    for (std::size_t i = 0; i < own.size(); ++i) {
        // The message counts from one, so a failure names the own method the way a person counts
        // it.
        EXPECT_EQ(methods[window.Methods().size() + i].name, own[i]) << "own method " << i + 1;
    }
    // An accessor takes no parameters, and its signature keeps two spaces inside the empty
    // parentheses. The comparison is exact, so that spacing is part of the expectation.
    EXPECT_EQ(record.FindMethod("RDFfld")->signature, "(  ) as TextField");
    EXPECT_EQ(record.FindMethod("AboutItem")->signature, "(  ) as PrefsMenuItem");
    EXPECT_EQ(record.Attributes(), std::vector<fw::Attribute>{fw::kPublicScope});
}

// The expected 92 is the 94 own methods minus _CreateControls0 and _CreateControls1, which
// reflection leaves out. The loop checks that every remaining method is public and has no
// attributes.
TEST(MainWindowClassTest, AReflectiveListingShowsAllButTheTwoCreatingHalves) {
    const auto listed = fw::Introspection::OwnMethods(ControlWnd::Lookup_2());
    ASSERT_EQ(listed.size(), 92u);
    for (const auto& method : listed) {
        EXPECT_EQ(method.scope, "Public") << method.name;
        EXPECT_TRUE(method.attributes.empty()) << method.name;
        EXPECT_FALSE(method.name.starts_with("_CreateControls")) << method.name;
    }
}

// Only Layout, CreateControls, AddMenuHandlers and Close carry an implementation. Raising any
// other event, such as MouseDown or Open, yields an empty variant instead of running code.
TEST_F(FormTest, FourWindowEventsAreImplementedAndOthersRunNothing) {
    const fw::ClassRecord& record = ControlWnd::Lookup_2();
    for (const auto& event : record.Events()) {
        const bool implemented = event.name == "Layout" || event.name == "CreateControls" ||
                                 event.name == "AddMenuHandlers" || event.name == "Close";
        EXPECT_EQ(static_cast<bool>(event.implementation), implemented) << event.name;
    }
    // The two values are the x and y coordinates that MouseDown's Int32 parameters take.
    const std::array<fw::Variant, 2> click{5, 5};
    EXPECT_TRUE(std::holds_alternative<std::monostate>(fw::RaiseEvent(*window, "MouseDown", click)));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(fw::RaiseEvent(*window, "Open")));
}

// Each accessor is called through the class table by name. Its result must equal the window's own
// lookup by that name, have the class recorded in kControls, and be the same object on a second
// call.
TEST_F(FormTest, EachAccessorFindsItsRegisteredControlAfreshAsItsClass) {
    for (const auto& info : difference_window::kControls) {
        const std::string name(info.name);
        const fw::Ref<fw::Object> found = fw::ObjectResult<fw::Object>(fw::Call(*window, name));
        ASSERT_NE(found, nullptr) << name;
        EXPECT_EQ(found, window->ControlByName_(name)) << name;
        EXPECT_EQ(&fw::ClassOf(*found), &info.classRecord()) << name;
        EXPECT_EQ(fw::ObjectResult<fw::Object>(fw::Call(*window, name)), found) << name;
    }
    EXPECT_EQ(window->NewBtn(), fw::ControlNamed<fw::BevelButton>(*window, "NewBtn"));
}

TEST_F(FormTest, BeforeTheControlsExistAccessorsGiveNilAndHandlersRaise) {
    // The object is made straight from the class record rather than taken from the fixture, so it
    // has no controls and no menu bar. Accessors then give nil, while a handler or menu lookup
    // that acts on the missing object throws.
    const auto bare = fw::ObjectResult<ControlWnd>(fw::RuntimeNewObject(ControlWnd::Lookup_2()));
    EXPECT_EQ(bare->copyLabel(), nullptr);
    EXPECT_THROW(bare->titleCANVAS_MouseEnter(nullptr), fw::NilObjectException);
    EXPECT_THROW(bare->FileMenu(), fw::NilObjectException) << "no menu bar yet";
}

TEST_F(FormTest, MenuItemAccessorsFindTheItemsOfTheOneBar) {
    // The window's menu bar is the single MenuBar1 instance, so every menu-item accessor below
    // resolves against that one bar.
    EXPECT_EQ(window->MenuBar(), MenuBar1::Instance());
    for (const std::string& name : kMenuItemNames) {
        const auto item = fw::ObjectResult<fw::MenuItem>(fw::Call(*window, name));
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(item->Name(), name);
    }
    // Most items are plain MenuItems. AboutItem and FileQuit have their own classes, matching the
    // signatures in the class table.
    EXPECT_EQ(fw::ClassOf(*window->EditCopy()).Name(), "MenuItem");
    EXPECT_EQ(fw::ClassOf(*window->AboutItem()).Name(), "PrefsMenuItem");
    EXPECT_EQ(fw::ClassOf(*window->FileQuit()).Name(), "QuitMenuItem");
}

// Each delegate must be indirect, reaching its handler through the window, and its entry point
// must have the same target type as the class table's method for that handler.
TEST_F(FormTest, EachBindingTakesItsHandlerFromTheMethodTableThroughTheWindowWeakly) {
    const fw::ClassRecord& record = ControlWnd::Lookup_2();
    std::vector<std::string> bound;
    for (const Binding& binding : Bindings()) {
        const fw::Ref<fw::Delegate> delegate = Any(binding.control).EventHandler(binding.event);
        ASSERT_NE(delegate, nullptr) << binding.handler;
        EXPECT_EQ(delegate->Signature(), binding.signature) << binding.handler;
        EXPECT_TRUE(delegate->Indirect()) << binding.handler;
        // The entry point is the method table's own code object.
        EXPECT_EQ(delegate->EntryPoint().target_type(), record.Method(binding.handler).target_type())
            << binding.handler;
    }
    // RDFfld is the one field without a KeyDown binding.
    EXPECT_FALSE(Any("RDFfld").HasEventHandler("KeyDown"));
}

// Exactly one label on the window is marked as an alert, and it is WarnLabel.
TEST_F(FormTest, TheNegativeDifferenceWarningIsTheOneAlertAmongTheLabels) {
    std::vector<std::string> alerts;
    for (const fw::Ref<fw::RectControl>& control : window->Controls()) {
        const auto label = std::dynamic_pointer_cast<fw::Label>(control);
        if (label && label->Alert()) alerts.push_back(label->Name());
    }
    EXPECT_EQ(alerts, std::vector<std::string>{"WarnLabel"});
}

TEST_F(FormTest, TheBannerHoverShowsTheAttributionLine) {
    auto& banner = fw::Deref(fw::ControlNamed<fw::Canvas>(*window, "titleCANVAS"));
    EXPECT_FALSE(Any("copyLabel").Visible());
    // Entering twice in a row still leaves the label shown, so entering sets visibility rather
    // than toggling it.
    banner.UserMouseEnter();
    banner.UserMouseEnter();
    EXPECT_TRUE(Any("copyLabel").Visible());
    banner.UserMouseExit();
    EXPECT_FALSE(Any("copyLabel").Visible());
}

TEST_F(FormTest, QuitFromTheMenuAndClosingTheWindowEndTheApplication) {
    // Running the quit item's handler reports that it was handled and requests an exit with code
    // 0.
    EXPECT_TRUE(window->RunMenuHandler("FileQuit"));
    EXPECT_TRUE(toolkit.QuitRequested());
    EXPECT_EQ(toolkit.ExitCode(), 0);
    // The window does not handle ControlItem, so RunMenuHandler returns false for it.
    EXPECT_FALSE(window->RunMenuHandler("ControlItem")) << "the main window does not bind Control";
    // Closing returns true because no close is refused, and afterwards the window reports itself
    // closed.
    EXPECT_TRUE(window->Close()) << "no close is refused";
    EXPECT_TRUE(window->IsClosed());
}
