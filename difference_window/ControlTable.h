#pragma once
// The 46 controls of the main window, in creation order: each one's name, its
// class, and the group box that encloses it.

#include "framework/ClassRecord.h"

#include <array>
#include <string_view>

namespace difference_window {

struct ControlEntry {
    std::string_view name;
    const fw::ClassRecord& (*classRecord)();
    std::string_view enclosingGroup;  // empty: directly in the window
};

extern const std::array<ControlEntry, 46> kControls;

}  // namespace difference_window
