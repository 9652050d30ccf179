#pragma once
// A one-line text field.

#include "framework/TextEdit.h"

namespace fw {

class TextField final : public TextEdit {
public:
    static const ClassRecord& Lookup_();

    Property<bool> Password{*this, "Password"};
    Property<std::string> CueText{*this, "CueText"};
};

}  // namespace fw
