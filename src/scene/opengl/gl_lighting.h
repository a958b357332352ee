// The shading constants of the vertex shading, set once at start-up.
#pragma once

#include "base/vector.h"

namespace kv {

extern float ShadeDivisor;     // 2.7
extern float ShadeFloor;       // 0.9999 - 1/2.7
extern TVector GLLightVector;  // the scene's light direction as the layer uses it

// Copies the scene light direction into the layer and sets the shading constants.
void GLSetLighting(bool fromResetValues);

}  // namespace kv
