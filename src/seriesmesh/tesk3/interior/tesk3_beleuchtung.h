// Tesk3 lighting: the lamp fitting of the first lamp kind an accessory list holds, with its light cone.
#pragma once

#include <cstdint>

#include "mesh/core/mesh_data.h"

namespace kv {

class CZubehoerTesk3;

// Builds, in a fresh mesh, the fitting of the first lamp kind of the list whose count is at least 1 (cornice
// lamp, U set LED, T set, T set LED, lamp set, S set LED, white LED light, black LED light, clip-on lamp),
// centred on x = 0 with the body at the top and the cone `drop` deep and `width` wide hanging down; returns
// that kind's count. No lamp kind: 0 and an empty mesh. The list must have been analysed.
std::int32_t MakeTesk3Beleuchtung(TMeshData2& mesh, const CZubehoerTesk3& zub, std::int32_t width,
                                  std::int32_t drop);

// The light cone alone (middle band of the picture), 10 in front of the origin.
void MakeTesk3Lichtkegel(TMeshData2& mesh, std::int32_t width, std::int32_t drop);

}  // namespace kv
