/*
 * Checks the fw::utf8 helpers on one shared table of well-formed and malformed texts, where every
 * byte outside a well-formed sequence counts as one character. One test checks CharacterCount. The
 * other walks each text with NextCharacter and expects ContinuesCharacter to be false exactly at
 * the bytes the walk lands on, then checks that DropLastCharacter removes one character.
 */
#include "framework/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Utf8Case {
    const char* what;
    std::string text;
    std::size_t characters;
};

// Every byte outside a well-formed sequence is a character of its own.
// clang-format off
const Utf8Case kCases[] = {
    {"ASCII", "abc", 3},
    {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", 3},
    {"a run of stray continuation bytes", std::string(1000, '\x80'), 1000},
    {"stray continuation bytes after a character", "\xC3\xA9\x80\x80", 3},
    {"a sequence cut short", "\xE2\x82" "a", 3},
    {"a lead byte at the end", "a\xF0", 2},
    {"an overlong form", "\xC0\x80", 2},
    {"an encoded surrogate", "\xED\xA0\x80", 3},
    {"past U+10FFFF", "\xF4\x90\x80\x80", 4},
    {"bytes that start nothing", "\xF8\xFF", 2},
};
// clang-format on

TEST(Utf8Test, CountsWellFormedCharactersAndEachMalformedByte) {
    for (const Utf8Case& c : kCases) EXPECT_EQ(fw::utf8::CharacterCount(c.text), c.characters) << c.what;
}

TEST(Utf8Test, EveryByteEitherStartsACharacterOrContinuesOne) {
    for (const Utf8Case& c : kCases) {
        std::vector<bool> starts(c.text.size(), false);
        // The walk needs NextCharacter to move strictly forward; a cut-short sequence such as E2
        // 82 before "a" gives three starts, one per byte.
        for (std::size_t at = 0; at < c.text.size(); at = fw::utf8::NextCharacter(c.text, at)) starts[at] = true;
        for (std::size_t at = 0; at < c.text.size(); ++at) {
            EXPECT_NE(fw::utf8::ContinuesCharacter(c.text, at), starts[at]) << c.what << ", byte " << at;
        }
        std::string text = c.text;
        fw::utf8::DropLastCharacter(text);
        // Every case holds at least one character, so characters - 1 cannot wrap, and a malformed
        // last byte counts as one character to drop.
        EXPECT_EQ(fw::utf8::CharacterCount(text), c.characters - 1) << c.what;
    }
}

}  // namespace
