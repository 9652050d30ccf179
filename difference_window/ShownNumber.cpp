#include "difference_window/ShownNumber.h"

#include "framework/text/Characters.h"
#include "framework/text/Utf8.h"
#include "framework/text/Val.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace difference_window {

namespace {

bool IsDigit(char32_t code) { return code >= U'0' && code <= U'9'; }

}  // namespace

std::optional<double> ShownNumber(std::string_view text, KeyFilter filter) {
    // The characters the field shows, as ASCII where they have a fullwidth
    // form; blanks are kept here and judged by where they stand.
    std::u32string shown;
    for (std::size_t at = 0; at < text.size(); at = fw::utf8::NextCharacter(text, at)) {
        const char32_t code = fw::AsciiForm(fw::utf8::CodePointAt(text, at));
        if (!fw::IsShownAsNothing(code)) shown.push_back(code);
    }
    // Blanks at either end are left out, and so are right-to-left marks
    // there, which keep the digits in order where the number begins and ends
    // with a digit.
    const auto outside = [](char32_t code) { return fw::IsShownAsBlank(code) || fw::IsRightToLeftMark(code); };
    std::size_t first = 0;
    std::size_t last = shown.size();
    while (first < last && outside(shown[first])) ++first;
    while (last > first && outside(shown[last - 1])) --last;
    const bool marked = std::any_of(shown.begin(), shown.end(), fw::IsRightToLeftMark);
    if (marked && first < last && (!IsDigit(shown[first]) || !IsDigit(shown[last - 1]))) return std::nullopt;

    std::string number;
    bool sawDigit = false;
    bool sawPoint = false;
    for (std::size_t i = first; i < last; ++i) {
        const char32_t code = shown[i];
        if (IsDigit(code)) {
            sawDigit = true;
        } else if (code == U'.' && filter == KeyFilter::Decimal && !sawPoint) {
            sawPoint = true;
        } else {
            return std::nullopt;
        }
        number.push_back(static_cast<char>(code));
    }
    if (!sawDigit) return std::nullopt;
    // A plain decimal number reads the same with Val as it shows.
    return fw::Val(number);
}

}  // namespace difference_window
