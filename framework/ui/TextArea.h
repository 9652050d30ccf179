/*
 * Declares the text area: a text edit whose Multiline, ScrollbarVertical and HideSelection default
 * to true, with a LineSpacing that defaults to 1.0.
 */
#pragma once
// A multi-line text area.

#include "framework/ui/TextEdit.h"

namespace fw {

class TextArea final : public TextEdit {
    VARNEL_CLASS_TABLE

    Property<bool> Multiline{*this, "Multiline", true};
    Property<bool> ScrollbarHorizontal{*this, "ScrollbarHorizontal"};
    Property<bool> ScrollbarVertical{*this, "ScrollbarVertical", true};
    Property<bool> Styled{*this, "Styled"};
    Property<bool> HideSelection{*this, "HideSelection", true};
    // Set by code only.
    Property<double> LineSpacing{*this, "LineSpacing", 1.0};
};

}  // namespace fw
