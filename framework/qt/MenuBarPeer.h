#pragma once
// The Qt menu bar of one window, mirroring a model menu bar. Every window that
// shows a bar gets a peer of its own, so one model bar serves several windows.
// The bar's children are its menus; below them an item with children is a
// submenu and the text "-" a separator. Texts keep their "&" mnemonics,
// shortcuts become key sequences (ShortcutKeys), an item is enabled while its
// AutoEnable is set, and the quit and preferences items take Qt's menu roles.
// A chosen item goes to ChooseMenuItem (MenuCommands.h).

#include "framework/menus/MenuBar.h"

#include <QMenuBar>

#include <unordered_map>

class QKeyEvent;
class QKeySequence;

namespace fw {

class MenuBarPeer final : public QMenuBar {
public:
    MenuBarPeer(Ref<MenuBar> model, QWidget& window);

    // Whether the item is the bar itself or stands anywhere in it.
    bool Shows(const MenuItem& item) const;
    // Mirrors the item's text, shortcut and enabled state again. False when
    // the item has turned into a separator or back, which only a bar built
    // afresh can show.
    bool ItemChanged(const MenuItem& item);
    // Whether an enabled item has exactly these keys as its shortcut.
    bool Carries(const QKeySequence& keys) const;

private:
    void AddItems(QWidget& container, const MenuItem& menu, bool childrenAreMenus);

    Ref<MenuBar> m_model;
    // Every item below the bar and the action that shows it (for a menu, its
    // menu action); an item appended in two places has two. The bar holds the
    // items, so none is freed while listed.
    std::unordered_multimap<const MenuItem*, QAction*> m_actions;
};

// Whether the key, pressed with Ctrl, is the shortcut of an enabled item in
// the menu bar of the widget's window: then the menu, not the widget, acts.
bool MenuBarClaims(const QWidget& widget, const QKeyEvent& event);

}  // namespace fw
