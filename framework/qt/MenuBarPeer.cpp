/*
 * Builds a QMenuBar from a MenuItem tree and records in m_actions the QAction that shows each
 * item. Through that record, later changes to an item are mirrored onto its actions, and enabling
 * is refreshed whenever a menu is about to show. Enabling comes from MenuItemEnabled, with the
 * window's edit target deciding the edit commands. A key pressed with Ctrl is matched against the
 * enabled actions' shortcuts, so the bar can claim it.
 */
#include "framework/qt/MenuBarPeer.h"

#include "framework/menus/RoleMenuItem.h"
#include "framework/qt/Conversions.h"
#include "framework/qt/MenuCommands.h"
#include "framework/qt/TextPeers.h"
#include "framework/qt/WindowPeer.h"
#include "framework/ui/MenuItemState.h"

#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>

#include <algorithm>

namespace fw {

namespace {

bool IsSeparator(const MenuItem& item) { return item.Text() == "-"; }

QAction::MenuRole RoleOf(const MenuItem& item) {
    if (dynamic_cast<const QuitMenuItem*>(&item)) return QAction::QuitRole;
    if (dynamic_cast<const PrefsMenuItem*>(&item)) return QAction::PreferencesRole;
    // The item's class alone moves an item to the platform's place, never
    // Qt's guess from its text.
    return QAction::NoRole;
}

}  // namespace

MenuBarPeer::MenuBarPeer(Ref<MenuBar> model, WindowPeer& window)
    : QMenuBar(&window), m_model(std::move(model)), m_window(window) {
    // The bar's own children are always made menus, even when they hold no items.
    AddItems(*this, *m_model, true);
}

void MenuBarPeer::Mirror(QAction& action, const MenuItem& item) const {
    Enable(action, item);
    // A separator shows no text: some styles would draw its "-" beside the line.
    if (action.isSeparator()) return;
    action.setText(ToQString(item.Text()));
    // An action that opens a submenu gets no shortcut.
    if (!action.menu()) action.setShortcut(ShortcutKeys(item.KeyboardShortcut()));
}

void MenuBarPeer::Enable(QAction& action, const MenuItem& item) const {
    if (action.isSeparator()) return;
    // Without an edit target that takes edit commands, every edit command counts as unavailable.
    const auto* target = dynamic_cast<const EditCommandTarget*>(m_window.EditTarget());
    action.setEnabled(MenuItemEnabled(item, &m_window.Model(), [target](EditCommand command) {
        return target && target->CanRunEditCommand(command);
    }));
}

void MenuBarPeer::RefreshEnabled() {
    for (const auto& [item, action] : m_actions) Enable(*action, *item);
}

void MenuBarPeer::AddItems(QWidget& container, const MenuItem& menu, bool childrenAreMenus) {
    for (std::int32_t i = 0; i < menu.Count(); ++i) {
        const Ref<MenuItem> item = menu.Item(i);
        QAction* action = nullptr;
        if (IsSeparator(*item)) {
            action = new QAction(&container);
            action->setSeparator(true);
        } else if (childrenAreMenus || item->Count() > 0) {
            auto* submenu = new QMenu(&container);
            AddItems(*submenu, *item, false);
            // Each submenu refreshes the enabling of every action the bar holds just before it
            // shows.
            connect(submenu, &QMenu::aboutToShow, this, [this] { RefreshEnabled(); });
            action = submenu->menuAction();
        } else {
            action = new QAction(&container);
            action->setMenuRole(RoleOf(*item));
            // The bar may be built afresh, or its window closed, by the very
            // command chosen: the action keeps nothing of either.
            connect(action, &QAction::triggered, this,
                    [chosen = WeakRef<MenuItem>(item), window = WeakRef<Window>(m_window.ModelRef())] {
                        // An item already gone when its action fires does nothing; a closed window
                        // reaches ChooseMenuItem as a null Ref.
                        if (const Ref<MenuItem> held = chosen.lock()) ChooseMenuItem(*held, window.lock());
                    });
        }
        Mirror(*action, *item);
        container.addAction(action);
        m_actions.emplace(item.get(), action);
    }
}

// The bar's root model counts as shown, though no action stands for it.
bool MenuBarPeer::Shows(const MenuItem& item) const { return &item == m_model.get() || m_actions.contains(&item); }

bool MenuBarPeer::ItemChanged(const MenuItem& item) {
    const auto [first, last] = m_actions.equal_range(&item);
    for (auto entry = first; entry != last; ++entry) {
        // False means the item became a separator or stopped being one, a change that mirroring
        // onto an existing action cannot follow.
        if (entry->second->isSeparator() != IsSeparator(item)) return false;
        Mirror(*entry->second, item);
    }
    return true;
}

bool MenuBarPeer::Carries(const QKeySequence& keys) const {
    return std::any_of(m_actions.begin(), m_actions.end(), [&](const auto& entry) {
        const QAction& action = *entry.second;
        // Disabled actions and actions without a shortcut never claim a key.
        return action.isEnabled() && !action.shortcut().isEmpty() && action.shortcut() == keys;
    });
}

MenuBarPeer* MenuBarOf(const QWidget& widget) {
    const auto* frame = qobject_cast<const QMainWindow*>(widget.window());
    return frame ? dynamic_cast<MenuBarPeer*>(frame->menuWidget()) : nullptr;
}

QKeySequence ShortcutPressed(const QKeyEvent& event) {
    if (!event.modifiers().testFlag(Qt::ControlModifier)) return {};
    // The keypad flag is dropped, so a key on the keypad matches the same shortcut as its twin on
    // the main keys.
    return QKeySequence(QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key())));
}

bool MenuBarClaims(const QWidget& widget, const QKeyEvent& event) {
    const QKeySequence pressed = ShortcutPressed(event);
    const MenuBarPeer* bar = MenuBarOf(widget);
    return !pressed.isEmpty() && bar && bar->Carries(pressed);
}

}  // namespace fw
