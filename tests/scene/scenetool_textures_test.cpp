// scenetool textures against the build's program folder and against a copy with faults.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "storage/rep_writer.h"
#include "support/bitmap_fixture.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// A newline at the very end adds no empty entry, so the last element is the tool's summary line.
// Empty output gives an empty list.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The first match wins, and "" stands for none, which is what the tests compare against.
std::string LineOf(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& line : lines)
        if (line.find(part) != std::string::npos) return line;
    return "";
}

TEST(ScenetoolTest, TexturesOnTheBuildsFolderFindsEveryPicture) {
    std::string out;
    EXPECT_EQ(test::RunCommand(std::string(KV_SCENETOOL_PATH) + " textures 2>/dev/null", out), 0);
    const std::vector<std::string> lines = Lines(out);
    // 948 request lines and the summary. Error output is discarded above so that it cannot change
    // the count, and the assertion stops the test before front() and back() meet an empty list.
    ASSERT_EQ(lines.size(), 949u);
    EXPECT_EQ(lines.back(), "948 requests, 309 names, 0 missing, 0 unreadable, 309 textures");
    // rfind from position 0 that returns 0 means "starts with"; the rest of the line is left open.
    EXPECT_EQ(lines.front().rfind("1 MATERIAL\\TEXTUREN\\RAUM\\WAND\\ Wand.bmp solid linear ", 0), 0u)
        << lines.front();
}

TEST(ScenetoolTest, TexturesNamesAMissingPictureAndShowsTheReduction) {
    // A program folder whose archive lacks the ceiling, and whose wall picture on disk is 4096 x 128.
    test::TempDir tmp;
    const fs::path stage = tmp.Path() / "stage";
    const fs::path program = tmp.Path() / "program";
    // Works on a copy, so the build's own pictures keep their ceiling.
    fs::copy(KV_SAMPLE_PICTURES_STAGE, stage, fs::copy_options::recursive);
    // remove returns false for a file that is not there, so a renamed sample picture fails here.
    // It must happen before the archive is packed.
    ASSERT_TRUE(fs::remove(stage / "MATERIAL" / "decke3.bmp"));
    fs::create_directories(program / "REPS");
    std::string error;
    ASSERT_EQ(WriteRepArchive(stage.string(), (program / "REPS" / "TEXTUREN.rep").string(), error),
              RepWriteStatus::Ok)
        << error;
    fs::copy_file(fs::path(KV_SAMPLE_PROGRAM_FOLDER) / "REPS" / "Data.mem", program / "REPS" / "Data.mem");
    // Wand.bmp is still in the archive as well; the word "disk" expected below shows that the
    // loose file is taken first.
    test::WritePicture(program / "MATERIAL" / "TEXTUREN" / "RAUM" / "WAND" / "Wand.bmp",
                       test::PlainBitmap(4096, 128));

    std::string out;
    // One missing picture is enough for exit code 1. The quotes keep a path with spaces in one
    // piece.
    EXPECT_EQ(test::RunCommand(
                  std::string(KV_SCENETOOL_PATH) + " textures '" + program.string() + "' 2>/dev/null", out),
              1);
    const std::vector<std::string> lines = Lines(out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "948 requests, 309 names, 1 missing, 0 unreadable, 309 textures");
    EXPECT_NE(LineOf(lines, "decke3.bmp solid linear missing"), "");
    // Both sides are halved, 4096 to 2048 and 128 to 64, so the proportions stay.
    EXPECT_NE(LineOf(lines, "Wand.bmp solid linear disk 4096x128 -> 2048x64"), "");
}

}  // namespace
}  // namespace kv
