#include "framework/qt/AreaPeer.h"

#include "framework/qt/Conversions.h"
#include "framework/qt/Mirrors.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QTextCursor>
#include <QTextDocument>

namespace fw {

AreaPeer::AreaPeer(Ref<TextArea> model, QWidget& parent) : EditPeer(model, parent), m_area(*model) {
    connect(this, &QPlainTextEdit::textChanged, this, [this] { OnUserEdit(); });
}

std::string AreaPeer::ModelForm(const QString& shown) const { return LineFeedsToCr(shown); }

QString AreaPeer::ShownForm(std::string_view text) const { return CrToLineFeeds(text); }

QString AreaPeer::WidgetText() const { return toPlainText(); }

void AreaPeer::ShowText(const QString& text) { setPlainText(text); }

QString AreaPeer::TextWithoutSelection() const {
    // Plain text has one character a document position.
    const QTextCursor selection = textCursor();
    QString kept = toPlainText();
    kept.remove(selection.selectionStart(), selection.selectionEnd() - selection.selectionStart());
    return kept;
}

QString AreaPeer::WholeSelection() const {
    const QTextCursor selection = textCursor();
    const bool whole = selection.hasSelection() && selection.selectionStart() == 0 &&
                       selection.selectionEnd() == document()->characterCount() - 1;
    return whole ? toPlainText() : QString();
}

void AreaPeer::SetCaret(qsizetype at) {
    QTextCursor caret = textCursor();
    caret.setPosition(static_cast<int>(at));
    setTextCursor(caret);
}

void AreaPeer::InsertTyped(const QString& text) {
    insertPlainText(text);
    ensureCursorVisible();
}

void AreaPeer::DeleteSelection() { textCursor().removeSelectedText(); }

bool AreaPeer::UndoAvailable() const { return document()->isUndoAvailable(); }

bool AreaPeer::RedoAvailable() const { return document()->isRedoAvailable(); }

void AreaPeer::insertFromMimeData(const QMimeData* source) {
    // Qt 6.4 crashes on data without a format, which the middle button gets
    // from a primary selection that no one owns or that offers nothing: only
    // text, cut to the room left, is inserted here.
    if (!source || !source->hasText()) return;
    InsertFitted(source->text());
}

void AreaPeer::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection()) {
        QPlainTextEdit::mouseReleaseEvent(event);
        return;
    }
    // Qt's own paste of the primary selection asks its holder what it
    // offers twice, and where the holder never answers, waits twice.
    if (!isReadOnly()) {
        setTextCursor(cursorForPosition(event->position().toPoint()));
        PasteFrom(QClipboard::Selection);
    }
    event->accept();
}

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
    static constexpr Mirror<AreaPeer> kMirrors[] = {
        {"ScrollbarVertical",
         [](AreaPeer& peer) {
             peer.setVerticalScrollBarPolicy(peer.m_area.ScrollbarVertical() ? Qt::ScrollBarAlwaysOn
                                                                             : Qt::ScrollBarAlwaysOff);
         }},
        {"ScrollbarHorizontal",
         [](AreaPeer& peer) {
             peer.setHorizontalScrollBarPolicy(peer.m_area.ScrollbarHorizontal() ? Qt::ScrollBarAsNeeded
                                                                                 : Qt::ScrollBarAlwaysOff);
         }},
        {"Border",
         [](AreaPeer& peer) { peer.setFrameShape(peer.m_area.Border() ? QFrame::StyledPanel : QFrame::NoFrame); }},
        {"AcceptTabs", [](AreaPeer& peer) { peer.setTabChangesFocus(!peer.m_area.AcceptTabs()); }},
        {"UseFocusRing", [](AreaPeer& peer) { peer.update(); }},
    };
    static_assert(NamesProperties(kMirrors));
    MirrorChange(kMirrors, *this, name);
}

}  // namespace fw
