// plantool place: the 3D view's double click headless on the sample plan: a carcass placed into a new
// chain and marked, a placement into a marked chain that collides (its warning, the element staying
// marked, the chain's errors), a door without its carcass refused, and the plan with that chain error, which
// the check loads and shows, and fails for its error.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/run_command.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

int Plantool(const std::string& arguments, std::string& out) {
    return test::RunCommand(test::WithTimeGuard(std::string(KV_PLANTOOL_PATH) + " " + arguments + " 2>&1"),
                            out);
}

TEST(PlantoolPlace, PlacesMarksWarnsAndRefusesAsTheDoubleClickDoes) {
    test::TempDir dir;
    const std::string a = dir.File("a.tesk3"), b = dir.File("b.tesk3"), c = dir.File("c.tesk3");
    std::string out;
    ASSERT_EQ(Plantool("place " + std::string(KV_SAMPLE_PLAN) + " 71 A-K100-236-WS " + a, out), 0) << out;
    EXPECT_EQ(out, "marked: 1.4.1.0.0\nchain 4: 1 elements, errors: none\ncornice: 0\n");

    ASSERT_EQ(Plantool("place " + a + " 71 A-K200-236-WS after mark 1.4.1 " + b, out), 0) << out;
    EXPECT_NE(out.find("message: Das Einfügen dieses Elementes an dieser Stelle ist nicht möglich"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("marked: 1.4.2.0.0\nchain 4: 2 elements, errors: Die erlaubten Raummaße werden "
                       "überschritten.\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(Plantool("check " + b, out), 1) << out;
    EXPECT_NE(out.find("result: loaded\n"), std::string::npos) << out;
    EXPECT_NE(out.find("chain error: slot 1 chain 4, codes 0: Die erlaubten Raummaße werden überschritten."),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("invariants: hold\n"), std::string::npos) << out;

    ASSERT_EQ(Plantool("place " + a + " 71 A-DT50-236-WS " + c, out), 0) << out;
    EXPECT_EQ(out, "message: Bitte planen/markieren Sie zuerst einen passenden Schrank!\nmarked: none\n");

    EXPECT_EQ(Plantool("place " + a + " 71 KEINER " + c, out), 1) << out;
    EXPECT_EQ(Plantool("place " + a + " 71 A-K100-236-WS mark 9.1.1 " + c, out), 2) << out;
}

// The new chain takes the Tesk3 panel's cornice choice: its own (0, a cornice) unless one is chosen.
TEST(PlantoolPlace, TheNewChainTakesThePanelsCorniceChoice) {
    test::TempDir dir;
    const struct {
        const char* wahl;
        const char* kranz;
    } cases[] = {{"", "cornice: 0\n"}, {" cornice 4", "cornice: 4\n"}, {" cornice -1", "cornice: -1\n"}};
    for (const auto& c : cases) {
        std::string out;
        ASSERT_EQ(Plantool("place " + std::string(KV_SAMPLE_PLAN) + " 14 Z2200-4D-WS" + c.wahl + " " +
                               dir.File("z.tesk3"),
                           out),
                  0)
            << out;
        EXPECT_TRUE(
            out.ends_with(std::string("marked: 1.4.1.0.0\nchain 4: 1 elements, errors: none\n") + c.kranz))
            << c.wahl << "\n"
            << out;
    }
    std::string out;
    EXPECT_EQ(
        Plantool("place " + std::string(KV_SAMPLE_PLAN) + " 14 Z2200-4D-WS cornice 13 " + dir.File("z.tesk3"),
                 out),
        2)
        << out;
}

// A mark names its slot: the slot is made current, as a click on its button does, and the article goes
// after the marked element there; a mark the plan does not hold places nothing.
TEST(PlantoolPlace, AMarkInAnotherSlotPlacesThere) {
    test::TempDir dir;
    std::string out;
    ASSERT_EQ(
        Plantool("place " + std::string(KV_SAMPLE_PLAN) + " 37 D100-2T-WS mark 2.2.1 " + dir.File("d.tesk3"),
                 out),
        0)
        << out;
    EXPECT_NE(out.find("marked: 2.2.2.0.0\nchain 2: 3 elements"), std::string::npos) << out;
    EXPECT_EQ(Plantool("check " + dir.File("d.tesk3"), out), 0) << out;
    EXPECT_EQ(
        Plantool("place " + std::string(KV_SAMPLE_PLAN) + " 37 D100-2T-WS mark 3.9.1 " + dir.File("e.tesk3"),
                 out),
        1)
        << out;
    EXPECT_EQ(out, "plantool: the plan has no element 3.9.1.0.0\n");
}

// A guide rail placed from the gallery (no rail code given) leaves a plan that saves and opens again.
TEST(PlantoolPlace, AGuideRailFromTheGalleryLeavesASavablePlan) {
    test::TempDir dir;
    std::ofstream(dir.File("leer.txt")) << "room 5000 4000 2500\n";
    std::string out;
    ASSERT_EQ(Plantool("sample " + dir.File("leer.txt") + " " + dir.File("leer.tesk3"), out), 0) << out;
    for (const char* artikel : {"16 Z3S-55", "5 PS-55"}) {
        SCOPED_TRACE(artikel);
        ASSERT_EQ(
            Plantool("place " + dir.File("leer.tesk3") + " " + artikel + " " + dir.File("s.tesk3"), out), 0)
            << out;
        EXPECT_EQ(out, "marked: 1.1.1.0.0\nchain 1: 1 elements, errors: none\ncornice: 0\n");
        EXPECT_EQ(Plantool("check " + dir.File("s.tesk3"), out), 0) << out;
    }
}

}  // namespace
}  // namespace kv
