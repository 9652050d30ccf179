// The X primary selection, which only a real X display has: this suite runs
// on the xcb platform under xvfb-run. Every select-all offers the selected
// text as the primary selection, and the middle button pastes it into a
// text field or area within LimitText; with no primary selection at all the
// middle button pastes nothing (Qt 6.4's text area would crash on it).

#include "NewMenuBar1.h"
#include "QtFixture.h"

#include "framework/menus/MenuBar.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

class PrimarySelectionTest : public QtToolkitTest {
protected:
    PrimarySelectionTest() {
        window->MenuBar.Set(NewMenuBar1());
        form.field->Text.Set("3.841");
        form.area->Text.Set("one");
    }

    static QString Primary() { return QApplication::clipboard()->text(QClipboard::Selection); }

    // A middle-button click at the end of the area's text, or of the field's.
    void MiddleClickAtTheEnd(const fw::TextEdit& control) {
        if (auto* area = dynamic_cast<QPlainTextEdit*>(toolkit.ControlWidget(control))) {
            area->moveCursor(QTextCursor::End);
            QTest::mouseClick(area->viewport(), Qt::MiddleButton, {}, area->cursorRect().center());
        } else {
            QWidget* field = toolkit.ControlWidget(control);
            QTest::mouseClick(field, Qt::MiddleButton, {}, QPoint(field->width() - 3, field->height() / 2));
        }
    }

    QLineEdit* field = WidgetOf<QLineEdit>(*form.field);
    QPlainTextEdit* area = WidgetOf<QPlainTextEdit>(*form.area);
};

TEST_F(PrimarySelectionTest, SelectAllFromTheMenuOffersTheTextThatTheMiddleButtonPastes) {
    ASSERT_TRUE(QApplication::clipboard()->supportsSelection()) << "this suite needs an X display";
    form.field->SetFocus();
    Press(Qt::Key_A, Qt::ControlModifier, "\x01");  // Edit > Select All, through the menu bar
    EXPECT_EQ(field->selectedText(), "3.841");
    EXPECT_EQ(Primary(), "3.841");

    MiddleClickAtTheEnd(*form.area);
    EXPECT_EQ(form.area->Text(), "one3.841");

    form.area->SetFocus();
    Press(Qt::Key_A, Qt::ControlModifier, "\x01");
    EXPECT_EQ(Primary(), "one3.841");
    form.field->Text.Set("12");
    MiddleClickAtTheEnd(*form.field);
    EXPECT_EQ(form.field->Text(), "12one") << "cut to the field's LimitText of 5";

    form.field->Password.Set(true);
    form.field->SetFocus();
    Press(Qt::Key_A, Qt::ControlModifier, "\x01");
    EXPECT_EQ(Primary(), "one3.841") << "a password is never offered";
}

TEST_F(PrimarySelectionTest, WithNoPrimarySelectionTheMiddleButtonPastesNothing) {
    QApplication::clipboard()->clear(QClipboard::Selection);
    for (const fw::TextEdit* control :
         {static_cast<fw::TextEdit*>(form.area.get()), static_cast<fw::TextEdit*>(form.field.get())}) {
        MiddleClickAtTheEnd(*control);
    }
    EXPECT_EQ(form.area->Text(), "one");
    EXPECT_EQ(form.field->Text(), "3.841");
}

}  // namespace
