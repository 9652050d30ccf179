// Feeds arbitrary bytes to the PNG decoder: whatever the input, it must end
// in nil or in a picture within the limits whose pixels fill it exactly, and
// whose title is one line of well-formed UTF-8 within its limit.
#include "framework/app/PngDecoder.h"

#include <unicode/utf8.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto picture = fw::DecodePng({data, size});
    if (!picture) return 0;
    const auto width = static_cast<std::uint64_t>(picture->Width());
    const auto height = static_cast<std::uint64_t>(picture->Height());
    if (width == 0 || height == 0 || width > fw::kMaxPngSide || height > fw::kMaxPngSide ||
        picture->Rgba().size() != width * height * 4) {
        std::abort();
    }
    // ICU's stepping, not the decoder's, says what is well formed.
    const std::string& title = picture->Title();
    if (title.size() > fw::kMaxTitleBytes) std::abort();
    for (std::int32_t at = 0; at < static_cast<std::int32_t>(title.size());) {
        UChar32 code = 0;
        U8_NEXT(title.data(), at, static_cast<std::int32_t>(title.size()), code);
        if (code < 0x20 || (code >= 0x7F && code < 0xA0)) std::abort();
    }
    return 0;
}
