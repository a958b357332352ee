// The 2D window's print: the floor plan sketch "Skizze" or the cornice plan sketch "Kranzblendenskizze" on
// one page under the page frame, fitted to the page.
#pragma once

#include <cstdint>
#include <string>

#include "elements/core/mesh2d.h"
#include "storage/room_record.h"

namespace kv {

// The plan area around the current slot's room, with the dimension rows: from (-710, -830) to
// (W + 830, D + 710) in plan mm. Answers the scale that fits it into pw x ph canvas units (the smaller
// of the two, the depth's when undecided) and sets `origin` to the plan point at the canvas's top left
// corner that centres the area.
float FitPlanToPage(std::int32_t pw, std::int32_t ph, TIntPoint2D& origin);
// The same for the room given.
float FitPlanToPage(const TRaum& raum, std::int32_t pw, std::int32_t ph, TIntPoint2D& origin);

// What the floor plan and its printed sketch reckon from the room alone: GrundrissRaumBauen and the sketch's
// fit on an A4 page either way up, drawing nothing. Raises what they raise.
void SkizzeRaumBauen(const TRaum& raum);

// The scale a sketch is printed at: the fit, but never above 1 (nor a fit that is not a number).
float SkizzenMassstab(float fit);

// Button_PrintClick after measuring was switched off: the print dialog of the printer in force, then one
// page titled `title` with the floor plan (or, with `kranz`, every cornice piece) under the page frame.
// False when the dialog was cancelled or no job could be started; a failed print raises its reason.
bool PrintPlanSkizze(bool kranz, const std::string& title);

}  // namespace kv
