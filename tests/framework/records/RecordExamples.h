/*
 * Builds the expected (name, value) entry lists that the record tests write, read back and
 * compare, plus Hex, which turns spaced hex pairs into the exact bytes a record should hold. Each
 * builder returns a fresh vector in a fixed order, and that order is part of the expectation,
 * since the RR1 test checks every byte and every entry's offset. WindowEntries builds all three
 * shell windows from one table by picking a column with the enum's value. The control builders
 * take their text as a parameter, so tests can vary its length while the rest of the record stays
 * fixed.
 */
#pragma once
// Property records of the system's windows and controls, as (name, value)
// tables, for the record tests: the rule RR1, the three windows of the shell,
// and the controls of the About and Info windows.

#include "framework/records/PropertyRecord.h"

#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace std::string_literals;

// Bytes from hex pairs separated by blanks: "4E 61 00" is "Na\0".
inline std::string Hex(std::string_view pairs) {
    std::string bytes;
    // Pairs sit three characters apart (two digits and a blank), so i steps by 3 and reads two
    // characters, and the i + 1 bound skips a trailing lone digit. For "4E 61" (size 5) it reads
    // at 0 and 3, then stops at 6. A pair that is not hex makes std::stoi throw
    // std::invalid_argument.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 3) {
        bytes += static_cast<char>(std::stoi(std::string(pairs.substr(i, 2)), nullptr, 16));
    }
    return bytes;
}

// Index of every record here; the RR1 test expects it written as 80 00 00 00, the lowest int32 in
// big-endian order.
inline constexpr std::int32_t kNoControlArray = INT32_MIN;
// Colours are written as three bytes in the order given, so kGreen appears in RR1's bytes as 00 80
// 00.
inline constexpr fw::Color kWhite{0xFF, 0xFF, 0xFF};
inline constexpr fw::Color kGreen{0x00, 0x80, 0x00};

// Order matters: the RR1 test expects these fifteen entries at fixed offsets adding up to 162
// bytes, so inserting, removing or reordering one changes the expected hex.
inline std::vector<fw::RecordEntry> Rr1Entries() {
    return {
        {"Name", "RR1"s},
        {"Index", kNoControlArray},
        {"Top", 252},
        {"Left", 40},
        {"Width", 100},
        {"Height", 50},
        {"X1", 40},
        {"X2", 620},
        {"Y1", 252},
        {"Y2", 252},
        {"TabPanelIndex", 0},
        {"Visible", false},
        {"BorderWidth", 2},
        {"LineColor", kGreen},
        {"InitialParent", ""s},
    };
}

// The enumerators' order is the column order of the values in WindowEntries, which indexes by the
// enum's value, so reordering either one swaps windows.
enum class ShellWindow { InvisibleWnd, AboutWnd, helpWnd };

// The three window records of the shell differ in their values only.
inline std::vector<fw::RecordEntry> WindowEntries(ShellWindow window) {
    struct Row {
        std::string_view name;
        std::array<fw::PropertyValue, 3> values;  // InvisibleWnd, AboutWnd, helpWnd
    };
    // clang-format off
    const std::array<Row, 22> rows{{
        {"Placement", {0, 0, 3}},
        {"Width", {213, 480, 550}},
        {"Height", {114, 320, 500}},
        {"MinWidth", {64, 64, 64}},
        {"MinHeight", {64, 64, 64}},
        {"MaxWidth", {200, 500, 1100}},
        {"MaxHeight", {200, 500, 1100}},
        {"Frame", {1, 2, 0}},
        {"Composite", {false, false, false}},
        {"HasBackColor", {false, false, false}},
        {"BackColor", {kWhite, kWhite, kWhite}},
        {"Title", {"Untitled"s, ""s, "Info"s}},
        {"Visible", {false, true, true}},
        {"FullScreen", {false, false, false}},
        {"MenuBarVisible", {true, true, true}},
        {"CloseButton", {false, false, true}},
        {"Resizeable", {false, false, true}},
        {"LiveResize", {false, false, false}},
        {"MaximizeButton", {false, false, false}},
        {"MinimizeButton", {true, false, true}},
        {"FullScreenButton", {false, false, false}},
        {"MacProcID", {0, 0, 0}},
    }};
    std::vector<fw::RecordEntry> entries;
    // One entry per row, in row order, taken from the window's column; InvisibleWnd is column 0,
    // so its Width is 213.
    for (const Row& row : rows) entries.push_back({row.name, row.values[static_cast<std::size_t>(window)]});
    return entries;
}

// The attribution label of the About window, with the given text.
inline std::vector<fw::RecordEntry> StaticText2Entries(const std::string& text) {
    return {
        {"Name", "StaticText2"s}, {"Index", kNoControlArray}, {"Left", 108}, {"Top", 295},
        {"Width", 265}, {"Height", 15}, {"LockLeft", true}, {"LockTop", true},
        {"LockRight", true}, {"LockBottom", true}, {"TabPanelIndex", 0}, {"TabIndex", 3},
        {"Text", text}, {"TextAlign", 1}, {"TextColor", kGreen}, {"Multiline", true},
        {"Enabled", true}, {"Visible", true}, {"Selectable", false}, {"Transparent", false},
        {"HelpTag", ""s}, {"AutoDeactivate", true}, {"TextFont", "System"s}, {"Bold", true},
        {"Italic", false}, {"Underline", false}, {"DataSource", ""s}, {"DataField", ""s},
        {"InitialParent", ""s},
    };
}

// The picture of the About window.
inline std::vector<fw::RecordEntry> Canvas1Entries() {
    // The tests expect exactly 280 bytes for this record.
    return {
        {"Name", "Canvas1"s}, {"Index", kNoControlArray}, {"Left", 123}, {"Top", 80},
        {"Width", 250}, {"Height", 140}, {"LockLeft", true}, {"LockTop", true},
        {"LockRight", false}, {"LockBottom", false}, {"TabPanelIndex", 0}, {"TabIndex", 4},
        {"TabStop", true}, {"Visible", true}, {"HelpTag", ""s}, {"AutoDeactivate", true},
        {"Enabled", true}, {"UseFocusRing", true}, {"AcceptFocus", false}, {"AcceptTabs", false},
        {"DoubleBuffer", false}, {"EraseBackground", true}, {"InitialParent", ""s},
    };
}

// The text area of the Info window, with the given help text.
inline std::vector<fw::RecordEntry> EditField1Entries(const std::string& text) {
    // Apart from Text the record takes 515 bytes: with 3541 bytes of help text the tests expect
    // 4056.
    return {
        {"Name", "EditField1"s}, {"Index", kNoControlArray}, {"Left", -1}, {"Top", -1},
        {"Width", 551}, {"Height", 498}, {"LockLeft", true}, {"LockTop", true},
        {"LockRight", true}, {"LockBottom", true}, {"TabPanelIndex", 0}, {"TabIndex", 0},
        {"TabStop", true}, {"Border", true}, {"Multiline", true}, {"ScrollbarHorizontal", false},
        {"ScrollbarVertical", true}, {"Styled", true}, {"UseFocusRing", true}, {"TextColor", fw::Color{}},
        {"BackColor", kWhite}, {"Enabled", true}, {"Format", ""s}, {"Visible", true},
        {"HelpTag", ""s}, {"AutoDeactivate", true}, {"HideSelection", true}, {"TextFont", "System"s},
        {"Bold", false}, {"Italic", false}, {"Underline", false}, {"Text", text},
        {"Mask", ""s}, {"ReadOnly", false}, {"LimitText", 0}, {"AcceptTabs", false},
        {"Alignment", 0}, {"AutomaticallyCheckSpelling", true}, {"DataSource", ""s}, {"DataField", ""s},
        {"InitialParent", ""s},
    };
    // clang-format on
}
