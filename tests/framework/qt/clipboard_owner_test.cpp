// Who holds the clipboard, which only a real X display tells: this suite runs
// on the xcb platform under xvfb-run. A program that holds the clipboard and
// the primary selection and never answers makes each question to it wait
// for Qt's time-out of five seconds: nothing but a chosen paste into an
// editable text asks it anything, and a paste asks once. Where nobody holds
// the clipboard, the X server says so at once and Paste is grey.

#include "NewMenuBar1.h"
#include "QtFixture.h"

#include "tests/support/XDisplay.h"

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include <algorithm>
#include <functional>

namespace {

class ClipboardOwnerTest : public QtToolkitTest {
protected:
    ClipboardOwnerTest() {
        window->MenuBar.Set(NewMenuBar1());
        form.field->Text.Set("12");
        form.area->Text.Set("Help");
    }

    QMenuBar* Bar() {
        auto* frame = static_cast<QMainWindow*>(toolkit.WindowWidget(*window));
        return dynamic_cast<QMenuBar*>(frame->menuWidget());
    }
    // Whether the Edit menu, as it opens, offers Paste.
    bool EditMenuOffersPaste() {
        for (const QAction* title : Bar()->actions()) {
            if (title->text() != "&Edit") continue;
            emit title->menu()->aboutToShow();
            for (const QAction* entry : title->menu()->actions()) {
                if (entry->text() == "&Paste") return entry->isEnabled();
            }
        }
        ADD_FAILURE() << "no Edit > Paste";
        return false;
    }
    // Opens the right-click menu of the text, runs `use` on its Paste entry,
    // and closes it.
    static void WithRightClickPaste(QWidget* text, const std::function<void(QAction&)>& use) {
        auto* scrolled = qobject_cast<QAbstractScrollArea*>(text);
        QWidget* clicked = scrolled ? scrolled->viewport() : text;
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), clicked->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(clicked, &click);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        const QList<QAction*> entries = menu->actions();
        const auto paste = std::find_if(entries.begin(), entries.end(),
                                        [](const QAction* entry) { return entry->text().startsWith("&Paste"); });
        ASSERT_NE(paste, entries.end());
        use(**paste);
        menu->close();
    }
    // A click of the middle button, which pastes the primary selection.
    static void MiddleClick(QWidget* text) {
        auto* scrolled = qobject_cast<QAbstractScrollArea*>(text);
        QWidget* clicked = scrolled ? scrolled->viewport() : text;
        QTest::mouseClick(clicked, Qt::MiddleButton, {}, QPoint(4, clicked->height() / 2));
    }

    QLineEdit* field = WidgetOf<QLineEdit>(*form.field);
    QPlainTextEdit* area = WidgetOf<QPlainTextEdit>(*form.area);
};

TEST_F(ClipboardOwnerTest, NothingButAPasteIntoEditableTextAsksAnOwnerThatNeverAnswersAndAPasteAsksOnce) {
    test_support::XDisplay owner;
    ASSERT_TRUE(owner.Open()) << "this suite needs an X display";
    owner.OwnClipboardAndNeverAnswer();

    // The menus and the right-click menus of editable and read-only texts,
    // the Info window's editable help text among them, open without asking.
    form.field->SetFocus();
    EXPECT_TRUE(EditMenuOffersPaste());
    for (const bool readOnly : {false, true}) {
        form.field->ReadOnly.Set(readOnly);
        form.area->ReadOnly.Set(readOnly);
        for (QWidget* text : {static_cast<QWidget*>(field), static_cast<QWidget*>(area)}) {
            WithRightClickPaste(text, [&](QAction& paste) { EXPECT_EQ(paste.isEnabled(), !readOnly); });
        }
    }
    EXPECT_EQ(owner.ClipboardRequests(), 0) << "opening a menu asked the owner";

    // A read-only text, such as a result field, takes nothing from Ctrl+V or
    // the middle button, and asks nothing.
    for (QWidget* text : {static_cast<QWidget*>(field), static_cast<QWidget*>(area)}) {
        text->setFocus();
        Press(Qt::Key_V, Qt::ControlModifier, "\x16");
        MiddleClick(text);
    }
    EXPECT_EQ(owner.ClipboardRequests(), 0) << "a read-only text asked the owner";
    EXPECT_EQ(form.field->Text(), "12");
    EXPECT_EQ(form.area->Text(), "Help");

    // Each paste into an editable text asks once: by its key, from the
    // right-click menu, and by the middle button in the field and the area.
    form.field->ReadOnly.Set(false);
    form.area->ReadOnly.Set(false);
    form.field->SetFocus();
    Press(Qt::Key_V, Qt::ControlModifier, "\x16");
    EXPECT_EQ(owner.ClipboardRequests(), 1) << "Ctrl+V";
    WithRightClickPaste(field, [](QAction& paste) { paste.trigger(); });
    EXPECT_EQ(owner.ClipboardRequests(), 2) << "the right-click menu's Paste";
    MiddleClick(field);
    EXPECT_EQ(owner.ClipboardRequests(), 3) << "the middle button in the field";
    MiddleClick(area);
    EXPECT_EQ(owner.ClipboardRequests(), 4) << "the middle button in the area";
    EXPECT_EQ(form.field->Text(), "12") << "an owner that gives no text gives nothing to paste";
    EXPECT_EQ(form.area->Text(), "Help");
}

TEST_F(ClipboardOwnerTest, WhereNobodyHoldsTheClipboardPasteIsGreyAndItsKeyPastesNothing) {
    QApplication::clipboard()->clear();
    form.field->SetFocus();
    field->end(false);
    EXPECT_FALSE(EditMenuOffersPaste());
    WithRightClickPaste(field, [](QAction& paste) { EXPECT_FALSE(paste.isEnabled()); });
    WithRightClickPaste(area, [](QAction& paste) { EXPECT_FALSE(paste.isEnabled()); });
    Press(Qt::Key_V, Qt::ControlModifier, "\x16");
    EXPECT_EQ(form.field->Text(), "12");

    // Once something is copied, this program holds the clipboard.
    QApplication::clipboard()->setText("3");
    EXPECT_TRUE(EditMenuOffersPaste());
    Press(Qt::Key_V, Qt::ControlModifier, "\x16");
    EXPECT_EQ(form.field->Text(), "123");
}

}  // namespace
