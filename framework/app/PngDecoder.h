#pragma once
// Decodes PNG bytes into a Picture of 8-bit RGBA rows, whatever the file's
// colour type, bit depth and interlacing. The bytes come from outside the
// program, so every malformed, truncated or oversized input yields nil.
//
// The picture's title is the file's text with the keyword "Title" that comes
// before the pixel data, as the PNG format registers it for a short title:
// Latin-1 in a tEXt or zTXt chunk, UTF-8 in an iTXt chunk. Line breaks and
// other control characters become blanks; a text that is not well-formed
// UTF-8, or longer than kMaxTitleBytes, gives no title.

#include "framework/core/Picture.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace fw {

// The largest picture accepted: at most this many pixels on a side, about
// what a window can show, so a decoded picture keeps at most 64 MB. A larger
// one, which no window of the program could show whole, gives nil.
inline constexpr std::uint32_t kMaxPngSide = 4096;

// A title is a line, and a screen reader speaks it whole.
inline constexpr std::size_t kMaxTitleBytes = 400;

Ref<Picture> DecodePng(std::span<const std::uint8_t> bytes);

}  // namespace fw
