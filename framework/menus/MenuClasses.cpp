// The class tables of the menu classes. MenuItem's 25 operations stand in the
// order every menu class inherits; those the framework gives no behaviour
// (framework/README.md lists them) do nothing.

#include "framework/menus/MenuBar.h"
#include "framework/menus/RoleMenuItem.h"

namespace fw {

namespace {

// Entries are matched by name and signature text, so overloads stand apart. Those bound to
// DoNothing accept the call and do nothing; only Append, Child, the default Constructor, Count,
// Item and the one-argument _Lookup reach MenuItem's code.
constexpr MethodEntry kMenuItemMethods[] = {
    {"Append", "( MenuItem )", &MakeMethod<&MenuItem::Append>},
    {"Child", "( String ) as MenuItem", &MakeMethod<&MenuItem::Child>},
    {"Clone", "(  ) as MenuItem", &DoNothing},
    {"Close", "(  )", &DoNothing},
    {"Constructor", "(  )", &MakeMethod<&MenuItem::Constructor>},
    {"Constructor", "( String )", &DoNothing},
    {"Constructor", "( String, Variant )", &DoNothing},
    {"Count", "(  ) as Int32", &MakeMethod<&MenuItem::Count>},
    {"Enable", "(  )", &DoNothing},
    {"Handle", "( Int32 ) as Int32", &DoNothing},
    {"Insert", "( Int32, MenuItem )", &DoNothing},
    {"Item", "( Int32 ) as MenuItem", &MakeMethod<&MenuItem::Item>},
    {"MenuItem", "( Int32 ) as MenuItem", &DoNothing},
    {"MenuItem", "( String ) as MenuItem", &DoNothing},
    {"PopUp", "(  ) as MenuItem", &DoNothing},
    {"PopUp", "( Int32, Int32 ) as MenuItem", &DoNothing},
    {"Remove", "( Int32 )", &DoNothing},
    {"Remove", "( MenuItem )", &DoNothing},
    {"Remove", "( String )", &DoNothing},
    {"_DisableEntirely", "(  )", &DoNothing},
    {"_Lookup", "( String ) as MenuItem", &MakeMethod<&MenuItem::Lookup_>},
    {"_Lookup", "( String, Int32 ) as MenuItem", &DoNothing},
    {"_SelfEnable", "(  )", &DoNothing},
    {"_Swap", "( MenuItem )", &DoNothing},
    {"__DependencyList", "(  ) as Object", &DoNothing},
};

}  // namespace

void MenuItem::ctblinit_2() {
    // Once ctbl_2 is set, a later call returns at once and registers nothing twice.
    if (ctbl_2) return;
    // MenuItem is the root of the menu classes: it has no parent record, and
    // MakeInstance<MenuItem> makes its instances.
    ClassRecord& record = RuntimeNewClass(ctbl_2, "MenuItem", nullptr, &MakeInstance<MenuItem>);
    record.AddMethods(kMenuItemMethods, true);
    record.DeclarePropertiesOf<MenuItem>();
}

void MenuBar::ctblinit_2() {
    if (ctbl_2) return;
    // The parent record is fetched first, so MenuBar inherits MenuItem's operations in their
    // order. Of those it replaces only __DependencyList, and it adds _InstallClone.
    const ClassRecord& parent = MenuItem::Lookup_2();
    ClassRecord& record = RuntimeNewClass(ctbl_2, "MenuBar", &parent, &MakeInstance<MenuBar>);
    record.OverrideMethod("__DependencyList", "(  ) as Object", DoNothing());
    record.AddMethod("_InstallClone", "( MenuBar )", DoNothing(), true);
}

template <MenuRole R>
void RoleMenuItem<R>::ctblinit_2() {
    if (ctbl_2) return;
    // Each role gets its own record under MenuItem with no methods of its own; any R other than
    // Quit is named PrefsMenuItem.
    const ClassRecord& parent = MenuItem::Lookup_2();
    RuntimeNewClass(ctbl_2, R == MenuRole::Quit ? "QuitMenuItem" : "PrefsMenuItem", &parent,
                    &MakeInstance<RoleMenuItem<R>>);
}

// These match the extern template declarations in RoleMenuItem.h, so the members of both role
// classes, ctblinit_2 among them, are compiled only here.
template class RoleMenuItem<MenuRole::Quit>;
template class RoleMenuItem<MenuRole::Prefs>;

}  // namespace fw
