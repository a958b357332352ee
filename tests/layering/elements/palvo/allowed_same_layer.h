// Allowed: a sub-folder includes its own layer and the layers below.
#include "elements/core/morvel_element.h"
#include "mesh/mesh_data.h"
