#pragma once
// Design-time property records: the byte strings that give a window or a
// control its initial properties. A record is a run of entries and nothing
// else: a property name in ASCII, one blank (0x20), then the value, whose
// width follows the name's type in the vocabulary — int32 as four bytes
// big-endian, boolean as one byte 00 or 01, colour as three bytes red, green,
// blue, string as a four-byte big-endian byte count and that many bytes. There
// is no header, count or terminator, and records hold zero bytes, so a record
// always travels with its length (std::string_view, never a C string).
//
// Strings are stored byte for byte: the system's texts already use CR for a
// line break, and the writer does not translate them.

#include "framework/core/Exceptions.h"
#include "framework/core/Property.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

// The longest string a record holds, in bytes: the count is a signed 32-bit
// number. The writer refuses a longer string and the reader a larger count,
// so every record that reads can be written back.
inline constexpr std::size_t kLongestRecordString = 0x7FFFFFFF;

struct RecordEntry {
    std::string_view name;
    PropertyValue value;
    // Where the entry's name begins in the record it was read from; the
    // writer ignores it.
    std::size_t offset = 0;

    // Entries are equal when they set the same property to the same value,
    // wherever they stand.
    bool operator==(const RecordEntry& other) const { return name == other.name && value == other.value; }
};

// Why a record, or one of its entries, was refused.
enum class RecordFault {
    NameUnterminated,  // the record ends inside a property name (no blank follows it)
    UnknownName,       // the name is not in the vocabulary
    RepeatedName,      // the record names the property a second time
    ValuePastEnd,      // the value, or a string's bytes, run past the end of the record
    StringTooLong,     // a string's count exceeds kLongestRecordString
    BadBoolean,        // a boolean byte other than 00 or 01
    WrongType,         // the writer was given a value of another type than the name's
    NotCarried,        // the object's kind carries no property of that name
    NoGroupBox,        // InitialParent names no group box that can enclose the control
    NoVocabulary,      // the object is neither a window nor one of the eight controls
};

struct RecordError {
    // The byte offset of the faulty entry's name, or of its value for a fault
    // in the value.
    std::size_t offset = 0;
    RecordFault fault = RecordFault::UnknownName;
    std::string reason;
};

// A refused record, raised by the writer and by SetProperties_.
class PropertyRecordException : public RuntimeException {
public:
    explicit PropertyRecordException(const RecordError& error)
        : RuntimeException("property record, byte " + std::to_string(error.offset) + ": " + error.reason),
          m_offset(error.offset),
          m_fault(error.fault) {}

    std::size_t Offset() const { return m_offset; }
    RecordFault Fault() const { return m_fault; }

private:
    std::size_t m_offset;
    RecordFault m_fault;
};

struct RecordReading {
    // Every entry, in record order, when the record is well formed; empty otherwise.
    std::vector<RecordEntry> entries;
    // The first fault found.
    std::optional<RecordError> error;
};

// The record of the entries, in their order. Raises PropertyRecordException
// for a name outside the vocabulary, a value of another type than its name's,
// a name given twice, or a string longer than kLongestRecordString.
std::string WriteRecord(std::span<const RecordEntry> entries);

// Reads the whole record. Entry names refer to the vocabulary, not to the
// record's bytes, so they outlive it.
RecordReading ReadRecord(std::string_view record);

}  // namespace fw
