#include "framework/app/FrameworkClasses.h"

#include "framework/app/Application.h"
#include "framework/ui/BevelButton.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/Label.h"
#include "framework/ui/Line.h"
#include "framework/menus/MenuBar.h"
#include "framework/menus/RoleMenuItem.h"
#include "framework/ui/RadioButton.h"
#include "framework/ui/TextArea.h"
#include "framework/ui/TextField.h"
#include "framework/ui/Window.h"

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
