// The services of higher layers that the scene layer calls. The layer that offers one installs it
// at start-up; until then the least stand-in below answers.
#pragma once

#include <cstdint>
#include <functional>

#include "scene/camera.h"
#include "scene/camera_presets.h"

namespace kv {

// A mouse position in the 3D view, device pixels, y from the top.
struct TCursorPos {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

struct SceneHookTable {
    // The main window draws a new frame at the next tick of its render timer. The stand-in has no
    // window to draw.
    std::function<void()> DoRenderNextFrame = [] {};
    // The mouse position in the 3D view. Stand-in: the middle of the main view.
    std::function<TCursorPos()> CalcCursorPos = [] {
        return TCursorPos{ViewLayout[1].width / 2, ViewLayout[1].height / 2};
    };
    // The main window's camera buttons "1,60m" and 3 and its camera memory buttons 1..3. Stand-ins: what
    // the buttons do to the camera, without a window to show it.
    std::function<void()> r_160Click = [] { CameraPresetApply(TCameraControl::r_160); };
    std::function<void()> rc3Click = [] { CameraPresetApply(TCameraControl::rc3); };
    std::function<void(std::int32_t n)> KamerasaveButtonClick = [](std::int32_t n) { KameraSlotSelect(n); };
};

// The hooks in force.
SceneHookTable& SceneHooks();
// Puts every hook back to its stand-in.
void ResetSceneHooks();

}  // namespace kv
