// The plan symbols of the Olvena and Tolva2 series: the dispatch by kind, frames, cupboard leaves by the
// door tables, the corner console, beds and the head panel.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "output/symbols/olvena_tolva2_symbols.h"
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

// The defaults let each test name just the fields it is about. The sizes are a tenth of the plan
// units: a breiteN of 60 is drawn 600 wide.
struct OlvenaSpec {
    std::uint8_t kind = 10, code = 0, sub = 0;
    std::int16_t breiteN = 60, tiefeN = 40;
    std::int32_t w119 = 60, d127 = 0;
};

TOlvenaDataEntry Olvena(const OlvenaSpec& s) {
    TOlvenaDataEntry row{};
    // The row's own article number is "row", while the tests pass "A1" to the builder. A label
    // taken from the row instead of the argument would therefore show up.
    row.SetModellnummer("OL1");
    row.SetArtikelnummer("row");
    row.SetArtikelname(s.kind);
    row.SetCode110(s.code);
    row.SetCode111(s.sub);
    row.SetBreiteN(s.breiteN);
    row.SetTiefeN(s.tiefeN);
    row.SetOffset119(s.w119);
    row.SetOffset127(s.d127);
    return row;
}

// Here w115 and l119 feed the bed label, whereas breiteN is a separate width. A test that wants
// both widths to agree has to set both.
struct Tolva2Spec {
    std::uint8_t kind = 10, code = 0, sub = 0;
    std::int16_t breiteN = 80, tiefeN = 40, w115 = 80, l119 = 0;
};

TTolva2DataEntry Tolva2(const Tolva2Spec& s) {
    TTolva2DataEntry row{};
    row.SetModellnummer("TV1");
    row.SetArtikelnummer("row");
    row.SetArtikelname(s.kind);
    row.SetCode121(s.code);
    row.SetCode123(s.sub);
    row.SetBreiteN(s.breiteN);
    row.SetTiefeN(s.tiefeN);
    row.Put<std::int16_t, 115>(s.w115);
    row.SetLaenge(s.l119);
    return row;
}

// Corners count from 1, and the edge from corner 1 to corner 4 is a leaf's long side. The distance
// does not depend on how the leaf is turned, so open and slanted leaves can be measured alike.
float Length(const TQuad2D& q) {
    return std::hypot(q[4].X - q[1].X, q[4].Y - q[1].Y);
}

// The lengths of the leaves after the four frame quads.
std::vector<float> LeafLengths(const TMesh2D& mesh) {
    std::vector<float> out;
    // Quads 1 to 4 are the frame, so a cupboard without leaves gives an empty list. Rounding
    // removes the float error that turning a leaf brings in.
    for (long q = 5; q <= mesh.QuadCount; ++q) out.push_back(std::round(Length(mesh.Quads[q])));
    return out;
}

class SeriesSymbolTest : public ::testing::Test {
protected:
    test::OptionsScope options;
    TMesh2D mesh;
};

TEST_F(SeriesSymbolTest, OlvenaCupboardFrameAndLeftLeaf) {
    Mesh2DOlvenaArticle(mesh, Olvena({.kind = 10, .code = 1, .sub = 0}), "A1");
    ASSERT_EQ(mesh.QuadCount, 5);
    // The frame order is the board at y 0, the one at full depth, then left and right. LeafLengths
    // depends on these four coming before the leaves.
    const std::vector<Box2D> frame = {QuadBox(mesh.Quads[1]), QuadBox(mesh.Quads[2]), QuadBox(mesh.Quads[3]),
                                      QuadBox(mesh.Quads[4])};
    EXPECT_EQ(frame,
              (std::vector<Box2D>{{0, 0, 600, 16}, {0, 384, 600, 400}, {0, 0, 16, 400}, {584, 0, 600, 400}}));
    TMesh2D leaf;
    Mesh2DDrehtuerOffen(leaf, 600, 16);
    // The shift moves the leaf in y alone, to 386 for a depth of 400. The hinge's x of 16 already
    // comes from the leaf's own mesh.
    Mesh2DTransform(leaf, 0, 386, 0);
    EXPECT_EQ(mesh.Quads[5], leaf.Quads[1]);
    EXPECT_TRUE(Near2D(mesh.Quads[5][1].X, 16) && Near2D(mesh.Quads[5][1].Y, 386));  // the hinge
    // The label sits in the middle of 600 x 400. "A1" does not appear because the number labels
    // need NRIN2D.
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "60", 300, 200}}));
}

// The expected leaves are listed in drawing order, and an empty list means that just the frame is
// drawn. Both series' door tables use this type.
struct LeafCase {
    std::uint8_t code, sub;
    std::int16_t breiteN;
    std::vector<float> leaves;
};

TEST_F(SeriesSymbolTest, OlvenaCupboardLeavesByDoorCodes) {
    // Sub codes 5 and 6 halve a single leaf, 600 to 300, while code 3 with sub 5 gives each of two
    // leaves 33 percent, 1000 to 330. In the width 5 case the builder itself must round 16.5 to
    // 16, since std::round in LeafLengths would turn 16.5 into 17.
    const LeafCase cases[] = {
        {1, 0, 60, {600}},       {1, 1, 60, {600}},       {1, 2, 60, {}},
        {1, 5, 60, {300}},       {1, 6, 60, {300}},       {2, 7, 60, {600}},
        {3, 1, 100, {500, 500}}, {3, 5, 100, {330, 330}}, {3, 5, 5, {16, 16}},  // 16.5 to the even 16
        {3, 2, 100, {}},         {4, 0, 60, {}},
    };
    for (const LeafCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.code) << "/" << int(c.sub) << " at " << c.breiteN);
        Mesh2DOlvenaArticle(mesh, Olvena({.kind = 12, .code = c.code, .sub = c.sub, .breiteN = c.breiteN}),
                            "");
        EXPECT_EQ(LeafLengths(mesh), c.leaves);
    }
    // A right leaf is the mirrored one at (W - 18, D - 20).
    Mesh2DOlvenaArticle(mesh, Olvena({.kind = 12, .code = 2}), "");
    TMesh2D leaf;
    Mesh2DDrehtuerOffenGespiegelt(leaf, 600, 16);
    Mesh2DTransform(leaf, 582, 380, 0);
    EXPECT_EQ(mesh.Quads[5], leaf.Quads[1]);
}

TEST_F(SeriesSymbolTest, Tolva2CupboardLeavesByDoorCodes) {
    // At a width of 800, code 1 gives one leaf, full or half as wide. Code 2 gives two leaves of
    // 400, or of 30 percent each, 240, with subs 3 and 4.
    const LeafCase cases[] = {
        {1, 0, 80, {800}},      {1, 1, 80, {400}},      {1, 9, 80, {400}}, {2, 3, 80, {240, 240}},
        {2, 4, 80, {240, 240}}, {2, 0, 80, {400, 400}}, {3, 0, 80, {}},
    };
    for (const LeafCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.code) << "/" << int(c.sub));
        Mesh2DTolva2Article(mesh, Tolva2({.kind = 10, .code = c.code, .sub = c.sub, .breiteN = c.breiteN}),
                            "");
        EXPECT_EQ(LeafLengths(mesh), c.leaves);
    }
}

TEST_F(SeriesSymbolTest, OlvenaCornerConsoleFrontAndLeaf) {
    Option.NRIN2D = true;
    Mesh2DOlvenaArticle(mesh, Olvena({.kind = 9, .code = 1, .breiteN = 100, .tiefeN = 60, .w119 = 100}),
                        "A1");
    // Four boards, the slanted front as quad 5 and the door leaf as quad 6.
    ASSERT_EQ(mesh.QuadCount, 6);
    EXPECT_EQ(QuadBox(mesh.Quads[1]), (Box2D{0, 0, 1000, 16}));
    EXPECT_EQ(QuadBox(mesh.Quads[2]), (Box2D{586, 584, 1000, 600}));
    EXPECT_EQ(QuadBox(mesh.Quads[3]), (Box2D{0, 0, 16, 422}));
    EXPECT_EQ(QuadBox(mesh.Quads[4]), (Box2D{984, 0, 1000, 600}));
    // The slanted front starts at the short side and is as long as its leaf.
    EXPECT_EQ(mesh.Quads[5][1], (TAPoint{0, 422}));
    EXPECT_NEAR(std::hypot(mesh.Quads[5][2].X - mesh.Quads[5][1].X, mesh.Quads[5][2].Y - mesh.Quads[5][1].Y),
                822, 0.01);
    EXPECT_NEAR(Length(mesh.Quads[6]), 822, 0.01);
    // This label shows the width in plan units, "1000", unlike the cupboard's "60" for 600. The
    // two number lines follow at steps of 150.
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "1000", 540, 100},
                                      {TTTModellnummer, "OL1", 540, 250},
                                      {TTTArtiklennummer, "A1", 540, 400}}));

    Mesh2DOlvenaArticle(mesh, Olvena({.kind = 9, .code = 2, .breiteN = 100, .tiefeN = 60}), "");
    ASSERT_EQ(mesh.QuadCount, 6);
    EXPECT_NEAR(Length(mesh.Quads[6]), 822, 0.01);
    // Code 3 leaves out the door leaf but keeps the slanted front, hence five quads.
    Mesh2DOlvenaArticle(mesh, Olvena({.kind = 9, .code = 3, .breiteN = 100, .tiefeN = 60}), "");
    EXPECT_EQ(mesh.QuadCount, 5);
}

TEST_F(SeriesSymbolTest, EveryKindByteFollowsTheKindTables) {
    // All 256 byte values are tried, so a kind without a symbol must be handled as well as the
    // known ones. The lengths of 200 give the bed kinds something to put in their label.
    for (int k = 0; k < 256; ++k) {
        SCOPED_TRACE(k);
        const auto kind = static_cast<std::uint8_t>(k);
        Mesh2DOlvenaArticle(mesh, Olvena({.kind = kind, .d127 = 200}), "");
        // Comparing two truth values checks both directions: a kind with a symbol must draw, and a
        // kind without one must leave the mesh empty even though an earlier pass may have filled
        // it.
        EXPECT_EQ(mesh.QuadCount == 0, kOlvenaSymbolKinds[kind] == OlvenaSymbol::None);
        EXPECT_EQ(UsedTexts(mesh).empty(), kOlvenaSymbolKinds[kind] == OlvenaSymbol::None);
        Mesh2DTolva2Article(mesh, Tolva2({.kind = kind, .l119 = 200}), "");
        const Tolva2Symbol t = kTolva2SymbolKinds[kind];
        // Kopfteil counts as empty here because it consists of number labels alone, and NRIN2D is
        // not switched on in this test.
        EXPECT_EQ(mesh.QuadCount == 0, t == Tolva2Symbol::None || t == Tolva2Symbol::Kopfteil);
        EXPECT_EQ(UsedTexts(mesh).empty(), t == Tolva2Symbol::None || t == Tolva2Symbol::Kopfteil);
        EXPECT_LE(mesh.QuadCount, 6);
    }
    // The loop compares the builders with the tables themselves, so a wrong table entry could pass
    // it. These two entries are therefore fixed by value.
    EXPECT_EQ(kOlvenaSymbolKinds[21], OlvenaSymbol::None);
    EXPECT_EQ(kTolva2SymbolKinds[27], Tolva2Symbol::None);
}

TEST_F(SeriesSymbolTest, BedsLabelWidthByLength) {
    // The three widths and lengths differ on purpose: the box and the label take 140 from w115,
    // not 150 from breiteN. The depth of 210 gives 2100, and the length of 200 appears in the text
    // alone.
    Mesh2DTolva2Article(mesh, Tolva2({.kind = 5, .breiteN = 150, .tiefeN = 210, .w115 = 140, .l119 = 200}),
                        "");
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "140 x 200", 700, 1050}}));
    EXPECT_EQ(QuadBox(mesh), (Box2D{0, 0, 1400, 2100}));
    Option.NRIN2D = true;
    // breiteN keeps its default of 60, so the 1800 wide box can come from w119 alone.
    Mesh2DOlvenaArticle(mesh, Olvena({.kind = 3, .tiefeN = 210, .w119 = 180, .d127 = 200}), "A1");
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "180 x 200", 900, 1050},
                                      {TTTModellnummer, "OL1", 900, 1250},
                                      {TTTArtiklennummer, "A1", 900, 1400}}));
    EXPECT_EQ(QuadBox(mesh), (Box2D{0, 0, 1800, 2100}));
}

TEST_F(SeriesSymbolTest, StackingUnitMovesHalfItsWidthLeftAndItsNumbersForward) {
    Option.NRIN2D = true;
    const TOlvenaDataEntry row = Olvena({.kind = 8, .code = 1, .breiteN = 60, .tiefeN = 40, .w119 = 60});
    Mesh2DOlvenaArticle(mesh, row, "A1");
    // Half of 600 is 300, so the frame runs from -300 to 300 and the labels are centred on x 0.
    // The two number lines, at 900 and 1050, lie beyond the depth of 400.
    EXPECT_EQ(QuadBox(mesh.Quads[1]), (Box2D{-300, 0, 300, 16}));
    EXPECT_EQ(mesh.QuadCount, 5);
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "60", 0, 200},
                                      {TTTModellnummer, "OL1", 0, 900},
                                      {TTTArtiklennummer, "A1", 0, 1050}}));
}

TEST_F(SeriesSymbolTest, MirrorsShelvesAndBenches) {
    Mesh2DOlvenaArticle(mesh, Olvena({.kind = 20, .breiteN = 80, .w119 = 80}), "");
    EXPECT_EQ(mesh.QuadCount, 1);
    // The row still carries the default depth of 40, yet the mirror is drawn as a single board 16
    // deep.
    EXPECT_EQ(QuadBox(mesh), (Box2D{0, 0, 800, 16}));
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "80", 400, 50}}));
    Mesh2DTolva2Article(mesh, Tolva2({.kind = 21, .breiteN = 80, .w115 = 80}), "");
    EXPECT_EQ(QuadBox(mesh), (Box2D{0, 0, 800, 16}));
    for (const std::uint8_t kind : {9, 19, 20}) {
        Mesh2DTolva2Article(mesh, Tolva2({.kind = kind, .breiteN = 120, .tiefeN = 30, .w115 = 120}), "");
        EXPECT_EQ(mesh.QuadCount, 4) << int(kind);
        EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTBreite1, "120", 600, 150}}));
    }
    Mesh2DOlvenaArticle(mesh, Olvena({.kind = 18, .breiteN = 80, .tiefeN = 30, .w119 = 80}), "");
    EXPECT_EQ(QuadBox(mesh), (Box2D{0, 0, 800, 300}));
}

TEST_F(SeriesSymbolTest, HeadPanelShowsOnlyItsNumbers) {
    const TTolva2DataEntry row = Tolva2({.kind = 8, .w115 = 160});
    Mesh2DTolva2Article(mesh, row, "A1");
    EXPECT_EQ(mesh.QuadCount, 0);
    EXPECT_TRUE(UsedTexts(mesh).empty());
    Option.NRIN2D = true;
    Mesh2DTolva2Article(mesh, row, "A1");
    // The numbers stay at x 0 although the row has a width of 160; they are not centred on the
    // panel.
    EXPECT_EQ(UsedTexts(mesh), (Texts{{TTTModellnummer, "TV1", 0, 50}, {TTTArtiklennummer, "A1", 0, 200}}));
}

TEST_F(SeriesSymbolTest, TheGivenArticleNumberIsCutToTwentyAndShownAsUtf8) {
    Option.NRIN2D = true;
    Mesh2DOlvenaArticle(mesh, Olvena({.kind = 10}), "123456789012345678\xE4xyz");
    // The input has 22 bytes: 18 digits, the one-byte umlaut and "xyz". Cutting to 20 comes before
    // the conversion to UTF-8; done the other way round, the two-byte umlaut would push out the
    // "x".
    EXPECT_EQ(mesh.Texts[TTTArtiklennummer].Text, "123456789012345678\u00e4x");
    Mesh2DTolva2Article(mesh, Tolva2({.kind = 10}), "T\xE4");
    EXPECT_EQ(mesh.Texts[TTTArtiklennummer].Text, "T\u00e4");
}

}  // namespace
}  // namespace kv
