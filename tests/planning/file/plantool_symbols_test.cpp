// plantool symbols: the sample plan's wardrobes show their compartment labels and leaves, elements of a
// series without symbol builder show an empty symbol, and the picture holds every quad.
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
    // Fennor, Donsa and Tuvik: the 100 wardrobe labelled in the middle with two leaves, the 150 one with
    // a divider at 1000 and three leaves.
    EXPECT_EQ(Count(out, "Breite1 (500,290) \"100\""), 6u) << out;  // every 100 wardrobe of the slot
    EXPECT_EQ(Count(out, "Breite3 (1250,290) \"50\""), 2u) << out;
    EXPECT_NE(out.find("Modellnummer (500,780) \"D100\""), std::string::npos) << out;
    EXPECT_NE(out.find("quads 0"), std::string::npos);  // sub-elements without a symbol of their own
    std::size_t quads = 0;
    for (std::size_t at = out.find("quads "); at != std::string::npos; at = out.find("quads ", at + 1))
        quads += std::stoul(out.substr(at + 6));
    EXPECT_EQ(Count(test::ReadText(svg), "<polygon"), quads);

    EXPECT_EQ(PlantoolSymbols(std::string(KV_SAMPLE_PLAN) + " --slot 4", out), 2) << out;
}

}  // namespace
}  // namespace kv
