/*
 * Window life-cycle and framework services are exercised here, using windows from NewTestWindow
 * that log each raised event in events. Tests cover the order of events at creation, how a bare
 * Window answers events it does not implement, and exact control lookup by name. Others cover
 * checked casts, closing, which window counts as front after hiding, minimising or user
 * activation, and how the user's close request depends on the close box. The fixture's toolkit
 * records message boxes, beeps, ticks and quit requests for the assertions.
 */
#include "tests/framework/ui/TestWindow.h"

#include "framework/app/Services.h"
#include "framework/ui/BevelButton.h"
#include "framework/ui/Label.h"
#include "framework/ui/TextField.h"

using fw::Ref;

using WindowTest = FrameworkTest;

// Creation raises these four events in this order and appends the window to the end of the window
// list.
TEST_F(WindowTest, NewWindowGetsLayoutAndCreateControlsBeforeItsOtherEvents) {
    auto window = NewTestWindow();
    EXPECT_EQ(window->events, (std::vector<std::string>{"Layout", "CreateControls", "AddMenuHandlers", "Open"}));
    EXPECT_EQ(fw::WindowList().back(), window);
}

// A bare Window implements no events, so user input yields false and RaiseEvent returns an empty
// variant.
TEST_F(WindowTest, AnEventTheClassDoesNotImplementRunsNothingAndYieldsFalse) {
    auto plain = std::dynamic_pointer_cast<fw::Window>(fw::RuntimeNewObject(fw::Window::Lookup_2()));
    plain->Constructor();
    EXPECT_FALSE(plain->UserMouseDown(1, 2));
    EXPECT_FALSE(plain->UserKeyDown("a"));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(fw::RaiseEvent(*plain, "EnableMenuItems")));
}

// Lookup is exact: a different case, a trailing space and an empty name all miss. Adding a second
// control under a name already taken throws.
TEST_F(WindowTest, ControlByNameFindsExactlyWhatWasRegistered) {
    auto window = NewTestWindow();
    auto field = window->Add<fw::TextField>("BCHIfld");
    EXPECT_EQ(window->ControlByName_("BCHIfld"), field);
    EXPECT_EQ(window->ControlByName_("bchifld"), nullptr);
    EXPECT_EQ(window->ControlByName_("BCHIfld "), nullptr);
    EXPECT_EQ(window->ControlByName_(""), nullptr);
    EXPECT_THROW(window->Add<fw::Label>("BCHIfld"), fw::RuntimeException);
}

// CheckCast lets nil through, accepts a base class of the object and throws IllegalCastException
// for an unrelated class. Deref throws NilObjectException on nil.
TEST_F(WindowTest, VerifiedCastPassesNilAndRefusesAnotherClass) {
    auto window = NewTestWindow();
    auto field = window->Add<fw::TextField>("f");
    EXPECT_EQ(fw::CheckCast<fw::TextField>(nullptr, fw::TextField::Lookup_2()), nullptr);
    EXPECT_EQ(fw::CheckCast<fw::RectControl>(field, fw::RectControl::Lookup_2()), field);
    EXPECT_THROW(fw::CheckCast<fw::Label>(field, fw::Label::Lookup_2()), fw::IllegalCastException);
    EXPECT_THROW(fw::Deref(Ref<fw::Label>()), fw::NilObjectException);
}

// Close returns true, raises only Close and removes the window from the window list.
TEST_F(WindowTest, CloseRaisesCloseAndTheWindowLeavesTheList) {
    auto window = NewTestWindow();
    window->events.clear();
    EXPECT_TRUE(window->Close());
    EXPECT_EQ(window->events, std::vector<std::string>{"Close"});
    EXPECT_TRUE(window->IsClosed());
    for (const auto& open : fw::WindowList()) EXPECT_NE(open, window);
}

// Hide takes the window out of front without closing it, and the other window becomes front.
TEST_F(WindowTest, ShowAndTheUsersActivationBringToFrontAndHideKeepsTheWindowOpen) {
    auto first = NewTestWindow();
    auto second = NewTestWindow();
    first->Show();
    EXPECT_EQ(fw::FrontWindow(), first);
    second->UserActivated();
    EXPECT_EQ(fw::FrontWindow(), second);
    first->UserActivated();
    first->Hide();
    EXPECT_EQ(fw::FrontWindow(), second);
    EXPECT_FALSE(first->IsClosed());
}

// A minimised window is passed over when choosing the front window, even after the user activates
// it. Show restores it and brings it to front.
TEST_F(WindowTest, AMinimisedWindowIsNeverInFrontAndShowBringsItBack) {
    auto first = NewTestWindow();
    auto second = NewTestWindow();
    second->UserMinimized(true);
    EXPECT_EQ(fw::FrontWindow(), first) << "the window the user works in, not the minimised one";
    second->UserActivated();
    EXPECT_EQ(fw::FrontWindow(), first);
    second->Show();
    EXPECT_FALSE(second->IsMinimized());
    EXPECT_EQ(fw::FrontWindow(), second);
    EXPECT_EQ(fw::FrontWindow(second.get()), first);
}

// Without a close box, the user's close request reaches the window as a MouseDown. The window
// stays open and remains last in the list.
TEST_F(WindowTest, TheUsersCloseClosesAWindowWithACloseBoxAndClicksOneWithout) {
    auto boxed = NewTestWindow();
    auto bare = NewTestWindow();
    bare->CloseButton.Set(false);
    for (const auto& window : {boxed, bare}) window->events.clear();
    boxed->UserCloseRequest();
    bare->UserCloseRequest();
    EXPECT_EQ(boxed->events, std::vector<std::string>{"Close"});
    EXPECT_TRUE(boxed->IsClosed());
    EXPECT_EQ(bare->events, std::vector<std::string>{"MouseDown"});
    EXPECT_FALSE(bare->IsClosed());
    EXPECT_EQ(fw::WindowList().back(), bare);
}

TEST_F(WindowTest, ServicesReachTheToolkit) {
    fw::MsgBox("hello");
    fw::Beep();
    toolkit.SetTicks(180);
    ASSERT_EQ(toolkit.MessageBoxes().size(), 1u);
    EXPECT_EQ(toolkit.MessageBoxes()[0].text, "hello");
    EXPECT_EQ(toolkit.Beeps(), 1);
    EXPECT_EQ(fw::Ticks(), 180);
    EXPECT_EQ(fw::EndOfLine(), "\n");
    // Quit keeps only its first exit code, so the second call leaves the status at 3.
    fw::Quit(3);
    fw::Quit(4);
    EXPECT_TRUE(toolkit.QuitRequested());
    EXPECT_EQ(toolkit.ExitCode(), 3) << "the first Quit decides the exit status";
}

// Calling Close from inside the Close handler must not raise Close a second time, and the outer
// call still reports success.
TEST_F(WindowTest, ACloseAskedForFromTheWindowsOwnCloseHandlerRaisesCloseOnce) {
    auto window = NewTestWindow();
    window->events.clear();
    window->onClose = [&] { window->Close(); };
    EXPECT_TRUE(window->Close());
    EXPECT_EQ(window->events, std::vector<std::string>{"Close"});
    EXPECT_TRUE(window->IsClosed());
}
