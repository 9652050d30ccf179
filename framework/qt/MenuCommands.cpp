#include "framework/qt/MenuCommands.h"

#include "framework/EditCommand.h"
#include "framework/RoleMenuItem.h"
#include "framework/Services.h"
#include "framework/Window.h"
#include "framework/qt/TextPeers.h"
#include "framework/qt/Unhandled.h"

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
