#pragma once
// Whether a menu item is enabled in a window's menu bar. An item whose
// AutoEnable is set is enabled while something will act on it when the user
// chooses it there: a menu opens; an item that the window binds runs the
// binding; a quit item quits; a standard edit item acts when the window's
// focused control can carry the command out now (a read-only field can copy
// and select, not cut, paste or delete; Undo needs something to undo).
// Everything else is disabled, so that the menus never offer a command that
// does nothing.

#include "framework/menus/EditCommand.h"

#include <functional>

namespace fw {

class MenuItem;
class Window;

// `focusedCanRun` tells whether the window's focused control can carry out
// an edit command now; a window without a focused text control answers false.
bool MenuItemEnabled(const MenuItem& item, const Window* window, const std::function<bool(EditCommand)>& focusedCanRun);

}  // namespace fw
