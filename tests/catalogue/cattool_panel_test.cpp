// The catalogue tool's panel command on the sample catalogue: the Olvast panel's menus and lists down to
// the key record, a choice picking its item, and the refusals.
#include <gtest/gtest.h>

#include <string>

#include "support/run_command.h"
#include "support/temp_dir.h"

#if defined(KV_CATTOOL_PATH) && defined(KV_SAMPLE_PROGRAM_FOLDER)

namespace kv {
namespace {

class CattoolPanelTest : public ::testing::Test {
protected:
    int Run(const std::string& arguments, std::string& out) {
        const std::string mem = std::string(KV_SAMPLE_PROGRAM_FOLDER) + "/REPS/Data.mem";
        return test::RunCommand("XDG_DATA_HOME='" + dir.Path().string() + "' '" + KV_CATTOOL_PATH +
                                    "' panel '" + mem + "' " + arguments + " 2>&1",
                                out);
    }
    test::TempDir dir;
};

TEST_F(CattoolPanelTest, OlvastMenusAndListsDownToTheKeyRecord) {
    std::string out;
    ASSERT_EQ(Run("63 kind=28 colour=2/2 height=236", out), 0) << out;
    for (const char* line : {
             "series 63 (Olvast): Quenta panel\n",
             "type menu:\n",
             "    Schwebetürenschrank  Tag 28\n",
             "type 28 (Tag 28): Schwebetürenschrank\n",
             // Front colour 14 comes on two carcass colours: a submenu.
             "colour menu:\n  Alpinweiß  Tag 202\n  Eiche Stirling\n    Alpinweiß  Tag 11402\n"
             "    Eiche Stirling  Tag 11414\n  Graphit  Tag 1616\n",
             "colours 2/2: Alpinweiß\n",
             "front list:\n  * 1 ",
             "height list:\n    210 210\n  * 236 236\n",
             "key record (handle): series=63 type=28 colour1=2 colour2=2 front=1 plinth=0 height=236 "
             "depth=62 width=0 handle=19\n",
         })
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;

    // Without choices: the first type and the pair resolved without an item.
    ASSERT_EQ(Run("63", out), 0) << out;
    EXPECT_NE(out.find("type 18 (Tag 18): "), std::string::npos) << out;
    EXPECT_NE(out.find("colours 2/2: "), std::string::npos) << out;
}

TEST_F(CattoolPanelTest, Refusals) {
    std::string out;
    EXPECT_EQ(Run("6", out), 1) << out;  // not offered by the sample
    EXPECT_NE(out.find("is not offered by the catalogue"), std::string::npos) << out;
    EXPECT_EQ(Run("63 kind=99", out), 1) << out;
    EXPECT_EQ(Run("63 colour=5/5", out), 1) << out;
    EXPECT_EQ(Run("63 front=5", out), 1) << out;
    EXPECT_NE(out.find("front 5 is not offered"), std::string::npos) << out;
    EXPECT_EQ(Run("63 front", out), 2) << out;
    EXPECT_EQ(Run("63 size=4", out), 2) << out;
    EXPECT_EQ(Run("79", out), 2) << out;
}

// The Tolva2-like and Ambrix galleries of the sample, against the article named by --marked.
TEST_F(CattoolPanelTest, Tolva2LikeAndAmbrixGalleriesFollowTheMarkedArticle) {
    std::string out;
    ASSERT_EQ(Run("37 kind=83 colour=2/2 --marked D620-180-WS", out), 0) << out;
    // The bed frame of model code 28 (a mattress of 180 x 210) takes the head panels of sub-kind 36, the
    // colourless one last, and not those of sub-kind 37 (200 wide).
    const std::size_t ws = out.find(" D631-180-WS | "), ro = out.find(" D631-180-RO | ");
    EXPECT_NE(ws, std::string::npos) << out;
    EXPECT_GT(ro, ws) << out;
    EXPECT_EQ(out.find("D632-200-WS"), std::string::npos) << out;
    EXPECT_NE(out.find("| 196x100x9 cm\n"), std::string::npos) << out;
    ASSERT_EQ(Run("67 kind=125 --marked SB-190-GR", out), 0) << out;
    EXPECT_NE(out.find(" SB-300-GR | "), std::string::npos) << out;
    EXPECT_EQ(out.find("SB-291-GR"), std::string::npos) << out;

    ASSERT_EQ(Run("71 kind=68", out), 0) << out;
    EXPECT_NE(out.find(" A-K100-236-G | "), std::string::npos) << out;
    EXPECT_NE(out.find(" A-ECK-236 | "), std::string::npos) << out;
    EXPECT_EQ(out.find("-236-A | "), std::string::npos) << out;
    ASSERT_EQ(Run("71 kind=68 --marked A-ECK-236", out), 0) << out;
    EXPECT_NE(out.find(" A-K100-236-G | "), std::string::npos) << out;
    EXPECT_EQ(out.find(" A-ECK-236 | "), std::string::npos) << out;
    ASSERT_EQ(Run("71 kind=118 --marked A-K100-236-G", out), 0) << out;
    EXPECT_NE(out.find(" A-GL-250-WS | Griffleiste Schwebetür | chrom | FarbeKorpus; Alpinweiß\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("A-GL-250-0"), std::string::npos) << out;
}

// The Palvo family lies outside the sample's range; its panel is shown for the rows the catalogue holds.
TEST_F(CattoolPanelTest, Zenta3ShelfGalleryListsItsCornerAfterTheShelves) {
    std::string out;
    ASSERT_EQ(Run("16 kind=51", out), 0) << out;
    const std::size_t shelf = out.find(" Z3W-51-97-WS | ");
    const std::size_t corner = out.find(" Z3W-54-WS | 56x230x56 cm | ");
    EXPECT_NE(shelf, std::string::npos) << out;
    EXPECT_NE(corner, std::string::npos) << out;
    EXPECT_LT(shelf, corner) << out;
    ASSERT_EQ(Run("16 kind=10", out), 0) << out;
    EXPECT_NE(out.find(" Z3T-20-WS | 100x230x4 cm"), std::string::npos) << out;
    EXPECT_EQ(out.find("Z3T-19-WS"), std::string::npos) << out;
}

}  // namespace
}  // namespace kv

#endif
