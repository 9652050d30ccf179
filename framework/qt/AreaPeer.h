#pragma once
// The peer of a text area, a multi-line edit whose line breaks are CR in the
// model. Besides what every text peer does (TextPeers.h), whatever Qt would
// insert from the clipboard or a drop passes through insertFromMimeData, cut
// to the room LimitText leaves, and the middle button pastes the primary
// selection as Paste does the clipboard, asking its holder once. Its selection is
// hidden without the focus (HideSelection), and it draws a focus ring
// (UseFocusRing).

#include "framework/qt/TextPeers.h"
#include "framework/ui/TextArea.h"

#include <QPlainTextEdit>

namespace fw {

class AreaPeer final : public EditPeer<QPlainTextEdit> {
public:
    AreaPeer(Ref<TextArea> model, QWidget& parent);

protected:
    std::string ModelForm(const QString& shown) const override;
    QString ShownForm(std::string_view text) const override;
    QString WidgetText() const override;
    void ShowText(const QString& text) override;
    QString TextWithoutSelection() const override;
    QString WholeSelection() const override;
    bool HasCopyableSelection() const override { return textCursor().hasSelection(); }
    bool UndoAvailable() const override;
    bool RedoAvailable() const override;
    void SetCaret(qsizetype at) override;
    void InsertTyped(const QString& text) override;
    void DeleteSelection() override;
    bool TakesLineBreaks() const override { return true; }
    bool TakesTabs() const override { return m_area.AcceptTabs(); }
    void SyncKind(std::string_view name) override;
    bool HidesSelection() const override { return m_area.HideSelection(); }
    void insertFromMimeData(const QMimeData* source) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Draws the focus ring over the frame, as the style does for a field.
    bool event(QEvent* event) override;

private:
    TextArea& m_area;
};

}  // namespace fw
