#include "framework/qt/MenuCommands.h"

#include "framework/app/Services.h"
#include "framework/menus/EditCommand.h"
#include "framework/menus/RoleMenuItem.h"
#include "framework/qt/TextPeers.h"
#include "framework/qt/Unhandled.h"
#include "framework/ui/Window.h"

#include <QApplication>
#include <QWidget>

namespace fw {

void ChooseMenuItem(const MenuItem& item) {
    Guard([&] {
        if (HandleMenuCommand(item)) return;
        if (dynamic_cast<const QuitMenuItem*>(&item)) {
            Quit(0);
        } else if (const auto command = StandardEditCommand(item.Name())) {
            if (auto* target = dynamic_cast<EditCommandTarget*>(QApplication::focusWidget())) {
                target->RunEditCommand(*command);
            }
        }
    });
}

}  // namespace fw
