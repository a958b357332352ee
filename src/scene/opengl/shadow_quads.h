// The two lists of shadow quads the stencil shadows collect while meshes are drawn: the quads that
// increment the stencil and those that decrement it. Every frame starts with both empty.
#pragma once

#include <array>
#include <cstdint>

#include "base/vector.h"

namespace kv {

inline constexpr std::int32_t kShadowQuadCapacity = 20000;

struct TShadowQuadBuffer {
    std::int32_t Count = 0;                                           // quads in use
    std::array<std::array<TVector, 4>, kShadowQuadCapacity> Quads{};  // four corners each, room coordinates
};
extern TShadowQuadBuffer ShadowQuadsIncrement;
extern TShadowQuadBuffer ShadowQuadsDecrement;

// Empties both lists.
void ShadowQuadsClear();

}  // namespace kv
