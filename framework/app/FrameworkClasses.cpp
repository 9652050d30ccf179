/*
 * Calls the table builder of each framework class, one after another, in a fixed order.
 */
#include "framework/app/FrameworkClasses.h"

#include "framework/app/Application.h"
#include "framework/menus/MenuBar.h"
#include "framework/menus/RoleMenuItem.h"
#include "framework/ui/BevelButton.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/Label.h"
#include "framework/ui/Line.h"
#include "framework/ui/RadioButton.h"
#include "framework/ui/TextArea.h"
#include "framework/ui/TextField.h"
#include "framework/ui/Window.h"

namespace fw {

void BuildFrameworkClasses() {
    // Each entry must be a static function taking and returning nothing; a new framework class
    // needs its builder added here to be registered up front.
    for (void (*builder)() :
         {&Application::ctblinit_2, &Window::ctblinit_2, &RectControl::ctblinit_2, &TextControl::ctblinit_2,
          &TextEdit::ctblinit_2, &BevelButton::ctblinit_2, &Canvas::ctblinit_2, &GroupBox::ctblinit_2,
          &Label::ctblinit_2, &Line::ctblinit_2, &RadioButton::ctblinit_2, &TextArea::ctblinit_2,
          &TextField::ctblinit_2, &MenuItem::ctblinit_2, &MenuBar::ctblinit_2, &QuitMenuItem::ctblinit_2,
          &PrefsMenuItem::ctblinit_2}) {
        // A builder whose table already exists returns at once, so a second pass registers
        // nothing; without that check RuntimeNewClass would throw on the repeated name.
        builder();
    }
}

}  // namespace fw
