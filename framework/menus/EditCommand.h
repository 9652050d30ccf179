#pragma once
// The standard edit commands, which menu items carry by their Name. A window
// may bind these items like any other; when none does, the display carries
// the command out on the focused text field or text area. Redo is carried by
// no item: a text's own right-click menu offers it beside the others.

#include <optional>
#include <string_view>

namespace fw {

enum class EditCommand { Undo, Redo, Cut, Copy, Paste, Clear, SelectAll };

// The command of a standard edit item ("EditUndo", "EditCut", "EditCopy",
// "EditPaste", "EditClear", "EditSelectAll"), or nothing for any other Name.
std::optional<EditCommand> StandardEditCommand(std::string_view itemName);

}  // namespace fw
