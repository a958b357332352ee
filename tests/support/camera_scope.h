// The camera at its program start for the lifetime of a test object: free pose, view type, viewports,
// projection, cursor ray, the camera memories and the active one; the pose at its start value. All are
// put back to their start values afterwards.
#pragma once

#include "scene/camera/camera.h"
#include "scene/camera/camera_presets.h"
#include "storage/database.h"

namespace kv::test {

class CameraScope {
public:
    CameraScope() { Reset(); }
    ~CameraScope() { Reset(); }
    CameraScope(const CameraScope&) = delete;
    CameraScope& operator=(const CameraScope&) = delete;

private:
    static void Reset() {
        CameraReset();
        CameraPose = DefaultCameraPose;
        KameraSlotsClear();
        for (TKameraSave& slot : KameraSlots) slot = TKameraSave{};
    }
};

}  // namespace kv::test
