// Fault: base reaches up into mesh.
#include "mesh/mesh_data.h"
