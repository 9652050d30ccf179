#pragma once
// A menu item, a menu or a menu bar: a named entry with a text, a keyboard
// shortcut and the items below it. Items are found by their Name, among the
// direct children (Child) or anywhere below (Lookup_). A parent holds its
// children; an item appended takes the parent's reference. Every property
// change and every change of the children is reported to the display.

#include "framework/core/ClassRecord.h"
#include "framework/core/Property.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class MenuItem : public Object, public PropertyOwner {
    VARNEL_CLASS_TABLE

    Property<std::string> Name{*this, "Name"};
    // "&" marks the mnemonic; "-" makes a separator.
    Property<std::string> Text{*this, "Text"};
    // A shortcut text such as "Cmd+Q". Never set is nothing, which differs
    // from a shortcut set to the empty string.
    Property<std::optional<std::string>> KeyboardShortcut{*this, "KeyboardShortcut"};
    // Whether the item is enabled whenever it is shown; off until set.
    Property<bool> AutoEnable{*this, "AutoEnable"};

    // The default constructor: a new item keeps its defaults.
    void Constructor() {}

    // Adds the item at the end of the children. Nil raises
    // NilObjectException; the item itself or one that holds this item below
    // it raises RuntimeException, since a menu cannot contain itself.
    void Append(Ref<MenuItem> item);
    // The direct child with exactly that Name, or nil.
    Ref<MenuItem> Child(std::string_view name) const;
    // The item with exactly that Name anywhere below this one, nested items
    // included (each child before the items below it), or nil.
    Ref<MenuItem> Lookup_(std::string_view name) const;
    std::int32_t Count() const;
    // The child at the index counted from 0, or nil outside the children.
    Ref<MenuItem> Item(std::int32_t index) const;

    void PropertyChanged(std::string_view name) override;

private:
    bool Holds(const MenuItem& item) const;
    std::vector<Ref<MenuItem>> m_children;
};

}  // namespace fw
