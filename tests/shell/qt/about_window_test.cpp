// The About window as a screen reader meets it, during the splash and after
// File > About (offscreen, through QAccessible): the window keeps its empty
// title but is named by the program's name, as its title bar shows it, and
// each picture of the program is named by the title its file holds.

#include "difference_window/ControlWnd.h"
#include "framework/qt/QtToolkit.h"
#include "shell/AboutWnd.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QGuiApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(AboutWindowTest, AScreenReaderNamesTheUntitledWindowAndEachPictureByItsTitle) {
    fw::QtToolkit toolkit;
    const auto about = AboutWnd::Instance();
    EXPECT_EQ(about->Title(), "");
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(toolkit.WindowWidget(*about));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(QGuiApplication::applicationDisplayName().isEmpty());
    EXPECT_EQ(window->text(QAccessible::Name), QGuiApplication::applicationDisplayName());

    struct Shown {
        fw::Ref<fw::Canvas> canvas;
        const char* name;
    };
    for (const Shown& picture : {Shown{about->Canvas1(), "Chi-square densities for 1, 2, 4 and 8 degrees of freedom"},
                                 Shown{ControlWnd::Instance()->titleCANVAS(), "Chi-Square Difference Test"}}) {
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(toolkit.ControlWidget(*picture.canvas));
        ASSERT_NE(shown, nullptr) << picture.name;
        EXPECT_EQ(shown->role(), QAccessible::Graphic) << picture.name;
        EXPECT_EQ(shown->text(QAccessible::Name), picture.name);
    }
}

}  // namespace
