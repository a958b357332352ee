// plantool symbols: the sample plan's rooms and wardrobes show their outlines, compartment labels and
// leaves, elements of a series without symbol builder show an empty symbol, and the picture holds every
// quad.
#include <gtest/gtest.h>

#include <string>

#include "support/file_bytes.h"
#include "support/golden.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

int PlantoolSymbols(const std::string& arguments, std::string& out) {
    return test::RunCommand(
        test::WithTimeGuard(std::string(KV_PLANTOOL_PATH) + " symbols " + arguments + " 2>&1"), out);
}

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(PlantoolSymbols, TheSampleWardrobesShowLabelsAndLeavesAndTheRestIsDrawnToo) {
    test::TempDir dir;
    const std::string svg = dir.File("plan.svg");
    std::string out;
    ASSERT_EQ(PlantoolSymbols(std::string(KV_SAMPLE_PLAN) + " --slot 2 --numbers --svg " + svg, out), 0)
        << out;
    EXPECT_EQ(out.find("slot 1 "), std::string::npos);
    // Donsa and Tuvik: the 100 wardrobe labelled in the middle with two leaves, the 150 one with a divider
    // at 1000 and three leaves.
    EXPECT_EQ(Count(out, "Breite1 (500,290) \"100\""), 4u) << out;  // every 100 wardrobe of the slot
    EXPECT_EQ(Count(out, "Breite3 (1250,290) \"50\""), 1u) << out;
    EXPECT_NE(out.find("Modellnummer (500,780) \"D100\""), std::string::npos) << out;
    EXPECT_NE(out.find("quads 0"), std::string::npos);  // sub-elements without a symbol of their own
    std::size_t quads = 0;
    for (std::size_t at = out.find("quads "); at != std::string::npos; at = out.find("quads ", at + 1))
        quads += std::stoul(out.substr(at + 6));
    EXPECT_EQ(Count(test::ReadText(svg), "<polygon"), quads);

    EXPECT_EQ(PlantoolSymbols(std::string(KV_SAMPLE_PLAN) + " --slot 4", out), 2) << out;
}

// Every room's outline comes first; the guest room's Fennor carcass shows its two fronts in their tracks,
// the nursery the Tolva2 bed and the Olvena bedside table.
TEST(PlantoolSymbols, RoomOutlinesFennorFrontsAndTheNursery) {
    test::TempDir dir;
    const std::string svg = dir.File("plan.svg");
    std::string out;
    ASSERT_EQ(PlantoolSymbols(std::string(KV_SAMPLE_PLAN) + " --numbers --svg " + svg, out), 0) << out;
    EXPECT_EQ(Count(out, " room symbol 1\n  quads 4\n"), 3u) << out;
    EXPECT_NE(out.find("slot 2 room symbol 1\n  quads 4\n    1 (-120,-120) (-120,0) (5120,0) (5120,-120)\n"),
              std::string::npos)
        << out;
    EXPECT_LT(out.find("slot 2 room symbol 1"), out.find("slot 2 chain 1 element 1"));
    // The 181 carcass's fronts: the first in the front track with its arrow to the right, the second in
    // the back track with its arrow to the left.
    EXPECT_NE(out.find("  sub-element 1\n    quads 2\n      1 (0,50) (0,74) (870,74) (870,50)\n"
                       "      2 (920,62) (870,32) (870,92) (920,62)\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("  sub-element 2\n    quads 2\n      1 (50,100) (50,124) (920,124) (920,100)\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("Breite1 (830,1030) \"166 x 200\""), std::string::npos) << out;
    EXPECT_NE(out.find("Artiklennummer (830,1380) \"TV300-160-SO\""), std::string::npos) << out;
    EXPECT_NE(out.find("Breite1 (250,200) \"50\""), std::string::npos) << out;
    EXPECT_NE(out.find("Modellnummer (250,600) \"OL110\""), std::string::npos) << out;

    std::size_t quads = 0;
    for (std::size_t at = out.find("quads "); at != std::string::npos; at = out.find("quads ", at + 1))
        quads += std::stoul(out.substr(at + 6));
    EXPECT_EQ(Count(test::ReadText(svg), "<polygon"), quads);
}

}  // namespace
}  // namespace kv
