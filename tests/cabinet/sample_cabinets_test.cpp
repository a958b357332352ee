// The cabinets of the sample catalogue build as wardrobe bodies, never as the stand-in box.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "cabinet/schrank_element.h"
#include "catalogue/catalogue_tables.h"
#include "meshbuild/element_mesh.h"
#include "support/cabinet_kit.h"
#include "support/mesh_kit.h"

namespace kv::test {
namespace {

// Checks the wardrobes of the sample catalogue as a user would order them: SetUp reads the
// catalogue text into the fixture, then the tests look articles up in DataElementArray, by number
// or by walking its rows, and build them. Most tests read the record of a build, where a piece
// carries its step, builder and position; one goes through BuildElementMesh and counts polygons
// instead. The sweeps look for shared places, pieces outside their compartment and pieces below
// the bottom board, while the tables pin articles to their layouts and door counts. The catalogue
// must be loaded before an article can be looked up.
class SampleCabinetsTest : public CabinetTest {
protected:
    void SetUp() override {
        CabinetTest::SetUp();
        std::ifstream in(std::string(KV_SAMPLE_DIR) + "/catalogue.txt");
        std::stringstream text;
        text << in.rdbuf();
        catalogue.Load(text.str());
    }
    // Each entry of zub is an accessory row number, added under series 37 whatever the series of
    // the article. The set is a local and ends with the call, so the returned build must be read
    // without it.
    SchrankBuild BuildArticle(const std::string& artikel, const std::vector<std::int32_t>& zub = {}) {
        CZubElement set;
        for (std::int32_t row : zub) set.AddZub(row, 1, TModellReihe(37));
        return Build(DataElementArray[GeneralRowOf(artikel)], &set);
    }
    // Flattens the record into "step builder" strings in recorded order, so that one count can ask
    // for a builder within a step.
    std::vector<std::string> Steps(const std::string& artikel, const std::vector<std::int32_t>& zub = {}) {
        const SchrankBuild b = BuildArticle(artikel, zub);
        std::vector<std::string> out;
        for (const RecordedPiece& p : b.record.pieces) out.push_back(p.step + " " + p.builder);
        return out;
    }
};

// Compares whole strings, so "Korpus MeshMakeBox" does not also count the "Korpus
// MeshMakeBoxUpright" pieces.
std::size_t CountOf(const std::vector<std::string>& steps, const std::string& step) {
    return static_cast<std::size_t>(std::count(steps.begin(), steps.end(), step));
}

TEST_F(SampleCabinetsTest, TheTwoDoorDonsaShowsItsWholeBody) {
    const std::vector<std::string> s = Steps("D100-2T-WS");
    for (const char* piece : {"Korpus MakeRueckwand", "Korpus MakeBlende52", "Oben MakeKleiderstange"})
        EXPECT_EQ(CountOf(s, piece), 1u) << piece;
    EXPECT_EQ(CountOf(s, "Korpus MeshMakeBoxUpright"), 2u);  // the sides
    EXPECT_EQ(CountOf(s, "Korpus MeshMakeBox"), 2u);         // top and bottom
    EXPECT_EQ(CountOf(s, "Oben MeshMakeBox"), 1u);           // one shelf: height 210 has one top position
    // The sum asks for two leaves without saying which way they open; the four-door article below
    // is held to two of each hand.
    EXPECT_EQ(CountOf(s, "Tueren MakeSchranktuerLinks") + CountOf(s, "Tueren MakeSchranktuerRechts"), 2u);
    EXPECT_EQ(CountOf(Steps("D200-4T-WS"), "Tueren MakeSchranktuerLinks"), 2u);
    EXPECT_EQ(CountOf(Steps("D200-4T-WS"), "Tueren MakeSchranktuerRechts"), 2u);
}

TEST_F(SampleCabinetsTest, NoSampleCabinetBuildsTheBox) {
    // Needed before the loop: this test goes through BuildElementMesh, not the fixture's Build,
    // and expects the registered cabinet body there.
    RegisterCabinetBodyBuilder();
    auto mesh = std::make_unique<TMeshData2>();
    int cabinets = 0;
    // Rows count from 1, so Count() itself is the last one.
    for (std::int32_t i = 1; i <= DataElementArray.Count(); ++i) {
        const TDataElementArrayEntry& row = DataElementArray[i];
        const std::uint8_t typ = row.Artikelname();
        // Chooses cabinets by type number: 105 and 107 are in, 106 is not, and 68 counts unless
        // its description is 267.
        const bool schrank = (typ >= 27 && typ <= 30) || typ == 47 || (typ >= 96 && typ <= 105) ||
                             typ == 107 || (typ >= 119 && typ <= 123) || (typ >= 127 && typ <= 132) ||
                             (typ == 68 && row.Beschreibung() != 267);
        if (!schrank) continue;
        ++cabinets;
        CZubElement zub;
        TBoundingbox box;
        BuildElementMesh(*mesh, row, {.zub = &zub}, box);
        EXPECT_TRUE(MeshAudit(*mesh)) << row.Artikelnummer();
        // The stand-in box has six faces; a body has carcass, plinth and back at least.
        EXPECT_GT(mesh->polygonCount, 6 * 5) << row.Artikelnummer();
    }
    // A lower bound on the rows matched, so the loop cannot pass by skipping nearly the whole
    // catalogue.
    EXPECT_GT(cabinets, 10);
}

TEST_F(SampleCabinetsTest, NoSampleCabinetPutsTwoBoardsInOnePlace) {
    // O150-210-WS has no layout: the default interior's shelves at raster positions 1 and 2 of height 210
    // lay both at 1496.
    const auto oben = BuildArticle("O150-210-WS").record.Of("Oben", "MeshMakeBox");
    // Stops the test here when the list is empty, since the next line reads its first element.
    ASSERT_EQ(oben.size(), 1u);
    EXPECT_EQ(oben[0].y, 1496.0f);
    for (std::int32_t i = 1; i <= DataElementArray.Count(); ++i) {
        const TDataElementArrayEntry& row = DataElementArray[i];
        if (row.Artikelname() != 27 && row.Artikelname() != 28) continue;
        CZubElement set;
        const SchrankBuild b = Build(row, &set);
        EXPECT_EQ(DoubledBoards(b.record), std::vector<std::string>{}) << row.Artikelnummer();
        // Only rows of door kind 0 are held to their compartments here, with the default
        // allowance; the next test covers more types and allows 4.
        if (row.TuerenArt() == 0)
            EXPECT_EQ(PiecesOutsideTheirRoom(b.record, row.Breite()), std::vector<std::string>{})
                << row.Artikelnummer();
    }
}

TEST_F(SampleCabinetsTest, NoSampleCabinetRunsAPieceThroughABoardOrUnderTheFloor) {
    // Up to 4 into a board is where several layouts' middle sides stand; further shows through it.
    constexpr float kInDieSeite = 4.0f;
    // Made once and held through the loop, because publishing another set would replace the
    // accessory table this one reads.
    const auto voll = Set(VollesSet());
    for (std::int32_t i = 1; i <= DataElementArray.Count(); ++i) {
        const TDataElementArrayEntry& row = DataElementArray[i];
        const std::uint8_t typ = row.Artikelname();
        // The same types as in NoSampleCabinetBuildsTheBox, but without 68.
        if (!((typ >= 27 && typ <= 30) || typ == 47 || (typ >= 96 && typ <= 105) || typ == 107 ||
              (typ >= 119 && typ <= 123) || (typ >= 127 && typ <= 132)))
            continue;
        // Each row is built twice, since a fault may lie in the interior the layout brings by
        // itself or in the one the accessories add.
        for (CZubElement* zub : {&leer, voll.get()}) {
            // The false leaves the doors out, so the checks look at the carcass and interior
            // alone.
            const SchrankBuild b = Build(row, zub, false);
            EXPECT_EQ(PiecesOutsideTheirRoom(b.record, row.Breite(), kInDieSeite), std::vector<std::string>{})
                << row.Artikelnummer();
            // 74 is the top face of the bottom board, where the interior begins.
            EXPECT_EQ(PiecesBelowTheBottom(b.record, 74.0f), std::vector<std::string>{})
                << row.Artikelnummer();
        }
    }
}

TEST_F(SampleCabinetsTest, TheWideSlidingDoorWardrobesTakeTheirLayouts) {
    // The layout name need not repeat the number in the article: S350 takes "W349", and S315 and
    // S316 take different variants of W315.
    const std::pair<const char*, const char*> faelle[] = {
        {"S315-223-WS", "W315 C"}, {"S316-223-WS", "W315 B"},  {"S335-223-WS", "W335"},
        {"S350-223-WS", "W349"},   {"S400-223-WS", "Sechs S"}, {"S405-223-WS", "Sechs T"},
        {"C360-WS", "W360 G"},     {"C360E-WS", "W360 E"}};
    for (const auto& [artikel, layout] : faelle)
        EXPECT_EQ(BuildArticle(artikel).record.layout, layout) << artikel;
}

TEST_F(SampleCabinetsTest, TheDonsaInteriorFillsItsCompartment) {
    // Rows 11, 28 and 30: a shelf of 100, a rail of 100 and a drawer 20 high.
    const std::vector<std::string> s = Steps("D100-2T-WS", {11, 28, 30});
    // The step number tells the kinds apart: row 30 arrives as the drawer in step 4, row 11 as the
    // shelf in step 15 and row 28 as the rail in step 17.
    EXPECT_EQ(CountOf(s, "Fach 4 MakeSchubkasten"), 1u);
    EXPECT_EQ(CountOf(s, "Fach 15 MeshMakeBox"), 1u);
    EXPECT_EQ(CountOf(s, "Fach 17 MakeKleiderstange"), 1u);
}

TEST_F(SampleCabinetsTest, EachLayoutHasAnArticleThatBuildsItsInterior) {
    struct Case {
        const char* artikel;
        const char* layout;
        // Pieces expected in the step "Tueren"; 0 for the open cabinets.
        std::size_t tueren;
    };
    const Case cases[] = {
        {"D047-1T-SB-WS", "einfach 1-3", 1},    {"D091-2T-SB-WS", "einfach 12-14", 2},
        {"D150-FT-WS", "drittel C", 2},         {"D135-3T-A-WS", "drittel A", 3},
        {"D135-3T-B-WS", "drittel B", 3},       {"D135-3T-WS", "drittel C", 3},
        {"D135-3T-D-WS", "drittel D", 3},       {"D180-4T-WS", "halb G", 4},
        {"D180-4T-SB-WS", "viertel H", 4},      {"IV180-4T-WS", "viertel F", 4},
        {"IV180-4T-SB-WS", "viertel F", 4},     {"IV180-4T-SR-WS", "halb E", 4},
        {"D316-7T-WS", "vier 23", 7},           {"D360-8T-WS", "vier 24", 8},
        {"D050-OF-WS", "offen 50", 0},          {"D100-OF-WS", "offen 100", 0},
        {"D150-OF-WS", "offen 150", 0},         {"IV226-5T-WS", "fest 45/90/45/45", 5},
        {"IV272-6T-WS", "fest 45/90/45/90", 6}, {"IV226-5T-SB-WS", "fuenftel S", 5},
        {"SL226-5T-WS", "fuenftel O", 5},       {"SL226-5T-SB-SO", "fuenftel O", 5},
        {"D226-6T-SK-WS", "sechstel block", 6}, {"O271-6T-WS", "drittel 80 T", 6},
        {"O300-6T-WS", "drittel 80 T", 6},      {"IV272-6T-SB-WS", "drittel 80 S", 6},
    };
    // Rows 11, 26 to 30: shelves of 100 and 45, rails of 50 and 100, drawers of 50 and 100.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.artikel);
        const SchrankBuild b = BuildArticle(c.artikel, {11, 26, 27, 28, 29, 30});
        EXPECT_EQ(b.record.layout, c.layout);
        std::size_t fach = 0;
        // rfind with position 0 is a prefix test. "Fach 3" is left out because it holds the drawer
        // block, which comes from the row's own Schubkasten code and would be counted even with no
        // accessory placed.
        for (const RecordedPiece& p : b.record.pieces)
            fach += p.step.rfind("Fach ", 0) == 0 && p.step != "Fach 3";
        // Layout A builds none of the accessories.
        if (std::string(c.layout) == "drittel A")
            EXPECT_EQ(fach, 0u);
        else
            EXPECT_GT(fach, 0u);
        EXPECT_EQ(b.record.Of("Tueren").size(), c.tueren);
    }
}

}  // namespace
}  // namespace kv::test
