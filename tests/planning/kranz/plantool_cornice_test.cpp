// plantool cornice: the sample plan's Zenta cornice as text against its golden, and as an SVG picture.
#include <gtest/gtest.h>

#include <string>

#include "support/file_bytes.h"
#include "support/golden.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

int PlantoolCornice(const std::string& arguments, std::string& out) {
    return test::RunCommand(
        test::WithTimeGuard(std::string(KV_PLANTOOL_PATH) + " cornice " + arguments + " 2>&1"), out);
}

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(PlantoolCornice, ListsTheSamplePlansZentaCorniceAndDrawsIt) {
    test::TempDir dir;
    const std::string svg = dir.File("kranz.svg");
    std::string out;
    ASSERT_EQ(PlantoolCornice(std::string(KV_SAMPLE_PLAN) + " --svg " + svg, out), 0) << out;
    EXPECT_TRUE(test::MatchesGolden(out, "kranz/golden/plantool_cornice_sample.txt"));
    // The return pair and a straight piece of 2000 with two lamps, drawn as their symbols.
    const std::string picture = test::ReadText(svg);
    EXPECT_EQ(picture.rfind("<?xml", 0), 0u);
    EXPECT_EQ(Count(picture, "<polygon"), 14u + 3 * 6 + 6 + 2);
    EXPECT_EQ(Count(picture, ">Rückläufer</text>"), 6u);
}

// The largest lamp count a recipe can ask for ends at once: the cornice's straight piece holds its 40 lamps.
TEST(PlantoolCornice, ASampleAskingForBillionsOfLampsEndsWithThePieceFull) {
    test::TempDir dir;
    const std::string recipe = dir.File("recipe.txt"), plan = dir.File("plan.tesk3");
    test::WriteFileText(recipe,
                        "room 4500 3800 2500\n"
                        "place 13 Z1100-2D-SO kranz=2147483647\n"
                        "place 13 Z1100-2D-SO\n");
    std::string out;
    ASSERT_EQ(test::RunCommand(test::WithTimeGuard(std::string(KV_PLANTOOL_PATH) + " sample " + recipe + " " +
                                                   plan + " 2>&1"),
                               out),
              0)
        << out;
    ASSERT_EQ(PlantoolCornice(plan, out), 0) << out;
    EXPECT_NE(out.find("2147483647 lamps asked for"), std::string::npos) << out;
    const std::size_t lampen = out.find("lamps 258");
    ASSERT_NE(lampen, std::string::npos) << out;
    EXPECT_EQ(Count(out.substr(lampen, out.find('\n', lampen) - lampen), " 258"), 40u) << out;
}

TEST(PlantoolCornice, RefusesWhatItCannotLoadOrWrite) {
    test::TempDir dir;
    std::string out;
    EXPECT_EQ(PlantoolCornice(dir.File("missing.tesk3"), out), 1) << out;
    EXPECT_NE(out.find("could not be loaded"), std::string::npos) << out;
    EXPECT_EQ(PlantoolCornice(std::string(KV_SAMPLE_PLAN) + " --svg " + dir.File("no/such/folder.svg"), out),
              1)
        << out;
    EXPECT_NE(out.find("cannot write"), std::string::npos) << out;
    EXPECT_EQ(PlantoolCornice(std::string(KV_SAMPLE_PLAN) + " --png x", out), 2) << out;
}

}  // namespace
}  // namespace kv
