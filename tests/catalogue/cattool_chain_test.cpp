// The catalogue tool's chain command on the sample catalogue: the Ambrix door check on a side with a corner
// carcass, its message and errors, the refusals of bad arguments; and the Ambrix element's record parts.
#include <gtest/gtest.h>

#include <string>

#include "support/run_command.h"
#include "support/temp_dir.h"

#if defined(KV_CATTOOL_PATH) && defined(KV_SAMPLE_PROGRAM_FOLDER)

namespace kv {
namespace {

class CattoolChainTest : public ::testing::Test {
protected:
    // Runs the tool on the sample catalogue (its log goes to the test's folder); its exit status, with its
    // standard output and error in out.
    int Run(const std::string& arguments, std::string& out) {
        const std::string mem = std::string(KV_SAMPLE_PROGRAM_FOLDER) + "/REPS/Data.mem";
        return test::RunCommand("XDG_DATA_HOME='" + dir.Path().string() + "' '" + KV_CATTOOL_PATH + "' " +
                                    arguments.substr(0, arguments.find(' ')) + " '" + mem + "'" +
                                    arguments.substr(arguments.find(' ')) + " 2>&1",
                                out);
    }
    test::TempDir dir;
};

// Side 1: two add-on carcasses, the second with a hinged door of another height and a one-per-pair
// handle on door 2; the corner with a door without a handle; side 2: a base and an add-on carcass with
// two sliding doors of 125 cm and a strip of 350 cm.
TEST_F(CattoolChainTest, TheAmbrixDoorCheckOnASideWithACornerCarcass) {
    std::string out;
    ASSERT_EQ(Run("chain 71 A-K100-236-A A-K100-236-A +A-DT50-236-DK ++A-GR-DT-CR +A-DT50-223-DK "
                  "++A-GR-DT-PAAR A-ECK-236 +A-DT50-236-DK A-K100-236-G +A-ST125-236-DK +A-ST125-236-DK "
                  "+A-GL-350 A-K100-236-A",
                  out),
              0)
        << out;
    const std::size_t nachher = out.find("after: 5 elements\n");
    ASSERT_NE(nachher, std::string::npos) << out;
    const std::string vorher = out.substr(0, nachher), danach = out.substr(nachher);
    EXPECT_NE(vorher.find("  2: row "), std::string::npos) << out;
    EXPECT_NE(vorher.find(" A-K100-236-A (kind 68, BreiteN 100, HoeheN 236), door kind TTADrehtuere\n"),
              std::string::npos)
        << out;
    EXPECT_NE(vorher.find(" A-DT50-223-DK (kind 8, BreiteN 50, HoeheN 223), door 2\n"), std::string::npos)
        << out;
    EXPECT_NE(vorher.find(" A-ST125-236-DK (kind 10, BreiteN 125, HoeheN 236), door 1\n"), std::string::npos)
        << out;

    // The carcass next to the corner is the base; door 2 takes the carcass height and the dummy, door 1
    // the one-per-pair handle; the corner door gets the dummy; side 2's doors and strip fit its 200 cm.
    for (const char* zeile : {
             "  2: row ",
             " A-K100-236-G (kind 68, BreiteN 100, HoeheN 236), door kind TTADrehtuere\n",
             "    2.1: row ",
             "      2.1.1: row ",
             " A-GR-DT-PAAR (kind 116",
             "    2.2: row ",
             " A-DT50-236-DK (kind 8, BreiteN 50, HoeheN 236), door 2\n      2.2.1: row ",
             " A-GR-DUMMY (kind 116",
             "      3.1.1: row ",
             " A-ST100-236-DK (kind 10, BreiteN 100, HoeheN 236), door 2\n    4.3: row ",
             " A-GL-200 (kind 118, BreiteN 200, HoeheN 236)\n",
             "  5: row ",
         })
        EXPECT_NE(danach.find(zeile), std::string::npos) << zeile << "\n" << out;
    EXPECT_NE(danach.find("\nerrors: none\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("message box"), std::string::npos) << out;
}

TEST_F(CattoolChainTest, AMismatchedSlidingRunShowsTheMessageAndAMissingStripIsReported) {
    std::string out;
    ASSERT_EQ(Run("chain 71 A-K100-236-G +A-ST100-236-DK +A-ST100-236-DK A-K050-236-WS A-K150-236-A", out), 0)
        << out;
    EXPECT_NE(out.find("message box \"\": Diese Korpuszusammenstellung entspricht nicht den Vorgaben für "
                       "Schwebetüren! (siehe Typenliste)\nafter: "),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("A-ST100-236-DK", out.find("after: ")), std::string::npos) << "the doors went";
    EXPECT_NE(out.find("\nerrors: none\n"), std::string::npos) << out;

    ASSERT_EQ(Run("chain 71 A-K100-236-G +A-ST100-236-DK +A-ST100-236-DK A-K100-236-A", out), 0) << out;
    EXPECT_NE(out.find("\nerrors: TKFGriffLeistenfehlen\n"), std::string::npos) << out;
}

TEST_F(CattoolChainTest, OtherSeriesLogicsAndBadArguments) {
    std::string out;
    ASSERT_EQ(Run("chain 29 FS181-KO-WS +FS181-T-WS +FS181-T-WS", out), 0) << out;
    EXPECT_NE(out.find("chain of series 29 "), std::string::npos) << out;
    EXPECT_NE(out.find("\nerrors: none\n"), std::string::npos) << out;

    EXPECT_EQ(Run("chain 1 K100-2D-WS", out), 2) << "a series without a chain logic here";
    EXPECT_EQ(Run("chain 71 +A-K100-236-G", out), 2) << "a part without an element before it";
    EXPECT_EQ(Run("chain 71 A-K100-236-G@x", out), 2);
    EXPECT_EQ(Run("chain 71 A-GIBTSNICHT", out), 1);
    EXPECT_NE(out.find("has no row with the article number \"A-GIBTSNICHT\""), std::string::npos) << out;
}

// An Ambrix row in the element command: its class and the two fields after the wrapped record.
TEST_F(CattoolChainTest, ElementShowsTheAmbrixRecord) {
    std::string out;
    ASSERT_EQ(Run("element 71 A100 A-K100-236-G", out), 0) << out;
    EXPECT_NE(out.find(", class TAmbrixElement\n"), std::string::npos) << out;
    EXPECT_NE(out.find("record: 272 bytes\n  0000: 02"), std::string::npos) << out;
    EXPECT_NE(out.find("  010a: 01 00 00 00 00                                   door kind: 0\n"
                       "  010f: 00                                               door number: 0\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("\nrecord read back: identical\n"), std::string::npos) << out;
}

}  // namespace
}  // namespace kv

#endif
