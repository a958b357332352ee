// One frame of the 3D view.
#include "scene/drawing/scene_drawing.h"

#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/morvel_element.h"
#include "elements/core/plan_record.h"
#include "elements/core/zub_basis.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/shapes/mesh_primitives.h"
#include "planning/plan_load_state.h"
#include "scene/camera/camera.h"
#include "scene/camera/camera_presets.h"
#include "scene/camera/preview_camera.h"
#include "scene/drawing/mesh_batches.h"
#include "scene/drawing/shadow_volumes.h"
#include "scene/drawing/start_textures.h"
#include "scene/drawing/stored_meshes.h"
#include "scene/opengl/gl_layer.h"
#include "scene/room/room_geometry.h"
#include "scene/scene_hooks.h"
#include "storage/database.h"
#include "storage/options.h"

namespace kv {

// Draws one frame of the 3D view: the gallery previews first, then the current koje with its
// elements, room and measuring line. RenderFrame wraps DrawScene, which sets camera and light and,
// with shadows on, walks the elements twice: the first pass draws them, the second collects their
// shadows. ShadowPass decides which of the two SceneMesh does, and SceneStoredGeometry whether
// that goes through the stored meshes or through a world copy and the batches. Opaque parts come
// first, then the darkening by shadows, and the transparent parts are flushed last.
bool ShadowPass = false;
bool SceneStoredGeometry = true;

namespace {

// Stands for the gallery in the keys of stored meshes.
const int galleryOwner = 0;
// The sloped ceiling drawn see-through is stored apart from the one drawn as it is.
constexpr std::int32_t kSeeThroughPart = 100;
constexpr std::uint8_t kFixedViewCeilingAlpha = 100;
constexpr std::uint8_t kSeeThroughSlopeAlpha = 51;

bool TopView() {
    return !CameraFree && CameraViewType == 1;
}

// Draws a mesh (in its own coordinates, placed by the source's pose) or collects its shadow quads,
// from the stored geometry or through the batches.
void SceneMesh(const TStoredMeshKey& key, const TStoredMeshSource& source) {
    if (SceneStoredGeometry) {
        if (ShadowPass)
            SceneStore().CollectShadow(key, source);
        else
            SceneStore().Draw(key, source);
        return;
    }
    // The pose is worked into this scratch copy, which is why DrawMesh is called with applyPose
    // false: a second placing would move the mesh twice.
    ScratchMesh world;
    StoredMeshWorld(source, world);
    if (ShadowPass)
        ShadowVolumeBuild(world);
    else
        DrawMesh(world, source.colour, source.pose, false);
}

// The transparent part of what was drawn since the last flush, after the batches'.
void FlushAllBatches() {
    BatchFlushAll(0);
    if (!SceneStoredGeometry) return;
    // Back sides come before the transparent part, so that blending finds them in the picture. For
    // a preview this is their only call; the main picture has one of its own in DrawScene.
    SceneStore().DrawBacks();
    SceneStore().DrawTransparent();
}

void DrawMarker(const TMorvelElement& e) {
    TBoundingbox box = e.BBox3D;
    const std::int32_t zub = MarkedListZubNr();
    // A number outside the element's own entries leaves the marker around the whole element.
    if (zub >= 1 && zub <= kMaxZubs && e.theZubehoer && zub <= e.theZubehoer->zubCount) {
        box = e.theZubehoer->Entry(zub).boundingbox;
        BoundingboxTransformByPose(box, e.pos3D);
    }
    TFootprint foot;
    BoundingboxToFootprint(box, foot);
    TVector c{};
    for (long k = 1; k <= 4; ++k) VectorAdd(c, foot.points[k]);
    VectorScale(c, c, 0.25f);
    TVector lower[4], upper[4];
    for (int k = 0; k < 4; ++k) {
        const TVector& p = foot.points[k + 1];
        // Each corner moves one unit away from the centre in the plan, so the lines keep clear of
        // the box's own faces: a corner (30, 40) from the centre moves by (0.6, 0.8).
        TVector d;
        VectorSubXZ(p, c, d);
        VectorNormalizeSelf(d);
        lower[k] = TVector{p.x + d.x, foot.minY + d.y, p.z + d.z};
        upper[k] = TVector{p.x + d.x, foot.maxY + d.y, p.z + d.z};
    }
    BindTexture(0);
    SetColor(255, 0, 0, 255);
    for (int k = 0; k < 4; ++k) {
        // k2 is the next corner and k3 the one across, for k = 3 corners 0 and 1. The lines make
        // the uprights, the upper outline and a cross on the top and on each side.
        const int k2 = (k + 1) % 4, k3 = (k + 2) % 4;
        DrawLine(lower[k], upper[k]);
        DrawLine(upper[k], upper[k2]);
        DrawLine(upper[k], upper[k3]);
        DrawLine(upper[k], lower[k2]);
        DrawLine(lower[k], upper[k2]);
    }
}

void DrawElementObject(TMorvelElement& e) {
    if (!e.ElementMesh) return;
    TStoredMeshSource source;
    source.mesh = e.ElementMesh.get();
    source.stamp = e.ElementMesh->stamp;
    source.pose = e.pos3D;
    if (TopView()) {
        source.symbol = MarkerTextures[PreviewYawAngle(e.Modellreihe, e.indexID) != 0 ? 1 : 0];
        const TBoundingbox& b = e.BBoxMesh;
        const float box[6] = {b.minX, b.maxX, b.minY, b.maxY, b.minZ, b.maxZ};
        for (int i = 0; i < 6; ++i) source.symbolBox[i] = box[i];
    }
    SceneMesh({&e, 0}, source);
    if (!ShadowPass && MarkedListContains(e.ownPosition)) DrawMarker(e);
}

// An element, then each sub-element followed at once by its own sub-elements.
void DrawElementTree(TMorvelElement& e, int level) {
    DrawElementObject(e);
    // Level 0 is an element of a kette, 1 its sub-element, 2 a sub-element of that one; the walk
    // goes no deeper.
    if (level >= 2) return;
    for (std::int32_t s = 1; s <= e.SubElementCount && s <= kMaxSubElements; ++s)
        if (TMorvelElement* sub = e.SubElements[s].get()) DrawElementTree(*sub, level + 1);
}

void DrawElements(TKoje& koje) {
    for (std::int32_t k = 1; k <= 50; ++k) {
        TKette& kette = koje.Ketten[k];
        if (!kette.used || kette.ElementCount < 1) continue;
        for (std::int32_t e = 1; e <= kette.ElementCount && e <= 50; ++e)
            if (TMorvelElement* element = kette.Elements[e].get()) DrawElementTree(*element, 0);
    }
}

void DrawRoomMesh(TKoje& koje, long n, TMeshColour colour, std::uint8_t seeThrough = 0) {
    const auto& mesh = koje.RaumMeshes[n];
    if (!mesh) return;
    TStoredMeshSource source;
    source.mesh = mesh.get();
    source.stamp = mesh->stamp;
    source.colour = colour;
    // Drawn see-through, a copy is drawn: the stored mesh stays as it is.
    source.seeThrough = seeThrough;
    // The koje owns the key and the mesh number is the part: mesh 2 is part 2 as it is and part
    // 102 see-through, so two mesh numbers must not lie 100 apart.
    SceneMesh({&koje, static_cast<std::int32_t>(n) + (seeThrough != 0 ? kSeeThroughPart : 0)}, source);
}

// The fixed views see the ceilings from outside: see-through in the ceiling picture, in the room's
// own meshes (the next room build restores them). A new stamp only when something changed.
void CeilingsForFixedView(TKoje& koje, long n) {
    const auto& mesh = koje.RaumMeshes[n];
    if (!mesh) return;
    TMeshColour colour;
    bool changed = false;
    for (int p = 1; p <= mesh->polygonCount; ++p) {
        TMeshPolygon& polygon = mesh->polygons[p];
        const TMeshPolygon before = polygon;
        PolygonSetAlpha(polygon, colour, kFixedViewCeilingAlpha, CeilingTexture);
        // The first frame of a fixed view finds new flags or a new texture here; in the next one
        // the polygons are already set, compare equal, and the mesh keeps its stamp.
        changed |= !(before == polygon);
    }
    if (changed) MeshStampNew(*mesh);
    DrawRoomMesh(koje, n, TMeshColour{255, 255, 255, kFixedViewCeilingAlpha});
}

void DrawRoom(TKoje& koje) {
    const TRaum& room = koje.Raum;
    for (long k = 1; k <= 4; ++k) {
        const TVector& s = room.WandLinien[k].start;
        TVector v = s;
        // A third point that spans the wall's plane together with start and end; its height only
        // has to differ from the start's.
        v.y = 3000;
        TVector n, toEye;
        FaceNormal(s, room.WandLinien[k].end, v, n);
        VectorSub(CameraPose.Coord, v, toEye);
        // A wall and its letter mesh are drawn only while the eye is on the side the normal points
        // to, so walls turned away do not cover the room.
        if (VectorDot(n, toEye) > 0.0f) {
            DrawRoomMesh(koje, k, kWhiteColour);
            DrawRoomMesh(koje, kWallLetterMesh + k, kWhiteColour);
        }
    }
    DrawRoomMesh(koje, kFloorMesh, kWhiteColour);
    // A fixed view draws both ceilings with alpha 100. A free camera gets them only when
    // CameraEyeInRoom accepts the eye's height, and otherwise neither is drawn.
    if (!CameraFree) {
        CeilingsForFixedView(koje, kCeilingMesh);
        CeilingsForFixedView(koje, kSlopedCeilingMesh);
    } else if (CameraEyeInRoom(CameraPose.Coord.y, room)) {
        if (SceneHooks().DachschraegeTransparent())
            DrawRoomMesh(koje, kSlopedCeilingMesh, TMeshColour{255, 255, 255, kSeeThroughSlopeAlpha},
                         kSeeThroughSlopeAlpha);
        else
            DrawRoomMesh(koje, kSlopedCeilingMesh, kWhiteColour);
        DrawRoomMesh(koje, kCeilingMesh, kWhiteColour);
    }
    // Opaque batches go out now, so that shadows can fall on them; transparent ones wait for
    // FlushAllBatches after the darkening.
    BatchFlushAll(1);
}

void DrawMeasuringLine() {
    const TMeasuringLine line = SceneHooks().MeasuringLine();
    if (line.mode != MM_Mess) return;
    BindTexture(0);
    SetColor(150, 150, 255, 255);
    DrawLine(line.point1, line.point2);
}

void DrawPreviews() {
    SceneHookTable& hooks = SceneHooks();
    if (!hooks.GalleryVisible()) return;
    const T3DObject saved = CameraPose;
    const std::int32_t scroll = hooks.GalleryScrollPosition();
    const std::int32_t count = hooks.GalleryCount();
    const std::int32_t series = hooks.PanelSeries();
    for (std::int32_t n = 1; n <= 14; ++n) {
        // Each scroll step moves on by 14 places: step 2, place 3 is entry (2 - 1) * 14 + 3 = 17.
        // The number is noted even beyond count, so no place keeps the one of an earlier scroll
        // position.
        const std::int32_t k = (scroll - 1) * 14 + n;
        TAuswahlRect& place = TArticleAuswahlRect[n];
        place.entry = k;
        if (k > count) continue;
        const TGalleryEntry entry = hooks.GalleryEntry(k);
        if (entry.mesh == nullptr) continue;
        const TPreviewCamera camera = PreviewCameraFor(series, entry.index, entry.optionWidth);
        CameraPose = T3DObject{};
        CameraPose.Coord = TVector{camera.x, camera.y, camera.z};
        CameraPose.nick = camera.nick;
        ViewLayout[3] = TViewport{place.x, place.y, place.width, place.height};
        CameraSetup(3);
        CameraUpdateVectors();
        SetCamera(CameraPose);
        SetObjectTransform(NullObject);
        LightPosition = CameraPose.Coord;
        BatchReset();
        TStoredMeshSource source;
        source.mesh = entry.mesh;
        source.stamp = entry.stamp;
        source.pose.gier = static_cast<float>(PreviewYawAngle(series, entry.index));
        SceneMesh({&galleryOwner, n}, source);
        // Flushed place by place: the batches must be drawn under this place's camera, and the
        // next BatchReset would drop them.
        FlushAllBatches();
    }
    // DrawScene sets up the main camera from CameraPose next, so the saved pose has to be back by
    // then.
    CameraPose = saved;
}

// The shadow volumes mark the stencil buffer, then one black rectangle over the whole viewport is
// drawn through it. As it is a single rectangle, a pixel under several shadows is darkened only
// once.
void DarkenShadows() {
    if (SceneStoredGeometry) SceneStore().DrawShadows();
    ShadowVolumesDraw();
    Begin2D();
    ShadowsOffTheBackground();
    DisableDepthTest(2);
    EnableStencilTest();
    BindTexture(0);
    SetColor(0, 0, 0, SceneSettings.ShadowAlpha);
    DisableDepthTest(2);
    SetBlendMode(0);
    StencilShadowTest();
    DrawRect2D(0, 0, static_cast<float>(GLState.Viewport[2]), static_cast<float>(GLState.Viewport[3]));
    DisableStencilTest();
    // Back from 2D to perspective and depth test, which the transparent parts flushed next in
    // DrawScene rely on.
    SetPerspective(FrustumNear, FrustumFar);
    EnableDepthTest();
}

}  // namespace

void PolygonSetAlpha(TMeshPolygon& polygon, TMeshColour& colour, std::uint8_t alpha, TextureId texture) {
    // The alpha goes out through colour and not into the polygon's own colour, so the caller has
    // to draw with that alpha.
    colour = TMeshColour{255, 255, 255, alpha};
    if (alpha == 255) {
        polygon.flags = static_cast<std::uint8_t>(polygon.flags & ~kPolygonGlass);
    } else {
        // The room's quads carry per-vertex colours of full alpha, which would draw them opaque again
        // (over the whole room in the plan view): a see-through polygon takes the drawing colour.
        polygon.flags = static_cast<std::uint8_t>((polygon.flags | kPolygonGlass) & ~kPolygonVertexColours);
    }
    polygon.texture = texture;
}

// Draws just this element, without the sub-elements DrawElementTree would add; the reference must
// lead to an object.
void DrawElement(const TElement& element) {
    DrawElementObject(*GetElementObject(element));
}

void DrawScene() {
    if (SceneStoredGeometry) SceneStore().BeginFrame();
    BatchReset();
    if (GLState.Loaded) gl.glEnable(GL_ALPHA_TEST);
    BindTexture(0);
    // The last frame ended in its shadow pass: the previews are drawn, not collected as shadows.
    ShadowPass = false;
    DrawPreviews();

    CameraSetup(1);
    CameraUpdateVectors();
    SetCamera(CameraPose);
    SetObjectTransform(NullObject);
    TKoje& koje = Kojen.Koje[Kojen.Aktuell];
    LightPosition = koje.Raum.LampPos;

    // One round without shadows, two with them: the second, with ShadowPass set, sends the
    // elements to shadow collection and leaves the room out.
    for (;;) {
        if (!PlanLoadState.busy) DrawElements(koje);
        if (!ShadowPass) DrawRoom(koje);
        DrawMeasuringLine();
        // Back sides are part of the picture that the shadows fall on and that the depth test of the
        // shadow volumes reads.
        if (!ShadowPass && SceneStoredGeometry) SceneStore().DrawBacks();
        if (!Option.SHADOWS) break;
        if (!ShadowPass) {
            ShadowPass = true;
            ClearStencil(kShadowStencilStart);
            continue;
        }
        DarkenShadows();
        break;
    }
    // Comes after the darkening, so transparent parts are blended over the shadows and are not
    // darkened by the rectangle.
    FlushAllBatches();
    if (SceneStoredGeometry) SceneStore().EndFrame();
}

void RenderFrame() {
    GLBeginFrame();
    DrawScene();
    GLClearDepth();
    GLSwapBuffers();
}

}  // namespace kv
