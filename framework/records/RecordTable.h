#pragma once
// Property records written from tables in the program's source. A table entry
// holds a literal value; its strings may write a line break as LF, which
// becomes the CR that records hold, so that the record writer itself stays
// byte for byte.

#include "framework/records/PropertyRecord.h"

#include <climits>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fw {

// The Index of every control: it belongs to no control array.
inline constexpr std::int32_t kNoControlArray = INT32_MIN;

using TableValue = std::variant<std::int32_t, bool, Color, std::string_view>;

struct TableEntry {
    std::string_view name;
    TableValue value;
};

// The record entry of a table entry, LF turned into CR.
RecordEntry ToRecordEntry(const TableEntry& entry);
std::vector<RecordEntry> ToRecordEntries(std::span<const TableEntry> entries);

// The record of the entries in their order (WriteRecord).
std::string WriteTableRecord(std::span<const TableEntry> entries);

}  // namespace fw
