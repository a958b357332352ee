// The room meshes: walls of two or three quads, cut-outs, letters, sloped ceilings, wall objects in
// their pictures, and the partition walls as chain elements.
#include "scene/room/room_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "elements/core/element_ref_ops.h"
#include "mesh/core/scratch_mesh.h"
#include "scene/camera/camera.h"
#include "scene/textures/room_textures.h"
#include "support/camera_scope.h"
#include "support/mesh_kit.h"
#include "support/placing_fixture.h"

namespace kv {
namespace {

// Checks the geometry a room build leaves behind, by position, texture coordinate, shade, flag and
// quad count. The fixture plans one room in slot 1; a test changes that plan through Room or plans
// the room anew, calls BuildRoomMeshes, and only then reads the result through Mesh, because an
// edit to the plan reaches the meshes at the next build. Plan and meshes both live in the shared
// Kojen, which the builder reads by slot number. Two tests skip the room and call WallQuads and
// BuildDingMesh directly on a scratch mesh. Walls, meshes, polygons and corners all count from 1.
class RoomGeometry : public test::PlacingTest {
protected:
    // Width and depth differ on purpose of the checks: walls 1 and 3 are 5000 long, walls 2 and 4
    // are 4000, so swapped axes show up in the boxes. Both lengths reach the 4000 limit, so an
    // uncut wall here has three quads.
    RoomGeometry() { plan.Room(1, {.height = 2500, .width = 5000, .depth = 4000}); }

    // Returns a reference into the live plan, so a test can edit the room after the constructor
    // has planned it; the edit counts from the next BuildRoomMeshes.
    TRaum& Room(std::uint8_t koje = 1) { return Kojen.Koje[koje].Raum; }
    // Slots 1 to 4 hold the walls themselves; the other meshes are reached through the k...Mesh
    // constants, with the wall number added where there is one mesh per wall.
    TMeshData2& Mesh(long n, std::uint8_t koje = 1) { return *Kojen.Koje[koje].RaumMeshes[n]; }

    test::CameraScope camera;
};

// A corner holds an index into the vertex array, not a position, so every lookup goes through two
// steps. On an upright quad corners 1 and 2 are the bottom ends and 3 and 4 the top ones.
TVector At(const TMeshData2& mesh, int polygon, int corner) {
    return VertexPosition(mesh.vertices[mesh.polygons[polygon].corners[corner]]);
}
// Gives the whole vertex where a test needs colour or texture coordinates too. The reference
// points into the mesh, so read it before the mesh is built again.
const TMeshVertex& Corner(const TMeshData2& mesh, int polygon, int corner) {
    return mesh.vertices[mesh.polygons[polygon].corners[corner]];
}

// The x of every vertical edge of a wall in its own plane, with the shade the edge carries.
struct Edge {
    float x;
    bool grey;
    // Compares position and shade together, so two quads that meet at one x with different shades
    // yield two edges instead of one, and the expected list no longer matches.
    friend bool operator==(const Edge&, const Edge&) = default;
};
std::vector<Edge> Edges(const TMeshData2& mesh) {
    std::vector<Edge> edges;
    // Reads only the two bottom corners of each quad and keeps an edge the first time it turns up.
    // A 6500 wall has the bottom corners 0, 2000, 2000, 4500, 4500, 6500, which leaves four edges.
    // The result keeps the order of the quads, so the expected lists fix that order as well.
    for (int p = 1; p <= mesh.polygonCount; ++p)
        for (int c : {1, 2}) {
            const TMeshVertex& v = Corner(mesh, p, c);
            const Edge e{v.x, v.colour == kRoomGrey};
            if (std::find(edges.begin(), edges.end(), e) == edges.end()) edges.push_back(e);
        }
    return edges;
}

TEST(WallQuads, TwoQuadsBelow4000ThreeFromItWithGreyOuterEdgesAndMetreCoordinates) {
    struct Case {
        std::int32_t length;
        std::vector<Edge> edges;
    };
    // Below 4000 the wall is split at its middle: 3999 / 2 = 1999.5. From 4000 on, the splits lie
    // 2000 from each end, so 6500 gives 2000 and 6500 - 2000 = 4500. At exactly 4000 both splits
    // fall on 2000: the middle quad has no width, which is why three quads show only three
    // distinct edges.
    const std::vector<Case> cases = {
        {3999, {{0, true}, {1999.5f, false}, {3999, true}}},
        {4000, {{0, true}, {2000, false}, {4000, true}}},
        {6500, {{0, true}, {2000, false}, {4500, false}, {6500, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        ScratchMesh mesh;
        EXPECT_TRUE(WallQuads(mesh, TextureId(7), 2500, c.length));
        EXPECT_EQ(mesh->polygonCount, c.length < 4000 ? 2 : 3);
        EXPECT_EQ(Edges(mesh), c.edges);
        for (int p = 1; p <= mesh->polygonCount; ++p) {
            const TMeshPolygon& poly = mesh->polygons[p];
            EXPECT_EQ(poly.texture, TextureId(7));
            // Both flags are masked out and compared as a pair, so each must be set, while other
            // flags on the polygon are left open.
            EXPECT_EQ(poly.flags & (kPolygonLit | kPolygonVertexColours),
                      kPolygonLit | kPolygonVertexColours);
            for (int k = 1; k <= 4; ++k) {
                const TMeshVertex& v = Corner(mesh, p, k);
                // One texture unit covers 1000 mm, measured from the start of the wall and from
                // the floor. The picture therefore runs on across the split between quads instead
                // of starting again in each.
                EXPECT_FLOAT_EQ(v.u, v.x / 1000.0f);
                EXPECT_FLOAT_EQ(v.v, v.y / 1000.0f);
                EXPECT_TRUE(v.y == 0.0f || v.y == 2500.0f);
            }
        }
    }
}

TEST_F(RoomGeometry, AFullRoomHasWallsFloorCeilingAndLettersInPlace) {
    BuildRoomMeshes(1);
    EXPECT_EQ(Mesh(1).polygonCount, 3);  // 5000 wide
    EXPECT_EQ(Mesh(2).polygonCount, 3);  // 4000 deep
    const TBoundingbox wall2 = test::BoxOf(Mesh(2));
    EXPECT_NEAR(wall2.minX, 5000.0f, 0.01f);
    EXPECT_NEAR(wall2.maxX, 5000.0f, 0.01f);
    EXPECT_NEAR(wall2.minZ, 0.0f, 0.01f);
    EXPECT_NEAR(wall2.maxZ, 4000.0f, 0.01f);
    const TBoundingbox wall3 = test::BoxOf(Mesh(3));
    EXPECT_EQ(wall3.minZ, 4000.0f);
    EXPECT_EQ(wall3.maxX, 5000.0f);
    // Wall 3 runs backwards, from x 5000 to x 0. Side distances on it are therefore counted from
    // the high x end, which the window test further down relies on.
    EXPECT_EQ(Room().WandLinien[3], (TWandLinie{{5000, 0, 4000}, {0, 0, 4000}}));

    ASSERT_EQ(Mesh(kFloorMesh).polygonCount, 1);
    // Corner 3 is the one opposite the origin, so its coordinates are the room's size in metres:
    // 5000 / 1000 = 5 and 4000 / 1000 = 4.
    EXPECT_EQ(Corner(Mesh(kFloorMesh), 1, 3).u, 5.0f);
    EXPECT_EQ(Corner(Mesh(kFloorMesh), 1, 3).v, 4.0f);
    ASSERT_EQ(Mesh(kCeilingMesh).polygonCount, 1);
    EXPECT_EQ(test::BoxOf(Mesh(kCeilingMesh)).minY, 2500.0f);
    EXPECT_EQ(Mesh(kCeilingMesh).polygons[1].texture, CeilingTexture());
    EXPECT_EQ(Mesh(kSlopedCeilingMesh).polygonCount, 0);
    for (long wall = 1; wall <= 4; ++wall) {
        ASSERT_EQ(Mesh(kWallLetterMesh + wall).polygonCount, 1) << wall;
        EXPECT_EQ(Mesh(kWallLetterMesh + wall).polygons[1].texture,
                  WallLabelTexture(static_cast<std::int32_t>(wall)));
    }
    // Letter A 10 mm in front of wall 1, 1000 mm around the middle, from 750 below the ceiling.
    const TBoundingbox a = test::BoxOf(Mesh(kWallLetterMesh + 1));
    EXPECT_EQ(a.minZ, 10.0f);
    EXPECT_EQ(a.minX, 2000.0f);
    EXPECT_EQ(a.maxX, 3000.0f);
    // 2500 - 750 = 1750 for the lower edge. With its 1000 mm of height the letter ends at 2750, so
    // it stands 250 mm above the ceiling.
    EXPECT_EQ(a.minY, 1750.0f);
    EXPECT_EQ(a.maxY, 2750.0f);
    // Letter C reads from the room: its ends are swapped.
    EXPECT_EQ(At(Mesh(kWallLetterMesh + 3), 1, 1).x, 3000.0f);
}

TEST_F(RoomGeometry, EachFixedElevationHidesTheLetterOfTheWallBeforeItsCamera) {
    for (std::int32_t view = 0; view <= 5; ++view) {
        SCOPED_TRACE(view);
        // Must be set before the build: the letter is left out while the meshes are made, so a
        // change of view shows only after another build.
        CameraViewType = view;
        BuildRoomMeshes(1);
        // View 2 looks from +z through wall 3 (C), 3 from -x through D, 4 from -z through A, 5 from +x
        // through B.
        const long hidden = view == 2 ? 3 : view == 3 ? 4 : view == 4 ? 1 : view == 5 ? 2 : 0;
        for (long wall = 1; wall <= 4; ++wall)
            EXPECT_EQ(Mesh(kWallLetterMesh + wall).polygonCount, wall == hidden ? 0 : 1) << wall;
    }
}

TEST_F(RoomGeometry, ACutOutShortensBothWallsAndAddsFourFullHeightFaces) {
    // Corner 1 lies where walls 4 and 1 meet at the origin. The cut-out takes its width of 800 off
    // wall 1 and its depth of 600 off wall 4.
    Room().Ecken[1] = {.used = true, .width = 800, .depth = 600, .x = 0, .z = 0};
    BuildRoomMeshes(1);
    const TBoundingbox wall1 = test::BoxOf(Mesh(1));
    EXPECT_EQ(wall1.minX, 800.0f);
    EXPECT_EQ(wall1.maxX, 5000.0f);
    const TBoundingbox wall4 = test::BoxOf(Mesh(4));
    EXPECT_NEAR(wall4.minZ, 600.0f, 0.01f);
    EXPECT_NEAR(wall4.maxZ, 4000.0f, 0.01f);
    EXPECT_EQ(Mesh(4).polygonCount, 2) << "3400 mm: two quads";

    const TMeshData2& floor = Mesh(kFloorMesh);
    // The cut-out's faces share the floor's mesh: polygon 1 is the floor, polygons 2 to 5 are the
    // four faces. They carry the wall texture, so code that treats this mesh as floor only would
    // catch them too.
    ASSERT_EQ(floor.polygonCount, 5);
    EXPECT_EQ(At(floor, 1, 1), (TVector{0, 0, 0}));
    EXPECT_EQ(At(floor, 1, 3), (TVector{5000, 0, 4000})) << "the floor covers the cut-out";
    for (int p = 2; p <= 5; ++p) {
        EXPECT_EQ(At(floor, p, 3).y, 2500.0f);
        EXPECT_EQ(floor.polygons[p].texture, TextureId(static_cast<std::uint16_t>(Room().WandTextur)));
    }
    // The face at z = 0 is white at both ends; the one at z = 600 grey at x 0, white at x 800.
    EXPECT_EQ(Corner(floor, 2, 1).colour, kWhiteColour);
    EXPECT_EQ(Corner(floor, 2, 2).colour, kWhiteColour);
    EXPECT_EQ(At(floor, 3, 1), (TVector{0, 0, 600}));
    EXPECT_EQ(Corner(floor, 3, 1).colour, kRoomGrey);
    EXPECT_EQ(Corner(floor, 3, 2).colour, kWhiteColour);
    // The faces use the same metre scale as the walls: 800 mm along gives 0.8, the full height of
    // 2500 gives 2.5.
    EXPECT_FLOAT_EQ(Corner(floor, 3, 3).u, 0.8f);
    EXPECT_FLOAT_EQ(Corner(floor, 3, 3).v, 2.5f);
}

TEST_F(RoomGeometry, ASlopeOnWall2RisesFromItsKneeAndLowersTheWall) {
    // The three values are wall, knee height and length into the room. Wall 2 stands at x 5000, so
    // the slope starts there at y 1200 and meets the ceiling at x 5000 - 1500 = 3500.
    plan.Room(1, {.height = 2500, .width = 5000, .depth = 4000, .slopedCeilings = {{2, 1200, 1500}}});
    BuildRoomMeshes(1);
    const TMeshData2& slope = Mesh(kSlopedCeilingMesh);
    ASSERT_EQ(slope.polygonCount, 1);
    EXPECT_EQ(At(slope, 1, 1), (TVector{5000, 1200, 0}));
    EXPECT_EQ(At(slope, 1, 2), (TVector{3500, 2500, 0}));
    EXPECT_EQ(At(slope, 1, 3), (TVector{3500, 2500, 4000}));
    EXPECT_EQ(At(slope, 1, 4), (TVector{5000, 1200, 4000}));
    EXPECT_EQ(slope.polygons[1].texture, SlopedCeilingTexture());
    EXPECT_EQ(test::BoxOf(Mesh(2)).maxY, 1200.0f);
    // The neighbouring wall keeps its full height; it is not trimmed along the slope.
    EXPECT_EQ(test::BoxOf(Mesh(1)).maxY, 2500.0f);
}

// A slope whose knee is at or above the room's height, or that has no length, brings no ceiling down: on any
// wall the room is built as the same room without it, its stored values kept.
TEST_F(RoomGeometry, ASlopeThatDoesNotComeDownBuildsThePlainRoom) {
    BuildRoomMeshes(1);
    // The copies are taken before any slope is set, because each later build fills the room's own
    // meshes again and would change the baseline.
    const std::vector<TMeshData2> plain = test::RoomMeshCopies(Kojen.Koje[1]);
    for (long wall = 1; wall <= 4; ++wall)
        for (const TDachschraege slope : {TDachschraege{true, 2500, 1500}, TDachschraege{true, 3000, 1500},
                                          TDachschraege{true, 1200, 0}, TDachschraege{true, 1200, -500}}) {
            SCOPED_TRACE(testing::Message() << "wall " << wall << ", knee " << slope.kneeHeight << ", length "
                                            << slope.slopeLength);
            // Clears the slope left by the previous round, so that only the wall under test has
            // one.
            Room().Dachschraegen = {};
            Room().Dachschraegen[wall] = slope;
            BuildRoomMeshes(1);
            EXPECT_TRUE(test::SameMeshes(test::RoomMeshCopies(Kojen.Koje[1]), plain));
            // The builder has to pass over such a slope without correcting or clearing it in the
            // plan.
            EXPECT_EQ(Room().Dachschraegen[wall], slope);
        }
}

// A knee below the room's height, even 1 mm below, lowers its wall to the knee and adds the slope's face up
// to the flat ceiling; every other mesh stays as in the plain room.
TEST_F(RoomGeometry, ASlopeThatComesDownLowersOnlyItsWallAndAddsItsFace) {
    BuildRoomMeshes(1);
    const std::vector<TMeshData2> plain = test::RoomMeshCopies(Kojen.Koje[1]);
    for (long wall = 1; wall <= 4; ++wall)
        for (const std::int32_t knee : {1200, 1800, 2499}) {
            SCOPED_TRACE(testing::Message() << "wall " << wall << ", knee " << knee);
            Room().Dachschraegen = {};
            Room().Dachschraegen[wall] = {true, knee, 1500};
            BuildRoomMeshes(1);
            const std::vector<TMeshData2> built = test::RoomMeshCopies(Kojen.Koje[1]);
            for (long n = 1; n <= kRaumMeshCount; ++n) {
                // Three meshes may differ from the plain room: the wall, its copy and the sloped
                // ceiling. The flat ceiling and the letters are not skipped, so they must stay as
                // they were even where the slope passes below them.
                if (n == wall || n == kWallMeshCopy + wall || n == kSlopedCeilingMesh) continue;
                // The copies sit in a vector that counts from 0 while the meshes count from 1,
                // hence n - 1.
                EXPECT_TRUE(test::SameMesh(built[n - 1], plain[n - 1])) << "mesh " << n;
            }
            EXPECT_EQ(test::BoxOf(Mesh(wall)).maxY, static_cast<float>(knee));
            EXPECT_EQ(test::BoxOf(Mesh(kWallMeshCopy + wall)).maxY, static_cast<float>(knee));
            ASSERT_EQ(Mesh(kSlopedCeilingMesh).polygonCount, 1);
            EXPECT_EQ(Mesh(kSlopedCeilingMesh).polygons[1].texture, SlopedCeilingTexture());
            const TBoundingbox face = test::BoxOf(Mesh(kSlopedCeilingMesh));
            EXPECT_EQ(face.minY, static_cast<float>(knee));
            EXPECT_EQ(face.maxY, 2500.0f);
            // 1500 into the room from its wall: across z for walls 1 and 3, across x for 2 and 4.
            const bool acrossZ = wall == 1 || wall == 3;
            EXPECT_EQ(acrossZ ? face.maxZ - face.minZ : face.maxX - face.minX, 1500.0f);
        }
}

TEST_F(RoomGeometry, CopiesOfTheWallsDropOnlyTheVertexColourFlag) {
    // The window makes wall 1 hold object faces as well as wall quads, so the flag rule and the
    // equal counts are checked for both kinds.
    Room().Dinge[1] = {.kind = TTOFenster,
                       .wall = 1,
                       .width = 1000,
                       .depth = 100,
                       .height = 1200,
                       .sideDistance = 500,
                       .floorHeight = 900};
    BuildRoomMeshes(1);
    for (long wall = 1; wall <= 4; ++wall) {
        const TMeshData2& source = Mesh(wall);
        const TMeshData2& copy = Mesh(kWallMeshCopy + wall);
        ASSERT_EQ(copy.polygonCount, source.polygonCount);
        for (int p = 1; p <= copy.polygonCount; ++p) {
            EXPECT_EQ(copy.polygons[p].flags, source.polygons[p].flags & ~kPolygonVertexColours);
            // Without this the line above would also pass if the source had never carried the
            // flag.
            EXPECT_NE(source.polygons[p].flags & kPolygonVertexColours, 0);
        }
    }
}

TEST_F(RoomGeometry, WallObjectsOfEveryOneOfThe20SlotsStandOnTheirWall) {
    // Slot 20 is the last one, so a loop that stops one short would lose this window.
    Room().Dinge[20] = {.kind = TTOFenster,
                        .wall = 1,
                        .width = 1000,
                        .depth = 100,
                        .height = 1200,
                        .sideDistance = 500,
                        .floorHeight = 900};
    Room().Dinge[8] = {.kind = TTOHeizung,
                       .wall = 4,
                       .width = 700,
                       .depth = 80,
                       .height = 600,
                       .sideDistance = 1000,
                       .floorHeight = 100};
    BuildRoomMeshes(1);
    // The wall's own three quads come first and the object's box adds six faces after them, so
    // polygons 4 to 9 belong to the window.
    ASSERT_EQ(Mesh(1).polygonCount, 3 + 6);
    for (int p = 4; p <= 9; ++p) EXPECT_EQ(Mesh(1).polygons[p].texture, WallObjectTexture(1));
    const TBoundingbox box = test::BoxOf(Mesh(1));
    // The wall itself lies at z 0, so the largest z is the window's depth of 100, reaching into
    // the room.
    EXPECT_EQ(box.maxZ, 100.0f);
    ASSERT_EQ(Mesh(4).polygonCount, 3 + 6);
    // On wall 4 (x = 0, running from z = D): z = 4000 - 1000 - 700.
    for (int p = 4; p <= 9; ++p)
        for (int k = 1; k <= 4; ++k) {
            // Each corner must lie on the box: x from 0 to the depth of 80, z from 2300 to 3000, y
            // from the floor height of 100 to 100 + 600 = 700.
            const TVector v = At(Mesh(4), p, k);
            EXPECT_TRUE(v.x == 0.0f || v.x == 80.0f);
            EXPECT_TRUE(v.z == 2300.0f || v.z == 3000.0f);
            EXPECT_TRUE(v.y == 100.0f || v.y == 700.0f);
        }
}

TEST_F(RoomGeometry, AWindowLandsOnItsOwnRoomsWallWhicheverSlotIsCurrent) {
    Kojen.Anzahl = 2;
    // Room 2 has other sizes than room 1, so a builder that took them from the current slot would
    // put the window at the wrong depth: room 1 ends at z 4000, room 2 at 6000.
    plan.Room(2, {.height = 2400, .width = 3000, .depth = 6000});
    Room(2).Dinge[1] = {.kind = TTOFenster,
                        .wall = 3,
                        .width = 1000,
                        .depth = 100,
                        .height = 1200,
                        .sideDistance = 500,
                        .floorHeight = 900};
    for (const std::uint8_t current : {1, 2}) {
        // The builder must go by its argument and not by the current slot, so both values have to
        // give the same mesh.
        Kojen.Aktuell = current;
        BuildRoomMeshes(2);
        const TBoundingbox box = test::BoxOf(Mesh(3, 2));
        // Wall 3 stands at z 6000 and the window reaches 100 into the room: 6000 - 100 = 5900.
        EXPECT_EQ(box.minZ, 5900.0f) << static_cast<int>(current);
        // x = 3000 - 500 - 1000.
        EXPECT_EQ(box.maxX, 3000.0f);
        // Wall 3 is 3000 long and so has two quads; polygon 4 is already the second face of the
        // window.
        EXPECT_EQ(At(Mesh(3, 2), 4, 1).x, 1500.0f);
    }
}

// The u of the face's first two corners: where the picture starts and ends along it.
std::pair<float, float> FaceU(const TMeshData2& mesh, int p) {
    return {Corner(mesh, p, 1).u, Corner(mesh, p, 2).u};
}

TEST(BuildDingMesh, DoorsShowTheirPictureMirroredByHingeSideOnTheFrontAndAlwaysOnTheSides) {
    struct Case {
        std::uint8_t hinge;
        float frontU;
    };
    // 0 "Links Innen", 2 "Rechts Innen".
    for (const Case& c : {Case{0, -1.0f}, Case{1, -1.0f}, Case{2, 1.0f}, Case{3, 1.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.hinge));
        ScratchMesh mesh;
        ASSERT_TRUE(BuildDingMesh({.kind = TTOTuer,
                                   .x = 1000,
                                   .y = 0,
                                   .z = 0,
                                   .hingeSide = c.hinge,
                                   .extentZ = 100,
                                   .extentX = 900,
                                   .height = 2000},
                                  mesh));
        ASSERT_EQ(mesh->polygonCount, 6);
        EXPECT_EQ(mesh->polygons[1].texture, WallObjectTexture(3));
        // 1, 2 bottom and top (a band at the picture's top), 3, 4 across z, 5, 6 across x.
        EXPECT_EQ(Corner(mesh, 1, 1).v, 0.95f);
        EXPECT_EQ(FaceU(mesh, 3), std::make_pair(0.0f, c.frontU));
        EXPECT_EQ(FaceU(mesh, 4), std::make_pair(0.0f, c.frontU));
        EXPECT_EQ(FaceU(mesh, 5), std::make_pair(0.0f, -1.0f));
        EXPECT_EQ(FaceU(mesh, 6), std::make_pair(0.0f, -1.0f));
        const TBoundingbox box = test::BoxOf(mesh);
        EXPECT_EQ(box.minX, 1000.0f);
        EXPECT_EQ(box.maxX, 1900.0f);
        EXPECT_EQ(box.maxZ, 100.0f);
        EXPECT_EQ(box.maxY, 2000.0f);
    }
    ScratchMesh window;
    ASSERT_TRUE(BuildDingMesh({.kind = TTOFenster, .extentZ = 100, .extentX = 900, .height = 1000}, window));
    // The mirroring belongs to doors: the same face of a window runs from 0 to 1.
    EXPECT_EQ(FaceU(window, 5), std::make_pair(0.0f, 1.0f));
    EXPECT_EQ(Corner(window, 1, 3).v, 0.02f);
    // A kind that is not set reports false and also empties the mesh, which still held the
    // window's faces from the call before.
    EXPECT_FALSE(BuildDingMesh({.kind = TTONotSet, .extentX = 900, .height = 1000}, window));
    EXPECT_EQ(window->polygonCount, 0);
}

// Searches the chains themselves instead of following the room's references, so a wall left behind
// by an earlier build is counted even when nothing refers to it any more. Partition walls are
// recognised by their Modellreihe.
std::vector<TElement> PartitionWallElements(std::uint8_t koje) {
    std::vector<TElement> found;
    for (std::uint8_t k = 1; k <= 50; ++k) {
        const TKette& kette = Kojen.Koje[koje].Ketten[k];
        if (!kette.used) continue;
        for (std::uint8_t e = 1; e <= kette.ElementCount; ++e)
            if (kette.Elements[e]->Modellreihe == TMRPlannerIntern)
                found.push_back(TElement{koje, k, e, 0, 0});
    }
    return found;
}

TEST_F(RoomGeometry, PartitionWallsAreMadeAnewAtEveryBuildAndNeverPileUp) {
    plan.Room(1,
              {.height = 2500,
               .width = 5000,
               .depth = 4000,
               .innerWalls = {
                   {.nummer = 1, .distanceA = 500, .distanceB = 1000, .distanceC = 500, .distanceD = 3900},
                   {.nummer = 2, .distanceA = 2000, .distanceB = 500, .distanceC = 1900, .distanceD = 500}}});
    // The first build makes the walls; the second and third must remove the old ones before making
    // new ones. Two creator calls with still just two elements found show both halves of that.
    for (int build = 1; build <= 3; ++build) {
        SCOPED_TRACE(build);
        const size_t before = creators.calls.size();
        BuildRoomMeshes(1);
        EXPECT_EQ(creators.calls.size(), before + 2) << "both walls made anew";
        const std::vector<TElement> walls = PartitionWallElements(1);
        ASSERT_EQ(walls.size(), 2u);
        for (long n = 1; n <= 2; ++n) {
            // The stored reference has to follow the new element at each build. It is looked up
            // among the elements actually found, so a reference to a removed wall fails here.
            const TElement ref = Room().Trennwaende[n].element;
            EXPECT_NE(std::find(walls.begin(), walls.end(), ref), walls.end()) << n;
            // Stops the test on a dead reference, since the next line reads through the pointer.
            ASSERT_NE(GetElementObjectOrNull(ref), nullptr);
            EXPECT_EQ(GetElementObjectOrNull(ref)->Modellreihe, TMRPlannerIntern);
        }
    }
    // A wall switched off in the plan must lose its element at the next build, and its reference
    // goes back to the empty one so that no later build acts on it.
    Room().Trennwaende[2].present = false;
    BuildRoomMeshes(1);
    EXPECT_EQ(PartitionWallElements(1).size(), 1u);
    EXPECT_EQ(Room().Trennwaende[2].element, TElement{});
}

TEST_F(RoomGeometry, ACopiedRoomNeverDeletesTheWallOfItsSourceSlot) {
    plan.Room(1, {.height = 2500,
                  .width = 5000,
                  .depth = 4000,
                  .innerWalls = {{.nummer = 1, .distanceA = 500, .distanceB = 1000, .distanceD = 3900}}});
    BuildRoomMeshes(1);
    const TElement source = Room(1).Trennwaende[1].element;
    ASSERT_EQ(source.Koje, 1);
    // The room form copies the whole room, references included, into the new slot.
    Kojen.Anzahl = 2;
    // Copies the room data but not the chains, which belong to the slot and not to its Raum. Room
    // 2 now refers to an element in slot 1 and has none of its own.
    Room(2) = Room(1);
    Kojen.Aktuell = 2;
    // Removing the old wall by the copied reference alone would delete the one in slot 1. The
    // build has to notice that the reference names another slot, leave that element alone and make
    // a new one in slot 2.
    BuildRoomMeshes(2);
    EXPECT_EQ(PartitionWallElements(1).size(), 1u);
    EXPECT_EQ(Room(1).Trennwaende[1].element, source);
    EXPECT_EQ(Room(2).Trennwaende[1].element.Koje, 2);
    EXPECT_EQ(PartitionWallElements(2).size(), 1u);
}

// The last room holds what only a damaged file can: sizes so far out that every quad lies beyond the mesh
// range and is left out, letters included.
TEST_F(RoomGeometry, DegenerateRoomsBuildWithoutFailing) {
    struct Case {
        std::int32_t height, width, depth, cutWidth, floorQuads;
    };
    // The last number is the count of quads in the floor mesh. A room of size 0 still gets its one
    // floor quad, and so does a negative width. The cut-out of 5000 by 9000 is larger than its
    // room of 3000 by 4000 and still adds its four faces, which makes 5.
    for (const Case& c : {Case{0, 0, 0, 0, 1}, Case{2500, -3000, 4000, 0, 1}, Case{2500, 3000, 4000, 5000, 5},
                          Case{2500, INT32_MIN, INT32_MIN, 0, 0}}) {
        SCOPED_TRACE(c.width);
        plan.Room(1, {.height = c.height, .width = c.width, .depth = c.depth});
        // A cut width of 0 means the case has no cut-out.
        if (c.cutWidth > 0)
            Room().Ecken[2] = {.used = true, .width = c.cutWidth, .depth = 9000, .x = -2000, .z = 0};
        EXPECT_NO_THROW(BuildRoomMeshes(1));
        EXPECT_EQ(Mesh(kFloorMesh).polygonCount, c.floorQuads);
    }
    // Reads what the last case left behind, so the room with the extreme sizes must stay at the
    // end of the list.
    for (long letter = 1; letter <= 4; ++letter) EXPECT_EQ(Mesh(kWallLetterMesh + letter).polygonCount, 0);
}

}  // namespace
}  // namespace kv
