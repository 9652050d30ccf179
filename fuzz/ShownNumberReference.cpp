#include "ShownNumberReference.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace calculate_reference {

namespace {

// White space is drawn as a blank, but for two characters: fonts draw the
// Ogham space mark as a dash, much like a minus sign, and the next-line
// control as a box.
bool DrawnAsBlank(UChar32 code) {
    return u_hasBinaryProperty(code, UCHAR_WHITE_SPACE) && code != 0x1680 && code != 0x0085;
}

// The format characters that are default-ignorable are drawn as nothing.
// The bidi controls among them reorder the digits beside them, but for the
// left-to-right mark, which in a field of digits moves nothing. The
// shorthand format controls are default-ignorable too, yet fonts draw them
// as a box.
bool DrawnAsNothing(UChar32 code) {
    if (code >= 0x1BCA0 && code <= 0x1BCA3) return false;
    if (code == 0x200E) return true;
    return u_charType(code) == U_FORMAT_CHAR && u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) &&
           !u_hasBinaryProperty(code, UCHAR_BIDI_CONTROL);
}

// The bidi controls of right-to-left direction: drawn as nothing, and
// harmless only beside a digit at an end of the number.
bool IsRightToLeftMark(UChar32 code) {
    const UCharDirection direction = u_charDirection(code);
    return u_hasBinaryProperty(code, UCHAR_BIDI_CONTROL) &&
           (direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC);
}

// The ASCII digit or point a character reads as: itself, or the one its
// wide compatibility form (the fullwidth forms that input methods write)
// decomposes to; 0 for any other character.
char Numeral(UChar32 code) {
    const auto numeral = [](UChar32 c) { return (c >= u'0' && c <= u'9') || c == u'.'; };
    if (numeral(code)) return static_cast<char>(code);
    if (u_getIntPropertyValue(code, UCHAR_DECOMPOSITION_TYPE) != U_DT_WIDE) return 0;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* decomposer = icu::Normalizer2::getNFKDInstance(status);
    icu::UnicodeString decomposed;
    if (U_FAILURE(status) || !decomposer->getDecomposition(code, decomposed) || decomposed.length() != 1) return 0;
    return numeral(decomposed[0]) ? static_cast<char>(decomposed[0]) : 0;
}

}  // namespace

std::optional<long double> PlainNumber(std::string_view text, bool point) {
    // The text as it is drawn: blanks as ' ', right-to-left marks as 'R',
    // digits and points as themselves, anything else as '?'. Ill-formed
    // UTF-8 shows no number.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto size = static_cast<std::int32_t>(text.size());
    std::string drawn;
    for (std::int32_t at = 0; at < size;) {
        UChar32 code = 0;
        U8_NEXT(bytes, at, size, code);
        if (code < 0) return std::nullopt;
        if (DrawnAsNothing(code)) continue;
        const char numeral = Numeral(code);
        drawn += DrawnAsBlank(code) ? ' ' : IsRightToLeftMark(code) ? 'R' : numeral != 0 ? numeral : '?';
    }
    const std::size_t first = drawn.find_first_not_of(" R");
    if (first == std::string::npos) return std::nullopt;
    const std::string number = drawn.substr(first, drawn.find_last_not_of(" R") + 1 - first);
    // A mark at an end keeps the digits in order only beside a digit.
    const bool marked = drawn.find('R') != std::string::npos;
    if (marked && (number.front() == '.' || number.back() == '.')) return std::nullopt;
    if (number.find_first_not_of(point ? "0123456789." : "0123456789") != std::string::npos) return std::nullopt;
    if (std::count(number.begin(), number.end(), '.') > 1) return std::nullopt;
    if (number.find_first_of("0123456789") == std::string::npos) return std::nullopt;
    return std::strtold(number.c_str(), nullptr);
}

}  // namespace calculate_reference
