#pragma once
// A captioned frame. The controls it encloses are shown only while it is, and
// the radio buttons directly inside it form one set.

#include "framework/ui/TextControl.h"

namespace fw {

class GroupBox final : public TextControl {
public:
    static const ClassRecord& Lookup_() { return LookupClass(ctbl_, &ctblinit_); }
    static void ctblinit_();

    Property<std::string> Caption{*this, "Caption"};

private:
    inline static ClassRecord* ctbl_ = nullptr;
};

}  // namespace fw
