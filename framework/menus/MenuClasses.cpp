// The class tables of the menu classes. MenuItem's 25 operations stand in the
// order every menu class inherits; those the framework gives no behaviour
// (framework/README.md lists them) do nothing.

#include "framework/menus/MenuBar.h"
#include "framework/menus/RoleMenuItem.h"

namespace fw {

namespace {

// The item lookup by name, told apart from the class lookup of the same name.
constexpr auto kLookupByName = static_cast<Ref<MenuItem> (MenuItem::*)(std::string_view) const>(&MenuItem::Lookup_);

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
    {"_Lookup", "( String ) as MenuItem", &MakeMethod<kLookupByName>},
    {"_Lookup", "( String, Int32 ) as MenuItem", &DoNothing},
    {"_SelfEnable", "(  )", &DoNothing},
    {"_Swap", "( MenuItem )", &DoNothing},
    {"__DependencyList", "(  ) as Object", &DoNothing},
};

}  // namespace

void MenuItem::ctblinit_() {
    if (ctbl_) return;
    ClassRecord& record = RuntimeNewClass(ctbl_, "MenuItem", nullptr, &MakeInstance<MenuItem>);
    record.AddMethods(kMenuItemMethods, true);
    record.DeclarePropertiesOf<MenuItem>();
}

void MenuBar::ctblinit_() {
    if (ctbl_) return;
    const ClassRecord& parent = MenuItem::Lookup_();
    ClassRecord& record = RuntimeNewClass(ctbl_, "MenuBar", &parent, &MakeInstance<MenuBar>);
    record.OverrideMethod("__DependencyList", "(  ) as Object", DoNothing());
    record.AddMethod("_InstallClone", "( MenuBar )", DoNothing(), true);
}

template <MenuRole R>
void RoleMenuItem<R>::ctblinit_() {
    if (ctbl_) return;
    const ClassRecord& parent = MenuItem::Lookup_();
    RuntimeNewClass(ctbl_, R == MenuRole::Quit ? "QuitMenuItem" : "PrefsMenuItem", &parent,
                    &MakeInstance<RoleMenuItem<R>>);
}

template class RoleMenuItem<MenuRole::Quit>;
template class RoleMenuItem<MenuRole::Prefs>;

}  // namespace fw
