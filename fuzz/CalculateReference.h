#pragma once
// What a Calculate request must do with a form, worked out apart from the
// program: which message refuses it, with the reference's own copy of the
// messages and of where each leaves the focus, or which results it shows.
// The numbers come from the texts through strtold on the ASCII the field
// shows (ShownNumberReference.h, not the program's readers or character
// tables), the differences and scale factors are formed in long double, and
// the probability is Boost's regularised upper incomplete gamma function. A
// shown result agrees when it lies within the display's rounding of the
// reference, widened by what the program's double arithmetic and its
// probability series may honestly add: a scaled difference whose difference
// scale factor cancels to within the rounding of its two terms is not pinned
// down, and is then only checked for sense.
//
// The texts are those a person can enter: no longer than the fields' limits
// (10 characters, 5 for degrees of freedom). Beyond them the program's
// probability series strays further than the display shows.

#include <array>
#include <string>
#include <string_view>

namespace calculate_reference {

// The eight inputs in the order the form reads them.
inline constexpr std::array<std::string_view, 8> kInputs{"BCHIfld",   "BDFfld",    "NCHIfld",   "NDFfld",
                                                         "BSBCHIfld", "NSBCHIfld", "NTWLSBfld", "NTWLSNfld"};

// The form as the request reads it: the five radio values and the inputs.
struct Form {
    bool ml = false;
    bool sb = false;
    bool eqs = false;
    bool mplus = false;
    bool lisrel = false;
    std::array<std::string, kInputs.size()> inputs;
};

// The number of the message that must refuse the request, 1 to 14 in the
// order the request tests for them, or 0 where it must show results.
int ExpectedRefusal(const Form& form);

// A refusal as the user meets it: the text of its message box, byte for
// byte with its line end where it has one, and the input that holds the
// focus once the box is closed. The two choices (messages 1 and 2) name no
// input: they leave the focus where it was.
struct Refusal {
    std::string_view box;
    std::string_view focus;
};

// The refusal of that number, 1 to 14.
const Refusal& RefusalNumbered(int number);

// What a request that showed results left in the result fields: the six
// texts and whether the warning is visible.
struct Shown {
    std::string mlDifference;
    std::string dfDifference;
    std::string baselineScale;
    std::string nestedScale;
    std::string scaledDifference;
    std::string probability;
    bool warning = false;
    bool operator==(const Shown&) const = default;
};

// For a form that must show results: empty when the shown results agree
// with the reference, otherwise a line on each that does not. The scaled
// results are looked at only for the scaled test.
std::string Disagreement(const Form& form, const Shown& shown);

}  // namespace calculate_reference
