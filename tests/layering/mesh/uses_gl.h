// Fault: GL in the core.
#include <GL/gl.h>
