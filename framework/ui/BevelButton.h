/*
 * Declares the bevel button as a text control with named properties for its caption, icon
 * placement, bevel, menu, colours and value. It holds the keyboard focus only while AcceptFocus is
 * set, and it makes the inherited mouse-down handling public.
 */
#pragma once
// A push button that acts when the mouse button goes down on it.

#include "framework/ui/TextControl.h"

namespace fw {

class BevelButton final : public TextControl {
    VARNEL_CLASS_TABLE

    Property<std::string> Caption{*this, "Caption"};
    Property<std::int32_t> CaptionAlign{*this, "CaptionAlign"};
    Property<std::int32_t> CaptionPlacement{*this, "CaptionPlacement"};
    Property<std::int32_t> CaptionDelta{*this, "CaptionDelta"};
    Property<std::int32_t> IconAlign{*this, "IconAlign"};
    Property<std::int32_t> IconDX{*this, "IconDX"};
    Property<std::int32_t> IconDY{*this, "IconDY"};
    Property<std::int32_t> Bevel{*this, "Bevel"};
    Property<std::int32_t> HasMenu{*this, "HasMenu"};
    Property<bool> HasBackColor{*this, "HasBackColor"};
    Property<Color> BackColor{*this, "BackColor"};
    Property<Color> TextColor{*this, "TextColor"};
    Property<bool> Value{*this, "Value"};
    Property<std::int32_t> MenuValue{*this, "MenuValue"};
    Property<std::int32_t> ButtonType{*this, "ButtonType"};
    Property<bool> AcceptFocus{*this, "AcceptFocus"};

    bool TakesFocus() const override { return AcceptFocus(); }

    using RectControl::UserMouseDown;
};

}  // namespace fw
