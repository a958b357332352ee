// The floor plan of the current plan slot: room, dimension rows, sloped ceilings, every element's symbol
// and texts, the free text objects, the furniture's extent and the measuring line.
#pragma once

#include <cstdint>

#include "elements/core/mesh2d.h"
#include "output/plan2d/form2dp.h"
#include "platform/drawing/canvas.h"
#include "storage/database.h"
#include "storage/room_record.h"

namespace kv {

// What part of the plan a canvas shows: the plan point at its centre (or, with width and height 0,
// at its top left corner) and the canvas units per millimetre.
struct TPlanAnsicht {
    TIntPoint2D origin;
    float scale = 1.0f;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // The drawing first clears its canvas; a printed page starts white, and clearing it would wipe the
    // head printed on it before.
    bool clear = true;
};

// The 2D window's measuring line: drawn in blue while the mode is MM_Mess, between two plan points
// (without the plan offset).
struct TMessLinie {
    TMessModus modus = MM_Aus;
    TAPoint punkt1;
    TAPoint punkt2;
};

// The plan's offset on the canvas: x 150, y 800 below the customer block (200 a row).
inline constexpr float kPlanVersatzX = 150.0f;
inline constexpr float kPlanVersatzZ = 800.0f;

// Draws the floor plan of the current plan slot onto the canvas, whose font the caller has set. With
// `header` the customer block comes first, from (room width - 2500, 0). Changes nothing but the canvas
// (and the context). A current slot outside 1..3 or counts beyond their arrays raise ERangeError.
void DrawGrundriss(TForm2DP& context, platform::Canvas& canvas, const TPlanAnsicht& ansicht, bool header,
                   const TMessLinie& messLinie = {});

// What the floor plan reckons from the room alone, built as DrawGrundriss builds it and drawn nowhere: the
// customer block's place, the outline with its corner blocks and wall objects, the room's measures, the
// dimension rows of corners and wall objects and the sloped ceilings. Raises what drawing them raises
// (EIntOverflow, ERangeError).
void GrundrissRaumBauen(const TRaum& raum);

}  // namespace kv
