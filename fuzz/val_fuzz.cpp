// Feeds arbitrary bytes to fw::Val and checks what must hold for any text,
// and, for a plain decimal text, that it reads bit for bit what the C
// library's strtod reads, in ASCII and in fullwidth forms alike.
#include "framework/text/Val.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool Same(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An optional sign, digits with at most one point and at least one digit,
// an optional complete exponent, and nothing else: a text both readers take
// whole. (strtod would also read words and hexadecimal, which Val does not.)
bool IsPlainDecimal(std::string_view text) {
    std::size_t at = 0;
    const auto digits = [&] {
        const std::size_t start = at;
        while (at < text.size() && IsDigit(text[at])) ++at;
        return at - start;
    };
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    std::size_t mantissa = digits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (digits() == 0) return false;
    }
    return at == text.size();
}

// The text in fullwidth forms, U+FF01 to U+FF5E, in UTF-8.
std::string Fullwidth(std::string_view ascii) {
    std::string wide;
    for (const char c : ascii) {
        const char32_t code = static_cast<char32_t>(c) + 0xFEE0;
        wide += static_cast<char>(0xE0 | (code >> 12));
        wide += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        wide += static_cast<char>(0x80 | (code & 0x3F));
    }
    return wide;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = fw::Val(text);

    // No text reads as NaN.
    if (std::isnan(value)) std::abort();

    // Blanks in front never change the number, bit for bit: ASCII ones, the
    // no-break and ideographic spaces, a zero-width space, a direction mark
    // and the byte-order mark.
    if (!Same(fw::Val(" \t" + std::string(text)), value)) std::abort();
    if (!Same(fw::Val("\u00A0\u200B\u3000\u200F\uFEFF" + std::string(text)), value)) std::abort();

    // Anything after a complete number is ignored, so an appended letter
    // that cannot extend a number changes nothing.
    if (!Same(fw::Val(std::string(text) + "x"), value)) std::abort();

    if (IsPlainDecimal(text)) {
        const std::string terminated(text);
        if (!Same(value, std::strtod(terminated.c_str(), nullptr))) std::abort();
        if (!Same(fw::Val("\u202F" + Fullwidth(text)), value)) std::abort();
    }
    return 0;
}
