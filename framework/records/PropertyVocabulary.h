#pragma once
// The vocabulary of design-time property records: every property name a
// record may hold, with the one type its value has wherever it occurs, and for
// each kind of object the names its records carry, in the order its records
// list them. A name is carried by a kind exactly when the kind's entry order
// lists it, so the entry orders are also the answer to "which kinds carry it".

#include "framework/core/Property.h"

#include <array>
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

// All property names a record may hold, each once, with their types.
inline constexpr std::array<PropertyName, kPropertyNameCount> kPropertyVocabulary{{
    // Windows.
    {"Placement", PropertyType::Int32},
    {"Width", PropertyType::Int32},
    {"Height", PropertyType::Int32},
    {"MinWidth", PropertyType::Int32},
    {"MinHeight", PropertyType::Int32},
    {"MaxWidth", PropertyType::Int32},
    {"MaxHeight", PropertyType::Int32},
    {"Frame", PropertyType::Int32},
    {"Composite", PropertyType::Boolean},
    {"HasBackColor", PropertyType::Boolean},
    {"BackColor", PropertyType::Colour},
    {"Title", PropertyType::String},
    {"Visible", PropertyType::Boolean},
    {"FullScreen", PropertyType::Boolean},
    {"MenuBarVisible", PropertyType::Boolean},
    {"CloseButton", PropertyType::Boolean},
    {"Resizeable", PropertyType::Boolean},
    {"LiveResize", PropertyType::Boolean},
    {"MaximizeButton", PropertyType::Boolean},
    {"MinimizeButton", PropertyType::Boolean},
    {"FullScreenButton", PropertyType::Boolean},
    {"MacProcID", PropertyType::Int32},
    // Every control, or every control but a line.
    {"Name", PropertyType::String},
    {"Index", PropertyType::Int32},
    {"Left", PropertyType::Int32},
    {"Top", PropertyType::Int32},
    {"LockLeft", PropertyType::Boolean},
    {"LockTop", PropertyType::Boolean},
    {"LockRight", PropertyType::Boolean},
    {"LockBottom", PropertyType::Boolean},
    {"TabPanelIndex", PropertyType::Int32},
    {"TabIndex", PropertyType::Int32},
    {"TabStop", PropertyType::Boolean},
    {"InitialParent", PropertyType::String},
    {"HelpTag", PropertyType::String},
    {"AutoDeactivate", PropertyType::Boolean},
    {"Enabled", PropertyType::Boolean},
    // Buttons.
    {"Caption", PropertyType::String},
    {"CaptionAlign", PropertyType::Int32},
    {"CaptionPlacement", PropertyType::Int32},
    {"CaptionDelta", PropertyType::Int32},
    {"IconAlign", PropertyType::Int32},
    {"IconDX", PropertyType::Int32},
    {"IconDY", PropertyType::Int32},
    {"Bevel", PropertyType::Int32},
    {"HasMenu", PropertyType::Int32},
    {"TextColor", PropertyType::Colour},
    {"Value", PropertyType::Boolean},
    {"MenuValue", PropertyType::Int32},
    {"ButtonType", PropertyType::Int32},
    {"AcceptFocus", PropertyType::Boolean},
    // Fonts.
    {"TextFont", PropertyType::String},
    {"Bold", PropertyType::Boolean},
    {"Italic", PropertyType::Boolean},
    {"Underline", PropertyType::Boolean},
    // Canvases.
    {"UseFocusRing", PropertyType::Boolean},
    {"AcceptTabs", PropertyType::Boolean},
    {"DoubleBuffer", PropertyType::Boolean},
    {"EraseBackground", PropertyType::Boolean},
    // Labels.
    {"Text", PropertyType::String},
    {"TextAlign", PropertyType::Int32},
    {"Multiline", PropertyType::Boolean},
    {"Selectable", PropertyType::Boolean},
    {"Transparent", PropertyType::Boolean},
    {"DataSource", PropertyType::String},
    {"DataField", PropertyType::String},
    // Text fields and text areas.
    {"Border", PropertyType::Boolean},
    {"Password", PropertyType::Boolean},
    {"Format", PropertyType::String},
    {"CueText", PropertyType::String},
    {"Mask", PropertyType::String},
    {"ReadOnly", PropertyType::Boolean},
    {"LimitText", PropertyType::Int32},
    {"Alignment", PropertyType::Int32},
    {"AutomaticallyCheckSpelling", PropertyType::Boolean},
    // Lines.
    {"X1", PropertyType::Int32},
    {"X2", PropertyType::Int32},
    {"Y1", PropertyType::Int32},
    {"Y2", PropertyType::Int32},
    {"BorderWidth", PropertyType::Int32},
    {"LineColor", PropertyType::Colour},
    // Text areas.
    {"ScrollbarHorizontal", PropertyType::Boolean},
    {"ScrollbarVertical", PropertyType::Boolean},
    {"Styled", PropertyType::Boolean},
    {"HideSelection", PropertyType::Boolean},
}};

// Whether records may hold a property of that name; usable while compiling.
constexpr bool IsRecordPropertyName(std::string_view name) {
    for (const PropertyName& row : kPropertyVocabulary) {
        if (row.name == name) return true;
    }
    return false;
}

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
