#include "framework/text/Conversions.h"

#include "framework/text/Utf8.h"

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
    if (text.empty()) return 0;
    const char32_t code = utf8::CodePointAt(text, 0);
    return static_cast<std::int32_t>(code == utf8::kNoCharacter ? static_cast<unsigned char>(text[0]) : code);
}

}  // namespace fw
