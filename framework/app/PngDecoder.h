#pragma once
// Decodes PNG bytes into a Picture of 8-bit RGBA rows, whatever the file's
// colour type, bit depth and interlacing. The bytes come from outside the
// program, so every malformed, truncated or oversized input yields nil.

#include "framework/core/Picture.h"

#include <cstdint>
#include <span>

namespace fw {

// The largest picture accepted: at most this many pixels on a side, and at
// most kMaxPngPixels in all, so that a header cannot make the decoder reserve
// more than a quarter of a gigabyte before its pixel data has been seen.
inline constexpr std::uint32_t kMaxPngSide = 16384;
inline constexpr std::uint64_t kMaxPngPixels = std::uint64_t{1} << 26;

Ref<Picture> DecodePng(std::span<const std::uint8_t> bytes);

}  // namespace fw
