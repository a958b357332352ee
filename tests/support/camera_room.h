// What the camera tests work out for themselves: how far a floor point stands clear of the room's corner
// cut-outs and partition walls, from the room's numbers, and how far the free view's near plane reaches
// above the eye.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "scene/camera/camera.h"
#include "scene/opengl/gl_layer.h"
#include "storage/room_record.h"

namespace kv::test {

// How far (x, z) stands outside the nearest used corner cut-out or present partition wall of the room:
// the larger of its gaps to that rectangle along x and along z, negative inside it, infinite without any.
// A partition wall's body runs from its distance to wall D to the width less its distance to wall B, and
// from its distance to wall A to the depth less its distance to wall C.
inline float BlockClearance(const TRaum& room, float x, float z) {
    struct Rect {
        float x1, x2, z1, z2;
    };
    std::vector<Rect> rects;
    for (const TRaumEcke& e : room.Ecken)
        if (e.used)
            rects.push_back({static_cast<float>(e.x), static_cast<float>(e.x + e.width),
                             static_cast<float>(e.z), static_cast<float>(e.z + e.depth)});
    for (const TTrennwand& w : room.Trennwaende)
        if (w.present)
            rects.push_back({static_cast<float>(w.distanceD), static_cast<float>(room.WIDTH - w.distanceB),
                             static_cast<float>(w.distanceA), static_cast<float>(room.DEPTH - w.distanceC)});
    float clearance = std::numeric_limits<float>::infinity();
    for (const Rect& r : rects)
        clearance = std::min(clearance, std::max({r.x1 - x, x - r.x2, r.z1 - z, z - r.z2}));
    return clearance;
}

// How far above the eye the near plane of the main view reaches at the camera's pitch, from the projection
// CameraSetup gives the free camera (which must be active): its top edge turned by the pitch.
inline float NearPlaneReach() {
    CameraSetup(1);
    const float nick = CameraPose.nick / 180.0f * 3.14159265f;
    return std::abs(std::cos(nick)) * GLState.FrustumTop + std::sin(nick) * FrustumNear;
}

}  // namespace kv::test
