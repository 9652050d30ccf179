#pragma once
// A one-line text field.

#include "framework/ui/TextEdit.h"

namespace fw {

class TextField final : public TextEdit {
public:
    static const ClassRecord& Lookup_() { return LookupClass(ctbl_, &ctblinit_); }
    static void ctblinit_();

    Property<bool> Password{*this, "Password"};
    Property<std::string> CueText{*this, "CueText"};

private:
    inline static ClassRecord* ctbl_ = nullptr;
};

}  // namespace fw
