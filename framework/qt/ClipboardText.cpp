#include "framework/qt/ClipboardText.h"

#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>

#include <algorithm>

namespace fw {

QString ClipboardText(QClipboard::Mode mode) {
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
