// What the scene layer offers the planning layer: the room builder and the camera's heading. Start-up
// and the tools install them.
#pragma once

namespace kv {

// PlanningHooks().BuildRoomMeshes := BuildRoomMeshes; CameraGier := the camera pose's yaw.
void InstallSceneServices();

}  // namespace kv
