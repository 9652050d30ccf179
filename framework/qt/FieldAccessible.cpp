#include "framework/qt/FieldAccessible.h"

#include "framework/qt/Conversions.h"
#include "framework/qt/FieldCaptions.h"
#include "framework/ui/TextField.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

namespace fw {

namespace {

// The text interfaces answer from what the field shows (a password's
// bullets, never its characters). An edit through them is the user's edit
// of a writable field that takes input, as a paste is: it goes in through
// the widget's own insertion, is kept within LimitText and is written back
// to the model's Text. (Qt's own interface sets the widget's text directly,
// read-only or not, and the model never learns of it.)
class FieldAccessible final : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface {
public:
    FieldAccessible(QLineEdit& edit, TextField& model)
        : QAccessibleWidget(&edit, QAccessible::EditableText),
          m_model(std::static_pointer_cast<TextField>(model.shared_from_this())) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return Edit().displayText();
        const FieldCaptions captions = CaptionsOf(*m_model);
        if (kind == QAccessible::Name && !captions.caption.empty()) return ToQString(captions.caption);
        if (kind == QAccessible::Description && !captions.heading.empty()) return ToQString(captions.heading);
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = m_model->ReadOnly();
        state.editable = !state.readOnly;
        state.passwordEdit = Edit().echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) {
            return m_model->ReadOnly() ? nullptr : static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int index, int* start, int* end) const override {
        const bool selected = index == 0 && Edit().hasSelectedText();
        *start = selected ? Edit().selectionStart() : 0;
        *end = selected ? Edit().selectionEnd() : 0;
    }
    int selectionCount() const override { return Edit().hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) Edit().deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) Edit().setSelection(Clamped(start), Clamped(end) - Clamped(start));
    }
    int cursorPosition() const override { return Edit().cursorPosition(); }
    void setCursorPosition(int position) override { Edit().setCursorPosition(Clamped(position)); }
    QString text(int start, int end) const override {
        return Edit().displayText().mid(Clamped(start), Clamped(end) - Clamped(start));
    }
    int characterCount() const override { return static_cast<int>(Edit().displayText().size()); }
    QRect characterRect(int offset) const override {
        // Qt keeps each character's place to itself; the caret's place, the
        // font's advances and the text between them give it.
        const QString shown = Edit().displayText();
        if (offset < 0 || offset >= shown.size()) return {};
        const QFontMetrics metrics(Edit().font());
        const QRect caret = Edit().inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int at = Edit().cursorPosition();
        const int x = offset >= at ? caret.center().x() + metrics.horizontalAdvance(shown.mid(at, offset - at))
                                   : caret.center().x() - metrics.horizontalAdvance(shown.mid(offset, at - offset));
        const int width = metrics.horizontalAdvance(shown.mid(offset, 1));
        const QRect local(x, caret.top(), width > 0 ? width : metrics.averageCharWidth(), metrics.height());
        return QRect(Edit().mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = Edit().mapFromGlobal(point);
        return Edit().rect().contains(local) ? Edit().cursorPositionAt(local) : -1;
    }
    void scrollToSubstring(int start, int end) override {
        Edit().setCursorPosition(Clamped(end));
        Edit().setCursorPosition(Clamped(start));
    }
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        const int from = std::min(Clamped(start), Clamped(end));
        const int to = std::max(Clamped(start), Clamped(end));
        if (m_model->ReadOnly() || !m_model->AcceptsInput() || (from == to && text.isEmpty())) return;
        Edit().setSelection(from, to - from);
        // With the range selected, del() takes only the range and insert() replaces it.
        if (text.isEmpty()) Edit().del();
        else Edit().insert(text);
    }

private:
    QLineEdit& Edit() const { return *static_cast<QLineEdit*>(widget()); }
    int Clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }

    Ref<TextField> m_model;
};

}  // namespace

QAccessibleInterface* NewFieldAccessible(QLineEdit& edit, TextField& model) { return new FieldAccessible(edit, model); }

}  // namespace fw
