#pragma once
// The peer of a text field, a one-line edit. Besides what every text peer
// does (TextPeers.h), the field cuts to the room LimitText leaves what the
// middle button pastes and what is dropped on it, the ways QLineEdit adds
// text past a subclass.

#include "framework/qt/TextPeers.h"
#include "framework/ui/TextField.h"

#include <QLineEdit>

namespace fw {

class FieldPeer final : public EditPeer<QLineEdit> {
public:
    FieldPeer(Ref<TextField> model, QWidget& parent);

protected:
    std::string ModelForm(const QString& shown) const override;
    QString ShownForm(std::string_view text) const override;
    QString WidgetText() const override;
    void ShowText(const QString& text) override;
    QString TextWithoutSelection() const override;
    QString WholeSelection() const override;
    bool HasCopyableSelection() const override;
    bool UndoAvailable() const override { return isUndoAvailable(); }
    bool RedoAvailable() const override { return isRedoAvailable(); }
    void SetCaret(qsizetype at) override;
    void InsertTyped(const QString& text) override;
    void DeleteSelection() override;
    void SyncKind(std::string_view name) override;
    void initStyleOption(QStyleOptionFrame* option) const override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    TextField& m_field;
};

}  // namespace fw
