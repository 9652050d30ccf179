#pragma once
// Holds the program's reader of what a field shows
// (difference_window/ShownNumber.h) against the reference's
// (ShownNumberReference.h) on one text.

#include <optional>
#include <string>
#include <string_view>

// The program's reader and the reference agree on whether the text shows a
// plain number and on its value, give or take the one unit in the last place
// that rounding through long double may cost on long digit strings. Where
// they disagree, what each read ("the field reader reads 12, the reference
// none"); nothing where they agree.
std::optional<std::string> FieldReaderDisagreement(std::string_view text, bool degreesOfFreedom);

// The same check, for the fuzz targets: a disagreement is printed with the
// text and ends the process with a trap, which the fuzzer reports as a crash.
void CheckFieldReader(std::string_view text, bool degreesOfFreedom);

// The text for a report: printable ASCII as itself, every other byte and the
// backslash as \xNN.
std::string Escaped(std::string_view text);
