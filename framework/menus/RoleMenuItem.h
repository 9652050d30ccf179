#pragma once
// The menu item classes that add nothing to MenuItem but the role the display
// gives them: QuitMenuItem quits the application, PrefsMenuItem is the
// preferences-class item; the display puts each where the platform wants it.

#include "framework/menus/MenuItem.h"

namespace fw {

enum class MenuRole { Quit, Prefs };

template <MenuRole R>
class RoleMenuItem final : public MenuItem {
    VARNEL_CLASS_TABLE
};

using QuitMenuItem = RoleMenuItem<MenuRole::Quit>;
using PrefsMenuItem = RoleMenuItem<MenuRole::Prefs>;

extern template class RoleMenuItem<MenuRole::Quit>;
extern template class RoleMenuItem<MenuRole::Prefs>;

}  // namespace fw
