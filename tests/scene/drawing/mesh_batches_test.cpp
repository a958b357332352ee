// Batched mesh drawing on the recording GL fake: filing, flushing, victims, facing, alpha, shading and
// the shadow edges.
#include "scene/drawing/mesh_batches.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mesh/core/scratch_mesh.h"
#include "scene/drawing/shadow_volumes.h"
#include "scene/opengl/gl_lighting.h"
#include "scene/opengl/shadow_quads.h"
#include "scene/opengl/texture_table.h"
#include "storage/database.h"
#include "support/camera_scope.h"
#include "support/gl_fake.h"
#include "support/scene_kit.h"

namespace kv {
namespace {

using test::AddSquare;
using test::fake;

// Files small squares through DrawMesh into the global DrawBatches and compares what reached the
// GL fake with what still waits. Polygons gather by texture as triangle vertices: a full opaque
// batch is drawn at once, a full transparent one waits for BatchFlushAll, and when no batch is
// left the oldest is emptied for the newcomer. Since batches and light are globals, the fixture
// resets them before and after a test. The camera scope and the GL fake are members, so they are
// in place before the constructor body runs and still there for the destructor's BatchReset.
class MeshBatches : public ::testing::Test {
protected:
    MeshBatches() {
        GLSetLighting(false);
        BatchReset();
        // Batches count from 1. Fresh structs also drop texture and sequence numbers of an earlier
        // test, on which the choice of the oldest batch depends.
        for (std::int32_t b = 1; b <= kBatchCount; ++b) DrawBatches[b] = TDrawBatch{};
        // The eye and the light in front of the squares (+z).
        CameraPose.Coord = TVector{0.5f, 0.5f, 10.0f};
        LightPosition = TVector{0.5f, 0.5f, 10.0f};
    }
    ~MeshBatches() override {
        LightPosition = TVector{};
        BatchReset();
    }
    // The pointers refer to the entries of fake.draws itself, so the list is taken anew after
    // further drawing and not kept across a clear.
    std::vector<const test::FakeGLState::Draw*> TriangleDraws() const {
        std::vector<const test::FakeGLState::Draw*> out;
        for (const auto& d : fake.draws)
            if (d.mode == GL_TRIANGLES) out.push_back(&d);
        return out;
    }

    test::CameraScope camera;
    test::FakeGLScope gl_;
    ScratchMesh mesh;
};

TEST_F(MeshBatches, AFullOpaqueBatchIsDrawnAfter41QuadsAndRefilled) {
    for (int i = 0; i < 200; ++i) AddSquare(mesh, 0, 7, kQuadFlatFlags);
    DrawMesh(mesh, kWhiteColour, NullObject, false);
    // 200 = 4 x 41 + 36: four full batches of 246 vertices drawn at once, the rest waits in batch 1.
    ASSERT_EQ(TriangleDraws().size(), 4u);
    for (const auto* d : TriangleDraws()) EXPECT_EQ(d->count, 246);
    // 36 quads of two triangles leave 36 x 6 = 216 vertices; batch 2 stays empty because batch 1
    // is filled again once it has been drawn.
    EXPECT_EQ(DrawBatches[1].Count, 216);
    EXPECT_EQ(DrawBatches[2].Count, 0);
    BatchFlushAll(0);
    ASSERT_EQ(TriangleDraws().size(), 5u);
    EXPECT_EQ(TriangleDraws().back()->count, 216);
    for (std::int32_t b = 1; b <= kBatchCount; ++b)
        EXPECT_FALSE(DrawBatches[b].Count || DrawBatches[b].Deferred);
}

TEST_F(MeshBatches, AFullTransparentBatchIsDeferredAndTheNextBatchGoesOn) {
    // The 60 quads split into 41 + 19: the first 41 fill batch 1 with 246 vertices, which then
    // only gets its Deferred mark, and the other 19 open batch 2.
    for (int i = 0; i < 60; ++i) AddSquare(mesh, 0, 7, kPolygonGlass);
    DrawMesh(mesh, kWhiteColour, NullObject, false);
    EXPECT_TRUE(fake.draws.empty());
    EXPECT_TRUE(DrawBatches[1].Deferred);
    EXPECT_EQ(DrawBatches[1].Count, 246);
    EXPECT_FALSE(DrawBatches[2].Deferred);
    EXPECT_EQ(DrawBatches[2].Count, 19 * 6);
    // Opaque only: nothing. Transparent: both, blended, without depth writes.
    BatchFlushAll(1);
    EXPECT_TRUE(fake.draws.empty());
    // With the record emptied here, the first and last calls below belong to this flush, so the
    // depth mask must enclose everything it does.
    fake.calls.clear();
    BatchFlushAll(2);
    ASSERT_EQ(TriangleDraws().size(), 2u);
    EXPECT_EQ(fake.calls.front().text, test::expect::glDepthMask(GL_FALSE));
    EXPECT_EQ(fake.calls.back().text, test::expect::glDepthMask(GL_TRUE));
    EXPECT_EQ(DrawBatches[1].Count, 0);
    EXPECT_FALSE(DrawBatches[1].Deferred);
}

TEST_F(MeshBatches, WithEveryBatchBusyTheOldestIsDrawnTheLowestIndexOnATie) {
    // One texture per batch occupies them all without filling any. The next texture, 500, lies
    // outside this range and so matches no open batch.
    for (int t = 1; t <= kBatchCount; ++t) AddSquare(mesh, 0, static_cast<std::uint16_t>(t), kQuadFlatFlags);
    DrawMesh(mesh, kWhiteColour, NullObject, false);
    EXPECT_TRUE(fake.draws.empty());
    ScratchMesh other;
    AddSquare(other, 0, 500, kQuadFlatFlags);
    DrawMesh(other, kWhiteColour, NullObject, false);
    ASSERT_EQ(fake.draws.size(), 1u);
    EXPECT_EQ(DrawBatches[1].TextureId, 500);  // batch 1 had sequence 1
    EXPECT_EQ(DrawBatches[1].Sequence, 129u);

    // Equal sequence numbers leave the choice to the two batches set below. 40 is set before 12,
    // so the answer 12 comes from the index and not from the order of setting.
    for (std::int32_t b = 1; b <= kBatchCount; ++b) DrawBatches[b].Sequence = 9;
    DrawBatches[40].Sequence = 3;
    DrawBatches[12].Sequence = 3;
    EXPECT_EQ(FindVictimBatch(), 12);
    // It still held the six vertices of its square, so the search itself empties the batch it
    // returns.
    EXPECT_EQ(DrawBatches[12].Count, 0);
}

TEST_F(MeshBatches, ABackFacingFacePolygonIsSkippedUnlessDoubleSidedThenShadedFromBehind) {
    AddSquare(mesh, 0, 0, kPolygonFlat | kPolygonLit, kWhiteColour, true);
    DrawMesh(mesh, kWhiteColour, NullObject, false);
    EXPECT_EQ(DrawBatches[1].Count, 0);

    // The light behind the square, on its face side: seen from the eye's side d turns to about -1.
    LightPosition = TVector{0.5f, 0.5f, -10.0f};
    // Unlike the flags used above, these include the double-sided one, so the same square is now
    // filed although it faces away.
    mesh->polygons[1].flags = kQuadFlatFlags;
    DrawMesh(mesh, TMeshColour{200, 100, 50, 255}, NullObject, false);
    ASSERT_EQ(DrawBatches[1].Count, 6);
    // The two directions have the dot product -1; the last argument true turns its sign, giving 1
    // and the full colour. The drawn vertices got the darkest shade instead, 200 to 126, so
    // DrawMesh did take the side toward the eye.
    const TMeshColour front = ShadeColour({200, 100, 50, 255}, {0, 0, -1}, {0, 0, 1}, true);
    EXPECT_EQ(front, (TMeshColour{200, 100, 50, 255}));
    EXPECT_EQ(DrawBatches[1].Vertices[0].colour, (TMeshColour{126, 63, 31, 255}));
    // Quads as (1, 2, 3) + (1, 3, 4).
    const auto& v = DrawBatches[1].Vertices;
    const float xs[6] = {0, 1, 1, 0, 1, 0}, ys[6] = {0, 0, 1, 0, 1, 1};
    for (int k = 0; k < 6; ++k) EXPECT_EQ((std::pair{v[k].x, v[k].y}), (std::pair{xs[k], ys[k]})) << k;
}

TEST_F(MeshBatches, ShadeColourIsHeldAtTheFloorAndRoundsTiesToEven) {
    struct Case {
        float d;
        TMeshColour out;
    } cases[] = {{1.0f, {200, 100, 50, 255}}, {-1.0f, {126, 63, 31, 255}}, {0.0f, {159, 79, 40, 255}}};
    // With the fixed second direction, d is the dot product itself: 1 keeps 200, 0 gives 159 and
    // -1 stops at 126. Alpha stays 255 in all three.
    for (const Case& c : cases)
        EXPECT_EQ(ShadeColour({200, 100, 50, 255}, {0, 0, c.d}, {0, 0, 1}, false), c.out) << c.d;
    // NaN takes the floor too.
    EXPECT_EQ(ShadeColour({200, 100, 50, 255}, {NAN, 0, 0}, {1, 0, 0}, false),
              (TMeshColour{126, 63, 31, 255}));
}

TEST_F(MeshBatches, GlassGetsAlpha35UnlessItsPictureCarriesAlphaAndFrostedGets192) {
    Textur[9].TextureState = tx_coloredalpha;
    struct Case {
        std::uint16_t texture;
        std::uint8_t flags;
        std::uint8_t alphaIn;
        std::uint8_t alpha;
    } cases[] = {
        {7, kPolygonGlass, 255, 35},
        {9, kPolygonGlass, 255, 255},
        {7, kPolygonGlass | kPolygonMilchglas, 255, 192},
        {7, kPolygonGlass, 80, 80},
        {7, 0, 255, 255},
    };
    // Only a glass polygon with full alpha in a picture without alpha of its own is given a new
    // value; an alpha of 80 set beforehand is kept.
    for (const Case& c : cases) {
        TMeshPolygon p;
        p.flags = c.flags;
        p.texture = TextureId(c.texture);
        p.colour.a = c.alphaIn;
        EXPECT_EQ(PolygonBaseColour(p, kWhiteColour, false).a, c.alpha)
            << int(c.texture) << " " << int(c.flags);
    }
}

TEST_F(MeshBatches, OnlyPureWhiteKeepsThePolygonColours) {
    AddSquare(mesh, 0, 0, kPolygonFlat, TMeshColour{10, 20, 30, 255});
    DrawMesh(mesh, kWhiteColour, NullObject, false);
    EXPECT_EQ(DrawBatches[1].Vertices[0].colour, (TMeshColour{10, 20, 30, 255}));
    // Empties batch 1, so that the second drawing starts at Vertices[0] again.
    BatchReset();
    // One step less alpha already makes this a colour of its own, which replaces the polygon's 10,
    // 20, 30 entirely.
    DrawMesh(mesh, TMeshColour{255, 255, 255, 254}, NullObject, false);
    EXPECT_EQ(DrawBatches[1].Vertices[0].colour, (TMeshColour{255, 255, 255, 254}));
}

TEST_F(MeshBatches, QuadsCastFourEdgesTrianglesThreeAndColourKeyedPicturesNone) {
    Textur[11].TextureState = tx_colorkeyed;
    AddSquare(mesh, 0, 0, kQuadFlatFlags);
    AddSquare(mesh, 0, 0, kQuadFlatFlags);
    // Marker 0 makes this square a triangle of its first three corners.
    mesh->polygons[2].cornerMarker = 0;
    AddSquare(mesh, 0, 11, kQuadFlatFlags);
    AddSquare(mesh, 0, 0, kPolygonGlass);
    ShadowQuadsClear();
    ShadowVolumeBuild(mesh);
    // 4 + 3 + 0 + 0: quad, triangle, colour-keyed picture and glass. The sum is checked because
    // the facing decides which list an edge's quad goes to.
    EXPECT_EQ(ShadowQuadsIncrement.Count + ShadowQuadsDecrement.Count, 7);
    // The light in front of a front face: the quads' sides toward the eye are split between the lists.
    ShadowVolumesDraw();
    EXPECT_EQ(ShadowQuadsIncrement.Count + ShadowQuadsDecrement.Count, 0);
}

TEST_F(MeshBatches, TheShadowListsAreDrawnWithoutColourAndTextureArrays) {
    AddSquare(mesh, 0, 0, kQuadFlatFlags);
    ShadowQuadsClear();
    ShadowVolumeBuild(mesh);
    fake.calls.clear();
    ShadowVolumesDraw();
    const std::vector<std::string> calls = test::Texts();
    // Gives the index of the first such call, or one past the last if there is none. A missing
    // disable call therefore cannot pass as earlier than the quads, and an enable call made too
    // soon is found first and fails.
    const auto at = [&](const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) - calls.begin();
    };
    const auto quadsDrawn = at(test::expect::glStencilOp(GL_KEEP, GL_KEEP, GL_INCR));
    EXPECT_LT(at(test::expect::glDisableClientState(GL_COLOR_ARRAY)), quadsDrawn);
    EXPECT_LT(at(test::expect::glDisableClientState(GL_TEXTURE_COORD_ARRAY)), quadsDrawn);
    EXPECT_GT(at(test::expect::glEnableClientState(GL_COLOR_ARRAY)), quadsDrawn);
    for (const auto& d : fake.draws) EXPECT_EQ(d.mode, GLenum(GL_QUADS));
}

TEST_F(MeshBatches, FlushAllWithAnotherModeDrawsNothing) {
    AddSquare(mesh, 0, 7, kQuadFlatFlags);
    AddSquare(mesh, 0, 8, kPolygonGlass);
    DrawMesh(mesh, kWhiteColour, NullObject, false);
    // 0, 1 and 2 are the modes that draw; after any other number both squares must still wait, 6 +
    // 6 vertices.
    BatchFlushAll(3);
    EXPECT_TRUE(fake.draws.empty());
    EXPECT_EQ(DrawBatches[1].Count + DrawBatches[2].Count, 12);
}

}  // namespace
}  // namespace kv
