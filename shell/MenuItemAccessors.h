#pragma once
// The menu-item accessors that every window showing MenuBar1 publishes: one
// public method per item of the bar, named after the item, that finds the
// item in the window's menu bar afresh on every call (MenuItemList.def).
//
// A window class declares the typed wrappers inside its class body with
//     #define VARNEL_MENU_ITEM VARNEL_TYPED_ACCESSOR
//     #include "shell/MenuItemList.def"
//     #undef VARNEL_MENU_ITEM
// and its class builder appends the methods with AddMenuItemAccessors. The
// wrappers call the method-table entries, so a misspelt item name does not
// compile.

#include "framework/menus/RoleMenuItem.h"
#include "framework/ui/Accessors.h"

// Appends the fifteen accessors to a window class's method table, in their
// order, each public.
void AddMenuItemAccessors(fw::ClassRecord& record);
