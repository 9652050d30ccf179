#pragma once
// A main window on the headless toolkit, with helpers that act as the user
// (choose radio buttons, fill fields, press buttons) and a snapshot of the
// whole form to compare before and after.

#include "difference_window/ControlWnd.h"
#include "framework/headless/HeadlessToolkit.h"
#include "framework/ui/Label.h"
#include "framework/ui/RadioButton.h"
#include "framework/ui/TextField.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

// What the user can see of one control: on screen (itself and its group
// boxes visible), its own Visible flag, enabled, its text (fields and labels)
// and its value (radio buttons).
struct ControlState {
    bool shown = false;
    bool visible = false;
    bool enabled = false;
    std::string text;
    bool value = false;
    bool operator==(const ControlState&) const = default;
};

inline void PrintTo(const ControlState& s, std::ostream* out) {
    *out << (s.shown ? "shown" : "not shown") << (s.visible ? " visible" : " invisible")
         << (s.enabled ? " enabled" : " disabled") << " \"" << s.text << "\"" << (s.value ? " on" : "");
}

// Every control by name, and the name of the control with the focus.
struct FormSnapshot {
    std::map<std::string, ControlState> controls;
    std::string focus;

    // Works out again which controls are on screen from their Visible flags
    // and the group boxes that enclose them.
    void Reshow() {
        static const std::map<std::string, std::string> kEnclosing{
            {"MLRadioButton", "CHIgroup"}, {"SBRadioButton", "CHIgroup"}, {"SEMgroup", "CHIgroup"},
            {"ERadioButton", "SEMgroup"},  {"MRadioButton", "SEMgroup"},  {"LRadioButton", "SEMgroup"}};
        for (auto& [name, state] : controls) {
            state.shown = state.visible;
            for (auto box = kEnclosing.find(name); box != kEnclosing.end(); box = kEnclosing.find(box->second)) {
                state.shown = state.shown && controls.at(box->second).visible;
            }
        }
    }
};

class FormTest : public ::testing::Test {
protected:
    FormTest() { window = ControlWnd::Instance(); }

    fw::TextField& Field(const std::string& name) { return fw::Deref(fw::ControlNamed<fw::TextField>(*window, name)); }
    fw::RadioButton& Radio(const std::string& name) {
        return fw::Deref(fw::ControlNamed<fw::RadioButton>(*window, name));
    }
    fw::RectControl& Any(const std::string& name) {
        return fw::Deref(fw::ControlNamed<fw::RectControl>(*window, name));
    }

    // A click on a radio button, as the user makes it (nothing when it is
    // not on screen or chosen already).
    void Choose(const std::string& radio) {
        if (!radio.empty()) Radio(radio).UserClick();
    }
    // A radio button chosen and its Action raised whatever the form shows.
    void ChooseAnyway(const std::string& radio) {
        Radio(radio).Value.Set(true);
        Radio(radio).RaiseControlEvent("Action");
    }
    void Fill(const std::map<std::string, std::string>& texts) {
        for (const auto& [name, text] : texts) Field(name).Text.Set(text);
    }
    bool Press(const std::string& button) {
        return fw::Deref(fw::ControlNamed<fw::BevelButton>(*window, button)).UserMouseDown(10, 10);
    }
    bool PressCalculate() { return Press("computeBtn"); }

    FormSnapshot Snapshot() {
        FormSnapshot snapshot;
        for (const auto& info : difference_window::kControls) {
            const std::string name(info.name);
            const fw::RectControl& control = Any(name);
            ControlState state{control.IsShown(), control.Visible(), control.Enabled(), "", false};
            if (const auto* field = dynamic_cast<const fw::TextField*>(&control)) state.text = field->Text();
            if (const auto* label = dynamic_cast<const fw::Label*>(&control)) state.text = label->Text();
            if (const auto* radio = dynamic_cast<const fw::RadioButton*>(&control)) state.value = radio->Value();
            snapshot.controls[name] = state;
        }
        const fw::Ref<fw::RectControl> focused = window->Focus();
        snapshot.focus = focused ? focused->Name() : "";
        return snapshot;
    }

    // Compares every control and the focus, naming each that differs.
    static void ExpectSame(const FormSnapshot& actual, const FormSnapshot& expected, const std::string& context) {
        for (const auto& [name, state] : expected.controls) {
            EXPECT_EQ(actual.controls.at(name), state) << context << ": " << name;
        }
        EXPECT_EQ(actual.focus, expected.focus) << context << ": the focus";
    }

    fw::HeadlessToolkit toolkit;
    fw::Ref<ControlWnd> window;
};
