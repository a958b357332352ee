// The services of higher layers that the scene layer calls. The layer that offers one installs it
// at start-up; until then the least stand-in below answers.
#pragma once

#include <functional>

namespace kv {

struct SceneHookTable {
    // The main window draws a new frame at the next tick of its render timer. The stand-in has no
    // window to draw.
    std::function<void()> DoRenderNextFrame = [] {};
};

// The hooks in force.
SceneHookTable& SceneHooks();
// Puts every hook back to its stand-in.
void ResetSceneHooks();

}  // namespace kv
