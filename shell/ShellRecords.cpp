/*
 * Builds the serialised records that lay out the shell's three windows and three of their
 * controls. The window records come from one shared property table, with a row per property and a
 * value per window. All three are written together on the first ShellWindowRecord call. Each
 * control record is written from its own fixed table on its first request. Every accessor returns
 * a view into a function-static string, so the view stays valid for the life of the process.
 */
#include "shell/ShellRecords.h"

#include "framework/records/RecordTable.h"
#include "shell/Attribution.h"
#include "shell/HelpText.h"
#include "shell/Palette.h"

#include <array>
#include <string>
#include <vector>

namespace shell {

namespace {

using fw::Color;
using fw::TableEntry;
using fw::TableValue;

using fw::kNoControlArray;

// The three windows' records name the same properties in the same order and
// differ in their values only: one row per property, one value per window
// in the order of ShellWindow.
struct WindowRow {
    std::string_view name;
    // Indexed by the ShellWindow value taken as a number, so each window's value must lie in 0 to
    // 2 and picks its column; for example, the Width row gives 480 to the window whose value is 1.
    std::array<TableValue, 3> values;
};

// Row order becomes the property order of every written record, and it is the same for all three
// windows.
const WindowRow kWindows[] = {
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
    {"Title", {"Untitled", "", "Info"}},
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
};

// Pairs each row's name with this window's column, in row order, and writes the list as one
// record; for the window of value 2, the Width entry is 550 and the Title entry is Info.
std::string WriteWindowRecord(ShellWindow window) {
    std::vector<TableEntry> entries;
    for (const WindowRow& row : kWindows) entries.push_back({row.name, row.values[static_cast<std::size_t>(window)]});
    return fw::WriteTableRecord(entries);
}

// clang-format off
const TableEntry kStaticText2[] = {
    {"Name", "StaticText2"}, {"Index", kNoControlArray}, {"Left", 108}, {"Top", 295},
    {"Width", 265}, {"Height", 15}, {"LockLeft", true}, {"LockTop", true},
    {"LockRight", true}, {"LockBottom", true}, {"TabPanelIndex", 0}, {"TabIndex", 3},
    {"Text", kAttributionLine}, {"TextAlign", 1}, {"TextColor", kGreen}, {"Multiline", true},
    {"Enabled", true}, {"Visible", true}, {"Selectable", false}, {"Transparent", false},
    {"HelpTag", ""}, {"AutoDeactivate", true}, {"TextFont", "System"}, {"Bold", true},
    {"Italic", false}, {"Underline", false}, {"DataSource", ""}, {"DataField", ""},
    {"InitialParent", ""},
};
// clang-format on

// clang-format off
const TableEntry kCanvas1[] = {
    {"Name", "Canvas1"}, {"Index", kNoControlArray}, {"Left", 123}, {"Top", 80},
    {"Width", 250}, {"Height", 140}, {"LockLeft", true}, {"LockTop", true},
    {"LockRight", false}, {"LockBottom", false}, {"TabPanelIndex", 0}, {"TabIndex", 4},
    {"TabStop", true}, {"Visible", true}, {"HelpTag", ""}, {"AutoDeactivate", true},
    {"Enabled", true}, {"UseFocusRing", true}, {"AcceptFocus", false}, {"AcceptTabs", false},
    {"DoubleBuffer", false}, {"EraseBackground", true}, {"InitialParent", ""},
};
// clang-format on

// clang-format off
const TableEntry kEditField1[] = {
    {"Name", "EditField1"}, {"Index", kNoControlArray}, {"Left", -1}, {"Top", -1},
    {"Width", 551}, {"Height", 498}, {"LockLeft", true}, {"LockTop", true},
    {"LockRight", true}, {"LockBottom", true}, {"TabPanelIndex", 0}, {"TabIndex", 0},
    {"TabStop", true}, {"Border", true}, {"Multiline", true}, {"ScrollbarHorizontal", false},
    {"ScrollbarVertical", true}, {"Styled", true}, {"UseFocusRing", true}, {"TextColor", kBlack},
    {"BackColor", kWhite}, {"Enabled", true}, {"Format", ""}, {"Visible", true},
    {"HelpTag", ""}, {"AutoDeactivate", true}, {"HideSelection", true}, {"TextFont", "System"},
    {"Bold", false}, {"Italic", false}, {"Underline", false}, {"Text", HelpText()},
    {"Mask", ""}, {"ReadOnly", false}, {"LimitText", 0}, {"AcceptTabs", false},
    {"Alignment", 0}, {"AutomaticallyCheckSpelling", true}, {"DataSource", ""}, {"DataField", ""},
    {"InitialParent", ""},
};
// clang-format on

}  // namespace

std::string_view ShellWindowRecord(ShellWindow window) {
    // Element i is written for the i-th window listed and is read back by a window's numeric
    // value, so the listing must follow the enum's values. All three records are written on the
    // first call, whichever window asks.
    static const std::array<std::string, 3> records{WriteWindowRecord(ShellWindow::InvisibleWnd),
                                                    WriteWindowRecord(ShellWindow::AboutWnd),
                                                    WriteWindowRecord(ShellWindow::helpWnd)};
    // The view points into the static array, so it outlives every caller.
    return records[static_cast<std::size_t>(window)];
}

std::string_view StaticText2Record() {
    // Written once, on first request, from the table above; the function-static string keeps the
    // returned view valid.
    static const std::string record = fw::WriteTableRecord(kStaticText2);
    return record;
}

std::string_view Canvas1Record() {
    static const std::string record = fw::WriteTableRecord(kCanvas1);
    return record;
}

std::string_view EditField1Record() {
    static const std::string record = fw::WriteTableRecord(kEditField1);
    return record;
}

}  // namespace shell
