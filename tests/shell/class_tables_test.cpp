// The class tables of the shell's classes: each is its parent's table with
// the class's own methods after it, every own member public and the
// control-creating ones hidden, the events it implements and no others, and
// its class attribute.

#include "shell/AboutWnd.h"
#include "shell/InvisibleWnd.h"
#include "shell/Varnelstrophe.h"
#include "shell/helpWnd.h"

#include "framework/core/Introspection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row per shell class: how to reach its class record and its parent's, the name it is
// registered under, its own methods in table order, the events it implements, and whether it
// carries the public-scope attribute.
struct ClassCase {
    // Functions rather than records, so each row reaches its records only when the test calls them
    // inside the loop.
    const fw::ClassRecord& (*lookup)();
    const fw::ClassRecord& (*parent)();
    const char* registeredName;
    // Own methods with their signatures; a leading '-' marks a hidden one.
    std::vector<std::string> ownMethods;
    // The events the class implements, each with the own method that does.
    std::vector<std::pair<std::string, std::string>> events;
    // True expects the attribute list to be exactly the public scope; false expects it to be
    // empty, as for Varnelstrophe.
    bool publicClass;
};

// clang-format off
const std::vector<std::string> kMenuItemAccessors{
    "InfoMenu (  ) as MenuItem",       "InfoItem (  ) as MenuItem",      "ControlItem (  ) as MenuItem",
    "EditMenu (  ) as MenuItem",       "EditSelectAll (  ) as MenuItem", "UntitledMenu0 (  ) as MenuItem",
    "EditClear (  ) as MenuItem",      "EditPaste (  ) as MenuItem",     "EditCopy (  ) as MenuItem",
    "EditCut (  ) as MenuItem",        "UntitledMenu1 (  ) as MenuItem", "EditUndo (  ) as MenuItem",
    "FileMenu (  ) as MenuItem",       "AboutItem (  ) as PrefsMenuItem", "FileQuit (  ) as QuitMenuItem",
};

// helpWnd's own methods in table order: the layout and control builders, the text area accessor,
// the fifteen menu item accessors in the order of kMenuItemAccessors, then the handler installer
// and the Control item's action.
std::vector<std::string> HelpMethods() {
    std::vector<std::string> methods{"Layout (  )", "CreateControls (  )", "-_CreateControls0 (  )",
                                     "EditField1 (  ) as TextArea"};
    methods.insert(methods.end(), kMenuItemAccessors.begin(), kMenuItemAccessors.end());
    methods.push_back("AddMenuHandlers ( Window )");
    methods.push_back("_ControlItem_Action (  ) as Boolean");
    return methods;
}

// Varnelstrophe derives from Application and alone lacks the public attribute; the three windows
// derive from Window, and only helpWnd implements AddMenuHandlers while only InvisibleWnd and
// Varnelstrophe implement Open.
std::vector<ClassCase> Cases() {
    return {
        {&Varnelstrophe::Lookup_2, &fw::Application::Lookup_2, "Varnelstrophe",
         {"Event_Open (  )", "Constructor (  )"}, {{"Open", "Event_Open"}}, false},
        {&InvisibleWnd::Lookup_2, &fw::Window::Lookup_2, "InvisibleWnd.InvisibleWnd",
         {"Layout (  )", "CreateControls (  )", "Event_Open (  )"},
         {{"Layout", "Layout"}, {"CreateControls", "CreateControls"}, {"Open", "Event_Open"}}, true},
        {&AboutWnd::Lookup_2, &fw::Window::Lookup_2, "AboutWnd.AboutWnd",
         {"Layout (  )", "CreateControls (  )", "-_CreateControls0 (  )", "StaticText2 (  ) as Label",
          "Canvas1 (  ) as Canvas", "Event_MouseDown ( Int32, Int32 ) as Boolean",
          "Event_KeyDown ( String ) as Boolean"},
         {{"Layout", "Layout"},
          {"CreateControls", "CreateControls"},
          {"MouseDown", "Event_MouseDown"},
          {"KeyDown", "Event_KeyDown"}},
         true},
        {&helpWnd::Lookup_2, &fw::Window::Lookup_2, "helpWnd.helpWnd", HelpMethods(),
         {{"Layout", "Layout"}, {"CreateControls", "CreateControls"}, {"AddMenuHandlers", "AddMenuHandlers"}}, true},
    };
    // clang-format on
}

TEST(ShellClassTables, EachIsItsParentsTableThenItsOwnPublicMethods) {
    for (const ClassCase& test : Cases()) {
        const fw::ClassRecord& record = test.lookup();
        const fw::ClassRecord& parent = test.parent();
        SCOPED_TRACE(test.registeredName);
        EXPECT_EQ(record.Name(), test.registeredName);
        // A pointer comparison: the registry must give back this very record for the name, not an
        // equal copy.
        EXPECT_EQ(fw::ClassRecord::Find(test.registeredName), &record);
        EXPECT_EQ(record.Parent(), &parent);
        EXPECT_FALSE(record.IsInterface());

        // The parent's entries unchanged and in place, then the own ones.
        ASSERT_EQ(record.Methods().size(), parent.Methods().size() + test.ownMethods.size());
        // Comparing index by index checks order as well as names: the parent's i-th entry must
        // stay the record's i-th.
        for (std::size_t i = 0; i < parent.Methods().size(); ++i) {
            EXPECT_EQ(record.Methods()[i].qualifiedName, parent.Methods()[i].qualifiedName);
        }
        std::vector<std::string> own;
        // Own members are taken to start at the parent's member count, so the record's member list
        // must also begin with the parent's members.
        for (std::size_t i = parent.Members().size(); i < record.Members().size(); ++i) {
            const fw::MemberRecord& member = record.Members()[i];
            // Hidden only when there are exactly two attributes and the second is kHidden; any
            // other shape counts as not hidden.
            const bool hidden = member.attributes.size() == 2 && member.attributes[1] == fw::kHidden;
            EXPECT_EQ(member.attributes.front(), fw::kPublicScope) << member.name;
            // Builds the form used in ownMethods, e.g. the hidden member _CreateControls0 with
            // signature "(  )" becomes "-_CreateControls0 (  )".
            own.push_back((hidden ? "-" : "") + member.name + " " + member.signature);
        }
        EXPECT_EQ(own, test.ownMethods);

        // Reflection lists every own method but the hidden ones.
        std::size_t listed = 0;
        // Counts the entries without a leading '-': AboutWnd has seven own methods with one
        // hidden, so reflection must list six.
        for (const std::string& method : test.ownMethods) listed += method[0] != '-';
        EXPECT_EQ(fw::Introspection::OwnMethods(record).size(), listed);

        // Events include inherited ones; an event must have an implementation exactly when the
        // case names it, and an event the case leaves out must have none.
        for (const fw::EventRecord& event : record.Events()) {
            std::string implementedBy;
            for (const auto& [name, method] : test.events) {
                if (name == event.name) implementedBy = method;
            }
            // Only whether some method implements the event is checked, not which one; the method
            // name in the case serves as a non-empty marker.
            EXPECT_EQ(static_cast<bool>(event.implementation), !implementedBy.empty()) << event.name;
        }
        EXPECT_EQ(record.Attributes(),
                  test.publicClass ? std::vector<fw::Attribute>{fw::kPublicScope} : std::vector<fw::Attribute>{});
    }
}

}  // namespace
