// The program started where it has no display: one line on standard error
// that says so and status 1, where Qt alone would abort after advice to
// reinstall the application. An installation that lost its platform plugins,
// started on a display that can be opened, keeps Qt's own report instead.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <filesystem>
#include <optional>
#include <string>

namespace {

// A display number that no X server on this machine listens at.
QString AbsentDisplay() {
    int number = 4000;
    while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))) ++number;
    return QStringLiteral(":%1").arg(number);
}

struct Outcome {
    QProcess::ExitStatus status = QProcess::NormalExit;
    int code = 0;
    std::string errors;
    QByteArray output;
};

// Runs the program with no display, platform or plugin folder chosen
// beyond the ones given; nothing when it does not end.
std::optional<Outcome> RunProgram(const QString& program, const std::optional<QString>& display,
                                  const std::optional<QString>& platform, const QString& folder = QDir::tempPath()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_PLUGIN_PATH",
                             "QT_QPA_PLATFORM_PLUGIN_PATH"}) {
        environment.remove(name);
    }
    if (display) environment.insert("DISPLAY", *display);
    if (platform) environment.insert("QT_QPA_PLATFORM", *platform);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    // Qt ends a failed start with abort(): no core file.
    process.setChildProcessModifier([] {
        const rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
    });
    process.start(program, {});
    if (!process.waitForFinished(30000)) return std::nullopt;
    return Outcome{process.exitStatus(), process.exitCode(),
                   QString::fromLocal8Bit(process.readAllStandardError()).toStdString(),
                   process.readAllStandardOutput()};
}

struct NoDisplayCase {
    const char* title;
    std::optional<QString> display;   // nothing: DISPLAY unset
    std::optional<QString> platform;  // nothing: QT_QPA_PLATFORM unset
    QString line;
};

TEST(NoDisplayTest, TheProgramSaysInOneLineThatItCannotOpenTheDisplayAndEndsWithStatusOne) {
    const QString absent = AbsentDisplay();
    const NoDisplayCase cases[] = {
        {"unset", std::nullopt, std::nullopt, "Varnelstrophe: cannot open a display: DISPLAY is unset\n"},
        {"unset on xcb", std::nullopt, "xcb", "Varnelstrophe: cannot open a display: DISPLAY is unset\n"},
        {"empty", "", std::nullopt, "Varnelstrophe: cannot open a display: DISPLAY is empty\n"},
        {"absent", absent, std::nullopt, "Varnelstrophe: cannot open the display " + absent + "\n"},
        {"absent on xcb", absent, "xcb", "Varnelstrophe: cannot open the display " + absent + "\n"},
    };
    for (const NoDisplayCase& row : cases) {
        const std::optional<Outcome> outcome = RunProgram(QStringLiteral(VARNEL_PROGRAM), row.display, row.platform);
        ASSERT_TRUE(outcome.has_value()) << row.title;
        EXPECT_EQ(outcome->status, QProcess::NormalExit) << row.title;
        EXPECT_EQ(outcome->code, 1) << row.title;
        EXPECT_EQ(outcome->errors, row.line.toStdString()) << row.title;
        EXPECT_TRUE(outcome->output.isEmpty()) << row.title;
    }
}

#ifdef VARNEL_XVFB
// An X server of the test's own, on a display number the server picks.
class OwnXServer {
public:
    OwnXServer() {
        m_server.start(QStringLiteral(VARNEL_XVFB),
                       {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "320x240x24"});
        // The server writes its number once it takes connections.
        QByteArray number;
        while (!number.contains('\n') && m_server.waitForReadyRead(10000)) number += m_server.readAllStandardOutput();
        if (number.contains('\n')) m_display = ":" + QString::fromLatin1(number.trimmed());
    }
    ~OwnXServer() {
        m_server.terminate();
        m_server.waitForFinished();
    }
    OwnXServer(const OwnXServer&) = delete;
    OwnXServer& operator=(const OwnXServer&) = delete;

    // Empty when the server did not start.
    const QString& Display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

TEST(NoDisplayTest, AnInstallationWithoutItsPlatformPluginsKeepsQtsReportOnADisplayThatOpens) {
    OwnXServer server;
    ASSERT_FALSE(server.Display().isEmpty()) << "Xvfb did not start";
    // A copy of the program whose qt.conf points Qt at a plugin folder that
    // is not there.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::filesystem::path copy = std::filesystem::path(folder.path().toStdString()) / "varnelstrophe";
    std::filesystem::copy_file(VARNEL_PROGRAM, copy);
    QFile settings(folder.filePath("qt.conf"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[Paths]\nPlugins=" + folder.filePath("absent").toUtf8() + "\n");
    settings.close();

    for (const std::optional<QString>& platform : {std::optional<QString>(), std::optional<QString>("xcb")}) {
        const std::string title = platform ? "on xcb" : "on the default platforms";
        const std::optional<Outcome> outcome =
            RunProgram(QString::fromStdString(copy.string()), server.Display(), platform, folder.path());
        ASSERT_TRUE(outcome.has_value()) << title;
        EXPECT_EQ(outcome->errors.find("cannot open"), std::string::npos) << title << ": " << outcome->errors;
        EXPECT_NE(outcome->errors.find("Could not find the Qt platform plugin \"xcb\""), std::string::npos)
            << title << ": " << outcome->errors;
        EXPECT_EQ(outcome->status, QProcess::CrashExit) << title << ": Qt ends the start as it would alone";
    }
}
#endif

}  // namespace
