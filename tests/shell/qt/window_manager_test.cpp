// The program under a real window manager, as a desktop user meets it: this
// suite runs on the xcb platform under xvfb-run and starts openbox itself.
// Minimised windows come back when shown and never take the menu commands
// of the window in use; a close request on the About window, which has no
// close box, acts as a click on it; a quit during the splash ends the run at
// once, Ctrl+Q in the About window too; the end of the splash leaves the
// windows as the user arranged them; windows open centred in the area the
// desktop's panels leave, the About window as a dialog, and a window larger
// than that area with its title bar on the screen; and the Edit menu, reached
// with the user's own pointer and keys, offers what it will do on the field.

#include "ProgramFixture.h"

#include "tests/support/Openbox.h"
#include "tests/support/XDisplay.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// openbox centres new windows and dialogs by itself. Told to put every
// window that its program does not place near the top-left corner instead,
// it leaves a window centred only where the program centred it.
constexpr std::string_view kOpenboxConfig = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <applications>
    <application class="*" type="normal"><position force="no"><x>30</x><y>40</y></position></application>
    <application class="*" type="dialog"><position force="no"><x>30</x><y>40</y></position></application>
  </applications>
</openbox_config>
)";

// The width of a panel along the left edge, so that the area windows may
// take is not the whole screen.
constexpr int kPanelWidth = 96;

// How long openbox may take to take the panel and to leave windows the rest
// of the screen, each, on a busy machine.
constexpr int kPanelLimit = 10000;

// Runs openbox on the test's display for the whole suite, beside the panel.
class WindowManager final : public ::testing::Environment {
public:
    void SetUp() override {
        const std::string failure = m_openbox.Start(kOpenboxConfig);
        ASSERT_TRUE(failure.empty()) << failure;
        m_display = std::make_unique<test_support::XDisplay>();
        ASSERT_TRUE(m_display->Open()) << "no X display";
        const unsigned long panel = m_display->AddLeftPanel(kPanelWidth);
        ASSERT_TRUE(m_display->WaitUntilManaged(panel, std::chrono::milliseconds(kPanelLimit)))
            << "openbox did not manage the panel (not in _NET_CLIENT_LIST), mapped again each second";
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_display->WorkArea().x == kPanelWidth; }, kPanelLimit))
            << "openbox manages the panel but did not keep windows off it: the work area (_NET_WORKAREA) starts at x "
            << m_display->WorkArea().x << ", not " << kPanelWidth;
    }
    void TearDown() override {
        m_display.reset();
        m_openbox.Stop();
    }

private:
    test_support::Openbox m_openbox;
    // Holds the panel.
    std::unique_ptr<test_support::XDisplay> m_display;
};

[[maybe_unused]] const auto* const kWindowManager = ::testing::AddGlobalTestEnvironment(new WindowManager);

constexpr int kWait = 5000;

class WindowManagerTest : public ProgramTest {
protected:
    template <class W>
    unsigned long Id() {
        QWidget* frame = Frame<W>();
        return frame ? static_cast<unsigned long>(frame->winId()) : 0;
    }
    template <class W>
    bool WaitForState(const char* state) {
        return QTest::qWaitFor([&] { return x.WmState(Id<W>()) == state; }, kWait);
    }
    template <class W>
    bool WaitUntilActive() {
        return QTest::qWaitFor([&] { return Shown<W>() && Shown<W>()->isActiveWindow(); }, kWait);
    }
    // The user minimises the window, or clicks it to bring it forward, and
    // does so again if the window manager, busy mapping it still, has not
    // taken the first request.
    template <class W>
    bool Minimise() {
        return Repeat([&] { x.Minimise(Id<W>()); }, [&] { return x.WmState(Id<W>()) == "Iconic"; });
    }
    template <class W>
    bool Activate() {
        return Repeat([&] { x.Activate(Id<W>()); }, [&] { return Shown<W>() && Shown<W>()->isActiveWindow(); });
    }
    // A key in the splash's About window brings up the main window at once.
    bool DismissTheSplash() {
        if (!Shown<AboutWnd>()) return false;
        QTest::keyClick(Shown<AboutWnd>(), Qt::Key_Space);
        return WaitUntilActive<ControlWnd>();
    }
    static bool Repeat(const std::function<void()>& request, const std::function<bool()>& done) {
        for (int attempt = 0; attempt < kWait / 500; ++attempt) {
            request();
            if (QTest::qWaitFor(done, 500)) return true;
        }
        return false;
    }
    // The window's frame is centred in the area the window manager leaves to
    // windows, to within what the frame itself may add on one side; where
    // the frame is larger than the area, it starts where the area starts.
    template <class W>
    void ExpectCentred() {
        const auto frame = x.Frame(Id<W>());
        ASSERT_TRUE(frame.has_value());
        const test_support::ScreenRect area = x.WorkArea();
        const std::string& name = W::Lookup_2().Name();
        ExpectCentredAlong(frame->x, frame->width, area.x, area.width, name + " across");
        ExpectCentredAlong(frame->y, frame->height, area.y, area.height, name + " down");
    }
    static void ExpectCentredAlong(int start, int length, int areaStart, int areaLength, const std::string& what) {
        if (length > areaLength) {
            EXPECT_NEAR(start, areaStart, 4) << what << ": larger than the area";
        } else {
            EXPECT_NEAR(start + length / 2, areaStart + areaLength / 2, 4) << what;
        }
    }

    test_support::XDisplay x;
};

TEST_F(WindowManagerTest, AMinimisedWindowComesBackWhenShownAndNeverTakesTheCommandsOfTheWindowInUse) {
    Script script{
        {3500,
         [&] {
             ASSERT_TRUE(WaitUntilActive<ControlWnd>());
             QTest::mouseClick(Control("helpBtn"), Qt::LeftButton);
             ASSERT_TRUE(WaitForState<helpWnd>("Normal"));
             const unsigned long info = Id<helpWnd>();

             // Info minimised, the main window clicked, Info pressed: Info is back in front.
             ASSERT_TRUE(Minimise<helpWnd>());
             ASSERT_TRUE(Activate<ControlWnd>());
             QTest::mouseClick(Control("helpBtn"), Qt::LeftButton);
             EXPECT_TRUE(WaitForState<helpWnd>("Normal"));
             EXPECT_TRUE(WaitUntilActive<helpWnd>());
             EXPECT_EQ(Id<helpWnd>(), info) << "the same window";

             // Info minimised again: File > About in the main window still answers.
             ASSERT_TRUE(Minimise<helpWnd>());
             ASSERT_TRUE(Activate<ControlWnd>());
             EXPECT_TRUE(ChooseIn<ControlWnd>("AboutItem"));
             // The user presses a key in the About window once it is in front.
             ASSERT_TRUE(WaitUntilActive<AboutWnd>());
             QTest::keyClick(Shown<AboutWnd>(), Qt::Key_Space);

             // The main window minimised: Window > Control in Info brings it back.
             ASSERT_TRUE(Minimise<ControlWnd>());
             ASSERT_TRUE(Activate<helpWnd>());
             EXPECT_TRUE(ChooseIn<helpWnd>("ControlItem"));
             EXPECT_TRUE(WaitForState<ControlWnd>("Normal"));
             EXPECT_TRUE(WaitUntilActive<ControlWnd>());
             fw::Quit(0);
         },
         mainWindowShown},
    };
    EXPECT_EQ(PercentMain(), 0);
    EXPECT_TRUE(unhandled.empty()) << unhandled.front();
}

TEST_F(WindowManagerTest, ACloseRequestOnTheAboutWindowActsAsAClickAndKeepsTheOneInstance) {
    QElapsedTimer clock;
    clock.start();
    unsigned long about = 0;
    Script script{
        {800,
         [&] {
             ASSERT_NE(Shown<AboutWnd>(), nullptr);
             about = Id<AboutWnd>();
             x.RequestClose(about);
             ASSERT_TRUE(QTest::qWaitFor([&] { return Shown<ControlWnd>() != nullptr; }, kWait));
             EXPECT_LT(clock.elapsed(), 2000) << "the main window shows at once, not after the splash";
             EXPECT_EQ(Shown<AboutWnd>(), nullptr);
         }},
        {3000,
         [&] {
             for (int round = 0; round < 2; ++round) {
                 ASSERT_TRUE(WaitUntilActive<ControlWnd>());
                 EXPECT_TRUE(ChooseIn<ControlWnd>("AboutItem"));
                 ASSERT_TRUE(WaitForState<AboutWnd>("Normal"));
                 EXPECT_EQ(Id<AboutWnd>(), about) << "File > About shows the splash's window";
                 x.RequestClose(about);
                 EXPECT_TRUE(QTest::qWaitFor([&] { return Shown<AboutWnd>() == nullptr; }, kWait));
             }
             fw::Quit(0);
         }},
    };
    EXPECT_EQ(PercentMain(), 0);
    EXPECT_TRUE(unhandled.empty()) << unhandled.front();
}

TEST_F(WindowManagerTest, WindowsOpenCentredAndTheAboutWindowIsADialog) {
    Script script{
        {3500,
         [&] {
             ASSERT_TRUE(WaitUntilActive<ControlWnd>());
             ExpectCentred<ControlWnd>();
             EXPECT_TRUE(ChooseIn<ControlWnd>("AboutItem"));
             ASSERT_TRUE(WaitUntilActive<AboutWnd>());
             ExpectCentred<AboutWnd>();
             const auto types = x.WindowTypes(Id<AboutWnd>());
             ASSERT_FALSE(types.empty());
             EXPECT_EQ(types.front(), "_NET_WM_WINDOW_TYPE_DIALOG");
             QTest::keyClick(Shown<AboutWnd>(), Qt::Key_Space);
             ASSERT_TRUE(WaitUntilActive<ControlWnd>());
             QTest::mouseClick(Control("helpBtn"), Qt::LeftButton);
             ASSERT_TRUE(WaitUntilActive<helpWnd>());
             ExpectCentred<helpWnd>();
             fw::Quit(0);
         },
         mainWindowShown},
    };
    EXPECT_EQ(PercentMain(), 0);
    EXPECT_TRUE(unhandled.empty()) << unhandled.front();
}

TEST_F(WindowManagerTest, TheEndOfTheSplashLeavesInfoInFrontWhereTheUserOpenedIt) {
    Script script{
        {800,
         [&] {
             // The user dismisses the splash and opens Info while the splash still waits.
             ASSERT_TRUE(DismissTheSplash());
             QTest::mouseClick(Control("helpBtn"), Qt::LeftButton);
             ASSERT_TRUE(WaitUntilActive<helpWnd>());
         }},
        {3000,
         [&] {
             // The splash has ended by now; the window manager has had time to
             // act on anything it asked.
             QTest::qWait(500);
             ASSERT_NE(Shown<helpWnd>(), nullptr);
             EXPECT_TRUE(Shown<helpWnd>()->isActiveWindow()) << "the main window was not raised over Info";
             EXPECT_NE(Shown<ControlWnd>(), nullptr);
             fw::Quit(0);
         }},
    };
    EXPECT_EQ(PercentMain(), 0);
    EXPECT_TRUE(unhandled.empty()) << unhandled.front();
}

// Ctrl+Q in the About window, which has no menu bar: during the splash and
// after File > About, the run ends at once.
class CtrlQInTheAboutWindow : public WindowManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CtrlQInTheAboutWindow, EndsTheRunAtOnceWithStatusZero) {
    const bool afterFileAbout = GetParam();
    QElapsedTimer clock;
    Script script{
        {afterFileAbout ? 3500 : 800,
         [&] {
             if (afterFileAbout) {
                 ASSERT_TRUE(WaitUntilActive<ControlWnd>());
                 EXPECT_TRUE(ChooseIn<ControlWnd>("AboutItem"));
             }
             ASSERT_TRUE(WaitUntilActive<AboutWnd>());
             clock.start();
             QTest::keyClick(Shown<AboutWnd>(), Qt::Key_Q, Qt::ControlModifier);
         }},
    };
    EXPECT_EQ(PercentMain(), 0) << "not the watchdog's status";
    ASSERT_TRUE(clock.isValid());
    EXPECT_LT(clock.elapsed(), 1000) << "the run ended at once";
    EXPECT_TRUE(unhandled.empty()) << unhandled.front();
}

INSTANTIATE_TEST_SUITE_P(About, CtrlQInTheAboutWindow, ::testing::Values(false, true), [](const auto& info) {
    return std::string(info.param ? "AfterFileAbout" : "DuringTheSplash");
});

// A quit during the splash, once a key has brought up the main window.
struct QuitWay {
    const char* name;
    void (*quit)(WindowManagerTest& test, test_support::XDisplay& x, unsigned long main, QWidget* frame);
};

void PrintTo(const QuitWay& way, std::ostream* out) { *out << way.name; }

class QuitDuringTheSplash : public WindowManagerTest, public ::testing::WithParamInterface<QuitWay> {};

TEST_P(QuitDuringTheSplash, EndsTheRunAtOnceWithStatusZero) {
    QElapsedTimer clock;
    Script script{
        {800,
         [&] {
             ASSERT_TRUE(DismissTheSplash());
             clock.start();
             GetParam().quit(*this, x, Id<ControlWnd>(), Shown<ControlWnd>());
         }},
    };
    EXPECT_EQ(PercentMain(), 0);
    ASSERT_TRUE(clock.isValid());
    EXPECT_LT(clock.elapsed(), 1000) << "the run ended without waiting for the splash";
    EXPECT_TRUE(unhandled.empty()) << unhandled.front();
}

INSTANTIATE_TEST_SUITE_P(
    Splash, QuitDuringTheSplash,
    ::testing::Values(QuitWay{"CloseTheMainWindow", [](WindowManagerTest&, test_support::XDisplay& x,
                                                       unsigned long main, QWidget*) { x.RequestClose(main); }},
                      QuitWay{"CtrlQ", [](WindowManagerTest&, test_support::XDisplay&, unsigned long,
                                          QWidget* frame) { QTest::keyClick(frame, Qt::Key_Q, Qt::ControlModifier); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The Edit menu reached from the File menu, by sliding the pointer over or by
// Alt+F and Right, through the X server as a person's pointer and keys come:
// on X11 Qt tells of the menu bar's taking the focus only once the next menu
// is open, so the entries are those of the field that held the focus before.
TEST_F(WindowManagerTest, TheEditMenuReachedFromFileOffersWhatItWillDoOnTheField) {
    Script script{
        {800,
         [&] {
             ASSERT_TRUE(DismissTheSplash());
             QTest::mouseClick(Control("MLRadioButton"), Qt::LeftButton);
             auto* field = qobject_cast<QLineEdit*>(Control("BCHIfld"));
             ASSERT_TRUE(field && field->isVisible());
             field->setFocus();
             QTest::keyClicks(field, "85.3");
             field->setSelection(0, 2);
             QApplication::clipboard()->setText("1");
             auto* bar = qobject_cast<QMenuBar*>(static_cast<QMainWindow*>(Shown<ControlWnd>())->menuWidget());
             ASSERT_TRUE(bar);
             const auto title = [&](int index) {
                 return bar->mapToGlobal(bar->actionGeometry(bar->actions().at(index)).center());
             };
             const auto opened = [&](const char* menuTitle) -> QMenu* {
                 QMenu* open = nullptr;
                 const bool shown = QTest::qWaitFor(
                     [&] {
                         open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                         return open && open->title() == menuTitle;
                     },
                     kWait);
                 return shown ? open : nullptr;
             };
             const auto enabled = [](const QMenu& menu) {
                 std::vector<std::string> entries;
                 for (const QAction* entry : menu.actions()) {
                     if (!entry->isSeparator() && entry->isEnabled()) entries.push_back(entry->text().toStdString());
                 }
                 return entries;
             };
             // Escape until no menu is open and the field has the focus back.
             const auto closeMenus = [&] {
                 for (int i = 0; i < 4 && QApplication::focusWidget() != field; ++i) {
                     x.PressKey("Escape");
                     if (QTest::qWaitFor([&] { return QApplication::focusWidget() == field; }, 500)) return;
                 }
             };
             const std::vector<std::string> expected{"&Undo", "Cu&t", "&Copy", "&Paste", "&Delete", "Select &All"};

             const QPoint file = title(0);
             x.MovePointer(file.x(), file.y());
             x.ClickButton(1);
             ASSERT_TRUE(opened("&File"));
             const QPoint edit = title(1);
             x.MovePointer(edit.x(), edit.y());
             QMenu* slid = opened("&Edit");
             ASSERT_TRUE(slid);
             EXPECT_EQ(enabled(*slid), expected) << "the pointer slid from File to Edit";
             closeMenus();
             ASSERT_EQ(QApplication::focusWidget(), field);

             // The keys go where the window manager put the keyboard's focus.
             ASSERT_TRUE(WaitUntilActive<ControlWnd>());
             x.PressKey("f", "Alt_L");
             ASSERT_TRUE(opened("&File")) << "active: " << (QApplication::activeWindow() ? "a window" : "none")
                                          << ", popup: " << (QApplication::activePopupWidget() ? "open" : "none");
             x.PressKey("Right");
             QMenu* keyed = opened("&Edit");
             ASSERT_TRUE(keyed);
             EXPECT_EQ(enabled(*keyed), expected) << "Alt+F, then Right";
             closeMenus();
             EXPECT_EQ(field->selectedText(), "85");
             fw::Quit(0);
         }},
    };
    EXPECT_EQ(PercentMain(), 0);
    EXPECT_TRUE(unhandled.empty()) << unhandled.front();
}

}  // namespace
