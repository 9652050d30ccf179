#pragma once
// What the framework's model asks of a display. The model owns every piece of
// state; a toolkit draws it, mirrors each property change onto its peers, and
// feeds the user's input back as the model's events. The headless toolkit
// (tests) and the Qt toolkit (the application) implement this interface.

#include <cstdint>
#include <string>
#include <string_view>

namespace fw {

class MenuItem;
class PropertyOwner;
class RectControl;
class Window;

class Toolkit {
public:
    virtual ~Toolkit() = default;

    // Peers. A window's peer is made once its Layout and CreateControls have
    // run; controls added after that get theirs one by one.
    virtual void WindowCreated(Window& window) = 0;
    virtual void ControlCreated(RectControl& control) = 0;
    virtual void WindowClosed(Window& window) = 0;
    virtual void PropertyChanged(PropertyOwner& owner, std::string_view name) = 0;
    // The children of a menu item, a menu or a menu bar have changed.
    virtual void MenuChanged(MenuItem& menu) = 0;
    // A window shown by code comes to the front.
    virtual void BringToFront(Window& window) = 0;
    virtual void FocusChanged(RectControl& control) = 0;

    // Services.
    virtual void MessageBox(const std::string& text) = 0;
    virtual void Beep() = 0;
    virtual int Run() = 0;
    // Ends the run with the exit code; once asked, later Quits change nothing.
    virtual void Quit(int exitCode) = 0;
    // Whether a quit was asked for and the loop has not yet ended; a quit
    // asked for before the loop runs ends it at once.
    virtual bool QuitRequested() const = 0;
    // Processes pending events and waits for the next one at most a tick.
    virtual void Yield() = 0;
    // Sixtieths of a second since an origin of the toolkit's choosing.
    virtual std::int32_t Ticks() = 0;
};

// The toolkit in use. Exactly one is installed at a time; using the framework
// with none installed raises RuntimeException.
Toolkit& CurrentToolkit();
bool HasToolkit();
void InstallToolkit(Toolkit* toolkit);

}  // namespace fw
