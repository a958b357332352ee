// The services of higher layers that the base layer calls. The layer that offers one installs it at
// start-up; until then the least stand-in below answers.
#pragma once

#include <functional>

namespace kv {

struct BaseHookTable {
    // Releases the graphics at a fatal stop; the OpenGL layer installs its ShutdownGL. The stand-in
    // has nothing to release.
    std::function<void()> ShutdownGL = [] {};
};

// Installed at start-up, by file (hook_installs_check.cmake keeps this list true):
//   scene/opengl/gl_layer.cpp: ShutdownGL
// (end of the installs)

// The hooks in force.
BaseHookTable& BaseHooks();
// Puts every hook back to its stand-in.
void ResetBaseHooks();

}  // namespace kv
