// The services of higher layers that the scene layer calls.
#include "scene/scene_hooks.h"

namespace kv {

SceneHookTable& SceneHooks() {
    static SceneHookTable hooks;
    return hooks;
}

void ResetSceneHooks() {
    SceneHooks() = SceneHookTable{};
}

}  // namespace kv
