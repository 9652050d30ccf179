#pragma once
// Makes Qt's application object, or ends the process with one line on
// standard error and status 1 when there is no display to show the program
// on. Qt itself would abort there (a core dump where they are enabled), after
// warnings and advice to reinstall the application, which mislead.

#include <memory>
#include <string_view>

class QApplication;

namespace fw {

// `argc` must outlive the application object, as Qt requires. `name` begins
// the line about a missing display. What Qt says while it starts is held back
// until the start has succeeded and then goes on to Qt's own handler,
// unchanged and in order.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv, std::string_view name);

}  // namespace fw
