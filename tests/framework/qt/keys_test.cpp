/*
 * Checks how key presses reach the model. It covers the code each key gives the focused text
 * field's KeyDown, swallowed keys that leave the text alone, Ctrl combinations and input method
 * commits, and keys passing to the window from a control with no handler. It also covers where the
 * focus starts when a window opens and how Tab moves it in TabIndex order. recorder->keys logs the
 * field's KeyDown and swallows keys in recorder->swallowed. window->keys logs what reaches the
 * window, which claims keys when claim is set.
 */
#include "QtFixture.h"
#include "ScriptedWindow.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // The text Qt would carry with the event. It is empty for keys that type nothing.
    QString text;
    std::string expected;
};

// Names the case by the codes of the key string it should give.
void PrintTo(const KeyCase& key, std::ostream* out) {
    *out << "key " << key.key << " gives";
    // Bytes are printed as numbers, so cases whose code is a control character or a multi-byte
    // character still get readable names.
    for (const unsigned char byte : key.expected) *out << ' ' << static_cast<int>(byte);
}

class KeyCodeTest : public QtToolkitTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyCodeTest, AKeyInATextFieldReachesKeyDownOnceAsItsCode) {
    const KeyCase& key = GetParam();
    form.field->SetFocus();
    ASSERT_EQ(QApplication::focusWidget(), WidgetOf(*form.field));
    Press(key.key, key.modifiers, key.text);
    // Exactly one entry shows that the key reached KeyDown once, as the table's code.
    EXPECT_EQ(recorder->keys, std::vector<std::string>{key.expected});
    EXPECT_TRUE(window->keys.empty()) << "the field's handler took the key; the window must not see it";
}

// In this table, keypad Enter gives a code different from Return, and Backtab gives the same code
// as Tab. F1 and Shift+F12 share a code. Characters beyond ASCII arrive as their UTF-8 bytes, four
// of them for the character outside the basic plane.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyCodeTest,
    ::testing::Values(
        KeyCase{Qt::Key_Backspace, Qt::NoModifier, "\b", "\x08"}, KeyCase{Qt::Key_Tab, Qt::NoModifier, "\t", "\x09"},
        KeyCase{Qt::Key_Backtab, Qt::ShiftModifier, "", "\x09"}, KeyCase{Qt::Key_Return, Qt::NoModifier, "\r", "\x0D"},
        KeyCase{Qt::Key_Enter, Qt::KeypadModifier, "\r", "\x03"},
        KeyCase{Qt::Key_Escape, Qt::NoModifier, "\x1B", "\x1B"},
        KeyCase{Qt::Key_Delete, Qt::NoModifier, "\x7F", "\x7F"}, KeyCase{Qt::Key_Left, Qt::NoModifier, "", "\x1C"},
        KeyCase{Qt::Key_Right, Qt::NoModifier, "", "\x1D"}, KeyCase{Qt::Key_Up, Qt::NoModifier, "", "\x1E"},
        KeyCase{Qt::Key_Down, Qt::NoModifier, "", "\x1F"}, KeyCase{Qt::Key_Home, Qt::NoModifier, "", "\x01"},
        KeyCase{Qt::Key_End, Qt::NoModifier, "", "\x04"}, KeyCase{Qt::Key_PageUp, Qt::NoModifier, "", "\x0B"},
        KeyCase{Qt::Key_PageDown, Qt::NoModifier, "", "\x0C"}, KeyCase{Qt::Key_F1, Qt::NoModifier, "", "\x10"},
        KeyCase{Qt::Key_F12, Qt::ShiftModifier, "", "\x10"}, KeyCase{Qt::Key_7, Qt::NoModifier, "7", "7"},
        KeyCase{Qt::Key_5, Qt::KeypadModifier, "5", "5"}, KeyCase{Qt::Key_Period, Qt::NoModifier, ".", "."},
        KeyCase{Qt::Key_Minus, Qt::NoModifier, "-", "-"}, KeyCase{Qt::Key_A, Qt::ShiftModifier, "A", "A"},
        KeyCase{Qt::Key_Eacute, Qt::NoModifier, "\u00E9", "\xC3\xA9"},
        KeyCase{Qt::Key_unknown, Qt::NoModifier, "\u20AC", "\xE2\x82\xAC"},
        KeyCase{Qt::Key_unknown, Qt::NoModifier, "\U0001F600", "\xF0\x9F\x98\x80"}));

TEST_F(QtToolkitTest, ASwallowedKeyLeavesTheTextAndCtrlKeysNeverReachKeyDown) {
    auto* field = WidgetOf<QLineEdit>(*form.field);
    form.field->SetFocus();
    // A swallowed "x" is still logged by KeyDown but never inserted, so the field holds "12".
    recorder->swallowed = {"x"};
    QTest::keyClicks(field, "1x2");
    EXPECT_EQ(field->text(), "12");
    EXPECT_EQ(form.field->Text(), "12");
    EXPECT_EQ(recorder->keys, (std::vector<std::string>{"1", "x", "2"}));

    recorder->keys.clear();
    // Neither press reaches KeyDown or the window, though each carries a control character as its
    // text.
    Press(Qt::Key_A, Qt::ControlModifier, "\x01");
    Press(Qt::Key_X, Qt::ControlModifier, "\x18");
    EXPECT_TRUE(recorder->keys.empty());
    EXPECT_TRUE(window->keys.empty());
    EXPECT_EQ(form.field->Text(), "") << "Ctrl+A and Ctrl+X still act on the field";
}

TEST_F(QtToolkitTest, WhatAnInputMethodCommitsReachesKeyDownCharacterByCharacter) {
    auto* field = WidgetOf<QLineEdit>(*form.field);
    form.field->SetFocus();
    recorder->swallowed = {"x", "\u00E9"};
    // A preedit event with no commit string delivers nothing to KeyDown.
    QInputMethodEvent composing("\u00E9", {});
    QApplication::sendEvent(field, &composing);
    EXPECT_TRUE(recorder->keys.empty()) << "what is still being composed is no key yet";

    QInputMethodEvent committed;
    // The four committed characters go to KeyDown one at a time, with é as its two UTF-8 bytes.
    // The swallowed "x" and "é" are then left out of the text.
    committed.setCommitString("1x\u00E92");
    QApplication::sendEvent(field, &committed);

    EXPECT_EQ(recorder->keys, (std::vector<std::string>{"1", "x", "\xC3\xA9", "2"}));
    EXPECT_EQ(field->text(), "12") << "the characters KeyDown swallowed stay out";
    EXPECT_EQ(form.field->Text(), "12");
}

TEST_F(QtToolkitTest, AKeyInAControlWithoutAHandlerReachesTheWindowOnce) {
    form.area->SetFocus();
    Press(Qt::Key_Q, Qt::NoModifier, "q");
    Press(Qt::Key_Escape, Qt::NoModifier, "\x1B");
    EXPECT_EQ(window->keys, (std::vector<std::string>{"q", "\x1B"}));
    window->keys.clear();
    // With claim set, the window swallows what it sees, so "z" is logged but never typed into the
    // area.
    window->claim = true;
    Press(Qt::Key_Z, Qt::NoModifier, "z");
    EXPECT_EQ(window->keys, std::vector<std::string>{"z"});
    EXPECT_NE(form.area->Text().find('q'), std::string::npos);
    EXPECT_EQ(form.area->Text().find('z'), std::string::npos) << "a key the window claims is swallowed";

    // A radio button does not take letters: Qt passes them up to the window.
    window->keys.clear();
    form.first->SetFocus();
    Press(Qt::Key_K, Qt::NoModifier, "k");
    // Ctrl+K does not reach the window, so only the plain "k" is logged.
    Press(Qt::Key_K, Qt::ControlModifier, "\x0B");
    EXPECT_EQ(window->keys, std::vector<std::string>{"k"});
}

TEST_F(QtToolkitTest, AWindowOpensWithNoControlFocusedAndTheFirstTabReachesTheFirstControl) {
    EXPECT_EQ(FocusOf(*window), "none");
    for (const fw::Ref<fw::RectControl>& control : window->Controls()) {
        EXPECT_FALSE(toolkit.ControlWidget(*control)->hasFocus()) << control->Name();
    }
    // With no control focused, the key goes straight to the window.
    Press(Qt::Key_7, Qt::NoModifier, "7");
    EXPECT_EQ(window->keys, std::vector<std::string>{"7"}) << "a key with no control focused is the window's";

    // In TabIndex order the radio buttons (0, first made first) come before
    // the field (1) and the area (2).
    Press(Qt::Key_Tab, Qt::NoModifier, "\t");
    EXPECT_EQ(FocusOf(*window), "first");
    auto backwards = NewTestWindow();
    // A second window with the same form is activated, so Shift+Tab acts on it with no control yet
    // focused.
    BuildSampleForm(*backwards);
    ASSERT_TRUE(Activate(toolkit.WindowWidget(*backwards)));
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusOf(*backwards), "area") << "Shift+Tab from no control reaches the last";
}

TEST_F(QtToolkitTest, AControlTheWindowsOwnCodeFocusedHasTheFocusWhenTheWindowOpens) {
    // The area comes after the field in the focus chain: Qt alone would
    // focus the field when the window becomes active.
    auto made = NewScriptedWindow([](ScriptedWnd& made) {
        made.Add<fw::TextField>("field");
        // SetFocus runs in CreateControls, before the peer exists. The window must apply that
        // focus when it becomes active.
        made.Add<fw::TextArea>("area")->SetFocus();
    });
    ASSERT_TRUE(Activate(toolkit.WindowWidget(*made)));
    EXPECT_EQ(FocusOf(*made), "area");
    // Qt's focus widget must match the model's Focus.
    EXPECT_EQ(QApplication::focusWidget(), toolkit.ControlWidget(*made->Focus()));
}

// A text area that takes no tabs, alone in its window as the help text is:
// Tab and Shift+Tab find no other control to go to, and leave the text, its
// selection and the focus as they were. One that takes tabs puts one in.
TEST_F(QtToolkitTest, TabGoesIntoATextAreaOnlyWhereItTakesTabs) {
    fw::Ref<fw::TextArea> area;
    auto alone = NewScriptedWindow([&](ScriptedWnd& made) { area = made.Add<fw::TextArea>("area"); });
    area->Text.Set("Title\rBody");
    ASSERT_TRUE(Activate(toolkit.WindowWidget(*alone)));
    area->SetFocus();
    auto* shown = WidgetOf<QPlainTextEdit>(*area);
    struct Case {
        bool acceptTabs;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
    };
    for (const Case& press : {Case{false, Qt::Key_Tab, Qt::NoModifier, "Title\rBody"},
                              Case{false, Qt::Key_Backtab, Qt::ShiftModifier, "Title\rBody"},
                              Case{true, Qt::Key_Tab, Qt::NoModifier, "\t\rBody"}}) {
        area->Text.Set("Title\rBody");
        area->AcceptTabs.Set(press.acceptTabs);
        // "Title", positions 0 to 5, is selected before each press, so the test can see whether
        // the selection survives.
        QTextCursor title = shown->textCursor();
        title.setPosition(0);
        title.setPosition(5, QTextCursor::KeepAnchor);
        shown->setTextCursor(title);
        // Tab carries "\t" as its text, while Shift+Tab carries none.
        Press(press.key, press.modifiers, press.key == Qt::Key_Tab ? "\t" : "");
        // With AcceptTabs on, the tab replaces the selected "Title", giving "\t\rBody".
        EXPECT_EQ(area->Text(), press.text) << press.acceptTabs << " " << press.key;
        EXPECT_EQ(shown->textCursor().selectedText(), press.acceptTabs ? "" : "Title") << press.key;
        EXPECT_EQ(QApplication::focusWidget(), shown) << press.key;
        EXPECT_EQ(alone->Focus(), area) << press.key;
    }
}

TEST_F(QtToolkitTest, TabFollowsTabIndexAndPassesOverWhatTakesNoFocus) {
    // Ties go in creation order: first before second.
    form.area->TabIndex.Set(1);
    form.field->TabIndex.Set(2);
    form.first->TabIndex.Set(3);
    form.second->TabIndex.Set(3);
    form.button->TabIndex.Set(2);  // AcceptFocus is false: never focused
    form.area->SetFocus();
    std::vector<std::string> order;
    // Four Tabs from the area, index 1, reach the field (2), passing the unfocusable button. They
    // then reach first and second (3, in creation order) and wrap back to the area.
    for (int step = 0; step < 4; ++step) {
        Press(Qt::Key_Tab, Qt::NoModifier, "\t");
        order.push_back(FocusOf(*window));
        EXPECT_EQ(QApplication::focusWidget(), toolkit.ControlWidget(*window->Focus()));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"field", "first", "second", "area"}));
    EXPECT_EQ(recorder->keys, std::vector<std::string>{"\t"}) << "the field's KeyDown saw its Tab first";

    // With "\t" swallowed by the field's KeyDown, the Tab never moves the focus on.
    recorder->swallowed = {"\t"};
    form.field->SetFocus();
    Press(Qt::Key_Tab, Qt::NoModifier, "\t");
    EXPECT_EQ(window->Focus(), form.field) << "a swallowed Tab does not move the focus";

    // With second hidden, the next stop after first wraps round to the area, index 1.
    form.second->Visible.Set(false);
    form.first->SetFocus();
    Press(Qt::Key_Tab, Qt::NoModifier, "\t");
    EXPECT_EQ(window->Focus(), form.area) << "a hidden control is passed over";

    // A control that starts to take the focus takes its place in the order.
    form.button->TabIndex.Set(0);
    form.button->AcceptFocus.Set(true);
    form.area->SetFocus();
    // At index 0 the button now comes before the area, index 1, so Shift+Tab from the area reaches
    // it.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusOf(*window), "button");
}

}  // namespace
