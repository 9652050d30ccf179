#pragma once
// What a window manager and a user do to windows on a real X display, for
// the tests that run on the xcb platform: the window's state as the window
// manager records it (WM_STATE), its window types, its frame on screen, and
// the requests a user makes through the window manager (minimise, activate,
// close); the windows of its own that a test maps to see that the window
// manager has taken them; a clipboard owner that never answers; and the
// user's own pointer and keyboard. Xlib stays inside XDisplay.cpp: its macros
// clash with Qt's and GoogleTest's names.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test_support {

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
    int CentreX() const { return x + width / 2; }
    int CentreY() const { return y + height / 2; }
};

class XDisplay {
public:
    // Opens the display named by DISPLAY; Open() tells whether it could.
    XDisplay();
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    bool Open() const;
    // Whether a window manager has announced itself on the root window.
    bool WindowManagerRunning() const;
    ScreenRect Screen() const;
    // The area the window manager leaves to windows (_NET_WORKAREA): the
    // screen less the panels; the whole screen when it says nothing.
    ScreenRect WorkArea() const;
    // Maps a panel of the given width along the screen's left edge, as a
    // desktop's task bar, and asks the window manager to keep windows off it
    // (_NET_WM_STRUT_PARTIAL). It stays while this connection is open.
    // Returns the panel's window, for WaitUntilManaged.
    unsigned long AddLeftPanel(int width);
    // Maps a small window of this connection's own, as any program maps its
    // first window, and returns it.
    unsigned long AddWindow();
    void DestroyWindow(unsigned long window);
    // Whether the window manager manages the window: lists it in
    // _NET_CLIENT_LIST.
    bool Manages(unsigned long window) const;
    // Waits until the window manager manages a window this connection
    // mapped, mapping it again each second it does not: a window manager
    // that has just started drops a map request that comes while it is still
    // setting up, and the window then stays unmapped. False when the limit
    // passed first.
    bool WaitUntilManaged(unsigned long window, std::chrono::milliseconds limit);

    // Takes the CLIPBOARD selection and the primary selection, and never
    // answers a request for either, as a program that hung after selecting
    // and copying does.
    void OwnClipboardAndNeverAnswer();
    // How many requests for either selection this connection has been sent.
    int ClipboardRequests();

    // "Normal", "Iconic", "Withdrawn", or "" when the window has no WM_STATE.
    std::string WmState(unsigned long window) const;
    // The window's _NET_WM_WINDOW_TYPE atoms by name.
    std::vector<std::string> WindowTypes(unsigned long window) const;
    // The window's frame on screen: the window itself grown by the frame the
    // window manager says it drew (_NET_FRAME_EXTENTS).
    std::optional<ScreenRect> Frame(unsigned long window) const;

    // What a pager or taskbar asks of the window manager, as a user does.
    void Minimise(unsigned long window);
    void Activate(unsigned long window);
    // What a close box or Alt+F4 sends: WM_DELETE_WINDOW.
    void RequestClose(unsigned long window);

    // The user's own pointer and keyboard, through the X server (XTest):
    // programs get them as they get a person's, focus changes and grabs
    // included. Positions are on the screen; keys are keysym names ("f",
    // "Right", "Escape"), pressed with the modifier keysym given ("Alt_L",
    // "Control_L") held down.
    void MovePointer(int x, int y);
    void ClickButton(unsigned button);
    void PressKey(const char* key, const char* modifier = nullptr);

private:
    struct Connection;
    std::unique_ptr<Connection> m_connection;
    int m_clipboardRequests = 0;
};

}  // namespace test_support
