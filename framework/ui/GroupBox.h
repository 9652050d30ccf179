#pragma once
// A captioned frame. The controls it encloses are shown only while it is, and
// the radio buttons directly inside it form one set.

#include "framework/ui/TextControl.h"

namespace fw {

class GroupBox final : public TextControl {
    VARNEL_CLASS_TABLE

    Property<std::string> Caption{*this, "Caption"};
};

}  // namespace fw
