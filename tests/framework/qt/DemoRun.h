#pragma once
// The end of a demo program that shows a window through the Qt toolkit: with
// an output path it saves a grab of the window there; with --quit-after MS it
// runs the event loop for that long, while a screenshot of the whole screen
// is taken, and prints "shown" on standard output once the window is on the
// screen and drawn, so that the screenshot waits for that rather than for a
// time that a busy machine may overrun.

#include "framework/app/Services.h"
#include "framework/qt/QtToolkit.h"
#include "framework/ui/Window.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <iostream>
#include <string>

inline void SayWhenShown(QWidget* frame) {
    auto* poll = new QTimer(frame);
    QObject::connect(poll, &QTimer::timeout, [poll, frame] {
        if (!frame->windowHandle() || !frame->windowHandle()->isExposed()) return;
        poll->stop();
        // The window is drawn as it is exposed; the next turn of the loop
        // has sent the drawing to the X server.
        QTimer::singleShot(0, [] { std::cout << "shown" << std::endl; });
    });
    poll->start(10);
}

inline int RunDemo(fw::QtToolkit& toolkit, const fw::Window& window, const std::string& argument,
                   const char* milliseconds, const char* usage) {
    if (argument == "--quit-after" && milliseconds) {
        QTimer::singleShot(std::atoi(milliseconds), [] { fw::Quit(0); });
        SayWhenShown(toolkit.WindowWidget(window));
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
