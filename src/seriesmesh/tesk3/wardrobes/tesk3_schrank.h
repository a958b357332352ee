// The Tesk3 wardrobe compartment: carcass, drawer block, door leaves by door layout, lamps and light cones.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "elements/core/plan_record.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"

namespace kv {

class CZubehoerTesk3;

// What a Tesk3 article builder reads besides the row.
struct Tesk3BuildArgs {
    TLampenPos lamps;                     // the cornice lamps above the element
    const CZubehoerTesk3* zub = nullptr;  // the analysed working copy of the accessories; null: none
    std::int32_t depthCut = 0;            // mm
    std::int32_t widthCut = 0;            // mm
    std::int32_t heightCut = 0;           // mm
};

// Element types 1, 6 and 42: the carcass (back panel, left side, top, bottom, plinth board, cornice when
// +129 is 1 or 4), the drawer block of +115, the door leaves of layout +114 when doors are shown, and,
// with the doors closed, the lamps of the accessories and one cone per cornice lamp. The box is the
// carcass's. The depth cut makes the carcass shallower and moves it forward; doors and lamps keep the
// full-depth front.
void BuildTesk3Schrank(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3BuildArgs& args,
                       TBoundingbox& bbox);

}  // namespace kv
