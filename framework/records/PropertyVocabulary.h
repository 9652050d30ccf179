#pragma once
// The vocabulary of design-time property records: every property name a
// record may hold, with the one type its value has wherever it occurs, and for
// each kind of object the names its records carry, in the order its records
// list them. A name is carried by a kind exactly when the kind's entry order
// lists it, so the entry orders are also the answer to "which kinds carry it".

#include "framework/core/Property.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace fw {

// The nine kinds of object that take a property record.
enum class RecordKind { Window, BevelButton, Canvas, Label, GroupBox, RadioButton, TextField, TextArea, Line };

struct PropertyName {
    std::string_view name;
    PropertyType type;
};

inline constexpr std::size_t kPropertyNameCount = 85;

// All property names a record may hold, each once.
std::span<const PropertyName> PropertyVocabulary();

// The vocabulary's row for the name (compared byte for byte), or nullptr.
const PropertyName* FindPropertyName(std::string_view name);

// The names a record of the kind lists, in their order. A text field's record
// may stop before the last of them, InitialParent.
std::span<const std::string_view> EntryOrder(RecordKind kind);

// Whether records of the kind carry the property.
bool Carries(RecordKind kind, std::string_view name);

// The class name of the kind, for messages.
std::string_view KindName(RecordKind kind);

}  // namespace fw
