/*
 * Control behaviour inside a test window is exercised here: visibility through nested group boxes,
 * radio sets, mouse and key events, text limits, delegate lifetimes and focus. Each test adds
 * named controls through the window's Add, optionally naming an enclosing group box. Bind wraps a
 * Recorder method in a delegate and registers it as a control's event handler. User actions such
 * as UserClick, UserMouseDown or toolkit typing then raise events, and the test compares the
 * Recorder's call log and the controls' state with what it expects. The fixture gives every test
 * its own window and recorder.
 */
#include "tests/framework/ui/TestWindow.h"

#include "framework/core/Delegate.h"
#include "framework/ui/BevelButton.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/Label.h"
#include "framework/ui/RadioButton.h"
#include "framework/ui/TextField.h"

using fw::Ref;

namespace {

// Records every control event it is bound to, and answers with `result`.
class Recorder : public fw::Object {
public:
    // Logs the button name and click point, for example "NewBtn MouseDown 3,4", and returns
    // result, so the test decides the value UserMouseDown reports back.
    bool OnMouseDown(Ref<fw::BevelButton> button, std::int32_t x, std::int32_t y) {
        calls.push_back(button->Name() + " MouseDown " + std::to_string(x) + "," + std::to_string(y));
        return result;
    }
    void OnAction(Ref<fw::RadioButton> radio) { calls.push_back(radio->Name() + " Action"); }
    // Returns true only for the key "x". The limit test relies on this: that keystroke is
    // swallowed and never reaches the field's text.
    bool OnKeyDown(Ref<fw::TextField> field, std::string key) {
        calls.push_back(field->Name() + " KeyDown " + key);
        return key == "x";
    }
    std::vector<std::string> calls;
    // False unless a test sets it, so OnMouseDown reports the event as unhandled by default.
    bool result = false;
};

// M is a Recorder member-function pointer, and the delegate targets the given recorder. The flag
// goes to RuntimeCreateDelegate unchanged. The delegate test shows that flag 1 does not keep the
// recorder alive, while flag 0 does.
template <auto M>
void Bind(fw::RectControl& control, const char* event, const Ref<Recorder>& recorder, int flag = 0) {
    fw::RuntimeAddEventHandler(control, event, fw::DispatchControlEvent,
                               fw::RuntimeCreateDelegate(fw::InvokeMethod, fw::MakeMethod<M>(), recorder, "", flag));
}

class ControlsTest : public FrameworkTest {
protected:
    Ref<TestWnd> window = NewTestWindow();
    Ref<Recorder> recorder = std::make_shared<Recorder>();
};

}  // namespace

// The chain is window, CHIgroup, SEMgroup, ERadioButton. Hiding either box hides the radio button,
// but its own Visible stays true. Showing the inner box again shows it, until the outer box is
// hidden.
TEST_F(ControlsTest, AControlInAHiddenGroupBoxIsNotShownWhileItsOwnVisibleStaysTrue) {
    auto outer = window->Add<fw::GroupBox>("CHIgroup");
    auto inner = window->Add<fw::GroupBox>("SEMgroup", "CHIgroup");
    auto radio = window->Add<fw::RadioButton>("ERadioButton", "SEMgroup");
    inner->Visible.Set(false);
    EXPECT_TRUE(radio->Visible());
    EXPECT_FALSE(radio->IsShown());
    inner->Visible.Set(true);
    EXPECT_TRUE(radio->IsShown());
    outer->Visible.Set(false);
    EXPECT_FALSE(radio->IsShown());
    EXPECT_EQ(radio->Parent(), inner);
    EXPECT_EQ(inner->Parent(), outer);
}

// Placing outer inside SEMgroup would form a loop, and placing inner inside itself would too. Both
// end with a null Parent, so hiding inner no longer affects whether outer is shown.
TEST_F(ControlsTest, AGroupBoxNeverEnclosesItselfOrTheBoxThatEnclosesIt) {
    auto outer = window->Add<fw::GroupBox>("CHIgroup");
    auto inner = window->Add<fw::GroupBox>("SEMgroup", "CHIgroup");
    outer->InitialParent.Set("SEMgroup");
    inner->InitialParent.Set("SEMgroup");
    EXPECT_EQ(outer->Parent(), nullptr) << "a loop of enclosures would never end a walk outwards";
    EXPECT_EQ(inner->Parent(), nullptr);
    inner->Visible.Set(false);
    EXPECT_TRUE(outer->IsShown());
}

// ML and SB share CHIgroup, while EQS and LISREL share SEMgroup. SEMgroup sits inside CHIgroup,
// yet choosing in one set must leave the other set's choice alone.
TEST_F(ControlsTest, RadioSetsAreTheButtonsWithTheSameImmediateParent) {
    window->Add<fw::GroupBox>("CHIgroup");
    window->Add<fw::GroupBox>("SEMgroup", "CHIgroup");
    auto ml = window->Add<fw::RadioButton>("ML", "CHIgroup");
    auto sb = window->Add<fw::RadioButton>("SB", "CHIgroup");
    auto eqs = window->Add<fw::RadioButton>("EQS", "SEMgroup");
    auto lisrel = window->Add<fw::RadioButton>("LISREL", "SEMgroup");
    for (const auto& radio : {ml, sb, eqs, lisrel}) Bind<&Recorder::OnAction>(*radio, "Action", recorder);

    sb->UserClick();
    eqs->UserClick();
    EXPECT_TRUE(sb->Value());
    EXPECT_TRUE(eqs->Value());
    lisrel->UserClick();
    EXPECT_TRUE(sb->Value()) << "the program set must not touch the test set";
    EXPECT_FALSE(eqs->Value());
    ml->UserClick();
    EXPECT_FALSE(sb->Value());
    EXPECT_TRUE(lisrel->Value());
    // Each click on a button not yet chosen raises exactly one Action, in click order.
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"SB Action", "EQS Action", "LISREL Action", "ML Action"}));
}

// Value.Set still keeps one chosen button per set, so setting B turns A off, but it raises no
// Action. A later click on the already chosen button raises nothing either.
TEST_F(ControlsTest, ValueSetByCodeRaisesNoActionAndAClickOnTheChosenButtonRaisesNothing) {
    auto a = window->Add<fw::RadioButton>("A");
    auto b = window->Add<fw::RadioButton>("B");
    Bind<&Recorder::OnAction>(*a, "Action", recorder);
    Bind<&Recorder::OnAction>(*b, "Action", recorder);
    a->Value.Set(true);
    b->Value.Set(true);
    EXPECT_FALSE(a->Value()) << "code that chooses a button still turns its set's others off";
    b->Value.Set(false);
    EXPECT_TRUE(recorder->calls.empty());
    a->UserClick();
    // The second click lands on a button that is already chosen, so only one Action is logged.
    a->UserClick();
    EXPECT_TRUE(a->Value());
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"A Action"});
}

// While the button is enabled and visible, UserMouseDown returns the handler's result. When it is
// disabled or hidden, it returns false without calling the handler, so only the first click is
// logged.
TEST_F(ControlsTest, ADisabledOrHiddenButtonRaisesNoMouseDown) {
    auto button = window->Add<fw::BevelButton>("NewBtn");
    Bind<&Recorder::OnMouseDown>(*button, "MouseDown", recorder);
    recorder->result = true;
    EXPECT_TRUE(button->UserMouseDown(3, 4));
    button->Enabled.Set(false);
    EXPECT_FALSE(button->UserMouseDown(5, 6));
    button->Enabled.Set(true);
    button->Visible.Set(false);
    EXPECT_FALSE(button->UserMouseDown(7, 8));
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"NewBtn MouseDown 3,4"});
}

// These controls have no bound handlers, so the input goes on to the window. The window's claim
// flag sets the returned value, and its events log shows which events arrived.
TEST_F(ControlsTest, InputWithoutAControlHandlerGoesToTheWindow) {
    auto button = window->Add<fw::BevelButton>("plain");
    auto field = window->Add<fw::TextField>("field");
    window->events.clear();
    window->claim = true;
    EXPECT_TRUE(button->UserMouseDown(1, 1));
    EXPECT_TRUE(field->UserKeyDown("q"));
    EXPECT_EQ(window->events, (std::vector<std::string>{"MouseDown", "KeyDown"}));
}

// Typing 12x34567 with a limit of 5 works like this: OnKeyDown swallows x, then 1 to 5 fill the
// field and 6 and 7 are refused, giving 12345. Backspace then leaves 1234, and the pasted xyz is
// cut after its first character.
TEST_F(ControlsTest, ASwallowedKeyLeavesTheTextAndTheLimitHoldsForTypingAndPasting) {
    auto field = window->Add<fw::TextField>("BDFfld");
    Bind<&Recorder::OnKeyDown>(*field, "KeyDown", recorder);
    field->LimitText.Set(5);
    toolkit.Type(*field, "12x34567");
    EXPECT_EQ(field->Text(), "12345");
    toolkit.Type(*field, "\b");
    EXPECT_EQ(field->Text(), "1234");
    toolkit.Paste(*field, "xyz");
    EXPECT_EQ(field->Text(), "1234x") << "a paste is not filtered but keeps to the limit";
    field->Text.Set("a text longer than the limit");
    EXPECT_EQ(field->Text(), "a text longer than the limit") << "code may set any text";

    // Each malformed byte counts as a character: raw bytes cannot slip past the limit.
    field->Text.Set("");
    // A paste of 100000 bytes still stops at 5, the same limit that typed text keeps.
    toolkit.Paste(*field, std::string(100000, '\x80'));
    EXPECT_EQ(field->Text(), std::string(5, '\x80'));
}

// Flag 1 holds the target only weakly, so once the test drops its reference the recorder is
// destroyed and dispatch throws NilObjectException. Flag 0 owns the target, so the second button's
// handler still runs after the test's reference is reset.
TEST_F(ControlsTest, AnIndirectDelegateRaisesNilObjectExceptionOnceItsTargetIsGone) {
    auto button = window->Add<fw::BevelButton>("b");
    auto target = std::make_shared<Recorder>();
    Bind<&Recorder::OnMouseDown>(*button, "MouseDown", target, 1);
    std::weak_ptr<Recorder> watch = target;
    target.reset();
    EXPECT_TRUE(watch.expired()) << "flag 1 must not keep the target alive";
    EXPECT_THROW(button->UserMouseDown(0, 0), fw::NilObjectException);

    auto held = std::make_shared<Recorder>();
    auto other = window->Add<fw::BevelButton>("c");
    Bind<&Recorder::OnMouseDown>(*other, "MouseDown", held, 0);
    watch = held;
    held.reset();
    EXPECT_FALSE(watch.expired()) << "flag 0 holds the target";
    EXPECT_NO_THROW(other->UserMouseDown(0, 0));
}

// A Label has no Action event, so registering a handler for it throws while binding, before
// anything is dispatched.
TEST_F(ControlsTest, BindingAnEventTheClassLacksIsRefused) {
    auto label = window->Add<fw::Label>("l");
    EXPECT_THROW(Bind<&Recorder::OnAction>(*label, "Action", recorder), fw::RuntimeException);
}

// SetFocus makes the field the window's focus. The test toolkit logs the move under the control's
// name.
TEST_F(ControlsTest, FocusMovesAreRecorded) {
    auto field = window->Add<fw::TextField>("BCHIfld");
    field->SetFocus();
    EXPECT_EQ(window->Focus(), field);
    EXPECT_EQ(toolkit.FocusMoves(), std::vector<std::string>{"BCHIfld"});
}
