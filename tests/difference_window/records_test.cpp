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

// Colours as red, green and blue components; Describe prints each of the three when two values
// differ.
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
    // The frame in window coordinates, written by Expected as Left, Top, Width and Height.
    std::int32_t left, top, width, height;
    std::optional<std::string> text = {};  // caption of a button, box or radio; text of a label
    const char* font = nullptr;            // nullptr: none (canvas, rules)
    std::optional<float> size = {};
    bool bold = false;
    std::optional<Color> colour = {};  // empty: black on buttons, labels and fields; none on boxes and radios
    std::optional<std::int32_t> align = {};
    // Empty leaves out TabIndex; only the rule rows have none.
    std::optional<std::int32_t> tab = {};
    // Becomes Visible, so a row that does not set it expects a hidden control.
    bool shown = false;
    // Not used for Line rows, whose records have no Enabled entry.
    bool enabled = true;
    // Becomes InitialParent for every kind but text fields; an empty string means the window
    // itself.
    const char* group = "";
    // Applied last in Expected, so these values replace the shared ones and the row's columns.
    Values more = {};
};

const std::string kNewHelp = "Move Nested Comparison data to Baseline in preparation for another test";
const std::string kSbHelp = "Test the difference between two Satorra-Bentler rescaled chi-square values.";
const std::string kMlHelp =
    "Test the difference between two chi-square values based on maximum likelihood estimation without any "
    "rescaling.";

// Rows in the order the controls are created: the tests match row i with Control i. It is built
// once on first call and returned by reference, so every call sees the same rows.
const std::vector<FormRow>& Form() {
    using enum RecordKind;
    // clang-format off
    static const std::vector<FormRow> rows{
        {.name = "ClearBtn", .kind = BevelButton, .left = 380, .top = 469, .width = 90, .height = 35,
         .text = "Clear All", .font = "Times", .size = 14, .tab = 4, .shown = true},
        {.name = "helpBtn", .kind = BevelButton, .left = 550, .top = 469, .width = 90, .height = 35,
         .text = "Info", .font = "Times", .size = 14, .tab = 5, .shown = true},
        {.name = "computeBtn", .kind = BevelButton, .left = 40, .top = 470, .width = 90, .height = 35,
         .text = "Calculate", .font = "Times", .size = 14, .tab = 14, .shown = true},
        {.name = "titleCANVAS", .kind = Canvas, .left = 63, .top = 4, .width = 555, .height = 58,
         .tab = 15, .shown = true},
        {.name = "copyLabel", .kind = Label, .left = 209, .top = 49, .width = 285, .height = 20,
         .text = std::string(kAttributionLine), .font = "System", .size = 11, .bold = true,
         .colour = kDarkGreen, .align = 1, .tab = 16,
         .more = {{"AutoDeactivate", false}}},
        {.name = "Blabel", .kind = Label, .left = 60, .top = 229, .width = 171, .height = 20,
         .text = "Baseline Model", .font = "Times", .size = 14, .bold = true, .align = 1, .tab = 18},
        {.name = "CHIgroup", .kind = GroupBox, .left = 60, .top = 100, .width = 548, .height = 100,
         .text = "Chi-Square", .font = "Times", .size = 14, .bold = true, .tab = 17, .shown = true},
        {.name = "MLRadioButton", .kind = RadioButton, .left = 80, .top = 130, .width = 160, .height = 20,
         .text = "ML Goodness-of-fit", .font = "Times", .size = 14, .tab = 1, .shown = true, .group = "CHIgroup",
         .more = {{"HelpTag", kMlHelp}}},
        {.name = "SBRadioButton", .kind = RadioButton, .left = 80, .top = 162, .width = 160, .height = 20,
         .text = "Satorra-Bentler Scaled", .font = "Times", .size = 14, .tab = 2, .shown = true, .group = "CHIgroup",
         .more = {{"HelpTag", kSbHelp}}},
        {.name = "SEMgroup", .kind = GroupBox, .left = 348, .top = 100, .width = 260, .height = 100,
         .text = "SEM Program", .font = "Times", .size = 14, .bold = true, .tab = 3, .group = "CHIgroup"},
        {.name = "ERadioButton", .kind = RadioButton, .left = 363, .top = 124, .width = 80, .height = 20,
         .text = "EQS", .font = "Times", .size = 14, .tab = 3, .shown = true, .group = "SEMgroup"},
        {.name = "MRadioButton", .kind = RadioButton, .left = 363, .top = 148, .width = 80, .height = 20,
         .text = "Mplus", .font = "Times", .size = 14, .tab = 4, .shown = true, .group = "SEMgroup"},
        {.name = "LRadioButton", .kind = RadioButton, .left = 363, .top = 172, .width = 80, .height = 20,
         .text = "LISREL", .font = "Times", .size = 14, .tab = 5, .shown = true, .group = "SEMgroup"},
        {.name = "Nlabel", .kind = Label, .left = 260, .top = 229, .width = 174, .height = 20,
         .text = "Nested Comparison Model", .font = "Times", .size = 14, .bold = true, .align = 1, .tab = 19},
        {.name = "RCHIlabel", .kind = Label, .left = 453, .top = 269, .width = 80, .height = 20,
         .text = "ML Diff", .font = "Times", .size = 14, .bold = true, .colour = kOlive, .align = 2, .tab = 26},
        {.name = "RDFlabel", .kind = Label, .left = 453, .top = 299, .width = 80, .height = 20,
         .text = "df Diff", .font = "Times", .size = 14, .bold = true, .colour = kOlive, .align = 2, .tab = 27},
        {.name = "RPlabel", .kind = Label, .left = 453, .top = 408, .width = 80, .height = 20,
         .text = "Probability", .font = "Times", .size = 14, .bold = true, .colour = kOlive, .align = 2, .tab = 29},
        {.name = "BSfld", .kind = TextField, .left = 138, .top = 408, .width = 80, .height = 20,
         .font = "Courier", .size = 12, .tab = 34, .more = {{"ReadOnly", true}, {"LimitText", 10}}},
        {.name = "NSfld", .kind = TextField, .left = 348, .top = 408, .width = 80, .height = 20,
         .font = "Courier", .size = 12, .tab = 36, .more = {{"ReadOnly", true}, {"LimitText", 10}}},
        {.name = "BSlabel", .kind = Label, .left = 45, .top = 401, .width = 90, .height = 35,
         .text = "ML\rScale factor ", .font = "Times", .size = 14, .bold = true,
         .colour = kOlive, .align = 2, .tab = 35,
         .more = {{"Multiline", true}}},
        {.name = "NSlabel", .kind = Label, .left = 258, .top = 401, .width = 81, .height = 35,
         .text = "ML\rScale factor", .font = "Times", .size = 14, .bold = true, .colour = kOlive, .align = 2, .tab = 37,
         .more = {{"Multiline", true}}},
        {.name = "RSBCHIlabel", .kind = Label, .left = 453, .top = 329, .width = 80, .height = 20,
         .text = "SB Diff", .font = "Times", .size = 14, .bold = true, .colour = kOlive, .align = 2, .tab = 38},
        {.name = "BCHIlabel", .kind = Label, .left = 45, .top = 269, .width = 90, .height = 20,
         .text = "ML Chi-Square", .font = "Times", .size = 14, .align = 2, .tab = 20},
        {.name = "BCHIfld", .kind = TextField, .left = 138, .top = 269, .width = 80, .height = 20,
         .font = "Courier", .size = 12, .tab = 6, .more = {{"LimitText", 10}}},
        {.name = "BDFlabel", .kind = Label, .left = 45, .top = 299, .width = 90, .height = 20,
         .text = "df ", .font = "Times", .size = 14, .align = 2, .tab = 22},
        {.name = "BDFfld", .kind = TextField, .left = 138, .top = 299, .width = 80, .height = 20,
         .font = "Courier", .size = 12, .tab = 7, .more = {{"LimitText", 5}}},
        {.name = "BSBCHIlabel", .kind = Label, .left = 45, .top = 329, .width = 90, .height = 20,
         .text = "SB Chi-Square", .font = "Times", .size = 14, .align = 0, .tab = 31},
        {.name = "BSBCHIfld", .kind = TextField, .left = 138, .top = 329, .width = 80, .height = 20,
         .font = "Courier", .size = 12, .tab = 8, .more = {{"LimitText", 10}}},
        {.name = "NCHIlabel", .kind = Label, .left = 255, .top = 269, .width = 90, .height = 20,
         .text = "ML Chi-Square", .font = "Times", .size = 14, .align = 2, .tab = 21},
        {.name = "NCHIfld", .kind = TextField, .left = 348, .top = 269, .width = 80, .height = 20,
         .font = "Courier", .size = 12, .tab = 10, .more = {{"LimitText", 10}}},
        {.name = "NDFlabel", .kind = Label, .left = 255, .top = 299, .width = 90, .height = 20,
         .text = "df ", .font = "Times", .size = 14, .align = 2, .tab = 23},
        {.name = "NDFfld", .kind = TextField, .left = 348, .top = 299, .width = 80, .height = 20,
         .font = "Courier", .size = 12, .tab = 11, .more = {{"LimitText", 5}}},
        {.name = "NSBCHIlabel", .kind = Label, .left = 255, .top = 329, .width = 90, .height = 20,
         .text = "SB Chi-Square", .font = "Times", .size = 14, .align = 0, .tab = 33},
        {.name = "NSBCHIfld", .kind = TextField, .left = 348, .top = 329, .width = 80, .height = 20,
         .font = "Courier", .size = 12, .tab = 12, .more = {{"LimitText", 10}}},
        {.name = "NTWLSBlabel", .kind = Label, .left = 45, .top = 359, .width = 81, .height = 32,
         .text = "NTWLS\rChi-Square", .font = "Times", .size = 14, .align = 2, .tab = 46,
         .more = {{"Multiline", true}}},
        {.name = "NTWLSBfld", .kind = TextField, .left = 138, .top = 366, .width = 80, .height = 20,
         .font = "Courier", .size = 12, .tab = 9, .more = {{"LimitText", 10}}},
        {.name = "NTWLSNlabel", .kind = Label, .left = 258, .top = 359, .width = 81, .height = 32,
         .text = "NTWLS\rChi-Square", .font = "Times", .size = 14, .align = 2, .tab = 48,
         .more = {{"Multiline", true}}},
        {.name = "NTWLSNfld", .kind = TextField, .left = 348, .top = 366, .width = 80, .height = 20,
         .font = "Courier", .size = 12, .tab = 13, .more = {{"LimitText", 10}}},
        {.name = "RCHIfld", .kind = TextField, .left = 536, .top = 269, .width = 80, .height = 20,
         .font = "Courier", .size = 12, .tab = 25,
         .more = {{"ReadOnly", true}, {"LimitText", 10}, {"InitialParent", ""s}}},
        {.name = "RDFfld", .kind = TextField, .left = 536, .top = 299, .width = 80, .height = 20,
         .font = "Courier", .size = 12, .tab = 28,
         .more = {{"ReadOnly", true}, {"LimitText", 5}, {"Mask", "#####"s}, {"InitialParent", ""s}}},
        {.name = "RSBCHIfld", .kind = TextField, .left = 536, .top = 329, .width = 80, .height = 20,
         .font = "Courier", .size = 12, .tab = 39,
         .more = {{"ReadOnly", true}, {"LimitText", 10}, {"InitialParent", ""s}}},
        {.name = "RPfld", .kind = TextField, .left = 536, .top = 408, .width = 80, .height = 20,
         .font = "Courier", .size = 12, .tab = 30,
         .more = {{"ReadOnly", true}, {"LimitText", 10}, {"UseFocusRing", false}, {"InitialParent", ""s}}},
        {.name = "RR1", .kind = Line, .left = 40, .top = 252, .width = 100, .height = 50,
         .colour = kGreen, .more = {{"X1", 40}, {"X2", 620}, {"Y1", 252}, {"Y2", 252}}},
        {.name = "RR2", .kind = Line, .left = 40, .top = 225, .width = 100, .height = 50,
         .colour = kGreen, .more = {{"X1", 40}, {"X2", 620}, {"Y1", 225}, {"Y2", 225}}},
        {.name = "NewBtn", .kind = BevelButton, .left = 210, .top = 469, .width = 90, .height = 35,
         .text = "\xE2\x86\x90 New", .font = "Times", .size = 14, .tab = 50, .shown = true, .enabled = false,
         .more = {{"LockLeft", true}, {"LockTop", true}, {"IconAlign", 2}, {"HelpTag", kNewHelp}}},
        {.name = "WarnLabel", .kind = Label, .left = 472, .top = 376, .width = 144, .height = 27,
         .text = "Warning: Negative chi-square difference\r", .font = "System", .size = 10,
         .colour = kRed, .align = 2, .tab = 51,
         .more = {{"Multiline", true}}},
    };
    // clang-format on
    return rows;
}

// clang-format off
// What every control of a kind has unless its row says otherwise.
Values SharedBy(RecordKind kind) {
    // Index and TabPanelIndex go on every kind, including the kinds that reach the default case.
    Values values{{"Index", INT32_MIN}, {"TabPanelIndex", 0}};
    // insert keeps any key already present, so if two groups named the same entry the earlier one
    // would win; Expected uses operator[] so that row values do replace these.
    const auto add = [&](const Values& more) { values.insert(more.begin(), more.end()); };
    const Values noLocks{{"LockLeft", false}, {"LockTop", false}, {"LockRight", false}, {"LockBottom", false}};
    const Values leftTopLocks{{"LockLeft", true}, {"LockTop", true}, {"LockRight", false}, {"LockBottom", false}};
    const Values plainFont{{"Italic", false}, {"Underline", false}};
    switch (kind) {
        // Unlike the other kinds here, bevel buttons start with no locks; NewBtn's row turns
        // LockLeft and LockTop on through more.
        case RecordKind::BevelButton:
            add(noLocks);
            add(plainFont);
            add({{"TabStop", true}, {"InitialParent", ""s}, {"AutoDeactivate", true}, {"CaptionAlign", 3},
                 {"CaptionPlacement", 1}, {"CaptionDelta", 0}, {"IconAlign", 0}, {"IconDX", 0}, {"IconDY", 0},
                 {"Bevel", 3}, {"HasMenu", 0}, {"HasBackColor", false}, {"BackColor", kBlack}, {"Value", false},
                 {"MenuValue", 0}, {"ButtonType", 0}, {"AcceptFocus", false}, {"HelpTag", ""s}});
            break;
        // Canvases carry no font entries, so Expected gives the canvas row none.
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
        // Group boxes and radios share entries; only the radio adds Value.
        case RecordKind::RadioButton:
            add(leftTopLocks);
            add(plainFont);
            add({{"TabStop", true}, {"AutoDeactivate", true}, {"HelpTag", ""s}});
            if (kind == RecordKind::RadioButton) add({{"Value", false}});
            break;
        // No InitialParent among these: Expected adds none for text fields, so only rows that name
        // it in more expect one.
        case RecordKind::TextField:
            add(leftTopLocks);
            add(plainFont);
            add({{"TabStop", true}, {"Border", true}, {"Password", false}, {"UseFocusRing", true},
                 {"BackColor", Color{0xFF, 0xFF, 0xFF}}, {"Format", ""s}, {"CueText", ""s}, {"Text", ""s},
                 {"Mask", ""s}, {"ReadOnly", false}, {"AcceptTabs", false}, {"Alignment", 2},
                 {"AutomaticallyCheckSpelling", false}, {"DataSource", ""s}, {"DataField", ""s},
                 {"AutoDeactivate", true}, {"HelpTag", ""s}});
            break;
        // Rules get neither locks nor font entries, only these two beyond Index and TabPanelIndex.
        case RecordKind::Line:
            add({{"BorderWidth", 2}, {"InitialParent", ""s}});
            break;
        // Any other kind gets only Index and TabPanelIndex.
        default: break;
    }
    return values;
}

// clang-format on

// Everything the row fixes about its control's record.
Values Expected(const FormRow& row) {
    Values values = SharedBy(row.kind);
    // operator[] replaces a shared value, while insert above would keep it.
    const auto set = [&](const std::string& name, PropertyValue value) { values[name] = std::move(value); };
    set("Name", std::string(row.name));
    set("Left", row.left);
    set("Top", row.top);
    set("Width", row.width);
    set("Height", row.height);
    set("Visible", row.shown);
    // Lines have no Enabled entry.
    if (row.kind != RecordKind::Line) set("Enabled", row.enabled);
    if (row.tab) set("TabIndex", *row.tab);
    // Labels keep their words under Text, while buttons, boxes and radios keep them under Caption:
    // Blabel expects Text "Baseline Model", and ClearBtn expects Caption "Clear All".
    if (row.text) set(row.kind == RecordKind::Label ? "Text" : "Caption", *row.text);
    // Bold is set only with a font, so canvas and rule rows expect neither.
    if (row.font) {
        set("TextFont", std::string(row.font));
        set("Bold", row.bold);
    }
    if (row.align) set("TextAlign", *row.align);
    // Rules take their colour as LineColor, which both rule rows give as kGreen; boxes, radios and
    // canvases get no text colour, and every other kind defaults to black.
    if (row.kind == RecordKind::Line) set("LineColor", *row.colour);
    else if (row.kind != RecordKind::GroupBox && row.kind != RecordKind::RadioButton && row.kind != RecordKind::Canvas)
        set("TextColor", row.colour.value_or(kBlack));
    // Text fields carry an InitialParent only where their row says so.
    if (row.kind != RecordKind::TextField) set("InitialParent", std::string(row.group));
    // For example, a result field's ReadOnly true replaces the shared false, RPfld's UseFocusRing
    // false replaces true, and copyLabel's AutoDeactivate false replaces true.
    for (const auto& [name, value] : row.more) values[name] = value;
    return values;
}

// Values are turned into text so that a failing check prints both sides readably. A bool true and
// an int 1 print as "true" and "1", so a value of the wrong type does not compare equal.
std::string Describe(const PropertyValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return "\"" + *text + "\"";
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (const auto* number = std::get_if<std::int32_t>(&value)) return std::to_string(*number);
    const auto& colour = std::get<Color>(value);
    // Components print in decimal, so kGreen shows as "#0,128,0".
    return "#" + std::to_string(colour.red) + "," + std::to_string(colour.green) + "," + std::to_string(colour.blue);
}

}  // namespace

// Walks the controls in creation order, checks that each record reads without error, that its
// entries come in its kind's order, and that each value matches what the form row fixes.
TEST(MainWindowRecordsTest, EachControlsRecordHoldsItsKindsEntriesInOrderWithTheFormsValues) {
    const auto& form = Form();
    // The counts must match before rows and controls are paired by position.
    ASSERT_EQ(form.size(), difference_window::kControls.size());
    for (std::size_t i = 0; i < form.size(); ++i) {
        const FormRow& row = form[i];
        // The position is cast to Control, since control values follow creation order from zero.
        const auto control = static_cast<Control>(i);
        // ASSERT here, because with a wrong order every later comparison would be against the
        // wrong row.
        ASSERT_EQ(difference_window::NameOf(control), row.name) << "creation order";
        const fw::RecordReading reading = fw::ReadRecord(difference_window::ControlRecord(control));
        // The reason is streamed only when the assertion fails, so error is dereferenced only when
        // it is set.
        ASSERT_FALSE(reading.error) << row.name << ": " << reading.error->reason;

        // The kind's entry names, in the order its records store them.
        const auto order = fw::EntryOrder(row.kind);
        std::vector<std::string_view> names(order.begin(), order.end());
        // Of the text fields, only the four result fields end with InitialParent.
        if (row.kind == RecordKind::TextField && !row.more.contains("InitialParent")) names.pop_back();
        std::vector<std::string_view> read;
        for (const auto& entry : reading.entries) read.push_back(entry.name);
        // Comparing names in order catches both entries the expectation lacks and entries it
        // expects but the record does not hold.
        EXPECT_EQ(read, names) << row.name;

        const Values expected = Expected(row);
        // Each entry the record holds must be one the form fixes; an unknown entry is reported and
        // skipped, and the loop goes on to the rest.
        for (const auto& entry : reading.entries) {
            const auto found = expected.find(std::string(entry.name));
            if (found == expected.end()) {
                ADD_FAILURE() << row.name << " has an entry " << entry.name << " that the form does not fix";
                continue;
            }
            // Compared through Describe, so a mismatch prints both values and a value of another
            // type fails.
            EXPECT_EQ(Describe(entry.value), Describe(found->second)) << row.name << "." << entry.name;
        }
    }
}

// The window's record must hold exactly these entries, in this order, with these values.
TEST(MainWindowRecordsTest, TheWindowsRecordGivesItsSizeTitleAndFlags) {
    // clang-format off
    const std::vector<fw::RecordEntry> expected{
        {"Placement", 0},         {"Width", 680},           {"Height", 525},           {"MinWidth", 64},
        {"MinHeight", 64},        {"MaxWidth", 1100},       {"MaxHeight", 1100},       {"Frame", 0},
        {"Composite", false},     {"HasBackColor", true},   {"BackColor", kWhite},     {"Title", "Varnelstrophe"s},
        {"Visible", true},        {"FullScreen", false},    {"MenuBarVisible", true},  {"CloseButton", true},
        {"Resizeable", true},     {"LiveResize", true},     {"MaximizeButton", false}, {"MinimizeButton", true},
        {"FullScreenButton", false}, {"MacProcID", 0},
    };
    // clang-format on
    const fw::RecordReading reading = fw::ReadRecord(difference_window::WindowRecord());
    // ASSERT, so the entries are not compared after a failed read.
    ASSERT_FALSE(reading.error);
    EXPECT_EQ(reading.entries, expected);
    // The title's count is 13, its bytes follow it.
    EXPECT_NE(difference_window::WindowRecord().find("Title " + Hex("00 00 00 0D") + "Varnelstrophe"),
              std::string_view::npos);
}

// The first rule's record is checked byte for byte; the other controls are checked only for
// fragments.
TEST(MainWindowRecordsTest, StoredBytesOfTheRuleTheArrowAndTheLineBreaks) {
    EXPECT_EQ(difference_window::ControlRecord(Control::RR1),
              Hex("4E 61 6D 65 20 00 00 00 03 52 52 31 49 6E 64 65 78 20 80 00 00 00 54 6F 70 20 00 00 00 FC "
                  "4C 65 66 74 20 00 00 00 28 57 69 64 74 68 20 00 00 00 64 48 65 69 67 68 74 20 00 00 00 32 "
                  "58 31 20 00 00 00 28 58 32 20 00 00 02 6C 59 31 20 00 00 00 FC 59 32 20 00 00 00 FC "
                  "54 61 62 50 61 6E 65 6C 49 6E 64 65 78 20 00 00 00 00 56 69 73 69 62 6C 65 20 00 "
                  "42 6F 72 64 65 72 57 69 64 74 68 20 00 00 00 02 4C 69 6E 65 43 6F 6C 6F 72 20 00 80 00 "
                  "49 6E 69 74 69 61 6C 50 61 72 65 6E 74 20 00 00 00 00"));
    // The length is checked apart from the bytes, so a size mismatch shows as a plain number.
    EXPECT_EQ(difference_window::ControlRecord(Control::RR1).size(), 162u);
    // Each fragment is an entry name, a four-byte count and the stored bytes. Counts are of bytes,
    // not characters: the caption's three leading bytes plus " New" make 7, "ML\rScale factor "
    // makes 16, and the warning with its closing "\r" makes 40.
    const std::pair<Control, std::string> stored[] = {
        {Control::NewBtn, "Caption " + Hex("00 00 00 07 E2 86 90 20 4E 65 77")},
        {Control::BSlabel, "Text " + Hex("00 00 00 10") + "ML\rScale factor "},
        {Control::WarnLabel, "Text " + Hex("00 00 00 28") + "Warning: Negative chi-square difference\r"},
    };
    // Any position will do; only the presence of the fragment in the record matters.
    for (const auto& [control, bytes] : stored) {
        EXPECT_NE(difference_window::ControlRecord(control).find(bytes), std::string_view::npos)
            << difference_window::NameOf(control);
    }
}

// TextSizeOf must give each row's size, including none for rows without one, such as the canvas
// and the rules.
TEST(MainWindowRecordsTest, TextSizesGoToEveryControlThatShowsText) {
    for (std::size_t i = 0; i < Form().size(); ++i) {
        const FormRow& row = Form()[i];
        EXPECT_EQ(difference_window::TextSizeOf(static_cast<Control>(i)), row.size) << row.name;
    }
}
