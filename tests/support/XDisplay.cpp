/*
 * Drives a live X server through Xlib for the tests, over one Display connection that the
 * constructor opens and the destructor closes, held in a private Connection struct. Reads go
 * through Connection::Property, which fetches 32-bit properties such as _NET_CLIENT_LIST,
 * _NET_WORKAREA or _NET_FRAME_EXTENTS and returns them as a vector. Requests to the window manager
 * go out as client messages, and input is faked through XTest. Methods other than Open() and the
 * destructor use the display without checking it, so Open() must be true first. Writes end with
 * XFlush, or with XSync where server-side results or queued events must be in place.
 */
#include "tests/support/XDisplay.h"

#include "tests/support/PollUntil.h"

#include <algorithm>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace test_support {

// A null display means XOpenDisplay failed.
struct XDisplay::Connection {
    Display* display = nullptr;
    // With only-if-exists False, an unknown name is created rather than returned as None; each
    // call is a round trip to the server.
    Atom Intern(const char* name) const { return XInternAtom(display, name, False); }

    // The property's items as longs (32-bit formats), or nothing.
    std::vector<unsigned long> Property(Window window, const char* name, Atom type, long length = 64) const {
        Atom actualType = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        std::vector<unsigned long> items;
        // Reads at most length items from offset 0 without deleting the property. A missing
        // property, a type mismatch or an 8- or 16-bit format all give an empty vector.
        if (XGetWindowProperty(display, window, Intern(name), 0, length, False, type, &actualType, &format, &count,
                               &after, &data) == Success &&
            data && format == 32) {
            // Xlib hands format-32 items back as C longs even where long is 64 bits, so they are
            // read as unsigned long and not as 32-bit integers.
            const auto* values = reinterpret_cast<const unsigned long*>(data);
            items.assign(values, values + count);
        }
        // Freed on every path, including a buffer whose format was not 32.
        if (data) XFree(data);
        return items;
    }

    // Sends an EWMH client message about window to the root window with the redirect and notify
    // masks, where a window manager listens. The data longs after the first two stay zero from the
    // value-initialised event.
    void SendToRoot(Window window, const char* message, long first, long second = 0) const {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = Intern(message);
        event.xclient.format = 32;
        event.xclient.data.l[0] = first;
        event.xclient.data.l[1] = second;
        XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &event);
        XFlush(display);
    }
};

// The display is opened only once the Connection exists, so the destructor can always dereference
// m_connection.
XDisplay::XDisplay() : m_connection(std::make_unique<Connection>()) { m_connection->display = XOpenDisplay(nullptr); }

XDisplay::~XDisplay() {
    if (m_connection->display) XCloseDisplay(m_connection->display);
}

bool XDisplay::Open() const { return m_connection->display != nullptr; }

bool XDisplay::WindowManagerRunning() const {
    Display* display = m_connection->display;
    // Any window listed counts; the window the property names is not itself checked.
    return !m_connection->Property(DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty();
}

ScreenRect XDisplay::Screen() const {
    Display* display = m_connection->display;
    const int screen = DefaultScreen(display);
    // The screen always starts at 0,0; only its size comes from the server.
    return {0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)};
}

ScreenRect XDisplay::WorkArea() const {
    // x, y, width and height for each desktop; the tests use the first.
    const auto area = m_connection->Property(DefaultRootWindow(m_connection->display), "_NET_WORKAREA", XA_CARDINAL);
    // Fewer than four values means no work area was published, so the whole screen is returned.
    if (area.size() < 4) return Screen();
    return {static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]), static_cast<int>(area[3])};
}

unsigned long XDisplay::AddLeftPanel(int width) {
    Display* display = m_connection->display;
    const int height = Screen().height;
    const Window panel = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, width, height, 0, 0, 0);
    const Atom dock = m_connection->Intern("_NET_WM_WINDOW_TYPE_DOCK");
    // The dock type is set before mapping, so the window manager knows it is a panel when it first
    // manages it.
    XChangeProperty(display, panel, m_connection->Intern("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&dock), 1);
    // Left, right, top and bottom widths, then the start and end of each
    // strip along its edge.
    const long strut[12] = {width, 0, 0, 0, 0, height - 1, 0, 0, 0, 0, 0, 0};
    // For width 40, this reserves 40 pixels on the left edge for rows 0 through height-1, the
    // whole left side. The values are stored as longs because Xlib takes format-32 data as longs.
    XChangeProperty(display, panel, m_connection->Intern("_NET_WM_STRUT_PARTIAL"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(strut), 12);
    // Mapped only after both properties are set, so the window manager never sees the panel
    // without its type and strut.
    XMapWindow(display, panel);
    XFlush(display);
    return panel;
}

unsigned long XDisplay::AddWindow() {
    Display* display = m_connection->display;
    // A 16 by 16 borderless window at 0,0; the window manager may place it elsewhere.
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 16, 16, 0, 0, 0);
    XMapWindow(display, window);
    XFlush(display);
    return window;
}

void XDisplay::DestroyWindow(unsigned long window) {
    XDestroyWindow(m_connection->display, window);
    XFlush(m_connection->display);
}

bool XDisplay::Manages(unsigned long window) const {
    // Every window the window manager manages, a desktop's worth at most.
    const auto clients =
        m_connection->Property(DefaultRootWindow(m_connection->display), "_NET_CLIENT_LIST", XA_WINDOW, 4096);
    // Window is Xlib's unsigned long XID, so the caller's value compares directly.
    return std::find(clients.begin(), clients.end(), window) != clients.end();
}

bool XDisplay::WaitUntilManaged(unsigned long window, std::chrono::milliseconds limit) {
    // A window manager that took the request may still be slow to list the
    // window on a busy machine; a second request for a window it manages
    // already does no harm, and one for a window it dropped is the one it
    // answers.
    constexpr auto kAskAgain = std::chrono::seconds(1);
    // The clock starts at the call, so the first re-map comes no sooner than a second later.
    auto asked = std::chrono::steady_clock::now();
    return PollUntil(
        [&] {
            if (Manages(window)) return true;
            if (std::chrono::steady_clock::now() - asked >= kAskAgain) {
                XMapWindow(m_connection->display, window);
                XFlush(m_connection->display);
                // Reset after the request, so maps go out at most once a second however often the
                // lambda is polled.
                asked = std::chrono::steady_clock::now();
            }
            return false;
        },
        limit);
}

void XDisplay::OwnClipboardAndNeverAnswer() {
    Display* display = m_connection->display;
    // A 1 by 1 window that is never mapped or destroyed here owns the selections until the
    // connection closes.
    const Window owner = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    // A selection is taken at a time the server gave: that of a change to
    // one of the owner's properties.
    XSelectInput(display, owner, PropertyChangeMask);
    // Any property change yields the PropertyNotify whose timestamp is needed; 5 is the length of
    // "owner".
    XChangeProperty(display, owner, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>("owner"), 5);
    XEvent changed{};
    // Blocks until that PropertyNotify arrives. It depends on XSelectInput above, without which
    // the event would never be delivered.
    XWindowEvent(display, owner, PropertyChangeMask, &changed);
    // Owned with the server's timestamp, not CurrentTime. Nothing here ever sends a
    // SelectionNotify back.
    XSetSelectionOwner(display, m_connection->Intern("CLIPBOARD"), owner, changed.xproperty.time);
    XSetSelectionOwner(display, XA_PRIMARY, owner, changed.xproperty.time);
    // XSync so that ownership is in place on the server before the caller goes on.
    XSync(display, False);
}

int XDisplay::ClipboardRequests() {
    Display* display = m_connection->display;
    // XSync first, so every SelectionRequest already sent is in the local queue before counting.
    XSync(display, False);
    XEvent request{};
    while (XCheckTypedEvent(display, SelectionRequest, &request)) ++m_clipboardRequests;
    // XCheckTypedEvent removes each request as it is counted, so the member keeps a running total
    // and never counts one twice.
    return m_clipboardRequests;
}

std::string XDisplay::WmState(unsigned long window) const {
    // WM_STATE's property type is the WM_STATE atom itself.
    const Atom type = m_connection->Intern("WM_STATE");
    const auto state = m_connection->Property(window, "WM_STATE", type);
    if (state.empty()) return "";
    // The first item is the state. Any value other than Xlib's three constants reads as "other".
    switch (state[0]) {
        case NormalState: return "Normal";
        case IconicState: return "Iconic";
        case WithdrawnState: return "Withdrawn";
        default: return "other";
    }
}

std::vector<std::string> XDisplay::WindowTypes(unsigned long window) const {
    std::vector<std::string> names;
    for (const unsigned long atom : m_connection->Property(window, "_NET_WM_WINDOW_TYPE", XA_ATOM)) {
        char* name = XGetAtomName(m_connection->display, atom);
        // A null name from XGetAtomName is skipped rather than added as an empty string.
        if (name) names.emplace_back(name);
        if (name) XFree(name);
    }
    return names;
}

std::optional<ScreenRect> XDisplay::Frame(unsigned long window) const {
    Display* display = m_connection->display;
    XWindowAttributes attributes{};
    // A window that cannot be read, or is not viewable (itself or an ancestor unmapped), has no
    // frame.
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return {};
    int x = 0;
    int y = 0;
    Window child = 0;
    // Translating 0,0 gives the client's top-left corner in root coordinates, even after the
    // window manager has reparented it.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    // Left, right, top and bottom.
    const auto extents = m_connection->Property(window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    // Without all four extents the frame is unknown, so nothing is returned even for a viewable
    // window.
    if (extents.size() != 4) return {};
    const int left = static_cast<int>(extents[0]);
    const int top = static_cast<int>(extents[2]);
    // Example: a client at 100,50 sized 200x150 with extents 2, 2, 24, 2 gives a frame at 98,26
    // sized 204x176.
    return ScreenRect{x - left, y - top, attributes.width + left + static_cast<int>(extents[1]),
                      attributes.height + top + static_cast<int>(extents[3])};
}

void XDisplay::Minimise(unsigned long window) {
    Display* display = m_connection->display;
    // XIconifyWindow sends a WM_CHANGE_STATE request to the root rather than unmapping, so the
    // window manager does the minimising.
    XIconifyWindow(display, window, DefaultScreen(display));
    XFlush(display);
}

// The second data long is the request's timestamp, CurrentTime here.
void XDisplay::Activate(unsigned long window) {
    // Source 2: a pager, which window managers obey at once.
    m_connection->SendToRoot(window, "_NET_ACTIVE_WINDOW", 2, CurrentTime);
}

void XDisplay::RequestClose(unsigned long window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = m_connection->Intern("WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(m_connection->Intern("WM_DELETE_WINDOW"));
    event.xclient.data.l[1] = CurrentTime;
    // With no event mask the message goes only to the client that created the window; the protocol
    // atom is in the first data long.
    XSendEvent(m_connection->display, window, False, NoEventMask, &event);
    XFlush(m_connection->display);
}

void XDisplay::MovePointer(int x, int y) {
    Display* display = m_connection->display;
    // Coordinates are absolute on the default screen, so the pointer jumps there in one motion.
    XTestFakeMotionEvent(display, DefaultScreen(display), x, y, CurrentTime);
    XFlush(display);
}

void XDisplay::ClickButton(unsigned button) {
    Display* display = m_connection->display;
    // A press and a release with no delay between them make one click.
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    XTestFakeButtonEvent(display, button, False, CurrentTime);
    XFlush(display);
}

void XDisplay::PressKey(const char* key, const char* modifier) {
    Display* display = m_connection->display;
    // Keysym names become keycodes through the server's current keyboard mapping.
    const auto code = [&](const char* name) { return XKeysymToKeycode(display, XStringToKeysym(name)); };
    // The modifier goes down first and comes up last, around the key's press and release, so the
    // key arrives with the modifier held.
    if (modifier) XTestFakeKeyEvent(display, code(modifier), True, CurrentTime);
    XTestFakeKeyEvent(display, code(key), True, CurrentTime);
    XTestFakeKeyEvent(display, code(key), False, CurrentTime);
    if (modifier) XTestFakeKeyEvent(display, code(modifier), False, CurrentTime);
    XFlush(display);
}

}  // namespace test_support
