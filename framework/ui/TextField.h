#pragma once
// A one-line text field.

#include "framework/ui/TextEdit.h"

namespace fw {

class TextField final : public TextEdit {
    VARNEL_CLASS_TABLE

    Property<bool> Password{*this, "Password"};
    Property<std::string> CueText{*this, "CueText"};
};

}  // namespace fw
