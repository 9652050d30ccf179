#pragma once
// The program's one menu bar: File, Edit and Window with fifteen entries in
// all. The bar only creates and names its entries; windows bind the items
// they handle by Name, and every other entry is left to the framework. One
// instance serves the application and every window that shows a menu bar.

#include "framework/core/ClassRecord.h"
#include "framework/core/StaticInstance.h"
#include "framework/menus/MenuBar.h"

class MenuBar1 : public fw::MenuBar {
    VARNEL_CLASS_TABLE

    // The one instance, built on the first call. It is stored only once its
    // constructor has returned, so a construction that fails stores nothing
    // and the next call builds the bar afresh.
    static fw::Ref<MenuBar1> Instance();

    // The instance; MenuBar1::implicitInstance_.Exit_2() releases it at shut-down.
    inline static fw::StaticInstance<MenuBar1> implicitInstance_;

    // Builds the three menus, calling the builders through the object's method
    // table; the default MenuItem constructor is not run on the bar.
    void Constructor();
    // The File menu; the Edit menu; the Window menu.
    void Untitled0();
    void Untitled1();
    void Untitled2();
};
