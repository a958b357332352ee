// One frame of the 3D view on the recording GL fake: gallery places, walls by their facing, ceilings
// by the camera, the busy plan, the selection marker, the top-view symbol, shadows, and the stored
// geometry compiled only when something changed.
#include "scene/drawing/scene_drawing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "elements/core/marked_elements.h"
#include "elements/core/zub_basis.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/shapes/mesh_primitives.h"
#include "planning/plan_load_state.h"
#include "scene/camera/camera.h"
#include "scene/camera/preview_camera.h"
#include "scene/drawing/start_textures.h"
#include "scene/drawing/stored_meshes.h"
#include "scene/opengl/gl_lighting.h"
#include "scene/opengl/texture_table.h"
#include "scene/room/room_geometry.h"
#include "scene/scene_hooks.h"
#include "scene/services/scene_services.h"
#include "support/camera_scope.h"
#include "support/catalogue_fixture.h"
#include "support/gl_fake.h"
#include "support/placing_fixture.h"
#include "support/scene_kit.h"

namespace kv {
namespace {

using test::Ref;

// Draws whole frames with DrawScene and reads from the scene store and the recorded GL calls what
// was in them. A test sets up room, elements, camera and hooks, draws, changes something and draws
// again; the store compiles what has changed and frees what a frame no longer uses, so its entries
// and counters tell what was drawn and what was rebuilt. Alphas, marker lines and stencil use are
// read from the GL fake instead. The PreviewTables tests at the end draw no frame: they compare
// the preview's yaw and camera with small catalogues.
class SceneDrawing : public test::PlacingTest {
protected:
    SceneDrawing() {
        GLSetLighting(false);
        InstallSceneServices();
        ViewLayout[1] = TViewport{0, 0, 800, 385};
        BuildRoomMeshes(1);
        CameraFree = true;
        CameraPose = T3DObject{{2000.0f, 1600.0f, 4000.0f}, 0, 0, 0};
        SceneStore().Clear();
        // Set to zero after the Clear, so that nothing counted while clearing is left in the
        // numbers a test reads.
        SceneStore().counts = {};
        SceneStoredGeometry = true;
    }
    // Store entries are keyed by the address of their owner, so one left behind could match an
    // element of the next test at the same address. The body runs before the members are
    // destroyed, so the store is cleared while the GL fake still stands.
    ~SceneDrawing() override {
        SceneStore().Clear();
        SceneStoredGeometry = true;
        PlanLoadStateReset();
        MarkedListClear();
        StartTexturesClear();
    }
    // A box of 1000 x 500 x 2000 (x, z, y) at (x, 0, z).
    test::TestElement& Box(const TElement& at, float x, float z) {
        test::TestElement& element = plan.At(at);
        MeshMakeBox(*element.ElementMesh, 1000, 500, 2000, TextureId(3));
        MeshGetBoundingbox(element.BBoxMesh, *element.ElementMesh);
        element.pos3D = T3DObject{{x, 0.0f, z}, 0, 0, 0};
        // BBoxMesh stays in the element's own coordinates, BBox3D is in the room's. As the box is
        // not turned, shifting it is enough.
        element.BBox3D = element.BBoxMesh;
        BoundingboxTranslate(element.BBox3D, x, 0, z);
        return element;
    }
    TKoje& Koje() { return Kojen.Koje[1]; }
    // Asks the store, not the GL record, so it holds only with SceneStoredGeometry on and after a
    // DrawScene, which drops the entries it did not use.
    bool Drawn(long roomMesh) const {
        return SceneStore().Has({&Kojen.Koje[1], static_cast<std::int32_t>(roomMesh)});
    }
    // The points of every line the frame drew.
    std::vector<TVector> LinePoints() const {
        std::vector<TVector> points;
        for (const test::Call& call : test::fake.calls) {
            TVector p;
            // A result of 3 means all three coordinates were read; the text of any other call
            // gives less and is passed over.
            if (std::sscanf(call.text.c_str(), "glVertex3f(%f, %f, %f)", &p.x, &p.y, &p.z) == 3)
                points.push_back(p);
        }
        return points;
    }
    // The alphas of every vertex drawn.
    std::vector<int> DrawnAlphas() const {
        std::vector<int> alphas;
        // Only draws with this stride are read as TBatchVertex; the bytes of another layout would
        // give meaningless alphas.
        for (const auto& draw : test::fake.draws)
            if (draw.stride == 24)
                for (const TBatchVertex& v : test::DrawnVertices(draw)) alphas.push_back(v.colour.a);
        // unique drops only neighbouring repeats, so the values are sorted first: 255, 100, 255
        // becomes 100, 255.
        std::sort(alphas.begin(), alphas.end());
        alphas.erase(std::unique(alphas.begin(), alphas.end()), alphas.end());
        return alphas;
    }

    test::CameraScope camera;
    test::FakeGLScope gl_;
};

TEST_F(SceneDrawing, GalleryPlacesShowTheirPageAndEveryPlaceKeepsItsEntryNumber) {
    ScratchMesh preview;
    test::AddSquare(preview, 0, 0, kQuadFlatFlags);
    std::vector<std::int32_t> asked;
    SceneHooks().GalleryVisible = [] { return true; };
    SceneHooks().GalleryScrollPosition = [] { return 2; };
    SceneHooks().GalleryCount = [] { return 20; };
    SceneHooks().GalleryEntry = [&](std::int32_t k) {
        asked.push_back(k);
        return TGalleryEntry{.mesh = &preview.get(), .stamp = preview->stamp};
    };
    // The 14 places make one page. Page 2 of 20 entries starts at 15, so places 1 to 6 ask for 15
    // to 20, while 7 to 14 are numbered 21 to 28 without asking.
    for (std::int32_t n = 1; n <= 14; ++n) TArticleAuswahlRect[n] = TAuswahlRect{10 * n, 0, 60, 60, 0};
    // The gallery is drawn within the same frame, and the room's camera must come out of it
    // unchanged.
    const T3DObject pose = CameraPose;
    DrawScene();
    EXPECT_EQ(asked, (std::vector<std::int32_t>{15, 16, 17, 18, 19, 20}));
    for (std::int32_t n = 1; n <= 14; ++n) EXPECT_EQ(TArticleAuswahlRect[n].entry, 14 + n);
    EXPECT_EQ(CameraPose, pose);

    // An empty gallery draws nothing but still numbers its places.
    SceneHooks().GalleryCount = [] { return 0; };
    SceneHooks().GalleryScrollPosition = [] { return 1; };
    asked.clear();
    DrawScene();
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(TArticleAuswahlRect[14].entry, 14);
}

TEST_F(SceneDrawing, AWallSeenFromBehindIsLeftOutWithItsLetter) {
    CameraPose.Coord = TVector{5000.0f, 1600.0f, 2500.0f};  // outside wall 2 (x = 4000)
    DrawScene();
    EXPECT_FALSE(Drawn(2));
    EXPECT_FALSE(Drawn(kWallLetterMesh + 2));
    // The eye is on the inner side of these three walls' planes. They count as drawn wherever the
    // camera looks, because the side decides and not the picture.
    for (long wall : {1, 3, 4}) {
        EXPECT_TRUE(Drawn(wall)) << wall;
        EXPECT_TRUE(Drawn(kWallLetterMesh + wall)) << wall;
    }
    EXPECT_TRUE(Drawn(kFloorMesh));
}

TEST_F(SceneDrawing, TheFreeCameraSeesTheCeilingsOnlyBelowTheRoomHeight) {
    // The room is 2500 high and the comparison is strict: an eye exactly at that height already
    // looks down into the open room.
    CameraPose.Coord.y = 2500.0f;
    DrawScene();
    EXPECT_FALSE(Drawn(kCeilingMesh));
    EXPECT_FALSE(Drawn(kSlopedCeilingMesh));
    CameraPose.Coord.y = 2499.0f;
    DrawScene();
    EXPECT_TRUE(Drawn(kCeilingMesh));
    EXPECT_TRUE(Drawn(kSlopedCeilingMesh));
}

TEST_F(SceneDrawing, FixedViewsDrawTheCeilingsSeeThroughInTheCeilingPicture) {
    CeilingTexture = TextureId(44);
    CameraSetViewType(2);
    // Leaves only this frame's draws for the alpha check below.
    test::fake.draws.clear();
    DrawScene();
    ASSERT_TRUE(Drawn(kCeilingMesh));
    const TMeshData2& ceiling = *Koje().RaumMeshes[kCeilingMesh];
    // Without polygons the loop below would pass without checking anything.
    ASSERT_GT(ceiling.polygonCount, 0);
    for (int p = 1; p <= ceiling.polygonCount; ++p) {
        EXPECT_EQ(ceiling.polygons[p].texture, TextureId(44));
        // Tests two flags at once: glass must be set and vertex colours must be cleared.
        EXPECT_EQ(ceiling.polygons[p].flags & (kPolygonGlass | kPolygonVertexColours), kPolygonGlass);
    }
    EXPECT_THAT(DrawnAlphas(), ::testing::Contains(100));
    // The edit is made once: the next frame compiles nothing.
    SceneStore().counts = {};
    // If the frame edited the mesh and stamped it again each time, the ceiling would be compiled
    // in every frame.
    DrawScene();
    EXPECT_EQ(SceneStore().counts.compiled, 0);
    // Back to the free camera, the room is built anew with its own pictures.
    CameraRestoreFree();
    // The fixed view wrote its picture into the room's own mesh, so only a rebuild can bring the
    // former one back.
    EXPECT_NE(Koje().RaumMeshes[kCeilingMesh]->polygons[1].texture, TextureId(44));
}

TEST_F(SceneDrawing, ASeeThroughSlopeMakesOnlyTheSlopeTranslucent) {
    Koje().Raum.Dachschraegen[1] = TDachschraege{.used = true, .kneeHeight = 1500, .slopeLength = 800};
    // The slope is only data until the meshes are built again; the fixture built them without it.
    BuildRoomMeshes(1);
    ASSERT_GT(Koje().RaumMeshes[kSlopedCeilingMesh]->polygonCount, 0);
    SceneHooks().DachschraegeTransparent = [] { return true; };
    test::fake.draws.clear();
    DrawScene();
    // The translucent slope has a key of its own, 100 above the mesh number, and takes the place
    // of the plain entry in the store.
    EXPECT_TRUE(SceneStore().Has({&Koje(), 100 + static_cast<std::int32_t>(kSlopedCeilingMesh)}));
    EXPECT_FALSE(Drawn(kSlopedCeilingMesh));
    EXPECT_TRUE(Drawn(kCeilingMesh));
    EXPECT_THAT(DrawnAlphas(), ::testing::Contains(51));
    // 100 is the alpha of the fixed views' ceilings; the flat ceiling must not get it here.
    EXPECT_THAT(DrawnAlphas(), ::testing::Not(::testing::Contains(100)));
    // The room's own mesh stays opaque.
    EXPECT_FALSE(Koje().RaumMeshes[kSlopedCeilingMesh]->polygons[1].flags & kPolygonGlass);
}

TEST_F(SceneDrawing, WhileAPlanIsRebuiltOnlyTheRoomIsDrawn) {
    plan.Chain(1, 1, TMRTesk3Classic, 1);
    test::TestElement& e = Box(Ref(1, 1, 1), 500, 500);
    PlanLoadState.busy = true;
    DrawScene();
    // Number 0 under the element's address is its own mesh.
    EXPECT_FALSE(SceneStore().Has({&e, 0}));
    EXPECT_TRUE(Drawn(kFloorMesh));
    PlanLoadState.busy = false;
    DrawScene();
    EXPECT_TRUE(SceneStore().Has({&e, 0}));
}

TEST_F(SceneDrawing, TheMarkerStandsOneMillimetreOutsideTheBoxOrTheMarkedAccessory) {
    plan.Chain(1, 1, TMRTesk3Classic, 1);
    test::TestElement& e = Box(Ref(1, 1, 1), 500, 500);
    const auto bounds = [&] {
        // Starts with the limits reversed, so that the first point sets both ends of each axis.
        TBoundingbox b{1e9f, -1e9f, 1e9f, -1e9f, 1e9f, -1e9f};
        for (const TVector& p : LinePoints()) {
            b.minX = std::min(b.minX, p.x), b.maxX = std::max(b.maxX, p.x);
            b.minY = std::min(b.minY, p.y), b.maxY = std::max(b.maxY, p.y);
            b.minZ = std::min(b.minZ, p.z), b.maxZ = std::max(b.maxZ, p.z);
        }
        return b;
    };
    test::fake.calls.clear();
    DrawScene();
    // Without a marker the frame makes no glVertex3f call, so all points found later belong to the
    // marker.
    EXPECT_TRUE(LinePoints().empty());

    MarkedListSet(Ref(1, 1, 1));
    test::fake.calls.clear();
    DrawScene();
    EXPECT_EQ(LinePoints().size(), 40u);  // five lines at each of the four corners
    EXPECT_THAT(test::Texts(), ::testing::Contains(test::expect::glColor4f(1.0f, 0.0f, 0.0f, 1.0f)));
    // The corners step 1 mm out along the lines from the footprint's middle: (2, 1) / sqrt(5) here.
    const float sx = 2.0f / std::sqrt(5.0f), sz = 1.0f / std::sqrt(5.0f);
    // The box spans x 500 to 1500 and z 500 to 1000, so minX comes to 500 - 0.894 = 499.106. The
    // height gets no such step.
    TBoundingbox b = bounds();
    EXPECT_NEAR(b.minX, 500 - sx, 1e-3);
    EXPECT_NEAR(b.maxX, 1500 + sx, 1e-3);
    EXPECT_NEAR(b.minZ, 500 - sz, 1e-3);
    EXPECT_NEAR(b.maxZ, 1000 + sz, 1e-3);
    EXPECT_EQ(b.minY, 0.0f);
    EXPECT_EQ(b.maxY, 2000.0f);

    auto entry = std::make_unique<CZubEntry>();
    // In the element's coordinates, as min and max of x, y and z. With the element at (500, 0,
    // 500) it covers x 600 to 800, y 1000 to 1200 and z 500 to 900 in the room.
    entry->boundingbox = TBoundingbox{100, 300, 1000, 1200, 0, 400};
    e.theZubehoer->zubs[1] = std::move(entry);
    // Accessories count from 1, and the entry belongs to the element from the move on.
    e.theZubehoer->zubCount = 1;
    MarkedListSetWithZub(Ref(1, 1, 1), 1);
    test::fake.calls.clear();
    DrawScene();
    b = bounds();
    EXPECT_NEAR(b.minX, 600 - sz, 1e-3);  // 200 x 400: (1, 2) / sqrt(5)
    EXPECT_NEAR(b.maxX, 800 + sz, 1e-3);
    // The longer side is now along z, so the steps change places: 900 + 0.894 here, 600 - 0.447
    // for minX.
    EXPECT_NEAR(b.maxZ, 900 + sx, 1e-3);
    EXPECT_EQ(b.minY, 1000.0f);
}

TEST_F(SceneDrawing, WithShadowsOffTheStencilIsNeverTouchedWithShadowsOnItIsCleared) {
    plan.Chain(1, 1, TMRTesk3Classic, 1);
    Box(Ref(1, 1, 1), 500, 500);
    const auto stencilCalls = [] {
        int n = 0;
        // Matches by part of the name, so that clearing, function and operation calls are all
        // counted.
        for (const std::string& t : test::Texts()) n += t.find("Stencil") != std::string::npos;
        return n;
    };
    Option.SHADOWS = false;
    test::fake.calls.clear();
    DrawScene();
    EXPECT_EQ(stencilCalls(), 0);
    Option.SHADOWS = true;
    test::fake.calls.clear();
    DrawScene();
    EXPECT_THAT(test::Texts(), ::testing::Contains(test::expect::glClearStencil(4)));
    // GL_LESS passes where 4 is less than the stored value, so 5 is in shadow while 4 and 3 are
    // not. Starting at 4 rather than 0 leaves room below, since GL_DECR stops at 0.
    EXPECT_THAT(test::Texts(), ::testing::Contains(test::expect::glStencilFunc(GL_LESS, 4, 255)));
    // The counter was not reset between the frames, so the one without shadows compiled none.
    EXPECT_EQ(SceneStore().counts.shadowsCompiled, 1);
}

TEST_F(SceneDrawing, TopViewSymbolsFollowThePreviewYaw) {
    const test::CatalogueScope catalogue(
        "tesk3 Modellreihe=1 Artikelname=47 BreiteN=100\n"
        "tesk3 Modellreihe=1 Artikelname=9 BreiteN=100\n",
        test::RowOrder::AsGiven);
    MarkerTextures = {TextureId(21), TextureId(22)};
    // The pixels field holds the GL texture name, which is what the bind calls below are compared
    // with.
    Textur[21].pixels = 9021;
    Textur[22].pixels = 9022;
    plan.Chain(1, 1, TMRTesk3Classic, 2);
    test::TestElement& turned = Box(Ref(1, 1, 1), 500, 500);
    turned.Modellreihe = TMRTesk3Classic;
    // indexID is the row in the catalogue above: row 1, article 47, has a preview yaw of 30, and
    // row 2, article 9, has 0.
    turned.indexID = 1;
    test::TestElement& plain = Box(Ref(1, 1, 2), 2000, 500);
    plain.Modellreihe = TMRTesk3Classic;
    plain.indexID = 2;
    CameraSetViewType(1);
    // The symbols must appear both with stored geometry and when everything is drawn directly.
    for (bool stored : {true, false}) {
        SceneStoredGeometry = stored;
        test::fake.calls.clear();
        DrawScene();
        EXPECT_THAT(test::Texts(), ::testing::Contains(test::expect::glBindTexture(GL_TEXTURE_2D, 9022u)));
        EXPECT_THAT(test::Texts(), ::testing::Contains(test::expect::glBindTexture(GL_TEXTURE_2D, 9021u)));
    }
}

// ---- Stored geometry --------------------------------------------------------------------------------

TEST_F(SceneDrawing, StoredGeometryIsCompiledOnlyForWhatChangedAndFreedWhenGone) {
    plan.Chain(1, 1, TMRTesk3Classic, 3);
    test::TestElement& a = Box(Ref(1, 1, 1), 0, 500);
    test::TestElement& b = Box(Ref(1, 1, 2), 1000, 500);
    test::TestElement& c = Box(Ref(1, 1, 3), 2000, 500);
    DrawScene();
    const std::int32_t first = SceneStore().counts.compiled;
    // The three elements and the room's meshes are all new here; only the elements' share is
    // certain.
    EXPECT_GE(first, 3);

    SceneStore().counts = {};
    DrawScene();
    EXPECT_EQ(SceneStore().counts.compiled, 0) << "an unchanged plan";

    // Building gives the mesh a new stamp, and that alone brings a new compile.
    a.BuildMeshes();  // a door step builds one element anew
    DrawScene();
    EXPECT_EQ(SceneStore().counts.compiled, 1);

    SceneStore().counts = {};
    // No mesh changes here: the position also counts, so each moved element is compiled anew.
    b.pos3D.Coord.x += 100;  // the chain dragged
    c.pos3D.Coord.x += 100;
    DrawScene();
    EXPECT_EQ(SceneStore().counts.compiled, 2);

    SceneStore().counts = {};
    BuildRoomMeshes(1);
    // Each entry but the three elements belongs to the room, hence the size less 3.
    DrawScene();
    // The room's meshes, not the elements.
    EXPECT_EQ(SceneStore().counts.compiled, static_cast<std::int32_t>(SceneStore().Size()) - 3);

    SceneStore().counts = {};
    const std::size_t before = SceneStore().Size();
    // The element object lives on, but the chain no longer reaches it, so the frame does not use
    // its entry and frees it.
    Koje().Ketten[1].ElementCount = 2;  // the last element removed
    DrawScene();
    EXPECT_EQ(SceneStore().counts.freed, 1);
    EXPECT_EQ(SceneStore().Size(), before - 1);
    EXPECT_FALSE(SceneStore().Has({&c, 0}));
}

TEST_F(SceneDrawing, AMeshChangedWithoutANewStampIsCaught) {
    plan.Chain(1, 1, TMRTesk3Classic, 1);
    test::TestElement& e = Box(Ref(1, 1, 1), 0, 500);
    DrawScene();
    // Written past the stamp on purpose. Code that edits vertices in place has to call
    // MeshStampNew, or the store goes on taking its compiled copy as current.
    e.ElementMesh->vertices[1].x += 5;
#ifndef NDEBUG
    EXPECT_THROW(DrawScene(), ERunTimeError);
#endif
}

// ---- The preview tables -----------------------------------------------------------------------------

TEST(PreviewTables, TheYawFollowsSeriesGroupAndElementType) {
    // Each table counts its rows from 1: five general rows, then three of tesk3. AsGiven keeps
    // them in this order, on which the indices below rely.
    const test::CatalogueScope catalogue(
        "general Modellreihe=29 Artikelname=68 Modellnummer=\"267\"\n"
        "general Modellreihe=29 Artikelname=68 Modellnummer=\"268\"\n"
        "general Modellreihe=31 Artikelname=68 Modellnummer=\"268\"\n"
        "general Modellreihe=29 Artikelname=20\n"
        "general Modellreihe=29 Artikelname=100\n"
        "tesk3 Modellreihe=1 Artikelname=47\n"
        "tesk3 Modellreihe=1 Artikelname=45\n"
        "tesk3 Modellreihe=1 Artikelname=9\n",
        test::RowOrder::AsGiven);
    struct Case {
        std::int32_t series, index, yaw;
    } cases[] = {
        {68, 1, 45}, {29, 2, 20}, {68, 3, 0}, {29, 4, 45}, {29, 5, 30}, {29, 0, 0},
        {1, 1, 30},  {1, 2, 45},  {1, 3, 0},  {4, 1, 0},   {0, 1, 0},
    };
    // The row's own Modellreihe decides: rows 2 and 3 share article 68 and model 268, but 29 gives
    // 20 and 31 gives 0. Index 0 names no row and gives 0.
    for (const Case& c : cases)
        EXPECT_EQ(PreviewYawAngle(c.series, c.index), c.yaw) << c.series << " row " << c.index;
}

TEST(PreviewTables, TheCameraStepsBackByTheRow) {
    const test::CatalogueScope catalogue(
        "general Modellreihe=29 Artikelname=3 Breite=1000\n"
        "general Modellreihe=29 Artikelname=68 Breite=800\n"
        "general Modellreihe=40 Artikelname=29 BreiteN=360 Breite=3600\n"
        "general Modellreihe=40 Artikelname=139 Breite=500\n"
        "tesk3 Modellreihe=1 Artikelname=45 BreiteN=80\n",
        test::RowOrder::AsGiven);
    // For the general rows with option 0, x is half of Breite: 1000 gives 500. Row 3 takes it from
    // Breite 3600, giving 1800, and not from BreiteN. Series 0 gets x = 0 whatever the index.
    struct Case {
        std::int32_t series, index, option;
        TPreviewCamera camera;
    } cases[] = {
        {29, 1, 0, {500, 700, 4600, 0}},  {29, 2, 400, {2000, 900, 4100, 0}},
        {40, 3, 0, {1800, 900, 5000, 0}}, {40, 4, 0, {250, 1400, 4000, -20}},
        {1, 1, 0, {80, 800, 4300, 0}},    {0, 1, 0, {0, 900, 4000, 0}},
    };
    for (const Case& c : cases) {
        const TPreviewCamera got = PreviewCameraFor(c.series, c.index, c.option);
        // Comparing all four fields as one array shows the whole camera when a row fails.
        EXPECT_EQ((std::array{got.x, got.y, got.z, got.nick}),
                  (std::array{c.camera.x, c.camera.y, c.camera.z, c.camera.nick}))
            << c.series << " row " << c.index;
    }
}

}  // namespace
}  // namespace kv
