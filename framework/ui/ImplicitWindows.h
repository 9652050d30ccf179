#pragma once
// The framework's list of implicit windows: per qualified class name (the
// class record's registered name), the one live window of that class that
// the program reaches by the class's name. A window enters the list at the
// start of its Constructor, before any of its events runs, so that it is
// found while its own Layout, CreateControls and Open run; it leaves the list
// when it is closed. While a class has a live implicit window, a further
// window of that class does not replace it.

#include "framework/core/ClassRecord.h"
#include "framework/ui/Window.h"

#include <string_view>

namespace fw {

// The live window registered under the qualified class name, or nil (also
// for a name under which no class is registered).
Ref<Window> GetImplicitWindow_(std::string_view qualifiedName);

// The implicit instance of the window class W: the live window of its class,
// or, when there is none, a new W made from its record and constructed
// through its method table. The accessor keeps nothing; the framework's lists
// hold the window.
template <class W>
Ref<W> ImplicitWindow() {
    const ClassRecord& record = W::Lookup_2();
    Ref<Object> window = GetImplicitWindow_(record.Name());
    if (!window) {
        window = RuntimeNewObject(record);
        CallMethod(*window, "Constructor");
    }
    return CheckCast<W>(window, record);
}

// Used by Window: enter a new window under its class's registered name, and
// take it out again when it closes.
void EnterImplicitWindow(const Ref<Window>& window);
void LeaveImplicitWindow(const Window& window);

// Empties the list; used when the framework shuts down.
void ReleaseImplicitWindows();

}  // namespace fw
