// Tests of the Olvena cabinet builder: the carcass by plinth kind, the log line, interiors and fronts,
// doors, the box, top units and the centred kind 8.
#include "seriesmesh/olvena/olvena_schrank.h"

#include <gtest/gtest.h>

#include <memory>

#include "elements/zubehoer/zub_element.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/texture_tables.h"
#include "seriesmesh/olvena/olvena_teile.h"
#include "support/catalogue_fixture.h"
#include "support/log_file.h"
#include "support/mesh_kit.h"
#include "support/olvena_kit.h"
#include "support/texture_fixture.h"

namespace kv {
namespace {

using test::Board;
using test::BoxOf;
using test::BoxOfPolygons;
using test::CountsOf;
using test::MakeBox;
using test::MeshAudit;
using test::NearBox;
using test::OlvenaRow;
using test::PolygonsWithTexture;

// Master rows 1: a top unit 60 x 30 x 40, 2: an accessory of another kind.
constexpr const char* kZubehoer =
    "zub Artikelnummer=AUFSATZ Zubehoername=121 BreiteN=60 HoeheN=30 TiefeN=40 Farbe=9\n"
    "zub Artikelnummer=ANDERES Zubehoername=48 BreiteN=60 HoeheN=30 TiefeN=40 Farbe=9\n";

// Rows without a size of their own give a cabinet 800 wide, 800 high and 400 deep, and the boards
// are 16 thick; the expected numbers below follow from that. Parts are found either by board
// number, which depends on the order the builder adds them in, or by texture.
class OlvenaSchrank : public ::testing::Test {
protected:
    OlvenaSchrank() {
        ResetBuildContext();
        // Doors are off unless a test turns them on, so polygon counts and boxes show the carcass
        // and interior alone. The line has to follow the reset, which would overwrite it.
        CurrentBuild().doorsShown = false;
    }
    ~OlvenaSchrank() override { ResetBuildContext(); }

    test::TextureTablesScope textures;
    // The rows must keep their given order, because AddZub refers to them by number: 1 is the top
    // unit, 2 the other accessory.
    test::CatalogueScope catalogue{kZubehoer, test::RowOrder::AsGiven};
    std::unique_ptr<TMeshData2> mesh = std::make_unique<TMeshData2>();
    TBoundingbox box;

    void Build(const TOlvenaDataEntry& row, const CZubBasis* zub = nullptr) {
        test::Prefill(*mesh);
        // The box starts with wrong values, so a builder that merely widened it, or left it alone,
        // would fail the box checks.
        box = test::MakeBox(1, 2, 3, 4, 5, 6);
        BuildSchrank(*mesh, row, box, zub);
        // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
        ASSERT_TRUE(MeshAudit(*mesh));
    }
    std::vector<int> Alu() const { return PolygonsWithTexture(*mesh, Aluminium()); }
    // The foot is built on its own and counted, so the tests stay right if its shape gets more or
    // fewer faces.
    int FussPolygone() const {
        auto fuss = std::make_unique<TMeshData2>();
        OlvenaFuss(*fuss);
        return CountsOf(*fuss).polygons;
    }
};

TEST_F(OlvenaSchrank, FourFeetCarryTheCarcassFrom82) {
    // Layout 9 adds no shelves or fronts, which leaves the bare carcass to measure.
    Build(OlvenaRow({{"Code112", 9}}));
    ASSERT_EQ(static_cast<int>(Alu().size()), 4 * FussPolygone());
    EXPECT_TRUE(NearBox(BoxOfPolygons(*mesh, Alu()), MakeBox(15, 785, 0, 82, 15, 353), 1e-2f));
    std::vector<int> korpus;
    // Polygons are numbered from 1, so the loop includes polygonCount itself.
    for (int p = 1; p <= mesh->polygonCount; ++p)
        if (mesh->polygons[p].texture != Aluminium()) korpus.push_back(p);
    // The carcass starts at 82, exactly where the feet end, so there is neither a gap nor an
    // overlap.
    EXPECT_TRUE(NearBox(BoxOfPolygons(*mesh, korpus), MakeBox(0, 800, 82, 800, 0, 400)));
    // Back panel, two sides, top, bottom: boxes only, then the feet.
    EXPECT_TRUE(NearBox(BoxOfPolygons(*mesh, Board(1)), MakeBox(16, 784, 98, 784, 0, 4)));
    // On feet the sides stand on the bottom board, from 82 + 16 = 98 up to the top board's
    // underside at 800 - 16 = 784. They end 32 short of the depth, at 368.
    EXPECT_TRUE(NearBox(BoxOfPolygons(*mesh, Board(2)), MakeBox(0, 16, 98, 784, 0, 368)));
    EXPECT_TRUE(NearBox(BoxOfPolygons(*mesh, Board(5)), MakeBox(0, 800, 82, 98, 0, 384)));
}

TEST_F(OlvenaSchrank, PlinthBoardLies32BehindTheDepth) {
    Build(OlvenaRow({{"Code112", 9}, {"Sockel", 2}}));
    // Back, two sides, top, bottom and plinth board, with six faces each, and no feet.
    EXPECT_EQ(CountsOf(*mesh).polygons, 6 * 6);
    EXPECT_TRUE(NearBox(BoxOfPolygons(*mesh, Board(6)), MakeBox(16, 784, 0, 68, 352, 368)));
    // With a plinth the sides run down to the floor and the bottom lies between them, from x 16 to
    // 784, resting on the plinth board's upper edge at 68. On feet it spans the full width beneath
    // them.
    EXPECT_TRUE(NearBox(BoxOfPolygons(*mesh, Board(2)), MakeBox(0, 16, 0, 784, 0, 368)));
    EXPECT_TRUE(NearBox(BoxOfPolygons(*mesh, Board(5)), MakeBox(16, 784, 68, 84, 0, 368)));
}

TEST_F(OlvenaSchrank, AnUnknownPlinthIsLoggedOnceAndLeavesOnlyTheTop) {
    const test::LogFileScope log;
    Build(OlvenaRow({{"Code112", 9}, {"Sockel", 5}}));
    EXPECT_EQ(log.TakeLines("OlvenaMesh: BuildSchrank: Unsorportet Sockel"), 1);
    // Six polygons are one box: the top board does not depend on the plinth kind, so it alone
    // remains and the box shrinks to its 784 to 800.
    EXPECT_EQ(CountsOf(*mesh).polygons, 6);
    EXPECT_TRUE(NearBox(box, MakeBox(0, 800, 784, 800, 0, 400)));
    // The opening of an unknown plinth starts at 110: the shelves of layout 1 at thirds of H - 110.
    Build(OlvenaRow({{"Sockel", 5}}));
    EXPECT_EQ(log.Lines("OlvenaMesh: BuildSchrank: Unsorportet Sockel"), 1);
    // The top is board 1 here, so the lower shelf is board 2. A third of 800 - 110 = 690 is 230,
    // which puts it at 340.
    EXPECT_NEAR(BoxOfPolygons(*mesh, Board(2)).minY, 110.0f + 230.0f, 1e-3f);
    Build(OlvenaRow({{"Sockel", 0}}));
    EXPECT_EQ(log.Lines("OlvenaMesh: BuildSchrank: Unsorportet Sockel"), 1);
}

TEST_F(OlvenaSchrank, DoorsOnlyWhileShownAndNeverInTheBox) {
    const std::vector<int> keine;
    Build(OlvenaRow());
    // No other part of this cabinet takes ColourTexture(6), so the texture picks out the door
    // leaves alone.
    EXPECT_EQ(PolygonsWithTexture(*mesh, ColourTexture(6)), keine);
    const TBoundingbox ohne = box;
    CurrentBuild().doorsShown = true;
    Build(OlvenaRow());
    // Two half leaves closed in front of the opening, the left one with its rebate strip.
    EXPECT_TRUE(NearBox(BoxOfPolygons(*mesh, PolygonsWithTexture(*mesh, ColourTexture(6))),
                        MakeBox(4, 796, 98, 784, 368, 384)));
    EXPECT_TRUE(NearBox(box, ohne));
    EXPECT_TRUE(NearBox(box, MakeBox(0, 800, 0, 800, 0, 400), 1e-2f));
}

TEST_F(OlvenaSchrank, TheBoxLeavesOutFrontsAndTakesInTopUnits) {
    Build(OlvenaRow({{"Code112", 0}, {"Code111", 3}, {"Griff", 4}}));
    EXPECT_TRUE(NearBox(box, MakeBox(0, 800, 0, 800, 0, 400), 1e-2f));
    EXPECT_GT(BoxOf(*mesh).maxZ, 400.0f);  // the handles stand out in front
    const TBoundingbox ohne = box;
    // An accessory of another kind has to leave the box as it was, though it has the same sizes as
    // the top unit.
    CZubElement andere;
    andere.AddZub(2, 1, TMROlvena);
    Build(OlvenaRow({{"Code112", 0}, {"Code111", 3}, {"Griff", 4}}), &andere);
    EXPECT_TRUE(NearBox(box, ohne));
    CZubElement zub;
    zub.AddZub(2, 1, TMROlvena);
    zub.AddZub(1, 2, TMROlvena);
    Build(OlvenaRow({{"Code112", 0}, {"Code111", 3}, {"Griff", 4}}), &zub);
    // Only the top unit counts: its 30 cm are added to the cabinet's 800, giving 1100.
    EXPECT_TRUE(NearBox(box, MakeBox(0, 800, 0, 1100, 0, 400), 1e-2f));
    // Each unit stands centred on the top.
    const TBoundingbox einheiten = BoxOfPolygons(*mesh, PolygonsWithTexture(*mesh, ColourTexture(9)));
    // The unit is 600 wide on a top of 800, so (800 - 600) / 2 = 100 stays free on either side.
    EXPECT_NEAR(einheiten.minX, 100.0f, 1e-3f);
    EXPECT_NEAR(einheiten.maxX, 700.0f, 1e-3f);
    EXPECT_NEAR(einheiten.maxY, 1100.0f, 1e-3f);
}

TEST_F(OlvenaSchrank, KindEightAndItsBoxAreCentredOnXZero) {
    CZubElement zub;
    zub.AddZub(1, 1, TMROlvena);
    Build(OlvenaRow({{"Artikelname", 8}}), &zub);
    EXPECT_TRUE(NearBox(box, MakeBox(-400, 400, 0, 1100, 0, 400), 1e-2f));
    // The mesh itself must have moved by half the width, not just the returned box. The top unit
    // moves along, from 100 to 100 - 400 = -300.
    EXPECT_NEAR(BoxOf(*mesh).minX, -400.0f, 1e-3f);
    const TBoundingbox einheit = BoxOfPolygons(*mesh, PolygonsWithTexture(*mesh, ColourTexture(9)));
    EXPECT_NEAR(einheit.minX, -300.0f, 1e-3f);
    Build(OlvenaRow({{"Artikelname", 10}}));
    EXPECT_NEAR(box.minX, 0.0f, 1e-3f);
}

TEST_F(OlvenaSchrank, HalfFrontWithItsPictureBelowAFrostedOne) {
    Build(OlvenaRow({{"Code112", 0}, {"Code111", 2}, {"Beschreibung", 30}}));
    const std::vector<int> unten = PolygonsWithTexture(*mesh, ColourTextureSk(6));
    const std::vector<int> oben = PolygonsWithTexture(*mesh, MilchglasSkTexture);
    // One decor face per front is expected. These stop the test if a list is empty, since the
    // boxes below would then mean nothing.
    ASSERT_EQ(unten.size(), 1u);
    ASSERT_EQ(oben.size(), 1u);
    // The opening is 686 high from 98; each front 343.
    EXPECT_TRUE(NearBox(BoxOfPolygons(*mesh, unten), MakeBox(12, 796, 98, 441, 384, 384)));
    EXPECT_TRUE(NearBox(BoxOfPolygons(*mesh, oben), MakeBox(12, 796, 441, 784, 384, 384)));
    // Option 0 stacks two drawer fronts over the opening, another option builds none.
    Build(OlvenaRow({{"Code112", 0}, {"Code111", 2}, {"Beschreibung", 0}}));
    EXPECT_EQ(PolygonsWithTexture(*mesh, ColourTextureSk(6)).size(), 2u);
    Build(OlvenaRow({{"Code112", 0}, {"Code111", 2}, {"Beschreibung", 7}}));
    EXPECT_TRUE(PolygonsWithTexture(*mesh, ColourTextureSk(6)).empty());
}

TEST_F(OlvenaSchrank, LayoutsFillTheOpening) {
    struct Case {
        const char* name;
        test::Fields fields;
        int fronten;   // drawer fronts (their decor faces)
        bool sanremo;  // in the Sanremo picture
    };
    // Code112 picks the layout and Code111 the number of drawers: 0 stacks them over the full
    // width, 1 sets them beside shelves, 3 splits the opening into thirds.
    for (const Case& c : {
             Case{"five drawers", {{"Code112", 0}, {"Code111", 5}}, 5, false},
             Case{"six drawers", {{"Code112", 0}, {"Code111", 6}}, 6, false},
             Case{"kind 12: four wide, two small",
                  {{"Code112", 0}, {"Code111", 6}, {"Artikelname", 12}},
                  6,
                  false},
             Case{"shelves left, drawers right", {{"Code112", 1}, {"Code111", 5}, {"Code110", 1}}, 5, false},
             Case{"thirds", {{"Code112", 3}, {"Code111", 5}, {"Code110", 3}}, 5, false},
             Case{"Sanremo",
                  {{"Code112", 0}, {"Code111", 6}, {"Artikelname", 12}, {"Front", 178}, {"Farbe", 9}},
                  4,
                  true},
         }) {
        SCOPED_TRACE(c.name);
        Build(OlvenaRow(c.fields));
        int fronten = 0;
        for (int p = 1; p <= mesh->polygonCount; ++p) {
            const std::string name = test::TextureName(mesh->polygons[p].texture);
            // Searching backwards from position 0 can match only at the start, so this asks
            // whether the name begins with the prefix. Plain and picture fronts both count, and
            // each front has one such face.
            fronten += name.rfind("ColourTextureTableSk[", 0) == 0 ||
                       name.rfind("DrawerPictureTables[blockB]", 0) == 0;
        }
        EXPECT_EQ(fronten, c.fronten);
        // The 9 is the Farbe of the Sanremo row; rows that lack that front must not show the
        // picture at all.
        EXPECT_EQ(!PolygonsWithTexture(*mesh, DrawerPicture(TDrawerPictureFamily::blockB, 9)).empty(),
                  c.sanremo);
    }
    // Three shoe shelves at quarters of the opening.
    Build(OlvenaRow({{"Code112", 2}}));
    EXPECT_FALSE(PolygonsWithTexture(*mesh, GitterbodenTexture).empty());
}

TEST_F(OlvenaSchrank, ALowCabinetLeavesOutTheBoardsItHasNoRoomFor) {
    // 10 cm on feet: no back panel, sides, fronts or doors; the top, the bottom, two shelves, four feet.
    CurrentBuild().doorsShown = true;
    // At 100 high the top's underside lies at 84, below the bottom's upper face at 98. The opening
    // is therefore -14 high, and boards that would span it are left out.
    Build(OlvenaRow({{"Offset123", 10}}));
    EXPECT_EQ(CountsOf(*mesh).polygons, 4 * 6 + 4 * FussPolygone());
    // A board built with that negative height could reach below the floor.
    EXPECT_GE(BoxOf(*mesh).minY, 0.0f);
}

}  // namespace
}  // namespace kv
