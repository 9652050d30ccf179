/*
 * Checks one text against both the program's field reader and the reference, and on disagreement
 * builds a report of each reading. The fuzz check prints that report with the text escaped byte by
 * byte and traps.
 */
#include "FieldReaderCheck.h"

#include "ShownNumberReference.h"

#include "difference_window/ShownNumber.h"

#include <cmath>
#include <cstdio>

namespace {

template <typename Number>
std::string Reading(const std::optional<Number>& number) {
    if (!number) return "none";
    char digits[40];
    // %.17g gives enough digits to tell any two doubles apart, so two readings that differ never
    // print alike.
    std::snprintf(digits, sizeof digits, "%.17g", static_cast<double>(*number));
    return digits;
}

}  // namespace

std::optional<std::string> FieldReaderDisagreement(std::string_view text, bool degreesOfFreedom) {
    using difference_window::KeyFilter;
    const auto read = difference_window::ShownNumber(text, degreesOfFreedom ? KeyFilter::Integer : KeyFilter::Decimal);
    // A degrees-of-freedom text takes no point in either reader: Integer filter on one side,
    // `point` false on the other.
    const auto reference = calculate_reference::PlainNumber(text, !degreesOfFreedom);
    // The tolerance is one spacing above a, taken either side: with a = 1.0, b = 1.0 + 2^-52
    // passes.
    const auto near = [](double a, double b) { return a == b || std::fabs(a - b) <= std::nextafter(a, HUGE_VAL) - a; };
    const bool agree =
        read.has_value() == reference.has_value() && (!read || near(*read, static_cast<double>(*reference)));
    if (agree) return std::nullopt;
    return "the field reader reads " + Reading(read) + ", the reference " + Reading(reference);
}

void CheckFieldReader(std::string_view text, bool degreesOfFreedom) {
    const auto disagreement = FieldReaderDisagreement(text, degreesOfFreedom);
    if (!disagreement) return;
    std::fprintf(stderr, "the field reader and the reference disagree on a %s text: \"%s\": %s\n",
                 degreesOfFreedom ? "df" : "chi-square", Escaped(text).c_str(), disagreement->c_str());
    __builtin_trap();
}

std::string Escaped(std::string_view text) {
    std::string out;
    for (const unsigned char c : text) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", c);
        // The backslash is escaped too, so a literal "\x41" in the text cannot pass for an escaped
        // byte.
        out += c >= 0x20 && c < 0x7F && c != '\\' ? std::string(1, static_cast<char>(c)) : std::string(hex);
    }
    return out;
}
