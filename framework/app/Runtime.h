#pragma once
// The framework's side of a program's life: initialisation, the exception
// hook, the application object, the completion of start-up, the event loop,
// the last-resort treatment of an exception that ended the run, and the exit
// status. The program's own start-up calls these in its fixed order; each
// records itself in the start-up call log (StartupLog.h).
//
// The display toolkit is installed before RuntimeInit by whoever hosts the
// program (RunOnQt for the application, a fixture in tests) and stays
// installed until after RuntimeExit.

#include "framework/core/Object.h"

#include <exception>

namespace fw {

class Application;

// Calls code with its argument inside a catch: nil when the code returned,
// the exception when it raised a RuntimeException. Any other exception goes on.
std::exception_ptr CallFunctionWithExceptionHandling_(void (*code)(void*), void* argument);
using ExceptionHelper = decltype(&CallFunctionWithExceptionHandling_);

// Initialises the framework for a run: empties the call log and forgets the
// previous run's hook, application object and outcome.
void RuntimeInit();

// Keeps the code pointer of the exception hook; nothing else is kept.
void RuntimeSetExceptionHelper_(ExceptionHelper helper);
ExceptionHelper RuntimeExceptionHelper();

// The set-up of external classes. This framework implements every class
// itself and loads none from outside, so there is nothing to set up.
void RuntimeInitExternalClasses_();

// The entry points of plug-in controls, looked up by name. BevelButton, the
// one control that plug-ins provide on other platforms, is a class of this
// framework with its members in its own method table, so there is no table
// of entry points to fill.
void InitPluginEntrypoints_();

// Registers the application object; the framework holds it until RuntimeExit.
void RuntimeRegisterAppObject_(Ref<Application> app);
// The registered application object, or nil.
Ref<Application> GetAppObject_();

// Completes initialisation: raises the application's Open, then runs the
// program's late start-up, which creates the default window.
void RunFrameworkInitialization_(void (*lateStartup)());

// The event loop of the installed toolkit; returns once the application has
// been told to quit, keeping the exit code given to Quit.
void RuntimeRun_();

// The framework's treatment of an exception that no program code caught and
// that ended the run: one line naming it on standard error, and a failed
// exit status. Never raises.
void UnhandledException_(std::exception_ptr error) noexcept;

// Ends the framework's run: drops the application object and returns the
// process exit status, the code given to Quit (0 when nothing quit with
// another) or, when an unhandled exception ended the run, EXIT_FAILURE.
int RuntimeExit();

}  // namespace fw
