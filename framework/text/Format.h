#pragma once

#include <string>
#include <string_view>

namespace fw {

// Writes a number through a display mask such as "######.000", "#####",
// "###.00000" or ".####". The result never depends on the process locale.
//
// The mask's first '.' is the decimal point; the parts before and after it
// are the integer and decimal sections. In both, '#' and '0' are digit
// places; every other character (a second '.', letters, commas, spaces) is a
// literal copied to the output where it stands. There is no grouping and no
// escape character.
//
// Decimals: the value is rounded to as many decimals as the decimal section
// has digit places, half away from zero on the exact binary value (so 0.125
// gives ".13" with two places, while 1.005, stored just below 1.005, gives
// "1.00"). Every one of those decimals is shown, whether its place is '#' or
// '0'. At most 340 decimals are produced; digit places beyond the 340th show
// nothing.
//
// Integer digits: '#' shows a digit only where the number needs one, so no
// leading zero appears (0.5 with "###.00000" is ".50000"). A '0' place forces
// a digit there and in every place to its right. All integer digits are
// shown even when there are more of them than places; the extra digits go
// into the leftmost place. A mask with no integer digit place behaves as if
// one '#' ended its integer section, and an empty mask behaves like "#".
// When the rounded value is zero and the mask has no decimal places, one "0"
// is shown, so a field never comes out blank.
//
// Sign: a '-' starts the output for a negative value, but not for one that
// rounds to zero (-0.0001 with ".###" is ".000").
//
// Infinities and NaN ignore the mask and read "Infinity", "-Infinity" and
// "NaN".
std::string Format(double value, std::string_view mask);

}  // namespace fw
