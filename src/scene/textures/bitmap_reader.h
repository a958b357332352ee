// Texture pictures in memory: the 24-bit bitmap reader, the box-filter reduction and the conversions
// of each texture kind into the pixels OpenGL takes. No GL here, so tools and fuzzers run it alone.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "storage/database.h"  // TTexturestate
#include "storage/rep_file.h"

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

// Random access to the bytes of one picture file. Readers take the header first and then only the
// rows they need, so a file's size never decides how much is read or held.
class TPictureBytes {
public:
    virtual ~TPictureBytes() = default;
    // The size of the file in bytes.
    virtual std::uint64_t Size() = 0;
    // Reads count bytes from offset into out; false when they cannot be read.
    virtual bool Read(std::uint64_t offset, std::uint8_t* out, std::size_t count) = 0;
};

// The bytes of a file already in memory.
class TPictureMemory final : public TPictureBytes {
public:
    explicit TPictureMemory(std::span<const std::uint8_t> file) : file_(file) {}
    std::uint64_t Size() override { return file_.size(); }
    bool Read(std::uint64_t offset, std::uint8_t* out, std::size_t count) override;

private:
    std::span<const std::uint8_t> file_;
};

// A picture served as for the archives (disk file first, then the repository).
class TServedPicture final : public TPictureBytes {
public:
    TServedPicture(const std::string& repository, const std::string& path);
    // The picture was found and opened.
    bool ok() const { return reader_.ok(); }
    std::uint64_t Size() override;
    bool Read(std::uint64_t offset, std::uint8_t* out, std::size_t count) override;

private:
    RepFileReader reader_;
};

// Where the pixels of a bitmap file lie.
struct TBitmapLayout {
    TBitmapSize size;
    bool topDown = false;  // rows stored from the top (a negative height in the header)
    std::uint32_t pixelOffset = 0;
    // Bytes of one row of pixels, and of one row in the file (padded to 4 bytes).
    std::size_t RowBytes() const { return std::size_t(size.width) * 3; }
    std::size_t Stride() const { return (RowBytes() + 3) & ~std::size_t{3}; }
    // The end of the last row's pixels (the last row needs no padding after it).
    std::uint64_t PixelEnd() const {
        return pixelOffset + Stride() * std::size_t(size.height - 1) + RowBytes();
    }
};

// Reads the headers of a bitmap file and checks them against its size. False, with the reason, for
// anything but an uncompressed 24-bit bitmap without palette whose sides lie in 1..16384 (a negative
// height is the same picture stored top-down) and whose pixels lie wholly in the file.
bool ReadBitmapLayout(TPictureBytes& file, TBitmapLayout& layout, std::string& fault);
// Reads rows first .. first + count - 1 (0 the bottom row) into out, bottom-up, tightly packed;
// stage holds what is read before the rows are moved into place.
bool ReadBitmapRows(TPictureBytes& file, const TBitmapLayout& layout, std::int32_t first, std::int32_t count,
                    std::uint8_t* out, std::vector<std::uint8_t>& stage);

// The size in the information header of a bitmap file, checked as ReadBitmapLayout checks it.
bool ParseBitmapSize(std::span<const std::uint8_t> file, TBitmapSize& size, std::string& fault);
// The whole picture: pixels from the offset the header names, rows with their padding to 4 bytes.
// False, with the reason, when the header is refused or the pixels do not lie wholly in the file.
bool ParseBitmap(std::span<const std::uint8_t> file, TBitmap& bitmap, std::string& fault);

// The size of a picture file from its header; false when it cannot be found or its header is refused.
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
    // Rows on their way from the file: a few at a time, so a large picture is reduced as it is read
    // and never held whole.
    std::vector<std::uint8_t> rows;
    std::vector<std::uint8_t> stage;
};
// The number of halvings a picture of this size takes on its way to a texture, asked for at level.
inline std::uint8_t TextureHalvings(const TBitmapSize& size, std::uint8_t level) {
    return ReductionShift(size, FittingLevel(size, level));
}
// Prepares the picture of a file; false, with the reason, when it cannot be read.
bool PrepareTexturePicture(TPictureBytes& file, TTexturestate kind, std::uint8_t level,
                           TPreparedPicture& picture, std::string& fault);
// The same for a file's bytes in memory.
bool PrepareTexturePicture(std::span<const std::uint8_t> file, TTexturestate kind, std::uint8_t level,
                           TPreparedPicture& picture, std::string& fault);

}  // namespace kv
