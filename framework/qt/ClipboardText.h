#pragma once
// What a paste can insert: whether anybody holds the clipboard (or, on X11,
// the primary selection that the middle button pastes), and the text it
// offers.

#include <QClipboard>
#include <QString>

namespace fw {

// Whether some program, this one included, holds the clipboard now. On X11
// the X server answers at once, even where the program that holds it never
// answers anything; elsewhere the platform's clipboard is asked whether it
// holds any contents at all. Nothing is asked of the holder itself.
bool ClipboardHeld(QClipboard::Mode mode = QClipboard::Clipboard);

// The text the clipboard offers, or an empty text where it offers none or
// nobody holds it. The program that holds the clipboard is asked once what it
// offers: where it never answers, the paste waits for one of Qt's time-outs,
// not for one for each question Qt would ask.
QString ClipboardText(QClipboard::Mode mode = QClipboard::Clipboard);

}  // namespace fw
