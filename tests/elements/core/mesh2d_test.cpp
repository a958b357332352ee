// The 2D plan symbol: clearing it, turning and moving everything it holds, the primitives that make
// pieces, appending and mirroring.
#include "elements/core/mesh2d.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "base/runtime_error.h"
#include "support/mesh2d_kit.h"

namespace kv {
namespace {

// The expected values are written with two decimals, such as 337.39 for 337.3938, so the tolerance
// has to cover that rounding as well as float error.
constexpr float kTolerance = 0.01f;

// A failure is reported at the lines in here, not at the caller's, so a loop over cases needs a
// SCOPED_TRACE to tell which case failed.
void ExpectPoint(const TAPoint& p, float x, float y) {
    EXPECT_NEAR(p.X, x, kTolerance);
    EXPECT_NEAR(p.Y, y, kTolerance);
}

// A door leaf 500 long and 16 thick along X, as a builder makes it before turning it open.
TQuad2D Leaf() {
    // The corner order matters, because the tests compare by index: corner 1 is the origin, 2 lies
    // across the thickness, and 3 and 4 are the far end. It is the order Mesh2DRect uses too.
    TQuad2D quad;
    quad[1] = {0, 0};
    quad[2] = {0, 16};
    quad[3] = {500, 16};
    quad[4] = {500, 0};
    return quad;
}

TEST(Mesh2DTransform, TurnsAndMovesAPoint) {
    struct Case {
        TAPoint point;
        float dx, dy, angle;
        TAPoint moved;
    };
    // The expected points follow x' = x cos a + y sin a + dx and y' = y cos a - x sin a + dy, so
    // the turn is about the origin and comes before the move. For (500, 0) at -50 degrees that is
    // 321.39 + 16 and 383.02.
    const Case cases[] = {
        {{3, 4}, 10, -20, 0, {13, -16}},  // a pure move
        {{1, 0}, 0, 0, 90, {0, -1}},      // a positive angle turns +X toward -Y
        {{0, 1}, 0, 0, 90, {1, 0}},       // and +Y toward +X
        {{2, 5}, 0, 0, 180, {-2, -5}},
        {{2, 5}, 0, 0, 360, {2, 5}},
        {{500, 0}, 16, 0, -50, {337.39f, 383.02f}},     // a hinged leaf opened 50 degrees
        {{500, 0}, 16, 16, -130, {-305.39f, 399.02f}},  // the same leaf opened to the other side
    };
    for (const Case& c : cases) {
        TMesh2D mesh;
        Mesh2DClear(mesh);
        mesh.QuadCount = 1;
        // With the same point in all corners, one expected value checks that each corner goes
        // through the same calculation.
        mesh.Quads[1].Fill(c.point);
        Mesh2DTransform(mesh, c.dx, c.dy, c.angle);
        SCOPED_TRACE(testing::Message() << c.point.X << "," << c.point.Y << " angle " << c.angle);
        for (const TAPoint& corner : mesh.Quads[1]) ExpectPoint(corner, c.moved.X, c.moved.Y);
    }
}

TEST(Mesh2DTransform, MovesTheUsedQuadsAndArcsAndEveryTextSlot) {
    TMesh2D mesh;
    Mesh2DClear(mesh);
    mesh.QuadCount = 2;
    mesh.Quads[1] = Leaf();
    mesh.Quads[2] = Leaf();
    mesh.Quads[3] = Leaf();  // not in use
    mesh.ArcCount = 1;
    // Both arcs get the same content while ArcCount is 1, so any difference between them
    // afterwards comes from the count alone.
    for (TArc2D* arc : {&mesh.Arcs[1], &mesh.Arcs[2]}) {
        arc->Arc.Fill({100, 0});
        arc->Line.Fill({0, 100});
    }
    mesh.Texts[TTTBreite1] = {{250, 8}, "500"};
    mesh.Texts[TTTText3].Pos = {1, 2};  // a free slot moves too

    // At 90 degrees a point (x, y) goes to (y, -x) before the move, so the leaf's corner (500, 16)
    // ends at (1016, 1500).
    Mesh2DTransform(mesh, 1000, 2000, 90);

    for (long q : {1, 2}) {
        ExpectPoint(mesh.Quads[q][1], 1000, 2000);
        ExpectPoint(mesh.Quads[q][2], 1016, 2000);
        ExpectPoint(mesh.Quads[q][3], 1016, 1500);
        ExpectPoint(mesh.Quads[q][4], 1000, 1500);
    }
    // Compared exactly, without a tolerance: a quad beyond QuadCount must not be touched at all.
    EXPECT_EQ(mesh.Quads[3], Leaf());
    for (const TAPoint& p : mesh.Arcs[1].Arc) ExpectPoint(p, 1000, 1900);
    for (const TAPoint& p : mesh.Arcs[1].Line) ExpectPoint(p, 1100, 2000);
    for (const TAPoint& p : mesh.Arcs[2].Arc) EXPECT_EQ(p, (TAPoint{100, 0}));
    for (const TAPoint& p : mesh.Arcs[2].Line) EXPECT_EQ(p, (TAPoint{0, 100}));

    // (250, 8) turns to (8, -250) and moves to (1008, 1750). Only the position changes, the text
    // itself stays.
    ExpectPoint(mesh.Texts[TTTBreite1].Pos, 1008, 1750);
    EXPECT_EQ(mesh.Texts[TTTBreite1].Text, "500");
    ExpectPoint(mesh.Texts[TTTText3].Pos, 1002, 1999);
    // Cleared slots sit at the origin, so they land exactly on the offset.
    for (long t : {TTTBreite2, TTTText5, TTTModellnummer, TTTArtiklennummer})
        ExpectPoint(mesh.Texts[t].Pos, 1000, 2000);
    EXPECT_EQ(mesh.QuadCount, 2);
    EXPECT_EQ(mesh.ArcCount, 1);
}

TEST(Mesh2DTransform, AnArcCountAboveItsCapacityIsARangeError) {
    TMesh2D mesh;
    Mesh2DClear(mesh);
    mesh.ArcCount = kMesh2DMaxArcs + 1;
    // The count is checked even though a zero move and a zero turn would change no point.
    EXPECT_THROW(Mesh2DTransform(mesh, 0, 0, 0), ERangeError);
}

TEST(Mesh2DClear, EmptiesCountsAndEveryTextSlot) {
    TMesh2D mesh;
    mesh.QuadCount = 255;
    mesh.ArcCount = 20;
    // Every slot is filled first, so a slot that the clearing skipped would show up in the last
    // loop.
    for (TText& text : mesh.Texts) text = {{5, 6}, "x"};
    Mesh2DClear(mesh);
    EXPECT_EQ(mesh.QuadCount, 0);
    EXPECT_EQ(mesh.ArcCount, 0);
    EXPECT_EQ(mesh.Texts.size(), static_cast<std::size_t>(kTextTypesCount));
    for (const TText& text : mesh.Texts) EXPECT_EQ(text, TText{});
}

TEST(Mesh2DPrimitives, MakeOneQuadInAClearedSymbol) {
    struct Case {
        const char* name;
        std::function<void(TMesh2D&)> make;
        std::array<TAPoint, 4> corners;
    };
    // The first size runs along X for Rect and along Y for RectYX. The parallelogram is 7 thick in
    // Y and its far end is shifted by -200, so corner 3 lies at -200 + 7 = -193.
    const Case cases[] = {
        {"Rect", [](TMesh2D& m) { Mesh2DRect(m, 600, 16); }, {{{0, 0}, {0, 16}, {600, 16}, {600, 0}}}},
        {"RectYX", [](TMesh2D& m) { Mesh2DRectYX(m, 600, 16); }, {{{0, 0}, {0, 600}, {16, 600}, {16, 0}}}},
        {"Parallelogram",
         [](TMesh2D& m) { Mesh2DParallelogram(m, 200, 7, -200); },
         {{{0, 0}, {0, 7}, {200, -193}, {200, -200}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMesh2D mesh;
        Mesh2DClear(mesh);
        // A stale count and text are planted after the clearing, so the case passes only if the
        // primitive clears the symbol itself.
        mesh.QuadCount = 9;
        mesh.Texts[TTTText2] = {{1, 1}, "old"};
        c.make(mesh);
        ASSERT_EQ(mesh.QuadCount, 1);
        // Quad corners count from 1 but the expected array from 0, hence the i - 1.
        for (long i = 1; i <= 4; ++i) EXPECT_EQ(mesh.Quads[1][i], c.corners[static_cast<std::size_t>(i - 1)]);
        EXPECT_TRUE(test::UsedTexts(mesh).empty());
    }
}

TEST(Mesh2DAppend, AddsQuadsAndArcsAndPutsTextsInTheirOrTheFirstFreeSlot) {
    TMesh2D target, source;
    Mesh2DRect(target, 10, 10);
    Mesh2DSetText(target.Texts[TTTBreite1], "taken", 1, 2);
    // With the first and third width slots taken, the second is the first free one, where the
    // displaced text has to go.
    Mesh2DSetText(target.Texts[TTTBreite3], "taken too", 1, 2);
    Mesh2DRectYX(source, 5, 6);
    // RectYX makes only a quad, so the arc is put in by hand.
    source.ArcCount = 1;
    source.Arcs[1].Arc.Fill({7, 8});
    Mesh2DSetText(source.Texts[TTTBreite1], "moves", 3, 4);
    Mesh2DSetText(source.Texts[TTTText4], "stays", 5, 6);

    Mesh2DAppend(target, source);

    ASSERT_EQ(target.QuadCount, 2);
    EXPECT_EQ(target.Quads[2], source.Quads[1]);
    ASSERT_EQ(target.ArcCount, 1);
    EXPECT_EQ(target.Arcs[1], source.Arcs[1]);
    // "moves" finds TTTBreite1 taken and goes to TTTBreite2, while "stays" finds its own slot free
    // and keeps it. The positions travel unchanged with the texts.
    EXPECT_EQ(test::UsedTexts(target), (std::vector<test::Text2D>{{TTTBreite1, "taken", 1, 2},
                                                                  {TTTBreite2, "moves", 3, 4},
                                                                  {TTTBreite3, "taken too", 1, 2},
                                                                  {TTTText4, "stays", 5, 6}}));
}

TEST(Mesh2DAppend, DropsATextWhenEverySlotIsTaken) {
    TMesh2D target, source;
    Mesh2DClear(target);
    for (TText& t : target.Texts) t = {{0, 0}, "full"};
    Mesh2DClear(source);
    Mesh2DSetText(source.Texts[TTTArtiklennummer], "lost", 0, 0);
    // Unlike too many quads or arcs, a text without a free slot is not an error: it is dropped and
    // no existing text is overwritten.
    Mesh2DAppend(target, source);
    for (const TText& t : target.Texts) EXPECT_EQ(t.Text, "full");
}

TEST(Mesh2DAppend, MoreThan255QuadsOr20ArcsAreARangeErrorAndChangeNothing) {
    TMesh2D target, source;
    Mesh2DClear(target);
    Mesh2DClear(source);
    target.QuadCount = 200;
    // 200 + 56 = 256 is one too many, while 200 + 55 = 255 just fits. The second append can use
    // the same target only because the refused one left its count at 200.
    source.QuadCount = 56;
    EXPECT_THROW(Mesh2DAppend(target, source), ERangeError);
    EXPECT_EQ(target.QuadCount, 200);
    source.QuadCount = 55;
    Mesh2DAppend(target, source);
    EXPECT_EQ(target.QuadCount, 255);

    Mesh2DClear(target);
    Mesh2DClear(source);
    // The same border for arcs: 15 + 6 = 21 is refused and 15 + 5 = 20 fills the symbol exactly.
    target.ArcCount = 15;
    source.ArcCount = 6;
    EXPECT_THROW(Mesh2DAppend(target, source), ERangeError);
    source.ArcCount = 5;
    Mesh2DAppend(target, source);
    EXPECT_EQ(target.ArcCount, kMesh2DMaxArcs);
}

TEST(Mesh2DMirrorX, NegatesXOfTheUsedQuadsAndEveryTextSlot) {
    TMesh2D mesh;
    Mesh2DParallelogram(mesh, 200, 7, 40);
    // Set after the builder has run, so that only the mirroring could change it. It lies beyond
    // QuadCount and must keep its positive X.
    mesh.Quads[2] = Leaf();  // not in use
    Mesh2DSetText(mesh.Texts[TTTModellnummer], "t", 30, 8);
    // Only a position, no text: the slot counts as free, but its X is negated like that of a used
    // one.
    mesh.Texts[TTTText1].Pos = {12, 3};
    Mesh2DMirrorX(mesh);
    EXPECT_EQ(mesh.Quads[1][3], (TAPoint{-200, 47}));
    EXPECT_EQ(mesh.Quads[1][4], (TAPoint{-200, 40}));
    EXPECT_EQ(mesh.Quads[2], Leaf());
    EXPECT_EQ(mesh.Texts[TTTModellnummer].Pos, (TAPoint{-30, 8}));
    EXPECT_EQ(mesh.Texts[TTTText1].Pos, (TAPoint{-12, 3}));
}

}  // namespace
}  // namespace kv
