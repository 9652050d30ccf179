// Shows the sample form (one control of each kind) under the program's menu
// bar through the Qt toolkit, for looking at how the toolkit draws. With an
// output path it saves a grab of the window there and ends; with --quit-after
// MS it runs the event loop for that long (a screenshot of the whole screen is
// taken meanwhile).

#include "DemoRun.h"
#include "SampleForm.h"

#include "framework/qt/QtToolkit.h"
#include "shell/MenuBar1.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    fw::QtToolkit toolkit;
    const fw::Ref<TestWnd> window = NewTestWindow();
    const SampleForm form = BuildSampleForm(*window);
    form.first->Value.Set(true);
    form.field->Text.Set("3.841");
    window->MenuBar.Set(MenuBar1::Instance());

    return RunDemo(toolkit, *window, argc > 1 ? argv[1] : "", argc > 2 ? argv[2] : nullptr,
                   "usage: toolkit_demo OUTPUT.png | --quit-after MILLISECONDS");
}
