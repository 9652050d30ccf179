// Feeds arbitrary bytes to the PNG decoder: whatever the input, it must end
// in nil or in a picture within the limits whose pixels fill it exactly.
#include "framework/app/PngDecoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto picture = fw::DecodePng({data, size});
    if (!picture) return 0;
    const auto width = static_cast<std::uint64_t>(picture->Width());
    const auto height = static_cast<std::uint64_t>(picture->Height());
    if (width == 0 || height == 0 || width > fw::kMaxPngSide || height > fw::kMaxPngSide ||
        picture->Rgba().size() != width * height * 4) {
        std::abort();
    }
    return 0;
}
