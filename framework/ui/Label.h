#pragma once
// Static text; line breaks in its text are CR characters.

#include "framework/ui/TextControl.h"

namespace fw {

class Label final : public TextControl {
public:
    static const ClassRecord& Lookup_() { return LookupClass(ctbl_, &ctblinit_); }
    static void ctblinit_();

    Property<std::string> Text{*this, "Text"};
    // 0 left, 1 centre, 2 right.
    Property<std::int32_t> TextAlign{*this, "TextAlign"};
    Property<Color> TextColor{*this, "TextColor"};
    Property<bool> Multiline{*this, "Multiline"};
    Property<bool> Selectable{*this, "Selectable"};
    Property<bool> Transparent{*this, "Transparent"};
    Property<std::string> DataSource{*this, "DataSource"};
    Property<std::string> DataField{*this, "DataField"};

private:
    inline static ClassRecord* ctbl_ = nullptr;
};

}  // namespace fw
