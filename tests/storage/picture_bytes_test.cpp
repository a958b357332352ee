// The bytes a picture decoder is given: measured by the picture's own structure, never past its end,
// and refused when the file is shorter than its header says or larger than its picture can be.
#include "storage/picture_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/jpeg_writer.h"
#include "support/bitmap_fixture.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using test::Bytes;

// The bytes of a PNG file of its signature and the given chunks (the checksums play no part here).
Bytes Png(std::uint32_t width, std::uint32_t height, std::uint32_t dataLength) {
    Bytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    const auto chunk = [&](const char* type, const Bytes& data) {
        for (int shift = 24; shift >= 0; shift -= 8)
            png.push_back(static_cast<std::uint8_t>(data.size() >> shift));
        png.insert(png.end(), type, type + 4);
        png.insert(png.end(), data.begin(), data.end());
        png.insert(png.end(), 4, 0);
    };
    Bytes header(13, 0);
    for (int i = 0; i < 4; ++i) {
        header[std::size_t(i)] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
        header[std::size_t(4 + i)] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
    }
    chunk("IHDR", header);
    chunk("IDAT", Bytes(dataLength, 0x55));
    chunk("IEND", {});
    return png;
}

Bytes Jpeg() {
    platform::RgbPicture picture{16, 8, {}};
    for (int i = 0; i < 16 * 8 * 3; ++i) picture.pixels.push_back(static_cast<std::uint8_t>(i * 37));
    return platform::EncodeJpeg(picture, 80);
}

class PictureBytesTest : public ::testing::Test {
protected:
    // Writes the bytes, then makes the file size bytes long: a longer file has a sparse tail of zeros.
    std::string File(const Bytes& bytes, std::uint64_t size) {
        const std::string name = (dir.Path() / ("p" + std::to_string(files++))).string();
        test::WriteFileBytes(name, bytes);
        fs::resize_file(name, size);
        return name;
    }

    test::TempDir dir;
    int files = 0;
};

TEST_F(PictureBytesTest, APictureIsReadUpToItsEndAndNoFurther) {
    constexpr std::uint64_t kTail = std::uint64_t{256} << 20;  // sparse: no disk space
    const Bytes jpeg = Jpeg();
    ASSERT_GT(jpeg.size(), 100u);
    const struct {
        const char* kind;
        Bytes picture;
    } cases[] = {
        {"24-bit bitmap", test::PlainBitmap(5, 3)},
        {"8-bit bitmap with a palette", test::MakeBitmap(6, 4, nullptr, {.bitCount = 8, .coloursUsed = 256})},
        {"JPEG", jpeg},
        {"PNG", Png(4, 4, 300)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string name = File(c.picture, c.picture.size() + kTail);
        const std::uint64_t before = test::BytesReadSoFar();
        Bytes bytes;
        ASSERT_TRUE(ReadPictureBytes("", name, bytes));
        EXPECT_EQ(bytes, c.picture);
        EXPECT_LT(test::BytesReadSoFar() - before, c.picture.size() + (std::uint64_t{256} << 10));
    }
}

TEST_F(PictureBytesTest, AFileThatCannotHoldItsPictureIsRefused) {
    const Bytes bitmap = test::PlainBitmap(64, 64);
    Bytes endless = Jpeg();
    endless.resize(endless.size() - 2);  // no end-of-image marker: zeros follow the coded data
    const struct {
        const char* what;
        Bytes head;
        std::uint64_t size;
        const char* fault;
    } cases[] = {
        {"bitmap cut short", bitmap, bitmap.size() - 1, "Bildpunkte abgeschnitten"},
        {"JPEG of 16 x 8 going on for 64 MiB", endless, std::uint64_t{64} << 20, "JPEG größer als sein Bild"},
        {"PNG cut inside its last chunk", Png(4, 4, 300), Png(4, 4, 300).size() - 1,
         "Bildpunkte abgeschnitten"},
        {"an unknown kind larger than any picture",
         {'G', 'I', 'F', '8'},
         kMaxUnmeasuredPictureBytes + 1,
         "zu groß"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = File(c.head, c.size);
        const std::uint64_t before = test::BytesReadSoFar();
        CRepFile file;
        ASSERT_TRUE(file.OpenFileForRead(name));
        Bytes bytes;
        std::string fault;
        EXPECT_FALSE(ReadPictureBytes(file, bytes, fault));
        EXPECT_EQ(fault, c.fault);
        EXPECT_TRUE(bytes.empty());
        EXPECT_LT(test::BytesReadSoFar() - before, std::uint64_t{2} << 20);
        file.CloseFile();
    }
}

}  // namespace
}  // namespace kv
