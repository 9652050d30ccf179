#pragma once
// Which plain number a field's text shows, worked out apart from the
// program's field reader and its character tables. The text is stepped
// through with ICU's UTF-8 macros and each character is classed by ICU's
// Unicode properties; the few characters that fonts draw otherwise than
// their properties suggest are written out here.

#include <optional>
#include <string_view>

namespace calculate_reference {

// The value of the plain non-negative number a field shows (digits, and
// with `point` at most one point), or nothing where it shows none.
std::optional<long double> PlainNumber(std::string_view text, bool point);

}  // namespace calculate_reference
