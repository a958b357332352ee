// The Tesk3 pieces around the bed: the beds and the headboard, the luggage compartment behind the bed, the
// overbed bridge and the bridge between two towers.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "elements/core/plan_record.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"

namespace kv {

// How far the bed frame of an article type stands above the floor: 150 for type 14, 230 for 15, 74 for
// 16 and 17, 154 for 18 and 19, 0 for any other type.
std::int32_t Tesk3BettAufbauHoehe(std::uint8_t type);

// Each builder below starts from the cleared mesh and box, and takes the box of all it built.

// Types 14 to 19 and 21. The bed is +96 x 10 wide between its frame sides (the frame +96 x 10 + 84 wide
// from x 0) and +119 x 10 long (+119 the lying length in cm); the headboard stands at z 0..16. Type 21 is
// the headboard alone.
void BuildTesk3Bett(TMeshData2& mesh, const TTesk3DataEntry& row, TBoundingbox& bbox);

// Type 20: the compartment behind the bed: back panel, bottom (283 deep for +112 = 4, else 475) and the
// slanted lid whose upper edge lies at y 720 and z 62 (the lid 270 deep for +112 = 4, else 265).
void BuildTesk3Kofferfach(TMeshData2& mesh, const TTesk3DataEntry& row, TBoundingbox& bbox);

// Type 13 (and the bridge of type 12): a body hanging from H(0), its clear height 1110 for type 13 and
// 1040 for type 12, with two shelves, a middle divider, the covers behind the bed, the cornice front for
// +129 = 1, two leaves hinged at the middle while doors are shown and, with the doors closed, a light cone
// per cornice lamp.
void BuildTesk3Bettenbruecke(TMeshData2& mesh, const TTesk3DataEntry& row, const TLampenPos& lamps,
                             TBoundingbox& bbox);

// A tower of the bridge: 304 wide, its side at x 0..16, as deep as D(64 cm) at x 0 and D(40 cm) at x 304
// (links: the left tower) or the other way round, with a slanted plinth and cornice, three shelves (glass
// for +113 = 4), a fixed board and for +115 = 1 a drawer front at the bottom.
void MakeTesk3Turm(TMeshData2& mesh, const TTesk3DataEntry& row, TBoundingbox& bbox, bool links);

// Type 12: the left tower, the bridge between the towers, the right tower ending at +96 x 10 and, for
// +111 = 3 or 4, an end panel there. Every series but 20 gets the cornice.
void BuildTesk3BettenbrueckeMitTuermen(TMeshData2& mesh, const TTesk3DataEntry& row, const TLampenPos& lamps,
                                       TBoundingbox& bbox);

}  // namespace kv
