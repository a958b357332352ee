// The pictures of the room meshes: the wall letters, the wall objects, the ceilings. Until the texture
// table keeps them in fields of its own, each is looked up by name through the storage hook, which
// registers a name the first time it is asked for.
#pragma once

#include <cstdint>

#include "mesh/core/mesh_types.h"

namespace kv {

// The letter picture of wall 1..4 ("_A.bmp" .. "_D.bmp" of "LABELS\"); 0 for another wall.
TextureId WallLabelTexture(std::int32_t wall);
// The picture of a wall object by its kind 1..3 ("Fenster.bmp", "Heizung.bmp", "Tür.bmp"); 0 for
// another kind.
TextureId WallObjectTexture(std::int32_t kind);
// The flat ceiling ("decke3.bmp") and the sloped ceilings ("dachschraege.bmp").
TextureId CeilingTexture();
TextureId SlopedCeilingTexture();

}  // namespace kv
