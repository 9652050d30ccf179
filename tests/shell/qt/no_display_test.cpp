// The program started where it has no display: one line on standard error
// that says so and status 1, where Qt alone would abort after advice to
// reinstall the application.

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <optional>

namespace {

// A display number that no X server on this machine listens at.
QString AbsentDisplay() {
    int number = 4000;
    while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))) ++number;
    return QStringLiteral(":%1").arg(number);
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
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"}) {
            environment.remove(name);
        }
        if (row.display) environment.insert("DISPLAY", *row.display);
        if (row.platform) environment.insert("QT_QPA_PLATFORM", *row.platform);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(VARNEL_PROGRAM), {});
        ASSERT_TRUE(program.waitForFinished(30000)) << row.title;
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << row.title;
        EXPECT_EQ(program.exitCode(), 1) << row.title;
        EXPECT_EQ(QString::fromLocal8Bit(program.readAllStandardError()).toStdString(), row.line.toStdString())
            << row.title;
        EXPECT_TRUE(program.readAllStandardOutput().isEmpty()) << row.title;
    }
}

}  // namespace
