#include "framework/qt/ClipboardText.h"

#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace fw {

namespace {

// The atom of the selection on the connection; XCB_ATOM_NONE where the
// server did not give one.
xcb_atom_t SelectionAtom(xcb_connection_t* connection, QClipboard::Mode mode) {
    if (mode == QClipboard::Selection) return XCB_ATOM_PRIMARY;
    // The name's atom stays the same for as long as the server runs; the
    // program talks to one server.
    static xcb_atom_t clipboard = XCB_ATOM_NONE;
    if (clipboard == XCB_ATOM_NONE) {
        constexpr const char* kName = "CLIPBOARD";
        const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, std::strlen(kName), kName);
        if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr)) {
            clipboard = reply->atom;
            std::free(reply);
        }
    }
    return clipboard;
}

// Asks the X server which window holds the selection: the server knows, and
// answers without asking that window's program.
bool HeldOnX11(xcb_connection_t* connection, QClipboard::Mode mode) {
    const xcb_atom_t selection = SelectionAtom(connection, mode);
    if (selection == XCB_ATOM_NONE) return false;
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    if (!reply) return false;
    const bool held = reply->owner != XCB_WINDOW_NONE;
    std::free(reply);
    return held;
}

}  // namespace

bool ClipboardHeld(QClipboard::Mode mode) {
    auto* application = qGuiApp;
    if (!application) return false;
    // The offscreen platform has an X11 interface too, without a connection.
    const auto* x11 = application->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr) return HeldOnX11(connection, mode);
    // A clipboard kept in the program, as on the offscreen platform, has no
    // contents once cleared; asking for the contents asks nothing of them.
    return QGuiApplication::clipboard()->mimeData(mode) != nullptr;
}

QString ClipboardText(QClipboard::Mode mode) {
    if (!ClipboardHeld(mode)) return {};
    // Qt keeps the formats an owner offers once it has answered, but asks
    // anew, for QClipboard::text and QMimeData::hasText alike, while it has
    // not: the list is asked for once here, and text only of an owner that
    // gave it.
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* offer = clipboard->mimeData(mode);
    if (!offer) return {};
    const QStringList formats = offer->formats();
    const bool text = std::any_of(formats.begin(), formats.end(),
                                  [](const QString& format) { return format.startsWith(QLatin1String("text/")); });
    return text ? clipboard->text(mode) : QString();
}

}  // namespace fw
