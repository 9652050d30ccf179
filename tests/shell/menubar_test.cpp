// The program's menu bar: the tree it builds, the order in which each entry
// is set up, its class table, one instance built once, and its release.

#include "shell/MenuBar1.h"

#include "framework/core/Introspection.h"
#include "framework/headless/HeadlessToolkit.h"
#include "framework/menus/RoleMenuItem.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

using fw::MenuItem;
using fw::Ref;

namespace {

// One row per entry of the bar, in the order Walk yields them.
struct ExpectedEntry {
    const char* menu;  // "" for the menus themselves
    const char* name;
    const char* className;
    const char* text;
    // Empty and nothing differ: entries without a shortcut still have the property set to empty,
    // while separators never have it set, as the set-up order test shows.
    std::optional<std::string> shortcut;  // nothing: never set
};

// Each menu followed by its items: three menus holding 2, 8 and 2 entries give fifteen rows.
const std::vector<ExpectedEntry> kExpected{
    {"", "FileMenu", "MenuItem", "&File", ""},
    {"FileMenu", "FileQuit", "QuitMenuItem", "&Quit", "Cmd+Q"},
    {"FileMenu", "AboutItem", "PrefsMenuItem", "About Varnelstrophe", ""},
    {"", "EditMenu", "MenuItem", "&Edit", ""},
    {"EditMenu", "EditUndo", "MenuItem", "&Undo", "Cmd+Z"},
    {"EditMenu", "UntitledMenu1", "MenuItem", "-", std::nullopt},
    {"EditMenu", "EditCut", "MenuItem", "Cu&t", "Cmd+X"},
    {"EditMenu", "EditCopy", "MenuItem", "&Copy", "Cmd+C"},
    {"EditMenu", "EditPaste", "MenuItem", "&Paste", "Cmd+V"},
    {"EditMenu", "EditClear", "MenuItem", "&Delete", ""},
    {"EditMenu", "UntitledMenu0", "MenuItem", "-", std::nullopt},
    {"EditMenu", "EditSelectAll", "MenuItem", "Select &All", "Cmd+A"},
    {"", "InfoMenu", "MenuItem", "Window", ""},
    {"InfoMenu", "ControlItem", "MenuItem", "Control", ""},
    {"InfoMenu", "InfoItem", "MenuItem", "Info", ""},
};

class MenuBarTest : public ::testing::Test {
protected:
    // Releases any bar an earlier test left, so that Instance builds afresh, and records for each
    // menu item the names of the properties set on it, in order.
    MenuBarTest() {
        MenuBar1::implicitInstance_.Exit_2();
        toolkit.OnPropertyChanged([this](fw::PropertyOwner& owner, std::string_view name) {
            if (auto* item = dynamic_cast<MenuItem*>(&owner)) changes[item].emplace_back(name);
            // Throwing when the property named by failOn is set makes the build fail part-way; the
            // default "never" is set on no entry, so nothing throws.
            if (name == failOn) throw fw::NilObjectException();
        });
    }
    // Releases the bar again, so that no later test starts with this test's instance.
    ~MenuBarTest() override { MenuBar1::implicitInstance_.Exit_2(); }

    // The entries in tree order: each menu, then its items.
    static std::vector<Ref<MenuItem>> Walk(const MenuItem& bar) {
        std::vector<Ref<MenuItem>> entries;
        // Only two levels are walked: a menu's items are listed but not any items nested below
        // them.
        for (std::int32_t m = 0; m < bar.Count(); ++m) {
            auto menu = bar.Item(m);
            entries.push_back(menu);
            for (std::int32_t i = 0; i < menu->Count(); ++i) entries.push_back(menu->Item(i));
        }
        return entries;
    }

    fw::HeadlessToolkit toolkit;
    // Keyed by address, so a lookup is meaningful only while the entry it names is alive, which
    // the tests ensure by holding the bar.
    std::map<const MenuItem*, std::vector<std::string>> changes;
    std::string failOn = "never";
};

}  // namespace

TEST_F(MenuBarTest, TheBarHoldsTheThreeMenusWithTheirEntriesInOrder) {
    auto bar = MenuBar1::Instance();
    ASSERT_EQ(bar->Count(), 3);
    EXPECT_EQ(bar->Item(0)->Count(), 2);
    // The Edit menu's eight entries include its two separators.
    EXPECT_EQ(bar->Item(1)->Count(), 8);
    EXPECT_EQ(bar->Item(2)->Count(), 2);
    const auto entries = Walk(*bar);
    ASSERT_EQ(entries.size(), kExpected.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ExpectedEntry& expected = kExpected[i];
        const MenuItem& entry = *entries[i];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(entry.Name(), expected.name);
        EXPECT_EQ(fw::ClassOf(entry).Name(), expected.className);
        EXPECT_EQ(entry.Text(), expected.text);
        EXPECT_EQ(entry.KeyboardShortcut(), expected.shortcut);
        EXPECT_TRUE(entry.AutoEnable());
        // Top-level menus have the bar itself as parent; every entry must be a direct child of the
        // menu named in its row.
        const auto menu = *expected.menu ? bar->Child(expected.menu) : Ref<MenuItem>(bar);
        EXPECT_NE(menu->Child(expected.name), nullptr) << "stands in " << expected.menu;
    }
}

TEST_F(MenuBarTest, EachEntryIsNamedThenAutoEnabledThenGivenItsTextAndShortcut) {
    const std::vector<std::string> entry{"Name", "AutoEnable", "Text", "KeyboardShortcut"};
    const std::vector<std::string> separator{"Name", "AutoEnable", "Text"};
    auto bar = MenuBar1::Instance();
    for (const auto& item : Walk(*bar)) {
        // operator[] inserts an empty list for an entry that was never set up, so such an entry
        // fails against either expected order.
        EXPECT_EQ(changes[item.get()], item->Text() == "-" ? separator : entry) << item->Name();
    }
    EXPECT_TRUE(changes[bar.get()].empty()) << "the bar itself is not set up";
}

TEST_F(MenuBarTest, EveryEntryIsFoundByNameFromTheBarWithItsClass) {
    auto bar = MenuBar1::Instance();
    for (const auto& expected : kExpected) {
        // Lookup_ finds entries at any depth, whereas Child looks only at direct children, which
        // is why bar->Child("EditCopy") below answers nil.
        auto found = bar->Lookup_(expected.name);
        ASSERT_NE(found, nullptr) << expected.name;
        EXPECT_EQ(found->Name(), expected.name);
    }
    EXPECT_NE(fw::CheckCast<fw::PrefsMenuItem>(bar->Lookup_("AboutItem"), fw::PrefsMenuItem::Lookup_2()), nullptr);
    EXPECT_NE(fw::CheckCast<fw::QuitMenuItem>(bar->Lookup_("FileQuit"), fw::QuitMenuItem::Lookup_2()), nullptr);
    EXPECT_EQ(bar->Child("EditCopy"), nullptr);
}

TEST_F(MenuBarTest, OneInstanceIsBuiltOnceAndReleasedByExit) {
    auto first = MenuBar1::Instance();
    // Counts the distinct items that had properties set, so an unchanged count after the second
    // call shows it built no new entries.
    const std::size_t changed = changes.size();
    auto second = MenuBar1::Instance();
    EXPECT_EQ(second, first);
    EXPECT_EQ(changes.size(), changed) << "the second reference builds nothing";
    EXPECT_EQ(first->Count(), 3);
    EXPECT_EQ(MenuBar1::implicitInstance_.Get(), first);

    // The weak reference expires only if, once both test references are dropped and Exit_2 runs,
    // no other owner of the bar remains.
    std::weak_ptr<MenuBar1> watch = first;
    first.reset();
    second.reset();
    MenuBar1::implicitInstance_.Exit_2();
    EXPECT_EQ(MenuBar1::implicitInstance_.Get(), nullptr);
    EXPECT_TRUE(watch.expired()) << "nothing refers to the bar after its release";
}

TEST_F(MenuBarTest, AConstructionThatFailsStoresNothingAndTheNextReferenceBuildsAfresh) {
    // FileMenu is set up first and gets an empty shortcut, so the throw comes on its
    // KeyboardShortcut, before any entry is complete.
    failOn = "KeyboardShortcut";
    EXPECT_THROW(MenuBar1::Instance(), fw::NilObjectException);
    EXPECT_EQ(MenuBar1::implicitInstance_.Get(), nullptr);
    failOn = "never";
    // Clears the records of the failed build so that only the second build counts: fifteen
    // entries, each set up once, give fifteen keys.
    changes.clear();
    auto bar = MenuBar1::Instance();
    EXPECT_EQ(Walk(*bar).size(), kExpected.size());
    EXPECT_EQ(changes.size(), kExpected.size());
}

TEST_F(MenuBarTest, TheClassTableIsMenuBarsWithTheConstructorInItsPlaceThenTheThreeBuilders) {
    const fw::ClassRecord& record = MenuBar1::Lookup_2();
    const fw::ClassRecord& parent = fw::MenuBar::Lookup_2();
    EXPECT_EQ(record.Name(), "MenuBar1.MenuBar1");
    EXPECT_EQ(record.Parent(), &parent);
    ASSERT_EQ(record.Methods().size(), parent.Methods().size() + 3);
    for (std::size_t i = 0; i < parent.Methods().size(); ++i) {
        const auto& inherited = parent.Methods()[i];
        // Only the inherited no-argument MenuItem.Constructor is replaced, and in its own slot;
        // every other inherited entry keeps its qualified name.
        const bool replaced = inherited.qualifiedName == "MenuItem.Constructor" && inherited.signature == "(  )";
        EXPECT_EQ(record.Methods()[i].qualifiedName, replaced ? "MenuBar1.Constructor" : inherited.qualifiedName);
    }
    // These fixed positions hold only as long as the MenuBar table keeps its current length and
    // order, with the three builders appended after it.
    EXPECT_EQ(record.Methods()[4].qualifiedName, "MenuBar1.Constructor");
    EXPECT_EQ(record.Methods()[26].qualifiedName, "MenuBar1.Untitled0");
    EXPECT_EQ(record.Methods()[28].qualifiedName, "MenuBar1.Untitled2");

    std::vector<std::string> own;
    // Reflection reports Constructor after the three builders, although in the method table it
    // sits in the inherited slot at index 4.
    for (const auto& method : fw::Introspection::OwnMethods(record)) own.push_back(method.name + " " + method.scope);
    EXPECT_EQ(own, (std::vector<std::string>{"Untitled0 Public", "Untitled1 Public", "Untitled2 Public",
                                             "Constructor Public"}));
    // The last member takes no arguments.
    EXPECT_EQ(record.Members().back().signature, "(  )");
    // Spelled as the raw scope pair rather than kPublicScope, so this also checks that constant's
    // key and value.
    EXPECT_EQ(record.Attributes(), (std::vector<fw::Attribute>{{"__Scope", "Public"}}));
}
