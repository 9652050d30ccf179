#include "difference_window/KeyFilters.h"

#include "framework/app/Services.h"
#include "framework/text/Characters.h"
#include "framework/text/Conversions.h"

#include <cstdint>

namespace difference_window {

namespace {

constexpr std::int32_t kBackspace = 8;
constexpr std::int32_t kTab = 9;
constexpr std::int32_t kPoint = 46;
constexpr std::int32_t kLeftArrow = 28;
constexpr std::int32_t kRightArrow = 29;

// The tests in the order they are made; the first that holds lets the key through.
bool Accepted(KeyFilter filter, std::int32_t code) {
    if (code > 47 && code < 58) return true;
    if (code == kBackspace) return true;
    if (code == kTab) return true;
    if (filter == KeyFilter::Decimal && code == kPoint) return true;
    if (code == kLeftArrow) return true;
    return code == kRightArrow;
}

}  // namespace

bool RefuseKey(KeyFilter filter, std::string_view key) {
    // An input method in fullwidth mode writes "８" for the digit key: the
    // field takes it as it takes "8", and Val reads it alike.
    const char32_t code = fw::AsciiForm(static_cast<char32_t>(fw::Asc(key)));
    if (Accepted(filter, static_cast<std::int32_t>(code))) return false;
    fw::Beep();
    return true;
}

}  // namespace difference_window
