// Feeds fw::Format an arbitrary double (the first 8 bytes) and an arbitrary
// mask (the rest), and round-trips the text reader through the formatter.
#include "framework/text/Format.h"
#include "framework/text/Val.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    double value = 0.0;
    if (size >= sizeof value) {
        std::memcpy(&value, data, sizeof value);
    }
    const std::size_t maskStart = size >= sizeof value ? sizeof value : size;
    const std::string_view mask(reinterpret_cast<const char*>(data) + maskStart, size - maskStart);

    // The output is the mask's literals and digit places, plus a sign, a
    // point and at most 309 integer digits beyond the places the mask has.
    const std::string shown = fw::Format(value, mask);
    if (shown.size() > mask.size() + 320) {
        std::abort();
    }

    // Reading a shown value back lands within half a unit of the last
    // decimal, give or take the few double spacings the reader's own
    // rounding may add; past 1e9 those spacings swamp the thousandths.
    const std::string fixed = fw::Format(value, "######.000");
    if (std::isfinite(value) && std::fabs(value) < 1e9) {
        const double back = fw::Val(fixed);
        if (!(std::fabs(back - value) <= 0.0005 + std::fabs(value) * 1e-15)) {
            std::abort();
        }
    }

    // The whole input read as text must format without trouble too.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string reread = fw::Format(fw::Val(text), "######.000");
    if (reread.empty()) {
        std::abort();
    }
    return 0;
}
