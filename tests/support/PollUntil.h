#pragma once
// Waits on a condition that another process makes true, such as a property
// a window manager sets, by asking it again every few milliseconds: no event
// loop is needed, and the wait ends as soon as the condition holds rather
// than after a fixed time.

#include <chrono>
#include <thread>

namespace test_support {

// Whether done() held before the limit passed; it is asked once more at the
// limit, so a slow machine that lets only one question through still gets it.
template <class Condition>
bool PollUntil(Condition done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

}  // namespace test_support
