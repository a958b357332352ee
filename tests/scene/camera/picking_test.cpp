// Picking: nearest element first, ties to the earlier one, light cones and unpointable elements let
// the ray through, the walls only when no element is hit.
#include "scene/camera/picking.h"

#include <gtest/gtest.h>

#include <cstring>

#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_primitives.h"
#include "scene/camera/camera.h"
#include "scene/room/room_geometry.h"
#include "support/camera_scope.h"
#include "support/placing_fixture.h"
#include "support/plan_fixture.h"
#include "support/texture_fixture.h"

namespace kv {
namespace {

using test::Ref;

// A horizontal ray meets a face to within a few hundredths of a millimetre.
void ExpectNear(const TVector& actual, const TVector& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.05f);
    EXPECT_NEAR(actual.y, expected.y, 0.05f);
    EXPECT_NEAR(actual.z, expected.z, 0.05f);
}

class Picking : public test::PlacingTest {
protected:
    Picking() {
        // 4000 wide, 5000 deep; the eye 1000 mm high near the front wall, looking along -z.
        BuildRoomMeshes(1);
        CameraFree = true;
        CameraPose = T3DObject{{500.0f, 1000.0f, 4000.0f}, 0, 0, 0};
        CursorRay = TVector{0.0f, 0.0f, -50.0f};
    }

    // A box of 1000 x 500 x 2000 (x, z, y) with its corner at (x, 0, z).
    test::TestElement& Box(const TElement& at, float x, float z) {
        test::TestElement& element = plan.At(at);
        MeshMakeBox(*element.ElementMesh, 1000, 500, 2000, ColourTexture(27));
        element.pos3D = T3DObject{{x, 0.0f, z}, 0, 0, 0};
        return element;
    }

    TPickRecord record;
    test::CameraScope camera;
    test::TextureTablesScope textures;
};

TEST_F(Picking, TheNearestElementWinsAndEqualDistancesGoToTheLowerChainThenPosition) {
    plan.Chain(1, 1, TMRTesk3Classic, 2);
    plan.Chain(1, 2, TMRTesk3Classic, 1);
    Box(Ref(1, 2, 1), 0, 1000);
    Box(Ref(1, 1, 2), 0, 1000);
    Box(Ref(1, 1, 1), 0, 1000);
    ASSERT_TRUE(PickRay(record, true));
    EXPECT_EQ(record.element, Ref(1, 1, 1));
    ExpectNear(record.hitPoint, TVector{500.0f, 1000.0f, 1500.0f});
    EXPECT_FLOAT_EQ(record.distance, 2500.0f);
    EXPECT_EQ(record.polygon, 5) << "the face at z = depth";

    Box(Ref(1, 1, 1), 0, 900);
    Box(Ref(1, 2, 1), 0, 1001);
    ASSERT_TRUE(PickRay(record, true));
    EXPECT_EQ(record.element, Ref(1, 2, 1));
    // Elsewhere in the room the ray meets no element but wall 1.
    Box(Ref(1, 2, 1), 2000, 1000);
    Box(Ref(1, 1, 2), 2000, 1000);
    Box(Ref(1, 1, 1), 2000, 1000);
    ASSERT_TRUE(PickRay(record, true));
    EXPECT_EQ(record.element, TElement{});
    EXPECT_NEAR(record.hitPoint.z, 0.0f, 0.01f);
    EXPECT_NEAR(record.hitPoint.x, 500.0f, 0.05f);
    EXPECT_NEAR(record.hitPoint.y, 1000.0f, 0.05f);
}

TEST_F(Picking, TheBoxPreTestFollowsMovesAndNewStampsAndKeepsTies) {
    plan.Chain(1, 1, TMRTesk3Classic, 1);
    plan.Chain(1, 2, TMRTesk3Classic, 1);
    test::TestElement& a = Box(Ref(1, 1, 1), 2000, 1000);
    test::TestElement& b = Box(Ref(1, 2, 1), 2000, 1000);
    ASSERT_TRUE(PickRay(record, true));
    EXPECT_EQ(record.element, TElement{}) << "both stand aside";
    // Moved onto the ray (the mesh unchanged): its box moves with it; the tie goes to the lower chain.
    b.pos3D.Coord.x = 0;
    a.pos3D.Coord.x = 0;
    ASSERT_TRUE(PickRay(record, true));
    EXPECT_EQ(record.element, Ref(1, 1, 1));
    // The mesh grown in place under a new stamp: its box grows with it.
    a.pos3D.Coord.x = 2000;
    b.pos3D.Coord.x = 2000;
    ASSERT_TRUE(PickRay(record, true));
    EXPECT_EQ(record.element, TElement{});
    TMeshData2& mesh = *b.ElementMesh;
    for (int v = 1; v <= mesh.vertexCount; ++v)
        if (mesh.vertices[v].x == 0.0f) mesh.vertices[v].x = -1800.0f;
    MeshStampNew(mesh);
    ASSERT_TRUE(PickRay(record, true));
    EXPECT_EQ(record.element, Ref(1, 2, 1));
}

TEST_F(Picking, ALightConeLetsTheRayThroughToWhatStandsBehind) {
    plan.Chain(1, 1, TMRTesk3Classic, 2);
    test::TestElement& cone = plan.At(Ref(1, 1, 1));
    MeshMakeLichtkegel(*cone.ElementMesh, 2000, 2000, false);
    cone.pos3D = T3DObject{{500.0f, 2000.0f, 3000.0f}, 0, 0, 0};
    ASSERT_EQ(cone.ElementMesh->polygons[1].texture, LichtkegelTexture);
    Box(Ref(1, 1, 2), 0, 1000);
    ASSERT_TRUE(PickRay(record, true));
    EXPECT_EQ(record.element, Ref(1, 1, 2));
    // The cone in another picture stops the ray.
    MeshSetTexture(*cone.ElementMesh, ColourTexture(27));
    ASSERT_TRUE(PickRay(record, true));
    EXPECT_EQ(record.element, Ref(1, 1, 1));
}

TEST_F(Picking, AnUnpointableElementIsTransparentButItsSubElementsAreTested) {
    plan.Chain(1, 1, TMRTesk3Classic, 2);
    Box(Ref(1, 1, 1), 0, 2000).pointable = false;
    Box(Ref(1, 1, 2), 0, 1000);
    ASSERT_TRUE(PickRay(record, true));
    EXPECT_EQ(record.element, Ref(1, 1, 2));
    ASSERT_TRUE(PickRay(record, false));
    EXPECT_EQ(record.element, Ref(1, 1, 1));

    test::TestElement& sub = plan.Sub(Ref(1, 1, 1, 1));
    MeshMakeBox(*sub.ElementMesh, 200, 200, 2000, ColourTexture(27));
    sub.pos3D = T3DObject{{400.0f, 0.0f, 2600.0f}, 0, 0, 0};
    ASSERT_TRUE(PickRay(record, true));
    EXPECT_EQ(record.element, Ref(1, 1, 1, 1));
    sub.pointable = false;
    test::TestElement& subSub = plan.Sub(Ref(1, 1, 1, 1, 1));
    MeshMakeBox(*subSub.ElementMesh, 200, 200, 2000, ColourTexture(27));
    subSub.pos3D = T3DObject{{400.0f, 0.0f, 2900.0f}, 0, 0, 0};
    ASSERT_TRUE(PickRay(record, true));
    EXPECT_EQ(record.element, Ref(1, 1, 1, 1, 1));
}

TEST_F(Picking, AQuadIsTestedAsTheParallelogramOfCorners124AndATriangleAsItsFirstThree) {
    plan.Chain(1, 1, TMRTesk3Classic, 1);
    test::TestElement& element = plan.At(Ref(1, 1, 1));
    TMeshData2& mesh = *element.ElementMesh;
    MeshClear(mesh);
    // Corner 3 is pulled in: the ray at (450, 950) misses the quad but not the parallelogram.
    MeshSetVertex(mesh, 1, 0, 0, 0, 0, 0);
    MeshSetVertex(mesh, 2, 1000, 0, 0, 0, 0);
    MeshSetVertex(mesh, 3, 100, 100, 0, 0, 0);
    MeshSetVertex(mesh, 4, 0, 1000, 0, 0, 0);
    MeshAddQuad(mesh, 1, 2, 3, 4, ColourTexture(27), true);
    element.pos3D = T3DObject{{50.0f, 50.0f, 1000.0f}, 0, 0, 0};
    ASSERT_TRUE(PickRay(record, true));
    EXPECT_EQ(record.element, Ref(1, 1, 1));
    ExpectNear(record.hitPoint, TVector{500.0f, 1000.0f, 1000.0f});
    mesh.polygons[1].cornerMarker = 0;
    ASSERT_TRUE(PickRay(record, true));
    EXPECT_EQ(record.element, TElement{}) << "the triangle 1, 2, 3 lies below the ray";
    mesh.polygons[1].cornerMarker = 2;
    ASSERT_TRUE(PickRay(record, true));
    EXPECT_EQ(record.element, TElement{}) << "other kinds are skipped";
}

TEST_F(Picking, AtTheMouseTheRayIsTakenAnewAndAWallGivesTheEmptyElement) {
    ViewLayout[1] = {0, 0, 1300, 626};
    CameraSetup(1);
    CursorRay = TVector{1.0f, 0.0f, 0.0f};  // a stale ray of an older frame
    const TPickResult wall = PickAtMouse(true);
    EXPECT_TRUE(wall.hit);
    EXPECT_EQ(wall.element, TElement{});
    EXPECT_NEAR(wall.point.z, 0.0f, 0.01f);
    EXPECT_NEAR(wall.point.x, 500.0f, 0.01f);
    EXPECT_EQ(wall.polygon, 1);

    plan.Chain(1, 1, TMRTesk3Classic, 1);
    Box(Ref(1, 1, 1), 0, 1000);
    const TPickResult element = PickAtMouse(true);
    EXPECT_EQ(element.element, Ref(1, 1, 1));
    EXPECT_NEAR(element.distance, 2500.0f, 0.01f);

    // Looking up through the open ceiling nothing is hit.
    CameraPose.nick = 89.0f;
    EXPECT_FALSE(PickAtMouse(true).hit);
}

TEST_F(Picking, TheAssistantsPickLeavesPoseAndRayBitIdentical) {
    plan.Chain(1, 1, TMRTesk3Classic, 1);
    Box(Ref(1, 1, 1), 0, 1000);
    CameraPose = T3DObject{{123.456f, 789.012f, -3.3f}, 0.1f, 17.3f, -4.2f};
    CursorRay = TVector{0.3f, -0.7f, 1e-7f};
    const T3DObject pose = CameraPose;
    const TVector ray = CursorRay;
    TElement element = Ref(2, 3, 4);
    TVector point{7, 8, 9};
    EXPECT_TRUE(PickForAssistant({500, 1000, 4000}, {0, 0, -1}, false, element, point));
    EXPECT_EQ(element, Ref(1, 1, 1));
    ExpectNear(point, TVector{500.0f, 1000.0f, 1500.0f});
    EXPECT_EQ(std::memcmp(&pose, &CameraPose, sizeof pose), 0);
    EXPECT_EQ(std::memcmp(&ray, &CursorRay, sizeof ray), 0);

    // Upward there is nothing: the element is emptied, the point kept.
    const TVector before = point;
    EXPECT_FALSE(PickForAssistant({500, 1000, 4000}, {0, 1, 0}, false, element, point));
    EXPECT_EQ(element, TElement{});
    EXPECT_EQ(point, before);
    EXPECT_EQ(std::memcmp(&pose, &CameraPose, sizeof pose), 0);
}

TEST_F(Picking, TheAssistantsLevelRaysMeetSidesAndWallsExactly) {
    // The sliding-door assistant measures with level rays at a fixed height, slanting in the floor plane.
    plan.Chain(1, 1, TMRTesk3Classic, 1);
    Box(Ref(1, 1, 1), 0, 1000);
    struct Fall {
        TVector richtung;
        TElement element;
        TVector point;
    };
    const Fall faelle[] = {
        {{-1000, 0, -1200}, Ref(1, 1, 1), {1000, 1000, 1300}},  // the box's right side
        {{-2000, 0, 500}, TElement{}, {0, 1000, 3000}},         // the left wall
        {{1000, 0, -1000}, TElement{}, {4000, 1000, 500}},      // the right wall
    };
    for (const Fall& f : faelle) {
        TElement element;
        TVector point;
        ASSERT_TRUE(PickForAssistant({2000, 1000, 2500}, f.richtung, false, element, point));
        EXPECT_EQ(element, f.element);
        EXPECT_NEAR(point.x, f.point.x, 1e-3f);
        EXPECT_NEAR(point.y, f.point.y, 1e-3f);
        EXPECT_NEAR(point.z, f.point.z, 1e-3f);
    }
}

}  // namespace
}  // namespace kv
