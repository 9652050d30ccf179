#pragma once
// Decodes PNG bytes into a Picture of 8-bit RGBA rows, whatever the file's
// colour type, bit depth and interlacing. The bytes come from outside the
// program, so every malformed, truncated or oversized input yields nil.

#include "framework/core/Picture.h"

#include <cstdint>
#include <span>

namespace fw {

// The largest picture accepted: at most this many pixels on a side, about
// what a window can show, so a decoded picture keeps at most 64 MB. A larger
// one, which no window of the program could show whole, gives nil.
inline constexpr std::uint32_t kMaxPngSide = 4096;

Ref<Picture> DecodePng(std::span<const std::uint8_t> bytes);

}  // namespace fw
