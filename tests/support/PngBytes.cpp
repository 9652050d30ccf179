/*
 * Writes PNG files chunk by chunk with zlib for compression and checksums. EncodePng emits the
 * signature, then an IHDR built from the layout, the caller's extra chunks in order, one IDAT
 * holding the deflated scanlines and an empty IEND. RgbaPng turns plain pixel rows into unfiltered
 * scanlines and hands them to EncodePng. PatchChunkField edits an already built file in place and
 * keeps its chunk CRC consistent.
 */
#include "tests/support/PngBytes.h"

#include <zlib.h>

#include <stdexcept>

namespace test_support {

namespace {

void AppendBigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Seeding with crc32(0, nullptr, 0) gives zlib's initial CRC value.
std::uint32_t ChunkCrc(const std::uint8_t* typeAndData, std::size_t size) {
    return static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0), typeAndData, static_cast<uInt>(size)));
}

// The chunk layout is a four-byte length of the data only, the type, the data, then a CRC over the
// type and the data.
void AppendChunk(Bytes& out, const std::string& type, const Bytes& data) {
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    AppendBigEndian(out, ChunkCrc(out.data() + start, out.size() - start));
}

Bytes Deflate(const Bytes& raw) {
    // compressBound gives the largest possible output, and compress writes the real size back into
    // size, which is used to trim out.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    Bytes out(size);
    if (compress(out.data(), &size, raw.data(), static_cast<uLong>(raw.size())) != Z_OK)
        throw std::runtime_error("compress failed");
    out.resize(size);
    return out;
}

}  // namespace

Bytes EncodePng(const PngLayout& layout) {
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes header;
    AppendBigEndian(header, layout.width);
    AppendBigEndian(header, layout.height);
    // The two zeros are the compression and filter method fields.
    header.insert(header.end(), {layout.bitDepth, layout.colorType, 0, 0, layout.interlace});
    AppendChunk(png, "IHDR", header);
    for (const auto& [type, data] : layout.chunks) AppendChunk(png, type, data);
    AppendChunk(png, "IDAT", Deflate(layout.scanlines));
    AppendChunk(png, "IEND", {});
    return png;
}

Bytes RgbaPng(std::uint32_t width, std::uint32_t height, std::span<const std::uint8_t> rgba) {
    PngLayout layout{width, height, kRgba, 8, {}};
    // Each row takes width times 4 bytes and is led by filter byte 0. For example, width 2 and
    // height 3 give 3 rows of 9 bytes, 27 in all. rgba must hold at least height times stride
    // bytes.
    const std::size_t stride = std::size_t{width} * 4;
    for (std::size_t y = 0; y < height; ++y) {
        layout.scanlines.push_back(0);
        const auto row = rgba.subspan(y * stride, stride);
        layout.scanlines.insert(layout.scanlines.end(), row.begin(), row.end());
    }
    return EncodePng(layout);
}

// The length is read from the chunk's first four bytes. The field goes at chunk + 8 +
// offsetInData, and the CRC covers 4 + length bytes from chunk + 4. For IHDR at offset 8,
// offsetInData 4 rewrites the height at bytes 20 to 23.
void PatchChunkField(Bytes& png, std::size_t chunk, std::size_t offsetInData, std::uint32_t value) {
    const std::size_t length = std::size_t{png[chunk]} << 24 | std::size_t{png[chunk + 1]} << 16 |
                               std::size_t{png[chunk + 2]} << 8 | png[chunk + 3];
    Bytes field;
    AppendBigEndian(field, value);
    std::copy(field.begin(), field.end(), png.begin() + static_cast<std::ptrdiff_t>(chunk + 8 + offsetInData));
    Bytes crc;
    AppendBigEndian(crc, ChunkCrc(png.data() + chunk + 4, 4 + length));
    std::copy(crc.begin(), crc.end(), png.begin() + static_cast<std::ptrdiff_t>(chunk + 8 + length));
}

}  // namespace test_support
