// The main window's 47 records, read back and compared with the form as it
// is laid out: the window's own values, each control's row (place, caption or
// text, font and size, colour, alignment, tab order, shown, enabled, group)
// and the values every control of a class shares.

#include "difference_window/ControlRecords.h"
#include "framework/records/PropertyRecord.h"
#include "framework/records/PropertyVocabulary.h"
#include "shell/Attribution.h"
#include "tests/framework/records/RecordExamples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using difference_window::Control;
using fw::Color;
using fw::PropertyValue;
using fw::RecordKind;

constexpr Color kBlack{0x00, 0x00, 0x00};
constexpr Color kDarkGreen{0x00, 0x6D, 0x00};
constexpr Color kGreen{0x00, 0x80, 0x00};
constexpr Color kOlive{0x40, 0x80, 0x00};
constexpr Color kRed{0xDD, 0x00, 0x00};

using Values = std::map<std::string, PropertyValue>;

// One row of the form's layout; "more" holds what the row says beyond its columns.
struct FormRow {
    const char* name;
    RecordKind kind;
    std::int32_t left, top, width, height;
    std::optional<std::string> text;  // caption of a button, box or radio; text of a label
    const char* font;                 // nullptr: none (canvas, rules)
    std::optional<float> size;
    bool bold;
    std::optional<Color> colour;  // empty: black on buttons, labels and fields; none on boxes and radios
    std::optional<std::int32_t> align;
    std::optional<std::int32_t> tab;
    bool shown, enabled;
    const char* group;
    Values more;
};

const std::string kMlHelp =
    "Test the difference between two chi-square values based on maximum likelihood estimation without any "
    "rescaling.";

const std::vector<FormRow>& Form() {
    using enum RecordKind;
    static const std::vector<FormRow> rows{
        {"ClearBtn", BevelButton, 380, 469, 90, 35, "Clear All", "Times", 14, false, {}, {}, 4, true, true, "", {}},
        {"helpBtn", BevelButton, 550, 469, 90, 35, "Info", "Times", 14, false, {}, {}, 5, true, true, "", {}},
        {"computeBtn", BevelButton, 40, 470, 90, 35, "Calculate", "Times", 14, false, {}, {}, 14, true, true, "", {}},
        {"titleCANVAS", Canvas, 63, 4, 555, 58, {}, nullptr, {}, false, {}, {}, 15, true, true, "", {}},
        {"copyLabel", Label, 209, 49, 285, 20, std::string(kAttributionLine), "System", 11, true, kDarkGreen, 1, 16,
         false, true, "", {{"AutoDeactivate", false}}},
        {"Blabel", Label, 60, 229, 171, 20, "Baseline Model", "Times", 14, true, {}, 1, 18, false, true, "", {}},
        {"CHIgroup", GroupBox, 60, 100, 548, 100, "Chi-Square", "Times", 14, true, {}, {}, 17, true, true, "", {}},
        {"MLRadioButton", RadioButton, 80, 130, 160, 20, "ML Goodness-of-fit", "Times", 14, false, {}, {}, 1, true,
         true, "CHIgroup", {{"HelpTag", kMlHelp}}},
        {"SBRadioButton", RadioButton, 80, 162, 160, 20, "Satorra-Bentler Scaled", "Times", 14, false, {}, {}, 2, true,
         true, "CHIgroup",
         {{"HelpTag", "Test the difference between two Satorra-Bentler rescaled chi-square values."s}}},
        {"SEMgroup", GroupBox, 348, 100, 260, 100, "SEM Program", "Times", 14, true, {}, {}, 3, false, true,
         "CHIgroup", {}},
        {"ERadioButton", RadioButton, 363, 124, 80, 20, "EQS", "Times", 14, false, {}, {}, 3, true, true, "SEMgroup", {}},
        {"MRadioButton", RadioButton, 363, 148, 80, 20, "Mplus", "Times", 14, false, {}, {}, 4, true, true, "SEMgroup",
         {}},
        {"LRadioButton", RadioButton, 363, 172, 80, 20, "LISREL", "Times", 14, false, {}, {}, 5, true, true,
         "SEMgroup", {}},
        {"Nlabel", Label, 260, 229, 174, 20, "Nested Comparison Model", "Times", 14, true, {}, 1, 19, false, true, "",
         {}},
        {"RCHIlabel", Label, 453, 269, 80, 20, "ML Diff", "Times", 14, true, kOlive, 2, 26, false, true, "", {}},
        {"RDFlabel", Label, 453, 299, 80, 20, "df Diff", "Times", 14, true, kOlive, 2, 27, false, true, "", {}},
        {"RPlabel", Label, 453, 408, 80, 20, "Probability", "Times", 14, true, kOlive, 2, 29, false, true, "", {}},
        {"BSfld", TextField, 138, 408, 80, 20, {}, "Courier", 12, false, {}, {}, 34, false, true, "",
         {{"ReadOnly", true}, {"LimitText", 10}}},
        {"NSfld", TextField, 348, 408, 80, 20, {}, "Courier", 12, false, {}, {}, 36, false, true, "",
         {{"ReadOnly", true}, {"LimitText", 10}}},
        {"BSlabel", Label, 45, 401, 90, 35, "ML\rScale factor ", "Times", 14, true, kOlive, 2, 35, false, true, "",
         {{"Multiline", true}}},
        {"NSlabel", Label, 258, 401, 81, 35, "ML\rScale factor", "Times", 14, true, kOlive, 2, 37, false, true, "",
         {{"Multiline", true}}},
        {"RSBCHIlabel", Label, 453, 329, 80, 20, "SB Diff", "Times", 14, true, kOlive, 2, 38, false, true, "", {}},
        {"BCHIlabel", Label, 45, 269, 90, 20, "ML Chi-Square", "Times", 14, false, {}, 2, 20, false, true, "", {}},
        {"BCHIfld", TextField, 138, 269, 80, 20, {}, "Courier", 12, false, {}, {}, 6, false, true, "",
         {{"LimitText", 10}}},
        {"BDFlabel", Label, 45, 299, 90, 20, "df ", "Times", 14, false, {}, 2, 22, false, true, "", {}},
        {"BDFfld", TextField, 138, 299, 80, 20, {}, "Courier", 12, false, {}, {}, 7, false, true, "",
         {{"LimitText", 5}}},
        {"BSBCHIlabel", Label, 45, 329, 90, 20, "SB Chi-Square", "Times", 14, false, {}, 0, 31, false, true, "", {}},
        {"BSBCHIfld", TextField, 138, 329, 80, 20, {}, "Courier", 12, false, {}, {}, 8, false, true, "",
         {{"LimitText", 10}}},
        {"NCHIlabel", Label, 255, 269, 90, 20, "ML Chi-Square", "Times", 14, false, {}, 2, 21, false, true, "", {}},
        {"NCHIfld", TextField, 348, 269, 80, 20, {}, "Courier", 12, false, {}, {}, 10, false, true, "",
         {{"LimitText", 10}}},
        {"NDFlabel", Label, 255, 299, 90, 20, "df ", "Times", 14, false, {}, 2, 23, false, true, "", {}},
        {"NDFfld", TextField, 348, 299, 80, 20, {}, "Courier", 12, false, {}, {}, 11, false, true, "",
         {{"LimitText", 5}}},
        {"NSBCHIlabel", Label, 255, 329, 90, 20, "SB Chi-Square", "Times", 14, false, {}, 0, 33, false, true, "", {}},
        {"NSBCHIfld", TextField, 348, 329, 80, 20, {}, "Courier", 12, false, {}, {}, 12, false, true, "",
         {{"LimitText", 10}}},
        {"NTWLSBlabel", Label, 45, 359, 81, 32, "NTWLS\rChi-Square", "Times", 14, false, {}, 2, 46, false, true, "",
         {{"Multiline", true}}},
        {"NTWLSBfld", TextField, 138, 366, 80, 20, {}, "Courier", 12, false, {}, {}, 9, false, true, "",
         {{"LimitText", 10}}},
        {"NTWLSNlabel", Label, 258, 359, 81, 32, "NTWLS\rChi-Square", "Times", 14, false, {}, 2, 48, false, true, "",
         {{"Multiline", true}}},
        {"NTWLSNfld", TextField, 348, 366, 80, 20, {}, "Courier", 12, false, {}, {}, 13, false, true, "",
         {{"LimitText", 10}}},
        {"RCHIfld", TextField, 536, 269, 80, 20, {}, "Courier", 12, false, {}, {}, 25, false, true, "",
         {{"ReadOnly", true}, {"LimitText", 10}, {"InitialParent", ""s}}},
        {"RDFfld", TextField, 536, 299, 80, 20, {}, "Courier", 12, false, {}, {}, 28, false, true, "",
         {{"ReadOnly", true}, {"LimitText", 5}, {"Mask", "#####"s}, {"InitialParent", ""s}}},
        {"RSBCHIfld", TextField, 536, 329, 80, 20, {}, "Courier", 12, false, {}, {}, 39, false, true, "",
         {{"ReadOnly", true}, {"LimitText", 10}, {"InitialParent", ""s}}},
        {"RPfld", TextField, 536, 408, 80, 20, {}, "Courier", 12, false, {}, {}, 30, false, true, "",
         {{"ReadOnly", true}, {"LimitText", 10}, {"UseFocusRing", false}, {"InitialParent", ""s}}},
        {"RR1", Line, 40, 252, 100, 50, {}, nullptr, {}, false, kGreen, {}, {}, false, true, "",
         {{"X1", 40}, {"X2", 620}, {"Y1", 252}, {"Y2", 252}}},
        {"RR2", Line, 40, 225, 100, 50, {}, nullptr, {}, false, kGreen, {}, {}, false, true, "",
         {{"X1", 40}, {"X2", 620}, {"Y1", 225}, {"Y2", 225}}},
        {"NewBtn", BevelButton, 210, 469, 90, 35, "\xE2\x86\x90 New", "Times", 14, false, {}, {}, 50, true, false, "",
         {{"LockLeft", true},
          {"LockTop", true},
          {"IconAlign", 2},
          {"HelpTag", "Move Nested Comparison data to Baseline in preparation for another test"s}}},
        {"WarnLabel", Label, 472, 376, 144, 27, "Warning: Negative chi-square difference\r", "System", 10, false,
         kRed, 2, 51, false, true, "", {{"Multiline", true}}},
    };
    return rows;
}

// What every control of a kind has unless its row says otherwise.
Values SharedBy(RecordKind kind) {
    Values values{{"Index", INT32_MIN}, {"TabPanelIndex", 0}};
    const auto add = [&](const Values& more) { values.insert(more.begin(), more.end()); };
    const Values noLocks{{"LockLeft", false}, {"LockTop", false}, {"LockRight", false}, {"LockBottom", false}};
    const Values leftTopLocks{{"LockLeft", true}, {"LockTop", true}, {"LockRight", false}, {"LockBottom", false}};
    const Values plainFont{{"Italic", false}, {"Underline", false}};
    switch (kind) {
        case RecordKind::BevelButton:
            add(noLocks);
            add(plainFont);
            add({{"TabStop", true}, {"InitialParent", ""s}, {"AutoDeactivate", true}, {"CaptionAlign", 3},
                 {"CaptionPlacement", 1}, {"CaptionDelta", 0}, {"IconAlign", 0}, {"IconDX", 0}, {"IconDY", 0},
                 {"Bevel", 3}, {"HasMenu", 0}, {"HasBackColor", false}, {"BackColor", kBlack}, {"Value", false},
                 {"MenuValue", 0}, {"ButtonType", 0}, {"AcceptFocus", false}, {"HelpTag", ""s}});
            break;
        case RecordKind::Canvas:
            add(leftTopLocks);
            add({{"TabStop", false}, {"AutoDeactivate", false}, {"UseFocusRing", false}, {"AcceptFocus", false},
                 {"AcceptTabs", false}, {"DoubleBuffer", false}, {"EraseBackground", true}, {"InitialParent", ""s},
                 {"HelpTag", ""s}});
            break;
        case RecordKind::Label:
            add(leftTopLocks);
            add(plainFont);
            add({{"Multiline", false}, {"Selectable", false}, {"Transparent", false}, {"AutoDeactivate", true},
                 {"DataSource", ""s}, {"DataField", ""s}, {"InitialParent", ""s}, {"HelpTag", ""s}});
            break;
        case RecordKind::GroupBox:
        case RecordKind::RadioButton:
            add(leftTopLocks);
            add(plainFont);
            add({{"TabStop", true}, {"AutoDeactivate", true}, {"HelpTag", ""s}});
            if (kind == RecordKind::RadioButton) add({{"Value", false}});
            break;
        case RecordKind::TextField:
            add(leftTopLocks);
            add(plainFont);
            add({{"TabStop", true}, {"Border", true}, {"Password", false}, {"UseFocusRing", true},
                 {"BackColor", Color{0xFF, 0xFF, 0xFF}}, {"Format", ""s}, {"CueText", ""s}, {"Text", ""s},
                 {"Mask", ""s}, {"ReadOnly", false}, {"AcceptTabs", false}, {"Alignment", 2},
                 {"AutomaticallyCheckSpelling", false}, {"DataSource", ""s}, {"DataField", ""s},
                 {"AutoDeactivate", true}, {"HelpTag", ""s}});
            break;
        case RecordKind::Line:
            add({{"BorderWidth", 2}, {"InitialParent", ""s}});
            break;
        default: break;
    }
    return values;
}

// Everything the row fixes about its control's record.
Values Expected(const FormRow& row) {
    Values values = SharedBy(row.kind);
    const auto set = [&](const std::string& name, PropertyValue value) { values[name] = std::move(value); };
    set("Name", std::string(row.name));
    set("Left", row.left);
    set("Top", row.top);
    set("Width", row.width);
    set("Height", row.height);
    set("Visible", row.shown);
    if (row.kind != RecordKind::Line) set("Enabled", row.enabled);
    if (row.tab) set("TabIndex", *row.tab);
    if (row.text) set(row.kind == RecordKind::Label ? "Text" : "Caption", *row.text);
    if (row.font) {
        set("TextFont", std::string(row.font));
        set("Bold", row.bold);
    }
    if (row.align) set("TextAlign", *row.align);
    if (row.kind == RecordKind::Line) set("LineColor", *row.colour);
    else if (row.kind != RecordKind::GroupBox && row.kind != RecordKind::RadioButton && row.kind != RecordKind::Canvas)
        set("TextColor", row.colour.value_or(kBlack));
    // Text fields carry an InitialParent only where their row says so.
    if (row.kind != RecordKind::TextField) set("InitialParent", std::string(row.group));
    for (const auto& [name, value] : row.more) values[name] = value;
    return values;
}

std::string Describe(const PropertyValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return "\"" + *text + "\"";
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (const auto* number = std::get_if<std::int32_t>(&value)) return std::to_string(*number);
    const auto& colour = std::get<Color>(value);
    return "#" + std::to_string(colour.red) + "," + std::to_string(colour.green) + "," + std::to_string(colour.blue);
}

}  // namespace

TEST(MainWindowRecordsTest, EachControlsRecordHoldsItsKindsEntriesInOrderWithTheFormsValues) {
    const auto& form = Form();
    ASSERT_EQ(form.size(), difference_window::kControls.size());
    for (std::size_t i = 0; i < form.size(); ++i) {
        const FormRow& row = form[i];
        const auto control = static_cast<Control>(i);
        ASSERT_EQ(difference_window::NameOf(control), row.name) << "creation order";
        const fw::RecordReading reading = fw::ReadRecord(difference_window::ControlRecord(control));
        ASSERT_FALSE(reading.error) << row.name << ": " << reading.error->reason;

        const auto order = fw::EntryOrder(row.kind);
        std::vector<std::string_view> names(order.begin(), order.end());
        // Of the text fields, only the four result fields end with InitialParent.
        if (row.kind == RecordKind::TextField && !row.more.contains("InitialParent")) names.pop_back();
        std::vector<std::string_view> read;
        for (const auto& entry : reading.entries) read.push_back(entry.name);
        EXPECT_EQ(read, names) << row.name;

        const Values expected = Expected(row);
        for (const auto& entry : reading.entries) {
            const auto found = expected.find(std::string(entry.name));
            if (found == expected.end()) {
                ADD_FAILURE() << row.name << " has an entry " << entry.name << " that the form does not fix";
                continue;
            }
            EXPECT_EQ(Describe(entry.value), Describe(found->second)) << row.name << "." << entry.name;
        }
    }
}

TEST(MainWindowRecordsTest, TheWindowsRecordGivesItsSizeTitleAndFlags) {
    const std::vector<fw::RecordEntry> expected{
        {"Placement", 0},         {"Width", 680},           {"Height", 525},           {"MinWidth", 64},
        {"MinHeight", 64},        {"MaxWidth", 1100},       {"MaxHeight", 1100},       {"Frame", 0},
        {"Composite", false},     {"HasBackColor", true},   {"BackColor", kWhite},     {"Title", "Varnelstrophe"s},
        {"Visible", true},        {"FullScreen", false},    {"MenuBarVisible", true},  {"CloseButton", true},
        {"Resizeable", true},     {"LiveResize", true},     {"MaximizeButton", false}, {"MinimizeButton", true},
        {"FullScreenButton", false}, {"MacProcID", 0},
    };
    const fw::RecordReading reading = fw::ReadRecord(difference_window::WindowRecord());
    ASSERT_FALSE(reading.error);
    EXPECT_EQ(reading.entries, expected);
    // The title's count is 13, its bytes follow it.
    EXPECT_NE(difference_window::WindowRecord().find("Title " + Hex("00 00 00 0D") + "Varnelstrophe"),
              std::string_view::npos);
}

TEST(MainWindowRecordsTest, StoredBytesOfTheRuleTheArrowAndTheLineBreaks) {
    EXPECT_EQ(difference_window::ControlRecord(Control::RR1),
              Hex("4E 61 6D 65 20 00 00 00 03 52 52 31 49 6E 64 65 78 20 80 00 00 00 54 6F 70 20 00 00 00 FC "
                  "4C 65 66 74 20 00 00 00 28 57 69 64 74 68 20 00 00 00 64 48 65 69 67 68 74 20 00 00 00 32 "
                  "58 31 20 00 00 00 28 58 32 20 00 00 02 6C 59 31 20 00 00 00 FC 59 32 20 00 00 00 FC "
                  "54 61 62 50 61 6E 65 6C 49 6E 64 65 78 20 00 00 00 00 56 69 73 69 62 6C 65 20 00 "
                  "42 6F 72 64 65 72 57 69 64 74 68 20 00 00 00 02 4C 69 6E 65 43 6F 6C 6F 72 20 00 80 00 "
                  "49 6E 69 74 69 61 6C 50 61 72 65 6E 74 20 00 00 00 00"));
    EXPECT_EQ(difference_window::ControlRecord(Control::RR1).size(), 162u);
    const std::pair<Control, std::string> stored[] = {
        {Control::NewBtn, "Caption " + Hex("00 00 00 07 E2 86 90 20 4E 65 77")},
        {Control::BSlabel, "Text " + Hex("00 00 00 10") + "ML\rScale factor "},
        {Control::WarnLabel, "Text " + Hex("00 00 00 28") + "Warning: Negative chi-square difference\r"},
    };
    for (const auto& [control, bytes] : stored) {
        EXPECT_NE(difference_window::ControlRecord(control).find(bytes), std::string_view::npos)
            << difference_window::NameOf(control);
    }
}

TEST(MainWindowRecordsTest, TextSizesGoToEveryControlThatShowsText) {
    for (std::size_t i = 0; i < Form().size(); ++i) {
        const FormRow& row = Form()[i];
        EXPECT_EQ(difference_window::TextSizeOf(static_cast<Control>(i)), row.size) << row.name;
    }
}
