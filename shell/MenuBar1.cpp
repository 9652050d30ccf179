#include "shell/MenuBar1.h"

#include "framework/menus/RoleMenuItem.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace {

// One entry of the bar, in creation order.
struct MenuEntry {
    std::string_view name;
    const fw::ClassRecord& (*classRecord)();
    std::string_view menu;  // empty: appended to the bar itself
    std::string_view text;
    std::optional<std::string_view> shortcut;  // nothing: never set (the separators)
};

// The shortcut of an entry that has none: set, to the empty string.
constexpr std::string_view kEmpty;

const std::array<MenuEntry, 15> kEntries{{
    {"FileMenu", &fw::MenuItem::Lookup_2, "", "&File", kEmpty},
    {"FileQuit", &fw::QuitMenuItem::Lookup_2, "FileMenu", "&Quit", "Cmd+Q"},
    {"AboutItem", &fw::PrefsMenuItem::Lookup_2, "FileMenu", "About Varnelstrophe", kEmpty},
    {"EditMenu", &fw::MenuItem::Lookup_2, "", "&Edit", kEmpty},
    {"EditUndo", &fw::MenuItem::Lookup_2, "EditMenu", "&Undo", "Cmd+Z"},
    {"UntitledMenu1", &fw::MenuItem::Lookup_2, "EditMenu", "-", std::nullopt},
    {"EditCut", &fw::MenuItem::Lookup_2, "EditMenu", "Cu&t", "Cmd+X"},
    {"EditCopy", &fw::MenuItem::Lookup_2, "EditMenu", "&Copy", "Cmd+C"},
    {"EditPaste", &fw::MenuItem::Lookup_2, "EditMenu", "&Paste", "Cmd+V"},
    {"EditClear", &fw::MenuItem::Lookup_2, "EditMenu", "&Delete", kEmpty},
    {"UntitledMenu0", &fw::MenuItem::Lookup_2, "EditMenu", "-", std::nullopt},
    {"EditSelectAll", &fw::MenuItem::Lookup_2, "EditMenu", "Select &All", "Cmd+A"},
    {"InfoMenu", &fw::MenuItem::Lookup_2, "", "Window", kEmpty},
    {"ControlItem", &fw::MenuItem::Lookup_2, "InfoMenu", "Control", kEmpty},
    {"InfoItem", &fw::MenuItem::Lookup_2, "InfoMenu", "Info", kEmpty},
}};

constexpr fw::MethodEntry kOwnMethods[] = {
    {"Untitled0", "(  )", &fw::MakeMethod<&MenuBar1::Untitled0>},
    {"Untitled1", "(  )", &fw::MakeMethod<&MenuBar1::Untitled1>},
    {"Untitled2", "(  )", &fw::MakeMethod<&MenuBar1::Untitled2>},
};

constexpr std::string_view kMembers[] = {"Untitled0", "Untitled1", "Untitled2", "Constructor"};

// Makes the menu of that Name and then its items, the rows of the table that
// name it as their menu, in table order. Each entry is appended as it is
// made: the menu to the bar, an item to its menu, found afresh on the bar by
// its Name for every item.
void BuildMenu(MenuBar1& bar, std::string_view menu) {
    for (const MenuEntry& entry : kEntries) {
        if (entry.name != menu && entry.menu != menu) continue;
        auto item = fw::CheckCast<fw::MenuItem>(fw::RuntimeNewObject(entry.classRecord()), fw::MenuItem::Lookup_2());
        fw::CallMethod(fw::Deref(item), "Constructor");
        item->Name.Set(std::string(entry.name));
        item->AutoEnable.Set(true);
        item->Text.Set(std::string(entry.text));
        if (entry.shortcut) item->KeyboardShortcut.Set(std::string(*entry.shortcut));
        if (entry.menu.empty()) {
            bar.Append(std::move(item));
        } else {
            fw::Deref(bar.Child(entry.menu)).Append(std::move(item));
        }
    }
}

}  // namespace

void MenuBar1::ctblinit_2() {
    if (ctbl_2) return;
    const fw::ClassRecord& parent = fw::MenuBar::Lookup_2();
    fw::ClassRecord& record = fw::RuntimeNewClass(ctbl_2, "MenuBar1.MenuBar1", &parent, &fw::MakeInstance<MenuBar1>);
    record.OverrideMethod("Constructor", "(  )", fw::MakeMethod<&MenuBar1::Constructor>());
    record.AddMethods(kOwnMethods);
    for (std::string_view member : kMembers) record.AddMember(member, {fw::kPublicScope});
    record.AddAttribute(fw::kPublicScope);
}

fw::Ref<MenuBar1> MenuBar1::Instance() {
    if (!implicitInstance_.Get()) {
        const fw::ClassRecord& record = Lookup_2();
        auto bar = fw::CheckCast<MenuBar1>(fw::RuntimeNewObject(record), record);
        fw::CallMethod(fw::Deref(bar), "Constructor");
        implicitInstance_.Store(std::move(bar));
    }
    return implicitInstance_.Get();
}

void MenuBar1::Constructor() {
    for (const char* builder : {"Untitled0", "Untitled1", "Untitled2"}) fw::CallMethod(*this, builder);
}

void MenuBar1::Untitled0() { BuildMenu(*this, "FileMenu"); }

void MenuBar1::Untitled1() { BuildMenu(*this, "EditMenu"); }

void MenuBar1::Untitled2() { BuildMenu(*this, "InfoMenu"); }
