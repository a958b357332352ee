// Screenshot pictures: the first free number, the base name with ".jpg", overwriting with start 0, the
// copied area and the quality.
#include "output/screenshot.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/runtime_error.h"
#include "support/file_bytes.h"
#include "support/jpeg_bytes.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

// The unnamed stream is destroyed at the end of the statement, so the file is closed and on disk
// before the next name lookup.
void Touch(const std::string& file) {
    std::ofstream(file) << "x";
}

TEST(ScreenshotFileName, TakesTheFirstFreeNumber) {
    test::TempDir dir;
    const std::string base = dir.File("screenshot_");
    Touch(base + "1.jpg");
    Touch(base + "3.jpg");
    EXPECT_EQ(ScreenshotFileName(base, 1), base + "2.jpg");
    // A base that already ends in ".jpg" gives the same result: the number goes before the
    // extension, which is not doubled.
    EXPECT_EQ(ScreenshotFileName(base + ".jpg", 1), base + "2.jpg");
    EXPECT_EQ(ScreenshotFileName(base, 0), base + ".jpg");
    Touch(base + "2.jpg");
    // With 1, 2 and 3 taken, the search that starts at 1 reaches 4.
    EXPECT_EQ(ScreenshotFileName(base, 1), base + "4.jpg");
}

TEST(ScreenshotArea, CopiesFromTheTopLeftAndIsBlackBeyond) {
    const platform::RgbPicture source{2, 1, {1, 2, 3, 4, 5, 6}};
    const platform::RgbPicture area = ScreenshotArea(source, 3, 2);
    // The 3 x 2 area holds 18 bytes: the six source bytes and one black pixel in the first row,
    // then three black pixels in the second.
    EXPECT_EQ(area.pixels, (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ScreenshotArea(source, 1, 1).pixels, (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(SaveScreenJpeg, WritesQualityFiftyAndOverwritesOnlyWithStartZero) {
    test::TempDir dir;
    const std::string base = dir.File("screenshot_");
    // 4 x 4 pixels of three bytes each make the 48 values.
    const platform::RgbPicture source{4, 4, std::vector<std::uint8_t>(48, 200)};
    SaveScreenJpeg(source, base, 4, 1, 4);
    SaveScreenJpeg(source, base, 4, 1, 4);
    EXPECT_EQ(test::EntryNames(dir.Path()),
              (std::vector<std::string>{"screenshot_1.jpg", "screenshot_2.jpg"}));
    // At quality 50 the standard JPEG luminance table is used unscaled, and its first entry is 16.
    EXPECT_EQ(test::FirstLuminanceQuantiser(test::ReadFileBytes(base + "1.jpg")), 16);
    SaveScreenJpeg(source, base, 4, 0, 4);
    SaveScreenJpeg(source, base, 4, 0, 4);
    // Two saves with start 0 add one unnumbered file to the two numbered ones, so the second save
    // must have replaced the first.
    EXPECT_EQ(test::EntryNames(dir.Path()).size(), 3u);
}

TEST(SaveScreenJpeg, AnUnwritableFolderRaisesTheFileError) {
    test::TempDir dir;
    const platform::RgbPicture source{1, 1, {0, 0, 0}};
    try {
        SaveScreenJpeg(source, dir.File("missing/screenshot_"), 1, 1, 1);
        // Without this line the test would pass when nothing is thrown.
        ADD_FAILURE() << "no error";
    } catch (const EInOutError& error) {
        // The file named once, the system's reason once.
        EXPECT_EQ(std::string(error.what()),
                  dir.File("missing/screenshot_1.jpg") + ": No such file or directory");
    }
}

}  // namespace
}  // namespace kv
