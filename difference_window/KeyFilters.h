#pragma once
// The number fields' key filters. A filter looks at the key alone (not at the
// field's text, selection, limit or read-only flag) and lets through the keys
// needed to type a non-negative number and to move about: the digits,
// Backspace, Tab, the left and right arrows, and for the decimal filter the
// point. The fullwidth forms of the digits and of the point, which input
// methods write, pass where the ASCII ones do. Any other key is refused with
// one beep.

#include <string_view>

namespace difference_window {

enum class KeyFilter { Decimal, Integer };

// Whether the key is swallowed: true after the refusal's beep, false when the
// key goes on to the field. The key is a one-character string.
bool RefuseKey(KeyFilter filter, std::string_view key);

}  // namespace difference_window
