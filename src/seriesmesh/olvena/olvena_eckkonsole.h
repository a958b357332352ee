// The Olvena corner console (kind 9): L-shaped boards along two walls joined by a diagonal front with one
// door turned 45 degrees.
#pragma once

#include "catalogue/catalogue_rows.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"

namespace kv {

// The console on five feet (+116 = 1) or a diagonal plinth board (2); any other plinth kind logs
// "OlvenaMesh: BuildEckKonsole: Unsorportet Sockel" once and stands it on the floor without sides or
// plinth. The door (+110: 1 left-hinged, 2 right-hinged) opens by the door value capped at 45 for this
// build, and only while doors are shown; the box holds everything but the door.
void BuildEckKonsole(TMeshData2& mesh, const TOlvenaDataEntry& row, TBoundingbox& box);

}  // namespace kv
