#pragma once
// A test window whose CreateControls and Close run what the test gives it,
// for windows that must have their controls or menu bar before their peer.

#include "tests/framework/ui/TestWindow.h"

#include "framework/core/ClassRecord.h"

#include <functional>

class ScriptedWnd : public TestWnd {
    VARNEL_CLASS_TABLE

    std::function<void(ScriptedWnd&)> onCreateControls;
    std::function<void()> onClose;
};

inline void ScriptedWnd::ctblinit_2() {
    if (ctbl_2) return;
    fw::ClassRecord& record =
        fw::RuntimeNewClass(ctbl_2, "ScriptedWnd.ScriptedWnd", &TestWnd::Lookup_2(), &fw::MakeInstance<ScriptedWnd>);
    record.ImplementEvent("CreateControls", [](fw::Object& self, std::span<const fw::Variant>) -> fw::Variant {
        auto& window = dynamic_cast<ScriptedWnd&>(self);
        if (window.onCreateControls) window.onCreateControls(window);
        return {};
    });
    record.ImplementEvent("Close", [](fw::Object& self, std::span<const fw::Variant>) -> fw::Variant {
        auto& window = dynamic_cast<ScriptedWnd&>(self);
        if (window.onClose) window.onClose();
        return {};
    });
}

inline fw::Ref<ScriptedWnd> NewScriptedWindow(std::function<void(ScriptedWnd&)> createControls = {}) {
    auto window = std::dynamic_pointer_cast<ScriptedWnd>(fw::RuntimeNewObject(ScriptedWnd::Lookup_2()));
    window->onCreateControls = std::move(createControls);
    window->Constructor();
    return window;
}
