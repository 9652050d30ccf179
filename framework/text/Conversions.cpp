#include "framework/text/Conversions.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace fw {

std::int32_t RuntimeCvtReal64ToSInt32(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    // Compare before converting: a cast of an out-of-range double is
    // undefined. Both bounds are exact doubles; anything strictly between
    // them truncates into range.
    constexpr double kBelowMin = -2147483649.0;
    constexpr double kAboveMax = 2147483648.0;
    if (value <= kBelowMin) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (value >= kAboveMax) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(value);
}

double RuntimeCvtSInt32ToReal64(std::int32_t value) { return static_cast<double>(value); }

std::int32_t SubtractWrapping(std::int32_t a, std::int32_t b) {
    // Unsigned arithmetic wraps by definition, and converting back to a
    // signed type is modular, so no step can overflow.
    const std::uint32_t difference = static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b);
    return static_cast<std::int32_t>(difference);
}

std::int32_t Asc(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    const auto byteAt = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byteAt(0);
    if (lead < 0x80) {
        return lead;
    }

    std::size_t length = 0;
    std::uint32_t code = 0;
    std::uint32_t smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
        smallest = 0x10000;
    } else {
        return lead;
    }
    if (text.size() < length) {
        return lead;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const std::uint8_t next = byteAt(i);
        if ((next & 0xC0u) != 0x80u) {
            return lead;
        }
        code = (code << 6) | (next & 0x3Fu);
    }
    const bool overlong = code < smallest;
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (overlong || surrogate || code > 0x10FFFF) {
        return lead;
    }
    return static_cast<std::int32_t>(code);
}

}  // namespace fw
