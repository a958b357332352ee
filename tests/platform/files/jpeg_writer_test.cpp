// JPEG pictures: encoded in memory at the quality asked for, written in one step, and refused cleanly.
#include "platform/files/jpeg_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/jpeg_bytes.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

// Checks the JPEG encoder and the file writer against small generated pictures. Bild fills w * h *
// 3 bytes with 255 and zeroes every seventh; 7 and 3 share no factor, so the zeros move through
// the three channels. The encoder's bytes are examined in memory, then serve as the reference for
// the written file, and listing the temporary folder shows leftovers.
platform::RgbPicture Bild(std::int32_t w, std::int32_t h) {
    platform::RgbPicture picture{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 3), 255)};
    for (std::size_t i = 0; i < picture.pixels.size(); i += 7) picture.pixels[i] = 0;
    return picture;
}

TEST(JpegWriter, TheQualityChoosesTheQuantisers) {
    const test::Bytes q80 = platform::EncodeJpeg(Bild(40, 30), 80);
    ASSERT_GT(q80.size(), 4u);
    EXPECT_EQ(q80[0], 0xFF);
    EXPECT_EQ(q80[1], 0xD8);
    EXPECT_EQ(q80[q80.size() - 2], 0xFF);
    EXPECT_EQ(q80[q80.size() - 1], 0xD9);
    // Quality 80 scales the base value 16 by 200 - 2 * 80 = 40 percent, and 6.4 becomes 6; quality
    // 50 scales by 100 percent and keeps 16.
    EXPECT_EQ(test::FirstLuminanceQuantiser(q80), 6);  // 16 x 40 %
    EXPECT_EQ(test::FirstLuminanceQuantiser(platform::EncodeJpeg(Bild(40, 30), 50)), 16);
}

TEST(JpegWriter, WritesTheFileInOneStep) {
    test::TempDir dir;
    const std::string file = dir.File("bild.jpg");
    std::string error;
    ASSERT_TRUE(platform::WriteJpeg(file, Bild(8, 8), 80, &error)) << error;
    // Encoding again for the comparison relies on equal input giving equal bytes.
    EXPECT_EQ(test::ReadFileBytes(file), platform::EncodeJpeg(Bild(8, 8), 80));
    EXPECT_EQ(test::EntryNames(dir.Path()), std::vector<std::string>{"bild.jpg"});
}

TEST(JpegWriter, ABadPictureOrPlaceFailsWithoutLeavingAFile) {
    test::TempDir dir;
    struct Fall {
        platform::RgbPicture bild;
        std::string datei;
        int qualitaet;
    };
    platform::RgbPicture kurz = Bild(8, 8);
    // Leaves 191 bytes where 8 * 8 * 3 = 192 are needed.
    kurz.pixels.pop_back();
    std::filesystem::create_directory(dir.Path() / "ordner.jpg");
    for (const Fall& f : {Fall{Bild(0, 8), dir.File("leer.jpg"), 80}, Fall{kurz, dir.File("kurz.jpg"), 80},
                          Fall{Bild(8, 8), dir.File("q.jpg"), 0},
                          Fall{Bild(8, 8), dir.File("fehlt/bild.jpg"), 80},  // no such folder
                          Fall{Bild(8, 8), dir.File("ordner.jpg"), 80}}) {   // a folder by the name
        std::string error;
        EXPECT_FALSE(platform::WriteJpeg(f.datei, f.bild, f.qualitaet, &error)) << f.datei;
        EXPECT_FALSE(error.empty()) << f.datei;
    }
    // Checked once after all the cases, so a leftover from any of them would show here.
    EXPECT_EQ(test::EntryNames(dir.Path()), std::vector<std::string>{"ordner.jpg"});
}

}  // namespace
}  // namespace kv
