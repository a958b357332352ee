// The camera: projection, cursor ray, and the switch between the free camera and the fixed views.
#include "scene/camera/camera.h"

#include <cmath>
#include <optional>

#include "base/runtime_error.h"
#include "elements/core/plan_record.h"
#include "scene/camera/camera_presets.h"
#include "scene/opengl/gl_layer.h"
#include "scene/room/room_geometry.h"
#include "scene/scene_hooks.h"

namespace kv {

CheckedArray<TViewport, 1, 3> ViewLayout;
T3DObject CameraFreePose;
bool CameraFree = false;
float CameraFov = 60.0f;
float CameraHFov = 0.0f;
std::int32_t ViewHalfWidth = 0;
std::int32_t ViewHalfHeight = 0;
float FrustumNear = 50.0f;
float FrustumFar = 20000.0f;
TVector CameraHorizontalDir;
TVector CursorRay;

namespace {

constexpr float kPi = 3.14159265358979f;

float Radians(float degrees) {
    return degrees / 180.0f * kPi;
}

// What the cursor ray needs of a projection.
struct RayProjection {
    float right = 0.0f, top = 0.0f, nearPlane = 0.0f;
    std::int32_t halfWidth = 0, halfHeight = 0;
};

// The main view's projection as its last set-up left it; a pick before the first frame takes it from
// the camera as it stands.
std::optional<RayProjection> LastMainProjection;

struct Projection {
    float fov, hfov, aspect, nearPlane, farPlane, right, top;
    std::int32_t halfWidth, halfHeight;
};

Projection ProjectionFor(std::int32_t mode, bool fixed, const TViewport& vp) {
    Projection p{};
    p.fov = fixed ? 4.5f : 60.0f;
    // A viewport without height gives no aspect of its own.
    p.aspect = mode == 1       ? kMainViewAspect
               : vp.height > 0 ? static_cast<float>(vp.width) / static_cast<float>(vp.height)
                               : 1.0f;
    p.hfov = p.fov * p.aspect;
    if (mode == 1 && !fixed)
        while (p.hfov < 120.0f) {
            p.fov += 1.0f;
            p.hfov = p.fov * p.aspect;
        }
    p.halfWidth = vp.width / 2;
    p.halfHeight = vp.height / 2;
    p.nearPlane = fixed ? 10000.0f : 50.0f;
    p.farPlane = fixed ? 200000.0f : 20000.0f;
    p.right = p.nearPlane * Tangent(Radians(p.hfov / 2.0f));
    p.top = p.right / p.aspect;
    return p;
}

// Places the camera of a fixed view around the current room's centre.
void PlaceFixedCamera() {
    const TRaum& room = Kojen.Koje[Kojen.Aktuell].Raum;
    const float cx = static_cast<float>(room.WIDTH) / 2.0f, cz = static_cast<float>(room.DEPTH) / 2.0f;
    switch (CameraViewType) {
        case 1:
            CameraFaceRoomCentre(cx, cz);
            break;
        case 2:
            CameraFaceRoomCentre(cx, cz + kElevationDistance);
            break;
        case 3:
            CameraFaceRoomCentre(cx - kElevationDistance, cz);
            break;
        case 4:
            CameraFaceRoomCentre(cx, cz - kElevationDistance);
            break;
        case 5:
            CameraFaceRoomCentre(cx + kElevationDistance, cz);
            break;
        default:
            break;
    }
}

// The eye's ray through a point of the near plane, turned by the pitch, then by the yaw.
TVector RayThrough(const RayProjection& p, std::int32_t mx, std::int32_t my) {
    // A viewport of no size has no middle to measure from.
    const float hw = p.halfWidth != 0 ? static_cast<float>(p.halfWidth) : 1.0f;
    const float hh = p.halfHeight != 0 ? static_cast<float>(p.halfHeight) : 1.0f;
    const float xc = p.right * (static_cast<float>(mx) - static_cast<float>(p.halfWidth)) / hw;
    const float yc = p.top * (static_cast<float>(p.halfHeight) - static_cast<float>(my)) / hh;
    const float zc = -p.nearPlane;
    float sp = 0, cp = 1, sg = 0, cg = 1;
    SinCosSingle(Radians(CameraPose.nick), sp, cp);
    SinCosSingle(Radians(CameraPose.gier), sg, cg);
    const float a = cp * zc + sp * yc;
    const float y = cp * yc - sp * zc;
    return TVector{cg * xc + sg * a, y, cg * a - sg * xc};
}

RayProjection CurrentRayProjection() {
    return {GLState.FrustumRight, GLState.FrustumTop, FrustumNear, ViewHalfWidth, ViewHalfHeight};
}

void RebuildCurrentRoom() {
    BuildRoomMeshes(Kojen.Aktuell);
}

}  // namespace

void CameraSetup(std::int32_t mode) {
    const TViewport& vp = ViewLayout[mode];
    const bool fixed = mode == 1 && !CameraFree;
    if (fixed) PlaceFixedCamera();
    const Projection p = ProjectionFor(mode, fixed, vp);
    GLState.Viewport[0] = vp.x;
    GLState.Viewport[1] = vp.y;
    GLState.Viewport[2] = vp.width;
    GLState.Viewport[3] = vp.height;
    CameraFov = p.fov;
    CameraHFov = p.hfov;
    ViewHalfWidth = p.halfWidth;
    ViewHalfHeight = p.halfHeight;
    FrustumNear = p.nearPlane;
    FrustumFar = p.farPlane;
    GLState.FrustumRight = p.right;
    GLState.FrustumTop = p.top;
    GLState.FrustumLeft = -p.right;
    GLState.FrustumBottom = -p.top;
    if (mode == 1) LastMainProjection = CurrentRayProjection();
    SetPerspective(p.nearPlane, p.farPlane);
    EnableDepthTest();
}

void CameraUpdateVectors() {
    float sg = 0, cg = 1;
    SinCosSingle(Radians(CameraPose.gier), sg, cg);
    CameraHorizontalDir = TVector{-sg, 0.0f, -cg};
    const TCursorPos cursor = SceneHooks().CalcCursorPos();
    CursorRay = RayThrough(CurrentRayProjection(), cursor.x, cursor.y);
}

float CameraNearPlaneReach(float nick) {
    // The free main view's projection does not depend on the viewport: its aspect is fixed.
    const Projection p = ProjectionFor(1, false, TViewport{});
    float sp = 0, cp = 1;
    SinCosSingle(Radians(nick), sp, cp);
    // The near plane's upper (or, turned past the vertical, lower) edge, turned by the pitch as the ray is.
    return std::fabs(cp) * p.top + sp * p.nearPlane;
}

TVector CameraMainViewRay(std::int32_t mx, std::int32_t my) {
    if (LastMainProjection) return RayThrough(*LastMainProjection, mx, my);
    const Projection p = ProjectionFor(1, !CameraFree, ViewLayout[1]);
    return RayThrough({p.right, p.top, p.nearPlane, p.halfWidth, p.halfHeight}, mx, my);
}

void CameraSetViewType(std::int32_t viewType) {
    if (viewType < 1 || viewType > 5) throw ERangeError();
    if (CameraFree) CameraFreePose = CameraPose;
    CameraFree = false;
    CameraViewType = viewType;
    RebuildCurrentRoom();
}

void CameraRestoreFree() {
    if (!CameraFree) CameraPose = CameraFreePose;
    CameraFree = true;
    CameraViewType = 0;
    RebuildCurrentRoom();
}

void CameraReset() {
    ViewLayout = {};
    CameraViewType = 0;
    CameraFreePose = {};
    CameraFree = false;
    CameraFov = 60.0f;
    CameraHFov = 0.0f;
    ViewHalfWidth = 0;
    ViewHalfHeight = 0;
    FrustumNear = 50.0f;
    FrustumFar = 20000.0f;
    CameraHorizontalDir = {};
    CursorRay = {};
    LastMainProjection.reset();
    KameraAktiv = 0;
    KameraPosition = TCameraControl::rc3;
}

}  // namespace kv
