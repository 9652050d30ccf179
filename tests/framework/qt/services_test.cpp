/*
 * Checks the toolkit's services. Quit ends Run with the first code given, RuntimeBackgroundTask
 * acts as a yield that delivers pending events and then waits, and Ticks counts in sixtieths of a
 * second.
 */
#include "QtFixture.h"

#include "framework/app/Services.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <ctime>

namespace {

TEST_F(QtToolkitTest, QuitEndsRunWithItsCodeAndAQuitBeforeRunEndsItAtOnce) {
    QTimer::singleShot(0, [] {
        fw::Quit(3);
        fw::Quit(4);
    });
    EXPECT_EQ(toolkit.Run(), 3) << "the second Quit changes nothing";
    fw::Quit(5);
    fw::Quit(6);
    EXPECT_EQ(toolkit.Run(), 5) << "before Run too, the first Quit decides";
}

TEST_F(QtToolkitTest, YieldDeliversPendingEventsAndWaitsAtMostATick) {
    bool delivered = false;
    QTimer::singleShot(0, [&] { delivered = true; });
    fw::RuntimeBackgroundTask();
    EXPECT_TRUE(delivered);
    // With nothing to do, ten yields wait about ten ticks without spinning.
    QElapsedTimer clock;
    clock.start();
    const std::clock_t processor = std::clock();
    for (int i = 0; i < 10; ++i) fw::RuntimeBackgroundTask();
    // Processor time over the ten yields, in milliseconds; staying below half the elapsed wall
    // time shows the yields slept rather than spun.
    const double busyMilliseconds = 1000.0 * static_cast<double>(std::clock() - processor) / CLOCKS_PER_SEC;
    EXPECT_GE(clock.elapsed(), 50);
    EXPECT_LT(clock.elapsed(), 2000) << "Yield returns when nothing comes";
    EXPECT_LT(busyMilliseconds, 0.5 * static_cast<double>(clock.elapsed())) << "Yield waits, it does not spin";
}

TEST_F(QtToolkitTest, TicksCountSixtiethsOfASecond) {
    const std::int32_t start = fw::Ticks();
    QThread::msleep(100);
    const std::int32_t later = fw::Ticks();
    // 100 ms is 6 ticks; the bounds leave room for where the tick edges fall and for a slow
    // machine.
    EXPECT_GE(later - start, 5);
    EXPECT_LT(later - start, 600);
}

}  // namespace
