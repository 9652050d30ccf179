#pragma once
// What the peers of the text field and the text area share. Both offer every
// key to the model's KeyDown before the widget acts on it (Tab too, which
// focus handling would otherwise take first), keep what the user enters
// within LimitText, and write each of the user's edits back into the model's
// Text. Text that code sets is shown whole, whatever its length, from its
// first character. A Ctrl key that the window's menu bar carries goes to the
// menu rather than to the widget's own shortcut, and the Edit menu's
// commands reach the peer with the focus as user edits.
//
// A key that KeyDown refuses with a beep also tints the widget's background
// for a moment (RefusalCue.h), and what an input method commits is offered
// to KeyDown character by character, as the same keys typed would be: the
// characters KeyDown swallows stay out of the text.
//
// Nothing that cannot paste asks the clipboard: a read-only text offers no
// Paste and takes nothing from its key or the middle button, and a paste
// asks the holder of the clipboard once what it offers (ClipboardText.h).
//
// LimitText is kept without touching the widget's undo history: what the
// user types, pastes (from the clipboard or, with the middle button, from
// the primary selection), drops or commits through an input method is cut
// to the room left before it goes in, through the widget's own insertion, so
// Undo takes back exactly the part that went in. Undo and Redo bring back
// earlier texts whole. A change past the limit by any other way is cut back
// afterwards, which empties the undo history.
//
// The right-click menu offers the edit commands by the Edit menu's rules
// (EditContextMenu.h).

#include "framework/menus/EditCommand.h"
#include "framework/qt/ControlPeer.h"
#include "framework/qt/RefusalCue.h"
#include "framework/ui/TextEdit.h"

#include <QClipboard>
#include <QString>
#include <QTimer>

#include <string>
#include <string_view>
#include <vector>

class QContextMenuEvent;
class QEvent;
class QInputMethodEvent;
class QKeyEvent;

namespace fw {

// The keys that KeyDown let through, joined, and whether that was all of them.
struct PassedKeys {
    std::string text;
    bool all = true;
};

// A peer that carries out the standard edit commands on its own text.
class EditCommandTarget {
public:
    // Copy and select all act on any text; the commands that change it do
    // nothing to a read-only one. A paste is not offered to KeyDown but keeps
    // to LimitText, and every change is written back to Text.
    virtual void RunEditCommand(EditCommand command) = 0;
    // Whether the command would change something now: Undo and Redo with
    // something to undo or redo, Cut and Copy with a selection that may leave
    // the control (not a password), Delete with a selection, Select All with
    // text not all selected; a read-only text can only be copied and
    // selected. Paste is offered in any editable text while somebody holds
    // the clipboard (ClipboardHeld), without asking the holder what it
    // offers, which may never answer; it pastes nothing where the clipboard
    // holds no text.
    virtual bool CanRunEditCommand(EditCommand command) const = 0;

protected:
    ~EditCommandTarget() = default;
};

// What the two peers share, over the Qt widget class they derive from.
template <class QtEdit>
class EditPeer : public QtEdit, public ControlPeer, public EditCommandTarget, public RefusalCue {
public:
    EditPeer(Ref<TextEdit> model, QWidget& parent);

    void RunEditCommand(EditCommand command) final;
    bool CanRunEditCommand(EditCommand command) const final;
    // Tints the background in the warning colour for a moment.
    void ShowRefusal() final;

protected:
    // The widget's text and the model's text: the area's line breaks are LF
    // in the widget and CR in the model.
    virtual std::string ModelForm(const QString& shown) const = 0;
    virtual QString ShownForm(std::string_view text) const = 0;
    virtual QString WidgetText() const = 0;
    // Shows text in the widget's form; not taken for an edit of the user's.
    virtual void ShowText(const QString& text) = 0;
    // The widget's text with its selection taken out.
    virtual QString TextWithoutSelection() const = 0;
    // The whole text when the selection covers all of it and may leave the
    // widget (not a password); otherwise nothing.
    virtual QString WholeSelection() const = 0;
    // Whether some text is selected that may leave the widget (not a password).
    virtual bool HasCopyableSelection() const = 0;
    virtual bool UndoAvailable() const = 0;
    virtual bool RedoAvailable() const = 0;
    virtual void SetCaret(qsizetype at) = 0;
    // Inserts text at the caret, over the selection, as an edit of the user's
    // that the widget can undo.
    virtual void InsertTyped(const QString& text) = 0;
    // Deletes the selected text, if any; nothing else.
    virtual void DeleteSelection() = 0;
    // Whether the text just changed by an Undo: only then can the widget redo.
    bool IsUndoing() const { return RedoAvailable(); }
    // Whether Return inserts a line break.
    virtual bool TakesLineBreaks() const { return false; }
    // Whether Tab inserts a tab (AcceptTabs); otherwise it only moves the
    // focus, and where no other control takes it, does nothing.
    virtual bool TakesTabs() const { return false; }
    virtual void SyncKind(std::string_view name) = 0;
    // Whether the selection is drawn only while the widget has the focus.
    virtual bool HidesSelection() const { return false; }
    void SyncOwn(std::string_view name) final;
    void ApplyColours();
    Qt::FocusPolicy PolicyOutOfTabOrder() const final { return Qt::ClickFocus; }
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    // The widget's text changed by the user's hand: write it to the model.
    void OnUserEdit();
    // Inserts what of `text` fits the room left once the selection is gone.
    void InsertFitted(const QString& text);
    // Pastes what the clipboard, or the primary selection, offers, fitted.
    // A read-only text asks nothing of either.
    void PasteFrom(QClipboard::Mode mode);
    // What of `added` fits beside `kept` within the limit.
    QString Fitted(const QString& added, const QString& kept) const;
    // Offers a selection of the whole text as the primary selection.
    void OfferWholeSelection() const;
    // Shows text in the model's form; not taken for an edit of the user's.
    void ShowFromModel(const std::string& text);

    TextEdit& m_edit;

private:
    // Offers the key to KeyDown; true when it was swallowed (or its handler failed).
    bool Offer(const std::string& key);
    // Offers each key in turn.
    PassedKeys OfferEach(const std::vector<std::string>& keys);
    // What the key would insert into the text, as the widget would.
    QString TypedText(const QKeyEvent& event) const;

    bool m_showing = false;
    // Runs while the refusal of a key is shown.
    QTimer m_refusalShown;
};

}  // namespace fw
