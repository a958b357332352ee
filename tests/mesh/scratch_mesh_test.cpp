// Tests of the scratch-mesh pool and the build context.
#include <gtest/gtest.h>

#include "mesh/build_context.h"
#include "mesh/mesh_primitives.h"
#include "mesh/scratch_mesh.h"

namespace kv {
namespace {

TEST(ScratchMesh, NestedBorrowsGetDistinctClearedMeshesThatReturnToThePool) {
    // Counts are compared with this starting value, so meshes already on loan elsewhere do not
    // upset the test.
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
        // The size is unchanged while one mesh is out, so it counts lent meshes as well as idle
        // ones.
        EXPECT_EQ(ScratchMeshPoolSize(), pooled);
    }
    ScratchMeshPoolTrim();
    // Trimming drops the idle meshes, which leaves the pool as large as the number still on loan.
    EXPECT_EQ(ScratchMeshPoolSize(), ScratchMeshesInUse());
}

TEST(BuildContext, IsOneGlobalRecordWithAReset) {
    // Both fields get values unlike their defaults, so that the reset has something to undo.
    CurrentBuild().doorOpening = 45.5f;
    CurrentBuild().doorsShown = false;
    EXPECT_EQ(CurrentBuild().doorOpening, 45.5f);
    ResetBuildContext();
    EXPECT_EQ(CurrentBuild().doorOpening, 0.0f);
    EXPECT_TRUE(CurrentBuild().doorsShown);
}

}  // namespace
}  // namespace kv
