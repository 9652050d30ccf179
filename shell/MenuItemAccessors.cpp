/*
 * Expands MenuItemList.def into a table of item names and class lookups. It then appends one
 * public accessor per row, whose signature is taken from that item's class record.
 */
#include "shell/MenuItemAccessors.h"

namespace {

struct MenuItemRow {
    std::string_view name;
    fw::ClassLookup classRecord;
};

constexpr MenuItemRow kMenuItems[] = {
#define VARNEL_MENU_ITEM(name, type) {#name, &fw::type::Lookup_2},
#include "shell/MenuItemList.def"
#undef VARNEL_MENU_ITEM
};

}  // namespace

void AddMenuItemAccessors(fw::ClassRecord& record) {
    for (const MenuItemRow& item : kMenuItems) {
        record.AddPublicMethod(item.name, fw::AccessorSignature(item.classRecord()),
                               fw::MenuItemAccessorCode(item.name, item.classRecord));
    }
}
