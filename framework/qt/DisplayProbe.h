#pragma once
// Whether an X display can be opened, asked of the X server itself. Xlib
// stays inside DisplayProbe.cpp: its macros clash with Qt's names.

namespace fw {

// `name` as in DISPLAY (":0", "host:1.0"); the connection is closed again.
bool XDisplayOpens(const char* name);

}  // namespace fw
