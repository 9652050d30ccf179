#pragma once
// Makes Qt's application object, or ends the process with one line on
// standard error and status 1 when there is no display to show the program
// on: Qt's X11 platform failed and its display cannot be opened, or none is
// named. Qt itself would abort there (a core dump where they are enabled),
// after warnings and advice to reinstall the application, which mislead. A
// start that fails for another cause, such as an installation without its
// platform plugins or another platform asked for, keeps Qt's own messages,
// which name the cause, and ends as Qt ends it.

#include <memory>
#include <string_view>

class QApplication;

namespace fw {

// `argc` must outlive the application object, as Qt requires. `name` begins
// the line about a missing display. What Qt says while it starts is held back
// until the start has succeeded or failed for a cause other than the display,
// and then goes on to Qt's own handler, unchanged and in order.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv, std::string_view name);

}  // namespace fw
