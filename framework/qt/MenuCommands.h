#pragma once
// What the user's choice of a menu item does, by click or by shortcut. The
// binding of the window whose menu bar the item was chosen in runs first (of
// the front window when none is given, or when that window has closed since).
// An item that no binding handles gets the framework's own action: a quit
// item quits with exit code 0, and a standard edit item (EditCommand.h) acts
// on that window's edit target (WindowPeer::EditTarget), the text field or
// text area that held the focus when the menu opened; any other item does
// nothing.

#include "framework/core/Object.h"

namespace fw {

class MenuItem;
class Window;

// Runs inside Guard: nothing the command raises reaches Qt.
void ChooseMenuItem(const MenuItem& item, const Ref<Window>& chosenIn = nullptr);

}  // namespace fw
