#pragma once
// Showing and hiding a window that the program reached through its class's
// implicit instance: through the window's method table, a nil window raising
// NilObjectException.

#include "framework/MethodCalls.h"
#include "framework/Window.h"

inline void ShowWindow(const fw::Ref<fw::Window>& window) { fw::Call(fw::Deref(window), "Show"); }
inline void HideWindow(const fw::Ref<fw::Window>& window) { fw::Call(fw::Deref(window), "Hide"); }
