// The Tesk3-family beds and bed fitments, the luggage compartment, the shelf units, the sloped pieces,
// the over-door unit and the swivel mirror.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/symbols/tesk3/tesk3_symbols.h"
#include "support/catalogue_fixture.h"
#include "support/mesh2d_kit.h"
#include "support/options_scope.h"

namespace kv {
namespace {

using test::Box2D;
using test::Dreh;
using test::DrehG;
using test::HasQuadsAt;
using test::PlacedQuads;
using test::QuadBox;
using test::Text2D;
using test::UsedTexts;
using test::operator+;
using Texts = std::vector<Text2D>;

// Draws plan symbols for single catalogue rows and compares the quads and texts left in the mesh
// with literal numbers in millimetres. Row builds an entry from a field string plus optional
// changes, a test hands it with the fixture's mesh to one drawing function, and Boxes or UsedTexts
// reads the result back. The mesh is reused between calls within a test, so the exact comparisons
// also show that a new symbol replaces the one before. Option.NRIN2D is shared global state that
// decides whether number texts appear, so it has to be set before drawing.
TTesk3DataEntry Row(std::string_view fields, const test::Fields& changes = {}) {
    return test::CatalogueRow<TTesk3DataEntry>(fields, changes);
}

class Tesk3SmallSymbolTest : public ::testing::Test {
protected:
    // Option is global; this scope stands before the mesh and SetUp, so it is in place when SetUp
    // and the tests change NRIN2D.
    test::OptionsScope options;
    TMesh2D mesh;
    // With NRIN2D off the expected texts hold just the width label; the tests that turn it on
    // expect the model and article numbers too.
    void SetUp() override { Option.NRIN2D = false; }
    // Quads are counted from 1 to QuadCount. The boxes come out in drawing order, so a comparison
    // with a literal list also fixes the order of the boards.
    std::vector<Box2D> Boxes() const {
        std::vector<Box2D> out;
        for (long q = 1; q <= mesh.QuadCount; ++q) out.push_back(QuadBox(mesh.Quads[q]));
        return out;
    }
};

constexpr const char* kBed = "Modellreihe=1 Artikelname=14 BreiteN=140 BreiteN2=200 TiefeN=45";

TEST_F(Tesk3SmallSymbolTest, ABedIsFramedByItsLengthAndLabelledNoNearerTheHeadThan250) {
    Mesh2DTesk3Bett(mesh, Row(kBed));
    EXPECT_EQ(Boxes(),
              (std::vector<Box2D>{
                  {0, 0, 1484, 16}, {0, 2000, 1484, 2016}, {0, 0, 16, 2000}, {1484, 0, 1500, 2000}}));
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "1400 x 200", 700, 1000}}));
    // The label normally sits at half the length, 2000 / 2 = 1000. A length code of 40 gives 400 /
    // 2 = 200, which is raised to 250.
    Mesh2DTesk3Bett(mesh, Row(kBed, {{"BreiteN2", 40}}));
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "1400 x 40", 700, 250}}));
    // The headboard panel is the back board alone.
    Mesh2DTesk3Bett(mesh, Row(kBed, {{"Artikelname", 21}}));
    EXPECT_EQ(Boxes(), (std::vector<Box2D>{{0, 0, 1484, 16}}));
}

TEST_F(Tesk3SmallSymbolTest, OverbedFitmentsWithAndWithoutTowers) {
    Option.NRIN2D = true;
    const TTesk3DataEntry bridge =
        Row("Modellreihe=1 Artikelname=13 Modellnummer=B Artikelnummer=B-1 BreiteN=200 TiefeN=45");
    Mesh2DTesk3Bettenbruecke(mesh, bridge);
    // Width code 200 means 2000, drawn as 1988. The three texts are centred on 1988 / 2 = 994, one
    // 500 to each side.
    EXPECT_EQ(Boxes(), (std::vector<Box2D>{{0, 0, 1988, 16}, {0, 394, 1988, 410}, {0, 0, 16, 394}}));
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "2000", 494, 47},
                                      {TTTModellnummer, "B", 994, 47},
                                      {TTTArtiklennummer, "B-1", 1494, 47}}));

    Option.NRIN2D = false;
    const TTesk3DataEntry towers = Row("Modellreihe=1 Artikelname=12 BreiteN=200 TiefeN=60 Ausfuehrung=2");
    Mesh2DTesk3BettenbrueckeMitTuermen(mesh, towers);
    // The towers take 304 at each end, so the bridge front runs between x 304 and 1684. The last
    // two boxes are 208 deep (394 to 602), unlike the boards, which are 16 thick. This form has no
    // side board at x 1988.
    const std::vector<Box2D> form2 = {{0, 0, 1988, 16},      {304, 394, 1684, 410}, {0, 0, 16, 586},
                                      {304, 0, 320, 410},    {1684, 0, 1700, 410},  {0, 394, 304, 602},
                                      {1700, 394, 2004, 602}};
    EXPECT_EQ(Boxes(), form2);
    for (const int form : {3, 4}) {
        Mesh2DTesk3BettenbrueckeMitTuermen(
            mesh, Row("Modellreihe=1 Artikelname=12 BreiteN=200 TiefeN=60", {{"Ausfuehrung", form}}));
        // Forms 3 and 4 draw one quad more than form 2: the right side board, which comes fourth
        // and moves the later quads back by one.
        ASSERT_EQ(mesh.QuadCount, 8);
        EXPECT_EQ(QuadBox(mesh.Quads[4]), (Box2D{1988, 0, 2004, 586}));
    }
}

TEST_F(Tesk3SmallSymbolTest, TheLuggageCompartmentStands190TowardTheRoomUnlessDescription4) {
    const TTesk3DataEntry row = Row("Modellreihe=1 Artikelname=20 BreiteN=140 TiefeN=45 Beschreibung=2");
    Mesh2DTesk3Kofferfach(mesh, row);
    EXPECT_EQ(Boxes(), (std::vector<Box2D>{
                           {0, 395, 1500, 411}, {0, 575, 1500, 591}, {0, 0, 16, 590}, {1484, 0, 1500, 590}}));
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "1400", 242, 495}}));
    // Description 4 drops the 190 shift: the front boards move from 395 and 575 to 205 and 385,
    // the sides end at 400 instead of 590, and the label goes from 495 to 305.
    Mesh2DTesk3Kofferfach(mesh, Row("Modellreihe=1 Artikelname=20 BreiteN=140 TiefeN=45 Beschreibung=4"));
    EXPECT_EQ(Boxes(), (std::vector<Box2D>{
                           {0, 205, 1500, 221}, {0, 385, 1500, 401}, {0, 0, 16, 400}, {1484, 0, 1500, 400}}));
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "1400", 242, 305}}));
}

TEST_F(Tesk3SmallSymbolTest, ShelfUnits) {
    Option.NRIN2D = true;
    // The end shelf closes both sides, its right one outside its width.
    Mesh2DTesk3Abschlussregal(
        mesh, Row("Modellreihe=1 Artikelname=27 Modellnummer=R Artikelnummer=R-1 BreiteN=50 TiefeN=45"));
    // Width code 50 is drawn 497 wide. The right side starts at 497, where the back and front
    // boards end, so the symbol reaches 513.
    EXPECT_EQ(Boxes(),
              (std::vector<Box2D>{{0, 0, 497, 16}, {0, 394, 497, 410}, {0, 0, 16, 410}, {497, 0, 513, 410}}));
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "500", 248.5f, 197},
                                      {TTTModellnummer, "R", 248.5f, 594},
                                      {TTTArtiklennummer, "R-1", 248.5f, 744}}));

    // Width code 111: the carcass of code 100 stands from x 50, the second foot at 1110 - 70, all 120
    // forward.
    Option.NRIN2D = false;
    Mesh2DTesk3VitrineRegal(
        mesh, Row("Modellreihe=1 Artikelname=10 BreiteN=111 TiefeN=60 TuerenArt=1 TuerenAnzahl=3"));
    // Four carcass boards come first, then one leaf, then two feet; the quad numbers below rely on
    // this order.
    ASSERT_EQ(mesh.QuadCount, 4 + 1 + 2);
    EXPECT_EQ(QuadBox(mesh.Quads[1]), (Box2D{50, 120, 1046, 136}));
    EXPECT_EQ(QuadBox(mesh.Quads[4]), (Box2D{1046, 120, 1062, 722}));
    TMesh2D leaf;
    // The expected leaf is built by hand: hinged at (996, 586) in the plain carcass, then moved by
    // 50 and 120. It ends at (1046, 706), on the inner edge of the right side board.
    DrehG(978)(leaf);
    Mesh2DTransform(leaf, 996, 586, 0);
    Mesh2DTransform(leaf, 50, 0, 0);
    Mesh2DTransform(leaf, 0, 120, 0);
    EXPECT_TRUE(HasQuadsAt(mesh, 5, {leaf.Quads[1]}));
    EXPECT_EQ(QuadBox(mesh.Quads[6]), (Box2D{0, 706, 70, 756}));
    EXPECT_EQ(QuadBox(mesh.Quads[7]), (Box2D{1040, 706, 1110, 756}));
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "1110", 548, 413}}));
}

TEST_F(Tesk3SmallSymbolTest, SlopedPiecesByFormCode) {
    const char* fields =
        "Modellreihe=1 Artikelname=43 BreiteN=100 Breite=1000 Breite2=400 Tiefe=300 Tiefe2=600 TiefeN=60";
    Mesh2DTesk3Schraegteil(mesh, Row(fields, {{"Ausfuehrung", 7}}));
    ASSERT_EQ(mesh.QuadCount, 5);
    // Quad 2 is 400 long in both forms, as Breite2 says. Form 7 puts it at y 600, the value of
    // Tiefe2, and form 10 at y 300, the value of Tiefe.
    EXPECT_EQ(QuadBox(mesh.Quads[2]), (Box2D{300, 600, 700, 616}));
    EXPECT_EQ(QuadBox(mesh.Quads[4]), (Box2D{984, 0, 1000, 600}));
    EXPECT_EQ(QuadBox(mesh.Quads[5]), (Box2D{0, 284, 300, 908}));
    Mesh2DTesk3Schraegteil(mesh, Row(fields, {{"Ausfuehrung", 10}}));
    ASSERT_EQ(mesh.QuadCount, 5);
    EXPECT_EQ(QuadBox(mesh.Quads[2]), (Box2D{0, 300, 400, 316}));
    // Form 10 sets the right side outside the width, from 1000 to 1016, while form 7 keeps it
    // inside, from 984 to 1000.
    EXPECT_EQ(QuadBox(mesh.Quads[4]), (Box2D{1000, 0, 1016, 600}));
    EXPECT_EQ(QuadBox(mesh.Quads[5]), (Box2D{116, -308, 400, 316}));
    Mesh2DTesk3Schraegteil(mesh, Row(fields, {{"Ausfuehrung", 1}}));
    // Form 1 draws the back board alone, yet still gets its width label.
    EXPECT_EQ(Boxes(), (std::vector<Box2D>{{0, 0, 996, 16}}));
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "1000", 498, 293}}));
}

TEST_F(Tesk3SmallSymbolTest, TheOverDoorUnitTakesBothReductionsAndHingesItsLeavesInTheMiddle) {
    Mesh2DTesk3Tuerueberbau(mesh, Row("Modellreihe=1 Artikelname=23 BreiteN=100 TiefeN=45"), 100, 50);
    ASSERT_EQ(mesh.QuadCount, 7);
    // The first reduction shortens the width, 996 - 100 = 896. The second moves the back board
    // from y 0 to 50, while the front stays at 394. The label still reads 1000, the catalogue
    // width.
    EXPECT_EQ(Boxes().front(), (Box2D{0, 50, 896, 66}));
    EXPECT_EQ(QuadBox(mesh.Quads[2]), (Box2D{0, 394, 896, 410}));
    EXPECT_EQ(QuadBox(mesh.Quads[4]), (Box2D{896, 50, 912, 410}));
    EXPECT_EQ(QuadBox(mesh.Quads[5]), (Box2D{448, 50, 464, 410}));
    // The middle board stands at 896 / 2 = 448. Both leaves, 439 long and mirrored to each other,
    // hang from x 444, four short of it.
    EXPECT_TRUE(HasQuadsAt(mesh, 6, PlacedQuads(Dreh(439), 444, 394) + PlacedQuads(DrehG(439), 444, 394)));
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "1000", 448, 594}}));
}

TEST_F(Tesk3SmallSymbolTest, TheSwivelMirrorsTextsStayWhileItsBoardMovesForward) {
    Option.NRIN2D = true;
    const TTesk3DataEntry row = Row(
        "Modellreihe=1 Artikelname=26 Modellnummer=S Artikelnummer=S-1 BreiteN=60 TiefeN=45 Ausfuehrung=10");
    Mesh2DTesk3SpiegelDrehbar(mesh, row);
    EXPECT_EQ(Boxes(), (std::vector<Box2D>{{0, 340, 720, 356}}));
    // The texts follow the width of 600, hence x 300, although the board drawn is 720 long.
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "600", 300, 197},
                                      {TTTModellnummer, "S", 300, 594},
                                      {TTTArtiklennummer, "S-1", 300, 744}}));
    // A changed copy keeps the remaining fields equal, so the shift of 20 along x comes from the
    // form code alone.
    TTesk3DataEntry other = row;
    other.SetAusfuehrung(3);
    Mesh2DTesk3SpiegelDrehbar(mesh, other);
    EXPECT_EQ(Boxes(), (std::vector<Box2D>{{20, 340, 740, 356}}));
}

}  // namespace
}  // namespace kv
