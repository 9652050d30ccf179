#pragma once
// The Qt menu bar of one window, mirroring a model menu bar. Every window that
// shows a bar gets a peer of its own, so one model bar serves several windows.
// The bar's children are its menus; below them an item with children is a
// submenu and the text "-" a separator. Texts keep their "&" mnemonics,
// shortcuts become key sequences (ShortcutKeys), and the quit and preferences
// items take Qt's menu roles. An item is enabled while something will act on
// it in this window (MenuItemEnabled): the states are brought up to date as
// a menu opens and before a shortcut key is matched, and an edit item's are
// those of the window's edit target (WindowPeer::EditTarget). A chosen item
// goes to ChooseMenuItem (MenuCommands.h) with this bar's window.

#include "framework/menus/MenuBar.h"

#include <QKeySequence>
#include <QMenuBar>

#include <unordered_map>

class QKeyEvent;
class QKeySequence;

namespace fw {

class WindowPeer;

class MenuBarPeer final : public QMenuBar {
public:
    MenuBarPeer(Ref<MenuBar> model, WindowPeer& window);

    // Whether the item is the bar itself or stands anywhere in it.
    bool Shows(const MenuItem& item) const;
    // Mirrors the item's text, shortcut and enabled state again. False when
    // the item has turned into a separator or back, which only a bar built
    // afresh can show.
    bool ItemChanged(const MenuItem& item);
    // Whether an enabled item has exactly these keys as its shortcut.
    bool Carries(const QKeySequence& keys) const;
    // Enables each item while something will act on it in the window now.
    void RefreshEnabled();

private:
    void AddItems(QWidget& container, const MenuItem& menu, bool childrenAreMenus);
    void Mirror(QAction& action, const MenuItem& item) const;
    void Enable(QAction& action, const MenuItem& item) const;

    Ref<MenuBar> m_model;
    WindowPeer& m_window;
    // Every item below the bar and the action that shows it (for a menu, its
    // menu action); an item appended in two places has two. The bar holds the
    // items, so none is freed while listed.
    std::unordered_multimap<const MenuItem*, QAction*> m_actions;
};

// The menu bar shown by the widget's window, or nullptr.
MenuBarPeer* MenuBarOf(const QWidget& widget);
// The keys pressed, as a shortcut to match against the menus' own: only a
// key pressed with Ctrl is one (an empty sequence otherwise), and a key on
// the keypad counts as the same key elsewhere.
QKeySequence ShortcutPressed(const QKeyEvent& event);
// Whether the key, pressed with Ctrl, is the shortcut of an enabled item in
// the menu bar of the widget's window: then the menu, not the widget, acts.
bool MenuBarClaims(const QWidget& widget, const QKeyEvent& event);

}  // namespace fw
