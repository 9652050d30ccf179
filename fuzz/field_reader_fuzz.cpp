// Feeds any bytes to the program's reader of what a field shows, as the text
// of a chi-square field and of a degrees-of-freedom field, and holds what it
// reads against the reference worked out from ICU's Unicode properties
// (FieldReaderCheck.h). The Calculate target checks the same on each of its
// texts, but it builds a window for every input; without one this target
// runs some fifty times as many inputs a second, so mutation reaches the
// rare characters within the time a run has.

#include "FieldReaderCheck.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckFieldReader(text, false);
    CheckFieldReader(text, true);
    return 0;
}
