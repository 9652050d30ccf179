#include "framework/qt/Conversions.h"

#include "framework/core/Picture.h"
#include "framework/ui/TextControl.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace fw {

namespace {

struct FamilyName {
    const char* name;
    const char* family;
    QFont::StyleHint hint;
};

// The families the set-up installs; the hint finds a like one where they are missing.
constexpr FamilyName kFamilies[] = {
    {"Times", "Liberation Serif", QFont::Serif},
    {"Courier", "Liberation Mono", QFont::Monospace},
};

constexpr float kLargestTextSize = 1000.0f;

// The Mac's Command key is Ctrl here; QKeySequence turns Ctrl back into
// Command on a Mac. "Cmd+" counts in any case, where it starts a key name.
QString CommandAsCtrl(QString keys) {
    static const QString command = QStringLiteral("Cmd+");
    static const QString ctrl = QStringLiteral("Ctrl+");
    for (qsizetype at = keys.indexOf(command, 0, Qt::CaseInsensitive); at >= 0;
         at = keys.indexOf(command, at, Qt::CaseInsensitive)) {
        const bool startsName = at == 0 || !(keys[at - 1].isLetterOrNumber() || keys[at - 1] == u'_');
        if (startsName) keys.replace(at, command.size(), ctrl);
        at += startsName ? ctrl.size() : command.size();
    }
    return keys;
}

}  // namespace

QRect ToQRect(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height) {
    const auto edge = [](std::int64_t at) {
        return static_cast<int>(std::clamp(at, -kFarthestCoordinate, kFarthestCoordinate));
    };
    // The sums cannot overflow: both terms are 32-bit numbers.
    const QPoint topLeft(edge(left), edge(top));
    const QPoint bottomRight(edge(left + std::max<std::int64_t>(0, width)),
                             edge(top + std::max<std::int64_t>(0, height)));
    return QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
}

QSize ToQSize(std::int64_t width, std::int64_t height) {
    constexpr std::int64_t kLargest = QWIDGETSIZE_MAX;
    return QSize(static_cast<int>(std::clamp<std::int64_t>(width, 0, kLargest)),
                 static_cast<int>(std::clamp<std::int64_t>(height, 0, kLargest)));
}

QColor ToQColor(const Color& color) { return QColor(color.red, color.green, color.blue); }

void SetColour(QPalette& palette, QPalette::ColorRole role, const Color& color) {
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, role, ToQColor(color));
    }
}

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString CaptionText(std::string_view caption) { return ToQString(caption).replace('&', "&&"); }

QString CrToLineFeeds(std::string_view text) {
    QString converted = ToQString(text);
    converted.replace("\r\n", "\n");
    converted.replace('\r', '\n');
    return converted;
}

std::string LineFeedsToCr(const QString& text) {
    QString converted = text;
    converted.replace('\n', '\r');
    return converted.toStdString();
}

QFont FontOf(const TextControl& control) {
    QFont font = QApplication::font();
    const std::string& name = control.TextFont();
    if (!name.empty() && name != "System") {
        const auto known = std::find_if(std::begin(kFamilies), std::end(kFamilies),
                                        [&](const FamilyName& entry) { return name == entry.name; });
        if (known != std::end(kFamilies)) {
            font.setFamily(known->family);
            font.setStyleHint(known->hint);
        } else {
            font.setFamily(ToQString(name));
        }
    }
    // Every unit is taken as pixels: the system only ever uses unit 0.
    const float size = control.TextSize();
    if (size > 0.0f) font.setPixelSize(static_cast<int>(std::lround(std::min(size, kLargestTextSize))));
    font.setBold(control.Bold());
    font.setItalic(control.Italic());
    font.setUnderline(control.Underline());
    return font;
}

QImage ToImage(const Ref<Picture>& picture) {
    if (!picture) return {};
    // QImage's own limit on a side keeps the byte count below within range.
    constexpr std::int32_t kLargestSide = 32767;
    const std::int32_t width = picture->Width();
    const std::int32_t height = picture->Height();
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) return {};
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (picture->Rgba().size() < bytes) return {};
    // The image shows the picture's own pixels, which never change once
    // decoded, and keeps the picture alive until its last copy is gone:
    // Qt's RGBA8888 is the decoder's byte order, whatever the machine's.
    auto* keeper = new Ref<const Picture>(picture);
    QImage image(
        picture->Rgba().data(), width, height, width * 4, QImage::Format_RGBA8888,
        [](void* kept) { delete static_cast<Ref<const Picture>*>(kept); }, keeper);
    // Qt calls the clean-up only for an image it made.
    if (image.isNull()) delete keeper;
    return image;
}

QKeySequence ShortcutKeys(const std::optional<std::string>& shortcut) {
    if (!shortcut || shortcut->empty()) return {};
    const QKeySequence keys = QKeySequence::fromString(CommandAsCtrl(ToQString(*shortcut)), QKeySequence::PortableText);
    for (int i = 0; i < keys.count(); ++i) {
        if (keys[i].key() == Qt::Key_unknown) return {};
    }
    return keys;
}

}  // namespace fw
