#pragma once
// The number an input field shows, read as strictly as its key filter lets a
// person type it: a non-negative number in plain decimal notation, digits
// with at most one point for the decimal filter and digits alone for the
// integer filter. The Calculate request reads every input this way, so that a
// field never shows one number while the result comes from another.
//
// Before the text is judged, what pastes bring along and the field draws as
// nothing or as a blank is left out: blanks at either end (spaces, tabs,
// line breaks, no-break and other wide spaces, the line and paragraph
// separators) and the invisible format characters that leave the digits in
// their order anywhere (zero-width space, left-to-right mark, byte-order
// mark, soft hyphen and their like); the fullwidth forms that input methods
// write read as their ASCII characters. Every other character refuses the
// text: letters, signs, exponents, commas, a second point, blanks alone or
// inside the number, control characters, characters drawn as a dash or a box,
// and the characters that reorder text (the embeddings, overrides and
// isolates), beside which "85.3" may show as "3.58". A right-to-left mark is
// left out at either end of a number that begins and ends with a digit,
// where it moves nothing; inside the number, or where the number begins or
// ends with its point, it refuses the text, since "85<RLM>.3" shows as
// "3.85" and "<RLM>.5" as "5.". Which characters are drawn how is
// Characters.h's.

#include "difference_window/KeyFilters.h"

#include <optional>
#include <string_view>

namespace difference_window {

// The value of the plain number the text shows for a field with this filter;
// nothing when the text shows none (an empty text or one of white space
// alone included). "5." and ".5" are numbers, "." is not.
std::optional<double> ShownNumber(std::string_view text, KeyFilter filter);

}  // namespace difference_window
