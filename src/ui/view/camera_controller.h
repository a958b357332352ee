// The main window's camera group: eight positions around the room, the two eye heights of the free
// camera, the plan and the wall view, and the three hidden camera-memory buttons.
#pragma once

#include <array>
#include <cstdint>

#include "scene/camera/camera_presets.h"

class QAbstractButton;
class QGroupBox;
class QRadioButton;
class QToolButton;
class QWidget;

namespace kv {

class CameraController {
public:
    // Builds the controls into the camera group, the memory buttons into the toolbar.
    CameraController(QGroupBox* group, QWidget* menuPanel);

    // What a click on the control does; the control shows as chosen. The positions, the plan and the
    // wall view do nothing while RadioUpdateLock is set.
    void Click(TCameraControl control);
    // Memory button n (1..3): pressed, and the camera memories swap views.
    void KamerasaveButtonClick(std::int32_t n);
    // Enables or disables rc1..rc8.
    void EnableCamerapositions(bool enabled);
    // Puts the camera at (x, z) of the floor, turned toward the room's centre.
    static void SetCamera(float x, float z);

    QRadioButton* Control(TCameraControl control) const {
        return controls_[static_cast<std::size_t>(control)];
    }
    QToolButton* MemoryButton(std::int32_t n) const { return memories_[static_cast<std::size_t>(n - 1)]; }

private:
    std::array<QRadioButton*, 12> controls_{};
    std::array<QToolButton*, 3> memories_{};
};

}  // namespace kv
