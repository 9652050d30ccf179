/*
 * Maps a key event to KeyDown's strings. With Ctrl held it gives none; the listed editing keys and
 * the function keys give one control character each; any other key gives its text, split into
 * characters.
 */
#include "framework/qt/KeyCodes.h"

#include <QKeyEvent>
#include <QString>

namespace fw {

namespace {

struct KeyCode {
    int key;
    char code;
};

// Shift+Tab arrives as Backtab; it is the Tab key all the same.
// clang-format off
constexpr KeyCode kKeyCodes[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},    {Qt::Key_Backtab, 9}, {Qt::Key_Return, 13},
    {Qt::Key_Enter, 3},     {Qt::Key_Escape, 27}, {Qt::Key_Delete, 127}, {Qt::Key_Left, 28},
    {Qt::Key_Right, 29},    {Qt::Key_Up, 30},    {Qt::Key_Down, 31},   {Qt::Key_Home, 1},
    {Qt::Key_End, 4},       {Qt::Key_PageUp, 11}, {Qt::Key_PageDown, 12},
};
// clang-format on

constexpr char kFunctionKeyCode = 16;

}  // namespace

bool IsTabKey(const QKeyEvent& event) {
    return (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) && !(event.modifiers() & Qt::ControlModifier);
}

std::vector<std::string> KeyStrings(const QKeyEvent& event) {
    if (event.modifiers() & Qt::ControlModifier) return {};
    for (const KeyCode& entry : kKeyCodes) {
        if (event.key() == entry.key) return {std::string(1, entry.code)};
    }
    // Every function key from F1 to F35 gives the same code.
    if (event.key() >= Qt::Key_F1 && event.key() <= Qt::Key_F35) return {std::string(1, kFunctionKeyCode)};
    return KeyStringsOf(event.text());
}

std::vector<std::string> KeyStringsOf(const QString& text) {
    std::vector<std::string> keys;
    // Splitting by UCS-4 keeps a character that QString holds as a surrogate pair in one string;
    // "é" gives one string of two UTF-8 bytes.
    for (const char32_t character : text.toUcs4()) keys.push_back(QString::fromUcs4(&character, 1).toStdString());
    return keys;
}

}  // namespace fw
