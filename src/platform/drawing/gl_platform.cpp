// The platform side of OpenGL: the binding in force.
#include "platform/drawing/gl_platform.h"

namespace kv::platform {
namespace {
GLPlatform* current = nullptr;
}

GLPlatform* GetGLPlatform() {
    return current;
}
void SetGLPlatform(GLPlatform* platform) {
    current = platform;
}

}  // namespace kv::platform
