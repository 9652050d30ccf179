// Shows the sample form (one control of each kind) under the program's menu
// bar through the Qt toolkit, for looking at how the toolkit draws. With an
// output path it saves a grab of the window there and ends; with --quit-after
// MS it runs the event loop for that long (a screenshot of the whole screen is
// taken meanwhile).

#include "SampleForm.h"

#include "framework/Services.h"
#include "framework/qt/QtToolkit.h"
#include "shell/MenuBar1.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    fw::QtToolkit toolkit;
    const fw::Ref<TestWnd> window = NewTestWindow();
    const SampleForm form = BuildSampleForm(*window);
    form.first->Value.Set(true);
    form.field->Text.Set("3.841");
    window->MenuBar.Set(MenuBar1::Instance());

    const std::string argument = argc > 1 ? argv[1] : "";
    if (argument == "--quit-after" && argc > 2) {
        QTimer::singleShot(std::atoi(argv[2]), [] { fw::Quit(0); });
        return toolkit.Run();
    }
    if (argument.empty() || argument.starts_with("--")) {
        std::cerr << "usage: toolkit_demo OUTPUT.png | --quit-after MILLISECONDS\n";
        return 2;
    }
    QWidget* frame = toolkit.WindowWidget(*window);
    QApplication::processEvents();
    if (!frame->grab().save(QString::fromStdString(argument))) {
        std::cerr << "could not write " << argument << '\n';
        return 1;
    }
    return 0;
}
