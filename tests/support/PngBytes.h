#pragma once
// Builds PNG files byte by byte for the tests, so that a test can state any
// header, chunk or pixel data, valid or not.

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

using Bytes = std::vector<std::uint8_t>;

// The colour types of the header.
enum PngColor : std::uint8_t { kGray = 0, kRgb = 2, kPalette = 3, kGrayAlpha = 4, kRgba = 6 };
enum PngInterlace : std::uint8_t { kNotInterlaced = 0, kAdam7 = 1 };

struct PngLayout {
    std::uint32_t width;
    std::uint32_t height;
    PngColor colorType;
    std::uint8_t bitDepth;
    // The filtered scanlines, each led by its filter byte, as the file's
    // compressed data holds them (pass after pass when interlaced).
    Bytes scanlines;
    // Chunks between IHDR and IDAT, such as PLTE and tRNS: type and data.
    std::vector<std::pair<std::string, Bytes>> chunks = {};
    PngInterlace interlace = kNotInterlaced;
};

Bytes EncodePng(const PngLayout& layout);

// A plain 8-bit RGBA PNG of the given pixels, rows top to bottom.
Bytes RgbaPng(std::uint32_t width, std::uint32_t height, std::span<const std::uint8_t> rgba);

// Replaces a four-byte big-endian field of the chunk that starts at `chunk`
// (its length field) and recomputes the chunk's CRC, so that only the field
// is wrong.
void PatchChunkField(Bytes& png, std::size_t chunk, std::size_t offsetInData, std::uint32_t value);

}  // namespace test_support
