/*
 * Converts table entries into record entries and writes them as one record. A string_view value is
 * copied into an owned string with each LF turned into CR; other values pass through unchanged.
 */
#include "framework/records/RecordTable.h"

#include <algorithm>

namespace fw {

RecordEntry ToRecordEntry(const TableEntry& entry) {
    PropertyValue value = std::visit(
        [](const auto& held) -> PropertyValue {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string_view>) {
                std::string text(held);
                // Example: "a\nb" becomes "a\rb". A CR already present stays, so "\r\n" becomes
                // two CRs.
                std::replace(text.begin(), text.end(), '\n', '\r');
                return text;
            } else {
                return held;
            }
        },
        entry.value);
    // The offset keeps its default, which the writer ignores.
    return RecordEntry{entry.name, std::move(value)};
}

std::vector<RecordEntry> ToRecordEntries(std::span<const TableEntry> entries) {
    std::vector<RecordEntry> converted;
    converted.reserve(entries.size());
    for (const TableEntry& entry : entries) converted.push_back(ToRecordEntry(entry));
    return converted;
}

std::string WriteTableRecord(std::span<const TableEntry> entries) { return WriteRecord(ToRecordEntries(entries)); }

}  // namespace fw
