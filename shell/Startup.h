#pragma once
// The program's life outside its event handlers, in its fixed order:
//
//   PercentMain: RuntimeInit, PercentInitialize, Main_, PercentFinalize,
//                RuntimeExit (its result is the exit status)
//   Main_:       inside one catch that hands whatever escapes to the
//                framework's UnhandledException_: the exception hook,
//                EarlyStartup_, the framework's initialisation with
//                LateStartup_ (which makes the default window, whose Open
//                runs the splash), the event loop
//
// Each step records itself in the start-up call log (framework/StartupLog.h).

// The process's main function, without arguments: returns the exit status.
int PercentMain();

// Builds every class table: the framework's, then the program's six.
void PercentInitialize();
void Main_();
// The steps before the framework's initialisation, in order:
// RuntimeInitExternalClasses_, InitPluginEntrypoints_, InitFileTypes_,
// NewAppInstance_, ApplicationAddMenuHandlers_.
void EarlyStartup_();
// Nothing: the program declares no file types.
void InitFileTypes_();
// Creates the application object, gives it the menu bar (built here, before
// any window exists) and registers it.
void NewAppInstance_();
// Nothing: the application object binds no menu handlers.
void ApplicationAddMenuHandlers_();
// Run by the framework's initialisation: MakeDefaultView_ and nothing else.
void LateStartup_();
// The first reference to the default window, which creates it.
void MakeDefaultView_();
// Releases the module-level objects, the menu bar last.
void PercentFinalize();
