#pragma once
// A test window whose CreateControls and Close run what the test gives it,
// for windows that must have their controls or menu bar before their peer.

#include "tests/framework/ui/TestWindow.h"

#include "framework/core/ClassRecord.h"

#include <functional>

class ScriptedWnd : public TestWnd {
public:
    static const fw::ClassRecord& Lookup_() { return fw::LookupClass(ctbl_, &ctblinit_); }
    static void ctblinit_() {
        if (ctbl_) return;
        fw::ClassRecord& record = fw::RuntimeNewClass(ctbl_, "ScriptedWnd.ScriptedWnd", &TestWnd::Lookup_(),
                                                      &fw::MakeInstance<ScriptedWnd>);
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
    std::function<void(ScriptedWnd&)> onCreateControls;
    std::function<void()> onClose;

private:
    inline static fw::ClassRecord* ctbl_ = nullptr;
};

inline fw::Ref<ScriptedWnd> NewScriptedWindow(std::function<void(ScriptedWnd&)> createControls = {}) {
    auto window = std::dynamic_pointer_cast<ScriptedWnd>(fw::RuntimeNewObject(ScriptedWnd::Lookup_()));
    window->onCreateControls = std::move(createControls);
    window->Constructor();
    return window;
}
