#pragma once
// The one place where an exception that escaped a handler ends up. Qt must
// never see a C++ exception unwind through its event loop, so every call from
// the toolkit into the model on behalf of the user (a press, a key, a click,
// a close, a focus move) runs inside Guard, which catches everything and hands
// it to the unhandled-exception handler. The default handler writes the
// exception to standard error and shows it in a message box; the application
// then goes on, and the input that raised it has no further effect.

#include "framework/core/Exceptions.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace fw {

using UnhandledExceptionHandler = std::function<void(std::exception_ptr)>;

// Installs the handler; an empty function restores the default.
void SetUnhandledExceptionHandler(UnhandledExceptionHandler handler);
// Passes the exception to the handler; never throws.
void UnhandledException(std::exception_ptr error) noexcept;

// Runs the action; returns false when it threw (the exception is handled).
template <class Action>
bool Guard(Action&& action) noexcept {
    try {
        std::forward<Action>(action)();
        return true;
    } catch (...) {
        UnhandledException(std::current_exception());
        return false;
    }
}

}  // namespace fw
