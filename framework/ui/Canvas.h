#pragma once
// A drawing surface; the system uses it to show a picture as its backdrop.

#include "framework/core/Picture.h"
#include "framework/ui/RectControl.h"

namespace fw {

class Canvas final : public RectControl {
    VARNEL_CLASS_TABLE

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
    using RectControl::UserMouseDown;
};

}  // namespace fw
