// The picture side of the texture loader: the checked bitmap reader, the reduction and the
// conversion of each texture kind.
#include "scene/textures/bitmap_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/little_endian.h"
#include "support/bitmap_fixture.h"

namespace kv {
namespace {

using test::Bgr;
using test::BitmapLayout;
using test::MakeBitmap;
using test::PlainBitmap;

// A picture whose every pixel names its place, so row order and padding show.
Bgr Place(int x, int y) {
    return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7};
}

TEST(BitmapReaderTest, ReadsRowsBottomUpWithTheirPaddingWhateverTheFileOrder) {
    // Width 5: 15 bytes a row, padded to 16 in the file.
    for (const bool topDown : {false, true}) {
        TBitmap bitmap;
        std::string fault;
        ASSERT_TRUE(ParseBitmap(MakeBitmap(5, 3, Place, {.topDown = topDown}), bitmap, fault)) << fault;
        EXPECT_EQ(bitmap.size, (TBitmapSize{5, 3}));
        ASSERT_EQ(bitmap.bgr.size(), 5u * 3u * 3u);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) {
                const std::uint8_t* p = &bitmap.bgr[std::size_t(3 * (y * 5 + x))];
                EXPECT_EQ(p[0], x) << "top-down " << topDown;
                EXPECT_EQ(p[1], y) << "top-down " << topDown;
            }
    }
}

TEST(BitmapReaderTest, ReadsPixelsFromTheOffsetTheHeaderNames) {
    TBitmap bitmap;
    std::string fault;
    ASSERT_TRUE(ParseBitmap(MakeBitmap(4, 4, Place, {.pixelOffset = 70}), bitmap, fault)) << fault;
    EXPECT_EQ(bitmap.bgr[3 * 5], 1);  // x 1, y 1
    EXPECT_EQ(bitmap.bgr[3 * 5 + 1], 1);
}

TEST(BitmapReaderTest, RefusesEveryOtherLayoutWithAReason) {
    const std::vector<std::uint8_t> good = PlainBitmap(8, 8);
    auto cut = [](std::vector<std::uint8_t> bytes, std::size_t size) {
        bytes.resize(size);
        return bytes;
    };
    const struct {
        const char* name;
        std::vector<std::uint8_t> file;
    } cases[] = {
        {"empty", {}},
        {"cut header", cut(good, 40)},
        {"cut pixels", cut(good, good.size() - 1)},
        {"palette", MakeBitmap(8, 8, nullptr, {.coloursUsed = 2})},
        {"RLE", MakeBitmap(8, 8, nullptr, {.compression = 1})},
        {"32-bit", MakeBitmap(8, 8, nullptr, {.bitCount = 32})},
        {"8-bit", MakeBitmap(8, 8, nullptr, {.bitCount = 8})},
        {"zero width", MakeBitmap(0, 8, nullptr)},
        {"zero height", MakeBitmap(8, 0, nullptr)},
        {"negative width", MakeBitmap(-8, 8, nullptr)},
        {"huge width", cut(MakeBitmap(16388, 1, nullptr), 200)},
        {"huge height", cut(MakeBitmap(4, 16388, nullptr), 200)},
        {"offset past the end", MakeBitmap(8, 8, nullptr, {.offsetField = 1 << 30})},
        {"offset inside the header", MakeBitmap(8, 8, nullptr, {.offsetField = 20})},
    };
    for (const auto& c : cases) {
        TBitmap bitmap;
        std::string fault;
        EXPECT_FALSE(ParseBitmap(c.file, bitmap, fault)) << c.name;
        EXPECT_FALSE(fault.empty()) << c.name;
    }
}

TEST(BitmapReaderTest, ReductionHalvesSidesAbove2048AndNoSideBelow4) {
    const struct {
        TBitmapSize file;
        TBitmapSize texture;
    } cases[] = {
        {{4096, 128}, {2048, 64}}, {{512, 512}, {512, 512}}, {{2048, 2048}, {2048, 2048}},
        {{8192, 16}, {2048, 4}},   {{16384, 4}, {16384, 4}},  // halving would take a side below 4
        {{6, 2100}, {6, 2100}},
    };
    for (const auto& c : cases) {
        const std::uint8_t level = FittingLevel(c.file, 0);
        EXPECT_EQ(ReducedWidth(c.file, level), c.texture.width) << c.file.width << "x" << c.file.height;
        EXPECT_EQ(ReducedHeight(c.file, level), c.texture.height) << c.file.width << "x" << c.file.height;
    }
    EXPECT_EQ(ReductionShift({16, 1024}, 3), 2);  // 16 >> 3 would be 2
}

TEST(BitmapReaderTest, PreparedPictureOfA4096By128FileIs2048By64) {
    TPreparedPicture picture;
    std::string fault;
    ASSERT_TRUE(PrepareTexturePicture(PlainBitmap(4096, 128), tx_solid, 0, picture, fault)) << fault;
    EXPECT_EQ(picture.fileSize, (TBitmapSize{4096, 128}));
    EXPECT_EQ(picture.pixels.size, (TBitmapSize{2048, 64}));
    EXPECT_EQ(picture.reduced.bgr.size(), 2048u * 64u * 3u);
    EXPECT_EQ(picture.pixels.packed.size(), 2048u * 64u);
    EXPECT_TRUE(picture.pixels.bytes.empty()) << "8-bit texels only when the driver refuses 16 bits";
}

// A picture with every kind of pixel the key and the averages treat apart: black, magenta, colours.
Bgr Mixed(int x, int y) {
    const int k = (x * 7 + y * 13) % 11;
    if (k == 0) return {};
    if (k == 1) return {255, 0, 255};
    return {static_cast<std::uint8_t>(x * 3 + y), static_cast<std::uint8_t>(x ^ y),
            static_cast<std::uint8_t>(y * 5)};
}

TEST(BitmapReaderTest, PicturesReducedAsTheyAreReadEqualTheWholePictureReduced) {
    const struct {
        std::int32_t width, height;
        bool topDown;
        TTexturestate kind;
    } cases[] = {
        {5, 3, false, tx_solid},            // padded rows, no reduction
        {4096, 7, false, tx_solid},         // halved once, the odd last row dropped
        {4100, 257, true, tx_colorkeyed},   // top-down, padded, more rows than one read takes
        {8200, 13, false, tx_colorkeyed},   // halved twice: blocks of four rows, one row left over
        {12, 2049, true, tx_coloredalpha},  // the height decides
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const std::vector<std::uint8_t> file = MakeBitmap(c.width, c.height, Mixed, {.topDown = c.topDown});
        TBitmap whole;
        std::string fault;
        ASSERT_TRUE(ParseBitmap(file, whole, fault)) << fault;
        if (c.kind == tx_colorkeyed) KeyBlackToMagenta(whole.size, whole.bgr);
        ReduceBitmap(whole.size, whole.bgr, FittingLevel(whole.size, 0), c.kind == tx_colorkeyed);
        const TTexturePixels expected = ConvertPixels(c.kind, whole.size, whole.bgr);

        TPreparedPicture picture;
        ASSERT_TRUE(PrepareTexturePicture(file, c.kind, 0, picture, fault)) << fault;
        EXPECT_EQ(picture.reduced.size, whole.size);
        EXPECT_TRUE(picture.reduced.bgr == whole.bgr);
        if (c.kind == tx_coloredalpha)
            EXPECT_TRUE(picture.pixels.bytes == expected.bytes);
        else
            EXPECT_TRUE(picture.pixels.packed == expected.packed);
    }
}

TEST(BitmapReaderTest, AFileIsReadOnlyAsFarAsItsPictureAndNeverHeldWhole) {
    // 4096 x 300: 3.5 MiB of pixels, followed by 3 GiB that are no part of the picture.
    const std::vector<std::uint8_t> bitmap = MakeBitmap(4096, 300, Mixed);
    test::CountingPictureBytes file(bitmap, bitmap.size() + (std::uint64_t{3} << 30));
    TPreparedPicture picture;
    std::string fault;
    ASSERT_TRUE(PrepareTexturePicture(file, tx_solid, 0, picture, fault)) << fault;
    EXPECT_EQ(picture.pixels.size, (TBitmapSize{2048, 150}));
    EXPECT_LE(file.farthest, bitmap.size());
    EXPECT_LE(file.bytesRead, bitmap.size());
    EXPECT_LT(picture.rows.capacity() + picture.stage.capacity(), (bitmap.size() - 54) / 2)
        << "the rows on their way are a few at a time";
}

TEST(BitmapReaderTest, AHeaderThatClaimsMoreThanTheFileHoldsIsRefusedAfterTheHeader) {
    // The largest picture the reader takes, in a file one byte short of it.
    std::vector<std::uint8_t> header = MakeBitmap(4, 4, nullptr);
    header.resize(54);
    le::Put<std::int32_t>(header, 18, kMaxBitmapSide);
    le::Put<std::int32_t>(header, 22, kMaxBitmapSide);
    const std::uint64_t pixels = std::uint64_t{kMaxBitmapSide} * kMaxBitmapSide * 3;
    test::CountingPictureBytes file(header, 54 + pixels - 1);
    TPreparedPicture picture;
    std::string fault;
    EXPECT_FALSE(PrepareTexturePicture(file, tx_solid, 0, picture, fault));
    EXPECT_EQ(fault, "Bildpunkte abgeschnitten");
    EXPECT_LE(file.bytesRead, 54u);
}

// One halving of a 2 x 2 block; bytes blue, green, red.
std::vector<std::uint8_t> Halve(std::vector<std::uint8_t> block, bool keyAware) {
    TBitmapSize size{2, 2};
    // A 4 x 4 picture with the block in its corner would halve twice; level 1 halves once. A 2 x 2
    // picture cannot halve (a side would be 1), so the block sits in an 8 x 8 picture.
    std::vector<std::uint8_t> picture(8 * 8 * 3, 0);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 6; ++i) picture[std::size_t(row * 8 * 3 + i)] = block[std::size_t(row * 6 + i)];
    size = {8, 8};
    ReduceBitmap(size, picture, 1, keyAware);
    EXPECT_EQ(size, (TBitmapSize{4, 4}));
    return {picture[0], picture[1], picture[2]};
}

TEST(BitmapReaderTest, KeyAwareHalvingKeepsMagentaOrLeavesItOut) {
    const std::vector<std::uint8_t> magenta = {255, 0, 255};
    const auto block = [](std::vector<std::vector<std::uint8_t>> pixels) {
        std::vector<std::uint8_t> out;
        for (const auto& p : pixels) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    const std::vector<std::uint8_t> green = {0, 200, 0}, g2 = {10, 101, 0}, g3 = {0, 100, 1};
    EXPECT_EQ(Halve(block({magenta, green, green, magenta}), true), magenta);
    // (0 + 10 + 0) / 3, (200 + 101 + 100) / 3, (0 + 0 + 1) / 3 with the remainders dropped.
    EXPECT_EQ(Halve(block({magenta, green, g2, g3}), true), (std::vector<std::uint8_t>{3, 133, 0}));
    // Without the key the magenta pixel averages like any other.
    EXPECT_EQ(Halve(block({magenta, green, g2, g3}), false), (std::vector<std::uint8_t>{66, 100, 64}));
}

TEST(BitmapReaderTest, ConversionsByKind) {
    // Pixels in file order: black, magenta, white, and a coloured pixel.
    const std::vector<std::uint8_t> bgr = {0, 0, 0, 255, 0, 255, 255, 255, 255, 0x12, 0x34, 0x56};
    const TBitmapSize size{4, 1};

    const TTexturePixels solid = ConvertPixels(tx_solid, size, bgr);
    EXPECT_EQ(solid.packed[2], 0xFFFF);
    EXPECT_EQ(solid.packed[0], 0x0000);
    EXPECT_EQ(solid.packed[3], (0x56 >> 3) << 11 | (0x34 >> 2) << 5 | 0x12 >> 3);
    EXPECT_EQ((std::vector<std::uint8_t>(solid.bytes.begin() + 9, solid.bytes.end())),
              (std::vector<std::uint8_t>{0x56, 0x34, 0x12}));

    std::vector<std::uint8_t> keyedSource = bgr;
    KeyBlackToMagenta(size, keyedSource);
    EXPECT_EQ((std::vector<std::uint8_t>(keyedSource.begin(), keyedSource.begin() + 3)),
              (std::vector<std::uint8_t>{255, 0, 255}));
    const TTexturePixels keyed = ConvertPixels(tx_colorkeyed, size, keyedSource);
    for (int i : {0, 1}) {
        EXPECT_EQ(keyed.packed[std::size_t(i)], 0x318C) << "texel " << i;
        EXPECT_EQ((std::vector<std::uint8_t>(keyed.bytes.begin() + 4 * i, keyed.bytes.begin() + 4 * i + 4)),
                  (std::vector<std::uint8_t>{100, 100, 100, 0}))
            << "texel " << i;
    }
    EXPECT_EQ(keyed.packed[2], 0xFFFF);
    EXPECT_EQ(keyed.bytes[4 * 3 + 3], 255);

    // v = red + 256 green + 65536 blue, read as four 6-bit fields, each times 4.
    const std::uint32_t v = 0x56 + 256u * 0x34 + 65536u * 0x12;
    const TTexturePixels alpha = ConvertPixels(tx_coloredalpha, size, bgr);
    EXPECT_TRUE(alpha.packed.empty());
    EXPECT_EQ(
        (std::vector<std::uint8_t>(alpha.bytes.begin() + 12, alpha.bytes.end())),
        (std::vector<std::uint8_t>{std::uint8_t((v & 63) * 4), std::uint8_t(((v >> 6) & 63) * 4),
                                   std::uint8_t(((v >> 12) & 63) * 4), std::uint8_t(((v >> 18) & 63) * 4)}));
    EXPECT_EQ(alpha.bytes[8 + 3], 252);  // white: every field 63
}

}  // namespace
}  // namespace kv
