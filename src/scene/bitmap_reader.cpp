// Texture pictures in memory: bitmap reader, reduction and conversions.
#include "scene/bitmap_reader.h"

#include <algorithm>

#include "base/little_endian.h"
#include "storage/rep_file.h"

namespace kv {

namespace {

// Offsets in the file header (14 bytes) and the information header that follows it.
constexpr std::size_t kPixelOffsetAt = 10;
constexpr std::size_t kInfoSizeAt = 14;
constexpr std::size_t kWidthAt = 18;
constexpr std::size_t kHeightAt = 22;
constexpr std::size_t kPlanesAt = 26;
constexpr std::size_t kBitCountAt = 28;
constexpr std::size_t kCompressionAt = 30;
constexpr std::size_t kColoursUsedAt = 46;
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;

// Filled by ParseLayout alone, and only once each header check has passed. size.height is positive
// by then; the sign it had in the file survives as topDown.
struct Layout {
    TBitmapSize size;
    bool topDown = false;
    std::uint32_t pixelOffset = 0;
};

// The order of the checks matters: the length test comes first so that the fixed-offset reads
// after it stay inside the file. Each refusal sets fault and returns before layout is touched.
bool ParseLayout(std::span<const std::uint8_t> file, Layout& layout, std::string& fault) {
    if (file.size() < kFileHeaderSize + kInfoHeaderSize) {
        fault = "Kopf zu kurz";
        return false;
    }
    if (file[0] != 'B' || file[1] != 'M') {
        fault = "keine Bitmap";
        return false;
    }
    const auto infoSize = le::Get<std::uint32_t>(file, kInfoSizeAt);
    const auto pixelOffset = le::Get<std::uint32_t>(file, kPixelOffsetAt);
    // The subtraction cannot wrap, because the length test above already demands 54 bytes. Longer
    // information headers pass as long as they fit in the file; only the fields of the first 40
    // bytes are read from them.
    if (infoSize < kInfoHeaderSize || infoSize > file.size() - kFileHeaderSize) {
        fault = "unbekannter Informationskopf";
        return false;
    }
    if (le::Get<std::uint16_t>(file, kPlanesAt) != 1 || le::Get<std::uint16_t>(file, kBitCountAt) != 24) {
        fault = "nicht 24 Bit";
        return false;
    }
    if (le::Get<std::uint32_t>(file, kCompressionAt) != 0) {
        fault = "komprimiert";
        return false;
    }
    // Pixels may start later than the end of the headers, and such a gap is skipped. Whether they
    // end inside the file is left to ParseBitmap.
    if (le::Get<std::uint32_t>(file, kColoursUsedAt) != 0 || pixelOffset < kFileHeaderSize + infoSize) {
        fault = "mit Palette";
        return false;
    }
    const auto width = le::Get<std::int32_t>(file, kWidthAt);
    const auto height = le::Get<std::int32_t>(file, kHeightAt);
    // Widened to 64 bits before the sign is turned: the lowest 32-bit value has no positive
    // counterpart in 32 bits. Here it becomes 2147483648 and fails the range test below.
    const std::int64_t rows = height < 0 ? -std::int64_t{height} : height;
    if (width <= 0 || width > kMaxBitmapSide || rows == 0 || rows > kMaxBitmapSide) {
        fault = "Seitenlänge außerhalb 1..16384";
        return false;
    }
    layout.size = {width, static_cast<std::int32_t>(rows)};
    layout.topDown = height < 0;
    layout.pixelOffset = pixelOffset;
    return true;
}

// Bytes 0 and 2 are tested for the same value, so the answer is the same for blue-first and
// red-first pixels.
constexpr bool IsMagenta(const std::uint8_t* p) {
    return p[0] == 255 && p[1] == 0 && p[2] == 255;
}

}  // namespace

// Looks at the headers alone, so a file whose pixels are cut off still yields its size here while
// ParseBitmap refuses it. size is written on success only.
bool ParseBitmapSize(std::span<const std::uint8_t> file, TBitmapSize& size, std::string& fault) {
    Layout layout;
    if (!ParseLayout(file, layout, fault)) return false;
    size = layout.size;
    return true;
}

bool ParseBitmap(std::span<const std::uint8_t> file, TBitmap& bitmap, std::string& fault) {
    Layout layout;
    if (!ParseLayout(file, layout, fault)) return false;
    const auto width = static_cast<std::size_t>(layout.size.width);
    const auto height = static_cast<std::size_t>(layout.size.height);
    const std::size_t rowBytes = width * 3;
    // Rounds up to a multiple of 4: a width of 5 gives 15 bytes and a stride of 16, a width of 4
    // gives 12 and needs no padding.
    const std::size_t stride = (rowBytes + 3) & ~std::size_t{3};
    // The last row needs no padding after it.
    const std::uint64_t end = std::uint64_t{layout.pixelOffset} + stride * (height - 1) + rowBytes;
    if (end > file.size()) {
        fault = "Bildpunkte abgeschnitten";
        return false;
    }
    // From here on nothing can be refused, so a failed parse leaves the caller's bitmap as it was.
    bitmap.size = layout.size;
    bitmap.bgr.resize(rowBytes * height);
    for (std::size_t row = 0; row < height; ++row) {
        // Rows go bottom-up into the buffer whatever order the file keeps.
        const std::size_t from = layout.topDown ? height - 1 - row : row;
        const std::uint8_t* source = file.data() + layout.pixelOffset + from * stride;
        std::copy(source, source + rowBytes,
                  bitmap.bgr.begin() + static_cast<std::ptrdiff_t>(row * rowBytes));
    }
    return true;
}

bool ReadPictureFile(const std::string& repository, const std::string& path,
                     std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    RepFileReader reader = OpenRepFile(repository, path);
    return reader.ok() && reader->GetFileAsMemoryStream(bytes);
}

bool ReadBitmapSize(TBitmapSize& size, const std::string& repository, const std::string& path) {
    std::vector<std::uint8_t> bytes;
    std::string fault;
    return ReadPictureFile(repository, path, bytes) && ParseBitmapSize(bytes, size, fault);
}

// buffer is replaced only when everything succeeded. The size comparison matters because the
// caller indexes the rows by the size it passed in.
bool ReadBitmapPixels(const TBitmapSize& size, const std::string& repository, const std::string& path,
                      std::vector<std::uint8_t>& buffer) {
    std::vector<std::uint8_t> bytes;
    std::string fault;
    TBitmap bitmap;
    if (!ReadPictureFile(repository, path, bytes) || !ParseBitmap(bytes, bitmap, fault) ||
        !(bitmap.size == size))
        return false;
    buffer = std::move(bitmap.bgr);
    return true;
}

// For 4096 x 16 and level 5 the result is 2, since 16 >> 2 is 4 and a third halving would give 2.
// A picture with a side already below 4 gets 0.
std::uint8_t ReductionShift(const TBitmapSize& size, std::uint8_t level) {
    // Shifts beyond 31 would be undefined; no side needs more than 14 halvings anyway.
    level = std::min<std::uint8_t>(level, 30);
    while (level > 0 && ((size.width >> level) < 4 || (size.height >> level) < 4)) --level;
    return level;
}

// One shift equals the repeated halving in ReduceBitmap, odd sides included: 1023 >> 2 is 255, and
// 1023 goes to 511, then 255.
std::int32_t ReducedWidth(const TBitmapSize& size, std::uint8_t level) {
    return size.width >> ReductionShift(size, level);
}

std::int32_t ReducedHeight(const TBitmapSize& size, std::uint8_t level) {
    return size.height >> ReductionShift(size, level);
}

// The result is never below the level passed in. 8192 x 4096 from level 0 gives 2, hence 2048 x
// 1024. 8192 x 8 stops at 1, because its height is then 4, and stays 4096 wide.
std::uint8_t FittingLevel(const TBitmapSize& size, std::uint8_t level) {
    // Raising the level further only helps while it still raises the shift.
    const auto grows = [&](std::uint8_t l) { return ReductionShift(size, l + 1) > ReductionShift(size, l); };
    while (ReducedWidth(size, level) > kMaxTextureSide && grows(level)) ++level;
    while (ReducedHeight(size, level) > kMaxTextureSide && grows(level)) ++level;
    return level;
}

void KeyBlackToMagenta(const TBitmapSize& size, std::vector<std::uint8_t>& buffer) {
    // The smaller of the two counts keeps the loop inside a buffer shorter than size promises.
    const std::size_t pixels =
        std::min(buffer.size() / 3, std::size_t(size.width) * std::size_t(size.height));
    for (std::size_t i = 0; i < pixels; ++i) {
        std::uint8_t* p = &buffer[3 * i];
        if (p[0] == 0 && p[1] == 0 && p[2] == 0) p[0] = p[2] = 255;
    }
}

void ReduceBitmap(TBitmapSize& size, std::vector<std::uint8_t>& buffer, std::uint8_t level, bool keyAware) {
    // The number of passes is fixed from the starting size, before the loop body changes size.
    for (std::uint8_t n = ReductionShift(size, level); n > 0; --n) {
        const std::size_t width = static_cast<std::size_t>(size.width);
        // An odd last column or row is dropped: of 5 columns, 2 pairs are averaged and the fifth
        // is not read.
        const std::size_t outWidth = width / 2;
        const std::size_t outHeight = static_cast<std::size_t>(size.height) / 2;
        for (std::size_t r = 0; r < outHeight; ++r) {
            for (std::size_t c = 0; c < outWidth; ++c) {
                // With width 8, r = 1 and c = 2 the four sources are pixels 20, 21, 28 and 29, and
                // the result goes to pixel 6 of the packed half-size picture.
                const std::uint8_t* quad[4] = {&buffer[3 * (2 * r * width + 2 * c)],
                                               &buffer[3 * (2 * r * width + 2 * c + 1)],
                                               &buffer[3 * ((2 * r + 1) * width + 2 * c)],
                                               &buffer[3 * ((2 * r + 1) * width + 2 * c + 1)]};
                int magenta = 0;
                if (keyAware)
                    for (const std::uint8_t* p : quad) magenta += IsMagenta(p);
                // Collected here before anything is stored, because the first output pixel
                // overwrites the first source pixel of its own four.
                std::uint8_t out[3] = {255, 0, 255};
                if (magenta < 2) {
                    for (int byte = 0; byte < 3; ++byte) {
                        int sum = 0;
                        for (const std::uint8_t* p : quad)
                            if (!(keyAware && IsMagenta(p))) sum += p[byte];
                        // The divisor is 3 or 4, as two magenta pixels never get here. With one
                        // magenta pixel and blues of 10, 20 and 31 the result is 61 / 3 = 20.
                        out[byte] = static_cast<std::uint8_t>(sum / (4 - magenta));
                    }
                }
                // The output pixel lies at or before every source pixel still to be read.
                std::copy(out, out + 3, &buffer[3 * (r * outWidth + c)]);
            }
        }
        // The next pass must see the halved size, since the rows now lie packed at the new width.
        size.width /= 2;
        size.height /= 2;
    }
    buffer.resize(std::size_t(size.width) * std::size_t(size.height) * 3);
}

// bgr must hold at least width x height x 3 bytes; it is indexed without a check.
void ConvertPixelsInto(TTexturestate kind, const TBitmapSize& size, const std::vector<std::uint8_t>& bgr,
                       bool eightBit, TTexturePixels& out) {
    out.size = size;
    const std::size_t pixels = std::size_t(size.width) * std::size_t(size.height);
    // Coloured alpha has no 16-bit form here, so its 8-bit buffer is filled whatever the caller
    // asked.
    eightBit = eightBit || kind == tx_coloredalpha;
    // A buffer not asked for stays empty; the 8-bit one is written only when asked for.
    out.bytes.resize(eightBit ? pixels * (kind == tx_solid || kind == tx_alphamap ? 3 : 4) : 0);
    out.packed.resize(kind == tx_coloredalpha ? 0 : pixels);
    switch (kind) {
        case tx_colorkeyed:
            for (std::size_t i = 0; i < pixels; ++i) {
                std::uint8_t r = bgr[3 * i + 2], g = bgr[3 * i + 1], b = bgr[3 * i];
                std::uint8_t a = 255;
                // Black is tested as well as magenta, so unkeyed pixels work too. It also catches
                // near-black pixels whose average was rounded down to 0, 0, 0.
                if ((r == 0 && g == 0 && b == 0) || (r == 255 && g == 0 && b == 255)) {
                    r = g = b = kKeyGrey;
                    a = 0;
                }
                if (eightBit) {
                    out.bytes[4 * i] = r;
                    out.bytes[4 * i + 1] = g;
                    out.bytes[4 * i + 2] = b;
                    out.bytes[4 * i + 3] = a;
                }
                // Opaque white becomes 0xFFFF. A transparent texel has 100 >> 3 = 12 in each
                // channel and no top bit, which gives 0x318C.
                out.packed[i] =
                    static_cast<std::uint16_t>((a ? 0x8000 : 0) | (r >> 3) << 10 | (g >> 3) << 5 | b >> 3);
            }
            break;
        case tx_coloredalpha:
            for (std::size_t i = 0; i < pixels; ++i) {
                // The 24 bits, red lowest, are cut into four 6-bit fields for red, green, blue and
                // alpha, each scaled by 4 to at most 252. Red 255, green 0, blue 128 gives 252,
                // 12, 0, 128: the two top bits of the red byte land in the second field.
                const std::uint32_t v = bgr[3 * i + 2] + 256u * bgr[3 * i + 1] + 65536u * bgr[3 * i];
                for (int field = 0; field < 4; ++field)
                    out.bytes[4 * i + static_cast<std::size_t>(field)] =
                        static_cast<std::uint8_t>(((v >> (6 * field)) & 63) * 4);
            }
            break;
        default:  // tx_solid, and tx_alphamap, which nothing asks for
            for (std::size_t i = 0; i < pixels; ++i) {
                const std::uint8_t r = bgr[3 * i + 2], g = bgr[3 * i + 1], b = bgr[3 * i];
                if (eightBit) {
                    out.bytes[3 * i] = r;
                    out.bytes[3 * i + 1] = g;
                    out.bytes[3 * i + 2] = b;
                }
                // Green keeps 6 bits, the others 5: red 255, green 128, blue 64 gives 0xFC08.
                out.packed[i] = static_cast<std::uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | b >> 3);
            }
            break;
    }
}

bool PrepareTexturePicture(std::span<const std::uint8_t> file, TTexturestate kind, std::uint8_t level,
                           TPreparedPicture& picture, std::string& fault) {
    TBitmap& bitmap = picture.reduced;
    if (!ParseBitmap(file, bitmap, fault)) return false;
    // Taken now, because ReduceBitmap changes bitmap.size in place.
    picture.fileSize = bitmap.size;
    level = FittingLevel(bitmap.size, level);
    // Keying must come before the reduction: black left in place would be averaged into its
    // neighbours as a colour and darken the edges of the cut-out.
    if (kind == tx_colorkeyed) KeyBlackToMagenta(bitmap.size, bitmap.bgr);
    ReduceBitmap(bitmap.size, bitmap.bgr, level, kind == tx_colorkeyed);
    ConvertPixelsInto(kind, bitmap.size, bitmap.bgr, false, picture.pixels);
    return true;
}

}  // namespace kv
