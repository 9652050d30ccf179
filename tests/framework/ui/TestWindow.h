#pragma once
// A small window class for the framework's own tests: it records the window
// events it receives and lets each test add controls by name.

#include "framework/core/ClassRecord.h"
#include "framework/headless/HeadlessToolkit.h"
#include "framework/ui/Window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class TestWnd : public fw::Window {
    VARNEL_CLASS_TABLE

    // Makes a control of the class, registers it under the name and encloses
    // it in the named group box.
    template <class T>
    fw::Ref<T> Add(const std::string& name, const std::string& group = "") {
        auto control = std::dynamic_pointer_cast<T>(New_2(T::Lookup_2()));
        control->Constructor();
        AddControl_(name, control);
        control->Name.Set(name);
        control->InitialParent.Set(group);
        return control;
    }

    std::vector<std::string> events;
    std::vector<std::string> keys;
    bool claim = false;
    std::function<void()> onClose;
};

inline void TestWnd::ctblinit_2() {
    if (ctbl_2) return;
    const fw::ClassRecord& parent = fw::Window::Lookup_2();
    fw::ClassRecord& record = fw::RuntimeNewClass(ctbl_2, "TestWnd.TestWnd", &parent, &fw::MakeInstance<TestWnd>);
    for (const char* event : {"Layout", "CreateControls", "AddMenuHandlers", "Open", "Close", "MouseDown", "KeyDown"}) {
        record.ImplementEvent(
            event, [name = std::string(event)](fw::Object& self, std::span<const fw::Variant> args) -> fw::Variant {
                auto& window = dynamic_cast<TestWnd&>(self);
                window.events.push_back(name);
                if (name == "KeyDown") window.keys.push_back(std::get<std::string>(args[0]));
                if (name == "Close" && window.onClose) window.onClose();
                return window.claim;
            });
    }
}

inline fw::Ref<TestWnd> NewTestWindow() {
    auto window = std::dynamic_pointer_cast<TestWnd>(fw::RuntimeNewObject(TestWnd::Lookup_2()));
    window->Constructor();
    return window;
}

// Every framework test runs with a headless toolkit installed.
class FrameworkTest : public ::testing::Test {
protected:
    fw::HeadlessToolkit toolkit;
};
