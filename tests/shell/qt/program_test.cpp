// The program as it runs: its main function inside this process on the
// offscreen platform, with the user's input scheduled by timers while the
// splash waits and the event loop runs.

#include "difference_window/ControlWnd.h"
#include "framework/app/Services.h"
#include "framework/menus/MenuItem.h"
#include "framework/qt/MenuCommands.h"
#include "framework/qt/QtToolkit.h"
#include "framework/qt/Unhandled.h"
#include "framework/ui/ImplicitWindows.h"
#include "shell/AboutWnd.h"
#include "shell/MenuBar1.h"
#include "shell/Startup.h"
#include "shell/helpWnd.h"

#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Steps that run one after another, each the given milliseconds after the
// one before, from inside whatever event loop is turning.
class Script {
public:
    Script(std::initializer_list<std::pair<int, std::function<void()>>> steps) : m_steps(steps) { Next(); }

private:
    void Next() {
        if (m_at == m_steps.size()) return;
        const auto& [delay, step] = m_steps[m_at++];
        QTimer::singleShot(delay, [this, step] {
            step();
            Next();
        });
    }

    std::vector<std::pair<int, std::function<void()>>> m_steps;
    std::size_t m_at = 0;
};

class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() {
        fw::SetUnhandledExceptionHandler(
            [this](std::exception_ptr error) { unhandled.push_back(fw::DescribeException(error)); });
        // A script that fails half-way still ends the run, with a status of its own.
        m_watchdog.setSingleShot(true);
        QObject::connect(&m_watchdog, &QTimer::timeout, [] { fw::Quit(99); });
        m_watchdog.start(20000);
    }
    ~ProgramTest() override { fw::SetUnhandledExceptionHandler({}); }

    template <class W>
    QWidget* Shown() {
        const fw::Ref<fw::Window> window = fw::GetImplicitWindow_(W::Lookup_2().Name());
        QWidget* widget = window ? toolkit.WindowWidget(*window) : nullptr;
        return widget && widget->isVisible() ? widget : nullptr;
    }
    QWidget* Control(const char* name) {
        const auto main = fw::GetImplicitWindow_(ControlWnd::Lookup_2().Name());
        return toolkit.ControlWidget(fw::Deref(fw::ControlNamed<fw::RectControl>(fw::Deref(main), name)));
    }
    static void Choose(const char* itemName) { fw::ChooseMenuItem(fw::Deref(MenuBar1::Instance()->Lookup_(itemName))); }

    fw::QtToolkit toolkit;
    std::vector<std::string> unhandled;

private:
    QTimer m_watchdog;
};

TEST_F(ProgramTest, AboutShowsThenTheMainWindowCalculatesAndClosingItEndsTheRunWithZeroWithInfoAndAboutOpen) {
    std::string probability;
    Script script{
        {1000,
         [&] {
             EXPECT_NE(Shown<AboutWnd>(), nullptr) << "the splash shows the About window";
             EXPECT_EQ(Shown<ControlWnd>(), nullptr);
         }},
        {3000,
         [&] {
             EXPECT_EQ(Shown<AboutWnd>(), nullptr);
             ASSERT_NE(Shown<ControlWnd>(), nullptr) << "the main window follows the splash";
             QTest::mouseClick(Control("MLRadioButton"), Qt::LeftButton, {}, QPoint(5, 5));
             for (const auto& [field, typed] :
                  {std::pair{"BCHIfld", "85.3"}, {"BDFfld", "40"}, {"NCHIfld", "92.1"}, {"NDFfld", "42"}}) {
                 QTest::keyClicks(Control(field), typed);
             }
             QTest::mouseClick(Control("computeBtn"), Qt::LeftButton);
             probability = ControlWnd::Instance()->RPfld()->Text();
             // The Info and About windows open in front do not keep the run going.
             QTest::mouseClick(Control("helpBtn"), Qt::LeftButton);
             ControlWnd::Instance()->UserActivated();
             Choose("AboutItem");
             EXPECT_NE(Shown<helpWnd>(), nullptr);
             EXPECT_NE(Shown<AboutWnd>(), nullptr);
             Shown<ControlWnd>()->close();
         }},
    };
    EXPECT_EQ(PercentMain(), 0);
    EXPECT_EQ(probability, ".0334");
    EXPECT_TRUE(unhandled.empty()) << unhandled.front();
}

TEST_F(ProgramTest, InfoControlAboutAndQuitFromTheInfoWindowAsTheUserMeetsThem) {
    Script script{
        {500,
         [&] {
             // A key in the About window during the splash shows the main window at once.
             ASSERT_NE(Shown<AboutWnd>(), nullptr);
             QTest::keyClick(Shown<AboutWnd>(), Qt::Key_Space);
             EXPECT_EQ(Shown<AboutWnd>(), nullptr);
             EXPECT_NE(Shown<ControlWnd>(), nullptr);
         }},
        {3000,
         [&] {
             QTest::mouseClick(Control("helpBtn"), Qt::LeftButton);
             ASSERT_NE(Shown<helpWnd>(), nullptr);
             ASSERT_TRUE(QTest::qWaitForWindowActive(Shown<helpWnd>()));
             Choose("ControlItem");
             ASSERT_TRUE(QTest::qWaitForWindowActive(Shown<ControlWnd>()));
             EXPECT_NE(Shown<helpWnd>(), nullptr) << "the Info window stays open behind";
             Choose("AboutItem");
             ASSERT_NE(Shown<AboutWnd>(), nullptr);
             // On the picture, which passes the click to its window.
             QTest::mouseClick(Shown<AboutWnd>()->windowHandle(), Qt::LeftButton, {}, QPoint(240, 150));
             EXPECT_EQ(Shown<AboutWnd>(), nullptr);
             Choose("InfoItem");
             ASSERT_TRUE(QTest::qWaitForWindowActive(Shown<helpWnd>()));
             // The Info window binds no FileQuit: the quit item's own action quits.
             Choose("FileQuit");
         }},
    };
    EXPECT_EQ(PercentMain(), 0);
    EXPECT_TRUE(unhandled.empty()) << unhandled.front();
}

}  // namespace
