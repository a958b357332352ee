// The scene drawn in a real GL context: the shadow's darkening, the red marker, and the stored geometry
// against the batch drawing, pixel for pixel.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstdlib>

#include "elements/core/marked_elements.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/shapes/mesh_primitives.h"
#include "scene/drawing/scene_drawing.h"
#include "scene/drawing/stored_meshes.h"
#include "scene/room/room_geometry.h"
#include "scene/scene_hooks.h"
#include "scene/services/scene_services.h"
#include "storage/options.h"
#include "support/camera_scope.h"
#include "support/gl_test_context.h"
#include "support/placing_fixture.h"
#include "support/scene_kit.h"

namespace kv {
namespace {

using test::Ref;

constexpr int kWidth = 320, kHeight = 200;

class ScenePixels : public test::PlacingTest {
protected:
    ScenePixels() {
        InstallSceneServices();
        BuildRoomMeshes(1);
        Kojen.Koje[1].Raum.LampPos = TVector{2000.0f, 2400.0f, 2250.0f};
        CameraFree = true;
        CameraPose = T3DObject{{2000.0f, 2000.0f, 4900.0f}, 0, 0, -30.0f};
        SceneSettings.ShadowAlpha = 20;  // as the program starts
        SceneStore().Clear();
    }
    ~ScenePixels() override {
        SceneStore().Clear();
        SceneStoredGeometry = true;
        MarkedListClear();
    }
    // A box of 1000 x 500 x 1000 (x, z, y) at (x, 0, z), no picture.
    test::TestElement& Box(const TElement& at, float x, float z) {
        test::TestElement& element = plan.At(at);
        MeshMakeBox(*element.ElementMesh, 1000, 500, 1000, kNoTexture);
        MeshGetBoundingbox(element.BBoxMesh, *element.ElementMesh);
        element.pos3D = T3DObject{{x, 0.0f, z}, 0, 0, 0};
        element.BBox3D = element.BBoxMesh;
        BoundingboxTranslate(element.BBox3D, x, 0, z);
        return element;
    }
    QImage Frame() {
        RenderFrame();
        return context.Image();
    }
    std::array<std::uint8_t, 4> At(const TVector& p) {
        const auto pixel = test::ProjectToMainView(p);
        EXPECT_TRUE(pixel.has_value());
        return context.Pixel(pixel->first, kHeight - 1 - pixel->second);
    }

    test::CameraScope camera;
    test::GLTestContext context{kWidth, kHeight};
};

TEST_F(ScenePixels, AShadowDarkensTheFloorBy20Of255) {
    ASSERT_TRUE(context.Ready());
    plan.Chain(1, 1, TMRTesk3Classic, 1);
    Box(Ref(1, 1, 1), 1500, 2000);
    // Under the light the box's top edge at x = 1500 throws its shadow to x = 1143 on the floor.
    const TVector shadowed{1300.0f, 0.0f, 2250.0f}, open{800.0f, 0.0f, 2250.0f};
    for (bool stored : {true, false}) {
        SceneStoredGeometry = stored;
        Option.SHADOWS = false;
        RenderFrame();
        const auto lit = At(shadowed), outside = At(open);
        Option.SHADOWS = true;
        RenderFrame();
        const auto dark = At(shadowed), stillLit = At(open);
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(dark[c], lit[c] * 235 / 255.0, 1.0) << "stored " << stored << " channel " << c;
            EXPECT_EQ(stillLit[c], outside[c]) << "stored " << stored << " channel " << c;
        }
    }
}

// Seen from far above, where the shadow volumes reach past the walls over the empty background, no
// pixel outside the room darkens: only the room and its pieces take shadows.
TEST_F(ScenePixels, NoShadowFallsOutsideTheRoom) {
    ASSERT_TRUE(context.Ready());
    plan.Chain(1, 1, TMRTesk3Classic, 2);
    Box(Ref(1, 1, 1), 1500, 2000);
    Box(Ref(1, 1, 2), 300, 300);
    for (const T3DObject& pose : {T3DObject{{2000.0f, 12000.0f, 2250.0f}, 0, 0, -90.0f},
                                  T3DObject{{2000.0f, 3500.0f, 9000.0f}, 0, 0, -20.0f}}) {
        CameraPose = pose;
        for (bool stored : {true, false}) {
            SceneStoredGeometry = stored;
            Option.SHADOWS = false;
            const QImage lit = Frame();
            Option.SHADOWS = true;
            const QImage shadowed = Frame();
            // The background keeps the clear colour of the frame without shadows wherever that frame
            // shows it.
            const QColor clear = lit.pixelColor(0, 0);
            int darkened = 0;
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x)
                    darkened += lit.pixelColor(x, y) == clear && shadowed.pixelColor(x, y) != clear;
            EXPECT_EQ(darkened, 0) << "stored " << stored << " camera y " << pose.Coord.y;
        }
    }
}

TEST_F(ScenePixels, TheMarkerIsRed) {
    ASSERT_TRUE(context.Ready());
    plan.Chain(1, 1, TMRTesk3Classic, 1);
    Box(Ref(1, 1, 1), 1500, 2000);
    MarkedListSet(Ref(1, 1, 1));
    const QImage picture = Frame();
    // The front left edge of the box, 1 mm out, halfway up.
    const auto pixel = test::ProjectToMainView(TVector{1499.0f, 500.0f, 2501.0f});
    ASSERT_TRUE(pixel);
    bool red = false;
    for (int dx = -2; dx <= 2; ++dx) {
        const QColor c = picture.pixelColor(pixel->first + dx, kHeight - 1 - pixel->second);
        red |= c == QColor(255, 0, 0);
    }
    EXPECT_TRUE(red);
}

TEST_F(ScenePixels, AGalleryPlaceShowsItsPreview) {
    ASSERT_TRUE(context.Ready());
    ScratchMesh preview;
    MeshMakeBox(preview.get(), 1000, 670, 2290, kNoTexture);
    SceneHooks().GalleryVisible = [] { return true; };
    SceneHooks().GalleryScrollPosition = [] { return 1; };
    SceneHooks().GalleryCount = [] { return 1; };
    SceneHooks().GalleryEntry = [&](std::int32_t) {
        return TGalleryEntry{.series = 1, .index = 1, .mesh = &preview.get(), .stamp = preview->stamp};
    };
    // The main view above, the gallery's first place in the bottom left corner.
    ViewLayout[1] = TViewport{0, 100, kWidth, kHeight - 100};
    for (std::int32_t n = 1; n <= 14; ++n) TArticleAuswahlRect[n] = TAuswahlRect{0, 0, 80, 100, 0};
    // With shadows on, as the program starts: every frame after the first begins after a shadow pass.
    Option.SHADOWS = true;
    for (bool stored : {true, false}) {
        SceneStoredGeometry = stored;
        Frame();
        const QImage picture = Frame();
        const QColor clear = picture.pixelColor(kWidth - 5, kHeight - 5);
        int drawn = 0;
        for (int y = kHeight - 100; y < kHeight; ++y)
            for (int x = 0; x < 80; ++x) drawn += picture.pixelColor(x, y) != clear;
        EXPECT_GT(drawn, 400) << "stored " << stored;
    }
}

// The share of pixels whose channels differ by more than 3.
double Differing(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            differing += std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                                   std::abs(p.blue() - q.blue())}) > 3;
        }
    return differing / static_cast<double>(a.width() * a.height());
}

TEST_F(ScenePixels, StoredGeometryDrawsWhatTheBatchesDrawFromBothSidesOfDoubleSidedFaces) {
    ASSERT_TRUE(context.Ready());
    plan.Chain(1, 1, TMRTesk3Classic, 1);
    test::TestElement& wardrobe = Box(Ref(1, 1, 1), 1500, 2000);
    // Coloured, shaded sides; a glass pane beside the body, seen from both sides below.
    TMeshData2& mesh = *wardrobe.ElementMesh;
    for (int p = 1; p <= mesh.polygonCount; ++p) mesh.polygons[p].colour = TMeshColour{180, 120, 60, 255};
    // The glass in a picture of its own, as glazed doors have: a batch of its own, blended.
    test::AddSquare(mesh, 0, 5, kQuadFlatFlags | kPolygonGlass, TMeshColour{120, 200, 255, 255});
    for (int v = mesh.vertexCount - 3; v <= mesh.vertexCount; ++v) {
        mesh.vertices[v].x = mesh.vertices[v].x * 800.0f + 1100.0f;
        mesh.vertices[v].y = mesh.vertices[v].y * 900.0f + 50.0f;
        mesh.vertices[v].z = 520.0f;
    }
    MeshStampNew(mesh);
    const T3DObject views[] = {
        T3DObject{{2000.0f, 1600.0f, 4900.0f}, 0, 0, -15.0f},       // in front of the glass
        T3DObject{{2000.0f, 1800.0f, 1200.0f}, 0, 180.0f, -20.0f},  // behind the wardrobe, looking back
        // The body is a closed box: from inside it, and from just before its front, where the near plane
        // cuts the front away, its back sides show.
        T3DObject{{1800.0f, 500.0f, 2250.0f}, 0, 0, 0},
        T3DObject{{2000.0f, 500.0f, 2530.0f}, 0, 0, 0},
    };
    for (const T3DObject& view : views) {
        CameraPose = view;
        SceneStoredGeometry = false;
        const QImage batches = Frame();
        SceneStoredGeometry = true;
        const QImage stored = Frame();
        EXPECT_LT(Differing(batches, stored), 0.005) << "camera at z " << view.Coord.z;
        EXPECT_FALSE(batches == QImage()) << "nothing drawn";
    }
}

// A closed opaque box hides its own back sides from an eye outside it: they are left out there, and
// drawn again from inside the box or where the near plane cuts its front away.
TEST_F(ScenePixels, AClosedBoxsBackSidesAreDrawnOnlyWithTheEyeInOrAtIt) {
    ASSERT_TRUE(context.Ready());
    plan.Chain(1, 1, TMRTesk3Classic, 1);
    Box(Ref(1, 1, 1), 1500, 2000);  // x 1500..2500, z 2000..2500, 1000 high
    const struct {
        T3DObject view;
        bool inside;
    } cases[] = {
        {T3DObject{{2000.0f, 1600.0f, 4900.0f}, 0, 0, -15.0f}, false},  // across the room
        {T3DObject{{1800.0f, 500.0f, 2250.0f}, 0, 0, 0}, true},         // in the box
        {T3DObject{{2000.0f, 500.0f, 2530.0f}, 0, 0, 0}, true},         // 30 before its front
    };
    for (const auto& c : cases) {
        CameraPose = c.view;
        SceneStore().counts = {};
        Frame();
        EXPECT_EQ(SceneStore().counts.insidesDrawn > 0, c.inside) << "camera at z " << c.view.Coord.z;
    }
}

}  // namespace
}  // namespace kv
