/*
 * Runs the table-building routine of each framework class once, in the listed order. The list puts
 * RectControl, TextControl and TextEdit ahead of the classes whose records here derive from them,
 * so each of those parents' routines runs before its children's.
 */
#include "framework/FrameworkClasses.h"

#include "framework/Application.h"
#include "framework/BevelButton.h"
#include "framework/Canvas.h"
#include "framework/GroupBox.h"
#include "framework/Label.h"
#include "framework/Line.h"
#include "framework/MenuBar.h"
#include "framework/RoleMenuItem.h"
#include "framework/RadioButton.h"
#include "framework/TextArea.h"
#include "framework/TextField.h"
#include "framework/Window.h"

namespace fw {

void BuildFrameworkClasses() {
    for (void (*builder)() : {&Application::ctblinit_, &Window::ctblinit_, &RectControl::ctblinit_,
                              &TextControl::ctblinit_, &TextEdit::ctblinit_, &BevelButton::ctblinit_,
                              &Canvas::ctblinit_, &GroupBox::ctblinit_, &Label::ctblinit_, &Line::ctblinit_,
                              &RadioButton::ctblinit_, &TextArea::ctblinit_, &TextField::ctblinit_,
                              &MenuItem::ctblinit_, &MenuBar::ctblinit_, &QuitMenuItem::ctblinit_,
                              &PrefsMenuItem::ctblinit_}) {
        builder();
    }
}

}  // namespace fw
