// Tests of the mesh buffer: clear, pose transforms and their order, checked indices.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "base/runtime_error.h"
#include "mesh/core/mesh_data.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/shapes/mesh_primitives.h"
#include "support/mesh_kit.h"

namespace kv {
namespace {

using test::MeshAudit;
using test::Near;

T3DObject Pose(float roll, float gier, float nick, TVector coord = {}) {
    T3DObject pose;
    pose.Coord = coord;
    pose.roll = roll;
    pose.gier = gier;
    pose.nick = nick;
    return pose;
}

// A mesh of one vertex whose position and normal are both v.
void OneVertex(TMeshData2& mesh, const TVector& v) {
    MeshClear(mesh);
    MeshAddVertexNormal(mesh, v, v, 0.0f, 0.0f);
}

TEST(MeshClear, ZeroesTheCountsAndKeepsOldDataPastThem) {
    ScratchMesh mesh;
    mesh->header = 1234;
    MeshMakeBox(mesh, 100, 200, 300, TextureId(5));
    const TMeshVertex oldFirst = mesh->vertices[1];
    mesh->meshFlags = 0;
    MeshClear(mesh);
    EXPECT_EQ(test::CountsOf(mesh), (test::MeshCounts{0, 0}));
    EXPECT_EQ(mesh->meshFlags, kMeshFlagCleared);
    EXPECT_EQ(mesh->header, 1234);
    EXPECT_EQ(mesh->vertices[1], oldFirst);
    EXPECT_EQ(mesh->polygons[6].texture, TextureId(5));

    MeshAddVertexUV(mesh, TVector{7, 8, 9}, 0.5f, 0.25f);
    EXPECT_EQ(mesh->vertexCount, 1);
    EXPECT_EQ(VertexPosition(mesh->vertices[1]), (TVector{7, 8, 9}));
}

TEST(MeshTransform, TurnsAsTheTableSays) {
    struct Case {
        const char* what;
        T3DObject pose;
        TVector in;
        TVector out;
    };
    const Case cases[] = {
        {"roll 90 x", Pose(90, 0, 0), {1, 0, 0}, {0, 1, 0}},
        {"roll 90 y", Pose(90, 0, 0), {0, 1, 0}, {-1, 0, 0}},
        {"gier 90 x", Pose(0, 90, 0), {1, 0, 0}, {0, 0, -1}},
        {"gier 90 z", Pose(0, 90, 0), {0, 0, 1}, {1, 0, 0}},
        {"nick 90 y", Pose(0, 0, 90), {0, 1, 0}, {0, 0, 1}},
        // Roll first, then nick, then gier.
        {"roll then gier", Pose(90, 90, 0), {1, 0, 0}, {0, 1, 0}},
        {"roll then nick", Pose(90, 0, 90), {1, 0, 0}, {0, 0, 1}},
        {"nick then gier", Pose(0, 90, 90), {0, 1, 0}, {1, 0, 0}},
    };
    ScratchMesh mesh;
    for (const Case& c : cases) {
        OneVertex(mesh, c.in);
        MeshTransformByPose(mesh, c.pose);
        EXPECT_TRUE(Near(VertexPosition(mesh->vertices[1]), c.out)) << c.what;
        EXPECT_TRUE(Near(VertexNormal(mesh->vertices[1]), c.out)) << c.what;
    }
}

TEST(MeshTransform, RollBeforeGierDiffersFromGierFirst) {
    ScratchMesh rollFirst, gierFirst;
    OneVertex(rollFirst, TVector{1, 0, 0});
    OneVertex(gierFirst, TVector{1, 0, 0});
    MeshTransformByPose(rollFirst, Pose(90, 90, 0));
    MeshTransformByPose(gierFirst, Pose(0, 90, 0));
    MeshTransformByPose(gierFirst, Pose(90, 0, 0));
    EXPECT_FALSE(Near(VertexPosition(rollFirst->vertices[1]), VertexPosition(gierFirst->vertices[1]), 0.1f));
}

TEST(MeshTransform, ZeroAnglesOnlyMoveAndLeaveNormalsBitIdentical) {
    ScratchMesh mesh;
    MeshMakeCylinder(mesh, 100.0f, 33.3f, SegmentCount(7), TextureId(1));
    ScratchMesh before;
    MeshAppend(before, mesh);
    MeshTransformByPose(mesh, Pose(0, 0, 0, TVector{10.5f, -20, 30}));
    for (int n = 1; n <= mesh->vertexCount; ++n) {
        const TMeshVertex& a = mesh->vertices[n];
        const TMeshVertex& b = before->vertices[n];
        EXPECT_EQ(std::bit_cast<std::uint32_t>(a.nx), std::bit_cast<std::uint32_t>(b.nx));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(a.ny), std::bit_cast<std::uint32_t>(b.ny));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(a.nz), std::bit_cast<std::uint32_t>(b.nz));
        EXPECT_EQ(a.x, b.x + 10.5f);
        EXPECT_EQ(a.y, b.y - 20.0f);
        EXPECT_EQ(a.z, b.z + 30.0f);
    }
    for (int n = 1; n <= mesh->polygonCount; ++n) EXPECT_EQ(mesh->polygons[n], before->polygons[n]);
}

TEST(MeshTransform, FaceNormalsTurnButDoNotMove) {
    ScratchMesh mesh;
    MeshMakeBox(mesh, 1000, 600, 2000, TextureId(3));
    MeshTransformByPose(mesh, Pose(0, 90, 0, TVector{5000, 100, -3000}));
    // The top stays up; the face that looked toward -z (polygon 3) now looks toward -x.
    EXPECT_TRUE(Near(PolygonNormal(mesh->polygons[2]), TVector{0, 1, 0}));
    EXPECT_TRUE(Near(PolygonNormal(mesh->polygons[3]), TVector{-1, 0, 0}));
    EXPECT_TRUE(MeshAudit(mesh));
}

TEST(MeshTransform, ArgumentFormsReachTheSamePose) {
    ScratchMesh a, b, c;
    for (TMeshData2* m : {&a.get(), &b.get(), &c.get()}) OneVertex(*m, TVector{1, 2, 3});
    // Argument order: position, then gier, nick, roll.
    MeshTransform(a, 10, 20, 30, 15.0f, 25.0f, 35.0f);
    MeshTransformF(b, 10.0f, 20.0f, 30.0f, 15.0f, 25.0f, 35.0f);
    MeshTransformByPose(c, Pose(35, 15, 25, TVector{10, 20, 30}));
    EXPECT_EQ(a->vertices[1], c->vertices[1]);
    EXPECT_EQ(b->vertices[1], c->vertices[1]);

    MeshTranslate(a, 1, -2, 3);
    MeshTranslateF(b, 1.0f, -2.0f, 3.0f);
    EXPECT_EQ(a->vertices[1], b->vertices[1]);
}

TEST(VertexRotate, TurnsPositionAndNormalLikeTheVectorTurns) {
    TMeshVertex v;
    SetVertexPosition(v, TVector{1000, 0, 0});
    SetVertexNormal(v, TVector{0, 1, 0});
    VertexRotateY(v, 90.0f);
    TVector p{1000, 0, 0};
    VectorRotateY(p, 90.0f);
    EXPECT_EQ(VertexPosition(v), p);
    EXPECT_TRUE(Near(VertexNormal(v), TVector{0, 1, 0}));

    VertexRotateX(v, 90.0f);
    TVector n{0, 1, 0};
    VectorRotateX(n, 90.0f);
    EXPECT_EQ(VertexNormal(v), n);
}

TEST(MeshIndices, OutsideTheirRangeAreRunTimeErrors) {
    ScratchMesh mesh;
    TMeshData2 kept;  // holding nothing: the range is the capacity's all the same
    for (TMeshData2* m : {&mesh.get(), &kept}) {
        EXPECT_THROW(m->vertices[0], ERangeError);
        EXPECT_THROW(m->vertices[kMeshMaxVertices + 1], ERangeError);
        EXPECT_THROW(m->polygons[0], ERangeError);
        EXPECT_THROW(m->polygons[kMeshMaxPolygons + 1], ERangeError);
        EXPECT_THROW(std::as_const(*m).vertices[kMeshMaxVertices + 1], ERangeError);
    }
    EXPECT_THROW(mesh->polygons[1].corners[5], ERangeError);
}

// A copy holds the used entries only; an assignment into a mesh with room keeps that room; a kept mesh
// written past what it holds takes full room and keeps its entries.
TEST(MeshStorage, ACopyHoldsTheUsedEntries) {
    ScratchMesh box;
    MeshMakeBox(box, 100, 200, 300, TextureId(5));
    const TMeshData2 copy(box.get());
    EXPECT_TRUE(MeshAtUsedSize(copy));
    EXPECT_EQ(copy.vertices.Room(), 24u);
    EXPECT_EQ(copy.stamp, box->stamp);
    EXPECT_EQ(test::CountsOf(copy), test::CountsOf(box));
    for (int n = 1; n <= 24; ++n) EXPECT_EQ(copy.vertices[n], box->vertices[n]) << n;
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(copy.polygons[n], box->polygons[n]) << n;
    EXPECT_EQ(std::as_const(copy).vertices[25], TMeshVertex{});  // past the counts: no meaning, no storage

    ScratchMesh other;
    *other = copy;
    EXPECT_TRUE(MeshHasFullRoom(other));
    EXPECT_EQ(other->vertices[24], box->vertices[24]);

    TMeshData2 grown = copy;
    MeshAddVertexUV(grown, TVector{7, 8, 9}, 0, 0);
    EXPECT_EQ(grown.vertices.Room(), std::size_t(kMeshMaxVertices));
    EXPECT_EQ(grown.vertices[24], box->vertices[24]);
    EXPECT_EQ(VertexPosition(grown.vertices[25]), (TVector{7, 8, 9}));
    MeshKeepUsed(grown);
    EXPECT_TRUE(MeshAtUsedSize(grown));
    EXPECT_EQ(grown.vertices.Room(), 25u);
}

// A stored position is finite and within +-kMeshMaxCoordinate: the adders, the pose transforms and the
// clamps raise the range error for one beyond, and a size that would put a part out there is refused.
TEST(MeshPositions, BeyondTheirRangeOrNotFiniteAreRunTimeErrors) {
    const float limit = kMeshMaxCoordinate;
    const float beyond = std::nextafter(limit, 2.0f * limit);
    ScratchMesh mesh;
    MeshAddVertexUV(mesh, TVector{limit, -limit, 0.0f}, 0, 0);
    EXPECT_EQ(mesh->vertexCount, 1);
    for (const TVector p :
         {TVector{beyond, 0, 0}, TVector{0, -beyond, 0}, TVector{0, 0, INFINITY}, TVector{NAN, 0, 0}}) {
        SCOPED_TRACE(::testing::PrintToString(p));
        EXPECT_THROW(MeshAddVertexUV(mesh, p, 0, 0), ERangeError);
        EXPECT_THROW(MeshSetVertex(mesh, 2, p.x, p.y, p.z, 0, 0), ERangeError);
        EXPECT_EQ(mesh->vertexCount, 1);
    }

    // A move of 1 would round back to the limit; a turn by 45 degrees takes x out to 1.41 times it.
    OneVertex(mesh, TVector{limit, 0, 0});
    EXPECT_THROW(MeshTranslateF(mesh, 2.0f, 0.0f, 0.0f), ERangeError);
    OneVertex(mesh, TVector{limit, 0, limit});
    EXPECT_THROW(MeshTransformF(mesh, 0.0f, 0.0f, 0.0f, 45.0f, 0.0f, 0.0f), ERangeError);
    OneVertex(mesh, TVector{100, 0, 0});
    EXPECT_THROW(MeshClampXMax(mesh, std::numeric_limits<std::int32_t>::min()), ERangeError);
    EXPECT_THROW(MeshShortenX(mesh, std::numeric_limits<std::int32_t>::max()), ERangeError);
    MeshClampXMax(mesh, std::numeric_limits<std::int32_t>::max());  // nothing to clamp
    EXPECT_EQ(mesh->vertices[1].x, 100.0f);

    // 2^31 mm: the box's faces would collapse in float.
    EXPECT_THROW(MeshMakeBox(mesh, std::numeric_limits<std::int32_t>::max(), 500, 600, TextureId(1)),
                 ERangeError);
    EXPECT_THROW(MeshMakeCylinder(mesh, 100.0f, 1e30f, SegmentCount(8), TextureId(1)), ERangeError);
}

}  // namespace
}  // namespace kv
