#pragma once
// The fixture of the shell's tests: a headless toolkit whose tick clock moves
// on every yield (a second by default, so that a splash ends), a fresh menu
// bar for each test, and helpers that find the live windows and act as the
// user would.

#include "difference_window/ControlWnd.h"
#include "framework/headless/HeadlessToolkit.h"
#include "framework/ui/ImplicitWindows.h"
#include "shell/AboutWnd.h"
#include "shell/InvisibleWnd.h"
#include "shell/MenuBar1.h"
#include "shell/helpWnd.h"

#include <gtest/gtest.h>

#include <functional>

class ShellTest : public ::testing::Test {
protected:
    ShellTest() {
        MenuBar1::implicitInstance_.Exit_2();
        toolkit.OnYield([this] {
            toolkit.AdvanceTicks(ticksPerYield);
            if (onYield) onYield();
        });
    }
    ~ShellTest() override { MenuBar1::implicitInstance_.Exit_2(); }

    // The live window of the class, without creating one; nil when none lives.
    template <class W>
    static fw::Ref<W> Live() {
        return fw::CheckCast<W>(fw::GetImplicitWindow_(W::Lookup_2().Name()), W::Lookup_2());
    }

    // The user chooses the menu item: the front window's binding runs; true
    // when it handled the command.
    static bool Choose(const char* itemName) {
        return fw::HandleMenuCommand(fw::Deref(MenuBar1::Instance()->Lookup_(itemName)));
    }

    fw::HeadlessToolkit toolkit;
    std::int32_t ticksPerYield = 60;
    std::function<void()> onYield;
};
