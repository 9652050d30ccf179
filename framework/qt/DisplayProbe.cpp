/*
 * Reports whether the named X display opens, closing any connection it opened.
 */
#include "framework/qt/DisplayProbe.h"

#include <X11/Xlib.h>

namespace fw {

bool XDisplayOpens(const char* name) {
    Display* display = XOpenDisplay(name);
    if (!display) return false;
    XCloseDisplay(display);
    return true;
}

}  // namespace fw
