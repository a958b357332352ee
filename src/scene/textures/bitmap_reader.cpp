// Texture pictures in memory: bitmap reader, reduction and conversions.
#include "scene/textures/bitmap_reader.h"

#include <algorithm>

#include "base/little_endian.h"
#include "storage/rep_file.h"

namespace kv {

namespace {

// Offsets in the file header (14 bytes) and the information header that follows it.
constexpr std::size_t kPixelOffsetAt = 10;
// These offsets count from the start of the file, so each is 14 plus the field's place in the
// information header: the width is at 14 + 4 = 18.
constexpr std::size_t kInfoSizeAt = 14;
constexpr std::size_t kWidthAt = 18;
constexpr std::size_t kHeightAt = 22;
constexpr std::size_t kPlanesAt = 26;
constexpr std::size_t kBitCountAt = 28;
constexpr std::size_t kCompressionAt = 30;
constexpr std::size_t kColoursUsedAt = 46;
constexpr std::size_t kFileHeaderSize = 14;
// The smallest information header accepted. Longer ones pass too; their extra bytes are skipped,
// as the pixels are found through the pixel offset.
constexpr std::size_t kInfoHeaderSize = 40;

// The tests run in a fixed order and the first that fails names the fault. The length test must
// come first, as all later ones read fields from head. The layout is filled only once the header
// fields have passed, but a file with too few pixels returns false with the layout already filled.
bool ParseLayout(std::span<const std::uint8_t> head, std::uint64_t fileSize, TBitmapLayout& layout,
                 std::string& fault) {
    if (fileSize < kFileHeaderSize + kInfoHeaderSize || head.size() < kFileHeaderSize + kInfoHeaderSize) {
        fault = "Kopf zu kurz";
        return false;
    }
    if (head[0] != 'B' || head[1] != 'M') {
        fault = "keine Bitmap";
        return false;
    }
    const auto infoSize = le::Get<std::uint32_t>(head, kInfoSizeAt);
    const auto pixelOffset = le::Get<std::uint32_t>(head, kPixelOffsetAt);
    // The file has at least 54 bytes here, so the subtraction cannot wrap.
    if (infoSize < kInfoHeaderSize || infoSize > fileSize - kFileHeaderSize) {
        fault = "unbekannter Informationskopf";
        return false;
    }
    if (le::Get<std::uint16_t>(head, kPlanesAt) != 1 || le::Get<std::uint16_t>(head, kBitCountAt) != 24) {
        fault = "nicht 24 Bit";
        return false;
    }
    if (le::Get<std::uint32_t>(head, kCompressionAt) != 0) {
        fault = "komprimiert";
        return false;
    }
    // Pixels may not start inside the headers: with a 40-byte information header the offset must
    // be at least 54. A gap behind the headers is accepted.
    if (le::Get<std::uint32_t>(head, kColoursUsedAt) != 0 || pixelOffset < kFileHeaderSize + infoSize) {
        fault = "mit Palette";
        return false;
    }
    const auto width = le::Get<std::int32_t>(head, kWidthAt);
    const auto height = le::Get<std::int32_t>(head, kHeightAt);
    // A negative height marks a picture stored from the top down. It is widened before the sign
    // changes, because the smallest int32 has no positive counterpart in 32 bits.
    const std::int64_t rows = height < 0 ? -std::int64_t{height} : height;
    if (width <= 0 || width > kMaxBitmapSide || rows == 0 || rows > kMaxBitmapSide) {
        fault = "Seitenlänge außerhalb 1..16384";
        return false;
    }
    layout.size = {width, static_cast<std::int32_t>(rows)};
    layout.topDown = height < 0;
    layout.pixelOffset = pixelOffset;
    // A file shorter than its header says is refused before anything else of it is read.
    if (layout.PixelEnd() > fileSize) {
        fault = "Bildpunkte abgeschnitten";
        return false;
    }
    return true;
}

// Red and blue are tested for the same value, so the byte order of the pixel does not matter.
constexpr bool IsMagenta(const std::uint8_t* p) {
    return p[0] == 255 && p[1] == 0 && p[2] == 255;
}

// Only exact black is changed; green is 0 already, so setting the two outer bytes makes magenta. A
// pixel of 1, 0, 0 stays as it is.
void KeyPixels(std::uint8_t* p, std::size_t pixels) {
    for (std::size_t i = 0; i < pixels; ++i, p += 3)
        if (p[0] == 0 && p[1] == 0 && p[2] == 0) p[0] = p[2] = 255;
}

// Halves the picture at buffer n times in place; the result is packed at the buffer's start.
void Halve(TBitmapSize& size, std::uint8_t* buffer, std::uint8_t n, bool keyAware) {
    for (; n > 0; --n) {
        // Each pass reads rows of the old width and writes rows of half that width. An odd last
        // column or row is dropped: 5 by 3 becomes 2 by 1.
        const std::size_t width = static_cast<std::size_t>(size.width);
        const std::size_t outWidth = width / 2;
        const std::size_t outHeight = static_cast<std::size_t>(size.height) / 2;
        for (std::size_t r = 0; r < outHeight; ++r) {
            for (std::size_t c = 0; c < outWidth; ++c) {
                const std::uint8_t* quad[4] = {&buffer[3 * (2 * r * width + 2 * c)],
                                               &buffer[3 * (2 * r * width + 2 * c + 1)],
                                               &buffer[3 * ((2 * r + 1) * width + 2 * c)],
                                               &buffer[3 * ((2 * r + 1) * width + 2 * c + 1)]};
                // A block with two or more magenta pixels becomes magenta. With only one, the
                // other three are averaged, so the key colour does not bleed into the edge: 10, 20
                // and 31 give 61 / 3 = 20. Without keyAware the count stays 0 and the sum is
                // divided by 4.
                int magenta = 0;
                if (keyAware)
                    for (const std::uint8_t* p : quad) magenta += IsMagenta(p);
                std::uint8_t out[3] = {255, 0, 255};
                if (magenta < 2) {
                    for (int byte = 0; byte < 3; ++byte) {
                        int sum = 0;
                        for (const std::uint8_t* p : quad)
                            if (!(keyAware && IsMagenta(p))) sum += p[byte];
                        out[byte] = static_cast<std::uint8_t>(sum / (4 - magenta));
                    }
                }
                // The output pixel lies at or before every source pixel still to be read.
                std::copy(out, out + 3, &buffer[3 * (r * outWidth + c)]);
            }
        }
        // The size has to follow each pass, since the next one takes its row length from it.
        size.width /= 2;
        size.height /= 2;
    }
}

// Rows read at once: about this many bytes, and never fewer rows than one halving block needs.
constexpr std::size_t kRowsChunkBytes = 1 << 20;

}  // namespace

bool TPictureMemory::Read(std::uint64_t offset, std::uint8_t* out, std::size_t count) {
    // Compared by subtraction, because offset + count could wrap round; the first test keeps the
    // subtraction from going below 0.
    if (offset > file_.size() || count > file_.size() - offset) return false;
    std::copy_n(file_.data() + offset, count, out);
    return true;
}

TServedPicture::TServedPicture(const std::string& repository, const std::string& path)
    : reader_(OpenRepFile(repository, path)) {}

std::uint64_t TServedPicture::Size() {
    // A failed open and a negative size both count as 0 bytes, which ReadBitmapLayout never
    // accepts as a bitmap.
    const std::int64_t size = reader_.ok() ? reader_->ServedSize() : -1;
    return size < 0 ? 0 : static_cast<std::uint64_t>(size);
}

bool TServedPicture::Read(std::uint64_t offset, std::uint8_t* out, std::size_t count) {
    // An offset above INT64_MAX would turn negative in the cast, so it is refused first.
    return reader_.ok() && offset <= static_cast<std::uint64_t>(INT64_MAX) &&
           reader_->ReadServedBytes(static_cast<std::int64_t>(offset), out, count);
}

// Reads at most the 54 header bytes, so a picture's size can be had without loading its pixels. A
// shorter file is read as far as it goes and then refused by ParseLayout.
bool ReadBitmapLayout(TPictureBytes& file, TBitmapLayout& layout, std::string& fault) {
    const std::uint64_t size = file.Size();
    std::uint8_t head[kFileHeaderSize + kInfoHeaderSize] = {};
    const std::size_t got = static_cast<std::size_t>(std::min<std::uint64_t>(size, sizeof head));
    if (!file.Read(0, head, got)) {
        fault = "nicht lesbar";
        return false;
    }
    return ParseLayout(std::span<const std::uint8_t>(head, got), size, layout, fault);
}

// Rows are numbered from the bottom of the picture, whichever way the file stores them, and arrive
// in out without padding. The stage is a work buffer of the caller, so repeated calls can reuse
// its memory.
bool ReadBitmapRows(TPictureBytes& file, const TBitmapLayout& layout, std::int32_t first, std::int32_t count,
                    std::uint8_t* out, std::vector<std::uint8_t>& stage) {
    if (count <= 0) return true;
    // Written as a subtraction so that first + count cannot overflow.
    if (first < 0 || count > layout.size.height - first) return false;
    const std::size_t rowBytes = layout.RowBytes();
    const std::size_t stride = layout.Stride();
    // The rows in file order: bottom-up rows run backwards through a top-down file.
    const std::int32_t low = layout.topDown ? layout.size.height - first - count : first;
    // In a top-down file of 100 rows, first 10 and count 20 give low 70: file rows 70 to 89 hold
    // the wanted rows 29 down to 10.
    const std::uint64_t from = layout.pixelOffset + stride * std::size_t(low);
    // The last row is read without its padding. A row of 5 pixels has 15 bytes in a stride of 16,
    // so three rows take 2 * 16 + 15 = 47 bytes.
    const std::size_t bytes = stride * std::size_t(count - 1) + rowBytes;
    // Rows without padding and already in the wanted order need no detour through the stage.
    if (!layout.topDown && stride == rowBytes) return file.Read(from, out, bytes);
    stage.resize(bytes);
    if (!file.Read(from, stage.data(), bytes)) return false;
    for (std::int32_t row = 0; row < count; ++row) {
        // For a top-down file the staged rows are taken from the last to the first, which turns
        // them bottom-up.
        const std::size_t at = std::size_t(layout.topDown ? count - 1 - row : row) * stride;
        std::copy_n(stage.data() + at, rowBytes, out + std::size_t(row) * rowBytes);
    }
    return true;
}

bool ParseBitmapSize(std::span<const std::uint8_t> file, TBitmapSize& size, std::string& fault) {
    TPictureMemory bytes(file);
    TBitmapLayout layout;
    if (!ReadBitmapLayout(bytes, layout, fault)) return false;
    size = layout.size;
    return true;
}

// The size and the buffer are set before the rows are read, so after a failed read they may have
// changed already.
bool ParseBitmap(std::span<const std::uint8_t> file, TBitmap& bitmap, std::string& fault) {
    TPictureMemory bytes(file);
    TBitmapLayout layout;
    if (!ReadBitmapLayout(bytes, layout, fault)) return false;
    bitmap.size = layout.size;
    bitmap.bgr.resize(layout.RowBytes() * std::size_t(layout.size.height));
    std::vector<std::uint8_t> stage;
    return ReadBitmapRows(bytes, layout, 0, layout.size.height, bitmap.bgr.data(), stage);
}

bool ReadBitmapSize(TBitmapSize& size, const std::string& repository, const std::string& path) {
    TServedPicture file(repository, path);
    TBitmapLayout layout;
    std::string fault;
    if (!file.ok() || !ReadBitmapLayout(file, layout, fault)) return false;
    size = layout.size;
    return true;
}

bool ReadBitmapPixels(const TBitmapSize& size, const std::string& repository, const std::string& path,
                      std::vector<std::uint8_t>& buffer) {
    TServedPicture file(repository, path);
    TBitmapLayout layout;
    std::string fault;
    // The size must still equal the one the caller passes; a picture with other measures is
    // refused before the buffer is touched.
    if (!file.ok() || !ReadBitmapLayout(file, layout, fault) || !(layout.size == size)) return false;
    buffer.resize(layout.RowBytes() * std::size_t(size.height));
    std::vector<std::uint8_t> stage;
    return ReadBitmapRows(file, layout, 0, size.height, buffer.data(), stage);
}

// Gives the largest shift up to level that leaves both sides at least 4 pixels. For 64 by 16 at
// level 3 the height would be 2, so the shift becomes 2 and the height 4. A side already below 4
// gives shift 0.
std::uint8_t ReductionShift(const TBitmapSize& size, std::uint8_t level) {
    // Shifts beyond 31 would be undefined; no side needs more than 14 halvings anyway.
    level = std::min<std::uint8_t>(level, 30);
    while (level > 0 && ((size.width >> level) < 4 || (size.height >> level) < 4)) --level;
    return level;
}

std::int32_t ReducedWidth(const TBitmapSize& size, std::uint8_t level) {
    return size.width >> ReductionShift(size, level);
}

std::int32_t ReducedHeight(const TBitmapSize& size, std::uint8_t level) {
    return size.height >> ReductionShift(size, level);
}

// The result can still exceed kMaxTextureSide: a picture of 16384 by 4 has shift 0 at every level,
// so the level comes back unchanged. The test with grows is what ends the loops in such a case.
std::uint8_t FittingLevel(const TBitmapSize& size, std::uint8_t level) {
    // Raising the level further only helps while it still raises the shift.
    const auto grows = [&](std::uint8_t l) { return ReductionShift(size, l + 1) > ReductionShift(size, l); };
    while (ReducedWidth(size, level) > kMaxTextureSide && grows(level)) ++level;
    while (ReducedHeight(size, level) > kMaxTextureSide && grows(level)) ++level;
    return level;
}

void KeyBlackToMagenta(const TBitmapSize& size, std::vector<std::uint8_t>& buffer) {
    // The smaller count keeps the loop inside the buffer when it holds fewer pixels than the size
    // says.
    KeyPixels(buffer.data(), std::min(buffer.size() / 3, std::size_t(size.width) * std::size_t(size.height)));
}

void ReduceBitmap(TBitmapSize& size, std::vector<std::uint8_t>& buffer, std::uint8_t level, bool keyAware) {
    // The shift is worked out from the full size before Halve changes it; the resize below then
    // uses the reduced size.
    Halve(size, buffer.data(), ReductionShift(size, level), keyAware);
    buffer.resize(std::size_t(size.width) * std::size_t(size.height) * 3);
}

void ConvertPixelsInto(TTexturestate kind, const TBitmapSize& size, const std::vector<std::uint8_t>& bgr,
                       bool eightBit, TTexturePixels& out) {
    out.size = size;
    const std::size_t pixels = std::size_t(size.width) * std::size_t(size.height);
    // tx_coloredalpha has no packed form, so its bytes are written whether asked for or not.
    eightBit = eightBit || kind == tx_coloredalpha;
    // A buffer not asked for stays empty; the 8-bit one is written only when asked for.
    out.bytes.resize(eightBit ? pixels * (kind == tx_solid || kind == tx_alphamap ? 3 : 4) : 0);
    out.packed.resize(kind == tx_coloredalpha ? 0 : pixels);
    switch (kind) {
        case tx_colorkeyed:
            for (std::size_t i = 0; i < pixels; ++i) {
                std::uint8_t r = bgr[3 * i + 2], g = bgr[3 * i + 1], b = bgr[3 * i];
                std::uint8_t a = 255;
                // Black and magenta both count as see-through. They get the key grey with alpha 0,
                // so neither colour remains in the result.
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
                // One alpha bit, then five bits each for red, green and blue. Opaque 255, 128, 8
                // gives 0x8000 + 0x7C00 + 0x0200 + 1 = 0xFE01.
                out.packed[i] =
                    static_cast<std::uint16_t>((a ? 0x8000 : 0) | (r >> 3) << 10 | (g >> 3) << 5 | b >> 3);
            }
            break;
        case tx_coloredalpha:
            for (std::size_t i = 0; i < pixels; ++i) {
                // The 24 colour bits, red lowest, are cut into four fields of six bits, each
                // multiplied by 4 to span 0 to 252. Pure red, 255, gives 252, 12, 0, 0.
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
                // Green keeps six bits here and there is no alpha: 255, 128, 8 gives 0xF800 +
                // 0x0400 + 1 = 0xFC01.
                out.packed[i] = static_cast<std::uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | b >> 3);
            }
            break;
    }
}

// Runs the whole path from file to texture pixels: check the header, read a group of blocks, key
// it, halve it, and convert once all blocks are done. The row buffers belong to the picture, so a
// caller that passes the same one again reuses their memory. After a failed read the picture is
// partly filled.
bool PrepareTexturePicture(TPictureBytes& file, TTexturestate kind, std::uint8_t level,
                           TPreparedPicture& picture, std::string& fault) {
    TBitmapLayout layout;
    if (!ReadBitmapLayout(file, layout, fault)) return false;
    picture.fileSize = layout.size;
    const bool keyed = kind == tx_colorkeyed;
    // Each output row comes from a block of 2^n rows and depends on nothing else, so the picture is
    // read a few blocks at a time and reduced block by block; rows past the last whole block are
    // dropped by the halving anyway and never read.
    const std::uint8_t n = TextureHalvings(layout.size, level);
    const std::int32_t block = std::int32_t{1} << n;
    const std::size_t rowBytes = layout.RowBytes();
    // With 1003 rows and n = 2 there are 250 blocks of 4 rows; the 3 topmost rows are left out.
    const std::int32_t blocks = layout.size.height >> n;
    // At least one block, or the loop below would not advance. For a width of 1024 and n = 2 a
    // block has 4 * 3072 = 12288 bytes, so 85 blocks are read at once.
    const std::int32_t blocksAtOnce = std::max<std::int32_t>(
        1, static_cast<std::int32_t>(kRowsChunkBytes / (rowBytes * std::size_t(block))));
    TBitmap& reduced = picture.reduced;
    reduced.size = {layout.size.width >> n, blocks};
    const std::size_t outRowBytes = std::size_t(reduced.size.width) * 3;
    reduced.bgr.resize(outRowBytes * std::size_t(blocks));
    for (std::int32_t at = 0; at < blocks; at += blocksAtOnce) {
        // The last group takes what is left: 250 blocks run as 85, 85 and 80.
        const std::int32_t count = std::min(blocksAtOnce, blocks - at);
        // Unreduced rows go straight to their place; others through the row buffer.
        std::uint8_t* rows = reduced.bgr.data() + std::size_t(at) * outRowBytes;
        if (n > 0) {
            picture.rows.resize(rowBytes * std::size_t(block) * std::size_t(count));
            rows = picture.rows.data();
        }
        if (!ReadBitmapRows(file, layout, at * block, count * block, rows, picture.stage)) {
            fault = "nicht lesbar";
            return false;
        }
        // Keying has to come before the halving, as Halve only recognises magenta; black would
        // otherwise be averaged into the neighbouring pixels.
        if (keyed) KeyPixels(rows, std::size_t(layout.size.width) * std::size_t(block) * std::size_t(count));
        if (n == 0) continue;
        for (std::int32_t b = 0; b < count; ++b) {
            std::uint8_t* from = rows + std::size_t(b) * rowBytes * std::size_t(block);
            // A fresh size for each block, since Halve changes it. After n halvings the block is a
            // single row, packed at the block's start.
            TBitmapSize size{layout.size.width, block};
            Halve(size, from, n, keyed);
            std::copy_n(from, outRowBytes, reduced.bgr.data() + std::size_t(at + b) * outRowBytes);
        }
    }
    // The 8-bit form is not asked for, so only tx_coloredalpha fills the bytes; the other kinds
    // fill the packed pixels.
    ConvertPixelsInto(kind, reduced.size, reduced.bgr, false, picture.pixels);
    return true;
}

bool PrepareTexturePicture(std::span<const std::uint8_t> file, TTexturestate kind, std::uint8_t level,
                           TPreparedPicture& picture, std::string& fault) {
    // Wraps the bytes as a picture source, so pictures in memory go through the same checks and
    // steps as those from a file.
    TPictureMemory bytes(file);
    return PrepareTexturePicture(bytes, kind, level, picture, fault);
}

}  // namespace kv
