#include "framework/qt/EditContextMenu.h"

#include "framework/qt/TextPeers.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QStyleHints>

#include <optional>

namespace fw {

namespace {

// An entry of the menu, or a separator where it has no command. The texts
// are those of Qt's own menu for a line edit, and translate with it.
struct Entry {
    std::optional<EditCommand> command;
    const char* text = nullptr;
    QKeySequence::StandardKey keys = QKeySequence::UnknownKey;
};

const Entry kEntries[] = {
    {EditCommand::Undo, QT_TRANSLATE_NOOP("QLineEdit", "&Undo"), QKeySequence::Undo},
    {EditCommand::Redo, QT_TRANSLATE_NOOP("QLineEdit", "&Redo"), QKeySequence::Redo},
    {},
    {EditCommand::Cut, QT_TRANSLATE_NOOP("QLineEdit", "Cu&t"), QKeySequence::Cut},
    {EditCommand::Copy, QT_TRANSLATE_NOOP("QLineEdit", "&Copy"), QKeySequence::Copy},
    {EditCommand::Paste, QT_TRANSLATE_NOOP("QLineEdit", "&Paste"), QKeySequence::Paste},
    {EditCommand::Clear, QT_TRANSLATE_NOOP("QLineEdit", "Delete")},
    {},
    {EditCommand::SelectAll, QT_TRANSLATE_NOOP("QLineEdit", "Select All"), QKeySequence::SelectAll},
};

// The entry's text, with its keys after a tab where the desktop shows them
// in right-click menus. The keys only tell: the text's own shortcuts act.
QString TextOf(const Entry& entry) {
    QString text = QLineEdit::tr(entry.text);
    const QString keys = QKeySequence(entry.keys).toString(QKeySequence::NativeText);
    if (!keys.isEmpty() && QGuiApplication::styleHints()->showShortcutsInContextMenus()) text += u'\t' + keys;
    return text;
}

}  // namespace

QMenu* NewEditContextMenu(EditCommandTarget& target, QWidget& owner) {
    auto* menu = new QMenu(&owner);
    for (const Entry& entry : kEntries) {
        if (!entry.command) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(TextOf(entry));
        action->setEnabled(target.CanRunEditCommand(*entry.command));
        QObject::connect(action, &QAction::triggered, &owner,
                         [&target, command = *entry.command] { target.RunEditCommand(command); });
    }
    return menu;
}

}  // namespace fw
