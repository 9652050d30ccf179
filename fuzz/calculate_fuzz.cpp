// Feeds texts and radio choices to the Calculate request, with the results
// of an earlier request standing in the form, and holds what the request
// leaves against a reference worked out apart from the program
// (CalculateCheck.h): the right refusal with the form left as it was, or
// every result within its rounding of the reference. Each text is cut to its
// field's limit, as typing and pasting leave it; uncut, it must read the same
// with the program's reader of field texts as with the reference's.

#include "CalculateCheck.h"
#include "CalculateReference.h"
#include "ShownNumberReference.h"

#include "difference_window/ShownNumber.h"
#include "framework/ui/RadioButton.h"
#include "framework/ui/TextField.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 5> kRadios{"MLRadioButton", "SBRadioButton", "ERadioButton", "MRadioButton",
                                                  "LRadioButton"};
constexpr std::array<std::string_view, 6> kResults{"RCHIfld", "RDFfld", "BSfld", "NSfld", "RSBCHIfld", "RPfld"};

// Ends each field's text: a byte that no UTF-8 text holds, so that a text
// may hold NUL and every other control character.
constexpr std::uint8_t kTextEnd = 0xFF;

// The program's reader and the reference agree on whether the text shows a
// plain number and on its value, give or take the one unit in the last place
// that rounding through long double may cost on long digit strings.
void CheckReader(std::string_view text, bool degreesOfFreedom) {
    using difference_window::KeyFilter;
    const auto read = difference_window::ShownNumber(text, degreesOfFreedom ? KeyFilter::Integer : KeyFilter::Decimal);
    const auto reference = calculate_reference::PlainNumber(text, !degreesOfFreedom);
    const auto near = [](double a, double b) { return a == b || std::fabs(a - b) <= std::nextafter(a, HUGE_VAL) - a; };
    const bool agree =
        read.has_value() == reference.has_value() && (!read || near(*read, static_cast<double>(*reference)));
    if (agree) return;
    std::fprintf(stderr, "the field reader and the reference disagree on a %s text\n",
                 degreesOfFreedom ? "df" : "chi-square");
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    fw::HeadlessToolkit toolkit;
    const fw::Ref<ControlWnd> window = ControlWnd::Instance();
    // The first byte holds the radio values and, in its top three bits, how
    // the earlier results stand; the rest, split at each kTextEnd, the texts.
    // A byte after the eighth text puts the focus on an input before the
    // press, so that a refusal that leaves the focus alone is told from one
    // that moves it.
    for (std::size_t i = 0; i < kRadios.size(); ++i) {
        Named<fw::RadioButton>(*window, kRadios[i]).Value.Set(((data[0] >> i) & 1) != 0);
    }
    for (std::string_view field : kResults) {
        Named<fw::TextField>(*window, field).Text.Set("earlier");
        Named<fw::TextField>(*window, field).Visible.Set((data[0] & 0x20) != 0);
    }
    Named<fw::RectControl>(*window, "WarnLabel").Visible.Set((data[0] & 0x40) != 0);
    Named<fw::RectControl>(*window, "NewBtn").Enabled.Set((data[0] & 0x80) != 0);
    std::size_t at = 1;
    for (std::string_view name : calculate_reference::kInputs) {
        std::string text;
        while (at < size && data[at] != kTextEnd) text += static_cast<char>(data[at++]);
        ++at;
        CheckReader(text, name == "BDFfld" || name == "NDFfld");
        auto& field = Named<fw::TextField>(*window, name);
        field.Text.Set(field.FitToLimit("", text));
    }
    if (at < size) {
        Named<fw::TextField>(*window, calculate_reference::kInputs[data[at] % calculate_reference::kInputs.size()])
            .SetFocus();
    }

    PressCalculateAndCheck(toolkit, *window);
    return 0;
}
