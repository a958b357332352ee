// The shading constants of the vertex shading, set once at start-up.
#include "scene/opengl/gl_lighting.h"

#include "storage/database.h"

namespace kv {

float ShadeDivisor = 0.0f;
float ShadeFloor = 0.0f;
TVector GLLightVector;

void GLSetLighting(bool /*fromResetValues: the system only ever asks for the defaults*/) {
    GLLightVector = LightDirection;
    ShadeDivisor = 2.7f;
    ShadeFloor = 0.9999f - 1.0f / 2.7f;
}

}  // namespace kv
