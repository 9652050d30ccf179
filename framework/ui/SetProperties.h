#pragma once
// Applying a design-time property record to a window or a control.

#include "framework/core/Object.h"
#include "framework/records/PropertyVocabulary.h"

#include <optional>
#include <string_view>

namespace fw {

// The kind of record the object takes: any window is a Window; a control is
// one of the eight control kinds. Nothing for any other object.
std::optional<RecordKind> RecordKindOf(const Object& object);

// Sets every property the record names on the object, through the object's
// own properties, and nothing else: properties the record does not name keep
// their values (a TextSize set by code among them), and no event is raised.
//
// The whole record is read and checked before anything is set, so a record
// that is refused changes nothing. It is refused, with a
// PropertyRecordException naming the byte offset and the fault, when it does
// not read (see ReadRecord), when it names a property that the object's kind
// does not carry (LockLeft on a Line, Caption on a Label), or when a
// non-empty InitialParent names no group box of the control's window that can
// enclose the control (none of that name, the control itself, or a box inside
// it). An object that is neither a window nor one of the eight controls
// refuses every record.
void SetProperties_(Object& object, std::string_view record);

}  // namespace fw
