// Allowed: GL in the GL layer, standard headers and folders below.
#include <GL/gl.h>

#include <vector>

#include "base/vector.h"
#include "scene/opengl/gl_lighting.h"
