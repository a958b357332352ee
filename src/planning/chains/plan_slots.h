// The plan slots and their chains: setting them up, clearing them, walking them, and the old
// two-flag block of the plan-slot reader. The record itself belongs to the element layer, which
// resolves references against it.
#pragma once

#include <cstdint>

#include "elements/core/plan_record.h"

namespace kv {

class TFile;

// ---- Plan slots ------------------------------------------------------------------------------------

// Resets the three slots (KojeInit with their numbers); one slot in use, slot 1 current.
void KojenInit();
// The slot gets its number; every chain becomes unused (none may hold elements: clear them first), the
// room a copy of the options' default room, and the room's meshes are emptied.
void KojeInit(TKoje& koje, std::int32_t nummer);
// Clears the used chains of all three slots, whatever the number in use.
void KojenClearAll();
// Clears every used chain of the slot.
void KojeClear(TKoje& koje);
// Makes slot n current when it is in use (1..Anzahl); another n is logged and changes nothing.
void KojenSetCurrent(std::int32_t n);
// At least one used chain of a Selvan series and none of another; chains of no series and the
// planner's own walls do not count.
bool KojeOnlySelvan(const TKoje& koje);
// The footprint of all used chains of the slot (all 0 without one) and its distances to the walls.
void KojeChainExtent(const TKoje& koje, TRaumAbstand& r);

// Every used chain of the slots in use, and of one slot, rebuilds its elements' meshes.
void KojenBuildMeshes();
void KojeBuildMeshes(TKoje& koje);
// Every used chain of the slot recalculates its positions.
void KojeRecalcPositions(TKoje& koje);
// The chain logic of every used chain, quietly; the union of their errors.
TKettenFehlerSet KojeCheckChains(TKoje& koje);

// ---- Routing by reference (plan slot 1..3 and chain 1..50, else ERangeError) ---------------------------

// The element rebuilds its meshes and its chain's logic runs for it.
void KojenUpdateElement(const TElement& element, bool quiet);
void KojeUpdateElement(TKoje& koje, const TElement& element, bool quiet);
// Takes the element out of its chain; true when the chain became empty.
bool KojenDeleteElement(const TElement& element);
bool KojeDeleteElement(TKoje& koje, const TElement& element);

// ---- Chains ----------------------------------------------------------------------------------------

// A new chain of the series in use at (koje, kette), with its cornice when the cornice choice is 0 or
// more (the choice is its lamp count). Anything the chain held is freed.
void KetteInit(TKette& kette, TModellReihe series, std::int32_t koje, std::int32_t ketteNr,
               std::int32_t kranzWahl);
// The chain falls out of use: its elements are freed in ascending order. The other fields stay.
void KetteClear(TKette& kette);
// The cornice's lamp count, -1 without a cornice.
std::int32_t KetteGetKranz(const TKette& kette);
// Moves the chain's origin; its angles stay.
void KetteMove(TKette& kette, const TVector& by);

// ---- Old blocks --------------------------------------------------------------------------------------

// The two-flag block of old plan-slot blocks: version 1, two Booleans into bits 0 and 1 of `flags`
// (set to 0 first). Nothing writes it.
bool KojeZweiFlagsLoad(TFile& file, std::uint8_t& flags);

// ---- Module --------------------------------------------------------------------------------------------

// The chain services the element layer calls (removing, placing, rebuilding a chain) in its hook table,
// and back to their stand-ins.
void KettenDiensteInstallieren();
void KettenDiensteZuruecksetzen();

// Module initialisation: the slots are reset, the options store slot 1's room from now on, and the
// element layer's lamp lists are emptied here. The finalisation frees every element of the plan.
void PlanSlotsModuleInit();
void PlanSlotsModuleDone();

}  // namespace kv
