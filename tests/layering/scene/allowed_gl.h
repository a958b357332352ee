// Allowed: GL in the GL layer, standard headers and folders below.
#include <GL/gl.h>

#include <vector>

#include "base/vector.h"
#include "scene/gl_lighting.h"
