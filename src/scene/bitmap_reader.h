// Texture pictures in memory: the 24-bit bitmap reader, the box-filter reduction and the conversions
// of each texture kind into the pixels OpenGL takes. No GL here, so tools and fuzzers run it alone.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "storage/database.h"  // TTexturestate

namespace kv {

// Width and height of a picture in pixels.
struct TBitmapSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
    friend bool operator==(const TBitmapSize&, const TBitmapSize&) = default;
};

// The largest side a picture file may have; anything larger is refused before a buffer is made.
inline constexpr std::int32_t kMaxBitmapSide = 16384;
// Sides above this are halved before upload.
inline constexpr std::int32_t kMaxTextureSide = 2048;

// A picture read from a file: 3 bytes a pixel (blue, green, red), rows tightly packed from the
// bottom row up, as OpenGL takes them.
struct TBitmap {
    TBitmapSize size;
    std::vector<std::uint8_t> bgr;
};

// The size in the information header of a bitmap file. False, with the reason, for anything but an
// uncompressed 24-bit bitmap without palette whose sides lie in 1..16384 (a negative height is the
// same picture stored top-down).
bool ParseBitmapSize(std::span<const std::uint8_t> file, TBitmapSize& size, std::string& fault);
// The whole picture: pixels from the offset the header names, rows with their padding to 4 bytes.
// False, with the reason, when the header is refused or the pixels do not lie wholly in the file.
bool ParseBitmap(std::span<const std::uint8_t> file, TBitmap& bitmap, std::string& fault);

// The bytes of a picture served as for the archives (disk file first, then the repository);
// false when it cannot be found or read.
bool ReadPictureFile(const std::string& repository, const std::string& path,
                     std::vector<std::uint8_t>& bytes);
// The size of a picture file; false when it cannot be found or its header is refused.
bool ReadBitmapSize(TBitmapSize& size, const std::string& repository, const std::string& path);
// The pixels of a picture file of the given size; false when it cannot be read or its size differs.
bool ReadBitmapPixels(const TBitmapSize& size, const std::string& repository, const std::string& path,
                      std::vector<std::uint8_t>& buffer);

// The number of halvings a reduction by level makes: level lowered while a side would drop below 4.
std::uint8_t ReductionShift(const TBitmapSize& size, std::uint8_t level);
std::int32_t ReducedWidth(const TBitmapSize& size, std::uint8_t level);
std::int32_t ReducedHeight(const TBitmapSize& size, std::uint8_t level);
// The level that brings both sides to 2048 or less, starting from level; stops where halving
// cannot go further (a side at 4), so a long thin picture keeps its length.
std::uint8_t FittingLevel(const TBitmapSize& size, std::uint8_t level);
// Black pixels become the key colour magenta.
void KeyBlackToMagenta(const TBitmapSize& size, std::vector<std::uint8_t>& buffer);
// Halves the picture ReductionShift(size, level) times in place with a box filter; keyAware keeps
// magenta where two or more of four pixels are magenta and leaves it out of the averages.
void ReduceBitmap(TBitmapSize& size, std::vector<std::uint8_t>& buffer, std::uint8_t level, bool keyAware);

// The pixels of a texture ready for upload.
struct TTexturePixels {
    TBitmapSize size;
    // 8 bits a channel; tx_solid: red, green, blue; the other kinds: red, green, blue, alpha.
    std::vector<std::uint8_t> bytes;
    // tx_solid: 5-6-5; tx_colorkeyed: 1-5-5-5 with the alpha bit on top; empty for tx_coloredalpha.
    std::vector<std::uint16_t> packed;
};
// Converts the pixels of a kind into out, reusing its buffers: the 16-bit texels of tx_solid and
// tx_colorkeyed, and the 8-bit ones of tx_coloredalpha, and of the other kinds too with eightBit.
void ConvertPixelsInto(TTexturestate kind, const TBitmapSize& size, const std::vector<std::uint8_t>& bgr,
                       bool eightBit, TTexturePixels& out);
// Both forms at once.
inline TTexturePixels ConvertPixels(TTexturestate kind, const TBitmapSize& size,
                                    const std::vector<std::uint8_t>& bgr) {
    TTexturePixels out;
    ConvertPixelsInto(kind, size, bgr, true, out);
    return out;
}

// The grey a transparent texel of a colour-keyed texture takes.
inline constexpr std::uint8_t kKeyGrey = 100;

// A picture ready for upload, read, keyed, reduced and converted to 16-bit texels (8-bit for
// coloured alpha) as its kind asks. The reduced picture stays for a conversion to 8 bits, should the
// driver refuse the 16-bit texels. Loads reuse one of these, so its buffers are allocated once.
struct TPreparedPicture {
    TBitmapSize fileSize;  // in the file
    TBitmap reduced;
    TTexturePixels pixels;
};
// Prepares the picture of a file's bytes; false, with the reason, when it cannot be read.
bool PrepareTexturePicture(std::span<const std::uint8_t> file, TTexturestate kind, std::uint8_t level,
                           TPreparedPicture& picture, std::string& fault);

}  // namespace kv
