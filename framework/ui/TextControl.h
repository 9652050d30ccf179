#pragma once
// The font settings that every control showing text shares. TextSize and
// TextUnit are set by code, never by a design-time record.

#include "framework/ui/RectControl.h"

#include <cstdint>
#include <string>

namespace fw {

class TextControl : public RectControl {
    VARNEL_CLASS_TABLE

    Property<std::string> TextFont{*this, "TextFont", "System"};
    Property<bool> Bold{*this, "Bold"};
    Property<bool> Italic{*this, "Italic"};
    Property<bool> Underline{*this, "Underline"};
    Property<float> TextSize{*this, "TextSize", 0.0f};
    // The unit of TextSize; 0 is the only unit the system uses (pixels).
    Property<std::uint8_t> TextUnit{*this, "TextUnit", 0};
};

}  // namespace fw
