#include "QtFixture.h"

#include "framework/Services.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

namespace {

TEST_F(QtToolkitTest, QuitEndsRunWithItsCodeAndAQuitBeforeRunEndsItAtOnce) {
    QTimer::singleShot(0, [] {
        fw::Quit(3);
        fw::Quit(4);
    });
    EXPECT_EQ(toolkit.Run(), 3) << "the second Quit changes nothing";
    fw::Quit(5);
    EXPECT_EQ(toolkit.Run(), 5);
}

TEST_F(QtToolkitTest, YieldDeliversPendingEventsAndWaitsAtMostATick) {
    bool delivered = false;
    QTimer::singleShot(0, [&] { delivered = true; });
    fw::RuntimeBackgroundTask();
    EXPECT_TRUE(delivered);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 5; ++i) fw::RuntimeBackgroundTask();
    EXPECT_LT(clock.elapsed(), 2000) << "Yield must return when nothing comes";
}

TEST_F(QtToolkitTest, TicksCountSixtiethsOfASecond) {
    const std::int32_t start = fw::Ticks();
    QThread::msleep(100);
    const std::int32_t later = fw::Ticks();
    EXPECT_GE(later - start, 5);
    EXPECT_LT(later - start, 600);
}

}  // namespace
