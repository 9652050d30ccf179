#include "framework/app/PngDecoder.h"

#include "framework/text/Utf8.h"

#include <png.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

namespace {

// libpng reports errors by longjmp to the setjmp of the function that made the
// failing call. Only ReadHeader and ReadPixels call setjmp, and each keeps
// nothing but plain C data in its frame, so the jump skips no destructor; all
// C++ objects live in DecodePng, which never calls setjmp itself.

struct Source {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t offset;
};

struct Header {
    std::uint32_t width;
    std::uint32_t height;
    // The bytes of one row of the file's pixel data, before any conversion.
    std::size_t fileRowBytes;
};

// An ancillary chunk (a text, a colour profile) is read whole, and libpng
// keeps the unknown ones; a picture the program shows needs none that comes
// near these limits.
constexpr png_alloc_size_t kMaxChunkBytes = 1024 * 1024;
constexpr png_uint_32 kMaxKeptChunks = 64;

// Deflate compresses at most 1032 bytes into one, so the pixel data of a
// picture can be at most this many times as large as the whole file.
constexpr std::uint64_t kMaxDeflateRatio = 1032;

void ReadFromSource(png_structp png, png_bytep out, std::size_t length) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (length > source->size - source->offset) png_error(png, "truncated");
    std::memcpy(out, source->data + source->offset, length);
    source->offset += length;
}

// Jumps straight back instead of returning, which would make libpng print the
// message before jumping.
void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

void OnWarning(png_structp, png_const_charp) {}

// Reads the header and sets up the conversion of every colour type and bit
// depth to 8-bit RGBA. Returns false for an input libpng refuses or a picture
// larger than the limits.
bool ReadHeader(png_structp png, png_infop info, Header* header) {
    if (setjmp(png_jmpbuf(png))) return false;
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
    // A mutated chunk almost never keeps a right checksum, and libpng would
    // refuse it before any limit below is reached: the fuzzer takes every
    // chunk, and the compressed pixel data, as it is, so that it reaches them.
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
#ifdef PNG_IGNORE_ADLER32
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
#endif
    png_set_user_limits(png, kMaxPngSide, kMaxPngSide);
    png_set_chunk_malloc_max(png, kMaxChunkBytes);
    png_set_chunk_cache_max(png, kMaxKeptChunks);
    png_read_info(png, info);
    header->width = png_get_image_width(png, info);
    header->height = png_get_image_height(png, info);
    header->fileRowBytes = png_get_rowbytes(png, info);

    png_set_expand(png);  // palette to RGB, gray below 8 bits to 8, tRNS to alpha
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return png_get_rowbytes(png, info) == std::size_t{header->width} * 4;
}

constexpr std::size_t kSignatureBytes = 8;

// Whether each chunk before the pixel data lies whole within the bytes: its
// length, type, data and checksum. libpng reserves the memory for a chunk's
// data by the length its header claims, before it reads the data, and when
// reading it only warns of a chunk larger than its limit: a few bytes that
// claim two gigabytes would take them. Such a file is cut short, which
// libpng would find a moment later, so nothing readable is refused here.
bool ChunksBeforePixelsLieWhole(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kHeaderBytes = 8;  // length and type
    constexpr std::size_t kChecksumBytes = 4;
    for (std::size_t at = kSignatureBytes; bytes.size() - at >= kHeaderBytes;) {
        const std::uint64_t length = png_get_uint_32(bytes.data() + at);
        if (std::memcmp(bytes.data() + at + 4, "IDAT", 4) == 0) return true;
        const std::uint64_t whole = kHeaderBytes + length + kChecksumBytes;
        if (whole > bytes.size() - at) return false;
        at += whole;
    }
    return true;
}

// The title in UTF-8, from a Latin-1 or UTF-8 text; empty where the text is
// not well-formed or too long.
std::string TitleFrom(std::string_view text, bool latin1) {
    std::string title;
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        char32_t code = byte;
        std::size_t next = at + 1;
        if (!latin1) {
            next = utf8::NextCharacter(text, at);
            code = utf8::CodePointAt(text, at);
            if (code == utf8::kNoCharacter) return {};
        }
        if (code < 0x20 || (code >= 0x7F && code < 0xA0)) {
            title += ' ';
        } else if (latin1 && code >= 0x80) {
            title += static_cast<char>(0xC0 | (code >> 6));
            title += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            title.append(text.substr(at, next - at));
        }
        if (title.size() > kMaxTitleBytes) return {};
        at = next;
    }
    return title;
}

// The "Title" text that came before the pixel data, if any. libpng has read
// and checked every text chunk by then; asking for them raises no error.
std::string ReadTitle(png_structp png, png_infop info) {
    png_textp texts = nullptr;
    const int count = png_get_text(png, info, &texts, nullptr);
    for (int i = 0; i < count; ++i) {
        const png_text& text = texts[i];
        if (!text.key || std::strcmp(text.key, "Title") != 0 || !text.text) continue;
        const bool latin1 =
            text.compression == PNG_TEXT_COMPRESSION_NONE || text.compression == PNG_TEXT_COMPRESSION_zTXt;
        return TitleFrom(std::string_view(text.text, latin1 ? text.text_length : text.itxt_length), latin1);
    }
    return {};
}

bool ReadPixels(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    return true;
}

// Owns libpng's read state for one decode, on every way out.
class ReadState {
public:
    ReadState() {
        m_png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
        if (m_png) m_info = png_create_info_struct(m_png);
    }
    ReadState(const ReadState&) = delete;
    ReadState& operator=(const ReadState&) = delete;
    ~ReadState() { png_destroy_read_struct(&m_png, m_info ? &m_info : nullptr, nullptr); }

    png_structp Png() const { return m_png; }
    png_infop Info() const { return m_info; }

private:
    png_structp m_png = nullptr;
    png_infop m_info = nullptr;
};

}  // namespace

Ref<Picture> DecodePng(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kSignatureBytes || png_sig_cmp(bytes.data(), 0, kSignatureBytes) != 0) return nullptr;
    if (!ChunksBeforePixelsLieWhole(bytes)) return nullptr;

    ReadState state;
    if (!state.Png() || !state.Info()) return nullptr;
    Source source{bytes.data(), bytes.size(), 0};
    png_set_read_fn(state.Png(), &source, ReadFromSource);

    Header header{};
    if (!ReadHeader(state.Png(), state.Info(), &header)) return nullptr;
    // A header may claim a size that its few bytes of pixel data cannot fill
    // (each row holds a filter byte and its pixels, interlaced or not):
    // refused before memory is reserved for it.
    const std::uint64_t pixelData = std::uint64_t{header.height} * (1 + header.fileRowBytes);
    if (pixelData > kMaxDeflateRatio * bytes.size()) return nullptr;

    const std::size_t stride = std::size_t{header.width} * 4;
    std::vector<std::uint8_t> rgba(stride * header.height);
    std::vector<png_bytep> rows(header.height);
    for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = rgba.data() + y * stride;
    if (!ReadPixels(state.Png(), rows.data())) return nullptr;

    return std::make_shared<Picture>(static_cast<std::int32_t>(header.width), static_cast<std::int32_t>(header.height),
                                     std::move(rgba), ReadTitle(state.Png(), state.Info()));
}

}  // namespace fw
