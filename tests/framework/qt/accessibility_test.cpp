// How assistive technology sees the controls: each kind announces its own
// role, and a radio button says whether it is chosen and can be chosen
// through the accessibility interface.

#include "QtFixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>

namespace {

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

    QAccessibleActionInterface* actions = second->actionInterface();
    ASSERT_NE(actions, nullptr);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(form.second->Value());
    EXPECT_TRUE(second->state().checked);
    EXPECT_FALSE(Accessible(toolkit, *form.first)->state().checked);
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"second Action"});
}

}  // namespace
