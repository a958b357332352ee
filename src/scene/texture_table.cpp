// The texture table.
#include "scene/texture_table.h"

namespace kv {

// Maps texture ids to GL names by direct index; cleared entries and ids past the end give 0.
std::array<std::uint32_t, kMaxTextures + 1> TextureGLNames{};

std::uint32_t TextureGLName(std::uint16_t id) {
    return id < TextureGLNames.size() ? TextureGLNames[id] : 0;
}

void TextureTableClear() {
    TextureGLNames.fill(0);
}

}  // namespace kv
