/*
 * Classifies code points by binary search over small tables of inclusive ranges, each sorted by
 * start and not overlapping. Most predicates are a single table lookup. IsBlankCharacter joins the
 * blank and the tab with two tables, and AsciiForm maps the fullwidth block by a fixed offset.
 */
#include "framework/text/Characters.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace fw {

namespace {

// An inclusive range: both first and last belong to it.
struct Range {
    char32_t first;
    char32_t last;
};

// The space separators (general category Zs) besides the blank.
constexpr Range kSpaceSeparators[] = {
    {0x00A0, 0x00A0}, {0x1680, 0x1680}, {0x2000, 0x200A}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000},
};

// The format characters (general category Cf) that draw nothing, in order.
constexpr Range kInvisibleFormats[] = {
    {0x00AD, 0x00AD},   {0x061C, 0x061C},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x13430, 0x1343F},
    {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

// Unlike kSpaceSeparators, this holds the line breaks 0x0A to 0x0D and U+2028 to U+2029, but not
// U+1680.
constexpr Range kShownAsBlank[] = {
    {0x0009, 0x000D}, {0x0020, 0x0020}, {0x00A0, 0x00A0}, {0x2000, 0x200A},
    {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000},
};

// A part of the invisible format characters above.
constexpr Range kShownAsNothing[] = {
    {0x00AD, 0x00AD}, {0x180E, 0x180E},   {0x200B, 0x200E},   {0x2060, 0x2064},   {0x206A, 0x206F},
    {0xFEFF, 0xFEFF}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

constexpr char32_t kFirstFullwidth = 0xFF01;
constexpr char32_t kLastFullwidth = 0xFF5E;
// The distance from a fullwidth form down to its ASCII character.
constexpr char32_t kFullwidthOffset = 0xFEE0;

// Works only on tables sorted by first with no overlaps, as InRanges relies on the range before
// the found one being the only candidate.
template <std::size_t N>
bool InRanges(const Range (&ranges)[N], char32_t code) {
    // Finds the first range that starts after the code. For 0x2005 in kSpaceSeparators, this is
    // {0x202F}, so the candidate is {0x2000, 0x200A}.
    const Range* after = std::upper_bound(std::begin(ranges), std::end(ranges), code,
                                          [](char32_t c, const Range& range) { return c < range.first; });
    // A code below the first range has no candidate. Otherwise it must not pass the candidate's
    // end: 0x2005 <= 0x200A is true, while 0x2010 is false.
    return after != std::begin(ranges) && code <= std::prev(after)->last;
}

}  // namespace

bool IsBlankCharacter(char32_t code) {
    // The blank and the tab are tested here because neither table holds them.
    return code == U' ' || code == U'\t' || InRanges(kSpaceSeparators, code) || IsInvisibleFormat(code);
}

bool IsInvisibleFormat(char32_t code) { return InRanges(kInvisibleFormats, code); }

bool IsShownAsBlank(char32_t code) { return InRanges(kShownAsBlank, code); }

bool IsShownAsNothing(char32_t code) { return InRanges(kShownAsNothing, code); }

bool IsRightToLeftMark(char32_t code) { return code == 0x200F || code == 0x061C; }

char32_t AsciiForm(char32_t code) {
    // 0xFF18 - 0xFEE0 = 0x38, which is '8'. Codes outside U+FF01 to U+FF5E come back as they are.
    return code >= kFirstFullwidth && code <= kLastFullwidth ? code - kFullwidthOffset : code;
}

}  // namespace fw
