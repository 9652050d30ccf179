#pragma once
// Typed properties of windows, controls and menu items. Each Property member
// registers itself with its owner under its name, so the owner can be asked
// for a property by name (the vocabulary of its class is the set of its
// properties) while code uses the typed Get and Set. Every change is reported
// to the owner, which applies its semantics and tells the display.

#include "framework/core/Exceptions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fw {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Color&) const = default;
};

// The four types a design-time property record can hold.
enum class PropertyType { Int32, Boolean, Colour, String };
using PropertyValue = std::variant<std::int32_t, bool, Color, std::string>;

class PropertyBase;

class PropertyOwner {
public:
    PropertyOwner() = default;
    PropertyOwner(const PropertyOwner&) = delete;
    PropertyOwner& operator=(const PropertyOwner&) = delete;
    virtual ~PropertyOwner() = default;

    PropertyBase* FindProperty(std::string_view name) const;
    const std::vector<PropertyBase*>& Properties() const { return m_properties; }

    // Called after a property's value has changed.
    virtual void PropertyChanged(std::string_view name) { (void)name; }

private:
    friend class PropertyBase;
    std::vector<PropertyBase*> m_properties;
};

class PropertyBase {
public:
    PropertyBase(PropertyOwner& owner, std::string_view name) : m_owner(owner), m_name(name) {
        owner.m_properties.push_back(this);
    }
    PropertyBase(const PropertyBase&) = delete;
    PropertyBase& operator=(const PropertyBase&) = delete;
    virtual ~PropertyBase() = default;

    std::string_view Name() const { return m_name; }

    // The record type of the property, or nothing for a property that only
    // code sets (a text size, a picture, an object).
    virtual std::optional<PropertyType> Type() const = 0;
    virtual std::optional<PropertyValue> Value() const = 0;
    // Sets the property from a record value of its own type; a value of
    // another type raises RuntimeException.
    virtual void Assign(const PropertyValue& value) = 0;

protected:
    void Changed() { m_owner.PropertyChanged(m_name); }

private:
    PropertyOwner& m_owner;
    std::string_view m_name;
};

inline PropertyBase* PropertyOwner::FindProperty(std::string_view name) const {
    for (PropertyBase* property : m_properties) {
        if (property->Name() == name) return property;
    }
    return nullptr;
}

namespace property_detail {
template <class T>
constexpr std::optional<PropertyType> RecordType() {
    if constexpr (std::is_same_v<T, std::int32_t>) return PropertyType::Int32;
    else if constexpr (std::is_same_v<T, bool>) return PropertyType::Boolean;
    else if constexpr (std::is_same_v<T, Color>) return PropertyType::Colour;
    else if constexpr (std::is_same_v<T, std::string>) return PropertyType::String;
    else return std::nullopt;
}
}  // namespace property_detail

template <class T>
class Property final : public PropertyBase {
public:
    Property(PropertyOwner& owner, std::string_view name, T initial = T{})
        : PropertyBase(owner, name), m_value(std::move(initial)) {}

    const T& Get() const { return m_value; }
    const T& operator()() const { return m_value; }

    void Set(T value) {
        if (m_value == value) return;
        m_value = std::move(value);
        Changed();
    }

    std::optional<PropertyType> Type() const override { return property_detail::RecordType<T>(); }

    std::optional<PropertyValue> Value() const override {
        if constexpr (property_detail::RecordType<T>().has_value()) return PropertyValue(m_value);
        else return std::nullopt;
    }

    void Assign(const PropertyValue& value) override {
        if constexpr (property_detail::RecordType<T>().has_value()) {
            if (const T* typed = std::get_if<T>(&value)) {
                Set(*typed);
                return;
            }
        }
        throw RuntimeException("property " + std::string(Name()) + " cannot take a value of that type");
    }

private:
    T m_value;
};

}  // namespace fw
