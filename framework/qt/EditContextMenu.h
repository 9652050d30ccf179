#pragma once
// The right-click menu of a text field or text area: Undo, Redo, Cut, Copy,
// Paste, Delete and Select All, each enabled exactly when the Edit menu
// would enable the same command for the same text, so that the menu opens at
// once without asking the clipboard anything. A chosen entry carries its
// command out as the Edit menu's does: Paste reads the clipboard once, keeps
// to LimitText and skips KeyDown.

class QMenu;
class QWidget;

namespace fw {

class EditCommandTarget;

// A new menu, owned by `owner`, whose entries act on `target`.
QMenu* NewEditContextMenu(EditCommandTarget& target, QWidget& owner);

}  // namespace fw
