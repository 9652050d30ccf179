#pragma once
// Conversions between the model's values and Qt's: colours, UTF-8 text, the
// CR line breaks of labels and text areas, fonts, pictures and menu shortcuts.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QKeySequence>
#include <QPalette>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace fw {

struct Color;
class Picture;
class TextControl;

QColor ToQColor(const Color& color);
// Sets a colour of the model on a role for an enabled widget only, so that a
// disabled control keeps the style's disabled look.
void SetColour(QPalette& palette, QPalette::ColorRole role, const Color& color);
QString ToQString(std::string_view text);
// A caption with "&" shown as itself rather than as a mnemonic marker.
QString CaptionText(std::string_view caption);

// The model's line breaks are CR (a CR LF pair counts as one); Qt's are LF.
QString CrToLineFeeds(std::string_view text);
std::string LineFeedsToCr(const QString& text);

// The font of a text control. "Times" and "Courier" are the serif and the
// monospace families, "System" the desktop's default font; the size is in
// pixels, the 72-dpi look the layouts were drawn for, and 0 keeps the default.
QFont FontOf(const TextControl& control);

// The picture as an image; a null image for a picture whose pixels do not
// fill its size.
QImage ToImage(const Picture& picture);

// The keys of a menu item's shortcut text: "Cmd" stands for Ctrl ("Cmd+Q" is
// Ctrl+Q). A shortcut never set, empty, or naming a key Qt does not know
// gives no keys.
QKeySequence ShortcutKeys(const std::optional<std::string>& shortcut);

}  // namespace fw
