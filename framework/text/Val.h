#pragma once

#include <string_view>

namespace fw {

// Reads the number at the start of a text, the way the calculator's entry
// fields are read. The result never depends on the process locale.
//
// Blanks (0x20) and tabs (0x09) at the start are skipped. Then the longest
// leading decimal number is taken: an optional sign (+ or -), digits with at
// most one point, and an optional exponent. An exponent counts only when it
// is complete (e or E, an optional sign, at least one digit); "1e" and "1e+"
// therefore read as 1. The part before the exponent needs at least one
// digit, on either side of the point (".5" and "5." are numbers, "." is not).
// Everything after the number is ignored ("12abc" is 12, "1.2.3" is 1.2).
//
// There are no words or other bases: "inf", "nan" and "0x10" read as 0, as
// does a text with no number at all. The result is the double nearest to the
// decimal value (ties to even), however many digits the text has. A value
// beyond the double range gives an infinity of the number's sign, and one
// that rounds below the smallest subnormal gives a zero of that sign ("-0"
// and "-1e-999" are -0.0). The result is never NaN.
double Val(std::string_view text);

}  // namespace fw
