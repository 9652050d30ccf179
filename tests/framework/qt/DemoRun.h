#pragma once
// The end of a demo program that shows a window through the Qt toolkit: with
// an output path it saves a grab of the window there; with --quit-after MS it
// runs the event loop for that long, while a screenshot of the whole screen
// is taken.

#include "framework/app/Services.h"
#include "framework/qt/QtToolkit.h"
#include "framework/ui/Window.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <iostream>
#include <string>

inline int RunDemo(fw::QtToolkit& toolkit, const fw::Window& window, const std::string& argument,
                   const char* milliseconds, const char* usage) {
    if (argument == "--quit-after" && milliseconds) {
        QTimer::singleShot(std::atoi(milliseconds), [] { fw::Quit(0); });
        return toolkit.Run();
    }
    if (argument.empty() || argument.starts_with("--")) {
        std::cerr << usage << '\n';
        return 2;
    }
    QWidget* frame = toolkit.WindowWidget(window);
    QApplication::processEvents();
    if (!frame->grab().save(QString::fromStdString(argument))) {
        std::cerr << "could not write " << argument << '\n';
        return 1;
    }
    return 0;
}
