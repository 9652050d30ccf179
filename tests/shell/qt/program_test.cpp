// The program as it runs: its main function inside this process on the
// offscreen platform, with the user's input scheduled by timers while the
// splash waits and the event loop runs.

#include "ProgramFixture.h"

#include <QTest>

namespace {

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
