// The texture table: up to 1600 textures by id (0 stands for none). So far it holds the GL name each
// texture was uploaded under, which BindTexture reads; the names, sizes and states join with the
// texture loader.
#pragma once

#include <array>
#include <cstdint>

namespace kv {

inline constexpr std::uint16_t kMaxTextures = 1600;

// The GL texture name of each texture id; 0 while the picture is not uploaded. Entry 0 ("no
// texture") stays 0.
extern std::array<std::uint32_t, kMaxTextures + 1> TextureGLNames;

// The GL name of a texture id; 0 for an id not uploaded or beyond the table.
std::uint32_t TextureGLName(std::uint16_t id);
// Forgets every upload (the OpenGL layer's initialisation and finalisation).
void TextureTableClear();

}  // namespace kv
