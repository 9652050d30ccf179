#pragma once
// A drawing surface; the system uses it to show a picture as its backdrop.

#include "framework/core/Picture.h"
#include "framework/ui/RectControl.h"

namespace fw {

class Canvas final : public RectControl {
public:
    static const ClassRecord& Lookup_() { return LookupClass(ctbl_, &ctblinit_); }
    static void ctblinit_();

    Property<bool> UseFocusRing{*this, "UseFocusRing", true};
    Property<bool> AcceptFocus{*this, "AcceptFocus"};
    Property<bool> AcceptTabs{*this, "AcceptTabs"};
    Property<bool> DoubleBuffer{*this, "DoubleBuffer"};
    Property<bool> EraseBackground{*this, "EraseBackground", true};
    // The picture drawn as the background; nil draws none.
    Property<Ref<Picture>> Backdrop{*this, "Backdrop"};

    bool TakesFocus() const override { return AcceptFocus(); }

    void UserMouseEnter();
    void UserMouseExit();
    bool UserMouseDown(std::int32_t x, std::int32_t y);

private:
    inline static ClassRecord* ctbl_ = nullptr;
};

}  // namespace fw
