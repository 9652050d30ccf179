#pragma once
// The main window's controls, named: an enumerator per control in creation
// order, and each control's registered name and class, all from the one list
// (ControlList.def).

#include "framework/ui/Accessors.h"
#include "framework/ui/BevelButton.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/Label.h"
#include "framework/ui/Line.h"
#include "framework/ui/RadioButton.h"
#include "framework/ui/TextField.h"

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
#define VARNEL_CONTROL(name, type) ControlInfo{#name, &fw::type::Lookup_2, std::string_view(#type) == "TextField"},
#include "difference_window/ControlList.def"
#undef VARNEL_CONTROL
};

inline constexpr const ControlInfo& InfoOf(Control control) { return kControls[static_cast<std::size_t>(control)]; }
inline constexpr std::string_view NameOf(Control control) { return InfoOf(control).name; }

}  // namespace difference_window
