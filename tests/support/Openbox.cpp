/*
 * Runs openbox as a child process for one test at a time. Start() first stops any earlier
 * instance, writes the configuration into a fresh temporary folder and spawns openbox on it. It
 * then waits through three checks, each limited to kStepLimit: the root-window announcement, one
 * window of its own being managed, and that window being unlisted after it is destroyed. Ended()
 * reaps the child without blocking and keeps its wait status, which Failure() appends to the
 * returned text.
 */
#include "tests/support/Openbox.h"

#include "tests/support/PollUntil.h"
#include "tests/support/XDisplay.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <chrono>
#include <cstring>
#include <fstream>

// posix_spawnp is given the test's own environment, so openbox sees the same DISPLAY.
extern char** environ;

namespace test_support {

namespace {

// Each step's limit, which a machine busy with other builds needs; openbox
// on an idle one takes a few milliseconds.
constexpr std::chrono::seconds kStepLimit(20);

}  // namespace

Openbox::~Openbox() { Stop(); }

std::string Openbox::Start(std::string_view config) {
    // Stopping first means a second Start() leaves no earlier openbox or folder behind.
    Stop();
    m_folder.emplace();
    std::string file = (m_folder->Path() / "rc.xml").string();
    // The stream is a temporary, so it is flushed and closed before openbox reads the file.
    std::ofstream(file) << config;
    // argv needs writable char pointers, hence the arrays rather than string literals.
    char name[] = "openbox";
    char session[] = "--sm-disable";
    char configOption[] = "--config-file";
    char* argv[] = {name, session, configOption, file.data(), nullptr};
    // posix_spawnp returns the error number instead of setting errno; m_pid is zeroed so Stop()
    // and Ended() see no child.
    if (const int error = posix_spawnp(&m_pid, "openbox", nullptr, nullptr, argv, environ); error != 0) {
        m_pid = 0;
        return std::string("openbox could not start: ") + std::strerror(error);
    }

    XDisplay x;
    if (!x.Open()) return Failure("no X display to start openbox on");
    // The poll also ends when openbox exits, so Ended() is asked again to tell that case from
    // readiness.
    if (!PollUntil([&] { return Ended() || x.WindowManagerRunning(); }, kStepLimit) || Ended()) {
        return Failure("openbox did not announce itself on the root window (_NET_SUPPORTING_WM_CHECK)");
    }
    // The announcement comes before openbox takes map requests: a window of
    // our own, once managed, shows that it takes them.
    const unsigned long window = x.AddWindow();
    if (!x.WaitUntilManaged(window, kStepLimit)) {
        return Failure("openbox did not manage a window mapped once it had announced itself, asked each second");
    }
    x.DestroyWindow(window);
    if (!PollUntil([&] { return !x.Manages(window); }, kStepLimit)) {
        return Failure("openbox still lists a window of the test's own after it was destroyed");
    }
    return "";
}

void Openbox::Stop() {
    if (m_pid > 0 && !Ended()) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    m_pid = 0;
    m_folder.reset();
}

bool Openbox::Ended() {
    if (m_pid <= 0) return true;
    // While openbox runs, WNOHANG makes waitpid return 0, and an error makes it return -1; both
    // count as not ended.
    if (waitpid(m_pid, &m_status, WNOHANG) != m_pid) return false;
    m_pid = 0;
    return true;
}

std::string Openbox::Failure(const std::string& what) {
    if (!Ended()) return what;
    if (WIFEXITED(m_status)) return what + "; openbox ended with status " + std::to_string(WEXITSTATUS(m_status));
    return what + "; openbox ended by signal " + std::to_string(WTERMSIG(m_status));
}

}  // namespace test_support
