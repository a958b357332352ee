// The scene's services in the planning layer's hooks.
#include "scene/services/scene_services.h"

#include "planning/planning_hooks.h"
#include "scene/room/room_geometry.h"
#include "storage/database.h"

namespace kv {

void InstallSceneServices() {
    PlanningHookTable& hooks = PlanningHooks();
    hooks.BuildRoomMeshes = [](std::int32_t koje) { BuildRoomMeshes(koje); };
    hooks.CameraGier = [] { return CameraPose.gier; };
}

}  // namespace kv
