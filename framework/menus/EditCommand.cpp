/*
 * Maps a standard edit item's Name to its command by a linear search of a fixed table. Redo has no
 * entry there, so StandardEditCommand never returns it.
 */
#include "framework/menus/EditCommand.h"

#include <utility>

namespace fw {

namespace {

constexpr std::pair<std::string_view, EditCommand> kStandardEditItems[] = {
    {"EditUndo", EditCommand::Undo},   {"EditCut", EditCommand::Cut},     {"EditCopy", EditCommand::Copy},
    {"EditPaste", EditCommand::Paste}, {"EditClear", EditCommand::Clear}, {"EditSelectAll", EditCommand::SelectAll},
};

}  // namespace

std::optional<EditCommand> StandardEditCommand(std::string_view itemName) {
    for (const auto& [name, command] : kStandardEditItems) {
        if (name == itemName) return command;
    }
    return std::nullopt;
}

}  // namespace fw
