#include "framework/qt/QuitShortcut.h"

#include "framework/app/Application.h"
#include "framework/app/Runtime.h"
#include "framework/menus/MenuBar.h"
#include "framework/menus/RoleMenuItem.h"
#include "framework/qt/Conversions.h"
#include "framework/qt/MenuBarPeer.h"
#include "framework/qt/MenuCommands.h"
#include "framework/qt/WindowPeer.h"
#include "framework/ui/MenuItemState.h"

#include <QKeyEvent>

namespace fw {

namespace {

// The first quit item anywhere below the menu, or nil.
Ref<MenuItem> QuitItemBelow(const MenuItem& menu) {
    for (std::int32_t i = 0; i < menu.Count(); ++i) {
        const Ref<MenuItem> item = menu.Item(i);
        if (dynamic_cast<const QuitMenuItem*>(item.get())) return item;
        if (Ref<MenuItem> found = QuitItemBelow(*item)) return found;
    }
    return nullptr;
}

Ref<MenuItem> ApplicationQuitItem() {
    const Ref<Application> application = GetAppObject_();
    const Ref<MenuBar> bar = application ? application->MenuBar() : nullptr;
    return bar ? QuitItemBelow(*bar) : nullptr;
}

}  // namespace

bool QuitShortcut::eventFilter(QObject* watched, QEvent* event) {
    // A key reaches the filter once for each widget it is offered to, the
    // focused one first; the first sight decides.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    // As in a menu bar, only keys with Ctrl are shortcuts; plain typing goes
    // on at once.
    const QKeySequence pressed = ShortcutPressed(static_cast<const QKeyEvent&>(*event));
    if (pressed.isEmpty()) return false;
    auto* frame = dynamic_cast<WindowPeer*>(static_cast<QWidget*>(watched)->window());
    if (!frame || MenuBarOf(*frame)) return false;
    const Ref<MenuItem> quit = ApplicationQuitItem();
    if (!quit || !MenuItemEnabled(*quit, &frame->Model(), {})) return false;
    if (ShortcutKeys(quit->KeyboardShortcut()) != pressed) return false;
    ChooseMenuItem(*quit, frame->ModelRef());
    return true;
}

}  // namespace fw
