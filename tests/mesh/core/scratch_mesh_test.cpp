// Tests of the scratch-mesh pool and the build context.
#include <gtest/gtest.h>

#include <memory>

#include "base/runtime_error.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/build_context.h"
#include "mesh/shapes/mesh_primitives.h"
#include "support/mesh_kit.h"

namespace kv {
namespace {

TEST(ScratchMesh, NestedBorrowsGetDistinctClearedMeshesThatReturnToThePool) {
    const std::size_t inUse = ScratchMeshesInUse();
    TMeshData2* outerMesh = nullptr;
    {
        ScratchMesh outer;
        outerMesh = &outer.get();
        MeshMakeBox(outer, 10, 10, 10, TextureId(1));
        {
            ScratchMesh inner;
            EXPECT_NE(&inner.get(), outerMesh);
            EXPECT_EQ(inner->vertexCount, 0);
            EXPECT_EQ(ScratchMeshesInUse(), inUse + 2);
        }
        EXPECT_EQ(ScratchMeshesInUse(), inUse + 1);
        EXPECT_EQ(outer->vertexCount, 24);  // the inner borrow left the outer mesh alone
    }
    EXPECT_EQ(ScratchMeshesInUse(), inUse);
    const std::size_t pooled = ScratchMeshPoolSize();
    {
        // A returned mesh is reused and comes cleared.
        ScratchMesh again;
        EXPECT_EQ(again->vertexCount, 0);
        EXPECT_EQ(again->polygonCount, 0);
        EXPECT_EQ(ScratchMeshPoolSize(), pooled);
    }
    ScratchMeshPoolTrim();
    EXPECT_EQ(ScratchMeshPoolSize(), ScratchMeshesInUse());
}

// A kept mesh is built with full room and then holds only what it uses, the same as a scratch build.
TEST(MeshBuildScope, BuildsWithFullRoomThenKeepsTheMeshAtItsUsedSize) {
    const std::size_t inUse = ScratchMeshesInUse();
    ScratchMesh same;
    MeshMakeBox(same, 100, 200, 300, TextureId(5));
    auto kept = std::make_unique<TMeshData2>();
    {
        MeshBuildScope bau(*kept);
        EXPECT_TRUE(MeshHasFullRoom(*kept));
        MeshMakeBox(*kept, 100, 200, 300, TextureId(5));
        {
            MeshBuildScope innen(*kept);  // an outer scope already gave it room
            EXPECT_EQ(ScratchMeshesInUse(), inUse + 2);
        }
        EXPECT_TRUE(MeshHasFullRoom(*kept));
    }
    EXPECT_EQ(ScratchMeshesInUse(), inUse + 1);
    EXPECT_TRUE(MeshAtUsedSize(*kept));
    EXPECT_EQ(kept->vertices.Room(), 24u);
    EXPECT_EQ(kept->polygons.Room(), 6u);
    for (int n = 1; n <= 24; ++n) EXPECT_EQ(kept->vertices[n], same->vertices[n]) << n;
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(kept->polygons[n], same->polygons[n]) << n;

    // A builder that adds to what the mesh holds finds it there.
    {
        MeshBuildScope bau(*kept);
        MeshAppend(*kept, same);
    }
    EXPECT_EQ(kept->vertexCount, 48);
    EXPECT_TRUE(MeshAtUsedSize(*kept));
    EXPECT_EQ(kept->vertices[1], same->vertices[1]);
    EXPECT_EQ(kept->vertices[25], same->vertices[1]);

    // An element without a mesh has nothing to build.
    { MeshBuildScope keins(static_cast<TMeshData2*>(nullptr)); }
    EXPECT_EQ(ScratchMeshesInUse(), inUse + 1);
}

// The capacities hold while building, at the same counts in a scratch mesh and in a kept mesh: the adders
// stop at them, and a number past them is a range error; a build ended by the error still leaves the kept
// mesh at its used size.
TEST(MeshBuildScope, TheCapacitiesHoldAsInAScratchMesh) {
    const auto fill = [](TMeshData2& mesh) {
        for (int n = 0; n <= kMeshMaxVertices; ++n)
            MeshAddVertexUV(mesh, TVector{float(n % 2), float(n / 2 % 2), 0}, 0, 0);
        for (int n = 0; n <= kMeshMaxPolygons; ++n) MeshAddQuadFlat(mesh, 1, 2, 4, 3, TextureId(1));
        mesh.vertices[kMeshMaxVertices + 1].x = 1.0f;
    };
    ScratchMesh scratch;
    EXPECT_THROW(fill(scratch), ERangeError);
    auto kept = std::make_unique<TMeshData2>();
    {
        MeshBuildScope bau(*kept);
        EXPECT_THROW(fill(*kept), ERangeError);
    }
    EXPECT_EQ(kept->vertexCount, kMeshMaxVertices);
    EXPECT_EQ(kept->polygonCount, kMeshMaxPolygons);
    EXPECT_EQ(test::CountsOf(*kept), test::CountsOf(scratch));
    EXPECT_TRUE(MeshAtUsedSize(*kept));
    EXPECT_EQ(kept->polygons[kMeshMaxPolygons], scratch->polygons[kMeshMaxPolygons]);
}

TEST(BuildContext, IsOneGlobalRecordWithAReset) {
    CurrentBuild().doorOpening = 45.5f;
    CurrentBuild().doorsShown = false;
    EXPECT_EQ(CurrentBuild().doorOpening, 45.5f);
    ResetBuildContext();
    EXPECT_EQ(CurrentBuild().doorOpening, 0.0f);
    EXPECT_TRUE(CurrentBuild().doorsShown);
}

}  // namespace
}  // namespace kv
