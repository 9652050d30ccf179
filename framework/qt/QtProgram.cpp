#include "framework/qt/QtProgram.h"

#include "framework/qt/QtToolkit.h"

#include <QApplication>

namespace fw {

int RunOnQt(int argc, char** argv, const char* displayName, int (*programMain)()) {
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QString::fromUtf8(displayName));
    QtToolkit toolkit;
    return programMain();
}

}  // namespace fw
