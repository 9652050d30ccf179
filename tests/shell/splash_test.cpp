// The splash, on the headless tick clock: the About window shows while the
// count of whole seconds advances by 3, then the main window takes over; a
// click or a key in the About window hands over at once. The About window is
// then hidden and comes back with File > About, the same instance each time.

#include "ShellFixture.h"

#include "shell/Attribution.h"
#include "tests/support/ScopedExecutable.h"
#include "tests/support/TempFolder.h"

#include <climits>
#include <functional>
#include <ostream>

namespace {

struct WaitCase {
    const char* name;
    std::int32_t startTicks;
    std::int32_t ticksPerYield;
    int passes;
};

std::ostream& operator<<(std::ostream& out, const WaitCase& test) { return out << test.name; }

class SplashWait : public ShellTest, public ::testing::WithParamInterface<WaitCase> {};

// The wait tests before each pass and compares whole seconds: the count read
// on the latest pass against the start count, the current count starting at 0.
const WaitCase kWaits[] = {
    {"OneSecondPerPass", 0, 60, 4},
    {"ADifferenceOfTwoGoesOn", 0, 179, 3},
    {"ADifferenceOfThreeEnds", 0, 180, 2},
    {"StartCountMinusTwoStillWaits", -120, 60, 4},
    {"StartCountMinusThreeMakesNoPass", -180, 60, 0},
    {"TheLowestTickCountMakesNoPass", INT32_MIN, 60, 0},
};

INSTANTIATE_TEST_SUITE_P(Splash, SplashWait, ::testing::ValuesIn(kWaits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(SplashWait, PassesWhileTheCountLagsThenHandsOverToTheMainWindow) {
    const WaitCase& test = GetParam();
    toolkit.SetTicks(test.startTicks);
    ticksPerYield = test.ticksPerYield;
    int aboutShownOnEveryPass = 0;
    onYield = [&] { aboutShownOnEveryPass += Live<AboutWnd>() && Live<AboutWnd>()->Visible(); };

    const auto invisible = InvisibleWnd::Instance();

    EXPECT_EQ(toolkit.Yields(), test.passes);
    EXPECT_EQ(aboutShownOnEveryPass, test.passes);
    ASSERT_NE(Live<AboutWnd>(), nullptr) << "hidden, not closed";
    EXPECT_FALSE(Live<AboutWnd>()->Visible());
    EXPECT_EQ(Live<InvisibleWnd>(), invisible) << "the splash found the window it runs in";
    EXPECT_FALSE(invisible->Visible());
    ASSERT_NE(Live<ControlWnd>(), nullptr);
    EXPECT_TRUE(Live<ControlWnd>()->Visible());
    EXPECT_EQ(fw::FrontWindow(), Live<ControlWnd>());
}

// A click on the window or on its picture, or any key: each hides the About
// window, shows the main window and claims nothing.
struct Dismissal {
    const char* name;
    bool (*act)(AboutWnd& about);
};

const Dismissal kDismissals[] = {
    {"ClickOnTheWindow", [](AboutWnd& about) { return about.UserMouseDown(400, 10); }},
    {"ClickOnThePicture", [](AboutWnd& about) { return fw::Deref(about.Canvas1()).UserMouseDown(5, 5); }},
    {"Key", [](AboutWnd& about) { return about.UserKeyDown("q"); }},
    {"Return", [](AboutWnd& about) { return about.UserKeyDown("\r"); }},
    // A window manager may offer a close box the window does not have.
    {"CloseRequest",
     [](AboutWnd& about) {
         about.UserCloseRequest();
         return false;
     }},
};

TEST_F(ShellTest, AClickOrKeyDuringTheWaitShowsTheMainWindowAtOnceAndTheSplashEndsAsUsual) {
    for (const Dismissal& dismissal : kDismissals) {
        SCOPED_TRACE(dismissal.name);
        fw::ReleaseAllWindows();
        fw::ReleaseImplicitWindows();
        int pass = 0;
        fw::Ref<ControlWnd> shownDuringTheWait;
        onYield = [&] {
            if (++pass != 2) return;
            EXPECT_EQ(Live<ControlWnd>(), nullptr);
            EXPECT_FALSE(dismissal.act(fw::Deref(Live<AboutWnd>())));
            EXPECT_FALSE(Live<AboutWnd>()->Visible());
            shownDuringTheWait = Live<ControlWnd>();
            ASSERT_NE(shownDuringTheWait, nullptr);
            EXPECT_TRUE(shownDuringTheWait->Visible());
        };
        InvisibleWnd::Instance();
        EXPECT_GT(pass, 2) << "the wait went on to its end";
        EXPECT_EQ(Live<ControlWnd>(), shownDuringTheWait);
        EXPECT_TRUE(shownDuringTheWait->Visible());
        EXPECT_FALSE(Live<AboutWnd>()->Visible());
        EXPECT_FALSE(Live<InvisibleWnd>()->Visible());
    }
}

// Once a key has brought up the main window during the wait, the user
// arranges the windows; the end of the wait leaves them so.
struct Arrangement {
    const char* name;
    std::function<void(ControlWnd& main)> arrange;
    std::function<void(ControlWnd& main)> check;
};

TEST_F(ShellTest, AfterADismissalTheEndOfTheWaitLeavesTheWindowsAsTheUserArrangedThem) {
    const Arrangement arrangements[] = {
        {"InfoInFront", [](ControlWnd& main) { fw::Deref(main.helpBtn()).UserMouseDown(10, 10); },
         [](ControlWnd& main) {
             EXPECT_EQ(fw::FrontWindow(), Live<helpWnd>()) << "not the main window over Info";
             EXPECT_TRUE(main.Visible());
         }},
        {"AboutShownAgain", [](ControlWnd&) { EXPECT_TRUE(Choose("AboutItem")); },
         [](ControlWnd&) {
             EXPECT_TRUE(Live<AboutWnd>()->Visible()) << "the About box the user asked for stays";
             EXPECT_EQ(fw::FrontWindow(), Live<AboutWnd>());
         }},
        {"MainWindowMinimised", [](ControlWnd& main) { main.UserMinimized(true); },
         [](ControlWnd& main) { EXPECT_TRUE(main.IsMinimized()); }},
    };
    for (const Arrangement& arrangement : arrangements) {
        SCOPED_TRACE(arrangement.name);
        fw::ReleaseAllWindows();
        fw::ReleaseImplicitWindows();
        int pass = 0;
        onYield = [&] {
            if (++pass != 2) return;
            Live<AboutWnd>()->UserKeyDown(" ");
            arrangement.arrange(fw::Deref(Live<ControlWnd>()));
        };
        InvisibleWnd::Instance();
        EXPECT_GT(pass, 2) << "the wait went on to its end";
        arrangement.check(fw::Deref(Live<ControlWnd>()));
        EXPECT_FALSE(Live<InvisibleWnd>()->Visible());
    }
}

// The user quits while the splash waits, once a key has brought up the main
// window: the wait ends at once and the splash shows and builds nothing more.
struct QuitDuringTheWait {
    const char* name;
    void (*quit)(ControlWnd& main);
};

std::ostream& operator<<(std::ostream& out, const QuitDuringTheWait& test) { return out << test.name; }

class SplashQuit : public ShellTest, public ::testing::WithParamInterface<QuitDuringTheWait> {};

INSTANTIATE_TEST_SUITE_P(
    Splash, SplashQuit,
    ::testing::Values(QuitDuringTheWait{"CloseTheMainWindow", [](ControlWnd& main) { main.UserCloseRequest(); }},
                      QuitDuringTheWait{"FileQuit",
                                        [](ControlWnd& main) { EXPECT_TRUE(main.RunMenuHandler("FileQuit")); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(SplashQuit, EndsTheWaitAtOnceAndNothingIsShownOrBuiltAfterwards) {
    int pass = 0;
    fw::Ref<ControlWnd> main;
    onYield = [&] {
        if (++pass != 2) return;
        Live<AboutWnd>()->UserKeyDown(" ");
        main = Live<ControlWnd>();
        GetParam().quit(fw::Deref(main));
    };
    InvisibleWnd::Instance();
    EXPECT_EQ(pass, 2) << "no pass after the quit";
    EXPECT_TRUE(toolkit.QuitRequested());
    EXPECT_EQ(toolkit.ExitCode(), 0);
    EXPECT_EQ(Live<ControlWnd>(), main->IsClosed() ? nullptr : main) << "no second main window";
    EXPECT_FALSE(Live<AboutWnd>()->Visible());
}

TEST_F(ShellTest, FileAboutShowsTheSplashsAboutWindowAgainAndAClickOrKeyDismissesIt) {
    InvisibleWnd::Instance();
    const auto about = Live<AboutWnd>();
    const auto main = Live<ControlWnd>();
    for (const Dismissal& dismissal : kDismissals) {
        SCOPED_TRACE(dismissal.name);
        EXPECT_TRUE(Choose("AboutItem"));
        // The user brings the main window forward and chooses About again
        // while the About window is still shown behind it.
        main->UserActivated();
        EXPECT_TRUE(Choose("AboutItem"));
        EXPECT_TRUE(about->Visible());
        EXPECT_EQ(fw::FrontWindow(), about);
        EXPECT_FALSE(dismissal.act(*about));
        EXPECT_FALSE(about->Visible());
        EXPECT_EQ(fw::FrontWindow(), main);
    }
    EXPECT_EQ(Live<AboutWnd>(), about);
    EXPECT_EQ(Live<ControlWnd>(), main);
    EXPECT_EQ(about->Controls().size(), 2u) << "nothing was created again";
}

TEST_F(ShellTest, TheAboutWindowShowsItsPictureAboveTheAttributionLine) {
    const auto about = AboutWnd::Instance();
    EXPECT_EQ(about->Width(), 480);
    EXPECT_EQ(about->Title(), "");
    EXPECT_FALSE(about->CloseButton());
    EXPECT_EQ(about->MenuBar(), nullptr);
    const auto picture = fw::Deref(about->Canvas1()).Backdrop();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 250);
    const auto& line = fw::Deref(about->StaticText2());
    EXPECT_EQ(line.Text(), kAttributionLine);
    EXPECT_EQ(line.TextSize(), 10.0f);
    EXPECT_TRUE(line.Bold());
}

// The pictures are kept for the life of the process once loaded, so the
// case without one runs in a process of its own.
TEST(AboutWindowDeathTest, WorksWithoutAPicture) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            test_support::TempFolder empty;
            test_support::ScopedExecutable executable(empty.Path() / "bin" / "varnelstrophe");
            fw::HeadlessToolkit toolkit;
            const auto about = AboutWnd::Instance();
            const bool claimed = about->UserMouseDown(1, 1);
            const bool works = fw::Deref(about->Canvas1()).Backdrop() == nullptr && !claimed && !about->Visible() &&
                               ControlWnd::Instance()->Visible();
            std::exit(works ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
