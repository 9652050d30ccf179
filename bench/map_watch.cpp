// Starts a program on the X display and times, to the millisecond, when its
// windows are mapped: it listens for MapNotify on the root window, which a
// polling tool (xdotool search --sync polls twice a second) cannot do.
//
//   map_watch [--splash-width W] --main-width W [--hold MS] -- PROGRAM [ARGS...]
//
// From the exec on, it notes the first window mapped with the splash's width
// and the first with the main window's width; while the splash is up it
// samples the program's processor time (all threads, /proc/PID/stat) from
// 0.3 s to 1.8 s after the splash appeared, within the wait. Once the main
// window is mapped (and --hold milliseconds later, time for a person or a
// script to use the program) it asks that window to close (WM_DELETE_WINDOW,
// as a window manager's close box does) and waits for the program to end.
// One line results:
//
//   splash_ms=… main_ms=… peak_rss_kb=… splash_cpu=… exit=…
//
// with "-" for what did not happen. It exits 1 when the program did not map
// its main window or did not end by itself within the time allowed.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The processor time of every thread of the process so far, in seconds.
std::optional<double> ProcessorSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return std::nullopt;
    // Fields after the command name, which ends at the last ')': state is
    // field 3, utime 14 and stime 15.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number >= 14) ticks += std::stod(field);
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void AskToClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

std::string Figure(const std::optional<double>& value, const char* format) {
    if (!value) return "-";
    char text[32];
    std::snprintf(text, sizeof text, format, *value);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    int splashWidth = 0;
    int mainWidth = 0;
    double hold = 0;
    int arg = 1;
    for (; arg < argc && std::strcmp(argv[arg], "--") != 0; ++arg) {
        if (!std::strcmp(argv[arg], "--splash-width") && arg + 1 < argc) splashWidth = std::atoi(argv[++arg]);
        else if (!std::strcmp(argv[arg], "--main-width") && arg + 1 < argc) mainWidth = std::atoi(argv[++arg]);
        else if (!std::strcmp(argv[arg], "--hold") && arg + 1 < argc) hold = std::atof(argv[++arg]);
    }
    if (arg + 1 >= argc || mainWidth <= 0) {
        std::fprintf(stderr, "usage: map_watch [--splash-width W] --main-width W [--hold MS] -- PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "map_watch: cannot open the display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[arg + 1], argv + arg + 1);
        _exit(127);
    }

    std::optional<double> splashAt, mainAt, cpuFrom, cpuTo, splashCpu;
    std::optional<double> cpuAtFrom;
    Window mainWindow = 0;
    bool askedToClose = false;
    constexpr double kSampleFrom = 300, kSampleTo = 1800;
    const double timeLimit = 20000 + hold;
    int status = 0;
    bool ended = false;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (!ended && MillisecondsSince(start) < timeLimit) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify) continue;
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(display, event.xmap.window, &attributes)) continue;
            const double at = MillisecondsSince(start);
            if (splashWidth && !splashAt && attributes.width == splashWidth) splashAt = at;
            if (!mainAt && attributes.width == mainWidth) {
                mainAt = at;
                mainWindow = event.xmap.window;
            }
        }
        if (mainAt && !askedToClose && MillisecondsSince(start) >= *mainAt + hold) {
            AskToClose(display, mainWindow);
            askedToClose = true;
        }
        if (splashAt && !cpuAtFrom && MillisecondsSince(start) >= *splashAt + kSampleFrom) {
            cpuAtFrom = ProcessorSeconds(child);
            cpuFrom = MillisecondsSince(start);
        }
        if (cpuAtFrom && !splashCpu && !mainAt && MillisecondsSince(start) >= *splashAt + kSampleTo) {
            if (const auto cpu = ProcessorSeconds(child)) {
                cpuTo = MillisecondsSince(start);
                splashCpu = (*cpu - *cpuAtFrom) * 1000.0 / (*cpuTo - *cpuFrom);
            }
        }
        rusage usage{};
        if (wait4(child, &status, WNOHANG, &usage) == child) {
            ended = true;
            std::printf("splash_ms=%s main_ms=%s peak_rss_kb=%ld splash_cpu=%s exit=%d\n",
                        Figure(splashAt, "%.1f").c_str(), Figure(mainAt, "%.1f").c_str(), usage.ru_maxrss,
                        Figure(splashCpu, "%.4f").c_str(),
                        WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
            break;
        }
        poll(&connection, 1, 5);
    }
    XCloseDisplay(display);
    if (!ended) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        std::printf("splash_ms=%s main_ms=%s peak_rss_kb=- splash_cpu=- exit=timeout\n",
                    Figure(splashAt, "%.1f").c_str(), Figure(mainAt, "%.1f").c_str());
        return 1;
    }
    return mainAt ? 0 : 1;
}
