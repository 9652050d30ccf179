/*
 * Checks fw::DecodePng with pictures built by EncodePng from a layout of width, height, colour
 * type, bit depth, raw filtered rows and extra chunks. The tests cover the conversion of every
 * colour type to 8-bit RGBA, the refusal of malformed or oversized input, the reading of the Title
 * text, and memory limits. Later tests damage a valid small picture byte by byte.
 */
#include "framework/app/PngDecoder.h"

#include "tests/support/PngBytes.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using test_support::Bytes;
using test_support::EncodePng;
using test_support::PngLayout;
using enum test_support::PngColor;
using test_support::kAdam7;

namespace {

// The first chunk follows the eight-byte signature; the width and height are
// the first two fields of its data.
constexpr std::size_t kIhdr = 8;
constexpr std::size_t kWidthField = 0;
constexpr std::size_t kHeightField = 4;

// A named layout together with the RGBA bytes it must decode to. PrintTo below shows only the
// name.
struct DecodeCase {
    std::string name;
    PngLayout layout;
    Bytes rgba;
};

// GoogleTest would otherwise print the case's bytes, padding included.
void PrintTo(const DecodeCase& c, std::ostream* out) { *out << c.name; }

class DecodesToRgba : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodesToRgba, WithEveryChannelWidenedOrNarrowedToEightBits) {
    const DecodeCase& c = GetParam();
    const auto picture = fw::DecodePng(EncodePng(c.layout));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), static_cast<std::int32_t>(c.layout.width));
    EXPECT_EQ(picture->Height(), static_cast<std::int32_t>(c.layout.height));
    EXPECT_EQ(picture->Rgba(), c.rgba);
}

// Every row starts with its filter byte, so in Rgba8 the zeros at positions 0 and 9 are filter
// type 0 and not pixel data. In OneBitGray, 0b101 gives white, black, white. In the palette case,
// the 2-bit indices 0 and 2 give (1,2,3) with alpha 0 from tRNS and (7,8,9) with 255, since index
// 2 has no tRNS entry.
INSTANTIATE_TEST_SUITE_P(
    ColourTypes, DecodesToRgba,
    // clang-format off
    testing::Values(
        DecodeCase{"Rgba8",
                   {2, 2, kRgba, 8, {0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 9, 10, 11, 12, 13, 14, 15, 16}},
                   {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        DecodeCase{"RgbGetsOpaqueAlpha", {2, 1, kRgb, 8, {0, 10, 20, 30, 40, 50, 60}}, {10, 20, 30, 255, 40, 50, 60, 255}},
        DecodeCase{"OneBitGray",
                   {3, 1, kGray, 1, {0, 0b1010'0000}},
                   {255, 255, 255, 255, 0, 0, 0, 255, 255, 255, 255, 255}},
        DecodeCase{"GrayAlpha", {1, 1, kGrayAlpha, 8, {0, 77, 128}}, {77, 77, 77, 128}},
        DecodeCase{"PaletteWithTransparency",
                   {2, 1, kPalette, 2, {0, 0b0010'0000}, {{"PLTE", {1, 2, 3, 4, 5, 6, 7, 8, 9}}, {"tRNS", {0}}}},
                   {1, 2, 3, 0, 7, 8, 9, 255}},
        DecodeCase{"SixteenBitKeepsTheHighBytes",
                   {1, 1, kRgba, 16, {0, 0x12, 0x34, 0xab, 0xcd, 0xff, 0x00, 0x80, 0x7f}},
                   {0x12, 0xab, 0xff, 0x80}},
        // Adam7 stores a 2 × 2 image as passes 1, 6 and 7: the top-left
        // pixel, the top-right one, then the bottom row.
        DecodeCase{"Interlaced",
                   {2, 2, kRgba, 8, {0, 1, 2, 3, 4, 0, 5, 6, 7, 8, 0, 9, 10, 11, 12, 13, 14, 15, 16}, {}, kAdam7},
                   {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return info.param.name; });

// Each of the two rows is one filter byte plus two pixels of four bytes, 18 bytes in all, every
// one 0x40.
Bytes SmallPicture() {
    return EncodePng({2, 2, kRgba, 8, Bytes(2 * (1 + 2 * 4), 0x40)});
}

// Rewrites the header's width and height in place, so the rest of the file still describes the
// original 2 × 2 picture.
Bytes WithSize(Bytes png, std::uint32_t width, std::uint32_t height) {
    test_support::PatchChunkField(png, kIhdr, kWidthField, width);
    test_support::PatchChunkField(png, kIhdr, kHeightField, height);
    return png;
}

TEST(PngDecoder, RefusesWhatIsNotAWellFormedPicture) {
    const Bytes valid = SmallPicture();
    Bytes badSignature = valid;
    badSignature[1] = 'Q';
    Bytes badHeaderCrc = valid;
    // The offset skips the signature, the chunk's length and type (8 bytes) and its 13 data bytes.
    // The flipped byte is therefore the first byte of the header's CRC.
    badHeaderCrc[kIhdr + 8 + 13] ^= 0x01;

    const std::vector<std::pair<std::string, Bytes>> cases{
        {"empty", {}},
        {"signature only", Bytes(valid.begin(), valid.begin() + 8)},
        {"bad signature", badSignature},
        {"bad header CRC", badHeaderCrc},
        {"zero width", WithSize(valid, 0, 2)},
        {"bad bit depth", EncodePng({1, 1, kRgba, 3, {0, 1, 2, 3, 4}})},
        {"bad filter type", EncodePng({1, 1, kRgba, 8, {9, 1, 2, 3, 4}})},
        {"too few rows", EncodePng({1, 2, kRgba, 8, {0, 1, 2, 3, 4}})},
        {"palette index without a palette", EncodePng({1, 1, kPalette, 8, {0, 0}})},
    };
    // clang-format on
    for (const auto& [name, bytes] : cases) EXPECT_FALSE(fw::DecodePng(bytes)) << name;
}

// The bytes of the text, as a chunk's data holds them.
Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

struct TitleCase {
    const char* name;
    std::vector<std::pair<std::string, Bytes>> chunks;
    std::string title;
};

TEST(PngDecoder, TheTitleIsTheTitleTextAsOneLineOfUtf8) {
    using namespace std::string_literals;
    // A title of exactly kMaxTitleBytes is kept, while one byte more makes the title empty rather
    // than cut short.
    const std::string longest(fw::kMaxTitleBytes, 'x');
    // An iTXt chunk: keyword, compression flag and method, language, translated keyword, text.
    const auto international = [](std::string_view text) {
        // The std::string literal keeps the embedded NULs. They end the keyword, set compression
        // flag 0 and method 0, end the language "en", and end an empty translated keyword.
        return std::pair{"iTXt"s, BytesOf("Title\0\0\0en\0\0"s + std::string(text))};
    };
    const TitleCase cases[] = {
        {"none", {}, ""},
        {"Latin-1", {{"tEXt", BytesOf("Title\0Caf\xE9 au lait"s)}}, "Caf\xC3\xA9 au lait"},
        {"UTF-8", {international("\xCF\x87\xC2\xB2 densities")}, "\xCF\x87\xC2\xB2 densities"},
        {"another keyword only", {{"tEXt", BytesOf("Author\0Someone"s)}}, ""},
        {"after another keyword",
         {{"tEXt", BytesOf("Author\0Someone"s)}, {"tEXt", BytesOf("Title\0Curves"s)}},
         "Curves"},
        {"line breaks and controls become blanks",
         {{"tEXt", BytesOf("Title\0One\nTwo\tThree\x85"s)}},
         "One Two Three "},
        {"ill-formed UTF-8", {international("bad \xC3 byte")}, ""},
        {"as long as a title may be", {{"tEXt", BytesOf("Title\0"s + longest)}}, longest},
        {"longer", {{"tEXt", BytesOf("Title\0x"s + longest)}}, ""},
    };
    for (const TitleCase& row : cases) {
        // Every row is the same 1 × 1 gray picture, filter 0 and value 7, so only the extra chunks
        // differ.
        const auto picture = fw::DecodePng(EncodePng({1, 1, kGray, 8, {0, 7}, row.chunks}));
        ASSERT_TRUE(picture) << row.name;
        EXPECT_EQ(picture->Title(), row.title) << row.name;
    }
}

// A valid picture of one row (or one column) of the given length.
Bytes Line(std::uint32_t width, std::uint32_t height) {
    // Each row is one filter byte followed by width gray bytes, all zero.
    return EncodePng({width, height, kGray, 8, Bytes(std::size_t{height} * (1 + width), 0)});
}

TEST(PngDecoder, AcceptsFourThousandNinetySixPixelsOnASideAndNoMore) {
    // The largest side is accepted in both directions, each paired with a side of one.
    for (const auto& [width, height] : {std::pair{fw::kMaxPngSide, 1u}, std::pair{1u, fw::kMaxPngSide}}) {
        const auto picture = fw::DecodePng(Line(width, height));
        ASSERT_TRUE(picture) << width << " x " << height;
        EXPECT_EQ(picture->Width(), static_cast<std::int32_t>(width));
        EXPECT_EQ(picture->Height(), static_cast<std::int32_t>(height));
    }
    EXPECT_EQ(fw::kMaxPngSide, 4096u);
    EXPECT_FALSE(fw::DecodePng(Line(fw::kMaxPngSide + 1, 1)));
    EXPECT_FALSE(fw::DecodePng(Line(1, fw::kMaxPngSide + 1)));
    // The picture is well formed, yet it is refused whole instead of being clipped to the allowed
    // width.
    EXPECT_FALSE(fw::DecodePng(Line(16384, 1))) << "a valid picture wider than a window is refused whole";
    EXPECT_FALSE(fw::DecodePng(WithSize(SmallPicture(), 16384, 4096)));
}

std::int64_t PeakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // getrusage reports the peak resident set size in kilobytes on Linux, and the test below
    // compares differences in those units.
    return usage.ru_maxrss;
}

TEST(PngDecoder, AHeaderClaimingMoreThanItsDataCanHoldReservesNoMemoryForIt) {
    // 4096 x 4096 pixels would take 64 MB; a file of a hundred bytes cannot
    // inflate to a fraction of their pixel data.
    const Bytes claim = WithSize(SmallPicture(), fw::kMaxPngSide, fw::kMaxPngSide);
    ASSERT_LT(claim.size(), 200u);
    const std::int64_t before = PeakResidentKilobytes();
    EXPECT_FALSE(fw::DecodePng(claim));
    // The allowed growth is 16 × 1024 kilobytes, 16 MB, a quarter of the 64 MB the claimed 4096 ×
    // 4096 RGBA pixels would need.
    EXPECT_LT(PeakResidentKilobytes() - before, 16 * 1024) << "kilobytes reserved for the claimed pixels";
}

TEST(PngDecoder, EveryCutBeforeTheEndOfThePixelDataGivesNil) {
    const Bytes png = SmallPicture();
    // IEND has no data, so it is 12 bytes: length, type and CRC. Every cut shorter than its start
    // removes part of the pixel data or an earlier chunk.
    const std::size_t iend = png.size() - 12;
    for (std::size_t size = 0; size < iend; ++size) {
        EXPECT_FALSE(fw::DecodePng(std::span(png).first(size))) << "cut at " << size;
    }
}

// A flipped byte may be accepted, but only if the result is complete: four bytes for every pixel
// of the reported width and height.
TEST(PngDecoder, AFlippedByteAnywhereGivesNilOrAWholePicture) {
    const Bytes png = SmallPicture();
    for (std::size_t at = 0; at < png.size(); ++at) {
        Bytes damaged = png;
        damaged[at] ^= 0xff;
        if (const auto picture = fw::DecodePng(damaged)) {
            EXPECT_EQ(picture->Rgba().size(), std::size_t(picture->Width()) * picture->Height() * 4) << "byte " << at;
        }
    }
}

}  // namespace
