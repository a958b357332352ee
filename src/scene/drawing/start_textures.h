// The start-up texture preloader behind the splash: the pictures the builders and the scene need,
// looked up once by name so that nobody loads a bitmap while building or drawing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "base/checked.h"
#include "mesh/core/mesh_types.h"

namespace kv {

struct TTextureRequest;

// Texture ids of the room pictures the options read as their defaults.
extern std::int32_t RoomTextureWall;
extern std::int32_t RoomTextureFloor;
// The scene's own pictures: ceiling, sloped ceiling, the top-view markers ("Dreieck.bmp",
// "Dreieck45.bmp"), the wall objects by kind (1 window, 2 radiator, 3 door) and the wall letters A..D.
extern TextureId CeilingTexture;
extern TextureId SlopedCeilingTexture;
extern std::array<TextureId, 2> MarkerTextures;
extern CheckedArray<TextureId, 1, 3> WallObjectTextures;
extern CheckedArray<TextureId, 1, 4> WallLabelTextures;

// Keeps the id of one request where the request says (a mesh table or a scene field).
void StoreStartTexture(const TTextureRequest& request, std::int32_t id);
// Sets the scene's fields above to 0 (the mesh tables have TextureTablesClear).
void StartTexturesClear();

// Makes the program folder current (a failure is an input/output error that ends start-up), then
// makes every request of the start-up manifest, calling step after each of its four blocks.
void LoadStartTextures(const std::function<void()>& step);

}  // namespace kv
