#include "framework/text/Val.h"

#include "framework/text/Characters.h"
#include "framework/text/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace fw {
namespace {

// A double halfway between two neighbours has at most 767 significant
// decimal digits. Keeping more than that, plus one nonzero "sticky" digit
// standing for any nonzero digits dropped beyond it, leaves the nearest
// double unchanged while bounding the work for very long digit strings.
constexpr std::size_t kKeptDigits = 800;

// Decimal exponents (for a value written as 0.ddd x 10^E) past which the
// value is certainly an infinity or certainly rounds to zero. The true
// limits are about 309 and -323; the margins leave the borderline cases to
// the exact conversion below.
constexpr std::int64_t kSurelyInfinite = 320;
constexpr std::int64_t kSurelyZero = -340;

// Exponent digits are accumulated up to this ceiling so a long exponent
// cannot overflow; any exponent this large already decides the result.
constexpr std::int64_t kExponentCeiling = 1'000'000'000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text as the number reader sees it: the blanks in front skipped, then
// every fullwidth form in its ASCII form and the invisible format characters
// left out, up to the first character beyond ASCII that is neither. Nothing
// there or after it can belong to the number.
std::string AsciiNumberText(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && IsBlankCharacter(utf8::CodePointAt(text, at))) at = utf8::NextCharacter(text, at);
    std::string ascii;
    for (; at < text.size(); at = utf8::NextCharacter(text, at)) {
        const char32_t code = AsciiForm(utf8::CodePointAt(text, at));
        if (code < 0x80) ascii.push_back(static_cast<char>(code));
        else if (!IsInvisibleFormat(code)) break;
    }
    return ascii;
}

// Reads the number at the start of an ASCII text that has no blank in front.
double ReadNumber(std::string_view text) {
    const std::size_t size = text.size();
    std::size_t pos = 0;

    bool negative = false;
    if (pos < size && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }

    // The mantissa is collected as its significant digits (no leading zeros)
    // and the power of ten that puts the point in front of them, so the
    // value is 0.<digits> x 10^pointExponent. Both stay small whatever the
    // text holds: the digits are capped and the exponent is bounded by the
    // text's length.
    std::string digits;
    std::int64_t pointExponent = 0;
    bool sticky = false;
    bool sawDigit = false;

    auto takeDigit = [&](char c, bool beforePoint) {
        sawDigit = true;
        if (digits.empty() && c == '0') {
            // A leading zero after the point moves the first significant
            // digit one place further right; before the point it is noise.
            if (!beforePoint) {
                --pointExponent;
            }
            return;
        }
        if (digits.size() < kKeptDigits) {
            digits.push_back(c);
        } else if (c != '0') {
            sticky = true;
        }
        if (beforePoint) {
            ++pointExponent;
        }
    };

    while (pos < size && IsDigit(text[pos])) {
        takeDigit(text[pos], true);
        ++pos;
    }
    if (pos < size && text[pos] == '.') {
        ++pos;
        while (pos < size && IsDigit(text[pos])) {
            takeDigit(text[pos], false);
            ++pos;
        }
    }
    if (!sawDigit) {
        return 0.0;
    }

    std::int64_t exponent = 0;
    if (pos < size && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t look = pos + 1;
        bool exponentNegative = false;
        if (look < size && (text[look] == '+' || text[look] == '-')) {
            exponentNegative = text[look] == '-';
            ++look;
        }
        // Without a digit here the exponent is incomplete and not part of
        // the number, which then ends before the 'e'.
        while (look < size && IsDigit(text[look])) {
            exponent = std::min(exponent * 10 + (text[look] - '0'), kExponentCeiling);
            ++look;
        }
        if (exponentNegative) {
            exponent = -exponent;
        }
    }

    const double zero = negative ? -0.0 : 0.0;
    const double infinity =
        negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    if (digits.empty()) {
        return zero;
    }
    const std::int64_t magnitude = pointExponent + exponent;
    if (magnitude > kSurelyInfinite) {
        return infinity;
    }
    if (magnitude < kSurelyZero) {
        return zero;
    }

    // Hand the exact conversion a plain "<digits>e<exponent>" with an
    // exponent of modest size, so it never sees the text's own spelling.
    if (sticky) {
        digits.push_back('1');
    }
    const std::int64_t scale = magnitude - static_cast<std::int64_t>(digits.size());
    digits.push_back('e');
    char exponentText[24];
    const auto written = std::to_chars(exponentText, exponentText + sizeof exponentText, scale);
    digits.append(exponentText, written.ptr);

    double value = 0.0;
    const auto parsed =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general);
    if (parsed.ec == std::errc::result_out_of_range) {
        // The conversion leaves the value untouched when the result does not
        // fit; the digits are nonzero, so the side of the range follows from
        // where the point sits.
        return magnitude > 0 ? infinity : zero;
    }
    if (parsed.ec != std::errc{}) {
        return zero;
    }
    return negative ? -value : value;
}

}  // namespace

double Val(std::string_view text) { return ReadNumber(AsciiNumberText(text)); }

}  // namespace fw
