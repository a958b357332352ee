// plantool text: the sample text plan checked and built headless into a plan the check loads cleanly, a
// failing line named with its message, and the accessory question answered No with --no.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/run_command.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

// Runs the tool through the shell and returns its exit status. Standard error is folded into
// standard output, so messages from either stream can be searched in out. Arguments are passed
// unquoted, so a path containing a space would be split.
int Plantool(const std::string& arguments, std::string& out) {
    return test::RunCommand(test::WithTimeGuard(std::string(KV_PLANTOOL_PATH) + " " + arguments + " 2>&1"),
                            out);
}

TEST(PlantoolText, BuildsTheSampleTextIntoAPlanTheCheckLoads) {
    test::TempDir dir;
    const std::string plan = dir.File("text.tesk3");
    std::string out;
    // Must succeed before the check below, which reads the plan written here.
    ASSERT_EQ(Plantool("text " KV_SAMPLE_DIR "/text-plan.txt " + plan, out), 0) << out;
    // The match stops after "row " and resumes at ", count 2", which leaves the row number itself
    // unpinned.
    EXPECT_NE(out.find("line 7: status 0, series 7, kind 0, row "), std::string::npos) << out;
    EXPECT_NE(out.find(", count 2, value 0 (\"M100\" \"M100-2D-LE\")"), std::string::npos) << out;
    EXPECT_NE(out.find("line 4: status 0, series 0, kind 2, row 13, count 1, value 80"), std::string::npos)
        << out;
    EXPECT_NE(out.find("result: Planungseingabe abgearbeitet\n"), std::string::npos) << out;
    ASSERT_EQ(Plantool("check " + plan, out), 0) << out;
    EXPECT_NE(out.find("room 1: 9000 x 6500 x 3500"), std::string::npos) << out;
}

TEST(PlantoolText, AFailedLineIsNamedAndNoAnswersTheQuestion) {
    test::TempDir dir;
    const std::string text = dir.File("text.txt"), plan = dir.File("text.tesk3");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // tool reads it.
    std::ofstream(text) << "K100 K100-2D-WS\nTZ09 TZ09-100\nNIX DA\n";
    std::string out;
    EXPECT_EQ(Plantool("text " + text + " " + plan + " --no", out), 1) << out;
    EXPECT_NE(out.find("question: TZ09 TZ09-100: "), std::string::npos) << out;
    EXPECT_NE(out.find("line 2: Das Zubehör passt nicht zum vorangehenden Schrankelement."),
              std::string::npos)
        << out;
    EXPECT_EQ(Plantool("text " + text + " " + plan, out), 1) << out;
    EXPECT_NE(out.find("line 3: Unbekannter Artikel"), std::string::npos) << out;
    // Leaving out the plan path gives 2, distinct from the 1 of a failed line.
    EXPECT_EQ(Plantool("text " + text, out), 2) << out;
}

}  // namespace
}  // namespace kv
