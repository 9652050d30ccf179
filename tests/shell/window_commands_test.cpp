// The main window's commands that lead to the shell's windows and out of the
// program, and the Info window's way back: Info (button and menu), File >
// About, File > Quit, the main window's close, the banner hover, Window >
// Control, and the menu bindings of both windows.

#include "ShellFixture.h"

#include "framework/core/Delegate.h"
#include "framework/ui/BevelButton.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/Label.h"
#include "shell/ProgramClass.h"

#include <string>
#include <vector>

namespace {

class WindowCommandsTest : public ShellTest {
protected:
    WindowCommandsTest() : main(ControlWnd::Instance()) {}

    bool PressInfo() { return fw::Deref(main->helpBtn()).UserMouseDown(10, 10); }

    fw::Ref<ControlWnd> main;
};

TEST_F(WindowCommandsTest, InfoByButtonOrMenuShowsTheOneInfoWindowAsTheUserLeftIt) {
    EXPECT_FALSE(PressInfo()) << "the button claims no click";
    const auto info = Live<helpWnd>();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->Visible());
    EXPECT_EQ(info->Title(), "Info");
    EXPECT_EQ(info->MenuBar(), MenuBar1::Instance()) << "the one bar";
    auto& text = fw::Deref(info->EditField1());
    text.Text.Set("typed over");

    main->UserActivated();
    EXPECT_TRUE(Choose("InfoItem")) << "the menu command is handled";
    EXPECT_EQ(Live<helpWnd>(), info);
    EXPECT_EQ(fw::FrontWindow(), info);
    main->UserActivated();
    EXPECT_FALSE(PressInfo());
    EXPECT_EQ(Live<helpWnd>(), info);
    EXPECT_EQ(text.Text(), "typed over");
    EXPECT_EQ(main->BCHIfld()->Text(), "") << "the form is left alone";
}

TEST_F(WindowCommandsTest, InfoAfterTheUserClosedTheInfoWindowBuildsANewOneWithTheStoredText) {
    PressInfo();
    const auto closed = Live<helpWnd>();
    const std::string stored = fw::Deref(closed->EditField1()).Text();
    fw::Deref(closed->EditField1()).Text.Set("typed over");
    EXPECT_TRUE(closed->Close());
    EXPECT_EQ(Live<helpWnd>(), nullptr);

    EXPECT_TRUE(Choose("InfoItem"));
    const auto fresh = Live<helpWnd>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, closed);
    const auto& text = fw::Deref(fresh->EditField1());
    EXPECT_EQ(text.Text(), stored);
    EXPECT_EQ(text.Text().substr(0, 27), "Chi-Square Difference Test\r");
    EXPECT_FALSE(text.ReadOnly());
    EXPECT_EQ(fresh->MenuBar(), MenuBar1::Instance());
}

TEST_F(WindowCommandsTest, WindowControlInTheInfoWindowShowsTheMainWindowAndLeavesTheInfoWindowOpen) {
    PressInfo();
    const auto info = Live<helpWnd>();
    main->BCHIfld()->Text.Set("85.3");
    main->Hide();
    ASSERT_EQ(fw::FrontWindow(), info);

    EXPECT_TRUE(Choose("ControlItem"));
    EXPECT_EQ(fw::FrontWindow(), main);
    EXPECT_TRUE(main->Visible());
    EXPECT_EQ(main->BCHIfld()->Text(), "85.3");
    EXPECT_TRUE(info->Visible());
    EXPECT_EQ(Live<helpWnd>(), info);
}

TEST_F(WindowCommandsTest, InfoOpensWithItsTextFocusedEachTimeItIsBuilt) {
    for (int built = 0; built < 2; ++built) {
        main->UserActivated();
        EXPECT_TRUE(Choose("InfoItem"));
        const auto info = Live<helpWnd>();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->Focus(), info->EditField1());
        EXPECT_TRUE(info->Close());
    }
    EXPECT_EQ(main->Focus(), nullptr) << "the main window's focus is its own";
}

TEST_F(WindowCommandsTest, EachWindowHandlesOnlyTheItemsItBinds) {
    // The main window binds FileQuit, InfoItem and AboutItem; the Info window
    // ControlItem only. What is left goes to the toolkit's own actions.
    const std::vector<std::string> items{"FileQuit", "AboutItem", "InfoItem", "ControlItem", "EditCopy"};
    std::vector<std::string> handledByMain;
    for (const std::string& item : items) {
        if (Choose(item.c_str())) handledByMain.push_back(item);
        main->UserActivated();
    }
    EXPECT_EQ(handledByMain, (std::vector<std::string>{"FileQuit", "AboutItem", "InfoItem"}));

    PressInfo();
    std::vector<std::string> handledByInfo;
    for (const std::string& item : items) {
        Live<helpWnd>()->UserActivated();
        if (Choose(item.c_str())) handledByInfo.push_back(item);
    }
    EXPECT_EQ(handledByInfo, (std::vector<std::string>{"ControlItem"}));
}

// Each way out of the main window on its own, with the Info and About
// windows open behind it: the first Quit decides the exit status, so only a
// fresh run shows which status a way out asks for.
class QuitTest : public WindowCommandsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(QuitTest, QuitsWithZeroAndLeavesTheOtherWindowsAlone) {
    const bool byMenu = GetParam();
    PressInfo();
    main->UserActivated();
    EXPECT_TRUE(Choose("AboutItem"));
    main->UserActivated();

    if (byMenu) {
        EXPECT_TRUE(Choose("FileQuit"));
    } else {
        EXPECT_TRUE(main->Close()) << "nothing refuses the close";
        EXPECT_TRUE(main->IsClosed());
    }

    EXPECT_TRUE(toolkit.QuitRequested());
    EXPECT_EQ(toolkit.ExitCode(), 0);
    EXPECT_TRUE(fw::Deref(Live<helpWnd>()).Visible());
    EXPECT_TRUE(fw::Deref(Live<AboutWnd>()).Visible());
}

INSTANTIATE_TEST_SUITE_P(WindowCommands, QuitTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "FileQuit" : "Close"); });

TEST_F(WindowCommandsTest, TheAttributionLineShowsWhileThePointerIsOverTheBanner) {
    auto& banner = fw::Deref(main->titleCANVAS());
    auto& line = fw::Deref(main->copyLabel());
    EXPECT_FALSE(line.Visible());
    banner.UserMouseEnter();
    EXPECT_TRUE(line.Visible());
    banner.UserMouseEnter();
    EXPECT_TRUE(line.Visible());
    banner.UserMouseExit();
    EXPECT_FALSE(line.Visible());
}

// A main window that records the menu bindings it is asked to make, then
// makes them as any window does.
class SpyWnd : public ControlWnd {
    VARNEL_CLASS_TABLE

    std::vector<std::string> bindings;
};

void SpyWnd::ctblinit_2() {
    if (ctbl_2) return;
    const fw::ClassRecord& parent = ControlWnd::Lookup_2();
    fw::ClassRecord& record = fw::RuntimeNewClass(ctbl_2, "SpyWnd.SpyWnd", &parent, &fw::MakeInstance<SpyWnd>);
    const fw::MethodCode inherited = parent.Method("_AddMenuHandler");
    record.OverrideMethod(
        "_AddMenuHandler", "( String, Delegate )",
        [inherited](fw::Object& self, std::span<const fw::Variant> args) -> fw::Variant {
            const auto delegate = std::get<fw::Ref<fw::Object>>(args[1]);
            const auto& bound = dynamic_cast<const fw::Delegate&>(*delegate);
            dynamic_cast<SpyWnd&>(self).bindings.push_back(std::get<std::string>(args[0]) + " " + bound.Signature() +
                                                           (bound.Indirect() ? " indirect" : " held"));
            return inherited(self, args);
        });
}

TEST_F(WindowCommandsTest, TheMainWindowBindsItsThreeItemsInOrderOnTheWindowThatReceivesTheEvent) {
    auto spy = fw::CheckCast<SpyWnd>(fw::RuntimeNewObject(SpyWnd::Lookup_2()), SpyWnd::Lookup_2());
    fw::Call(*spy, "Constructor");
    const std::vector<std::string> expected{"FileQuit (  ) as Boolean held", "InfoItem (  ) as Boolean held",
                                            "AboutItem (  ) as Boolean held"};
    EXPECT_EQ(spy->bindings, expected);

    // Raised with another main window as its argument, the bindings are made
    // on the receiver and run the argument's methods.
    spy->bindings.clear();
    fw::Call(*spy, "AddMenuHandlers", std::static_pointer_cast<fw::Window>(main));
    EXPECT_EQ(spy->bindings, expected);
    EXPECT_TRUE(spy->RunMenuHandler("InfoItem"));
    EXPECT_NE(Live<helpWnd>(), nullptr);
}

}  // namespace
