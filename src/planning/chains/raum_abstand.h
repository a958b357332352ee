// A chain's distances to the walls of its room: computing them, noting them, reading them, and
// their stored block.
#pragma once

#include <cstdint>

#include "elements/core/plan_record.h"

namespace kv {

class TFile;

// The four distances from the footprint, against the room of plan slot `koje` (1..3); the footprint
// and the noted values stay.
void RaumAbstandBerechnen(TRaumAbstand& r, std::int32_t koje);
// Notes the four distances as the previous ones.
void RaumAbstandMerken(TRaumAbstand& r);
// The chain has just reached a wall: some distance is 0 now and was not when last noted.
bool RaumAbstandWandErreicht(const TRaumAbstand& r);
// Some distance is negative: the chain sticks out of the room.
bool RaumAbstandAusserhalb(const TRaumAbstand& r);
// The footprint's extent along x and along z.
std::int32_t RaumAbstandBreite(const TRaumAbstand& r);
std::int32_t RaumAbstandTiefe(const TRaumAbstand& r);

// The block: version 1 and the twelve values in field order (49 bytes); other versions are refused.
bool RaumAbstandLoad(TRaumAbstand& r, TFile& file);
bool RaumAbstandSave(const TRaumAbstand& r, TFile& file);

}  // namespace kv
