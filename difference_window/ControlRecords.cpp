/*
 * Builds the record text for the window and for each of its 46 controls from fixed tables. A
 * control's record merges three sources: its row's name and place, the row's own entries, and the
 * shared values of its class, which is matched through kClassShares. The record kind sets which
 * names appear and in what order. Each record is built once, on the first request for any record,
 * and kept for the program's life. A row out of enumerator order, an entry its kind does not
 * carry, a property with no value, or an unlisted class throws fw::RuntimeException when the
 * records are built. TextSizeOf reads the rows directly and needs none of this.
 */
#include "difference_window/ControlRecords.h"

#include "framework/records/PropertyVocabulary.h"
#include "framework/records/RecordTable.h"
#include "shell/Attribution.h"
#include "shell/Palette.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string>

namespace difference_window {

namespace {

using fw::RecordKind;
using fw::TableEntry;

using fw::kNoControlArray;

// The window's record, in record order.
// clang-format off
const TableEntry kWindow[] = {
    {"Placement", 0},       {"Width", 680},          {"Height", 525},         {"MinWidth", 64},
    {"MinHeight", 64},      {"MaxWidth", 1100},      {"MaxHeight", 1100},     {"Frame", 0},
    {"Composite", false},   {"HasBackColor", true},  {"BackColor", kWhite},   {"Title", "Varnelstrophe"},
    {"Visible", true},      {"FullScreen", false},   {"MenuBarVisible", true}, {"CloseButton", true},
    {"Resizeable", true},   {"LiveResize", true},    {"MaximizeButton", false}, {"MinimizeButton", true},
    {"FullScreenButton", false}, {"MacProcID", 0},
};
// clang-format on

// The values that every control of a class shares unless its own entries
// say otherwise.
// clang-format off
const TableEntry kButtonShared[] = {
    {"Index", kNoControlArray}, {"LockLeft", false}, {"LockTop", false}, {"LockRight", false},
    {"LockBottom", false}, {"TabPanelIndex", 0}, {"TabStop", true}, {"InitialParent", ""},
    {"Visible", true}, {"HelpTag", ""}, {"AutoDeactivate", true}, {"Enabled", true},
    {"CaptionAlign", 3}, {"CaptionPlacement", 1}, {"CaptionDelta", 0}, {"IconAlign", 0},
    {"IconDX", 0}, {"IconDY", 0}, {"Bevel", 3}, {"HasMenu", 0},
    {"HasBackColor", false}, {"BackColor", kBlack}, {"TextColor", kBlack}, {"Value", false},
    {"MenuValue", 0}, {"ButtonType", 0}, {"AcceptFocus", false}, {"TextFont", "Times"},
    {"Bold", false}, {"Italic", false}, {"Underline", false},
};
// clang-format on

// clang-format off
const TableEntry kCanvasShared[] = {
    {"Index", kNoControlArray}, {"LockLeft", true}, {"LockTop", true}, {"LockRight", false},
    {"LockBottom", false}, {"TabPanelIndex", 0}, {"TabStop", false}, {"Visible", true},
    {"HelpTag", ""}, {"AutoDeactivate", false}, {"Enabled", true}, {"UseFocusRing", false},
    {"AcceptFocus", false}, {"AcceptTabs", false}, {"DoubleBuffer", false}, {"EraseBackground", true},
    {"InitialParent", ""},
};
// clang-format on

// clang-format off
const TableEntry kLabelShared[] = {
    {"Index", kNoControlArray}, {"LockLeft", true}, {"LockTop", true}, {"LockRight", false},
    {"LockBottom", false}, {"TabPanelIndex", 0}, {"TextColor", kBlack}, {"Multiline", false},
    {"Enabled", true}, {"Visible", false}, {"Selectable", false}, {"Transparent", false},
    {"HelpTag", ""}, {"AutoDeactivate", true}, {"TextFont", "Times"}, {"Bold", false},
    {"Italic", false}, {"Underline", false}, {"DataSource", ""}, {"DataField", ""},
    {"InitialParent", ""},
};
// clang-format on

// clang-format off
const TableEntry kGroupBoxShared[] = {
    {"Index", kNoControlArray}, {"LockLeft", true}, {"LockTop", true}, {"LockRight", false},
    {"LockBottom", false}, {"TabPanelIndex", 0}, {"TabStop", true}, {"Enabled", true},
    {"HelpTag", ""}, {"AutoDeactivate", true}, {"TextFont", "Times"}, {"Bold", true},
    {"Italic", false}, {"Underline", false},
};
// clang-format on

// clang-format off
const TableEntry kRadioShared[] = {
    {"Index", kNoControlArray}, {"LockLeft", true}, {"LockTop", true}, {"LockRight", false},
    {"LockBottom", false}, {"TabPanelIndex", 0}, {"TabStop", true}, {"Enabled", true},
    {"Visible", true}, {"HelpTag", ""}, {"AutoDeactivate", true}, {"TextFont", "Times"},
    {"Bold", false}, {"Italic", false}, {"Underline", false}, {"Value", false},
};
// clang-format on

// Only the four result fields whose rows say so carry InitialParent.
// clang-format off
const TableEntry kFieldShared[] = {
    {"Index", kNoControlArray}, {"LockLeft", true}, {"LockTop", true}, {"LockRight", false},
    {"LockBottom", false}, {"TabPanelIndex", 0}, {"TabStop", true}, {"Border", true},
    {"Password", false}, {"UseFocusRing", true}, {"TextColor", kBlack}, {"BackColor", kWhite},
    {"Enabled", true}, {"Format", ""}, {"Visible", false}, {"HelpTag", ""},
    {"AutoDeactivate", true}, {"TextFont", "Courier"}, {"Bold", false}, {"Italic", false},
    {"Underline", false}, {"CueText", ""}, {"Text", ""}, {"Mask", ""},
    {"ReadOnly", false}, {"AcceptTabs", false}, {"Alignment", 2}, {"AutomaticallyCheckSpelling", false},
    {"DataSource", ""}, {"DataField", ""},
};
// clang-format on

// clang-format off
const TableEntry kLineShared[] = {
    {"Index", kNoControlArray}, {"X1", 40}, {"X2", 620}, {"TabPanelIndex", 0},
    {"Visible", false}, {"BorderWidth", 2}, {"LineColor", kGreen}, {"InitialParent", ""},
};
// clang-format on

struct ClassShare {
    // Matched by pointer equality against ControlInfo::classRecord to choose the share for a
    // control.
    fw::ClassLookup classRecord;
    // Decides which names the record lists and in what order, through fw::EntryOrder, and which
    // names a row may give, through fw::Carries.
    RecordKind kind;
    // The lowest-precedence source, read only for names that neither the row's place nor its own
    // entries give.
    std::span<const TableEntry> shared;
};

// Searched front to back, so if two shares had the same classRecord the later one would never be
// reached.
const ClassShare kClassShares[] = {
    {&fw::BevelButton::Lookup_2, RecordKind::BevelButton, kButtonShared},
    {&fw::Canvas::Lookup_2, RecordKind::Canvas, kCanvasShared},
    {&fw::Label::Lookup_2, RecordKind::Label, kLabelShared},
    {&fw::GroupBox::Lookup_2, RecordKind::GroupBox, kGroupBoxShared},
    {&fw::RadioButton::Lookup_2, RecordKind::RadioButton, kRadioShared},
    {&fw::TextField::Lookup_2, RecordKind::TextField, kFieldShared},
    {&fw::Line::Lookup_2, RecordKind::Line, kLineShared},
};

// A control: its place, the text size code sets before its record, and the
// entries of its record that differ from its class's. Its Name comes from the
// control list.
struct ControlRow {
    // Must be the enumerator equal to the row's index in kRows, because ControlRecord and
    // TextSizeOf index by the enumerator's value.
    Control control;
    // Written as Left, Top, Width and Height. These win over same-named entries in own or in the
    // shared values.
    std::int32_t left, top, width, height;
    // std::nullopt for the canvas and the two lines. It is handed back unchanged by TextSizeOf.
    std::optional<float> textSize;
    // Checked name by name against the kind before anything is written, and given precedence over
    // the class's shared value of the same name.
    std::initializer_list<TableEntry> own;
};

constexpr std::string_view kMlHelp =
    "Test the difference between two chi-square values based on maximum likelihood estimation without any "
    "rescaling.";
constexpr std::string_view kSbHelp = "Test the difference between two Satorra-Bentler rescaled chi-square values.";
constexpr std::string_view kNewHelp = "Move Nested Comparison data to Baseline in preparation for another test";

using enum Control;

// clang-format off
const std::array<ControlRow, 46> kRows{{
    {ClearBtn, 380, 469, 90, 35, 14.0f, {{"TabIndex", 4}, {"Caption", "Clear All"}}},
    {helpBtn, 550, 469, 90, 35, 14.0f, {{"TabIndex", 5}, {"Caption", "Info"}}},
    {computeBtn, 40, 470, 90, 35, 14.0f, {{"TabIndex", 14}, {"Caption", "Calculate"}}},
    {titleCANVAS, 63, 4, 555, 58, std::nullopt, {{"TabIndex", 15}}},
    {copyLabel, 209, 49, 285, 20, 11.0f,
     {{"TabIndex", 16}, {"Text", kAttributionLine}, {"TextAlign", 1}, {"TextColor", kBannerGreen},
      {"AutoDeactivate", false}, {"TextFont", "System"}, {"Bold", true}}},
    {Blabel, 60, 229, 171, 20, 14.0f, {{"TabIndex", 18}, {"Text", "Baseline Model"}, {"TextAlign", 1}, {"Bold", true}}},
    {CHIgroup, 60, 100, 548, 100, 14.0f,
     {{"TabIndex", 17}, {"Caption", "Chi-Square"}, {"Visible", true}, {"InitialParent", ""}}},
    {MLRadioButton, 80, 130, 160, 20, 14.0f,
     {{"TabIndex", 1}, {"Caption", "ML Goodness-of-fit"}, {"HelpTag", kMlHelp}, {"InitialParent", "CHIgroup"}}},
    {SBRadioButton, 80, 162, 160, 20, 14.0f,
     {{"TabIndex", 2}, {"Caption", "Satorra-Bentler Scaled"}, {"HelpTag", kSbHelp}, {"InitialParent", "CHIgroup"}}},
    {SEMgroup, 348, 100, 260, 100, 14.0f,
     {{"TabIndex", 3}, {"Caption", "SEM Program"}, {"Visible", false}, {"InitialParent", "CHIgroup"}}},
    {ERadioButton, 363, 124, 80, 20, 14.0f, {{"TabIndex", 3}, {"Caption", "EQS"}, {"InitialParent", "SEMgroup"}}},
    {MRadioButton, 363, 148, 80, 20, 14.0f, {{"TabIndex", 4}, {"Caption", "Mplus"}, {"InitialParent", "SEMgroup"}}},
    {LRadioButton, 363, 172, 80, 20, 14.0f, {{"TabIndex", 5}, {"Caption", "LISREL"}, {"InitialParent", "SEMgroup"}}},
    {Nlabel, 260, 229, 174, 20, 14.0f,
     {{"TabIndex", 19}, {"Text", "Nested Comparison Model"}, {"TextAlign", 1}, {"Bold", true}}},
    {RCHIlabel, 453, 269, 80, 20, 14.0f,
     {{"TabIndex", 26}, {"Text", "ML Diff"}, {"TextAlign", 2}, {"TextColor", kResultGreen}, {"Bold", true}}},
    {RDFlabel, 453, 299, 80, 20, 14.0f,
     {{"TabIndex", 27}, {"Text", "df Diff"}, {"TextAlign", 2}, {"TextColor", kResultGreen}, {"Bold", true}}},
    {RPlabel, 453, 408, 80, 20, 14.0f,
     {{"TabIndex", 29}, {"Text", "Probability"}, {"TextAlign", 2}, {"TextColor", kResultGreen}, {"Bold", true}}},
    {BSfld, 138, 408, 80, 20, 12.0f, {{"TabIndex", 34}, {"ReadOnly", true}, {"LimitText", 10}}},
    {NSfld, 348, 408, 80, 20, 12.0f, {{"TabIndex", 36}, {"ReadOnly", true}, {"LimitText", 10}}},
    {BSlabel, 45, 401, 90, 35, 14.0f,
     {{"TabIndex", 35}, {"Text", "ML\nScale factor "}, {"TextAlign", 2}, {"TextColor", kResultGreen},
      {"Multiline", true}, {"Bold", true}}},
    {NSlabel, 258, 401, 81, 35, 14.0f,
     {{"TabIndex", 37}, {"Text", "ML\nScale factor"}, {"TextAlign", 2}, {"TextColor", kResultGreen},
      {"Multiline", true}, {"Bold", true}}},
    {RSBCHIlabel, 453, 329, 80, 20, 14.0f,
     {{"TabIndex", 38}, {"Text", "SB Diff"}, {"TextAlign", 2}, {"TextColor", kResultGreen}, {"Bold", true}}},
    {BCHIlabel, 45, 269, 90, 20, 14.0f, {{"TabIndex", 20}, {"Text", "ML Chi-Square"}, {"TextAlign", 2}}},
    {BCHIfld, 138, 269, 80, 20, 12.0f, {{"TabIndex", 6}, {"LimitText", 10}}},
    {BDFlabel, 45, 299, 90, 20, 14.0f, {{"TabIndex", 22}, {"Text", "df "}, {"TextAlign", 2}}},
    {BDFfld, 138, 299, 80, 20, 12.0f, {{"TabIndex", 7}, {"LimitText", 5}}},
    {BSBCHIlabel, 45, 329, 90, 20, 14.0f, {{"TabIndex", 31}, {"Text", "SB Chi-Square"}, {"TextAlign", 0}}},
    {BSBCHIfld, 138, 329, 80, 20, 12.0f, {{"TabIndex", 8}, {"LimitText", 10}}},
    {NCHIlabel, 255, 269, 90, 20, 14.0f, {{"TabIndex", 21}, {"Text", "ML Chi-Square"}, {"TextAlign", 2}}},
    {NCHIfld, 348, 269, 80, 20, 12.0f, {{"TabIndex", 10}, {"LimitText", 10}}},
    {NDFlabel, 255, 299, 90, 20, 14.0f, {{"TabIndex", 23}, {"Text", "df "}, {"TextAlign", 2}}},
    {NDFfld, 348, 299, 80, 20, 12.0f, {{"TabIndex", 11}, {"LimitText", 5}}},
    {NSBCHIlabel, 255, 329, 90, 20, 14.0f, {{"TabIndex", 33}, {"Text", "SB Chi-Square"}, {"TextAlign", 0}}},
    {NSBCHIfld, 348, 329, 80, 20, 12.0f, {{"TabIndex", 12}, {"LimitText", 10}}},
    {NTWLSBlabel, 45, 359, 81, 32, 14.0f,
     {{"TabIndex", 46}, {"Text", "NTWLS\nChi-Square"}, {"TextAlign", 2}, {"Multiline", true}}},
    {NTWLSBfld, 138, 366, 80, 20, 12.0f, {{"TabIndex", 9}, {"LimitText", 10}}},
    {NTWLSNlabel, 258, 359, 81, 32, 14.0f,
     {{"TabIndex", 48}, {"Text", "NTWLS\nChi-Square"}, {"TextAlign", 2}, {"Multiline", true}}},
    {NTWLSNfld, 348, 366, 80, 20, 12.0f, {{"TabIndex", 13}, {"LimitText", 10}}},
    {RCHIfld, 536, 269, 80, 20, 12.0f, {{"TabIndex", 25}, {"ReadOnly", true}, {"LimitText", 10}, {"InitialParent", ""}}},
    {RDFfld, 536, 299, 80, 20, 12.0f,
     {{"TabIndex", 28}, {"Mask", "#####"}, {"ReadOnly", true}, {"LimitText", 5}, {"InitialParent", ""}}},
    {RSBCHIfld, 536, 329, 80, 20, 12.0f,
     {{"TabIndex", 39}, {"ReadOnly", true}, {"LimitText", 10}, {"InitialParent", ""}}},
    {RPfld, 536, 408, 80, 20, 12.0f,
     {{"TabIndex", 30}, {"UseFocusRing", false}, {"ReadOnly", true}, {"LimitText", 10}, {"InitialParent", ""}}},
    {RR1, 40, 252, 100, 50, std::nullopt, {{"Y1", 252}, {"Y2", 252}}},
    {RR2, 40, 225, 100, 50, std::nullopt, {{"Y1", 225}, {"Y2", 225}}},
    {NewBtn, 210, 469, 90, 35, 14.0f,
     {{"TabIndex", 50}, {"Caption", "\u2190 New"}, {"LockLeft", true}, {"LockTop", true}, {"IconAlign", 2},
      {"HelpTag", kNewHelp}, {"Enabled", false}}},
    {WarnLabel, 472, 376, 144, 27, 10.0f,
     {{"TabIndex", 51}, {"Text", "Warning: Negative chi-square difference\n"}, {"TextAlign", 2},
      {"TextColor", kWarningRed}, {"Multiline", true}, {"TextFont", "System"}}},
}};

// Returns the first entry with that name, or null, so the caller can fall through to the next
// source.
const TableEntry* Find(std::span<const TableEntry> entries, std::string_view name) {
    for (const TableEntry& entry : entries) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

// Reached only from WriteControlRecord. A class with no share is a table error, reported by the
// control's name.
const ClassShare& ShareOf(const ControlInfo& info) {
    for (const ClassShare& share : kClassShares) {
        if (share.classRecord == info.classRecord) return share;
    }
    throw fw::RuntimeException("no record table for the class of " + std::string(info.name));
}

// The control's record: every name its kind's records list, in their order,
// from the row (its name, its place, its own entries) or else from its
// class. A text field's record stops before InitialParent unless its row
// gives one.
std::string WriteControlRecord(const ControlRow& row) {
    // The control list supplies the Name and the class used to find the shared values.
    const ControlInfo& info = InfoOf(row.control);
    const ClassShare& share = ShareOf(info);
    // The ordered walk below reads only names the kind lists, so a misspelled or foreign entry in
    // own would otherwise be dropped without notice. Checking first makes it throw.
    for (const TableEntry& entry : row.own) {
        if (!fw::Carries(share.kind, entry.name)) {
            throw fw::RuntimeException(std::string(info.name) + " has no property " + std::string(entry.name));
        }
    }
    // Looked up first, so a control's name and place always come from the control list and its
    // row.
    const std::array<TableEntry, 5> given{{{"Name", info.name},
                                           {"Left", row.left},
                                           {"Top", row.top},
                                           {"Width", row.width},
                                           {"Height", row.height}}};
    std::vector<fw::RecordEntry> entries;
    // Precedence is given, then own, then shared. For example, NewBtn's Enabled is false from its
    // own entries, although kButtonShared says true.
    for (std::string_view name : fw::EntryOrder(share.kind)) {
        const TableEntry* entry = Find(given, name);
        if (!entry) entry = Find(row.own, name);
        if (!entry) entry = Find(share.shared, name);
        if (entry) entries.push_back(fw::ToRecordEntry(*entry));
        else if (!(share.kind == RecordKind::TextField && name == "InitialParent")) {
            throw fw::RuntimeException(std::string(info.name) + " has no value for " + std::string(name));
        }
    }
    // The entries reach fw::WriteRecord in the kind's order.
    return fw::WriteRecord(entries);
}

// Holds every record as finished text, so lookups after the first build cost only an index.
struct Records {
    // Written straight from kWindow in the order it is listed, with no check against a kind.
    std::string window = fw::WriteTableRecord(kWindow);
    std::array<std::string, 46> controls;

    Records() {
        for (std::size_t i = 0; i < kRows.size(); ++i) {
            // For example, kRows[0] is ClearBtn, so ClearBtn must be enumerator 0 for
            // ControlRecord(ClearBtn) to return its record.
            if (kRows[i].control != static_cast<Control>(i)) {
                throw fw::RuntimeException("the record rows stand out of the controls' order");
            }
            // Controls are written in enumerator order, and the first bad row stops the whole
            // build.
            controls[i] = WriteControlRecord(kRows[i]);
        }
    }
};
// clang-format on

const Records& AllRecords() {
    // Built on the first call, with initialisation that C++ makes thread-safe. If the constructor
    // throws, nothing is kept, and the next call tries the build again.
    static const Records records;
    return records;
}

}  // namespace

// The view points into the static Records, so it stays valid for the rest of the program.
std::string_view WindowRecord() { return AllRecords().window; }

// The call to at throws std::out_of_range for a value outside 0 to 45, after the records have been
// built.
std::string_view ControlRecord(Control control) { return AllRecords().controls.at(static_cast<std::size_t>(control)); }

// Reads the row directly without building any record, so it never throws the table errors above,
// only std::out_of_range.
std::optional<float> TextSizeOf(Control control) { return kRows.at(static_cast<std::size_t>(control)).textSize; }

}  // namespace difference_window
