#include "framework/qt/TextPeers.h"

#include "framework/qt/Conversions.h"
#include "framework/qt/EditLimit.h"
#include "framework/qt/KeyCodes.h"
#include "framework/qt/MenuBarPeer.h"
#include "framework/qt/Unhandled.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOptionFrame>
#include <QTextCursor>

#include <vector>

namespace fw {

template <class QtEdit>
EditPeer<QtEdit>::EditPeer(Ref<TextEdit> model, QWidget& parent)
    : QtEdit(&parent), ControlPeer(model, *this), m_edit(*model) {}

template <class QtEdit>
void EditPeer<QtEdit>::SyncOwn(std::string_view name) {
    if (name == "Text") {
        if (ShownText() != m_edit.Text()) ShowFromModel(m_edit.Text());
    } else if (name == "TextColor" || name == "BackColor" || name == "HideSelection") {
        QPalette colours;
        SetColour(colours, QPalette::Text, m_edit.TextColor());
        SetColour(colours, QPalette::Base, m_edit.BackColor());
        if (HidesSelection()) {
            // Without the focus the widget draws in the inactive colours: the
            // selection is kept but looks like the text around it.
            colours.setBrush(QPalette::Inactive, QPalette::Highlight, Qt::transparent);
            colours.setColor(QPalette::Inactive, QPalette::HighlightedText, ToQColor(m_edit.TextColor()));
        }
        this->setPalette(colours);
    } else if (name == "ReadOnly") {
        this->setReadOnly(m_edit.ReadOnly());
    } else {
        SyncKind(name);
    }
}

template <class QtEdit>
void EditPeer<QtEdit>::RunEditCommand(EditCommand command) {
    if (command != EditCommand::Copy && command != EditCommand::SelectAll && this->isReadOnly()) return;
    switch (command) {
        case EditCommand::Undo: this->undo(); break;
        case EditCommand::Cut: this->cut(); break;
        case EditCommand::Copy: this->copy(); break;
        case EditCommand::Paste: this->paste(); break;
        case EditCommand::Clear: DeleteSelection(); break;
        case EditCommand::SelectAll: this->selectAll(); break;
    }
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
    // takes the focus.
    const std::vector<std::string> keys = IsTabKey(*event) ? std::vector<std::string>{} : KeyStrings(*event);
    std::string passed;
    bool allPassed = true;
    for (const std::string& key : keys) {
        if (Offer(key)) allPassed = false;
        else passed += key;
    }
    if (allPassed) QtEdit::keyPressEvent(event);
    else if (!passed.empty()) InsertTyped(ToQString(passed));
    // The window had its turn through the model's KeyDown; the key must not
    // reach it a second time by propagation.
    event->accept();
}

template <class QtEdit>
bool EditPeer<QtEdit>::Offer(const std::string& key) {
    bool swallowed = true;
    Guard([&] { swallowed = m_edit.UserKeyDown(key); });
    return swallowed;
}

template <class QtEdit>
void EditPeer<QtEdit>::ShowFromModel(const std::string& text) {
    QScopedValueRollback showing(m_showing, true);
    ShowText(text);
}

template <class QtEdit>
void EditPeer<QtEdit>::OnUserEdit() {
    if (m_showing) return;
    const std::string after = ShownText();
    const FittedEdit fitted = FitUserEdit(m_edit, m_edit.Text(), after);
    if (fitted.text != after) {
        ShowFromModel(fitted.text);
        SetCaret(ToQString(std::string_view(fitted.text).substr(0, fitted.caret)).size());
    }
    Guard([&] { m_edit.Text.Set(fitted.text); });
}

FieldPeer::FieldPeer(Ref<TextField> model, QWidget& parent) : EditPeer(model, parent), m_field(*model) {
    connect(this, &QLineEdit::textEdited, this, [this] { OnUserEdit(); });
}

std::string FieldPeer::ShownText() const { return text().toStdString(); }

void FieldPeer::ShowText(const std::string& text) { setText(ToQString(text)); }

void FieldPeer::SetCaret(qsizetype at) { setCursorPosition(static_cast<int>(at)); }

void FieldPeer::InsertTyped(const QString& text) { insert(text); }

void FieldPeer::DeleteSelection() {
    // del() would take the character after the caret when nothing is selected.
    if (hasSelectedText()) del();
}

void FieldPeer::SyncKind(std::string_view name) {
    // Alignment 0 (the default) and 1 are left, 2 centre, 3 right.
    constexpr Qt::AlignmentFlag kAcross[] = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    if (name == "Alignment") {
        const std::int32_t code = m_field.Alignment();
        setAlignment((code >= 0 && code <= 3 ? kAcross[code] : Qt::AlignLeft) | Qt::AlignVCenter);
    } else if (name == "Border") {
        setFrame(m_field.Border());
    } else if (name == "Password") {
        setEchoMode(m_field.Password() ? QLineEdit::Password : QLineEdit::Normal);
    } else if (name == "CueText") {
        setPlaceholderText(ToQString(m_field.CueText()));
    } else if (name == "UseFocusRing") {
        update();
    }
}

void FieldPeer::initStyleOption(QStyleOptionFrame* option) const {
    QLineEdit::initStyleOption(option);
    if (!m_field.UseFocusRing()) option->state &= ~QStyle::State_HasFocus;
}

AreaPeer::AreaPeer(Ref<TextArea> model, QWidget& parent) : EditPeer(model, parent), m_area(*model) {
    connect(this, &QPlainTextEdit::textChanged, this, [this] { OnUserEdit(); });
}

std::string AreaPeer::ShownText() const { return LineFeedsToCr(toPlainText()); }

void AreaPeer::ShowText(const std::string& text) { setPlainText(CrToLineFeeds(text)); }

void AreaPeer::SetCaret(qsizetype at) {
    QTextCursor caret = textCursor();
    caret.setPosition(static_cast<int>(at));
    setTextCursor(caret);
}

void AreaPeer::InsertTyped(const QString& text) { insertPlainText(text); }

void AreaPeer::DeleteSelection() { textCursor().removeSelectedText(); }

bool AreaPeer::event(QEvent* event) {
    const bool handled = EditPeer::event(event);
    // The frame, outside the viewport, is painted here; the style draws a
    // text area's frame the same with or without the focus.
    if (event->type() == QEvent::Paint && hasFocus() && m_area.UseFocusRing() && m_area.Border()) {
        QPainter painter(this);
        QStyleOptionFrame ring;
        ring.initFrom(this);
        ring.lineWidth = frameWidth();
        ring.state |= QStyle::State_HasFocus | QStyle::State_Sunken;
        style()->drawPrimitive(QStyle::PE_FrameLineEdit, &ring, &painter, this);
    }
    return handled;
}

void AreaPeer::SyncKind(std::string_view name) {
    if (name == "ScrollbarVertical") {
        setVerticalScrollBarPolicy(m_area.ScrollbarVertical() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    } else if (name == "ScrollbarHorizontal") {
        setHorizontalScrollBarPolicy(m_area.ScrollbarHorizontal() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    } else if (name == "Border") {
        setFrameShape(m_area.Border() ? QFrame::StyledPanel : QFrame::NoFrame);
    } else if (name == "AcceptTabs") {
        setTabChangesFocus(!m_area.AcceptTabs());
    } else if (name == "UseFocusRing") {
        update();
    }
}

}  // namespace fw
