#pragma once
// A menu bar: a menu item whose children are the menus. Windows and the
// application show one by their MenuBar property.

#include "framework/menus/MenuItem.h"

namespace fw {

class MenuBar : public MenuItem {
public:
    // The item lookup by name, which the class lookup below would hide.
    using MenuItem::Lookup_;
    static const ClassRecord& Lookup_() { return LookupClass(ctbl_, &ctblinit_); }
    static void ctblinit_();

private:
    inline static ClassRecord* ctbl_ = nullptr;
};

}  // namespace fw
