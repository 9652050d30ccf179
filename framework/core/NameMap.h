#pragma once
// A map from names to values that looks names up by string_view without
// making a string first: the method tables and the windows' registers of
// controls are asked by name on every call.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace fw {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

template <class V>
using NameMap = std::unordered_map<std::string, V, NameHash, std::equal_to<>>;

}  // namespace fw
