// Feeds arbitrary texts and radio choices to the Calculate request: every
// input must give a message or a result, never a crash or a sanitizer report.

#include "difference_window/ControlWnd.h"
#include "framework/headless/HeadlessToolkit.h"
#include "framework/ui/RadioButton.h"
#include "framework/ui/TextField.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    static const std::array<const char*, 5> radios{"MLRadioButton", "SBRadioButton", "ERadioButton", "MRadioButton",
                                                   "LRadioButton"};
    static const std::array<const char*, 8> fields{"BCHIfld",   "BDFfld",    "NCHIfld",   "NDFfld",
                                                   "BSBCHIfld", "NSBCHIfld", "NTWLSBfld", "NTWLSNfld"};
    fw::HeadlessToolkit toolkit;
    const fw::Ref<ControlWnd> window = ControlWnd::Instance();
    // The first byte holds the radio values; the rest, split at each 0x00, the field texts.
    for (std::size_t i = 0; i < radios.size(); ++i) {
        fw::Deref(fw::ControlNamed<fw::RadioButton>(*window, radios[i])).Value.Set(((data[0] >> i) & 1) != 0);
    }
    std::size_t at = 1;
    for (const char* field : fields) {
        std::string text;
        while (at < size && data[at] != 0) text += static_cast<char>(data[at++]);
        ++at;
        fw::Deref(fw::ControlNamed<fw::TextField>(*window, field)).Text.Set(text);
    }
    fw::Deref(fw::ControlNamed<fw::BevelButton>(*window, "computeBtn")).UserMouseDown(0, 0);
    if (toolkit.MessageBoxes().size() > 1) __builtin_trap();
    return 0;
}
