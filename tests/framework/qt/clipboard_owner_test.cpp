// A program that owns the clipboard and never answers, which only a real X
// display has: this suite runs on the xcb platform under xvfb-run. Each
// question to such an owner waits for Qt's time-out of five seconds.

#include "QtFixture.h"

#include "shell/MenuBar1.h"
#include "tests/support/XDisplay.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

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

    Press(Qt::Key_V, Qt::ControlModifier, "\x16");
    EXPECT_EQ(owner.ClipboardRequests(), 1);
    EXPECT_EQ(form.field->Text(), "12") << "an owner that gives no text gives nothing to paste";
}

}  // namespace
