#include "framework/qt/TextPeers.h"

#include "framework/qt/ClipboardText.h"
#include "framework/qt/Conversions.h"
#include "framework/qt/EditContextMenu.h"
#include "framework/qt/EditLimit.h"
#include "framework/qt/KeyCodes.h"
#include "framework/qt/MenuBarPeer.h"
#include "framework/qt/Mirrors.h"
#include "framework/qt/Unhandled.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScopedValueRollback>

#include <vector>

namespace fw {

namespace {

// How long a refused key tints the field, and the tint: long and strong
// enough to be noticed, short enough not to hold up the next key.
constexpr int kRefusalMilliseconds = 150;
constexpr Color kRefusalColour{0xFF, 0xA8, 0xA8};

}  // namespace

template <class QtEdit>
EditPeer<QtEdit>::EditPeer(Ref<TextEdit> model, QWidget& parent)
    : QtEdit(&parent), ControlPeer(model, *this), m_edit(*model) {
    QObject::connect(this, &QtEdit::selectionChanged, this, [this] { OfferWholeSelection(); });
    m_refusalShown.setSingleShot(true);
    m_refusalShown.setInterval(kRefusalMilliseconds);
    QObject::connect(&m_refusalShown, &QTimer::timeout, this, [this] { ApplyColours(); });
}

template <class QtEdit>
void EditPeer<QtEdit>::SyncOwn(std::string_view name) {
    constexpr auto colours = [](EditPeer& peer) { peer.ApplyColours(); };
    static constexpr Mirror<EditPeer> kMirrors[] = {
        {"Text",
         [](EditPeer& peer) {
             if (peer.ModelForm(peer.WidgetText()) != peer.m_edit.Text()) peer.ShowFromModel(peer.m_edit.Text());
         }},
        {"TextColor", colours},
        {"BackColor", colours},
        {"HideSelection", colours},
        {"ReadOnly", [](EditPeer& peer) { peer.setReadOnly(peer.m_edit.ReadOnly()); }},
    };
    static_assert(NamesProperties(kMirrors));
    if (!MirrorChange(kMirrors, *this, name)) SyncKind(name);
}

template <class QtEdit>
void EditPeer<QtEdit>::ApplyColours() {
    QPalette colours;
    SetColour(colours, QPalette::Text, m_edit.TextColor());
    SetColour(colours, QPalette::Base, m_refusalShown.isActive() ? kRefusalColour : m_edit.BackColor());
    if (HidesSelection()) {
        // Without the focus the widget draws in the inactive colours: the
        // selection is kept but looks like the text around it.
        colours.setBrush(QPalette::Inactive, QPalette::Highlight, Qt::transparent);
        colours.setColor(QPalette::Inactive, QPalette::HighlightedText, ToQColor(m_edit.TextColor()));
    }
    this->setPalette(colours);
}

template <class QtEdit>
void EditPeer<QtEdit>::ShowRefusal() {
    m_refusalShown.start();
    ApplyColours();
}

template <class QtEdit>
void EditPeer<QtEdit>::RunEditCommand(EditCommand command) {
    if (command != EditCommand::Copy && command != EditCommand::SelectAll && this->isReadOnly()) return;
    switch (command) {
        case EditCommand::Undo: this->undo(); break;
        case EditCommand::Redo: this->redo(); break;
        case EditCommand::Cut: this->cut(); break;
        case EditCommand::Copy: this->copy(); break;
        case EditCommand::Paste: PasteFrom(QClipboard::Clipboard); break;
        case EditCommand::Clear: DeleteSelection(); break;
        case EditCommand::SelectAll: this->selectAll(); break;
    }
}

template <class QtEdit>
bool EditPeer<QtEdit>::CanRunEditCommand(EditCommand command) const {
    const bool editable = !this->isReadOnly();
    const QString kept = TextWithoutSelection();
    switch (command) {
        case EditCommand::Undo: return editable && UndoAvailable();
        case EditCommand::Redo: return editable && RedoAvailable();
        case EditCommand::Cut: return editable && HasCopyableSelection();
        case EditCommand::Copy: return HasCopyableSelection();
        // The clipboard's text is read only when Paste runs: asking for it,
        // even for its formats, waits on the program that holds it, which
        // may never answer. Whether anybody holds it is the X server's to say.
        case EditCommand::Paste: return editable && ClipboardHeld(QClipboard::Clipboard);
        case EditCommand::Clear: return editable && kept.size() != WidgetText().size();
        case EditCommand::SelectAll: return !kept.isEmpty();
    }
    return false;
}

template <class QtEdit>
void EditPeer<QtEdit>::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = NewEditContextMenu(*this, *this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

template <class QtEdit>
bool EditPeer<QtEdit>::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress && IsTabKey(*static_cast<QKeyEvent*>(event)) && Offer("\t")) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride && MenuBarClaims(*this, *static_cast<QKeyEvent*>(event))) {
        // Left unclaimed, the key triggers the menu's item instead of the
        // widget's own Ctrl+C, Ctrl+V and the like.
        event->ignore();
        return true;
    }
    return QtEdit::event(event);
}

template <class QtEdit>
void EditPeer<QtEdit>::keyPressEvent(QKeyEvent* event) {
    // Tab was offered in event(); it arrives here only when no other control
    // takes the focus, and then goes into the text only where tabs do.
    const bool tab = IsTabKey(*event);
    if (tab && !TakesTabs()) {
        event->accept();
        return;
    }
    const std::vector<std::string> keys = tab ? std::vector<std::string>{} : KeyStrings(*event);
    const PassedKeys passed = OfferEach(keys);
    // What the key adds goes in whole through the widget's own handling, or
    // cut to the room left through InsertFitted; either way the widget can
    // undo it.
    if (!passed.all) {
        if (!passed.text.empty()) InsertFitted(ToQString(passed.text));
    } else if (event->matches(QKeySequence::Paste)) {
        PasteFrom(QClipboard::Clipboard);
    } else if (const QString typed = TypedText(*event);
               !typed.isEmpty() && Fitted(typed, TextWithoutSelection()) != typed) {
        InsertFitted(typed);
    } else {
        QtEdit::keyPressEvent(event);
    }
    // The window had its turn through the model's KeyDown; the key must not
    // reach it a second time by propagation.
    event->accept();
}

template <class QtEdit>
void EditPeer<QtEdit>::inputMethodEvent(QInputMethodEvent* event) {
    // What the input method commits is what the user typed through it: each
    // character is a key that KeyDown may swallow.
    QString committed = event->commitString();
    if (!committed.isEmpty()) committed = ToQString(OfferEach(KeyStringsOf(committed)).text);
    if (!committed.isEmpty() && !this->isReadOnly()) committed = Fitted(committed, TextWithoutSelection());
    if (committed == event->commitString()) {
        QtEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent cut(event->preeditString(), event->attributes());
    cut.setCommitString(committed, event->replacementStart(), event->replacementLength());
    QtEdit::inputMethodEvent(&cut);
    event->setAccepted(cut.isAccepted());
}

template <class QtEdit>
QString EditPeer<QtEdit>::TypedText(const QKeyEvent& event) const {
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return {};
    if (TakesLineBreaks() && (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter))
        return QStringLiteral("\n");
    if (TakesTabs() && event.key() == Qt::Key_Tab) return QStringLiteral("\t");
    const QString text = event.text();
    return !text.isEmpty() && text.front().isPrint() ? text : QString();
}

template <class QtEdit>
bool EditPeer<QtEdit>::Offer(const std::string& key) {
    const OfferingKey offering(*this);
    bool swallowed = true;
    Guard([&] { swallowed = m_edit.UserKeyDown(key); });
    return swallowed;
}

template <class QtEdit>
PassedKeys EditPeer<QtEdit>::OfferEach(const std::vector<std::string>& keys) {
    PassedKeys passed;
    for (const std::string& key : keys) {
        if (Offer(key)) passed.all = false;
        else passed.text += key;
    }
    return passed;
}

template <class QtEdit>
void EditPeer<QtEdit>::ShowFromModel(const std::string& text) {
    QScopedValueRollback showing(m_showing, true);
    ShowText(ShownForm(text));
}

template <class QtEdit>
void EditPeer<QtEdit>::InsertFitted(const QString& text) {
    if (this->isReadOnly()) return;
    const QString fitted = Fitted(text, TextWithoutSelection());
    if (!fitted.isEmpty()) InsertTyped(fitted);
}

template <class QtEdit>
void EditPeer<QtEdit>::PasteFrom(QClipboard::Mode mode) {
    if (!this->isReadOnly()) InsertFitted(ClipboardText(mode));
}

template <class QtEdit>
QString EditPeer<QtEdit>::Fitted(const QString& added, const QString& kept) const {
    return ShownForm(m_edit.FitToLimit(ModelForm(kept), ModelForm(added)));
}

template <class QtEdit>
void EditPeer<QtEdit>::OnUserEdit() {
    if (m_showing) return;
    const std::string after = ModelForm(WidgetText());
    const FittedEdit fitted = FitUserEdit(m_edit, m_edit.Text(), after);
    // Every way the user adds text is cut before it goes in; what still
    // passes the limit came another way and is cut back here. An undo brings
    // back an earlier text, whatever its length.
    if (fitted.text != after && !IsUndoing()) {
        ShowFromModel(fitted.text);
        SetCaret(ShownForm(std::string_view(fitted.text).substr(0, fitted.caret)).size());
    }
    const std::string text = ModelForm(WidgetText());
    Guard([&] { m_edit.Text.Set(text); });
}

template <class QtEdit>
void EditPeer<QtEdit>::OfferWholeSelection() const {
    // On X11 the primary selection is what the middle button pastes. Qt
    // fills it after a selection by mouse or keyboard, but not after
    // selectAll() from a menu, and Qt 6.4's text area crashes when the
    // middle button pastes from a primary selection that offers nothing.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection()) return;
    const QString whole = WholeSelection();
    if (!whole.isEmpty()) clipboard->setText(whole, QClipboard::Selection);
}

template class EditPeer<QLineEdit>;
template class EditPeer<QPlainTextEdit>;

}  // namespace fw
