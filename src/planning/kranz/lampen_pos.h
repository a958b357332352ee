// Lamp position lists: filling them, and their stored block with the lamp kind's block.
#pragma once

#include <cstdint>

#include "elements/core/plan_record.h"

namespace kv {

class TFile;

// Anzahl := 0.
void LampenPosClear(TLampenPos& list);
// Appends a copy of the entry; a list of 40 keeps them and logs
// "ULampenPos.TLampenPos.AddEntry: Zu viele Lampenpositionen!".
void LampenPosAddEntry(TLampenPos& list, const TLampenPosEintrag& entry);
// Appends (position, Kennung 0, kind).
void LampenPosAdd(TLampenPos& list, TLampenArt art, double position);
// Appends every entry of the source in order, each with Kennung := kennung.
void LampenPosAppend(TLampenPos& list, const TLampenPos& source, std::int32_t kennung);

// The lamp kind block: written as version 2 (0..7); version 1 holds 0..3.
bool LampenArtLoad(TLampenArt& art, TFile& file);
bool LampenArtSave(TLampenArt art, TFile& file);

// The list block: version 1, the count, then each entry as its own block (version 2; version 1 has no
// Kennung). A count below 0 or above 40 fails the read before any entry; what was read before a
// failure stays.
bool LampenPosLoad(TLampenPos& list, TFile& file);
bool LampenPosSave(const TLampenPos& list, TFile& file);

}  // namespace kv
