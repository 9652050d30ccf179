// The main window as a screen reader meets it (offscreen, through
// QAccessible): every text field is named by the caption on its left and
// described by its column's heading, the result fields are read-only, not
// editable, and the warning of a negative scaled difference is spoken as it
// comes on screen.

#include "difference_window/ControlWnd.h"
#include "framework/qt/QtToolkit.h"
#include "framework/ui/Label.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// The expected accessible name, taken from the caption on the left, the description, taken from
// the column heading (empty for result fields), and whether the field is read-only.
struct FieldCase {
    const char* field;
    const char* name;
    const char* description;
    bool readOnly;
};

// clang-format off
const FieldCase kFields[] = {
    {"BCHIfld",   "ML Chi-Square",    "Baseline Model",          false},
    {"BDFfld",    "df",               "Baseline Model",          false},
    {"BSBCHIfld", "SB Chi-Square",    "Baseline Model",          false},
    {"NTWLSBfld", "NTWLS Chi-Square", "Baseline Model",          false},
    {"BSfld",     "ML Scale factor",  "Baseline Model",          true},
    {"NCHIfld",   "ML Chi-Square",    "Nested Comparison Model", false},
    {"NDFfld",    "df",               "Nested Comparison Model", false},
    {"NSBCHIfld", "SB Chi-Square",    "Nested Comparison Model", false},
    {"NTWLSNfld", "NTWLS Chi-Square", "Nested Comparison Model", false},
    {"NSfld",     "ML Scale factor",  "Nested Comparison Model", true},
    {"RCHIfld",   "ML Diff",          "",                        true},
    {"RDFfld",    "df Diff",          "",                        true},
    {"RSBCHIfld", "SB Diff",          "",                        true},
    {"RPfld",     "Probability",      "",                        true},
};
// clang-format on

TEST(MainWindowAccessibilityTest, EachFieldIsNamedByItsCaptionDescribedByItsHeadingAndReadOnlyOrEditable) {
    // Each test creates its own Qt toolkit before asking for the window, so the controls have
    // widgets to query.
    fw::QtToolkit toolkit;
    const fw::Ref<ControlWnd> window = ControlWnd::Instance();
    int checked = 0;
    // Only text fields are checked, and each one must have a row in kFields.
    for (const auto& info : difference_window::kControls) {
        if (!info.isTextField) continue;
        const FieldCase* row = nullptr;
        for (const FieldCase& candidate : kFields) {
            if (candidate.field == info.name) row = &candidate;
        }
        ASSERT_NE(row, nullptr) << info.name << " has no row";
        const auto& field = fw::Deref(fw::ControlNamed<fw::RectControl>(*window, info.name));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(toolkit.ControlWidget(field));
        ASSERT_NE(accessible, nullptr) << row->field;
        // Every text field has the editable-text role, read-only or not; the three checks below
        // tell the two kinds apart.
        EXPECT_EQ(accessible->role(), QAccessible::EditableText) << row->field;
        EXPECT_EQ(accessible->text(QAccessible::Name), row->name) << row->field;
        EXPECT_EQ(accessible->text(QAccessible::Description), row->description) << row->field;
        EXPECT_EQ(accessible->state().readOnly, row->readOnly) << row->field;
        EXPECT_EQ(accessible->state().editable, !row->readOnly) << row->field;
        // A read-only field exposes no editable-text interface, and an input field must expose
        // one.
        EXPECT_EQ(accessible->editableTextInterface() == nullptr, row->readOnly) << row->field;
        ++checked;
    }
    // Every text field has a row, so this equality fails when kFields holds a row that no text
    // field uses.
    EXPECT_EQ(checked, std::size(kFields));
}

TEST(MainWindowAccessibilityTest, TheNegativeDifferenceWarningIsTheOneLabelSpokenAsItComesOnScreen) {
    fw::QtToolkit toolkit;
    const fw::Ref<ControlWnd> window = ControlWnd::Instance();
    int labels = 0;
    for (const auto& info : difference_window::kControls) {
        // Labels are recognised by their class record; other controls are passed over.
        if (info.classRecord != &fw::Label::Lookup_2) continue;
        const auto& label = fw::Deref(fw::ControlNamed<fw::RectControl>(*window, info.name));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(toolkit.ControlWidget(label));
        ASSERT_NE(accessible, nullptr) << info.name;
        const bool warning = std::string_view(info.name) == "WarnLabel";
        // WarnLabel alone has the Notification role, so it is spoken when it appears; every other
        // label is static text.
        EXPECT_EQ(accessible->role(), warning ? QAccessible::Notification : QAccessible::StaticText) << info.name;
        ++labels;
    }
    // More than one label must have been checked, so the role checks cannot pass on an empty loop.
    EXPECT_GT(labels, 1);
}

}  // namespace
