/*
 * Runs a chosen menu item: the window's binding through HandleMenuCommand first, then the
 * framework's own quit or standard edit action.
 */
#include "framework/qt/MenuCommands.h"

#include "framework/app/Services.h"
#include "framework/menus/EditCommand.h"
#include "framework/menus/RoleMenuItem.h"
#include "framework/qt/QtToolkit.h"
#include "framework/qt/TextPeers.h"
#include "framework/qt/Unhandled.h"
#include "framework/qt/WindowPeer.h"
#include "framework/ui/Window.h"

#include <QApplication>
#include <QWidget>

namespace fw {

void ChooseMenuItem(const MenuItem& item, const Ref<Window>& chosenIn) {
    Guard([&] {
        if (HandleMenuCommand(item, chosenIn)) return;
        if (dynamic_cast<const QuitMenuItem*>(&item)) {
            Quit(0);
        } else if (const auto command = StandardEditCommand(item.Name())) {
            // Without a live window there is no peer, so the edit goes to whichever widget holds
            // the application's focus.
            const WindowPeer* frame = chosenIn && !chosenIn->IsClosed() ? PeerShowing(*chosenIn) : nullptr;
            QWidget* focused = frame ? frame->EditTarget() : QApplication::focusWidget();
            // A widget that is no EditCommandTarget takes no command, and the choice does nothing.
            if (auto* target = dynamic_cast<EditCommandTarget*>(focused)) target->RunEditCommand(*command);
        }
    });
}

}  // namespace fw
