// The cornice record of a chain: its set-up, its accessors and its stored block with the blocks of
// its sections, cabinets and kinds.
#pragma once

#include <cstdint>
#include <string_view>

#include "elements/core/plan_record.h"

namespace kv {

class TFile;

// Binds the cornice to its chain (plan slot, chain) and sets the lamp count to 0.
void KranzInit(TKranzObject& kranz, std::int32_t koje, std::int32_t kette);
// The model number of the chain's first element, which every cornice article carries.
void KranzSetModellnummer(TKranzObject& kranz, std::string_view modellnummer);

// The section count, and of section 1..20 (else ERangeError) its kind and copies of its lamp lists.
std::int32_t KranzPCount(const TKranzObject& kranz);
TKranzTeilArt KranzPTyp(const TKranzObject& kranz, std::int32_t teil);
TLampenPos KranzPLampenPositionen(const TKranzObject& kranz, std::int32_t teil);
TLampenPos KranzPLampen(const TKranzObject& kranz, std::int32_t teil);

// The kind blocks of the cornice block: section ends (version 1, 0..4), section kinds (written as version
// 3, 0..7; version 2 holds 0..6, version 1 0..5 stored in an older numbering) and cabinet kinds
// (written as version 3, 0..9; version 2 holds 0..8, version 1 0..7). Reading a cabinet kind of
// version 1 or 2 asks for every cornice to be computed again after the load.
bool KranzEndeLoad(TKranzEnde& ende, TFile& file);
bool KranzEndeSave(TKranzEnde ende, TFile& file);
bool KranzTeilArtLoad(TKranzTeilArt& art, TFile& file);
bool KranzTeilArtSave(TKranzTeilArt art, TFile& file);
bool KranzSchrankArtLoad(TKranzSchrankArt& art, TFile& file);
bool KranzSchrankArtSave(TKranzSchrankArt art, TFile& file);

// The cornice block, written as version 3; versions 1 to 3 are read. A section's accessory article is
// found again by its model and article number, from the last row of the Tesk3 accessory table down;
// one that is no longer there leaves the section without an article and sets `notFound` (never cleared
// here). Counts below 0 or above their capacity fail the read; what was read before a failure stays.
bool KranzObjectLoad(TKranzObject& kranz, TFile& file, bool& notFound);
bool KranzObjectSave(const TKranzObject& kranz, TFile& file);

}  // namespace kv
