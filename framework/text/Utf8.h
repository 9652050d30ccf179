#pragma once
// Stepping through UTF-8 text one whole character at a time. Texts of the
// framework are UTF-8, but raw bytes can reach them (a paste, a record), so a
// character is a well-formed sequence of one to four bytes, and every byte
// that is not part of one counts as a character of its own. A run of stray
// continuation bytes is therefore as many characters as it has bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace fw::utf8 {

namespace detail {

inline unsigned char ByteAt(std::string_view text, std::size_t at) { return static_cast<unsigned char>(text[at]); }

inline bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The bytes a well-formed character that starts with `lead` takes, and the
// range its second byte must lie in (which rules out overlong forms,
// surrogates and code points past U+10FFFF); 1 for a byte that starts none.
struct LeadByte {
    std::size_t length;
    unsigned char secondLow;
    unsigned char secondHigh;
};

inline LeadByte ReadLead(unsigned char lead) {
    if (lead < 0x80) return {1, 0, 0};
    if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
    if (lead == 0xE0) return {3, 0xA0, 0xBF};
    if (lead == 0xED) return {3, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
    if (lead == 0xF0) return {4, 0x90, 0xBF};
    if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
    if (lead == 0xF4) return {4, 0x80, 0x8F};
    return {1, 0, 0};
}

}  // namespace detail

// The index just past the character that starts at `at`: the whole sequence
// when it is well formed, otherwise the one byte at `at`.
inline std::size_t NextCharacter(std::string_view text, std::size_t at) {
    const detail::LeadByte lead = detail::ReadLead(detail::ByteAt(text, at));
    if (lead.length == 1 || text.size() - at < lead.length) return at + 1;
    const unsigned char second = detail::ByteAt(text, at + 1);
    if (second < lead.secondLow || second > lead.secondHigh) return at + 1;
    for (std::size_t i = 2; i < lead.length; ++i) {
        if (!detail::IsContinuation(detail::ByteAt(text, at + i))) return at + 1;
    }
    return at + lead.length;
}

// A value no character has: what CodePointAt gives for a byte that starts
// no well-formed character.
inline constexpr char32_t kNoCharacter = 0xFFFFFFFF;

// The code point of the well-formed character that starts at `at`, or
// kNoCharacter.
inline char32_t CodePointAt(std::string_view text, std::size_t at) {
    const std::size_t length = NextCharacter(text, at) - at;
    const unsigned char lead = detail::ByteAt(text, at);
    if (length == 1) return lead < 0x80 ? lead : kNoCharacter;
    // The lead byte keeps 7 - length bits of the code point, each later byte 6.
    char32_t code = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (detail::ByteAt(text, at + i) & 0x3Fu);
    return code;
}

// Whether the byte at `at` lies inside a character that starts before it.
// Only a byte that continues a well-formed sequence does; the sequence's
// first byte is at most three bytes back.
inline bool ContinuesCharacter(std::string_view text, std::size_t at) {
    if (at >= text.size() || !detail::IsContinuation(detail::ByteAt(text, at))) return false;
    for (std::size_t back = 1; back <= 3 && back <= at; ++back) {
        const std::size_t start = at - back;
        // Every byte that is no continuation byte starts a character.
        if (!detail::IsContinuation(detail::ByteAt(text, start))) return NextCharacter(text, start) > at;
    }
    return false;
}

inline std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) at = NextCharacter(text, at);
    return count;
}

// Removes the last whole character, if any.
inline void DropLastCharacter(std::string& text) {
    if (text.empty()) return;
    std::size_t start = text.size() - 1;
    while (ContinuesCharacter(text, start)) --start;
    text.erase(start);
}

}  // namespace fw::utf8
