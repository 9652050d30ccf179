#pragma once
// What text fields and text areas share: the edited text and its limits.
// KeyDown sees each key the user types before the control acts on it.

#include "framework/ui/TextControl.h"

namespace fw {

class TextEdit : public TextControl {
    VARNEL_CLASS_TABLE

    Property<bool> Border{*this, "Border", true};
    Property<bool> UseFocusRing{*this, "UseFocusRing", true};
    Property<Color> TextColor{*this, "TextColor"};
    Property<Color> BackColor{*this, "BackColor", Color{0xFF, 0xFF, 0xFF}};
    Property<std::string> Format{*this, "Format"};
    Property<std::string> Text{*this, "Text"};
    Property<std::string> Mask{*this, "Mask"};
    Property<bool> ReadOnly{*this, "ReadOnly"};
    // The most characters the user can enter; 0 sets no limit. Code may set
    // a longer text.
    Property<std::int32_t> LimitText{*this, "LimitText"};
    Property<bool> AcceptTabs{*this, "AcceptTabs"};
    // 0 default, 1 left, 2 centre, 3 right.
    Property<std::int32_t> Alignment{*this, "Alignment"};
    Property<bool> AutomaticallyCheckSpelling{*this, "AutomaticallyCheckSpelling"};
    Property<std::string> DataSource{*this, "DataSource"};
    Property<std::string> DataField{*this, "DataField"};

    bool TakesFocus() const override { return TabStop(); }

    // The user pressed a key in the control: raises KeyDown with the key as a
    // one-character string. Returns true when a handler swallowed the key.
    bool UserKeyDown(const std::string& key);

    // The text that the user may add at the end of the current text, cut to
    // the character limit.
    std::string FitToLimit(std::string_view current, std::string_view added) const;
};

}  // namespace fw
