// The camera of the 3D view: the free camera and the five fixed views, the projection of the main
// view and the gallery previews, and the ray from the eye through the mouse point.
#pragma once

#include <cstdint>

#include "base/checked.h"
#include "base/vector.h"
#include "storage/database.h"

namespace kv {

// A viewport in device pixels: x from the left, y from the bottom of the 3D view.
struct TViewport {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    friend bool operator==(const TViewport&, const TViewport&) = default;
};

// The three viewports: 1 the main 3D view, 2 the gallery strip along its bottom, 3 the gallery place
// being drawn. The main window's layout writes 1 and 2, the scene drawing 3 for each preview. Cursor
// positions are device pixels of the same view.
extern CheckedArray<TViewport, 1, 3> ViewLayout;

// The free camera's pose, kept while a fixed view is shown.
extern T3DObject CameraFreePose;
// True while the free camera is active.
extern bool CameraFree;

// The projection of the last CameraSetup: vertical field (degrees), horizontal field (degrees), half
// the viewport's size, near and far planes (mm). The four frustum bounds live in GLState, where
// SetPerspective reads them.
extern float CameraFov;
extern float CameraHFov;
extern std::int32_t ViewHalfWidth;
extern std::int32_t ViewHalfHeight;
extern float FrustumNear;
extern float FrustumFar;

// The viewing direction on the floor, (-sin gier, 0, -cos gier); the main window moves along it.
extern TVector CameraHorizontalDir;
// The direction from the eye through the mouse point on the near plane, world coordinates, not
// normalised.
extern TVector CursorRay;

// The aspect of the main view, whatever the window's shape.
inline constexpr float kMainViewAspect = 2.077f;
// How far outside the room the elevations stand, and how high above it the plan view looks down from.
inline constexpr float kElevationDistance = 60000.0f;

// How far above the eye the near plane of the free main view reaches with the camera pitched by `nick`
// degrees, mm: a ceiling nearer above the eye than that is cut out of the view.
float CameraNearPlaneReach(float nick);

// The projection for the main view (mode 1), the gallery strip (2) or a gallery place (3); another
// mode raises ERangeError. The main view in a fixed view places the camera first.
void CameraSetup(std::int32_t mode);
// CameraHorizontalDir and CursorRay from the pose, the last projection and the mouse position.
void CameraUpdateVectors();
// The ray through a point of the main view (device pixels, y from the top) with the main view's last
// projection, the camera as it stands now; a pick takes it so that it never lags behind the mouse.
TVector CameraMainViewRay(std::int32_t mx, std::int32_t my);

// A fixed view 1..5 (else ERangeError): the free pose is kept when the free camera was active. The
// free camera back, with the pose it was left with. Both rebuild the current slot's room.
void CameraSetViewType(std::int32_t viewType);
void CameraRestoreFree();

// Every camera value at its program start, the position button that is down included (the pose is the
// scene globals' business).
void CameraReset();

}  // namespace kv
