#pragma once
// openbox, started by a test on the display DISPLAY names, for suites that
// need a real window manager: minimising, close requests, placement, panels.
// Start() returns only once openbox manages windows: openbox announces
// itself on the root window before it is ready, and drops a window mapped
// in between.

#include "tests/support/TempFolder.h"

#include <sys/types.h>
#include <optional>
#include <string>
#include <string_view>

namespace test_support {

class Openbox {
public:
    Openbox() = default;
    Openbox(const Openbox&) = delete;
    Openbox& operator=(const Openbox&) = delete;
    // Stops openbox if it runs.
    ~Openbox();

    // Starts openbox with the given rc.xml text as its configuration and
    // waits until it manages a window of its own, which it then closes.
    // Empty when openbox is ready; otherwise what did not happen.
    std::string Start(std::string_view config);
    // Ends openbox and waits until it has.
    void Stop();

private:
    // Whether openbox has ended; it is then reaped and m_status says how.
    bool Ended();
    // The failure text, with how openbox ended where it has.
    std::string Failure(const std::string& what);

    pid_t m_pid = 0;
    int m_status = 0;
    // Holds openbox's configuration while it runs.
    std::optional<TempFolder> m_folder;
};

}  // namespace test_support
