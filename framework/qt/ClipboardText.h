#pragma once
// The text a paste inserts, read from the clipboard or, on X11, from the
// primary selection that the middle button pastes.

#include <QClipboard>
#include <QString>

namespace fw {

// The text the clipboard offers, or an empty text where it offers none. The
// program that owns the clipboard is asked once what it offers: where it
// never answers, the paste waits for one of Qt's time-outs, not for one for
// each question Qt would ask.
QString ClipboardText(QClipboard::Mode mode = QClipboard::Clipboard);

}  // namespace fw
