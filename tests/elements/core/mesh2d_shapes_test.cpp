// The door, sliding-front and dimension shapes of plan symbols, and the operations that scale, place and
// round them.
#include <gtest/gtest.h>

#include <cmath>

#include "base/runtime_error.h"
#include "elements/core/mesh2d.h"
#include "support/mesh2d_kit.h"
#include "support/options_scope.h"

namespace kv {
namespace {

using test::Box2D;
using test::Near2D;
using test::QuadBox;
using test::Text2D;
using test::UsedTexts;

// Answers a bool instead of asserting, so a caller wraps it in EXPECT_TRUE and streams the
// coordinates itself where a failure should show them.
bool NearPoint(const TAPoint& p, float x, float y) {
    return Near2D(p.X, x) && Near2D(p.Y, y);
}

TEST(Mesh2DDoors, HingedLeavesOpenFiftyDegreesTowardTheFront) {
    TMesh2D mesh;
    Mesh2DDrehtuerOffen(mesh, 500, 16);
    ASSERT_EQ(mesh.QuadCount, 1);
    // Corner 4 starts at (500, 0). Opened by 50 degrees and moved 16 along X, it lies at 500 cos
    // 50 + 16 = 337.39 and 500 sin 50 = 383.02.
    EXPECT_TRUE(NearPoint(mesh.Quads[1][4], 337.39f, 383.02f))
        << mesh.Quads[1][4].X << "," << mesh.Quads[1][4].Y;
    Mesh2DDrehtuerOffenGespiegelt(mesh, 500, 16);
    // The mesh still held the first door, so a count of 1 shows that the builder starts the symbol
    // afresh instead of adding to it.
    ASSERT_EQ(mesh.QuadCount, 1);
    EXPECT_TRUE(NearPoint(mesh.Quads[1][4], -305.39f, 399.02f))
        << mesh.Quads[1][4].X << "," << mesh.Quads[1][4].Y;
}

TEST(Mesh2DDoors, AFoldingDoorIsTwoLeavesOfHalfTheWidth) {
    for (const bool mirrored : {false, true}) {
        TMesh2D mesh;
        (mirrored ? Mesh2DFalttuerOffenGespiegelt : Mesh2DFalttuerOffen)(mesh, 1000, 16);
        ASSERT_EQ(mesh.QuadCount, 2);
        // The first leaf is the hinged leaf of 500; the second stands at its far end, 500 long.
        TMesh2D leaf;
        (mirrored ? Mesh2DDrehtuerOffenGespiegelt : Mesh2DDrehtuerOffen)(leaf, 500, 16);
        for (long i = 1; i <= 4; ++i)
            EXPECT_TRUE(NearPoint(mesh.Quads[1][i], leaf.Quads[1][i].X, leaf.Quads[1][i].Y));
        const TQuad2D& second = mesh.Quads[2];
        // Side lengths hold however the leaf is turned. The long side runs from corner 1 to corner
        // 2 here, but from corner 1 to corner 4 in the first leaf.
        EXPECT_NEAR(std::hypot(second[2].X - second[1].X, second[2].Y - second[1].Y), 500.0f, 0.01f);
        EXPECT_NEAR(std::hypot(second[4].X - second[1].X, second[4].Y - second[1].Y), 16.0f, 0.01f);
    }
}

TEST(Mesh2DSchiebetuer, FrontBetweenTheArrowsThatSpanTheWholeWidth) {
    TMesh2D mesh;
    Mesh2DSchiebetuer(mesh, 1000, 30, true, true);
    ASSERT_EQ(mesh.QuadCount, 3);
    // Each arrow takes 50 of the width, which leaves the front 0 + 50 to 1000 - 50.
    EXPECT_EQ(QuadBox(mesh.Quads[1]), (Box2D{50, 0, 950, 30}));
    const TQuad2D& left = mesh.Quads[2];
    // The tip lies at half the thickness, 30 / 2 = 15, and the base reaches 30 to either side of
    // it. Corner 4 repeats corner 1, which makes a triangle out of a four-corner quad.
    EXPECT_EQ(left[1], (TAPoint{0, 15}));
    EXPECT_EQ(left[2], (TAPoint{50, -15}));
    EXPECT_EQ(left[3], (TAPoint{50, 45}));
    EXPECT_EQ(left[4], left[1]);
    const TQuad2D& right = mesh.Quads[3];
    EXPECT_EQ(right[1], (TAPoint{1000, 15}));
    EXPECT_EQ(right[2], (TAPoint{950, -15}));
    EXPECT_EQ(right[3], (TAPoint{950, 45}));

    Mesh2DSchiebetuer(mesh, 1000, 30, false, true);
    ASSERT_EQ(mesh.QuadCount, 2);
    // Without the left arrow the front begins at 0 and the right arrow moves up from quad 3 to
    // quad 2, so an arrow has no fixed quad number.
    EXPECT_EQ(QuadBox(mesh.Quads[1]), (Box2D{0, 0, 950, 30}));
    EXPECT_EQ(mesh.Quads[2][1], (TAPoint{1000, 15}));
}

TEST(Mesh2DMasslinie, BarTicksAndTheLengthInTheDisplayUnit) {
    test::OptionsScope options;  // millimetres
    TMesh2D mesh;
    Mesh2DMasslinie(mesh, 1200);
    ASSERT_EQ(mesh.QuadCount, 3);
    EXPECT_EQ(QuadBox(mesh.Quads[1]), (Box2D{0, 0, 1200, 5}));
    EXPECT_EQ(QuadBox(mesh.Quads[2]), (Box2D{0, -90, 5, 90}));
    // The end tick begins at the measured length, so the symbol reaches 1205, not 1200.
    EXPECT_EQ(QuadBox(mesh.Quads[3]), (Box2D{1200, -90, 1205, 90}));
    EXPECT_EQ(UsedTexts(mesh), (std::vector<Text2D>{{TTTBreite1, " 1200 mm ", 600, 0}}));
}

TEST(Mesh2DMasskette, EachSegmentInItsOwnSlotShortOnesBesideTheLine) {
    test::OptionsScope options;
    TMesh2D mesh;
    Mesh2DMasskette(mesh, 5, 300, 900);
    // The segment of 5 gets neither quads nor a text, which leaves two segments of three quads,
    // but it still shifts the next one to start at 5.
    ASSERT_EQ(mesh.QuadCount, 6);
    EXPECT_EQ(QuadBox(mesh.Quads[1]), (Box2D{5, 0, 305, 5}));
    EXPECT_EQ(QuadBox(mesh.Quads[4]), (Box2D{305, 0, 1205, 5}));
    // A text stands at the middle of its segment: 5 + 300 / 2 = 155 and 305 + 900 / 2 = 755. The
    // slot follows the segment's place in the call, so TTTBreite1 stays free for the one left out.
    EXPECT_EQ(UsedTexts(mesh),
              (std::vector<Text2D>{{TTTBreite2, " 300 mm ", 155, -125}, {TTTBreite3, " 900 mm ", 755, 0}}));
    // Three segments all present: three slots, whatever appending would have chosen.
    Mesh2DMasskette(mesh, 500, 200, 11);
    EXPECT_EQ(mesh.QuadCount, 9);
    EXPECT_EQ(UsedTexts(mesh), (std::vector<Text2D>{{TTTBreite1, " 500 mm ", 250, 0},
                                                    {TTTBreite2, " 200 mm ", 600, -125},
                                                    {TTTBreite3, " 11 mm ", 705, -125}}));
}

TEST(Mesh2DPlace, TurnsByTheHeadingAndMovesToTheFloorPosition) {
    TMesh2D mesh;
    Mesh2DRect(mesh, 100, 0);
    T3DObject pose;
    pose.Coord = {1000, 0, 2000};
    pose.gier = 90;
    pose.roll = 45;  // ignored, as nick is
    Mesh2DPlace(mesh, pose);
    // Corner 4 turns from (100, 0) to (0, -100). The pose's z serves as the plan's Y, hence 2000 -
    // 100 = 1900.
    EXPECT_TRUE(NearPoint(mesh.Quads[1][4], 1000, 1900));
}

TEST(Mesh2DScale, ScalesQuadsArcsAndEveryTextPosition) {
    TMesh2D mesh;
    Mesh2DRect(mesh, 100, 40);
    mesh.ArcCount = 1;
    mesh.Arcs[1].Arc[3] = {10, 20};
    mesh.Arcs[1].Line[2] = {-4, 8};
    // This slot holds no text, yet its position must scale as well.
    mesh.Texts[TTTText3].Pos = {3, 5};
    Mesh2DScale(mesh, 0.5f);
    EXPECT_EQ(mesh.Quads[1][3], (TAPoint{50, 20}));
    EXPECT_EQ(mesh.Arcs[1].Arc[3], (TAPoint{5, 10}));
    EXPECT_EQ(mesh.Arcs[1].Line[2], (TAPoint{-2, 4}));
    EXPECT_EQ(mesh.Texts[TTTText3].Pos, (TAPoint{1.5f, 2.5f}));
}

TEST(Mesh2DMirrorX, AnArcIsMirroredWithItsStartAndEndExchanged) {
    TMesh2D mesh;
    mesh.ArcCount = 1;
    const TAPoint arc[] = {{0, 0}, {100, 100}, {100, 50}, {50, 100}};
    for (long i = 1; i <= 4; ++i) mesh.Arcs[1].Arc[i] = arc[i - 1];
    mesh.Arcs[1].Line[2] = {50, 100};
    Mesh2DMirrorX(mesh);
    EXPECT_EQ(mesh.Arcs[1].Arc[2], (TAPoint{-100, 100}));
    // Negating X alone would leave (-100, 50) here. A reflection reverses the direction in which
    // an arc runs, so points 3 and 4 also change places.
    EXPECT_EQ(mesh.Arcs[1].Arc[3], (TAPoint{-50, 100}));
    EXPECT_EQ(mesh.Arcs[1].Arc[4], (TAPoint{-100, 50}));
    EXPECT_EQ(mesh.Arcs[1].Line[2], (TAPoint{-50, 100}));
}

TEST(Mesh2DQuadPoints, RoundsHalvesToEvenAndQuadZeroIsARangeError) {
    TMesh2D mesh;
    Mesh2DRect(mesh, 1, 1);
    const TAPoint corners[] = {{2.5f, 3.5f}, {-2.5f, 0.4f}, {7.6f, -0.6f}, {0, 0}};
    for (long i = 1; i <= 4; ++i) mesh.Quads[1][i] = corners[i - 1];
    TIntPoint2D out[4];
    Mesh2DQuadPoints(mesh, out, 1);
    // The quad's corners count from 1 and the output from 0. The halves 2.5 and 3.5 become 2 and
    // 4, and -2.5 becomes -2.
    EXPECT_EQ(out[0], (TIntPoint2D{2, 4}));
    EXPECT_EQ(out[1], (TIntPoint2D{-2, 0}));
    EXPECT_EQ(out[2], (TIntPoint2D{8, -1}));
    EXPECT_THROW(Mesh2DQuadPoints(mesh, out, 0), ERangeError);
    // Quad 1 is in use, so this error comes from the coordinate: 3e9 is above 2147483647, the
    // largest signed 32-bit number.
    mesh.Quads[1][1].X = 3e9f;
    EXPECT_THROW(Mesh2DQuadPoints(mesh, out, 1), ERangeError);
}

TEST(Point2D, RotatesScalesClearsAndGoesBackToTheFloor) {
    TAPoint p{100, 0};
    RotatePoint2D(p, 5, 7, 90);
    // The turn comes before the move: (100, 0) becomes (0, -100), then (5, -93). Moving first
    // would give (7, -105).
    EXPECT_TRUE(NearPoint(p, 5, -93));
    ScalePoint2D(p, 2);
    EXPECT_TRUE(NearPoint(p, 10, -186));
    TVector v;
    Point2DToVector(p, v);
    EXPECT_EQ(v.y, 0.0f);
    EXPECT_TRUE(Near2D(v.x, 10) && Near2D(v.z, -186));
    ClearPoint2D(p);
    EXPECT_EQ(p, (TAPoint{}));
}

}  // namespace
}  // namespace kv
