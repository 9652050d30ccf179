/*
 * Enables a menu item by testing, in order: AutoEnable, sub-items, window bindings, quit items,
 * then edit commands.
 */
#include "framework/ui/MenuItemState.h"

#include "framework/menus/RoleMenuItem.h"
#include "framework/ui/Window.h"

namespace fw {

bool MenuItemEnabled(const MenuItem& item, const Window* window,
                     const std::function<bool(EditCommand)>& focusedCanRun) {
    if (!item.AutoEnable()) return false;
    if (item.Count() > 0) return true;
    if (window && window->BindsMenuItem(item.Name())) return true;
    if (dynamic_cast<const QuitMenuItem*>(&item)) return true;
    const auto command = StandardEditCommand(item.Name());
    // A name that is no standard edit command, or an empty callback, leaves the item disabled.
    return command && focusedCanRun && focusedCanRun(*command);
}

}  // namespace fw
