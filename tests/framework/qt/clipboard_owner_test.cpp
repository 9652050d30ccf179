// A program that owns the clipboard and never answers, which only a real X
// display has: this suite runs on the xcb platform under xvfb-run. Each
// question to such an owner waits for Qt's time-out of five seconds.

#include "QtFixture.h"

#include "shell/MenuBar1.h"
#include "tests/support/XDisplay.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include <algorithm>

namespace {

TEST_F(QtToolkitTest, MenusAskAnOwnerThatNeverAnswersNothingAndPasteAsksItOnce) {
    auto menus = fw::CheckCast<MenuBar1>(fw::RuntimeNewObject(MenuBar1::Lookup_2()), MenuBar1::Lookup_2());
    fw::CallMethod(*menus, "Constructor");
    window->MenuBar.Set(menus);
    form.field->Text.Set("12");
    form.field->SetFocus();
    WidgetOf<QLineEdit>(*form.field)->end(false);

    test_support::XDisplay owner;
    ASSERT_TRUE(owner.Open()) << "this suite needs an X display";
    owner.OwnClipboardAndNeverAnswer();

    auto* frame = static_cast<QMainWindow*>(toolkit.WindowWidget(*window));
    auto* bar = dynamic_cast<QMenuBar*>(frame->menuWidget());
    ASSERT_TRUE(bar);
    for (const QAction* title : bar->actions()) emit title->menu()->aboutToShow();
    EXPECT_EQ(owner.ClipboardRequests(), 0) << "opening the menus asked the owner";

    // The right-click menus of a field and of a read-only text area, such
    // as the Info window's, open without asking the owner either.
    form.area->Text.Set("Help");
    form.area->ReadOnly.Set(true);
    auto* area = WidgetOf<QPlainTextEdit>(*form.area);
    for (QWidget* clicked : {static_cast<QWidget*>(WidgetOf<QLineEdit>(*form.field)), area->viewport()}) {
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), clicked->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(clicked, &click);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        EXPECT_EQ(owner.ClipboardRequests(), 0) << "a right-click menu asked the owner";
        menu->close();
    }

    // Paste, by its key or from the right-click menu, asks once.
    form.field->SetFocus();
    Press(Qt::Key_V, Qt::ControlModifier, "\x16");
    EXPECT_EQ(owner.ClipboardRequests(), 1);
    EXPECT_EQ(form.field->Text(), "12") << "an owner that gives no text gives nothing to paste";
    auto* field = WidgetOf<QLineEdit>(*form.field);
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), field->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(field, &click);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    const QList<QAction*> entries = menu->actions();
    const auto paste = std::find_if(entries.begin(), entries.end(),
                                    [](const QAction* entry) { return entry->text().startsWith("&Paste"); });
    ASSERT_NE(paste, entries.end());
    EXPECT_TRUE((*paste)->isEnabled());
    (*paste)->trigger();
    menu->close();
    EXPECT_EQ(owner.ClipboardRequests(), 2);
    EXPECT_EQ(form.field->Text(), "12");
}

}  // namespace
