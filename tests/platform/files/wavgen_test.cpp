// The sound tool: a file it cannot write is named once, with the system's reason once, and no file is
// left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

TEST(Wavgen, AFileThatCannotBeWrittenIsNamedOnceWithItsReason) {
    test::TempDir dir;
    const std::string wav = dir.File("stoss.wav"), missing = dir.File("kein/stoss.wav");
    std::string out;
    EXPECT_EQ(
        test::RunCommand(
            test::WithSmallFileSizeLimit(std::string(KV_WAVGEN_PATH) + " " + wav + " 180 150 2>&1"), out),
        1);
    EXPECT_EQ(out, "wavgen: cannot write " + wav + ": File too large\n");
    EXPECT_EQ(test::RunCommand(std::string(KV_WAVGEN_PATH) + " " + missing + " 180 150 2>&1", out), 1);
    EXPECT_EQ(out, "wavgen: cannot create " + missing + ": No such file or directory\n");
    EXPECT_TRUE(test::EntryNames(dir.Path()).empty());

    EXPECT_EQ(test::RunCommand(std::string(KV_WAVGEN_PATH) + " " + wav + " 180 150 2>&1", out), 0) << out;
    EXPECT_EQ(test::ReadFileText(wav).substr(0, 4), "RIFF");
}

}  // namespace
}  // namespace kv
