/*
 * Encodes and decodes property records. WriteRecord checks each entry against the vocabulary (a
 * known name, not repeated, a value of the name's type, a string within kLongestRecordString) and
 * throws on the first fault; otherwise it appends the name, a blank and the value. ReadRecord
 * hands the record to a Reader, which walks the entries front to back: it looks up each name,
 * tracks the names seen by their vocabulary index, and reads a value whose width comes from the
 * name's type. The reader never throws. It stops at the first fault and returns it with no
 * entries. The writer and the reader share NamesSeen, Quoted and the width rules, so their checks
 * mirror each other.
 */
#include "framework/records/PropertyRecord.h"

#include "framework/records/PropertyVocabulary.h"

#include <bitset>
#include <cstdint>

namespace fw {

namespace {

// No vocabulary name holds a blank, so the first blank after a name's start always ends that name.
constexpr char kBlank = ' ';

// The bytes a value of the type takes, not counting a string's own bytes
// after its count.
constexpr std::size_t HeadWidth(PropertyType type) {
    // For a string, the width counts only its four-byte count. ReadValue reads that count and then
    // the bytes it names.
    switch (type) {
        case PropertyType::Int32: return 4;
        case PropertyType::Boolean: return 1;
        case PropertyType::Colour: return 3;
        case PropertyType::String: return 4;
    }
    return 0;
}

// The held alternative's type is looked up through property_detail::RecordType. WriteRecord
// compares it with the name's type.
PropertyType TypeOf(const PropertyValue& value) {
    return std::visit([](const auto& held) { return *property_detail::RecordType<std::decay_t<decltype(held)>>(); },
                      value);
}

// Which vocabulary names a record has named so far.
class NamesSeen {
public:
    // False when the name was seen before.
    bool Add(const PropertyName& row) {
        // The index is the row's position in the vocabulary array, so the row must be a reference
        // into PropertyVocabulary(), as FindPropertyName returns. That keeps the index below
        // kPropertyNameCount.
        const auto index = static_cast<std::size_t>(&row - PropertyVocabulary().data());
        if (m_seen.test(index)) return false;
        m_seen.set(index);
        return true;
    }

private:
    std::bitset<kPropertyNameCount> m_seen;
};

// A name for a message: printable ASCII kept, anything else shown as '?', and
// cut short, because a refused name may be arbitrary bytes.
std::string Quoted(std::string_view name) {
    // Example: a 50-byte name shows its first 40 bytes, each byte outside 0x20..0x7E as '?', then
    // "...", all inside double quotes.
    constexpr std::size_t kMost = 40;
    std::string shown;
    for (char c : name.substr(0, kMost)) shown += (c >= 0x20 && c < 0x7F) ? c : '?';
    if (name.size() > kMost) shown += "...";
    return "\"" + shown + "\"";
}

void AppendUInt32(std::string& out, std::uint32_t value) {
    // Writes the most significant byte first: 0x01020304 becomes the bytes 01 02 03 04.
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

std::uint32_t ReadUInt32(std::string_view bytes) {
    std::uint32_t value = 0;
    // Each byte is cast through unsigned char, so 0xFF adds 255 rather than a sign-extended value.
    // Callers pass at least four bytes.
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return value;
}

void AppendValue(std::string& out, const PropertyValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        // A negative number is written as its two's-complement bits: -1 becomes FF FF FF FF, and
        // ReadValue casts it back to -1.
        AppendUInt32(out, static_cast<std::uint32_t>(*number));
    } else if (const auto* flag = std::get_if<bool>(&value)) {
        out += static_cast<char>(*flag ? 1 : 0);
    } else if (const auto* colour = std::get_if<Color>(&value)) {
        out += static_cast<char>(colour->red);
        out += static_cast<char>(colour->green);
        out += static_cast<char>(colour->blue);
    } else {
        const auto& text = std::get<std::string>(value);
        AppendUInt32(out, static_cast<std::uint32_t>(text.size()));
        out += text;
    }
}

// Reads one record from front to back, stopping at the first fault.
class Reader {
public:
    explicit Reader(std::string_view record) : m_record(record) {}

    // ReadEntry returns nothing only after Fail has set m_error, so each pass either advances or
    // ends the loop. An empty record yields no entries and no error.
    RecordReading Read() {
        RecordReading reading;
        while (m_position < m_record.size() && !m_error) {
            if (auto entry = ReadEntry()) reading.entries.push_back(std::move(*entry));
        }
        if (m_error) {
            // Entries read before the fault are dropped, so a caller gets either the whole record
            // or none of it.
            reading.entries.clear();
            reading.error = std::move(m_error);
        }
        return reading;
    }

private:
    std::optional<RecordEntry> ReadEntry() {
        const std::size_t start = m_position;
        const std::size_t blank = m_record.find(kBlank, start);
        if (blank == std::string_view::npos) {
            return Fail(start, RecordFault::NameUnterminated, "the record ends inside a property name");
        }
        const std::string_view name = m_record.substr(start, blank - start);
        const PropertyName* row = FindPropertyName(name);
        if (!row) return Fail(start, RecordFault::UnknownName, "no property is named " + Quoted(name));
        // The repeat is refused before the value is read, with the offset of the name's start.
        if (!m_seen.Add(*row)) {
            return Fail(start, RecordFault::RepeatedName, "the record names " + Quoted(name) + " again");
        }
        m_position = blank + 1;
        auto value = ReadValue(*row);
        if (!value) return std::nullopt;
        return RecordEntry{row->name, std::move(*value), start};
    }

    std::optional<PropertyValue> ReadValue(const PropertyName& row) {
        const std::size_t start = m_position;
        // This cannot underflow: ReadEntry only ever sets m_position to a blank's index plus one,
        // which is at most the record's size.
        const std::size_t left = m_record.size() - start;
        const std::size_t width = HeadWidth(row.type);
        if (left < width) {
            return Fail(start, RecordFault::ValuePastEnd,
                        "the value of " + Quoted(row.name) + " runs past the end of the record");
        }
        const std::string_view bytes = m_record.substr(start, width);
        m_position = start + width;
        switch (row.type) {
            case PropertyType::Int32: return static_cast<std::int32_t>(ReadUInt32(bytes));
            case PropertyType::Boolean:
                // Only 00 and 01 are accepted, matching the two bytes AppendValue writes.
                if (static_cast<unsigned char>(bytes[0]) > 1) {
                    return Fail(start, RecordFault::BadBoolean,
                                "the boolean " + Quoted(row.name) + " is neither 00 nor 01");
                }
                return bytes[0] == 1;
            case PropertyType::Colour:
                return Color{static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1]),
                             static_cast<std::uint8_t>(bytes[2])};
            case PropertyType::String: break;
        }
        // The count is compared with what is left, never added to a position
        // first, so no count (0xFFFFFFFF included) can wrap around.
        const std::uint32_t count = ReadUInt32(bytes);
        // Example: a count of 0x80000000 is refused here as too long, before it is compared with
        // the bytes that are left.
        if (count > kLongestRecordString) {
            return Fail(start, RecordFault::StringTooLong,
                        "the string " + Quoted(row.name) + " of " + std::to_string(count) + " bytes is too long");
        }
        // left is at least width, as checked above. Example: with 10 bytes left and width 4, a
        // count of 7 exceeds 6 and is refused.
        if (count > left - width) {
            return Fail(start, RecordFault::ValuePastEnd,
                        "the string " + Quoted(row.name) + " of " + std::to_string(count) +
                            " bytes runs past the end of the record");
        }
        m_position += count;
        return std::string(m_record.substr(start + width, count));
    }

    // Returning std::nullopt_t lets ReadEntry and ReadValue return it as either optional type.
    std::nullopt_t Fail(std::size_t offset, RecordFault fault, std::string reason) {
        m_error = RecordError{offset, fault, std::move(reason)};
        return std::nullopt;
    }

    std::string_view m_record;
    std::size_t m_position = 0;
    NamesSeen m_seen;
    std::optional<RecordError> m_error;
};

// The writer's offset is the record's size so far, where the refused entry would have begun.
[[noreturn]] void Refuse(std::size_t offset, RecordFault fault, std::string reason) {
    throw PropertyRecordException(RecordError{offset, fault, std::move(reason)});
}

}  // namespace

std::string WriteRecord(std::span<const RecordEntry> entries) {
    std::string record;
    NamesSeen seen;
    for (const RecordEntry& entry : entries) {
        const PropertyName* row = FindPropertyName(entry.name);
        if (!row) Refuse(record.size(), RecordFault::UnknownName, "no property is named " + Quoted(entry.name));
        if (!seen.Add(*row)) {
            Refuse(record.size(), RecordFault::RepeatedName, "the record names " + Quoted(entry.name) + " again");
        }
        if (TypeOf(entry.value) != row->type) {
            Refuse(record.size(), RecordFault::WrongType, "the value of " + Quoted(entry.name) + " is not of its type");
        }
        const auto* text = std::get_if<std::string>(&entry.value);
        if (text && text->size() > kLongestRecordString) {
            Refuse(record.size(), RecordFault::StringTooLong, "the string " + Quoted(entry.name) + " is too long");
        }
        // entry.name matched a row byte for byte, so the bytes appended are the vocabulary's name.
        record += entry.name;
        record += kBlank;
        AppendValue(record, entry.value);
    }
    return record;
}

// A fresh Reader is used per call, so the names seen and any fault never carry over from one
// record to the next.
RecordReading ReadRecord(std::string_view record) { return Reader(record).Read(); }

}  // namespace fw
