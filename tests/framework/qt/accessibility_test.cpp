// How assistive technology sees the controls: each kind announces its own
// role, a radio button says whether it is chosen and can be chosen through
// the accessibility interface, a text field is named by its caption, says
// whether it is read-only and takes edits as the user's, an alert label has
// the role that screen readers speak as it comes on screen, and a text area
// that a window holds alone is named by the window's title.

#include "QtFixture.h"
#include "ScriptedWindow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>

namespace {

// Asks Qt's accessibility layer for the interface of the widget the toolkit made for the control.
// The tests below read roles, names, states and actions from it, as a screen reader would.
QAccessibleInterface* Accessible(const fw::QtToolkit& toolkit, const fw::RectControl& control) {
    return QAccessible::queryAccessibleInterface(toolkit.ControlWidget(control));
}

TEST_F(QtToolkitTest, EachKindOfControlAnnouncesItsOwnRole) {
    // clang-format off
    const std::pair<fw::RectControl*, QAccessible::Role> roles[] = {
        {form.banner.get(), QAccessible::Graphic},      {form.note.get(), QAccessible::StaticText},
        {form.group.get(), QAccessible::Grouping},      {form.first.get(), QAccessible::RadioButton},
        {form.rule.get(), QAccessible::Separator},      {form.field.get(), QAccessible::EditableText},
        {form.area.get(), QAccessible::EditableText},   {form.button.get(), QAccessible::Button},
    };
    // clang-format on
    for (const auto& [control, role] : roles) {
        // ASSERT_NE ends the test at the first control with no interface, so role() is never
        // called on a null pointer. Streaming the control's name tells which table entry failed.
        QAccessibleInterface* accessible = Accessible(toolkit, *control);
        ASSERT_NE(accessible, nullptr) << control->Name();
        EXPECT_EQ(accessible->role(), role) << control->Name();
    }
}

TEST_F(QtToolkitTest, ARadioButtonIsAnnouncedChosenOrNotAndCanBeChosen) {
    form.second->Caption.Set("Satorra & Bentler");
    QAccessibleInterface* second = Accessible(toolkit, *form.second);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->text(QAccessible::Name), "Satorra & Bentler");
    EXPECT_TRUE(second->state().checkable);
    EXPECT_FALSE(second->state().checked);

    // The press goes through the accessibility action interface, not a mouse event. The recorded
    // "second Action" below shows that the model still treats it as the user's choice.
    QAccessibleActionInterface* actions = second->actionInterface();
    ASSERT_NE(actions, nullptr);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(form.second->Value());
    EXPECT_TRUE(second->state().checked);
    // The first button's interface is looked up afresh here. Choosing the second button through
    // accessibility must turn the first off, just as a click does.
    EXPECT_FALSE(Accessible(toolkit, *form.first)->state().checked);
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"second Action"});
}

TEST_F(QtToolkitTest, AFieldIsNamedByTheLabelOnItsLeftAsItReadsNowAndSaysWhetherItIsReadOnly) {
    QAccessibleInterface* field = Accessible(toolkit, *form.field);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(QAccessible::Name), "ML Chi-Square") << "the label on the left, not the one on the right";
    // The carriage return and the space after it become one space, and the trailing space goes.
    // The name follows the label's current text, not the text it had when first asked.
    form.heading->Text.Set("NTWLS\r Chi-Square ");
    EXPECT_EQ(field->text(QAccessible::Name), "NTWLS Chi-Square");
    EXPECT_EQ(field->text(QAccessible::Description), "") << "the group box parts the note above from the field";
    // Once the note is placed where the group box no longer lies between it and the field, the
    // note's text becomes the field's description.
    Place(*form.note, 150, 130, 200, 16);
    EXPECT_EQ(field->text(QAccessible::Description), "A line over the banner");

    // The loop checks both directions, so the state follows ReadOnly each time it changes. A
    // read-only field also offers no editable-text interface at all.
    for (const bool readOnly : {true, false}) {
        form.field->ReadOnly.Set(readOnly);
        EXPECT_EQ(field->state().readOnly, readOnly);
        EXPECT_EQ(field->state().editable, !readOnly);
        EXPECT_EQ(field->editableTextInterface() == nullptr, readOnly);
    }
}

TEST_F(QtToolkitTest, AnEditThroughTheAccessibleInterfaceIsTheUsersAndKeepsWithinLimitText) {
    QAccessibleInterface* field = Accessible(toolkit, *form.field);
    ASSERT_NE(field, nullptr);
    QAccessibleEditableTextInterface* edits = field->editableTextInterface();
    ASSERT_NE(edits, nullptr);
    // Seven characters inserted through accessibility keep only five, the same cut a typed or
    // pasted edit meets.
    edits->insertText(0, "1234567");
    EXPECT_EQ(form.field->Text(), "12345");
    // deleteText(1, 3) removes offsets 1 and 2, "23", which turns "12345" into "145".
    // replaceText(0, 2, "9") then swaps "14" for "9".
    edits->deleteText(1, 3);
    EXPECT_EQ(form.field->Text(), "145");
    edits->replaceText(0, 2, "9");
    EXPECT_EQ(form.field->Text(), "95");
    EXPECT_EQ(field->textInterface()->text(0, 2), "95");
    EXPECT_EQ(recorder->calls, std::vector<std::string>{}) << "like a paste, not offered to KeyDown";

    // The interface pointer was taken while the field was editable. Even so, an insert through it
    // changes nothing once the field is read-only.
    form.field->ReadOnly.Set(true);
    edits->insertText(0, "7");
    EXPECT_EQ(form.field->Text(), "95");
}

TEST_F(QtToolkitTest, AnAlertLabelHasTheRoleThatScreenReadersSpeakAsItComesOnScreen) {
    QAccessibleInterface* warning = Accessible(toolkit, *form.warning);
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->role(), QAccessible::StaticText) << "a label is no alert unless the model says so";
    EXPECT_EQ(warning->text(QAccessible::Name), "Warning: Negative chi-square\ndifference");
    // Setting Alert changes the role of the same interface object. The name stays the label's
    // text, line break included.
    form.warning->Alert.Set(true);
    EXPECT_EQ(warning->role(), QAccessible::Notification) << "asked afresh, not fixed when first asked";
    EXPECT_EQ(warning->text(QAccessible::Name), "Warning: Negative chi-square\ndifference");
    form.warning->Alert.Set(false);
    EXPECT_EQ(warning->role(), QAccessible::StaticText);
}

TEST_F(QtToolkitTest, ATextAreaThatAWindowHoldsAloneIsNamedByTheWindowsTitle) {
    // The title and the single text area are made in CreateControls, before the window's peer
    // exists. The area is then the only control in its window.
    auto page = NewScriptedWindow([](ScriptedWnd& made) {
        made.Title.Set("Info");
        made.Add<fw::TextArea>("text");
    });
    const fw::RectControl& text = *page->Controls().front();
    QAccessibleInterface* accessible = Accessible(toolkit, text);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Info");
    page->Title.Set("Help");
    EXPECT_EQ(accessible->text(QAccessible::Name), "Help");
    // A second control ends the area being alone, so its name goes empty. The fixture's area,
    // which shares its window with other controls, has no name for the same reason.
    page->Add<fw::TextField>("field");
    EXPECT_EQ(accessible->text(QAccessible::Name), "") << "beside another control the title is not its name";
    EXPECT_EQ(Accessible(toolkit, *form.area)->text(QAccessible::Name), "");
}

}  // namespace
