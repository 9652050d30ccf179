/*
 * Keeps a menu's children as references, searched by Name or by index. Append refuses cycles by
 * walking the subtree recursively with Holds. Appends and property changes reach the toolkit only
 * while one is installed.
 */
#include "framework/menus/MenuItem.h"

#include "framework/core/Toolkit.h"

namespace fw {

void MenuItem::Append(Ref<MenuItem> item) {
    MenuItem& added = Deref(item);
    // For example, if bar holds file, then file.Append(bar) throws because bar Holds file.
    // Appending the same child twice passes both tests.
    if (&added == this || added.Holds(*this)) {
        throw RuntimeException("a menu item cannot be appended to itself or to an item below it");
    }
    m_children.push_back(std::move(item));
    if (HasToolkit()) CurrentToolkit().MenuChanged(*this);
}

Ref<MenuItem> MenuItem::Child(std::string_view name) const {
    for (const auto& child : m_children) {
        if (child->Name() == name) return child;
    }
    return nullptr;
}

Ref<MenuItem> MenuItem::Lookup_(std::string_view name) const {
    for (const auto& child : m_children) {
        if (child->Name() == name) return child;
        // The search is depth first: a child's whole subtree is searched before its next sibling,
        // and the first match wins.
        if (auto below = child->Lookup_(name)) return below;
    }
    return nullptr;
}

std::int32_t MenuItem::Count() const { return static_cast<std::int32_t>(m_children.size()); }

Ref<MenuItem> MenuItem::Item(std::int32_t index) const {
    // A negative index or one at or past Count gives nil.
    if (index < 0 || static_cast<std::size_t>(index) >= m_children.size()) return nullptr;
    return m_children[static_cast<std::size_t>(index)];
}

void MenuItem::PropertyChanged(std::string_view name) {
    if (HasToolkit()) CurrentToolkit().PropertyChanged(*this, name);
}

bool MenuItem::Holds(const MenuItem& item) const {
    for (const auto& child : m_children) {
        if (child.get() == &item || child->Holds(item)) return true;
    }
    return false;
}

}  // namespace fw
