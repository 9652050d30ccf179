// The peer of the start-up measurement: a bare Qt 6 window with a menu bar,
// the width of the program's main window, started the same way.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu("&File");
    file->addAction("&Quit", &application, &QApplication::quit);
    window.resize(680, 525);
    window.show();
    return QApplication::exec();
}
