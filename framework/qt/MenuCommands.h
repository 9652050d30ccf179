#pragma once
// What the user's choice of a menu item does, by click or by shortcut. The
// binding of the front window for the item's Name runs first. An item that no
// binding handles gets the framework's own action: a quit item quits with
// exit code 0, and a standard edit item (EditCommand.h) acts on the focused
// text field or text area; any other item does nothing.

namespace fw {

class MenuItem;

// Runs inside Guard: nothing the command raises reaches Qt.
void ChooseMenuItem(const MenuItem& item);

}  // namespace fw
