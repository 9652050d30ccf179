#pragma once
// Stepping through UTF-8 text one whole character at a time. Texts of the
// framework are UTF-8; a character's later bytes all look like 10xxxxxx.

#include <cstddef>
#include <string>
#include <string_view>

namespace fw::utf8 {

// Whether the byte at `at` continues a character rather than starting one.
inline bool ContinuesCharacter(std::string_view text, std::size_t at) {
    return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

// The index just past the character that starts at `at`.
inline std::size_t NextCharacter(std::string_view text, std::size_t at) {
    std::size_t next = at + 1;
    while (ContinuesCharacter(text, next)) ++next;
    return next;
}

inline std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) at = NextCharacter(text, at);
    return count;
}

// Removes the last whole character, if any.
inline void DropLastCharacter(std::string& text) {
    while (!text.empty() && ContinuesCharacter(text, text.size() - 1)) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace fw::utf8
