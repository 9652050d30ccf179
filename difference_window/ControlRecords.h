#pragma once
// The main window's design-time property records: the window's own and one
// per control, written once from the tables in ControlRecords.cpp by the one
// record writer and kept, unchanged, for the whole run.

#include "difference_window/Controls.h"

#include <optional>
#include <string_view>

namespace difference_window {

std::string_view WindowRecord();
std::string_view ControlRecord(Control control);

// The text size that code sets before the control's record (with the text
// unit 0 after it); nothing for the banner canvas and the two rules.
std::optional<float> TextSizeOf(Control control);

}  // namespace difference_window
