// The stand-ins of the scene hooks that act on the camera: above the camera they call.
#include "scene/scene_hooks.h"

#include "scene/camera/camera.h"
#include "scene/camera/camera_presets.h"

namespace kv {

SceneHookTable::SceneHookTable()
    : CalcCursorPos([] {
          return TCursorPos{ViewLayout[1].width / 2, ViewLayout[1].height / 2};
      }),
      r_160Click([] { CameraPresetApply(TCameraControl::r_160); }),
      rc3Click([] { CameraPresetApply(TCameraControl::rc3); }),
      KamerasaveButtonClick([](std::int32_t n) { KameraSlotSelect(n); }) {}

}  // namespace kv
