/*
 * Sends each exception that escaped to the installed handler, or, with none installed, writes it
 * to standard error and shows it in a message box.
 */
#include "framework/qt/Unhandled.h"

#include "framework/app/Services.h"
#include "framework/core/Toolkit.h"

#include <iostream>

namespace fw {

namespace {

void ReportToUser(std::exception_ptr error) {
    const std::string text = "An exception was not handled: " + DescribeException(error);
    std::cerr << text << '\n';
    // The message box appears only when a toolkit exists; standard error always gets the text.
    if (HasToolkit()) MsgBox(text);
}

UnhandledExceptionHandler& CurrentHandler() {
    // Starts empty, which selects ReportToUser.
    static UnhandledExceptionHandler handler;
    return handler;
}

}  // namespace

void SetUnhandledExceptionHandler(UnhandledExceptionHandler handler) { CurrentHandler() = std::move(handler); }

void UnhandledException(std::exception_ptr error) noexcept {
    try {
        if (CurrentHandler()) CurrentHandler()(error);
        else ReportToUser(error);
    } catch (...) {
        // The handler itself failed; standard error is the last place left.
        std::cerr << "An exception was not handled: " << DescribeException(error) << '\n';
    }
}

}  // namespace fw
