#pragma once
// Static text; line breaks in its text are CR characters.

#include "framework/ui/TextControl.h"

namespace fw {

class Label final : public TextControl {
    VARNEL_CLASS_TABLE

    Property<std::string> Text{*this, "Text"};
    // 0 left, 1 centre, 2 right.
    Property<std::int32_t> TextAlign{*this, "TextAlign"};
    Property<Color> TextColor{*this, "TextColor"};
    Property<bool> Multiline{*this, "Multiline"};
    Property<bool> Selectable{*this, "Selectable"};
    Property<bool> Transparent{*this, "Transparent"};
    Property<std::string> DataSource{*this, "DataSource"};
    Property<std::string> DataField{*this, "DataField"};
    // An alert: news from the moment it comes on screen, such as a warning,
    // which a screen reader speaks each time it is shown. Only code sets it;
    // no record holds it.
    Property<bool> Alert{*this, "Alert"};
};

}  // namespace fw
