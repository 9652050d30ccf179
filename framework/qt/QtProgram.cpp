#include "framework/qt/QtProgram.h"

#include "framework/qt/ApplicationStart.h"
#include "framework/qt/QtToolkit.h"

#include <QApplication>

namespace fw {

int RunOnQt(int argc, char** argv, const char* name, int (*programMain)()) {
    const std::unique_ptr<QApplication> application = StartApplication(argc, argv, name);
    // The name, not a display name: Qt would append a display name to every
    // window title. It still titles message boxes and windows without a title.
    QApplication::setApplicationName(QString::fromUtf8(name));
    QtToolkit toolkit;
    return programMain();
}

}  // namespace fw
