// Feeds arbitrary bytes to fw::Val and checks what must hold for any text.
#include "framework/text/Val.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = fw::Val(text);

    // No text reads as NaN.
    if (std::isnan(value)) {
        std::abort();
    }

    // Leading blanks never change the number, bit for bit.
    const std::string padded = " \t" + std::string(text);
    const double again = fw::Val(padded);
    if (std::signbit(again) != std::signbit(value) || !(again == value)) {
        std::abort();
    }

    // Anything after a complete number is ignored, so an appended letter
    // that cannot extend a number changes nothing.
    const double extended = fw::Val(std::string(text) + "x");
    if (std::signbit(extended) != std::signbit(value) || !(extended == value)) {
        std::abort();
    }
    return 0;
}
