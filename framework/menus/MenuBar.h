#pragma once
// A menu bar: a menu item whose children are the menus. Windows and the
// application show one by their MenuBar property.

#include "framework/menus/MenuItem.h"

namespace fw {

class MenuBar : public MenuItem {
    VARNEL_CLASS_TABLE
};

}  // namespace fw
