#include "framework/qt/ApplicationStart.h"

#include "framework/qt/DisplayProbe.h"

#include <QApplication>
#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace fw {

namespace {

// A fatal message while the application object is made means that every
// platform Qt tried failed. Qt tries its X11 platform, xcb, unless told which
// platforms to try (by -platform, else QT_QPA_PLATFORM: names between
// semicolons, options after a colon). xcb fails where it cannot open its
// display, but also where it cannot be loaded at all, as in an installation
// that lost its platform plugins. Where xcb was among the platforms tried
// and the display cannot be opened, the display is the cause; otherwise
// Qt's own report names it.
bool TriesXcb(std::string_view platforms) {
    if (platforms.empty()) return true;
    while (!platforms.empty()) {
        const std::string_view platform = platforms.substr(0, platforms.find(';'));
        if (platform.substr(0, platform.find(':')) == "xcb") return true;
        platforms.remove_prefix(std::min(platforms.size(), platform.size() + 1));
    }
    return false;
}

// The value after one of Qt's options (`-option` or `--option`) on the
// command line, or nullptr.
const char* OptionValue(int argc, char** argv, std::string_view option) {
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view argument = argv[i];
        if (!argument.starts_with('-')) continue;
        argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
        if (argument == option) return argv[i + 1];
    }
    return nullptr;
}

// The display xcb opens: the -display option, else DISPLAY; nullptr when
// neither names one.
const char* DisplayName(int argc, char** argv) {
    const char* display = OptionValue(argc, argv, "display");
    return display ? display : std::getenv("DISPLAY");
}

// The line that reports the missing display, or nothing where xcb is not tried.
std::string NoDisplayLine(int argc, char** argv, std::string_view name) {
    const char* platforms = OptionValue(argc, argv, "platform");
    if (!platforms) platforms = std::getenv("QT_QPA_PLATFORM");
    if (!TriesXcb(platforms ? platforms : "")) return {};
    const char* display = DisplayName(argc, argv);
    const std::string line(name);
    if (!display) return line + ": cannot open a display: DISPLAY is unset\n";
    if (!*display) return line + ": cannot open a display: DISPLAY is empty\n";
    return line + ": cannot open the display " + display + "\n";
}

// Qt told to make warnings fatal (a developer's setting) aborts right after
// the first one, which a handler that held it back would lose.
bool WarningsAreFatal() { return !qgetenv("QT_FATAL_WARNINGS").isEmpty() || !qgetenv("QT_FATAL_CRITICALS").isEmpty(); }

// A message of Qt's, kept whole until it goes on.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

// The message handler's state. Qt may log from a thread of its own (the X11
// connection's reader), even just after the handler is replaced, so the
// state lives as long as the process and is only read under the lock.
struct Start {
    std::mutex lock;
    bool holding = false;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
    // The line for a start that failed for want of a display, and the
    // display then tried; empty where xcb is not tried or none is named.
    std::string noDisplay;
    std::string display;
};

// Asked only once the start has failed, so that a start that succeeds
// opens no second connection to the display.
bool DisplayIsTheCause(const Start& start) {
    return !start.noDisplay.empty() && (start.display.empty() || !XDisplayOpens(start.display.c_str()));
}

Start& TheStart() {
    static Start start;
    return start;
}

void PassOn(Start& start, QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (start.previous) start.previous(type, context, text);
}

void PassOn(Start& start, const HeldMessage& message) {
    const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                     message.category.constData());
    PassOn(start, message.type, context, message.text);
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    Start& start = TheStart();
    const std::lock_guard locked(start.lock);
    if (!start.holding) {
        PassOn(start, type, context, text);
    } else if (type == QtFatalMsg && DisplayIsTheCause(start)) {
        // Qt aborts once this handler returns. Nothing has been shown and
        // nothing needs saving, so the process ends here, without running
        // the destructors of a half-made application object.
        std::fputs(start.noDisplay.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    } else if (type == QtFatalMsg) {
        for (const HeldMessage& earlier : start.held) PassOn(start, earlier);
        start.held.clear();
        PassOn(start, type, context, text);
    } else {
        start.held.push_back({type, context.file, context.function, context.category, context.line, text});
    }
}

}  // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv, std::string_view name) {
    if (WarningsAreFatal()) return std::make_unique<QApplication>(argc, argv);
    Start& start = TheStart();
    {
        const std::lock_guard locked(start.lock);
        start.noDisplay = NoDisplayLine(argc, argv, name);
        const char* display = DisplayName(argc, argv);
        start.display = display ? display : "";
        start.holding = true;
        start.previous = qInstallMessageHandler(&Hold);
    }
    auto application = std::make_unique<QApplication>(argc, argv);
    const std::lock_guard locked(start.lock);
    start.holding = false;
    qInstallMessageHandler(start.previous);
    for (const HeldMessage& message : start.held) PassOn(start, message);
    start.held.clear();
    return application;
}

}  // namespace fw
