// plantool: the block tree and the check of the sample plan, a damaged copy of it, and inputs that are no
// plan file.
#include <gtest/gtest.h>

#include <string>

#include "support/file_bytes.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

int Plantool(const std::string& arguments, std::string& out) {
    return test::RunCommand(test::WithTimeGuard(std::string(KV_PLANTOOL_PATH) + " " + arguments + " 2>&1"),
                            out);
}

TEST(Plantool, DumpShowsTheBlockTreeOfTheSamplePlan) {
    std::string out;
    ASSERT_EQ(Plantool(std::string("dump ") + KV_SAMPLE_PLAN, out), 0) << out;
    EXPECT_NE(out.find("@0 version \"22.0.2.2\""), std::string::npos) << out;
    EXPECT_NE(out.find("slots version 2 count 3"), std::string::npos) << out;
    EXPECT_NE(out.find("\"K100-2D-WS\" \"Drehtürenschrank 2-türig\" found 0"), std::string::npos) << out;
    EXPECT_NE(out.find("TMirekElement"), std::string::npos) << out;
}

TEST(Plantool, CheckPassesOnlyACleanLoad) {
    std::string out;
    ASSERT_EQ(Plantool(std::string("check ") + KV_SAMPLE_PLAN, out), 0) << out;
    EXPECT_NE(out.find("result: loaded\nslots 3, elements 24\ninvariants: hold"), std::string::npos) << out;
    EXPECT_EQ(out.find("message:"), std::string::npos) << out;

    test::TempDir dir;
    test::Bytes bytes = test::ReadFileBytes(KV_SAMPLE_PLAN);
    bytes.resize(bytes.size() / 2);
    test::WriteFileBytes(dir.File("halb.tesk3"), bytes);
    EXPECT_EQ(Plantool("check " + dir.File("halb.tesk3"), out), 1) << out;
    EXPECT_NE(out.find("message: Fehler beim Laden"), std::string::npos) << out;
    EXPECT_NE(out.find("result: failed"), std::string::npos) << out;
}

TEST(Plantool, RefusesWhatIsNoRegularFile) {
    std::string out;
    for (const char* name : {"/dev/zero", "/tmp"}) {
        EXPECT_EQ(Plantool(std::string("dump ") + name, out), 1) << name;
        EXPECT_NE(out.find("is not a regular file"), std::string::npos) << out;
    }
    EXPECT_EQ(Plantool("frobnicate", out), 2);
}

}  // namespace
}  // namespace kv
