#pragma once
// A straight rule from (X1, Y1) to (X2, Y2) in window coordinates.

#include "framework/ui/RectControl.h"

namespace fw {

class Line final : public RectControl {
    VARNEL_CLASS_TABLE

    Property<std::int32_t> X1{*this, "X1"};
    Property<std::int32_t> Y1{*this, "Y1"};
    Property<std::int32_t> X2{*this, "X2"};
    Property<std::int32_t> Y2{*this, "Y2"};
    Property<std::int32_t> BorderWidth{*this, "BorderWidth", 1};
    Property<Color> LineColor{*this, "LineColor"};
};

}  // namespace fw
