#pragma once
// Conversions between the model's values and Qt's: colours, UTF-8 text, the
// CR line breaks of labels and text areas, fonts, pictures and menu shortcuts.

#include "framework/core/Object.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QKeySequence>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fw {

struct Color;
class Picture;
class TextControl;

// The model's coordinates are any 32-bit numbers, but Qt computes a
// rectangle's right edge as left + width - 1 in int. Every position and size
// of the model goes to Qt through these two, which keep edges within
// kFarthestCoordinate of the origin and sizes within QWIDGETSIZE_MAX; a
// rectangle keeps whatever part of it lies within that range. The limit is
// half of QWIDGETSIZE_MAX, so that the width between two edges is one a
// widget may have.
inline constexpr std::int64_t kFarthestCoordinate = ((1 << 24) - 1) / 2;
QRect ToQRect(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height);
QSize ToQSize(std::int64_t width, std::int64_t height);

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

// The picture as an image that shares its pixels rather than copying them,
// so that a picture on screen costs its decoded size once; the image keeps
// the picture alive. A null image for nil or a picture whose pixels do not
// fill its size.
QImage ToImage(const Ref<Picture>& picture);

// The keys of a menu item's shortcut text: "Cmd" stands for Ctrl ("Cmd+Q" is
// Ctrl+Q). A shortcut never set, empty, or naming a key Qt does not know
// gives no keys.
QKeySequence ShortcutKeys(const std::optional<std::string>& shortcut);

}  // namespace fw
