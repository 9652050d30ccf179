// Menu items: the tree and its lookups, the shortcut that was never set, the
// changes the display is told of, menu commands reaching the front window's
// bindings by item name, and when an item is enabled.

#include "tests/framework/ui/TestWindow.h"

#include "framework/core/Delegate.h"
#include "framework/menus/MenuBar.h"
#include "framework/menus/RoleMenuItem.h"
#include "framework/ui/MenuItemState.h"

using fw::MenuItem;
using fw::Ref;

namespace {

// Makes the item through its record so table calls work on it. Setting Name reports a "Name"
// change to the toolkit.
Ref<MenuItem> Item(const std::string& name) {
    auto item = std::dynamic_pointer_cast<MenuItem>(fw::RuntimeNewObject(MenuItem::Lookup_2()));
    item->Name.Set(name);
    return item;
}

// The tree is bar → FileMenu (FileQuit) and EditMenu (EditCopy, Sub (Deep)). Tests use it to check
// direct and deep lookups.
class MenuTest : public FrameworkTest {
protected:
    MenuTest() {
        bar->Append(file);
        bar->Append(edit);
        file->Append(Item("FileQuit"));
        edit->Append(Item("EditCopy"));
        edit->Append(submenu);
        submenu->Append(Item("Deep"));
    }

    // A MenuBar object, held through the MenuItem type it is cast to.
    Ref<MenuItem> bar = std::dynamic_pointer_cast<MenuItem>(fw::RuntimeNewObject(fw::MenuBar::Lookup_2()));
    Ref<MenuItem> file = Item("FileMenu");
    Ref<MenuItem> edit = Item("EditMenu");
    Ref<MenuItem> submenu = Item("Sub");
};

// A menu handler that counts its calls and answers with `result`.
fw::MethodCode Handler(int& calls, fw::Variant result) {
    // The counter is captured by reference, so it must outlive every call of the handler. The
    // result is copied into the lambda.
    return [&calls, result](fw::Object&, std::span<const fw::Variant>) -> fw::Variant {
        ++calls;
        return result;
    };
}

}  // namespace

TEST_F(MenuTest, ChildSeesDirectChildrenAndLookupEverythingBelow) {
    EXPECT_EQ(bar->Child("EditMenu"), edit);
    // Child looks at direct children only, so a grandchild gives null.
    EXPECT_EQ(bar->Child("EditCopy"), nullptr);
    EXPECT_EQ(bar->Lookup_("EditCopy"), edit->Item(0));
    EXPECT_EQ(bar->Lookup_("Deep"), submenu->Item(0));
    EXPECT_EQ(bar->Lookup_("Sub"), submenu);
    // Names match exactly, including case.
    EXPECT_EQ(bar->Lookup_("deep"), nullptr);
    EXPECT_EQ(edit->Lookup_("FileQuit"), nullptr) << "only below the menu asked";
    EXPECT_EQ(file->Lookup_("FileMenu"), nullptr) << "not the menu itself";

    const std::array<fw::Variant, 1> name{std::string("Deep")};
    // The same lookup, reached through the _Lookup table entry, returns the item as a Ref<Object>.
    EXPECT_EQ(std::get<Ref<fw::Object>>(fw::CallMethod(*bar, "_Lookup", name)), submenu->Item(0));
}

TEST_F(MenuTest, CountAndItemGiveTheChildrenInOrderAndNilOutsideThem) {
    EXPECT_EQ(bar->Count(), 2);
    EXPECT_EQ(bar->Item(0), file);
    EXPECT_EQ(bar->Item(1), edit);
    // Every index outside 0 to Count() - 1 gives null, including both int32 extremes.
    for (std::int32_t outside : {-1, 2, INT32_MAX, INT32_MIN}) EXPECT_EQ(bar->Item(outside), nullptr) << outside;
}

TEST_F(MenuTest, AppendHoldsTheItemAndRefusesNilAndCycles) {
    std::weak_ptr<MenuItem> watch = file->Item(0);
    // Drops only the fixture's own reference. The tree's references keep the item alive.
    file.reset();
    EXPECT_FALSE(watch.expired()) << "the bar holds the menu, the menu its item";

    EXPECT_THROW(edit->Append(nullptr), fw::NilObjectException);
    // Appending a menu to itself, or an ancestor below its descendant, throws and leaves both
    // counts unchanged.
    EXPECT_THROW(edit->Append(edit), fw::RuntimeException);
    EXPECT_THROW(submenu->Append(bar), fw::RuntimeException);
    EXPECT_EQ(edit->Count(), 2);
    EXPECT_EQ(bar->Count(), 2);
}

TEST_F(MenuTest, AShortcutNeverSetDiffersFromOneSetToTheEmptyString) {
    std::vector<std::string> changes;
    toolkit.OnPropertyChanged([&](fw::PropertyOwner&, std::string_view name) { changes.emplace_back(name); });
    auto separator = Item("UntitledMenu0");
    auto undo = Item("EditUndo");
    // Set with an empty string stores an optional holding "", which differs from the never-set
    // nullopt.
    undo->KeyboardShortcut.Set(std::string());
    EXPECT_FALSE(separator->KeyboardShortcut().has_value());
    EXPECT_EQ(undo->KeyboardShortcut(), std::optional<std::string>(""));
    EXPECT_FALSE(undo->AutoEnable());
    // Two Name sets from Item, then one shortcut set. The separator's untouched shortcut reports
    // no change.
    EXPECT_EQ(changes, (std::vector<std::string>{"Name", "Name", "KeyboardShortcut"}));
}

TEST_F(MenuTest, AMenuCommandRunsTheFrontWindowsBindingForTheItemsName) {
    auto back = NewTestWindow();
    auto front = NewTestWindow();
    int backCalls = 0;
    int frontCalls = 0;
    int declined = 0;
    back->AddMenuHandler_("FileQuit", Handler(backCalls, true));
    front->AddMenuHandler_("FileQuit", Handler(frontCalls, true));
    front->AddMenuHandler_("EditCopy", Handler(declined, false));
    const MenuItem& quit = *bar->Lookup_("FileQuit");

    // The window made last is in front, so only its FileQuit binding runs.
    EXPECT_TRUE(fw::HandleMenuCommand(quit));
    EXPECT_EQ(frontCalls, 1);
    EXPECT_EQ(backCalls, 0);
    EXPECT_FALSE(fw::HandleMenuCommand(*bar->Lookup_("EditCopy"))) << "the binding ran but did not handle it";
    EXPECT_EQ(declined, 1);
    EXPECT_FALSE(fw::HandleMenuCommand(*bar->Lookup_("Deep"))) << "no binding";

    // Showing back brings it in front, so the command now reaches back's binding.
    back->Show();
    EXPECT_TRUE(fw::HandleMenuCommand(quit));
    EXPECT_EQ(backCalls, 1);
    // Rebinding FileQuit on back replaces its handler with one that counts frontCalls.
    back->AddMenuHandler_("FileQuit", Handler(frontCalls, true));
    EXPECT_TRUE(fw::HandleMenuCommand(quit));
    EXPECT_EQ(backCalls, 1) << "a second binding of a name replaces the first";
    EXPECT_EQ(frontCalls, 2);

    back->Hide();
    front->Hide();
    EXPECT_FALSE(fw::HandleMenuCommand(quit)) << "no window in front";
}

TEST_F(MenuTest, TheWindowsTableBindsADelegatesEntryPointAndKeepsNoDelegate) {
    auto window = NewTestWindow();
    int calls = 0;
    auto delegate = fw::RuntimeCreateDelegate(fw::InvokeMethod, Handler(calls, true), window, "(  ) as Boolean", 0);
    std::weak_ptr<fw::Delegate> watch = delegate;
    {
        // Kept in a scope so the argument array's reference to the delegate is released before the
        // expiry check.
        const std::array<fw::Variant, 2> args{std::string("FileQuit"), std::static_pointer_cast<fw::Object>(delegate)};
        fw::CallMethod(*window, "_AddMenuHandler", args);
    }
    delegate.reset();
    // The delegate is gone, yet the command still runs the handler. The table bound its entry
    // point and kept no reference to the delegate.
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(fw::HandleMenuCommand(*bar->Lookup_("FileQuit")));
    EXPECT_EQ(calls, 1);
}

TEST_F(MenuTest, AnItemIsEnabledWhileSomethingWillActOnItInTheWindow) {
    auto window = NewTestWindow();
    int calls = 0;
    window->AddMenuHandler_("InfoItem", Handler(calls, false));
    auto quit = std::dynamic_pointer_cast<MenuItem>(fw::RuntimeNewObject(fw::QuitMenuItem::Lookup_2()));
    quit->Name.Set("Leave");
    // Stands in for the focused control's abilities: it can perform Copy and nothing else.
    const auto copyOnly = [](fw::EditCommand command) { return command == fw::EditCommand::Copy; };
    struct Case {
        Ref<MenuItem> item;
        bool enabled;
    };
    const Case cases[] = {
        {edit, true},              // a menu opens
        {Item("InfoItem"), true},  // bound, whatever the binding answers
        {Item("AboutItem"), false},
        {quit, true},                // the framework quits
        {Item("EditCopy"), true},    // the focused control can copy
        {Item("EditPaste"), false},  // but not paste
        {Item("FileQuit"), false},   // named like a quit item, but not one
    };
    // Each item is checked twice. With AutoEnable set it gets its expected state, and with
    // AutoEnable cleared it is always disabled.
    for (const auto& [item, enabled] : cases) {
        item->AutoEnable.Set(true);
        EXPECT_EQ(fw::MenuItemEnabled(*item, window.get(), copyOnly), enabled) << item->Name();
        item->AutoEnable.Set(false);
        EXPECT_FALSE(fw::MenuItemEnabled(*item, window.get(), copyOnly)) << item->Name() << " without AutoEnable";
    }
    auto copy = Item("EditCopy");
    copy->AutoEnable.Set(true);
    // With no window and an empty predicate, even an auto-enabled EditCopy is disabled.
    EXPECT_FALSE(fw::MenuItemEnabled(*copy, nullptr, {})) << "no window, no focused control";
    EXPECT_EQ(calls, 0) << "deciding runs no binding";
}
