// Feeds texts and radio choices to the Calculate request, with the results
// of an earlier request standing in the form, and holds what the request
// leaves against a reference worked out apart from the program
// (CalculateCheck.h): the right refusal with the form left as it was, or
// every result within its rounding of the reference. Each text is cut to its
// field's limit, as typing and pasting leave it; uncut, it must read the same
// with the program's reader of field texts as with the reference's.

#include "CalculateCheck.h"
#include "CalculateReference.h"
#include "FieldReaderCheck.h"

#include "framework/ui/RadioButton.h"
#include "framework/ui/TextField.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 5> kRadios{"MLRadioButton", "SBRadioButton", "ERadioButton", "MRadioButton",
                                                  "LRadioButton"};
constexpr std::array<std::string_view, 6> kResults{"RCHIfld", "RDFfld", "BSfld", "NSfld", "RSBCHIfld", "RPfld"};

// Ends each field's text: a byte that no UTF-8 text holds, so that a text
// may hold NUL and every other control character.
constexpr std::uint8_t kTextEnd = 0xFF;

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
        CheckFieldReader(text, name == "BDFfld" || name == "NDFfld");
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
