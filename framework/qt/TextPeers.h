#pragma once
// The peers of the text field and the text area. Both offer every key to the
// model's KeyDown before the widget acts on it (Tab too, which focus handling
// would otherwise take first), keep what the user enters within LimitText,
// and write each of the user's edits back into the model's Text. Text that
// code sets is shown whole, whatever its length. A Ctrl key that the window's
// menu bar carries goes to the menu rather than to the widget's own shortcut,
// and the Edit menu's commands reach the peer with the focus as user edits.

#include "framework/EditCommand.h"
#include "framework/TextArea.h"
#include "framework/TextField.h"
#include "framework/qt/ControlPeer.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <string>

namespace fw {

// A peer that carries out the standard edit commands on its own text.
class EditCommandTarget {
public:
    // Copy and select all act on any text; the commands that change it do
    // nothing to a read-only one. A paste is not offered to KeyDown but keeps
    // to LimitText, and every change is written back to Text.
    virtual void RunEditCommand(EditCommand command) = 0;

protected:
    ~EditCommandTarget() = default;
};

// What the two peers share, over the Qt widget class they derive from.
template <class QtEdit>
class EditPeer : public QtEdit, public ControlPeer, public EditCommandTarget {
public:
    EditPeer(Ref<TextEdit> model, QWidget& parent);

    void RunEditCommand(EditCommand command) final;

protected:
    // The widget's text in the model's form.
    virtual std::string ShownText() const = 0;
    // Shows text in the model's form; not taken for an edit of the user's.
    virtual void ShowText(const std::string& text) = 0;
    virtual void SetCaret(qsizetype at) = 0;
    // Inserts what the user typed at the caret.
    virtual void InsertTyped(const QString& text) = 0;
    // Deletes the selected text, if any; nothing else.
    virtual void DeleteSelection() = 0;
    virtual void SyncKind(std::string_view name) = 0;
    // Whether the selection is drawn only while the widget has the focus.
    virtual bool HidesSelection() const { return false; }

    void SyncOwn(std::string_view name) final;
    Qt::FocusPolicy PolicyOutOfTabOrder() const final { return Qt::ClickFocus; }
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The widget's text changed by the user's hand: fit it to the limit and
    // write it to the model.
    void OnUserEdit();

    TextEdit& m_edit;

private:
    // Offers the key to KeyDown; true when it was swallowed (or its handler failed).
    bool Offer(const std::string& key);
    void ShowFromModel(const std::string& text);

    bool m_showing = false;
};

class FieldPeer final : public EditPeer<QLineEdit> {
public:
    FieldPeer(Ref<TextField> model, QWidget& parent);

protected:
    std::string ShownText() const override;
    void ShowText(const std::string& text) override;
    void SetCaret(qsizetype at) override;
    void InsertTyped(const QString& text) override;
    void DeleteSelection() override;
    void SyncKind(std::string_view name) override;
    void initStyleOption(QStyleOptionFrame* option) const override;

private:
    TextField& m_field;
};

class AreaPeer final : public EditPeer<QPlainTextEdit> {
public:
    AreaPeer(Ref<TextArea> model, QWidget& parent);

protected:
    std::string ShownText() const override;
    void ShowText(const std::string& text) override;
    void SetCaret(qsizetype at) override;
    void InsertTyped(const QString& text) override;
    void DeleteSelection() override;
    void SyncKind(std::string_view name) override;
    bool HidesSelection() const override { return m_area.HideSelection(); }
    // Draws the focus ring over the frame, as the style does for a field.
    bool event(QEvent* event) override;

private:
    TextArea& m_area;
};

}  // namespace fw
