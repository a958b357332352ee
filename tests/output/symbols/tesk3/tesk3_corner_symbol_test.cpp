// The Tesk3-family corner wardrobes and angled units: the slanted fronts and their leaves, the corner
// constructions of series 7 and 70 and of the other series, the adjusting corner unit, the two-door
// corner wardrobe and the corner wardrobe of type 5.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/symbol/mesh2d_text.h"
#include "output/symbols/tesk3/tesk3_symbols.h"
#include "support/catalogue_fixture.h"
#include "support/mesh2d_kit.h"
#include "support/options_scope.h"

namespace kv {
namespace {

using test::Box2D;
using test::Dreh;
using test::DrehG;
using test::Falt;
using test::FaltG;
using test::operator+;
using test::HasQuadsAt;
using test::PlacedQuads;
using test::QuadBox;
using test::Text2D;
using test::UsedTexts;
using Texts = std::vector<Text2D>;

TTesk3DataEntry Row(std::string_view fields, const test::Fields& changes = {}) {
    return test::CatalogueRow<TTesk3DataEntry>(fields, changes);
}

class Tesk3CornerSymbolTest : public ::testing::Test {
protected:
    test::OptionsScope options;
    TMesh2D mesh;
    void SetUp() override { Option.NRIN2D = false; }
};

// ---- angled units ------------------------------------------------------------------------------------

// 100 wide, depth code 60 at the left and 45 at the right (the override): the front falls by 192.
constexpr const char* kAngled =
    "Modellreihe=1 Artikelname=4 BreiteN=100 Breite=1000 Breite2=1000 TiefeN=60 TiefeOverride=45 TuerenArt=1 "
    "TuerenAnzahl=2";

TEST_F(Tesk3CornerSymbolTest, AnAngledUnitHasASlantedFrontAndALeafOpenedBy20Degrees) {
    Mesh2DTesk3SchrankAbgeschraegt(mesh, Row(kAngled), 0);
    ASSERT_EQ(mesh.QuadCount, 4);
    EXPECT_EQ(QuadBox(mesh.Quads[1]), (Box2D{0, 0, 996, 16}));
    EXPECT_EQ(QuadBox(mesh.Quads[2]), (Box2D{0, 394, 996, 602}));
    EXPECT_EQ(mesh.Quads[2][4].Y, 586 - 192);  // the right end of the front
    EXPECT_EQ(QuadBox(mesh.Quads[3]), (Box2D{0, 0, 16, 602}));
    // The leaf spans the slanted front: sqrt(192^2 + 980^2) = 998.6.
    EXPECT_TRUE(HasQuadsAt(mesh, 4, PlacedQuads(Dreh(999), 0, 586, -20)));
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "1000", 498, 293}}));

    Mesh2DTesk3SchrankAbgeschraegt(mesh, Row(kAngled, {{"TuerenArt", 2}, {"TuerenAnzahl", 3}}), 0);
    EXPECT_TRUE(HasQuadsAt(mesh, 4, PlacedQuads(FaltG(999), 988, 394, 20)));
    // The same 20 degrees for a front without slant.
    Mesh2DTesk3SchrankAbgeschraegt(mesh, Row(kAngled, {{"TiefeOverride", 0}}), 0);
    EXPECT_TRUE(HasQuadsAt(mesh, 4, PlacedQuads(Dreh(980), 0, 586, -20)));
    // Door kind 6 draws no leaf.
    Mesh2DTesk3SchrankAbgeschraegt(mesh, Row(kAngled, {{"TuerenArt", 6}}), 0);
    EXPECT_EQ(mesh.QuadCount, 3);
    // A depth reduction shortens the unit and moves it toward the room.
    Mesh2DTesk3SchrankAbgeschraegt(mesh, Row(kAngled), 100);
    EXPECT_EQ(QuadBox(mesh.Quads[1]), (Box2D{0, 100, 996, 116}));
    EXPECT_EQ(QuadBox(mesh.Quads[2]), (Box2D{0, 394, 996, 602}));
    EXPECT_TRUE(HasQuadsAt(mesh, 4, PlacedQuads(Dreh(999), 0, 586, -20)));
}

TEST_F(Tesk3CornerSymbolTest, TheAngledUnitOfSeries7OpensACopyOfItsFront) {
    const TTesk3DataEntry row =
        Row("Modellreihe=7 Artikelname=4 BreiteN=100 Breite=1000 Tiefe=600 Tiefe2=400 TuerenArt=2 "
            "TuerenAnzahl=2");
    const auto front = [](TMesh2D& m) { Mesh2DParallelogram(m, 1000, 16, -200); };
    Mesh2DMirekSchrankAbgeschraegt(mesh, row, 0);
    ASSERT_EQ(mesh.QuadCount, 5);
    EXPECT_EQ(QuadBox(mesh.Quads[2]), (Box2D{0, 0, 16, 600}));
    EXPECT_EQ(QuadBox(mesh.Quads[3]), (Box2D{984, 0, 1000, 416}));  // the shorter side reaches the front
    EXPECT_TRUE(HasQuadsAt(mesh, 4, PlacedQuads(front, 0, 600) + PlacedQuads(front, 0, 600, -30)));
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "100", 500, 250}}));

    // Door count 3 opens the copy at the right end; a reduction moves all toward the room.
    TTesk3DataEntry right = row;
    right.SetTuerenAnzahl(3);
    Mesh2DMirekSchrankAbgeschraegt(mesh, right, 100);
    EXPECT_TRUE(HasQuadsAt(mesh, 5, PlacedQuads(front, 1000, 300 + 100, -150)));
    EXPECT_EQ(QuadBox(mesh.Quads[1]), (Box2D{0, 100, 1000, 116}));
}

// ---- corner wardrobes --------------------------------------------------------------------------------

// Series 7: 1200 along the back, 1000 along the right wall, legs 600 deep.
constexpr const char* kMirekCorner =
    "Modellreihe=7 Artikelname=2 BreiteN=120 Breite=1200 Breite2=1000 Tiefe=600 Tiefe2=600 TiefeN=60 "
    "TuerenArt=1 TuerenAnzahl=3";

TEST_F(Tesk3CornerSymbolTest, TheSeries7CornerIsBuiltFromItsMillimetreValues) {
    Mesh2DTesk3Eckschrank(mesh, Row(kMirekCorner), false, 50);
    ASSERT_EQ(mesh.QuadCount, 6);
    EXPECT_EQ(QuadBox(mesh.Quads[1]), (Box2D{0, 50, 1200, 66}));
    EXPECT_EQ(QuadBox(mesh.Quads[2]), (Box2D{1184, 50, 1200, 1000}));
    // The right front board closes the right side, which is w2 long.
    EXPECT_EQ(QuadBox(mesh.Quads[4]), (Box2D{600, 984, 1200, 1000}));
    // The mirrored leaf of door count 3 stands at (w1 - d2, w2 - 16) before the final move by R.
    EXPECT_TRUE(HasQuadsAt(mesh, 6, PlacedQuads(DrehG(840), 600, 984 + 50, -45)));
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "1200", 315, 200}}));

    Mesh2DTesk3Eckschrank(mesh, Row(kMirekCorner, {{"TuerenAnzahl", 12}, {"TuerenArt", 2}}), false, 0);
    EXPECT_TRUE(
        HasQuadsAt(mesh, 6, PlacedQuads(Dreh(420), 0, 570, -35) + PlacedQuads(DrehG(420), 600, 984, -55)));
    // One door of another kind than hinged draws no leaf.
    Mesh2DTesk3Eckschrank(mesh, Row(kMirekCorner, {{"TuerenArt", 2}}), false, 0);
    EXPECT_EQ(mesh.QuadCount, 5);
    // Series 70 builds the same way, the flag plays no part.
    TMesh2D mirek;
    Mesh2DTesk3Eckschrank(mirek, Row(kMirekCorner), true, 0);
    Mesh2DTesk3Eckschrank(mesh, Row(kMirekCorner, {{"Modellreihe", 70}}), false, 0);
    EXPECT_EQ(Mesh2DText(mesh), Mesh2DText(mirek));
}

TEST_F(Tesk3CornerSymbolTest, OtherSeriesTakeTheCornerMeasuresOfTheirDepthCode) {
    const TTesk3DataEntry row = Row(
        "Modellreihe=1 Artikelname=2 BreiteN=100 Breite=1000 TiefeN=60 Tiefe=580 TuerenArt=1 TuerenAnzahl=3");
    // Flag False: 972 along the back, 956 along the side; labelled by the first depth value.
    Mesh2DTesk3Eckschrank(mesh, row, false, 0);
    ASSERT_EQ(mesh.QuadCount, 5);
    EXPECT_EQ(QuadBox(mesh.Quads[1]), (Box2D{0, 0, 972, 16}));
    EXPECT_EQ(QuadBox(mesh.Quads[2]), (Box2D{956, 0, 972, 956}));
    EXPECT_EQ(QuadBox(mesh.Quads[4]), (Box2D{0, 586, 386, 972}));
    EXPECT_TRUE(HasQuadsAt(mesh, 5, PlacedQuads(DrehG(518), 386, 956, -45)));
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "580", 286, 278}}));
    // Flag True: 1323 and 1307, labelled by the width value.
    Mesh2DTesk3Eckschrank(mesh, row, true, 0);
    EXPECT_EQ(QuadBox(mesh.Quads[2]), (Box2D{1307, 0, 1323, 1307}));
    EXPECT_EQ(mesh.Texts[TTTBreite1].Text, "1000");

    // Depth code 45 has no such measures: c = d = 0, drawn with the zero and negative lengths.
    TTesk3DataEntry shallow = row;
    shallow.SetTiefeN(45);
    shallow.SetTuerenAnzahl(12);
    ASSERT_NO_THROW(Mesh2DTesk3Eckschrank(mesh, shallow, true, 30));
    ASSERT_EQ(mesh.QuadCount, 4 + 2);
    EXPECT_EQ(QuadBox(mesh.Quads[1]), (Box2D{0, 30, 0, 46}));
    EXPECT_TRUE(HasQuadsAt(mesh, 5, PlacedQuads(Dreh(-276), 0, 410 - 32 - 30 + 30, -35)));
}

TEST_F(Tesk3CornerSymbolTest, TheAdjustingCornerUnitWithFlagIsTurnedAndHasNoRightSide) {
    const TTesk3DataEntry row =
        Row("Modellreihe=1 Artikelname=38 BreiteN=100 Breite=1000 TiefeN=60 TuerenArt=1 TuerenAnzahl=2");
    Mesh2DTesk3AusgleichsEckschrank(mesh, row, false);
    ASSERT_EQ(mesh.QuadCount, 5);
    EXPECT_EQ(QuadBox(mesh.Quads[1]), (Box2D{0, 0, 996, 16}));
    EXPECT_EQ(QuadBox(mesh.Quads[4]), (Box2D{996, 0, 1012, 602}));
    EXPECT_TRUE(HasQuadsAt(mesh, 5, PlacedQuads(Dreh(376), 0, 586)));
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "1000", 498, 293}}));

    // Turned by -90 and moved by GD(60, 22) = 641: the back board runs along y at the right.
    Mesh2DTesk3AusgleichsEckschrank(mesh, row, true);
    ASSERT_EQ(mesh.QuadCount, 4);
    EXPECT_EQ(QuadBox(mesh.Quads[1]), (Box2D{625, 0, 641, 996}));
    TMesh2D leaf;
    DrehG(376)(leaf);
    Mesh2DTransform(leaf, 980, 586, 0);
    Mesh2DTransform(leaf, 641, 0, -90);
    EXPECT_TRUE(HasQuadsAt(mesh, 4, {leaf.Quads[1]}));
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "1000", 348, 498}}));
    // Without a door count no leaf.
    Mesh2DTesk3AusgleichsEckschrank(
        mesh, Row("Modellreihe=1 Artikelname=38 BreiteN=100 TiefeN=60 TuerenArt=1"), true);
    EXPECT_EQ(mesh.QuadCount, 3);
}

TEST_F(Tesk3CornerSymbolTest, TheTwoDoorCornerOutsideSeries7And70HasOneSize) {
    const TTesk3DataEntry row =
        Row("Modellreihe=1 Artikelname=45 BreiteN=150 Breite=1500 Breite2=1400 TiefeN=60 TuerenArt=1");
    Mesh2DTesk3Eckschrank2trg(mesh, row, 0);
    ASSERT_EQ(mesh.QuadCount, 7);
    EXPECT_EQ(QuadBox(mesh.Quads[1]), (Box2D{0, 0, 1136, 16}));
    EXPECT_EQ(QuadBox(mesh.Quads[2]), (Box2D{1120, 0, 1136, 1120}));
    EXPECT_EQ(QuadBox(mesh.Quads[5]), (Box2D{534, 586, 550, 1120}));
    EXPECT_TRUE(
        HasQuadsAt(mesh, 6, PlacedQuads(Dreh(550), 16, 586, -75) + PlacedQuads(DrehG(534), 534, 1118, -15)));
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "1500", 250, 293}}));
    const std::string plain = Mesh2DText(mesh);
    Mesh2DTesk3Eckschrank2trg(mesh, row, 100);
    EXPECT_EQ(Mesh2DText(mesh), plain);

    // Series 7 and 70 from the row, with the reduction; series 7 adds the right front board and is
    // labelled by its second width.
    Mesh2DTesk3Eckschrank2trg(
        mesh, Row("Modellreihe=7 Artikelname=45 BreiteN=150 Breite=1500 Breite2=1400 TiefeN=60 TuerenArt=1"),
        100);
    ASSERT_EQ(mesh.QuadCount, 8);
    EXPECT_EQ(QuadBox(mesh.Quads[1]), (Box2D{0, 100, 1500, 116}));
    EXPECT_EQ(QuadBox(mesh.Quads[2]), (Box2D{1484, 100, 1500, 1384}));
    EXPECT_EQ(QuadBox(mesh.Quads[8]), (Box2D{898, 1384, 1500, 1400}));
    EXPECT_EQ(mesh.Texts[TTTBreite1].Text, "1400");
    Mesh2DTesk3Eckschrank2trg(
        mesh, Row("Modellreihe=70 Artikelname=45 BreiteN=150 Breite=1500 Breite2=1400 TiefeN=60 TuerenArt=1"),
        0);
    EXPECT_EQ(mesh.QuadCount, 7);
    EXPECT_EQ(mesh.Texts[TTTBreite1].Text, "1500");
}

TEST_F(Tesk3CornerSymbolTest, TheType5CornerWardrobeTakesItsMeasuresFromTheDepthCode) {
    Option.NRIN2D = true;
    Mesh2DTesk3FestrunEckschrank(
        mesh, Row("Modellreihe=1 Artikelname=5 Modellnummer=F5 Artikelnummer=F5-E BreiteN=200 TiefeN=60"));
    ASSERT_EQ(mesh.QuadCount, 2 + 5 + 2 + 2);
    EXPECT_EQ(QuadBox(mesh.Quads[1]), (Box2D{1016, 126, 1024, 436}));
    EXPECT_EQ(QuadBox(mesh.Quads[2]), (Box2D{1141, 593, 1451, 601}));
    EXPECT_EQ(QuadBox(mesh.Quads[3]), (Box2D{0, 0, 1599, 16}));
    EXPECT_EQ(QuadBox(mesh.Quads[4]), (Box2D{1583, 0, 1599, 1583}));
    EXPECT_EQ(QuadBox(mesh.Quads[5]), (Box2D{0, 0, 16, 602}));
    EXPECT_EQ(QuadBox(mesh.Quads[6]), (Box2D{0, 586, 1013, 602}));
    EXPECT_EQ(QuadBox(mesh.Quads[7]), (Box2D{997, 586, 1013, 1583}));
    EXPECT_TRUE(
        HasQuadsAt(mesh, 8, PlacedQuads(Falt(1013), 0, 586) + PlacedQuads(FaltG(1013), 1013, 1567, -90)));
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "100", 250, 293},
                                      {TTTBreite2, "100", 1738, 1172},
                                      {TTTBreite3, "50", 1738, 293},
                                      {TTTModellnummer, "F5", 1256, 243},
                                      {TTTArtiklennummer, "F5-E", 1256, 393}}));
}

}  // namespace
}  // namespace kv
