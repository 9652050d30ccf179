/*
 * Applies a property record to a window or a control in two passes. The first pass reads the whole
 * record and resolves every entry to one of the object's properties, checking kind, type and
 * enclosure. Only the second pass assigns values. The object's record kind comes from the first
 * row of a dynamic_cast table that matches.
 */
#include "framework/ui/SetProperties.h"

#include "framework/records/PropertyRecord.h"
#include "framework/ui/BevelButton.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/Label.h"
#include "framework/ui/Line.h"
#include "framework/ui/RadioButton.h"
#include "framework/ui/TextArea.h"
#include "framework/ui/TextField.h"
#include "framework/ui/Window.h"

#include <array>
#include <vector>

namespace fw {

namespace {

template <class T>
bool IsA(const Object& object) {
    return dynamic_cast<const T*>(&object) != nullptr;
}

struct KindTest {
    RecordKind kind;
    bool (*test)(const Object&);
};

// Nine rows: the window and the eight control kinds. Rows are tried in order, and the first test
// that passes gives the kind.
constexpr std::array<KindTest, 9> kKindTests{{
    {RecordKind::Window, IsA<Window>},
    {RecordKind::BevelButton, IsA<BevelButton>},
    {RecordKind::Canvas, IsA<Canvas>},
    {RecordKind::Label, IsA<Label>},
    {RecordKind::GroupBox, IsA<GroupBox>},
    {RecordKind::RadioButton, IsA<RadioButton>},
    {RecordKind::TextField, IsA<TextField>},
    {RecordKind::TextArea, IsA<TextArea>},
    {RecordKind::Line, IsA<Line>},
}};

[[noreturn]] void Refuse(std::size_t offset, RecordFault fault, std::string reason) {
    throw PropertyRecordException(RecordError{offset, fault, std::move(reason)});
}

// The property an entry sets, once the entry is known to suit the object.
PropertyBase& Target(PropertyOwner& owner, RecordKind kind, const RecordEntry& entry) {
    PropertyBase* property = owner.FindProperty(entry.name);
    // The second test guards the vocabulary's tables against the classes:
    // a kind that lists a name its class lacks refuses it rather than crash.
    if (!Carries(kind, entry.name) || !property || property->Type() != FindPropertyName(entry.name)->type) {
        Refuse(entry.offset, RecordFault::NotCarried,
               "a " + std::string(KindName(kind)) + " has no property " + std::string(entry.name));
    }
    return *property;
}

void CheckEnclosure(const Object& object, const RecordEntry& entry) {
    if (entry.name != "InitialParent") return;
    const auto& name = std::get<std::string>(entry.value);
    const auto& control = dynamic_cast<const RectControl&>(object);
    // The box is looked up among the controls of the control's current window. A control without a
    // window, or a window without that box, refuses the entry.
    if (!name.empty() && !control.EnclosingBoxNamed(name)) {
        Refuse(entry.offset, RecordFault::NoGroupBox, "no group box named " + name + " can enclose the control");
    }
}

}  // namespace

std::optional<RecordKind> RecordKindOf(const Object& object) {
    for (const KindTest& row : kKindTests) {
        if (row.test(object)) return row.kind;
    }
    return std::nullopt;
}

void SetProperties_(Object& object, std::string_view record) {
    const auto kind = RecordKindOf(object);
    auto* owner = dynamic_cast<PropertyOwner*>(&object);
    // Objects outside the table, or objects without properties, are refused at offset 0 before the
    // record is read.
    if (!kind || !owner) Refuse(0, RecordFault::NoVocabulary, "the object takes no property record");

    RecordReading reading = ReadRecord(record);
    // A record that does not read is refused with the reader's own error, before any property is
    // looked up.
    if (reading.error) throw PropertyRecordException(*reading.error);

    std::vector<PropertyBase*> targets;
    targets.reserve(reading.entries.size());
    for (const RecordEntry& entry : reading.entries) {
        // Targets are gathered in entry order so the second loop can pair targets[i] with
        // entries[i]. A throw here leaves every property untouched.
        targets.push_back(&Target(*owner, *kind, entry));
        CheckEnclosure(object, entry);
    }
    // Every setter the record reaches is a plain property setter: none of
    // them raises an event.
    for (std::size_t i = 0; i < targets.size(); ++i) targets[i]->Assign(reading.entries[i].value);
}

}  // namespace fw
