// The Tolva2 beds: the futon beds and bed frames (kinds 1..4) with their legs by plinth kind, the comfort
// beds (5..7) with upholstered or panelled ends and drawer blocks, and the roll-out bed box of both.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"

namespace kv {

class CZubElement;

// The legs of a futon bed by plinth kind (+122).
enum class TTolva2Fuesse : std::uint8_t {
    Keine,     // 0, 1 and every kind without legs
    Vierkant,  // 2: four square legs in colour B, with aluminium corner caps
    Ecken,     // 3: L-shaped corner posts; boards and rails 200 in from the corners
    Bogen,     // 4: four bowed legs, with aluminium corner caps
    Kufen,     // 5, 7: four aluminium runners
    Chrom,     // 6, 8: the square legs in chrome
};
TTolva2Fuesse Tolva2FutonFuesse(std::uint8_t sockel);

// The strip along the lower edge of a futon bed's boards by style code (+112).
enum class TTolva2Leiste : std::uint8_t { Keine, Aluminium, Chrom };
TTolva2Leiste Tolva2FutonLeiste(std::uint8_t stil);

// The widths (+115, cm) whose comfort beds have upholstered ends; every other width is panelled.
bool Tolva2KomfortGepolstert(std::int32_t breiteCm);

// Kinds 1..4 (any other kind: the mesh stays empty): head and foot boards, side rails, mattress, two
// pillows and the legs; box := the mesh's box after the legs (before the corner strips and caps). The
// roll-out bed box (boards H - 32 high) when the list holds one; it does not widen the box.
void BuildTolva2Futonbett(TMeshData2& mesh, const TTolva2DataEntry& row, TBoundingbox& box,
                          const CZubElement* zub);
// Kinds 5..7 (any other kind: the mesh stays empty), every frame part in colour A (masked to 7 bits):
// ends by width, side rails, 0, 1 or 2 drawer blocks, mattress and two pillows; box := the mesh's box
// after the first pillow. The roll-out bed box (boards 200 high) when the list holds one.
void BuildTolva2KomfortBett(TMeshData2& mesh, const TTolva2DataEntry& row, TBoundingbox& box,
                            const CZubElement* zub);

// The roll-out bed box of a bed row: Wb = +96 x 10 along x, Db = +100 x 10 along z from the head end, its
// boards hb high in colour B on four castors, lifted by 32. A fresh mesh.
void MakeTolva2Rollbettkasten(TMeshData2& mesh, const TTolva2DataEntry& row, std::int32_t hb);

}  // namespace kv
