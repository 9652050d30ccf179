/*
 * Checks fw::WriteRecord and fw::ReadRecord against each other and against exact bytes. A record
 * is a run of entries, each a name, a blank and a value whose width follows the name's type: four
 * big-endian bytes for an int32, one for a boolean, three for a colour, and a four-byte count
 * followed by that many bytes for a string. Most tests go through RoundTrip, which writes entries,
 * reads them back, expects them unchanged and then returns the bytes for inspection. The fault
 * tests instead feed hand-built bytes or entries and expect a given fault kind and offset.
 */
#include "tests/framework/records/RecordExamples.h"

#include "framework/records/PropertyVocabulary.h"

#include <gtest/gtest.h>

using fw::RecordEntry;
using fw::RecordFault;

namespace {

// Writes the entries, reads the record back, and expects the same entries.
std::string RoundTrip(const std::vector<RecordEntry>& entries) {
    const std::string record = fw::WriteRecord(entries);
    const fw::RecordReading reading = fw::ReadRecord(record);
    // The message after EXPECT_FALSE is streamed only when the check fails, that is when error is
    // set, so reason is dereferenced only then.
    EXPECT_FALSE(reading.error) << reading.error->reason;
    EXPECT_EQ(reading.entries, entries);
    // Returned so callers can also compare the bytes and their length.
    return record;
}

}  // namespace

// Each hex row is one entry of Rr1Entries, in the same order; for example Top 252 is "Top", 20,
// then 00 00 00 FC, and X2 620 ends in 02 6C.
TEST(PropertyRecordTest, TheRuleRR1IsWrittenByteForByte) {
    const std::array<std::string_view, 15> hex{
        "4E 61 6D 65 20 00 00 00 03 52 52 31",
        "49 6E 64 65 78 20 80 00 00 00",
        "54 6F 70 20 00 00 00 FC",
        "4C 65 66 74 20 00 00 00 28",
        "57 69 64 74 68 20 00 00 00 64",
        "48 65 69 67 68 74 20 00 00 00 32",
        "58 31 20 00 00 00 28",
        "58 32 20 00 00 02 6C",
        "59 31 20 00 00 00 FC",
        "59 32 20 00 00 00 FC",
        "54 61 62 50 61 6E 65 6C 49 6E 64 65 78 20 00 00 00 00",
        "56 69 73 69 62 6C 65 20 00",
        "42 6F 72 64 65 72 57 69 64 74 68 20 00 00 00 02",
        "4C 69 6E 65 43 6F 6C 6F 72 20 00 80 00",
        "49 6E 69 74 69 61 6C 50 61 72 65 6E 74 20 00 00 00 00",
    };
    const auto entries = Rr1Entries();
    std::string expected;
    for (const auto pairs : hex) expected += Hex(pairs);

    const std::string record = RoundTrip(entries);
    // 12 + 10 + 8 + 9 + 10 + 11 + four rows of 7 + 18 + 9 + 16 + 13 + 18 = 162.
    EXPECT_EQ(record.size(), 162u);
    EXPECT_EQ(record, expected);
    // Each entry starts where the previous one's value ends.
    const auto reading = fw::ReadRecord(record);
    std::size_t offset = 0;
    // An entry's offset is the sum of the earlier rows' lengths: Name takes 12 bytes and Index 10,
    // so Top starts at 22.
    for (std::size_t i = 0; i < hex.size(); ++i) {
        EXPECT_EQ(reading.entries[i].offset, offset) << entries[i].name;
        offset += Hex(hex[i]).size();
    }
}

// Each entry is written alone, so the record is just its name, a blank and the value's bytes.
TEST(PropertyRecordTest, ValuesTakeTheWidthOfTheirType) {
    struct Case {
        RecordEntry entry;
        std::string_view valueHex;
    };
    // String counts are in bytes, not characters: the leading arrow takes three bytes, so "← New"
    // has a count of 7. Int32 values are two's complement, so -1 is FF FF FF FF and INT32_MIN is
    // 80 00 00 00.
    const Case cases[] = {
        {{"Caption", "\xE2\x86\x90 New"s}, "00 00 00 07 E2 86 90 20 4E 65 77"},  // 5 characters, 7 bytes
        {{"Title", "Varnelstrophe"s}, "00 00 00 0D 56 61 72 6E 65 6C 73 74 72 6F 70 68 65"},
        {{"Text", "ML\rScale factor "s}, "00 00 00 10 4D 4C 0D 53 63 61 6C 65 20 66 61 63 74 6F 72 20"},
        {{"HelpTag", ""s}, "00 00 00 00"},
        {{"Left", -1}, "FF FF FF FF"},
        {{"Index", INT32_MIN}, "80 00 00 00"},
        {{"Top", 252}, "00 00 00 FC"},
        {{"Width", INT32_MAX}, "7F FF FF FF"},
        {{"TextColor", fw::Color{0xDD, 0x00, 0x00}}, "DD 00 00"},
        {{"ScrollbarVertical", true}, "01"},
        {{"MacProcID", 0}, "00 00 00 00"},
    };
    for (const Case& c : cases) {
        const std::string record = RoundTrip({c.entry});
        EXPECT_EQ(record, std::string(c.entry.name) + " " + Hex(c.valueHex)) << c.entry.name;
    }
}

// Fixed-width fields keep most lengths constant and only the strings' bytes vary, so a 3541-byte
// help text makes EditField1 4056 bytes.
TEST(PropertyRecordTest, TheShellsRecordsHaveTheirByteLengths) {
    const std::string help(3541, 'x');
    struct Case {
        const char* what;
        std::vector<RecordEntry> entries;
        std::size_t bytes;
    };
    const Case cases[] = {
        {"InvisibleWnd", WindowEntries(ShellWindow::InvisibleWnd), 293},
        {"AboutWnd", WindowEntries(ShellWindow::AboutWnd), 285},
        {"helpWnd", WindowEntries(ShellWindow::helpWnd), 289},
        {"Canvas1", Canvas1Entries(), 280},
        {"StaticText2", StaticText2Entries("attribution"), 350 + 11},
        {"EditField1", EditField1Entries(help), 4056},
    };
    for (const Case& c : cases) EXPECT_EQ(RoundTrip(c.entries).size(), c.bytes) << c.what;
}

TEST(PropertyRecordTest, AnEmptyRecordHoldsNoEntries) {
    // Empty input is a valid record: no error and no entries.
    const auto reading = fw::ReadRecord({});
    EXPECT_FALSE(reading.error);
    EXPECT_TRUE(reading.entries.empty());
}

// A fault in a name reports the offset where that entry starts: 162 after a whole RR1 record, 9
// for the second Visible. A fault in a value reports where the value starts, after the blank: 16
// after an 8-byte Top entry and "Visible ". Names must match exactly, so a lowercase or empty name
// is unknown.
TEST(PropertyRecordTest, AMalformedRecordIsRefusedAtTheOffsetOfItsFault) {
    const std::string rr1 = fw::WriteRecord(Rr1Entries());
    struct Case {
        const char* what;
        std::string record;
        std::size_t offset;
        RecordFault fault;
    };
    // A count up to 0x7FFFFFFF is taken as a length and fails only because the bytes run out; from
    // 0x80000000 up, the count itself is refused.
    const Case cases[] = {
        {"record ends inside a name", "Visible", 0, RecordFault::NameUnterminated},
        {"a whole record, then part of a name", rr1 + "Nam", 162, RecordFault::NameUnterminated},
        {"code-only property", "TextSize " + Hex("41 20 00 00"), 0, RecordFault::UnknownName},
        {"names are exact", "visible " + Hex("01"), 0, RecordFault::UnknownName},
        {"empty name", " " + Hex("01"), 0, RecordFault::UnknownName},
        {"name given twice", "Visible " + Hex("01") + "Visible " + Hex("00"), 9, RecordFault::RepeatedName},
        {"no value after the blank", "Visible ", 8, RecordFault::ValuePastEnd},
        {"int32 cut short", "Top " + Hex("00 00 00"), 4, RecordFault::ValuePastEnd},
        {"colour cut short", "LineColor " + Hex("00 80"), 10, RecordFault::ValuePastEnd},
        {"string count cut short", "Name " + Hex("00 00"), 5, RecordFault::ValuePastEnd},
        {"string shorter than its count", "Name " + Hex("00 00 00 05") + "RR1", 5, RecordFault::ValuePastEnd},
        {"count 0x7FFFFFFF, the longest", "Name " + Hex("7F FF FF FF") + "RR1", 5, RecordFault::ValuePastEnd},
        // No writer could write these back, however many bytes followed.
        {"count 0x80000000", "Name " + Hex("80 00 00 00") + "RR1", 5, RecordFault::StringTooLong},
        {"count 0xFFFFFFFF", "Name " + Hex("FF FF FF FF") + "RR1", 5, RecordFault::StringTooLong},
        {"boolean 02", "Top " + Hex("00 00 00 01") + "Visible " + Hex("02"), 16, RecordFault::BadBoolean},
        {"boolean FF", "Visible " + Hex("FF"), 8, RecordFault::BadBoolean},
    };
    for (const Case& c : cases) {
        const auto reading = fw::ReadRecord(c.record);
        ASSERT_TRUE(reading.error) << c.what;
        EXPECT_EQ(reading.error->offset, c.offset) << c.what;
        EXPECT_EQ(reading.error->fault, c.fault) << c.what << ": " << reading.error->reason;
        // A faulty record yields no entries at all, even when whole entries came before the fault,
        // as with RR1 followed by "Nam".
        EXPECT_TRUE(reading.entries.empty()) << c.what;
    }
}

// The writer throws fw::PropertyRecordException on the first entry it cannot write. Each case puts
// the faulty entry second, so the reported offset is 8, where that entry would have begun. Each
// name has a fixed type, so an int for Visible or a string for Left is refused.
TEST(PropertyRecordTest, TheWriterRefusesWhatNoReaderCouldRead) {
    struct Case {
        const char* what;
        std::vector<RecordEntry> entries;
        RecordFault fault;
    };
    const Case cases[] = {
        {"code-only property", {{"Top", 1}, {"TextSize", 12}}, RecordFault::UnknownName},
        {"value of another type", {{"Top", 1}, {"Visible", 1}}, RecordFault::WrongType},
        {"string for an int32", {{"Top", 1}, {"Left", "1"s}}, RecordFault::WrongType},
        {"name given twice", {{"Top", 1}, {"Top", 2}}, RecordFault::RepeatedName},
    };
    for (const Case& c : cases) {
        try {
            fw::WriteRecord(c.entries);
            // Reached only if nothing was thrown.
            ADD_FAILURE() << c.what << " was written";
        } catch (const fw::PropertyRecordException& refused) {
            EXPECT_EQ(refused.Fault(), c.fault) << c.what;
            EXPECT_EQ(refused.Offset(), 8u) << c.what << ": the second entry starts after \"Top \" and 4 bytes";
        }
    }
}
