#pragma once
// Showing and hiding a window that the program reached through its class's
// implicit instance: through the window's method table, a nil window raising
// NilObjectException.

#include "framework/core/MethodCalls.h"
#include "framework/ui/Window.h"

inline void ShowWindow(const fw::Ref<fw::Window>& window) { fw::Call(fw::Deref(window), "Show"); }
inline void HideWindow(const fw::Ref<fw::Window>& window) { fw::Call(fw::Deref(window), "Hide"); }
