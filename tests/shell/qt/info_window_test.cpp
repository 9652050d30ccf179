// The Info window on the offscreen platform, as a reader meets it: its text
// has the focus as the window opens, so the page keys, Select All and Copy
// act at once and the Edit menu offers what the text can do; and a screen
// reader names the text by the window's title.

#include "framework/qt/QtToolkit.h"
#include "framework/ui/ImplicitWindows.h"
#include "shell/MenuBar1.h"
#include "shell/helpWnd.h"
#include "tests/framework/qt/ActivateWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class InfoWindowTest : public ::testing::Test {
protected:
    InfoWindowTest() { MenuBar1::implicitInstance_.Exit_2(); }
    ~InfoWindowTest() override { MenuBar1::implicitInstance_.Exit_2(); }

    // Whether the Edit menu's entry of that text is enabled as the user opens the menu.
    static bool EditEntryEnabled(QWidget* frame, const QString& text) {
        for (QMenu* menu : static_cast<QMainWindow*>(frame)->menuWidget()->findChildren<QMenu*>()) {
            if (menu->menuAction()->text() != "&Edit") continue;
            emit menu->aboutToShow();
            for (const QAction* entry : menu->actions()) {
                if (entry->text() == text) return entry->isEnabled();
            }
        }
        ADD_FAILURE() << "no entry " << text.toStdString();
        return false;
    }

    fw::QtToolkit toolkit;
};

TEST_F(InfoWindowTest, OpensWithItsTextFocusedSoKeysAndTheEditMenuActAtOnce) {
    const auto info = helpWnd::Instance();
    QWidget* frame = toolkit.WindowWidget(*info);
    ASSERT_TRUE(ActivateWhenShown(frame));
    auto* text = dynamic_cast<QPlainTextEdit*>(toolkit.ControlWidget(fw::Deref(info->EditField1())));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), text);
    EXPECT_TRUE(EditEntryEnabled(frame, "Select &All"));
    EXPECT_FALSE(EditEntryEnabled(frame, "&Copy")) << "nothing is selected yet";

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    EXPECT_GT(text->verticalScrollBar()->value(), 0) << "the page key scrolls the text";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(text->textCursor().selectedText().size(), text->toPlainText().size());
    EXPECT_TRUE(EditEntryEnabled(frame, "&Copy"));
    EXPECT_FALSE(EditEntryEnabled(frame, "Select &All")) << "all of it is selected";
}

TEST_F(InfoWindowTest, AScreenReaderNamesTheTextByTheWindowsTitle) {
    const auto info = helpWnd::Instance();
    QAccessibleInterface* text =
        QAccessible::queryAccessibleInterface(toolkit.ControlWidget(fw::Deref(info->EditField1())));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(QAccessible::Name), "Info");
    EXPECT_EQ(text->role(), QAccessible::EditableText);
    ASSERT_NE(text->textInterface(), nullptr) << "the help text itself stays readable";
    EXPECT_EQ(text->textInterface()->text(0, 26).toStdString(), "Chi-Square Difference Test");
}

}  // namespace
