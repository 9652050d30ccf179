#pragma once
// A main window on the headless toolkit, with helpers that act as the user:
// choose radio buttons, fill fields, press Calculate.

#include "difference_window/ControlWnd.h"
#include "framework/Label.h"
#include "framework/RadioButton.h"
#include "framework/TextField.h"
#include "framework/headless/HeadlessToolkit.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

class FormTest : public ::testing::Test {
protected:
    FormTest() {
        window = ControlWnd::Instance();
    }

    fw::TextField& Field(const std::string& name) { return fw::Deref(fw::ControlNamed<fw::TextField>(*window, name)); }
    fw::RadioButton& Radio(const std::string& name) { return fw::Deref(fw::ControlNamed<fw::RadioButton>(*window, name)); }
    fw::RectControl& Any(const std::string& name) { return fw::Deref(fw::ControlNamed<fw::RectControl>(*window, name)); }

    void Choose(const std::string& radio) {
        if (!radio.empty()) Radio(radio).UserClick();
    }
    void Fill(const std::map<std::string, std::string>& texts) {
        for (const auto& [name, text] : texts) Field(name).Text.Set(text);
    }
    bool PressCalculate() {
        return fw::Deref(fw::ControlNamed<fw::BevelButton>(*window, "computeBtn")).UserMouseDown(10, 10);
    }

    fw::HeadlessToolkit toolkit;
    fw::Ref<ControlWnd> window;
};
