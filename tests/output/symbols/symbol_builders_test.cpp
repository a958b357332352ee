// The plan symbols of the general catalogue's articles: wardrobes, carcasses and corner units, chests,
// beds, shelves and the smaller pieces, and the dispatch by element type.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/runtime_error.h"
#include "output/symbols/article_symbols.h"
#include "output/symbols/symbol_tables.h"
#include "support/catalogue_fixture.h"
#include "support/mesh2d_kit.h"
#include "support/options_scope.h"

namespace kv {
namespace {

using namespace symbols;
using test::Box2D;
using test::Near2D;
using test::QuadBox;
using test::Text2D;
using test::UsedTexts;
using Texts = std::vector<Text2D>;

// Holds only the row values a test cares about. The defaults describe a plain row of type 29, 1000
// wide and 600 deep, and designated initializers must follow the order of declaration here, so
// reordering the fields breaks the calls below. The width appears twice: w is the drawn size, and
// breiteN is usually a tenth of it and what many labels show (1360 and 136).
struct RowSpec {
    std::uint8_t typ = 29, series = 0, tuerAnzahl = 0, tuerArt = 0, schub = 0;
    std::int16_t w = 1000, d = 600, breiteN = 100, w2 = 0, d2 = 0, tiefeN = 0;
    std::uint16_t model = 0;
};

TDataElementArrayEntry Row(const RowSpec& s) {
    TDataElementArrayEntry row{};
    row.SetModellnummer("M1");
    row.SetArtikelnummer("A\xE4");  // Windows-1252 a-umlaut
    row.SetArtikelname(s.typ);
    row.SetModellreihe(s.series);
    row.SetTuerenAnzahl(s.tuerAnzahl);
    row.SetTuerenArt(s.tuerArt);
    row.SetSchubkasten(s.schub);
    row.SetBreite(s.w);
    row.SetTiefe(s.d);
    row.SetBreiteN(s.breiteN);
    row.SetBreite2(s.w2);
    row.SetTiefe2(s.d2);
    row.SetTiefeN(s.tiefeN);
    row.SetBeschreibung(s.model);
    return row;
}

// A side shape at x: 16 wide, y 16..D-16.
Box2D Side(float x, float d) {
    // The side stands between the two long panels, which are 16 thick: at a depth of 600 those
    // cover y 0..16 and 584..600, so the side runs from 16 to 584.
    return {x, 16, x + 16, d - 16};
}

// The quads' boxes from quad `from` on, `count` of them.
std::vector<Box2D> Boxes(const TMesh2D& mesh, long from, long count) {
    // Quads are counted from 1, so the first panel is asked for with from = 1. A box is enough for
    // parts that lie square to the axes; turned leaves are compared by their corners or whole
    // quads instead, because a box hides the angle.
    std::vector<Box2D> out;
    for (long q = from; q < from + count; ++q) out.push_back(QuadBox(mesh.Quads[q]));
    return out;
}

// The hinge corner (origin of the leaf) and the free corner of a leaf quad.
TAPoint Hinge(const TQuad2D& quad) {
    return quad[1];
}

// One mesh serves several builder calls within a test, and the counts are expected to start anew
// each time, so a builder must clear what the previous call left.
class SymbolTest : public ::testing::Test {
protected:
    test::OptionsScope options;
    TMesh2D mesh;
    // Turns on the texts with the model and article number. Most tests compare the complete list
    // of texts without calling this, so they depend on the option being off when a test starts.
    void Numbers(bool on) { Option.NRIN2D = on; }
};

// ---- wardrobes ----------------------------------------------------------------------------------------

struct WardrobeCase {
    const char* name;
    RowSpec row;
    Texts labels;
    std::vector<float> dividers;  // then the right side
    // Left edge of the right side. It is written out because it is not always w - 16: at 1800
    // wide, series 21 and 38 expect 1794 instead of 1784.
    float right;
    // Only the number of leaf quads behind the panels; their length and place are checked in the
    // next test.
    int leaves;
};

// Labels sit in the middle of their bay: with dividers at 900 and 1350 in a width of 2250, the
// centres are 450, 1125 and 1800. The text slot does not follow from the bay's position, as the
// two-bay layouts of 180 use TTTBreite1 and TTTBreite3 and leave the second slot empty.
TEST_F(SymbolTest, WardrobeLayoutsByNominalWidth) {
    const float d2 = 300;  // D div 2 of 600
    // Several rows differ from a neighbour in one point, to show what decides the case: at 400
    // wide, door count 24 gives eight leaves and 22 gives none with the same dividers, and at 120
    // wide door kind 1 draws two leaves and kind 2 none.
    const WardrobeCase cases[] = {
        {"136 of series 69",
         {.typ = 29, .series = 69, .w = 1360, .breiteN = 136},
         {{TTTBreite1, "68", 340, d2}, {TTTBreite2, "68", 1000, d2}},
         {680},
         1344,
         0},
        {"150 of type 47 with three leaves",
         {.typ = 47, .tuerAnzahl = 19, .tuerArt = 1, .w = 1500, .breiteN = 150},
         {{TTTBreite1, "50", 250, d2}, {TTTBreite2, "50", 750, d2}, {TTTBreite3, "50", 1250, d2}},
         {500, 1000},
         1484,
         3},
        {"180 of series 21 without drawers",
         {.typ = 28, .series = 21, .w = 1800, .breiteN = 180},
         {{TTTBreite1, "90", 450, d2}, {TTTBreite3, "90", 1350, d2}},
         {900},
         1794,
         0},
        {"180 of series 38 like series 21",
         {.typ = 28, .series = 38, .schub = 5, .w = 1800, .breiteN = 180},
         {{TTTBreite1, "90", 450, d2}, {TTTBreite3, "90", 1350, d2}},
         {900},
         1794,
         0},
        {"225 of series 63 hinged",
         {.typ = 29, .series = 63, .tuerArt = 1, .w = 2250, .breiteN = 225},
         {{TTTBreite1, "90", 450, d2}, {TTTBreite2, "45", 1125, d2}, {TTTBreite3, "90", 1800, d2}},
         {900, 1350},
         2234,
         0},
        {"350 with seven doors",
         {.typ = 29, .tuerAnzahl = 23, .tuerArt = 1, .w = 3500, .breiteN = 350},
         {{TTTBreite1, "100", 500, d2},
          {TTTBreite2, "100", 1500, d2},
          {TTTBreite3, "50", 2250, d2},
          {TTTBreite4, "100", 3000, d2}},
         {1000, 2000, 2500},
         3484,
         7},
        {"400 with eight doors",
         {.typ = 29, .tuerAnzahl = 24, .tuerArt = 1, .w = 4000, .breiteN = 400},
         {{TTTBreite1, "100", 500, d2},
          {TTTBreite2, "100", 1500, d2},
          {TTTBreite3, "100", 2500, d2},
          {TTTBreite4, "100", 3500, d2}},
         {1000, 2000, 3000},
         3984,
         8},
        {"400 with a door count without leaves",
         {.typ = 29, .tuerAnzahl = 22, .tuerArt = 1, .w = 4000, .breiteN = 400},
         {{TTTBreite1, "100", 500, d2},
          {TTTBreite2, "100", 1500, d2},
          {TTTBreite3, "100", 2500, d2},
          {TTTBreite4, "100", 3500, d2}},
         {1000, 2000, 3000},
         3984,
         0},
        {"405 with five dividers",
         {.typ = 29, .w = 4050, .breiteN = 405},
         {{TTTBreite1, "90", 450, d2},
          {TTTBreite2, "45", 1125, d2},
          {TTTBreite3, "45", 1575, d2},
          {TTTBreite4, "90", 2250, d2},
          {TTTBreite5, "45", 2925, d2},
          {TTTBreite6, "90", 3600, d2}},
         {900, 1350, 1800, 2700, 3150},
         4034,
         0},
        {"nominal 120 with two doors",
         {.typ = 29, .tuerAnzahl = 12, .tuerArt = 1, .w = 1200, .breiteN = 120},
         {{TTTBreite1, "120", 600, d2}},
         {},
         1184,
         2},
        {"door kind 2 draws no door",
         {.typ = 29, .tuerAnzahl = 12, .tuerArt = 2, .w = 1200, .breiteN = 120},
         {{TTTBreite1, "120", 600, d2}},
         {},
         1184,
         0},
    };
    for (const WardrobeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh2DSchrank(mesh, Row(c.row), 0);
        EXPECT_EQ(UsedTexts(mesh), c.labels);
        // The order of the quads is part of the check: the two long panels, the left side, the
        // dividers from left to right, the right side, then the leaves. For 350 with seven doors
        // that is 3 + 3 + 1 + 7 = 14 quads.
        std::vector<Box2D> expected = {
            {0, 0, (float)c.row.w, 16}, {0, 584, (float)c.row.w, 600}, Side(0, 600)};
        for (float x : c.dividers) expected.push_back(Side(x, 600));
        expected.push_back(Side(c.right, 600));
        // This has to stop the test on a mismatch, since the next comparison reads quads by index
        // up to the expected number.
        ASSERT_EQ(mesh.QuadCount, expected.size() + c.leaves);
        EXPECT_EQ(Boxes(mesh, 1, (long)expected.size()), expected);
        EXPECT_LE(mesh.QuadCount, 19);
    }
}

// Three leaves on 1500 are 500 long each, two on 1200 are 600. The first wardrobe has six panel
// quads, so its leaves are 7 to 9; the second has four, so its leaves are 5 and 6.
TEST_F(SymbolTest, WardrobeLeavesStandWhereTheRowSaysAndAreWDivNLong) {
    Mesh2DSchrank(mesh, Row({.typ = 47, .tuerAnzahl = 19, .tuerArt = 1, .w = 1500, .breiteN = 150}), 0);
    ASSERT_EQ(mesh.QuadCount, 9);
    // The expected leaf is built at the origin and then moved into place, and whole quads are
    // compared, so a wrong angle or a leaf that is not mirrored fails too. It is built again
    // before each move, because the transform changes it in place.
    TMesh2D leaf;
    Mesh2DDrehtuerOffen(leaf, 500, 16);
    Mesh2DTransform(leaf, 0, 586, 0);
    EXPECT_EQ(mesh.Quads[7], leaf.Quads[1]);
    Mesh2DDrehtuerOffenGespiegelt(leaf, 500, 16);
    Mesh2DTransform(leaf, 1494, 586, 0);
    EXPECT_EQ(mesh.Quads[9], leaf.Quads[1]);

    Mesh2DSchrank(mesh, Row({.typ = 29, .tuerAnzahl = 12, .tuerArt = 1, .w = 1200, .breiteN = 120}), 0);
    EXPECT_TRUE(Near2D(Hinge(mesh.Quads[5]).X, 16));  // L(2) at 0: turned about the origin, moved by b
    Mesh2DDrehtuerOffenGespiegelt(leaf, 600, 16);
    Mesh2DTransform(leaf, 1184, 586, 0);
    EXPECT_EQ(mesh.Quads[6], leaf.Quads[1]);
}

// Series 38 with the same width and drawer value has a layout in the table above, but series 40
// has none. Three quads is one fewer than the smallest wardrobe with a layout, which has four, and
// no label is written either.
TEST_F(SymbolTest, ARowWithoutLayoutKeepsTheCarcassOnly) {
    Mesh2DSchrank(mesh, Row({.typ = 28, .series = 40, .schub = 5, .w = 1800, .breiteN = 180}), 0);
    EXPECT_EQ(mesh.QuadCount, 3);
    EXPECT_TRUE(UsedTexts(mesh).empty());
}

TEST_F(SymbolTest, SlidingFrontsStandInFrontWithInwardArrows) {
    // Two fronts share 2250, so the divider stands at 1125. The first five quads are the panels,
    // then each front adds a rectangle and an arrow. The label positions 560 and 1680 are slightly
    // left of the exact bay centres 562.5 and 1687.5.
    Mesh2DSchrank(
        mesh, Row({.typ = 28, .series = 63, .tuerAnzahl = 12, .tuerArt = 3, .w = 2250, .breiteN = 225}), 0);
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "112,5", 560, 300}, {TTTBreite2, "112,5", 1680, 300}}));
    ASSERT_EQ(mesh.QuadCount, 5 + 4);
    EXPECT_EQ(QuadBox(mesh.Quads[4]), Side(1125, 600));
    EXPECT_EQ(QuadBox(mesh.Quads[5]), Side(2234, 600));
    // Front 1: rectangle then its right arrow; front 2: the left arrow after the moved rectangle.
    EXPECT_EQ(QuadBox(mesh.Quads[6]), (Box2D{50, 650, 50 + 975, 674}));
    // Corner 1 is the arrow's tip. It lies 50 beyond the rectangle's end at 1025 and at half its
    // thickness, y 662 between 650 and 674. The second front's tip at 1175 lies left of its
    // rectangle, so both arrows point to the middle.
    EXPECT_EQ(mesh.Quads[7][1], (TAPoint{50 + 1025, 662}));
    EXPECT_EQ(QuadBox(mesh.Quads[8]), (Box2D{1125 + 50 + 50, 650, 1125 + 50 + 1025, 674}));
    EXPECT_EQ(mesh.Quads[9][1], (TAPoint{1125 + 50, 662}));
}

// The reduction is taken off at y 0, so the symbol covers 100 to 600 and the width label moves to
// the middle of what remains, (100 + 600) / 2 = 350.
TEST_F(SymbolTest, ADepthReductionKeepsTheFrontAndMovesTheBack) {
    Numbers(true);
    Mesh2DSchrank(mesh, Row({.typ = 29, .w = 6000, .d = 600, .breiteN = 600}), 100);
    EXPECT_EQ(QuadBox(mesh), (Box2D{0, 100, 6000, 600}));
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "600", 3000, 350},
                                      {TTTModellnummer, "M1", 3000, 800},
                                      {TTTArtiklennummer, "A\u00e4", 3000, 950}}));
}

// The reduction is subtracted from the depth: -32000 - 1000 = -33000 falls below -32768, and with
// a negative reduction 600 + 32500 = 33100 exceeds 32767. Both must be reported and not wrap round
// to a plausible depth.
TEST_F(SymbolTest, ADepthOutOfTheSixteenBitRangeIsARangeError) {
    EXPECT_THROW(Mesh2DArticle(mesh, Row({.typ = 29, .d = -32000}), 1000, false), ERangeError);
    EXPECT_THROW(Mesh2DArticle(mesh, Row({.typ = 26, .d = 600, .d2 = 400}), -32500, false), ERangeError);
}

// ---- carcasses and corners ----------------------------------------------------------------------------

TEST_F(SymbolTest, CarcassLabelsDividersAndWidthText) {
    // Unlike in the wardrobe, the dividers come first and the right side is the last quad. The
    // total width goes into the slot after the last bay label, here TTTBreite5, at the fixed place
    // (150, 500).
    Mesh2DKorpus(mesh, Row({.typ = 68, .w = 3160, .d = 600, .breiteN = 316}));
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "90", 450, 150},
                                      {TTTBreite2, "45", 1125, 150},
                                      {TTTBreite3, "90", 1800, 150},
                                      {TTTBreite4, "90", 2700, 150},
                                      {TTTBreite5, "316", 150, 500}}));
    ASSERT_EQ(mesh.QuadCount, 7);
    EXPECT_EQ(Boxes(mesh, 1, 3), (std::vector<Box2D>{Side(900, 600), Side(1350, 600), Side(2250, 600)}));
    EXPECT_EQ(QuadBox(mesh.Quads[7]), Side(3144, 600));

    // Without dividers the width is itself the only label, centred at 500, and no second text for
    // the total is added.
    Mesh2DKorpus(mesh, Row({.typ = 68, .w = 1000, .d = 600, .breiteN = 100}));
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "100", 500, 150}}));
    EXPECT_EQ(mesh.QuadCount, 4);
}

// Runs over the layout table itself, so a new layout is covered without a change here. The slot of
// the total is computed as TTTBreite1 + labelCount, which relies on the width slots being
// consecutive in the enumeration.
TEST_F(SymbolTest, EveryCarcassLayoutPutsTheWidthAfterItsLabels) {
    for (const KorpusLayout& layout : kKorpusLayouts) {
        SCOPED_TRACE(layout.breiteN);
        Mesh2DKorpus(mesh, Row({.typ = 68,
                                .w = static_cast<std::int16_t>(layout.breiteN * 10),
                                .d = 600,
                                .breiteN = layout.breiteN}));
        EXPECT_EQ(mesh.QuadCount, 4 + layout.dividerCount);
        const std::vector<Text2D> texts = UsedTexts(mesh);
        ASSERT_EQ(texts.size(), layout.labelCount + 1u);
        EXPECT_EQ(texts.back(), (Text2D{static_cast<TTextTypes>(TTTBreite1 + layout.labelCount),
                                        std::to_string(layout.breiteN), 150, 500}));
    }
}

// Type 68 is drawn by its model code: 267 must match type 18 quad for quad, while 266 gives the
// straight carcass. The reduction of 50 shows the difference, as the carcass still starts at y 0.
TEST_F(SymbolTest, TypeSixtyEightByModelCode) {
    const RowSpec corner{.typ = 68, .w = 1200, .d = 600, .breiteN = 120, .w2 = 1500, .d2 = 600, .model = 267};
    TMesh2D twoDoor;
    RowSpec as18 = corner;
    as18.typ = 18;
    Mesh2DArticle(twoDoor, Row(as18), 50, false);
    Mesh2DArticle(mesh, Row(corner), 50, false);
    EXPECT_EQ(mesh.QuadCount, 8);
    for (long q = 1; q <= 8; ++q) EXPECT_EQ(mesh.Quads[q], twoDoor.Quads[q]);

    RowSpec carcass = corner;
    carcass.model = 266;
    Mesh2DArticle(mesh, Row(carcass), 50, false);
    TMesh2D expected;
    Mesh2DKorpus(expected, Row(carcass));
    EXPECT_EQ(mesh.QuadCount, 4);
    EXPECT_EQ(QuadBox(mesh), QuadBox(expected));  // full depth: the carcass takes no reduction
    EXPECT_EQ(QuadBox(mesh), (Box2D{0, 0, 1200, 600}));
}

// The expected leaf lengths are 1.4 times the opening W - T: 600 gives 840, or 420 for each of two
// leaves. The exact diagonal would be 848.53, so the tolerance of 0.01 also pins the factor.
// Length is measured from corner 1 to corner 4 because the leaf is turned.
TEST_F(SymbolTest, CornerWardrobeLeavesByDoorCount) {
    RowSpec s{.typ = 20,
              .tuerAnzahl = 12,
              .tuerArt = 3,
              .w = 1200,
              .d = 600,
              .breiteN = 120,
              .w2 = 1200,
              .d2 = 600};
    Mesh2DEckschrank(mesh, Row(s), 0);
    ASSERT_EQ(mesh.QuadCount, 7);  // two leaves of v div 2 whatever the door kind
    EXPECT_NEAR(std::hypot(mesh.Quads[6][4].X - mesh.Quads[6][1].X, mesh.Quads[6][4].Y - mesh.Quads[6][1].Y),
                420, 0.01);
    // With door kind 3, count 2 draws no leaf, and kind 1 below brings one. Count 12 above had its
    // two leaves under kind 3 as well.
    s.tuerAnzahl = 2;
    Mesh2DEckschrank(mesh, Row(s), 0);
    EXPECT_EQ(mesh.QuadCount, 5);
    s.tuerArt = 1;
    Mesh2DEckschrank(mesh, Row(s), 0);
    ASSERT_EQ(mesh.QuadCount, 6);  // W - T = 600: a leaf of 840
    EXPECT_NEAR(std::hypot(mesh.Quads[6][4].X - mesh.Quads[6][1].X, mesh.Quads[6][4].Y - mesh.Quads[6][1].Y),
                840, 0.01);
    EXPECT_EQ(Boxes(mesh, 1, 4),
              (std::vector<Box2D>{
                  {0, 0, 1200, 16}, {1184, 0, 1200, 1200}, {0, 0, 16, 616}, {600, 1184, 1200, 1200}}));
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "1200", 400, 400}}));
}

// The start moves to y 50 while the far end stays at 1500, so the second leg is labelled 1500 - 50
// = 1450. The short side still ends at 616, which is the depth of 600 plus the panel's 16.
TEST_F(SymbolTest, CornerUnitsWithAReductionKeepTheirFrontAndEnd) {
    const RowSpec s{.typ = 20, .w = 1200, .d = 600, .breiteN = 120, .w2 = 1500, .d2 = 600};
    Mesh2DEckschrank(mesh, Row(s), 50);
    EXPECT_EQ(QuadBox(mesh.Quads[1]), (Box2D{0, 50, 1200, 66}));
    EXPECT_EQ(QuadBox(mesh.Quads[2]), (Box2D{1184, 50, 1200, 1500}));
    EXPECT_EQ(QuadBox(mesh.Quads[3]), (Box2D{0, 50, 16, 616}));
    EXPECT_EQ(UsedTexts(mesh)[0].text, "1450");
}

// ---- articles -----------------------------------------------------------------------------------------

TEST_F(SymbolTest, EveryElementTypeByteFollowsTheTypeTable) {
    // The counter is an int because a byte could never reach 256 and the loop would not end. The
    // second width, second depth and nominal depth are filled in so that builders using them have
    // real sizes to draw.
    for (int t = 0; t < 256; ++t) {
        SCOPED_TRACE(t);
        RowSpec s{.typ = static_cast<std::uint8_t>(t),
                  .w = 1000,
                  .d = 600,
                  .breiteN = 100,
                  .w2 = 1000,
                  .d2 = 600,
                  .tiefeN = 200};
        Mesh2DArticle(mesh, Row(s), 0, true);
        const bool none = kArticleSymbolTypes[static_cast<std::size_t>(t)].builder == SymbolBuilder::None;
        // Checked in both directions: a type without a builder draws nothing, and a type with one
        // must draw at least one quad.
        EXPECT_EQ(mesh.QuadCount == 0, none);
        if (none) EXPECT_TRUE(UsedTexts(mesh).empty());
        const std::string& label = mesh.Texts[TTTBreite1].Text;
        EXPECT_TRUE(label.empty() || label.back() == '*');
    }
    // The loop only compares the drawing with the table, so these two entries are pinned by
    // themselves.
    EXPECT_EQ(kArticleSymbolTypes[27].builder, SymbolBuilder::None);
    EXPECT_EQ(kArticleSymbolTypes[139].builder, SymbolBuilder::None);
}

// The star is added to a label that has text, as in 80*, also when the label is a size such as 180
// x 200. Type 83 has no label, and a lone star must not appear there.
TEST_F(SymbolTest, TheSpecialRequestMarkFollowsANonEmptyLabelOnly) {
    Mesh2DArticle(mesh, Row({.typ = 4, .w = 800, .breiteN = 80}), 0, true);
    EXPECT_EQ(mesh.Texts[TTTBreite1].Text, "80*");
    Mesh2DArticle(mesh, Row({.typ = 3, .w = 1800, .d = 2000, .breiteN = 180, .tiefeN = 200}), 0, true);
    EXPECT_EQ(mesh.Texts[TTTBreite1].Text, "180 x 200*");
    Mesh2DArticle(mesh, Row({.typ = 83}), 0, true);
    EXPECT_TRUE(UsedTexts(mesh).empty());
    Mesh2DArticle(mesh, Row({.typ = 4, .w = 800, .breiteN = 80}), 0, false);
    EXPECT_EQ(mesh.Texts[TTTBreite1].Text, "80");
}

struct ChestCase {
    std::uint8_t tuerAnzahl, schub;
    std::int16_t w, breiteN;
    // Expected length of each leaf in drawing order; empty when the chest shows no leaves.
    std::vector<std::int32_t> leafLengths;
};

// A single door draws a leaf of 400 at nominal 80 and 120 but none at 100. Count 12 halves the
// width, 1000 to 500 each, though only with drawer value 2 and not 8, and count 13 gives two
// leaves of a quarter, 1200 to 300.
TEST_F(SymbolTest, ChestLeavesByTheDoorRules) {
    const ChestCase cases[] = {
        {1, 10, 800, 80, {400}},        {1, 10, 1200, 120, {400}}, {1, 10, 1000, 100, {}},
        {12, 2, 1000, 100, {500, 500}}, {12, 8, 1000, 100, {}},    {13, 10, 1200, 120, {300, 300}},
        {3, 7, 1000, 100, {}},          {9, 0, 1000, 100, {}},
    };
    for (const ChestCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.tuerAnzahl) << "/" << int(c.schub) << "/" << c.breiteN);
        Mesh2DKommode(mesh, Row({.typ = 4,
                                 .tuerAnzahl = c.tuerAnzahl,
                                 .schub = c.schub,
                                 .w = c.w,
                                 .d = 500,
                                 .breiteN = c.breiteN}));
        ASSERT_EQ(mesh.QuadCount, 4 + c.leafLengths.size());
        for (std::size_t i = 0; i < c.leafLengths.size(); ++i) {
            // Four panel quads come first, so leaf i is quad 5 + i.
            const TQuad2D& q = mesh.Quads[5 + static_cast<long>(i)];
            EXPECT_NEAR(std::hypot(q[4].X - q[1].X, q[4].Y - q[1].Y), c.leafLengths[i], 0.01);
        }
    }
    // Door count 13: the mirrored leaf at ((W div 2) - 18, D - 20).
    TMesh2D leaf;
    Mesh2DDrehtuerOffenGespiegelt(leaf, 300, 16);
    Mesh2DTransform(leaf, 582, 480, 0);
    Mesh2DKommode(mesh, Row({.typ = 4, .tuerAnzahl = 13, .schub = 10, .w = 1200, .d = 500, .breiteN = 120}));
    EXPECT_EQ(mesh.Quads[6], leaf.Quads[1]);
    Mesh2DDrehtuerOffen(leaf, 300, 16);
    Mesh2DTransform(leaf, 0, 486, 0);
    EXPECT_EQ(mesh.Quads[5], leaf.Quads[1]);
}

TEST_F(SymbolTest, SmallPiecesLabelsAndShapes) {
    Mesh2DArticle(mesh, Row({.typ = 35, .w = 1200, .breiteN = 120}), 0, false);
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "1200", 600, 50}}));
    // The label comes from the real width by whole division, 1205 to 120; the nominal 999 is there
    // to show that it is not used.
    Mesh2DArticle(mesh, Row({.typ = 23, .w = 1205, .breiteN = 999}), 0, false);
    EXPECT_EQ(mesh.Texts[TTTBreite1].Text, "120");

    // Here the drawing takes its width from the nominal 100, giving 1000, although w is only 100.
    // The label's x does follow w: 100 / 2 - 500 = -450, and likewise 800 / 2 - 500 = -100 for
    // type 134 below.
    Mesh2DArticle(mesh, Row({.typ = 115, .w = 100, .d = 400, .breiteN = 100}), 0, false);
    ASSERT_EQ(mesh.QuadCount, 2);
    EXPECT_EQ(Boxes(mesh, 1, 2), (std::vector<Box2D>{{0, 0, 60, 400}, {940, 0, 1000, 400}}));
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "100", -450, 200}}));

    Numbers(true);
    Mesh2DArticle(mesh, Row({.typ = 134, .w = 800, .d = 300, .breiteN = 80}), 0, false);
    EXPECT_EQ(Boxes(mesh, 3, 2), (std::vector<Box2D>{{0, 0, 15, 300}, {785, 0, 800, 300}}));
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "80", -100, 150},
                                      {TTTModellnummer, "M1", -100, 500},
                                      {TTTArtiklennummer, "A\u00e4", -100, 650}}));
    // Numbers are still switched on at this point, so the empty list shows that type 138 writes no
    // number texts either.
    Mesh2DArticle(mesh, Row({.typ = 138, .w = 800, .d = 300}), 0, false);
    EXPECT_TRUE(UsedTexts(mesh).empty());
    EXPECT_EQ(QuadBox(mesh), (Box2D{0, 0, 800, 300}));
}

TEST_F(SymbolTest, ShelfWithAReductionAndAngledUnit) {
    Mesh2DArticle(mesh, Row({.typ = 23, .w = 1000, .d = 600}), 100, false);
    EXPECT_EQ(QuadBox(mesh), (Box2D{0, 100, 1000, 600}));
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "100", 500, 350}}));

    // The left side is 400 deep and the right one 600, so the front, quad 4, runs at a slant
    // between (0, 400) and (451, 600). The odd width shows that the label's x is not cut to a
    // whole number: 451 / 2 = 225.5.
    Mesh2DArticle(mesh, Row({.typ = 26, .tuerAnzahl = 3, .w = 451, .d = 400, .w2 = 45, .d2 = 600}), 0, false);
    ASSERT_EQ(mesh.QuadCount, 5);
    EXPECT_EQ(QuadBox(mesh.Quads[2]), (Box2D{0, 0, 16, 416}));
    EXPECT_EQ(QuadBox(mesh.Quads[3]), (Box2D{435, 0, 451, 600}));
    EXPECT_EQ(mesh.Quads[4][1], (TAPoint{0, 400}));
    EXPECT_EQ(mesh.Quads[4][4], (TAPoint{451, 600}));
    EXPECT_TRUE(Near2D(mesh.Quads[5][1].X, 451) && Near2D(mesh.Quads[5][1].Y, 600));  // the hinge
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "45", 225.5f, 250}}));
}

// The second article is found in the published catalogue, so it must be published before the bed
// is drawn. It has the bed's series 33 but type 81, and its two numbers go to TTTText1 and
// TTTText2. The bed itself is passed in directly and is not in the catalogue.
TEST_F(SymbolTest, BedNumbersAndTheSecondMainArticle) {
    test::CatalogueScope catalogue;
    TDataElementArrayEntry cross = Row({.typ = 81, .series = 33});
    cross.SetModellnummer("QB");
    cross.SetArtikelnummer("Q180");
    catalogue.Publish(std::vector<TDataElementArrayEntry>{cross}, test::RowOrder::AsGiven);
    const TDataElementArrayEntry bed =
        Row({.typ = 73, .series = 33, .w = 1800, .d = 2000, .breiteN = 180, .tiefeN = 200});

    Numbers(true);
    Mesh2DArticle(mesh, bed, 0, false);
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "180 x 200", 900, 500},
                                      {TTTText1, "QB", 900, 1200},
                                      {TTTText2, "Q180", 900, 1350},
                                      {TTTModellnummer, "M1", 900, 700},
                                      {TTTArtiklennummer, "A\u00e4", 900, 850}}));
    // With numbers off the size label returns to the middle of the 2000 deep bed, y 1000; with
    // them on it stands at 500 to leave room for the four lines below.
    Numbers(false);
    Mesh2DArticle(mesh, bed, 0, false);
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "180 x 200", 900, 1000}}));
}

// Series 33 is the one that gave the bed its second article above, so the two extra text slots are
// checked along with the model and article number.
TEST_F(SymbolTest, NumbersOffLeaveTheNumberSlotsEmptyEverywhere) {
    for (int t = 0; t < 256; ++t) {
        Mesh2DArticle(mesh, Row({.typ = static_cast<std::uint8_t>(t), .series = 33, .breiteN = 180}), 0,
                      false);
        for (const TTextTypes slot : {TTTModellnummer, TTTArtiklennummer, TTTText1, TTTText2})
            EXPECT_TRUE(mesh.Texts[slot].Text.empty()) << t;
    }
}

}  // namespace
}  // namespace kv
