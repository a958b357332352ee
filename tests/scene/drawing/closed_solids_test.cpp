// Which faces close a convex solid: the stored drawing leaves their back sides out while the eye is
// away from the solid, so a face wrongly taken for one would vanish from behind.
#include <gtest/gtest.h>

#include <algorithm>

#include "mesh/core/scratch_mesh.h"
#include "mesh/shapes/mesh_primitives.h"
#include "scene/drawing/closed_solids.h"

namespace kv {
namespace {

std::vector<bool> All(const TMeshData2& mesh) {
    return std::vector<bool>(static_cast<std::size_t>(mesh.polygonCount) + 1, true);
}

int Members(const TClosedSolids& s) {
    return static_cast<int>(std::count(s.member.begin(), s.member.end(), true));
}

// A box whose faces are divided into grids of their own, so that neighbouring faces meet in T-joints.
void GridBox(TMeshData2& mesh, float w, float d, float h) {
    const auto face = [&](TVector o, TVector u, TVector v, int nu, int nv) {
        for (int j = 0; j < nv; ++j)
            for (int i = 0; i < nu; ++i) {
                const auto at = [&](float a, float b) {
                    return TVector{o.x + u.x * a + v.x * b, o.y + u.y * a + v.y * b, o.z + u.z * a + v.z * b};
                };
                const float a0 = float(i) / nu, a1 = float(i + 1) / nu, b0 = float(j) / nv,
                            b1 = float(j + 1) / nv;
                MeshAddQuadTex(mesh, {at(a0, b0), at(a1, b0), at(a1, b1), at(a0, b1)}, kNoTexture);
            }
    };
    face({0, 0, d}, {w, 0, 0}, {0, h, 0}, 4, 5);
    face({w, 0, 0}, {-w, 0, 0}, {0, h, 0}, 4, 5);
    face({0, 0, 0}, {0, 0, d}, {0, h, 0}, 3, 3);
    face({w, 0, d}, {0, 0, -d}, {0, h, 0}, 3, 3);
    face({0, h, d}, {w, 0, 0}, {0, 0, -d}, 2, 2);
    face({0, 0, 0}, {w, 0, 0}, {0, 0, d}, 2, 2);
}

TEST(ClosedSolids, BoxesCloseAndEachGetsItsBox) {
    ScratchMesh mesh, board;
    MeshMakeBox(mesh, 600, 500, 2000, kNoTexture);
    // A board laid flush on the box's top edge: its edges run along the box's, yet it is a solid of its own.
    MeshMakeBox(board, 600, 500, 22, kNoTexture);
    MeshTranslate(board, 0, 2000, 0);
    MeshAppend(mesh, board);
    const TClosedSolids s = FindClosedSolids(mesh, All(mesh));
    EXPECT_EQ(Members(s), mesh->polygonCount);
    ASSERT_EQ(s.boxes.size(), 2u);
    std::vector<float> tops{s.boxes[0].maxY, s.boxes[1].maxY};
    std::sort(tops.begin(), tops.end());
    EXPECT_FLOAT_EQ(tops[0], 2000.0f);
    EXPECT_FLOAT_EQ(tops[1], 2022.0f);
}

TEST(ClosedSolids, FacesDividedUnevenlyStillClose) {
    ScratchMesh mesh;
    GridBox(mesh, 600, 500, 2000);
    const TClosedSolids s = FindClosedSolids(mesh, All(mesh));
    EXPECT_EQ(Members(s), mesh->polygonCount);
    EXPECT_EQ(s.boxes.size(), 1u);
}

TEST(ClosedSolids, WhatDoesNotCloseAConvexSolidIsNoSolid) {
    struct Case {
        const char* name;
        void (*edit)(TMeshData2&, std::vector<bool>&);
    };
    const Case cases[] = {
        {"a face missing", [](TMeshData2& m, std::vector<bool>&) { --m.polygonCount; }},
        {"a face that does not hide", [](TMeshData2&, std::vector<bool>& h) { h[3] = false; }},
        {"turned inside out",
         [](TMeshData2& m, std::vector<bool>&) {
             for (int p = 1; p <= m.polygonCount; ++p) {
                 TMeshPolygon& q = m.polygons[p];
                 std::swap(q.corners[2], q.corners[4]);
                 q.nx = -q.nx, q.ny = -q.ny, q.nz = -q.nz;
             }
         }},
        {"one face turned inward",
         [](TMeshData2& m, std::vector<bool>&) {
             TMeshPolygon& q = m.polygons[2];
             std::swap(q.corners[2], q.corners[4]);
             q.nx = -q.nx, q.ny = -q.ny, q.nz = -q.nz;
         }},
        {"a sheet of two faces back to back",
         [](TMeshData2& m, std::vector<bool>&) {
             m.polygonCount = 1;
             TMeshPolygon back = m.polygons[1];
             std::swap(back.corners[2], back.corners[4]);
             back.nx = -back.nx, back.ny = -back.ny, back.nz = -back.nz;
             m.polygons[2] = back;
             m.polygonCount = 2;
         }},
    };
    for (const Case& c : cases) {
        ScratchMesh mesh;
        MeshMakeBox(mesh, 600, 500, 2000, kNoTexture);
        std::vector<bool> hides = All(mesh);
        c.edit(mesh, hides);
        hides.resize(static_cast<std::size_t>(mesh->polygonCount) + 1, true);
        const TClosedSolids s = FindClosedSolids(mesh, hides);
        EXPECT_EQ(Members(s), 0) << c.name;
        EXPECT_TRUE(s.boxes.empty()) << c.name;
    }
}

TEST(ClosedSolids, TwoBoxesSharingAFaceAreNeverTakenForOneSolid) {
    // Together they make an L, which is not convex: its inner corner would show the back sides.
    ScratchMesh mesh, second;
    MeshMakeBox(mesh, 600, 500, 2000, kNoTexture);
    MeshMakeBox(second, 600, 500, 1000, kNoTexture);
    MeshTranslate(second, 600, 0, 0);
    MeshAppend(mesh, second);
    for (const TBoundingbox& box : FindClosedSolids(mesh, All(mesh)).boxes)
        EXPECT_LE(box.maxX - box.minX, 600.0f);
}

TEST(ClosedSolids, TheEyeNearASolidSeesItsInside) {
    TBoundingbox box;
    box.minX = 0, box.maxX = 600, box.minY = 0, box.maxY = 2000, box.minZ = 0, box.maxZ = 500;
    const std::vector<TBoundingbox> boxes{box};
    EXPECT_TRUE(EyeNearSolids(boxes, TVector{300, 1000, 250}, 0.0f));   // inside
    EXPECT_TRUE(EyeNearSolids(boxes, TVector{300, 1000, 540}, 60.0f));  // the near plane cuts the front
    EXPECT_FALSE(EyeNearSolids(boxes, TVector{300, 1000, 600}, 60.0f));
    EXPECT_FALSE(EyeNearSolids({}, TVector{300, 1000, 250}, 60.0f));
}

}  // namespace
}  // namespace kv
