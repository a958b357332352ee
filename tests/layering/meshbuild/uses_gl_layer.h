// Fault: the core takes in GL through a header of the GL layer.
#include "scene/allowed_gl.h"
