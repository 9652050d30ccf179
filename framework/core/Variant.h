#pragma once
// The value type in which methods, events and delegates pass their arguments
// and results, so that one invoker shape serves every signature.

#include "framework/core/Object.h"

#include <cstdint>
#include <string>
#include <variant>

namespace fw {

using Variant = std::variant<std::monostate, bool, std::int32_t, double, std::string, Ref<Object>>;

}  // namespace fw
