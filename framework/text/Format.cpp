#include "framework/text/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <system_error>

namespace fw {
namespace {

// Enough decimals for the leading digits of any subnormal; masks asking for
// more are clamped so the output stays bounded whatever mask is given.
constexpr std::size_t kMaxDecimals = 340;

// Every finite double is a multiple of 2^-1074, so this many decimals always
// write it exactly.
constexpr int kMaxExactDecimals = 1074;

// Room for the widest exact expansion: 309 integer digits with up to
// kMaxDecimals decimals, or "0." with kMaxExactDecimals decimals.
constexpr std::size_t kExpansionRoom = 1100;

bool IsDigitPlace(char c) { return c == '#' || c == '0'; }

// The exact decimal expansion of |value|, split into integer digits (no
// leading zeros, empty for a value below 1) and at least `decimals`
// decimals. No rounding happens here: the precision asked for covers every
// binary place of the value.
void ExactDigits(double magnitude, std::size_t decimals, std::string& integerDigits, std::string& fractionDigits) {
    int binaryExponent = 0;
    std::frexp(magnitude, &binaryExponent);
    // A double with frexp exponent e is a multiple of 2^(e-53), which has
    // 53-e decimals; subnormals are multiples of 2^-1074.
    const int exactDecimals = std::clamp(53 - binaryExponent, 0, kMaxExactDecimals);
    const int precision = std::max(exactDecimals, static_cast<int>(decimals));

    std::array<char, kExpansionRoom> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::fixed, precision);
    // The buffer is sized for the widest case; should the conversion ever
    // refuse, an empty expansion reads as zero rather than garbage.
    const std::string_view text(buffer.data(),
                                result.ec == std::errc{} ? static_cast<std::size_t>(result.ptr - buffer.data()) : 0);

    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    integerDigits = whole == "0" ? std::string() : std::string(whole);
    fractionDigits = point == std::string_view::npos ? std::string() : std::string(text.substr(point + 1));
    if (fractionDigits.size() < decimals) {
        fractionDigits.append(decimals - fractionDigits.size(), '0');
    }
}

}  // namespace

std::string Format(double value, std::string_view mask) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }

    const std::size_t pointAt = mask.find('.');
    const bool hasPoint = pointAt != std::string_view::npos;
    const std::string_view integerMask = mask.substr(0, pointAt);
    const std::string_view decimalMask = hasPoint ? mask.substr(pointAt + 1) : std::string_view();

    std::size_t integerPlaces = 0;
    std::size_t forcedDigits = 0;
    bool forcing = false;
    for (char c : integerMask) {
        if (!IsDigitPlace(c)) {
            continue;
        }
        ++integerPlaces;
        forcing = forcing || c == '0';
        if (forcing) {
            ++forcedDigits;
        }
    }
    const std::size_t decimalPlaces =
        static_cast<std::size_t>(std::count_if(decimalMask.begin(), decimalMask.end(), IsDigitPlace));
    const std::size_t decimals = std::min(decimalPlaces, kMaxDecimals);

    std::string integerDigits;
    std::string fractionDigits;
    ExactDigits(std::fabs(value), decimals, integerDigits, fractionDigits);

    // The expansion is exact, so the first dropped decimal alone decides a
    // half-away-from-zero rounding: 5 or more means at least half a unit.
    const bool roundUp = fractionDigits.size() > decimals && fractionDigits[decimals] >= '5';
    std::string digits = integerDigits + fractionDigits.substr(0, decimals);
    std::size_t integerLength = integerDigits.size();
    if (roundUp) {
        std::size_t at = digits.size();
        while (at > 0 && digits[at - 1] == '9') {
            digits[at - 1] = '0';
            --at;
        }
        if (at == 0) {
            digits.insert(digits.begin(), '1');
            ++integerLength;
        } else {
            ++digits[at - 1];
        }
    }
    const bool roundsToZero = std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });

    std::string whole = digits.substr(0, integerLength);
    const std::string fraction = digits.substr(integerLength);
    if (roundsToZero && decimals == 0) {
        forcedDigits = std::max<std::size_t>(forcedDigits, 1);
    }
    if (whole.size() < forcedDigits) {
        whole.insert(0, forcedDigits - whole.size(), '0');
    }

    // Integer digits fill the digit places from the right. Places left of
    // the number stay empty; digits beyond the places all go into the
    // leftmost place.
    const std::size_t slots = std::max<std::size_t>(integerPlaces, 1);
    const std::size_t blanks = slots > whole.size() ? slots - whole.size() : 0;
    const std::size_t overflow = whole.size() > slots ? whole.size() - slots : 0;

    std::string out;
    out.reserve(mask.size() + overflow + 2);
    if (std::signbit(value) && !roundsToZero) {
        out.push_back('-');
    }
    auto writeSlot = [&](std::size_t slot) {
        if (slot < blanks) {
            return;
        }
        if (slot == 0) {
            out.append(whole, 0, overflow + 1);
        } else {
            out.push_back(whole[slot - blanks + overflow]);
        }
    };

    std::size_t slot = 0;
    for (char c : integerMask) {
        if (IsDigitPlace(c)) {
            writeSlot(slot++);
        } else {
            out.push_back(c);
        }
    }
    if (integerPlaces == 0) {
        writeSlot(0);
    }

    if (hasPoint) {
        out.push_back('.');
        std::size_t place = 0;
        for (char c : decimalMask) {
            if (!IsDigitPlace(c)) {
                out.push_back(c);
            } else if (place < decimals) {
                out.push_back(fraction[place++]);
            }
        }
    }
    return out;
}

}  // namespace fw
