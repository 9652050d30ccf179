#pragma once
// The program's own menu bar, made and constructed as the program makes it,
// for the tests that need its File, Edit and Window menus on a test window.

#include "framework/core/ClassRecord.h"
#include "shell/MenuBar1.h"

inline fw::Ref<MenuBar1> NewMenuBar1() {
    auto bar = fw::CheckCast<MenuBar1>(fw::RuntimeNewObject(MenuBar1::Lookup_2()), MenuBar1::Lookup_2());
    fw::CallMethod(*bar, "Constructor");
    return bar;
}
