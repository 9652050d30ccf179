#pragma once
// The main window's controls, named: an enumerator per control in creation
// order, and each control's registered name and class, all from the one list
// (ControlList.def).

#include "framework/Accessors.h"
#include "framework/BevelButton.h"
#include "framework/Canvas.h"
#include "framework/GroupBox.h"
#include "framework/Label.h"
#include "framework/Line.h"
#include "framework/RadioButton.h"
#include "framework/TextField.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace difference_window {

enum class Control : std::size_t {
#define VARNEL_CONTROL(name, type) name,
#include "difference_window/ControlList.def"
#undef VARNEL_CONTROL
};

struct ControlInfo {
    std::string_view name;
    fw::ClassLookup classRecord;
    bool isTextField;
};

inline constexpr std::array kControls{
#define VARNEL_CONTROL(name, type) ControlInfo{#name, &fw::type::Lookup_, std::string_view(#type) == "TextField"},
#include "difference_window/ControlList.def"
#undef VARNEL_CONTROL
};

inline constexpr const ControlInfo& InfoOf(Control control) { return kControls[static_cast<std::size_t>(control)]; }
inline constexpr std::string_view NameOf(Control control) { return InfoOf(control).name; }

}  // namespace difference_window
