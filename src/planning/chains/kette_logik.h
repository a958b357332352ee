// Recalculating a chain after a change: the series' chain logic with what follows it, the poses of every
// element and sub-element from the chain's origin, the pull onto a wall, the footprint and wall distances,
// and the small chain-wide operations.
#pragma once

#include "elements/core/plan_record.h"
#include "storage/element_ref.h"

namespace kv {

// Runs the chain logic of the chain's series for `element` (the element that changed; empty for none),
// then the checks after it, pushing a chain of the free-standing wardrobe series that sticks out back into
// the room once; again while the fit changed what the logic left and the run ended otherwise than the run
// before it (at most four runs), so that the chain stands as one check makes it and a second check changes
// nothing. A chain still changing after four runs is logged with its slot, chain and the first piece that
// changes. Shows the errors unless `quiet`. Answers the errors; the chain keeps them in Fehler. A chain the
// logic emptied answers none and shows nothing.
// `element` follows its element through the insertions and removals of the logic.
TKettenFehlerSet KetteCalcLogik(TKette& kette, TElement& element, bool quiet);
// The same for a caller that does not follow its element.
TKettenFehlerSet KetteCalcLogik(TKette& kette, const TElement& element, bool quiet);
// Positions, the special sizes reset, the room-fit check of every element (one that does not fit is
// marked), and the cornice lamps' distance; answers Fehler with all that.
TKettenFehlerSet KetteCheckAfterLogic(TKette& kette);
// The pose of every element and sub-element from the chain's origin; a chain with an element that must
// stand at a wall is moved onto it (at most 8 passes; none when no element counts for the footprint);
// the footprint and the wall distances. An empty chain is left alone.
void KetteRecalcPositions(TKette& kette);
// KetteRecalcPositions on trial: what it raises is passed on, and either way the chain and its pieces are
// left as they stood (the chain's pose, wall distances and errors; every piece's poses and box). Nothing is
// shown: the wall distances, the alignment buttons and the view stay as they were.
void KettePositionenProbieren(TKette& kette);
// The alignment buttons, the footprint of the elements that must stay in the room, the wall distances and
// the room-size error.
void KetteRaumAbstandUpdate(TKette& kette);
// Every element rebuilds its meshes, in order.
void KetteBuildMeshes(TKette& kette);
// After a collision test, which resets the special sizes the checks made to fit the room (a bevel under a
// sloped ceiling) and in plain mode makes none again: the chain check (quiet) makes them anew with the
// versions and end panels they ask for, so that each piece is saved and priced as it fits or keeps the
// chain error that says it does not, and every element rebuilds its meshes, as at the end of placing, so
// that each box is the one its build gives.
void KetteNachKollisionstest(TKette& kette);
// Every door of the chain's elements and sub-elements closed, and its target too.
void KetteCloseAllDoors(TKette& kette);
// Every element may be turned (true for an empty chain).
bool KetteIsDrehbar(TKette& kette);
// The element rebuilds its meshes, then the chain logic runs for it.
void KetteUpdateElement(TKette& kette, const TElement& element, bool quiet);

}  // namespace kv
