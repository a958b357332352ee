// The start-up texture preloader behind the splash: the pictures the builders and the scene need,
// looked up once by name so that nobody loads a bitmap while building or drawing.
#pragma once

#include <cstdint>
#include <functional>

namespace kv {

// Texture ids of the room pictures the options read as their defaults.
extern std::int32_t RoomTextureWall;
extern std::int32_t RoomTextureFloor;

// Makes the program folder current (a failure is an input/output error that ends start-up), then
// requests the start-up pictures in four blocks, calling step after each block.
void LoadStartTextures(const std::function<void()>& step);

}  // namespace kv
