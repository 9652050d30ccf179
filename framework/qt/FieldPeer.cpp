#include "framework/qt/FieldPeer.h"

#include "framework/qt/Conversions.h"
#include "framework/qt/Mirrors.h"

#include <QClipboard>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyleOptionFrame>

namespace fw {

FieldPeer::FieldPeer(Ref<TextField> model, QWidget& parent) : EditPeer(model, parent), m_field(*model) {
    connect(this, &QLineEdit::textEdited, this, [this] { OnUserEdit(); });
}

std::string FieldPeer::ModelForm(const QString& shown) const { return shown.toStdString(); }

QString FieldPeer::ShownForm(std::string_view text) const { return ToQString(text); }

QString FieldPeer::WidgetText() const { return text(); }

void FieldPeer::ShowText(const QString& text) {
    setText(text);
    // A text wider than the field shows its start, where a number's leading
    // digits are; setText leaves the caret, and the view, at the end.
    setCursorPosition(0);
}

QString FieldPeer::TextWithoutSelection() const {
    QString kept = text();
    if (hasSelectedText()) kept.remove(selectionStart(), selectionLength());
    return kept;
}

QString FieldPeer::WholeSelection() const {
    // A password never leaves the field.
    const bool whole = echoMode() == QLineEdit::Normal && hasSelectedText() && selectionLength() == text().size();
    return whole ? text() : QString();
}

bool FieldPeer::HasCopyableSelection() const { return echoMode() == QLineEdit::Normal && hasSelectedText(); }

void FieldPeer::SetCaret(qsizetype at) { setCursorPosition(static_cast<int>(at)); }

void FieldPeer::InsertTyped(const QString& text) { insert(text); }

void FieldPeer::DeleteSelection() {
    // del() would take the character after the caret when nothing is selected.
    if (hasSelectedText()) del();
}

void FieldPeer::SyncKind(std::string_view name) {
    static constexpr Mirror<FieldPeer> kMirrors[] = {
        {"Alignment",
         [](FieldPeer& peer) {
             // Alignment 0 (the default) and 1 are left, 2 centre, 3 right.
             constexpr Qt::AlignmentFlag kAcross[] = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
             const std::int32_t code = peer.m_field.Alignment();
             peer.setAlignment((code >= 0 && code <= 3 ? kAcross[code] : Qt::AlignLeft) | Qt::AlignVCenter);
         }},
        {"Border", [](FieldPeer& peer) { peer.setFrame(peer.m_field.Border()); }},
        {"Password",
         [](FieldPeer& peer) { peer.setEchoMode(peer.m_field.Password() ? QLineEdit::Password : QLineEdit::Normal); }},
        {"CueText", [](FieldPeer& peer) { peer.setPlaceholderText(ToQString(peer.m_field.CueText())); }},
        {"UseFocusRing", [](FieldPeer& peer) { peer.update(); }},
    };
    static_assert(NamesProperties(kMirrors));
    MirrorChange(kMirrors, *this, name);
}

void FieldPeer::initStyleOption(QStyleOptionFrame* option) const {
    QLineEdit::initStyleOption(option);
    if (!m_field.UseFocusRing()) option->state &= ~QStyle::State_HasFocus;
}

void FieldPeer::focusOutEvent(QFocusEvent* event) {
    // A menu opened from the keyboard takes the focus to the menu bar, and
    // its Cut, Copy, Paste and Delete then act on this field's selection.
    // QLineEdit keeps the selection only when the focus goes to a popup or
    // to another window, so the bar's taking is passed on as a popup's.
    if (event->reason() != Qt::MenuBarFocusReason) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    QFocusEvent toTheBar(QEvent::FocusOut, Qt::PopupFocusReason);
    QLineEdit::focusOutEvent(&toTheBar);
}

void FieldPeer::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() != Qt::MiddleButton || !clipboard->supportsSelection()) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    // The press put the caret under the pointer. A read-only field keeps its
    // selection and asks nothing of the primary selection's holder.
    if (!isReadOnly()) {
        deselect();
        PasteFrom(QClipboard::Selection);
    }
    event->accept();
}

void FieldPeer::dropEvent(QDropEvent* event) {
    const QMimeData* dropped = event->mimeData();
    if (isReadOnly() || !dropped || !dropped->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    // The field deselects and takes the text at the pointer, beside all it
    // holds; a drag inside the field copies.
    QMimeData fitted;
    fitted.setText(Fitted(dropped->text(), text()));
    QDropEvent cut(event->position(), event->possibleActions(), &fitted, event->buttons(), event->modifiers(),
                   event->type());
    cut.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&cut);
    event->setDropAction(cut.dropAction());
    event->setAccepted(cut.isAccepted());
}

}  // namespace fw
