#pragma once
// The menu item classes that add nothing to MenuItem but the role the display
// gives them: QuitMenuItem quits the application, PrefsMenuItem is the
// preferences-class item; the display puts each where the platform wants it.

#include "framework/menus/MenuItem.h"

namespace fw {

enum class MenuRole { Quit, Prefs };

template <MenuRole R>
class RoleMenuItem final : public MenuItem {
public:
    // The item lookup by name, which the class lookup below would hide.
    using MenuItem::Lookup_;
    static const ClassRecord& Lookup_() { return LookupClass(ctbl_, &ctblinit_); }
    static void ctblinit_();

private:
    inline static ClassRecord* ctbl_ = nullptr;
};

using QuitMenuItem = RoleMenuItem<MenuRole::Quit>;
using PrefsMenuItem = RoleMenuItem<MenuRole::Prefs>;

extern template class RoleMenuItem<MenuRole::Quit>;
extern template class RoleMenuItem<MenuRole::Prefs>;

}  // namespace fw
