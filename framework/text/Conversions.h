#pragma once

#include <cstdint>
#include <string_view>

namespace fw {

// Converts a real to a 32-bit integer by dropping the fraction (toward
// zero). Values beyond the 32-bit range saturate at INT32_MIN or INT32_MAX,
// infinities included; NaN gives 0.
std::int32_t RuntimeCvtReal64ToSInt32(double value);

// Converts a 32-bit integer to a real; every such integer is exact in a
// double.
double RuntimeCvtSInt32ToReal64(std::int32_t value);

// a - b in 32-bit two's complement, wrapping around on overflow
// (INT32_MIN - 1 is INT32_MAX).
std::int32_t SubtractWrapping(std::int32_t a, std::int32_t b);

// The code of the first character of a text. The text is UTF-8, so a key
// such as "é" gives its code point (233). When the first byte does not
// start a well-formed UTF-8 character (a stray continuation byte, an
// overlong form, a surrogate, a code point past U+10FFFF or a sequence cut
// short) the value of that byte is returned instead. An empty text gives 0.
std::int32_t Asc(std::string_view text);

}  // namespace fw
