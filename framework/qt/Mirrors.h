#pragma once
// Which changes of the model a peer mirrors, and how: each peer class keeps a
// table of (property name, what mirroring it does). The names are checked
// against the model's property names while the program is compiled, so a
// misspelt name in a table does not build.

#include "framework/records/PropertyVocabulary.h"

#include <string_view>

namespace fw {

template <class Peer>
struct Mirror {
    std::string_view property;
    void (*apply)(Peer& peer);
};

// The model's properties that only code sets, which no design-time record
// holds.
inline constexpr std::string_view kCodeOnlyProperties[] = {"TextSize", "TextUnit",   "Backdrop",         "LineSpacing",
                                                           "MenuBar",  "UseGDIPlus", "KeyboardShortcut", "AutoEnable"};

constexpr bool IsPropertyName(std::string_view name) {
    if (IsRecordPropertyName(name)) return true;
    for (std::string_view codeOnly : kCodeOnlyProperties) {
        if (codeOnly == name) return true;
    }
    return false;
}

template <class Peer, std::size_t N>
constexpr bool NamesProperties(const Mirror<Peer> (&mirrors)[N]) {
    for (const Mirror<Peer>& mirror : mirrors) {
        if (!IsPropertyName(mirror.property)) return false;
    }
    return true;
}

// Mirrors the change of the property with every row that names it; false
// when no row does.
template <class Peer, std::size_t N>
bool MirrorChange(const Mirror<Peer> (&mirrors)[N], Peer& peer, std::string_view property) {
    bool mirrored = false;
    for (const Mirror<Peer>& mirror : mirrors) {
        if (mirror.property != property) continue;
        mirror.apply(peer);
        mirrored = true;
    }
    return mirrored;
}

}  // namespace fw
