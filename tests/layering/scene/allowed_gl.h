// Allowed: GL in the GL layer, standard headers, folders below and its own sub-folder.
#include <GL/gl.h>

#include <vector>

#include "base/vector.h"
#include "scene/scene_hooks.h"
