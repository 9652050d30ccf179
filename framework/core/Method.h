#pragma once
// A method of a framework class, as the class's method table holds it: code
// that takes the receiver and its arguments as variants and returns a variant.
// MakeMethod wraps a typed C++ member function into that shape, converting the
// arguments on the way in and the result on the way out.

#include "framework/core/Exceptions.h"
#include "framework/core/Variant.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace fw {

using MethodCode = std::function<Variant(Object& self, std::span<const Variant> args)>;

namespace method_detail {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<std::shared_ptr<T>> : std::true_type {
    using Pointee = T;
};

// Converts one argument. The result is a value, never a reference into a
// temporary, so a parameter declared as a const reference binds to a value
// that lives until the call returns.
template <class T>
std::remove_cvref_t<T> FromVariant(const Variant& value) {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<Plain, std::string_view>) {
        // A view of the string held by the argument, which outlives the call.
        const auto* held = std::get_if<std::string>(&value);
        if (!held) throw RuntimeException("argument of the wrong type");
        return *held;
    } else if constexpr (IsRef<Plain>::value) {
        const auto* object = std::get_if<Ref<Object>>(&value);
        if (!object) {
            if (std::holds_alternative<std::monostate>(value)) return nullptr;
            throw RuntimeException("argument is not an object");
        }
        if (!*object) return nullptr;
        auto cast = std::dynamic_pointer_cast<typename IsRef<Plain>::Pointee>(*object);
        if (!cast) throw IllegalCastException("argument of the wrong class");
        return cast;
    } else {
        const auto* held = std::get_if<Plain>(&value);
        if (!held) throw RuntimeException("argument of the wrong type");
        return *held;
    }
}

template <class R>
Variant ToVariant(R&& result) {
    using Plain = std::remove_cvref_t<R>;
    if constexpr (IsRef<Plain>::value) {
        return Ref<Object>(std::forward<R>(result));
    } else {
        return Variant(std::forward<R>(result));
    }
}

inline void CheckArgumentCount(std::span<const Variant> args, std::size_t count) {
    if (args.size() != count) throw RuntimeException("method called with the wrong number of arguments");
}

template <class M>
struct MemberTraits;
template <class C, class R, class... A>
struct MemberTraits<R (C::*)(A...)> {
    using Class = C;
    using Result = R;
    using Args = std::tuple<A...>;
};
template <class C, class R, class... A>
struct MemberTraits<R (C::*)(A...) const> : MemberTraits<R (C::*)(A...)> {};

template <auto M, std::size_t... I>
Variant Call(typename MemberTraits<decltype(M)>::Class& receiver, std::span<const Variant> args,
             std::index_sequence<I...>) {
    using Traits = MemberTraits<decltype(M)>;
    using Args = typename Traits::Args;
    if constexpr (std::is_void_v<typename Traits::Result>) {
        (receiver.*M)(FromVariant<std::tuple_element_t<I, Args>>(args[I])...);
        return std::monostate{};
    } else {
        return ToVariant((receiver.*M)(FromVariant<std::tuple_element_t<I, Args>>(args[I])...));
    }
}

}  // namespace method_detail

// Wraps a member function of a class derived from Object. Calling the result
// on an object of another class raises IllegalCastException; a wrong argument
// count or type raises RuntimeException.
template <auto M>
MethodCode MakeMethod() {
    using Traits = method_detail::MemberTraits<decltype(M)>;
    constexpr std::size_t arity = std::tuple_size_v<typename Traits::Args>;
    return [](Object& self, std::span<const Variant> args) -> Variant {
        auto* receiver = dynamic_cast<typename Traits::Class*>(&self);
        if (!receiver) throw IllegalCastException("method called on an object of another class");
        method_detail::CheckArgumentCount(args, arity);
        return method_detail::Call<M>(*receiver, args, std::make_index_sequence<arity>{});
    };
}

// Code for an operation that the framework has no behaviour for: it takes any
// arguments, does nothing and yields an empty variant (False where a Boolean
// is expected).
inline MethodCode DoNothing() {
    return [](Object&, std::span<const Variant>) -> Variant { return std::monostate{}; };
}

// Calls a method's code on a target with the given arguments; the member
// records and the delegates keep one for their method.
using Invoker = Variant (*)(const MethodCode& code, Object& target, std::span<const Variant> args);

// The plain invoker: calls the code as it is; nil code raises NilObjectException.
inline Variant InvokeMethod(const MethodCode& code, Object& target, std::span<const Variant> args) {
    if (!code) throw NilObjectException();
    return code(target, args);
}

// A Boolean result as a Variant; anything but True counts as False.
inline bool IsTrue(const Variant& value) {
    const auto* flag = std::get_if<bool>(&value);
    return flag && *flag;
}

}  // namespace fw
