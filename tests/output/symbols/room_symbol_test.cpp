// The room outline of the floor plan: walls, corner frames, the dashed wall objects, door swings by hinge
// side and wall, and the dashed line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "base/runtime_error.h"
#include "elements/symbol/mesh2d_text.h"
#include "output/symbols/room_symbol.h"
#include "support/mesh2d_kit.h"

namespace kv {
namespace {

using test::Box2D;
using test::QuadBox;

// The box around quads from..to of a symbol.
Box2D Span(const TMesh2D& mesh, long from, long to) {
    TMesh2D part;
    Mesh2DClear(part);
    for (long q = from; q <= to; ++q) part.Quads[++part.QuadCount] = mesh.Quads[q];
    return QuadBox(part);
}

void ExpectNear(const TAPoint& p, float x, float y) {
    EXPECT_NEAR(p.X, x, 0.01) << "x of (" << p.X << ", " << p.Y << ")";
    EXPECT_NEAR(p.Y, y, 0.01) << "y of (" << p.X << ", " << p.Y << ")";
}

class RoomSymbolTest : public ::testing::Test {
protected:
    RoomSymbolTest() {
        RaumDefaults(room);
        room.WIDTH = 4000;
        room.DEPTH = 3000;
    }
    TDing& Add(TThingObjects kind, std::uint8_t wall, std::int32_t width, std::int32_t depth,
               std::int32_t side, std::int32_t back = 0, std::uint8_t hinge = 0) {
        for (TDing& ding : room.Dinge)
            if (ding.kind == TTONotSet) {
                ding = {kind, wall, width, depth, 2000, side, 0, back, hinge};
                return ding;
            }
        throw std::logic_error("room full");
    }
    TRaum room;
    std::vector<TMesh2D> symbols;
};

TEST_F(RoomSymbolTest, WallsLieOutsideTheRoomInTheirOrder) {
    Mesh2DRaum(symbols, room);
    ASSERT_EQ(symbols.size(), 1u);
    const TMesh2D& walls = symbols[0];
    ASSERT_EQ(walls.QuadCount, 4);
    EXPECT_EQ(walls.ArcCount, 0);
    EXPECT_EQ(QuadBox(walls.Quads[1]), (Box2D{-120, -120, 4120, 0}));
    EXPECT_EQ(QuadBox(walls.Quads[2]), (Box2D{-120, 3000, 4120, 3120}));
    EXPECT_EQ(QuadBox(walls.Quads[3]), (Box2D{-120, 0, 0, 3000}));
    EXPECT_EQ(QuadBox(walls.Quads[4]), (Box2D{4000, 0, 4120, 3000}));
}

TEST_F(RoomSymbolTest, CornerBlocksAreFramesInsideTheirRectangle) {
    room.Ecken[3] = {true, 500, 400, 3500, 2600};
    Mesh2DRaum(symbols, room);
    ASSERT_EQ(symbols.size(), 1u);
    ASSERT_EQ(symbols[0].QuadCount, 8);
    EXPECT_EQ(QuadBox(symbols[0].Quads[5]), (Box2D{3500, 2600, 4000, 2720}));
    EXPECT_EQ(QuadBox(symbols[0].Quads[6]), (Box2D{3500, 2880, 4000, 3000}));
    EXPECT_EQ(QuadBox(symbols[0].Quads[7]), (Box2D{3500, 2600, 3620, 3000}));
    EXPECT_EQ(QuadBox(symbols[0].Quads[8]), (Box2D{3880, 2600, 4000, 3000}));
}

TEST_F(RoomSymbolTest, AWindowIsADashedOutlineWithACrossOfItsSmallerSize) {
    Add(TTOFenster, 1, 1000, 100, 500);
    Mesh2DRaum(symbols, room);
    ASSERT_EQ(symbols.size(), 2u);
    const TMesh2D& window = symbols[1];
    ASSERT_EQ(window.QuadCount, 48);
    EXPECT_EQ(window.ArcCount, 0);
    // The cross: two diagonals of 100 through (1000, 50), each 3 dashes 5 thick.
    const Box2D cross = Span(window, 1, 6);
    const float half = 50 * std::sqrt(0.5f), outer = 55 * std::sqrt(0.5f);
    EXPECT_NEAR(cross.minX, 1000 - outer, 0.02);
    EXPECT_NEAR(cross.maxX, 1000 + outer, 0.02);
    EXPECT_NEAR(cross.minY, 50 - half, 0.02);
    EXPECT_NEAR(cross.maxY, 50 + outer, 0.02);
    // The edges: 18 dashes along each long side, 3 along each short one.
    EXPECT_EQ(Span(window, 7, 24), (Box2D{500, 0, 1500, 5}));
    EXPECT_EQ(Span(window, 25, 42), (Box2D{500, 100, 1500, 105}));
    EXPECT_EQ(Span(window, 43, 45), (Box2D{495, 0, 500, 100}));
    EXPECT_EQ(Span(window, 46, 48), (Box2D{1495, 0, 1500, 100}));
}

TEST_F(RoomSymbolTest, DoorSwingsByHingeSideOnWallOne) {
    Add(TTOTuer, 1, 900, 100, 300, 40, 0);
    Add(TTOTuer, 1, 900, 100, 300, 40, 3);
    Add(TTOHeizung, 1, 900, 100, 2000, 40, 0);
    Mesh2DRaum(symbols, room);
    ASSERT_EQ(symbols.size(), 4u);
    const float z = 40;
    ASSERT_EQ(symbols[1].ArcCount, 1);
    const TArc2D& zero = symbols[1].Arcs[1];
    ExpectNear(zero.Line[1], 300, z);
    ExpectNear(zero.Line[2], 300, z + 900);
    ExpectNear(zero.Arc[3], 300, z + 900);
    ExpectNear(zero.Arc[4], 1200, z);
    // The bounding square of the circle is centred on the hinge.
    EXPECT_NEAR((zero.Arc[1].X + zero.Arc[2].X) / 2, 300, 0.01);
    EXPECT_NEAR((zero.Arc[1].Y + zero.Arc[2].Y) / 2, z, 0.01);
    EXPECT_NEAR(std::fabs(zero.Arc[1].X - zero.Arc[2].X), 1800, 0.01);

    ASSERT_EQ(symbols[2].ArcCount, 1);
    ExpectNear(symbols[2].Arcs[1].Line[1], 1200, z);
    ExpectNear(symbols[2].Arcs[1].Line[2], 1200, z - 900);
    EXPECT_EQ(symbols[3].ArcCount, 0);  // a radiator has no swing

    // The picture draws the swing: the leaf, then the quarter arc counter-clockwise on the page.
    Mesh2DSvg svg;
    svg.Add(symbols[1], 0, 0);
    EXPECT_NE(svg.Document().find("d=\"M 300 40 L 300 940 M 300 940 A 900 900 0 0 0 1200 40\""),
              std::string::npos)
        << svg.Document();
}

TEST_F(RoomSymbolTest, EveryHingeSideOnEveryWallOpensTheWayItsCaptionSays) {
    // The inward normal of each wall.
    const float normal[5][2] = {{0, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    for (std::uint8_t wall = 1; wall <= 4; ++wall)
        for (std::uint8_t hinge = 0; hinge <= 3; ++hinge) {
            SCOPED_TRACE(testing::Message() << "wall " << int(wall) << " hinge " << int(hinge));
            for (TDing& ding : room.Dinge) ding = {};
            Add(TTOTuer, wall, 800, 100, 600, 0, hinge);
            Mesh2DRaum(symbols, room);
            ASSERT_EQ(symbols.size(), 2u);
            ASSERT_EQ(symbols[1].ArcCount, 1);
            const TArc2D& arc = symbols[1].Arcs[1];
            const float inward = hinge == 0 || hinge == 2 ? 1.0f : -1.0f;
            const TAPoint leaf{arc.Line[2].X - arc.Line[1].X, arc.Line[2].Y - arc.Line[1].Y};
            EXPECT_NEAR(leaf.X, inward * 800 * normal[wall][0], 0.05);
            EXPECT_NEAR(leaf.Y, inward * 800 * normal[wall][1], 0.05);
            // The arc joins the leaf's free end to the closed door's, which lies along the wall.
            const auto at = [&](const TAPoint& p) {
                return std::hypot(p.X - arc.Line[2].X, p.Y - arc.Line[2].Y) < 0.05;
            };
            ASSERT_NE(at(arc.Arc[3]), at(arc.Arc[4]));
            const TAPoint& end = at(arc.Arc[3]) ? arc.Arc[4] : arc.Arc[3];
            const TAPoint closed{end.X - arc.Line[1].X, end.Y - arc.Line[1].Y};
            EXPECT_NEAR(closed.X * normal[wall][0] + closed.Y * normal[wall][1], 0, 0.05);
            EXPECT_NEAR(std::hypot(closed.X, closed.Y), 800, 0.05);
        }
    // A hinge side without a caption draws no swing.
    for (TDing& ding : room.Dinge) ding = {};
    Add(TTOTuer, 1, 800, 100, 600, 0, 4);
    Mesh2DRaum(symbols, room);
    EXPECT_EQ(symbols[1].ArcCount, 0);
}

TEST_F(RoomSymbolTest, LargeWallObjectsKeepEveryDash) {
    for (int i = 0; i < 4; ++i) Add(TTOFenster, static_cast<std::uint8_t>(1 + i % 2), 2000, 100, 100);
    Mesh2DRaum(symbols, room);
    ASSERT_EQ(symbols.size(), 5u);
    for (std::size_t k = 1; k < symbols.size(); ++k) EXPECT_EQ(symbols[k].QuadCount, 80);

    // 8000 wide: 2 x 134 dashes along it and 12 more do not fit one symbol; the rest follows in the next.
    room.WIDTH = 9000;
    for (TDing& ding : room.Dinge) ding = {};
    Add(TTOTuer, 1, 8000, 100, 100);
    Mesh2DRaum(symbols, room);
    ASSERT_EQ(symbols.size(), 3u);
    EXPECT_EQ(symbols[1].QuadCount + symbols[2].QuadCount, 280);
    EXPECT_EQ(symbols[1].ArcCount + symbols[2].ArcCount, 1);
    EXPECT_EQ(Span(symbols[2], 1, symbols[2].QuadCount).maxX, 8100);
}

// A wall object as wide as the widest room: its edges along the wall take 547 dashes each, more than one
// symbol holds; they go on in the next symbols, every dash kept, and the object spans its whole width.
TEST_F(RoomSymbolTest, AWallObjectLongerThanOneSymbolsDashesIsDrawnWhole) {
    room.WIDTH = 32760;
    Add(TTOTuer, 1, 32760, 100, 0);
    Add(TTOFenster, 2, 20000, 50, 1000);
    Mesh2DRaum(symbols, room);
    const auto dashes = [](std::int32_t l) { return l <= 20 ? 1 : 1 + (l - 20 + 59) / 60; };
    int quads = 0, arcs = 0;
    float doorEnd = 0;
    for (std::size_t k = 1; k < symbols.size(); ++k) {
        EXPECT_LE(symbols[k].QuadCount, 255);
        quads += symbols[k].QuadCount;
        arcs += symbols[k].ArcCount;
        if (symbols[k].QuadCount == 0) continue;
        const Box2D box = Span(symbols[k], 1, symbols[k].QuadCount);
        if (box.maxY <= 200) doorEnd = std::max(doorEnd, box.maxX);  // the window on wall B lies deeper
    }
    // Each object: its cross (twice its smaller extent) and its four edges.
    EXPECT_EQ(quads, 2 * dashes(100) + 2 * dashes(32760) + 2 * dashes(100) + 2 * dashes(50) +
                         2 * dashes(20000) + 2 * dashes(50));
    EXPECT_EQ(arcs, 1);
    EXPECT_NEAR(doorEnd, 32760, 0.01);
}

TEST(StrichlinieTest, DashesEndAtTheLength) {
    const struct {
        std::int32_t length;
        int dashes;
        float lastStart;
    } cases[] = {{15, 1, 0}, {20, 1, 0}, {21, 2, 1}, {100, 3, 80}, {200, 4, 180}, {-5, 1, 0}};
    TMesh2D line;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        Mesh2DStrichlinie(line, c.length);
        ASSERT_EQ(line.QuadCount, c.dashes);
        EXPECT_EQ(QuadBox(line.Quads[1]), (Box2D{0, 0, 20, 5}));
        EXPECT_EQ(QuadBox(line.Quads[line.QuadCount]), (Box2D{c.lastStart, 0, c.lastStart + 20, 5}));
    }
    Mesh2DStrichlinie(line, 200);
    EXPECT_EQ(QuadBox(line.Quads[2]), (Box2D{60, 0, 80, 5}));
    EXPECT_EQ(QuadBox(line.Quads[3]), (Box2D{120, 0, 140, 5}));
}

// Pieces of at most 255 dashes, in order: a line that fits one symbol is exactly the single line; a longer
// one has every dash a single line would have, 60 apart, the last ending at the length.
TEST(StrichlinieTest, ALineOfAnyLengthGoesOnInFurtherPiecesDashForDash) {
    const struct {
        std::int32_t length;
        std::vector<int> pieces;
    } cases[] = {{200, {4}}, {15260, {255}}, {15261, {255, 1}}, {33240, {255, 255, 45}}};
    std::vector<TMesh2D> teile;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        Mesh2DStrichlinien(teile, c.length);
        ASSERT_EQ(teile.size(), c.pieces.size());
        std::vector<float> starts;
        for (std::size_t k = 0; k < teile.size(); ++k) {
            EXPECT_EQ(teile[k].QuadCount, c.pieces[k]);
            EXPECT_EQ(teile[k].ArcCount, 0);
            for (long q = 1; q <= teile[k].QuadCount; ++q) starts.push_back(QuadBox(teile[k].Quads[q]).minX);
        }
        for (std::size_t i = 0; i + 1 < starts.size(); ++i)
            EXPECT_EQ(starts[i], 60.0f * static_cast<float>(i)) << i;
        EXPECT_EQ(QuadBox(teile.back().Quads[teile.back().QuadCount]),
                  (Box2D{static_cast<float>(c.length - 20), 0, static_cast<float>(c.length), 5}));
        if (teile.size() == 1) {
            TMesh2D line;
            Mesh2DStrichlinie(line, c.length);
            ASSERT_EQ(line.QuadCount, teile[0].QuadCount);
            for (long q = 1; q <= line.QuadCount; ++q)
                EXPECT_EQ(QuadBox(line.Quads[q]), QuadBox(teile[0].Quads[q])) << q;
        }
    }
}

// Twice the longest room length is drawn; a line of a hand-made plan beyond it (up to the Integer's end) is
// refused at once rather than built from millions of dashes.
TEST(StrichlinieTest, ALineBeyondAnyRoomsIsRefused) {
    std::vector<TMesh2D> teile;
    Mesh2DStrichlinien(teile, symbols::kStrichlinieMaxLaenge);
    EXPECT_EQ(QuadBox(teile.back().Quads[teile.back().QuadCount]).maxX,
              static_cast<float>(symbols::kStrichlinieMaxLaenge));
    for (const std::int32_t length :
         {symbols::kStrichlinieMaxLaenge + 1, std::numeric_limits<std::int32_t>::max()}) {
        EXPECT_THROW(Mesh2DStrichlinien(teile, length), ERangeError) << length;
        TMesh2D line;
        EXPECT_THROW(Mesh2DStrichlinie(line, length), ERangeError) << length;
    }
}

}  // namespace
}  // namespace kv
