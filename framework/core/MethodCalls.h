#pragma once
// Calls through a receiver's method table with typed arguments, and typed
// object results. Every call the program makes on a framework or program
// object goes this way, so that a class's override runs where it has one.

#include "framework/core/ClassRecord.h"

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace fw {

namespace method_detail {

// One argument as the method table passes it: texts as strings, objects as
// plain object references, everything else as it is.
template <class A>
Variant ToArgument(A&& argument) {
    using Plain = std::remove_cvref_t<A>;
    if constexpr (std::is_convertible_v<A, std::string_view> && !std::is_same_v<Plain, std::nullptr_t>) {
        return std::string(std::string_view(argument));
    } else if constexpr (IsRef<Plain>::value) {
        return Ref<Object>(std::forward<A>(argument));
    } else {
        return Variant(std::forward<A>(argument));
    }
}

}  // namespace method_detail

// Calls the method of that name on the receiver through its method table.
template <class... A>
Variant Call(Object& receiver, std::string_view name, A&&... args) {
    const std::array<Variant, sizeof...(A)> values{method_detail::ToArgument(std::forward<A>(args))...};
    return CallMethod(receiver, name, values);
}

// A method's object result as T: nil stays nil; an object of another class
// raises IllegalCastException.
template <class T>
Ref<T> ObjectResult(const Variant& result) {
    return method_detail::FromVariant<Ref<T>>(result);
}

}  // namespace fw
