#pragma once
// Quitting acts from every window, so its shortcut must too. A window that
// shows a menu bar carries the quit item's shortcut in it; a window that
// shows none (the About box, which is also the splash) would leave the key
// with nowhere to go. There the quit item of the application's menu bar, the
// bar that stands for every window without one of its own, answers its
// shortcut as if the user had chosen it in that window: the window's binding
// first, then the quit item's own action. Other keys, and the other items of
// the application's bar, are left to the window and its controls.

#include <QObject>

namespace fw {

// Installed on the application by the Qt toolkit.
class QuitShortcut final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace fw
