#pragma once
// Turns a key event into the key strings that KeyDown receives: the editing
// and navigation keys become the control characters of the system's key
// codes, any other key its own text, one UTF-8 character a string. A key
// pressed with Ctrl is a shortcut for the menus and gives no key string.

#include <string>
#include <vector>

class QKeyEvent;
class QString;

namespace fw {

// Usually one string; none for a shortcut or a key without text (a modifier
// alone); several when one key event carries several characters.
std::vector<std::string> KeyStrings(const QKeyEvent& event);

// The characters of a text, one key string each: what the keys that typed
// it would give.
std::vector<std::string> KeyStringsOf(const QString& text);

// Tab and Backtab, which focus handling consumes before the key reaches the
// widget's key handler.
bool IsTabKey(const QKeyEvent& event);

}  // namespace fw
