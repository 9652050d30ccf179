#pragma once
// Presses Calculate as a user does and holds what the request leaves against
// the reference of CalculateReference.h:
// - where the reference refuses: exactly its message in one box, shown while
//   the focus is where it was; then the focus on the input the reference
//   names, or, for the two choices, not moved at all; and every result text,
//   every control's visibility and New's enabled flag as they were;
// - where it shows results: no box, the result controls shown, New enabled,
//   each result within its rounding of the reference, and the ML test
//   leaving the scaled results and the warning as they were.
// A disagreement is printed with the form and ends the process with a trap,
// which the fuzzer reports as a crash.

#include "difference_window/ControlWnd.h"
#include "framework/headless/HeadlessToolkit.h"

#include <string_view>

template <class T>
T& Named(ControlWnd& window, std::string_view name) {
    return fw::Deref(fw::ControlNamed<T>(window, name));
}

void PressCalculateAndCheck(fw::HeadlessToolkit& toolkit, ControlWnd& window);
