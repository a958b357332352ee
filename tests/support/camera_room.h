// What the camera tests work out for themselves: how far the free view's near plane reaches above the eye.
#pragma once

#include <cmath>

#include "scene/camera/camera.h"
#include "scene/opengl/gl_layer.h"

namespace kv::test {

// How far above the eye the near plane of the main view reaches at the camera's pitch, from the projection
// CameraSetup gives the free camera (which must be active): its top edge turned by the pitch.
inline float NearPlaneReach() {
    CameraSetup(1);
    const float nick = CameraPose.nick / 180.0f * 3.14159265f;
    return std::abs(std::cos(nick)) * GLState.FrustumTop + std::sin(nick) * FrustumNear;
}

}  // namespace kv::test
