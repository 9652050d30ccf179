#pragma once

#include <string_view>

namespace fw {

// Reads the number at the start of a text, the way the calculator's entry
// fields are read. The result never depends on the process locale.
//
// A number reads as the field shows it. Blanks at the start are skipped:
// the blank (0x20), the tab (0x09), every Unicode space separator (U+00A0
// no-break space, U+202F narrow no-break space, U+3000 ideographic space and
// the others) and every invisible format character (U+200B zero-width
// space, the direction marks, U+FEFF byte-order mark and the others; see
// Characters.h). A fullwidth form (U+FF01 to U+FF5E, as input methods write
// digits) reads as its ASCII character, so "８５．３" is 85.3 and "－５" is
// -5, and an invisible format character inside the number is left out, so
// "8<U+200B>5" is 85. Any other character beyond ASCII ends the number.
//
// After the blanks the longest leading decimal number is taken: an optional
// sign (+ or -), digits with at most one point, and an optional exponent. An
// exponent counts only when it is complete (e or E, an optional sign, at
// least one digit); "1e" and "1e+" therefore read as 1. The part before the
// exponent needs at least one digit, on either side of the point (".5" and
// "5." are numbers, "." is not). Everything after the number is ignored
// ("12abc" is 12, "1.2.3" is 1.2).
//
// There are no words or other bases: "inf", "nan" and "0x10" read as 0, as
// does a text with no number at all. The result is the double nearest to the
// decimal value (ties to even), however many digits the text has. A value
// beyond the double range gives an infinity of the number's sign, and one
// that rounds below the smallest subnormal gives a zero of that sign ("-0"
// and "-1e-999" are -0.0). The result is never NaN.
double Val(std::string_view text);

}  // namespace fw
