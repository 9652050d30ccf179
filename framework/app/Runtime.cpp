/*
 * Keeps one run's state in a single function-local record: the exception hook, the application
 * object, the exit code and whether an unhandled exception ended the run. RuntimeInit resets it,
 * registration and the toolkit's loop fill it, and RuntimeExit reads it to choose the status. Each
 * entry point except the two getters and the call wrapper first appends its name to the start-up
 * log.
 */
#include "framework/app/Runtime.h"

#include "framework/app/Application.h"
#include "framework/app/StartupLog.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Toolkit.h"

#include <cstdlib>
#include <iostream>

namespace fw {

namespace {

struct RunState {
    ExceptionHelper exceptionHelper = nullptr;
    Ref<Application> app;
    int exitCode = 0;
    bool endedByException = false;
};

// A function-local static exists from its first use, whatever order other statics are set up in.
RunState& State() {
    static RunState state;
    return state;
}

}  // namespace

std::exception_ptr CallFunctionWithExceptionHandling_(void (*code)(void*), void* argument) {
    try {
        Deref(code)(argument);
    } catch (const RuntimeException&) {
        // Only RuntimeException and its subclasses are caught here; any other exception leaves
        // this function.
        return std::current_exception();
    }
    return nullptr;
}

void RuntimeInit() {
    StartupLog::Clear();
    StartupLog::Record("RuntimeInit");
    // A fresh RunState drops the previous run's hook, application, exit code and failure flag, so
    // one process can run several times.
    State() = RunState{};
}

void RuntimeSetExceptionHelper_(ExceptionHelper helper) {
    StartupLog::Record("RuntimeSetExceptionHelper_");
    State().exceptionHelper = helper;
}

ExceptionHelper RuntimeExceptionHelper() { return State().exceptionHelper; }

void RuntimeInitExternalClasses_() { StartupLog::Record("RuntimeInitExternalClasses_"); }

void InitPluginEntrypoints_() { StartupLog::Record("InitPluginEntrypoints_"); }

void RuntimeRegisterAppObject_(Ref<Application> app) {
    StartupLog::Record("RuntimeRegisterAppObject_");
    State().app = std::move(app);
}

Ref<Application> GetAppObject_() { return State().app; }

void RunFrameworkInitialization_(void (*lateStartup)()) {
    StartupLog::Record("RunFrameworkInitialization_");
    if (const Ref<Application> app = State().app) {
        StartupLog::Record("Application.Open");
        // Open is raised only when an application was registered; the late start-up runs either
        // way, after it.
        RaiseEvent(*app, "Open");
    }
    Deref(lateStartup)();
}

void RuntimeRun_() {
    StartupLog::Record("RuntimeRun_");
    State().exitCode = CurrentToolkit().Run();
}

void UnhandledException_(std::exception_ptr error) noexcept {
    StartupLog::Record("UnhandledException_");
    State().endedByException = true;
    std::cerr << "The run ended on an unhandled exception: " << DescribeException(error) << std::endl;
}

int RuntimeExit() {
    StartupLog::Record("RuntimeExit");
    RunState& state = State();
    state.app = nullptr;
    // A failure wins over any Quit code: Quit(3) followed by an unhandled exception still gives
    // EXIT_FAILURE.
    return state.endedByException ? EXIT_FAILURE : state.exitCode;
}

}  // namespace fw
