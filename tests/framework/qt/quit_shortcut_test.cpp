// The quit shortcut in a window that shows no menu bar of its own: the quit
// item of the application's menu bar answers it there, since quitting acts
// from every window; other keys stay with the window and its controls.

#include "NewMenuBar1.h"
#include "QtFixture.h"

#include "framework/app/Application.h"
#include "framework/app/Runtime.h"

#include <QLineEdit>

namespace {

// Gives the application a menu bar with a quit item and registers it as the runtime's application
// object, while the fixture's window keeps no menu bar of its own. The destructor clears the
// registration so that no later test finds this application.
class QuitShortcutTest : public QtToolkitTest {
protected:
    QuitShortcutTest() {
        application->MenuBar.Set(NewMenuBar1());
        fw::RuntimeRegisterAppObject_(application);
    }
    ~QuitShortcutTest() override { fw::RuntimeRegisterAppObject_(nullptr); }

    QWidget* Frame() const { return toolkit.WindowWidget(*window); }

    fw::Ref<fw::Application> application =
        fw::CheckCast<fw::Application>(fw::RuntimeNewObject(fw::Application::Lookup_2()), fw::Application::Lookup_2());
};

TEST_F(QuitShortcutTest, AWindowWithoutAMenuBarQuitsOnTheApplicationsQuitShortcut) {
    ASSERT_EQ(window->MenuBar(), nullptr);
    QTest::keyClick(Frame(), Qt::Key_Q, Qt::ControlModifier);
    // AskedQuit() gives 0 when the quit item acted, against -1 in the tests where nothing quits.
    EXPECT_EQ(AskedQuit(), 0);

    // From a focused text field too, which never sees the key.
    form.field->SetFocus();
    // The text is the control character that Ctrl+Q types; neither the recorder nor the
    // unhandled-exception hook should see anything.
    Press(Qt::Key_Q, Qt::ControlModifier, "\x11");
    EXPECT_EQ(AskedQuit(), 0);
    EXPECT_TRUE(recorder->keys.empty());
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(QuitShortcutTest, TheWindowsBindingComesFirstAsInAMenuBar) {
    int bound = 0;
    // A FileQuit handler on the window itself returns true, so the key stops there and never
    // reaches the application's item.
    window->AddMenuHandler_("FileQuit", [&bound](fw::Object&, std::span<const fw::Variant>) -> fw::Variant {
        ++bound;
        return true;
    });
    QTest::keyClick(Frame(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(bound, 1);
    EXPECT_EQ(AskedQuit(), -1) << "the binding handled it";
}

TEST_F(QuitShortcutTest, OtherKeysStayWithTheWindowAndItsControls) {
    form.field->Text.Set("85.3");
    form.field->SetFocus();
    auto* edit = WidgetOf<QLineEdit>(*form.field);
    Press(Qt::Key_A, Qt::ControlModifier, "\x01");
    EXPECT_EQ(edit->selectedText(), "85.3") << "the field keeps its own Ctrl shortcuts";
    Press(Qt::Key_W, Qt::ControlModifier, "\x17");
    Press(Qt::Key_Q, Qt::NoModifier, "q");
    EXPECT_EQ(recorder->keys, std::vector<std::string>{"q"});
    EXPECT_EQ(AskedQuit(), -1);
}

TEST_F(QuitShortcutTest, WithoutAQuitItemOrWithItsShortcutChangedCtrlQDoesNothing) {
    const fw::Ref<fw::MenuItem> quit = application->MenuBar()->Lookup_("FileQuit");
    // The item's shortcut is read as it stands at each key, and its Cmd answers to Ctrl here, so
    // Ctrl+K now quits and Ctrl+Q does nothing.
    quit->KeyboardShortcut.Set("Cmd+K");
    QTest::keyClick(Frame(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(AskedQuit(), -1);
    QTest::keyClick(Frame(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(AskedQuit(), 0) << "the item's shortcut as it is now";

    // With AutoEnable off the item is disabled, and a disabled item's shortcut asks no quit.
    quit->AutoEnable.Set(false);
    QTest::keyClick(Frame(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(AskedQuit(), -1) << "a disabled item does nothing";

    application->MenuBar.Set(nullptr);
    QTest::keyClick(Frame(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(AskedQuit(), -1);
}

}  // namespace
