// Bitmap files made in memory for the texture tests: 24-bit pictures of any size, and the layouts the
// reader must refuse (palette, compression, other bit counts, bad offsets), field for field.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/little_endian.h"
#include "scene/textures/bitmap_reader.h"
#include "support/file_bytes.h"

namespace kv::test {

struct Bgr {
    std::uint8_t b = 0, g = 0, r = 0;
};

// What a test may change of a bitmap file's layout.
struct BitmapLayout {
    bool topDown = false;  // a negative height: rows stored from the top
    std::uint16_t bitCount = 24;
    std::uint32_t compression = 0;  // 1 is RLE8
    std::uint32_t coloursUsed = 0;  // a palette of that many entries follows the header
    std::int64_t pixelOffset = -1;  // -1: right after the headers and the palette
    std::int64_t offsetField = -1;  // else: the offset the header names, wherever the pixels are
};

// A bitmap of width x height; pixel(x, y) gives the colour with y = 0 the bottom row. Rows are
// padded to 4 bytes as the format asks.
inline std::vector<std::uint8_t> MakeBitmap(std::int32_t width, std::int32_t height,
                                            const std::function<Bgr(int x, int y)>& pixel,
                                            const BitmapLayout& layout = {}) {
    const std::size_t bytesPerPixel = layout.bitCount / 8 ? layout.bitCount / 8 : 1;
    const std::size_t stride = (std::size_t(width < 0 ? 0 : width) * bytesPerPixel + 3) & ~std::size_t{3};
    const std::size_t rows = std::size_t(height < 0 ? -std::int64_t{height} : height);
    const std::size_t palette = std::size_t{layout.coloursUsed} * 4;
    const std::size_t offset = layout.pixelOffset >= 0 ? std::size_t(layout.pixelOffset) : 54 + palette;
    std::vector<std::uint8_t> file(std::max<std::size_t>(offset, 54 + palette) + stride * rows, 0);
    file[0] = 'B';
    file[1] = 'M';
    le::Put<std::uint32_t>(file, 2, static_cast<std::uint32_t>(file.size()));
    le::Put<std::uint32_t>(file, 10,
                           static_cast<std::uint32_t>(layout.offsetField >= 0 ? layout.offsetField : offset));
    le::Put<std::uint32_t>(file, 14, 40);
    le::Put<std::int32_t>(file, 18, width);
    le::Put<std::int32_t>(file, 22, layout.topDown ? -height : height);
    le::Put<std::uint16_t>(file, 26, 1);
    le::Put<std::uint16_t>(file, 28, layout.bitCount);
    le::Put<std::uint32_t>(file, 30, layout.compression);
    le::Put<std::uint32_t>(file, 46, layout.coloursUsed);
    if (pixel && layout.bitCount == 24)
        for (std::size_t row = 0; row < rows && offset + stride * rows <= file.size(); ++row) {
            const int y = layout.topDown ? int(rows - 1 - row) : int(row);
            for (int x = 0; x < width; ++x) {
                const Bgr c = pixel(x, y);
                std::uint8_t* p = &file[offset + row * stride + std::size_t(x) * 3];
                p[0] = c.b;
                p[1] = c.g;
                p[2] = c.r;
            }
        }
    return file;
}

// One colour everywhere.
inline std::vector<std::uint8_t> PlainBitmap(std::int32_t width, std::int32_t height,
                                             Bgr colour = {90, 120, 150}) {
    return MakeBitmap(width, height, [colour](int, int) { return colour; });
}

// A picture file through the file layer that claims size bytes, of which the first are those given
// and the rest zeros that are never stored (a huge tail, or fewer bytes than the header names), and
// counts what a reader takes of it.
class CountingPictureBytes final : public TPictureBytes {
public:
    CountingPictureBytes(std::vector<std::uint8_t> head, std::uint64_t size)
        : head_(std::move(head)), size_(size) {}
    std::uint64_t Size() override { return size_; }
    bool Read(std::uint64_t offset, std::uint8_t* out, std::size_t count) override {
        if (offset > size_ || count > size_ - offset) return false;
        bytesRead += count;
        farthest = std::max<std::uint64_t>(farthest, offset + count);
        const std::uint64_t stored =
            offset < head_.size() ? std::min<std::uint64_t>(count, head_.size() - offset) : 0;
        std::copy_n(head_.data() + offset, stored, out);
        std::fill(out + stored, out + count, std::uint8_t{0});
        return true;
    }

    std::uint64_t bytesRead = 0;  // all bytes read
    std::uint64_t farthest = 0;   // the end of the farthest read

private:
    std::vector<std::uint8_t> head_;
    std::uint64_t size_;
};

// Writes a picture file under a folder, making the folders of its path.
inline void WritePicture(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    WriteFileBytes(path.string(), bytes);
}

}  // namespace kv::test
