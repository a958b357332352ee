// plantool symbols on the sample plan's bedroom: the Tesk3, Mirek and Zenta 1 wardrobes show their door
// leaves and width labels, the Tesk3 end panels single boards, and the picture holds every quad.
#include <gtest/gtest.h>

#include <string>

#include "support/golden.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

// The symbol text plantool prints for element e of chain c in slot 1, up to the next element.
std::string ElementSymbol(const std::string& out, int chain, int element) {
    const std::string head =
        "slot 1 chain " + std::to_string(chain) + " element " + std::to_string(element) + ":";
    const std::size_t at = out.find(head);
    if (at == std::string::npos) return {};
    const std::size_t end = out.find("\nslot ", at + head.size());
    return out.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

TEST(Tesk3PlanSymbols, TheBedroomWardrobesShowLeavesAndLabelsAndTheEndPanelsOneBoard) {
    test::TempDir dir;
    const std::string svg = dir.File("bedroom.svg");
    std::string out;
    ASSERT_EQ(test::RunCommand(test::WithTimeGuard(std::string(KV_PLANTOOL_PATH) + " symbols " +
                                                   KV_SAMPLE_PLAN + " --slot 1 --svg " + svg + " 2>&1"),
                               out),
              0)
        << out;
    struct Case {
        int chain, element;
        const char* series;
        int quads;
        const char* label;
    };
    const Case cases[] = {
        {1, 1, "Tesk3Classic", 5, "Breite1 (498,293) \"1000\""},   // two leaves, labelled by the width value
        {1, 2, "Tesk3Classic", 4, "Breite1 (248.5,293) \"500\""},  // one leaf
        {1, 3, "Tesk3Classic", 1, nullptr},                        // end panels: one board, no label
        {1, 5, "Tesk3Classic", 1, nullptr},
        {2, 1, "Mirek", 6, "Breite1 (498,293) \"100\""},  // both sides, labelled by the width code
        {3, 1, "Zenta 1", 5, "Breite1 (498,293) \"1000\""},
    };
    std::size_t quads = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chain) + "/" + std::to_string(c.element));
        const std::string symbol = ElementSymbol(out, c.chain, c.element);
        EXPECT_NE(symbol.find(c.series), std::string::npos) << symbol;
        EXPECT_NE(symbol.find("\n  quads " + std::to_string(c.quads) + "\n"), std::string::npos) << symbol;
        if (c.label)
            EXPECT_NE(symbol.find(c.label), std::string::npos) << symbol;
        else
            EXPECT_NE(symbol.find("texts 0"), std::string::npos) << symbol;
    }
    for (std::size_t at = out.find("quads "); at != std::string::npos; at = out.find("quads ", at + 1))
        quads += std::stoul(out.substr(at + 6));
    std::size_t polygons = 0;
    const std::string picture = test::ReadText(svg);
    for (std::size_t at = picture.find("<polygon"); at != std::string::npos;
         at = picture.find("<polygon", at + 1))
        ++polygons;
    EXPECT_EQ(polygons, quads);
    EXPECT_GT(quads, 20u);
}

}  // namespace
}  // namespace kv
