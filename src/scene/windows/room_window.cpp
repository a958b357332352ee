// The room window. Start-up shows it and closes it once.
#include "scene/windows/room_window.h"

#include "scene/camera_presets.h"
#include "scene/scene_hooks.h"

namespace kv {

TForm_Room::TForm_Room() {
    setWindowTitle("Raum");
}

void TForm_Room::showEvent(QShowEvent* event) {
    ++showCount_;
    QDialog::showEvent(event);
}

void TForm_Room::hideEvent(QHideEvent* event) {
    // Closing leaves the camera at the front wall looking into the room, in every camera memory;
    // closing a child window asks the 3D view for a new frame.
    ++closeCount_;
    RoomFormCloseCamera();
    SceneHooks().DoRenderNextFrame();
    QDialog::hideEvent(event);
}

}  // namespace kv
