// LimitText in the Qt text peers without loss of the undo history: what the
// user adds goes in cut to the room left, refused keys change nothing, and
// Undo takes back exactly the last edit that went in.

#include "QtFixture.h"

#include "framework/qt/TextPeers.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

// Both text controls as one: the model, and the widget's text and caret.
struct Edit {
    fw::TextEdit& model;
    QWidget* widget;

    // The widget is either a QLineEdit or a QPlainTextEdit; qobject_cast picks out the field and
    // anything else is taken as the area.
    QString Shown() const {
        if (auto* field = qobject_cast<QLineEdit*>(widget)) return field->text();
        return static_cast<QPlainTextEdit*>(widget)->toPlainText();
    }
    void CaretToEnd() const {
        if (auto* field = qobject_cast<QLineEdit*>(widget)) field->end(false);
        else static_cast<QPlainTextEdit*>(widget)->moveCursor(QTextCursor::End);
    }
};

class TextLimitTest : public QtToolkitTest, public ::testing::WithParamInterface<bool> {
protected:
    // Each case starts with LimitText 5 and the text "12" with the caret after it, leaving three
    // characters of room, so a paste of "abcdefg" goes in as "12abc".
    TextLimitTest() {
        recorder->swallowed.clear();
        target.model.LimitText.Set(5);
        target.model.Text.Set("12");
        target.model.SetFocus();
        target.CaretToEnd();
    }

    // The area when the parameter is set, the field otherwise.
    Edit target = GetParam() ? Edit{*form.area, toolkit.ControlWidget(*form.area)}
                             : Edit{*form.field, toolkit.ControlWidget(*form.field)};
};

TEST_P(TextLimitTest, UndoTakesBackExactlyThePasteThatWasCutAfterARefusedKey) {
    for (const bool fromMenu : {false, true}) {
        QApplication::clipboard()->setText("abcdefg");
        // The menu path reaches the widget through its EditCommandTarget interface; the
        // dynamic_cast on a reference throws if the widget lacks it, which fails the test.
        if (fromMenu) dynamic_cast<fw::EditCommandTarget&>(*target.widget).RunEditCommand(fw::EditCommand::Paste);
        else Press(Qt::Key_V, Qt::ControlModifier, "\x16");
        EXPECT_EQ(target.Shown(), "12abc") << fromMenu;
        // A key typed with no room left is refused and leaves no step in the undo history, so the
        // Undo below takes back the paste itself.
        QTest::keyClicks(target.widget, "x");
        EXPECT_EQ(target.Shown(), "12abc") << "the key finds no room";

        Press(Qt::Key_Z, Qt::ControlModifier, "\x1A");
        EXPECT_EQ(target.Shown(), "12") << fromMenu;
        EXPECT_EQ(target.model.Text(), "12");
        // Redo restores the cut paste, showing the history holds the text as it went in, not the
        // clipboard's seven characters.
        QTest::keySequence(target.widget, QKeySequence::Redo);
        EXPECT_EQ(target.model.Text(), "12abc");
        target.model.Text.Set("12");
        target.CaretToEnd();
    }
}

TEST_P(TextLimitTest, UndoBringsBackATextCodeSetPastTheLimitWhole) {
    // Text set by code may exceed the limit: "longer" has six characters against a limit of five,
    // and Undo after a Backspace brings all six back rather than cutting them.
    target.model.Text.Set("longer");
    target.CaretToEnd();
    Press(Qt::Key_Backspace, Qt::NoModifier, "\b");
    EXPECT_EQ(target.model.Text(), "longe");
    Press(Qt::Key_Z, Qt::ControlModifier, "\x1A");
    EXPECT_EQ(target.Shown(), "longer");
    EXPECT_EQ(target.model.Text(), "longer");
}

TEST_P(TextLimitTest, AnInputMethodsTextIsCutToo) {
    QInputMethodEvent composed;
    composed.setCommitString("abcdefg");
    // A commit string from an input method passes through the same cut, "abcdefg" becoming
    // "12abc", and counts as one undo step.
    QApplication::sendEvent(target.widget, &composed);
    EXPECT_EQ(target.Shown(), "12abc");
    EXPECT_EQ(target.model.Text(), "12abc");
    Press(Qt::Key_Z, Qt::ControlModifier, "\x1A");
    EXPECT_EQ(target.model.Text(), "12");
}

INSTANTIATE_TEST_SUITE_P(FieldAndArea, TextLimitTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Area" : "Field"; });

TEST_F(QtToolkitTest, ADropOrTheFieldsOwnMenuPasteGoesInCutToTheRoomLeft) {
    auto* field = WidgetOf<QLineEdit>(*form.field);
    form.field->Text.Set("12");
    QMimeData dropped;
    dropped.setText("abcdefg");
    const QPoint end(field->width() - 2, field->height() / 2);
    // The drag enter comes before the drop, as in a real drag; dropping near the right edge puts
    // the text after "12".
    QDragEnterEvent enter(end, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    QDropEvent drop(end, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &drop);
    EXPECT_EQ(form.field->Text(), "12abc");
    field->undo();
    EXPECT_EQ(form.field->Text(), "12");

    QApplication::clipboard()->setText("xyz1234");
    form.field->SetFocus();
    field->end(false);
    // Runs after the event sent below has opened the field's context menu; it triggers the menu's
    // Paste entry and closes the menu.
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions()) {
            // Uses startsWith because the action's text may carry its shortcut after the
            // translated label.
            if (action->text().startsWith(QLineEdit::tr("&Paste"))) action->trigger();
        }
        menu->close();
    });
    QContextMenuEvent asked(QContextMenuEvent::Mouse, QPoint(2, 2), field->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(field, &asked);
    QTest::qWait(10);
    EXPECT_EQ(form.field->Text(), "12xyz");
}

}  // namespace
