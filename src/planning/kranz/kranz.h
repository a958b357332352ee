// A chain's cornice computed from its cabinets: the cabinet description, the change test, and the walk
// that turns the cabinets into straight, return and special pieces tied to cornice articles.
#pragma once

#include <cstdint>
#include <string_view>

#include "catalogue/catalogue_rows.h"
#include "elements/core/plan_record.h"

namespace kv {

// Cornice pieces are cut from articles of at most this length; a longer run is split at cabinet joints.
inline constexpr double kKranzMaxLaenge = 3000.0;

// Brings the cornice up to date with its chain: without a cornice the cabinets and pieces are emptied;
// otherwise the cabinets are described again and, when the description or the lamp count asked for
// changed, the pieces and their lamps are computed afresh (else the pieces and the chosen lamps stay).
// Afterwards LampenAnzahl is the chain's kranzArt.
void KranzUpdate(TKranzObject& kranz);

// The cabinet description of the chain: one cabinet per element (of the first 20), with its kind, sizes,
// front offset and lamp positions; elements outside the cornice series are cabinets of kind 0.
void KranzSchraenkeErfassen(TKranzObject& kranz);

// The pieces of the described cabinets, with their possible lamp positions filtered and sorted, and the
// chain's kranzArt lamps distributed over them.
void SetKranzdaten(TKranzObject& kranz);

// How the cornice goes on after cabinet i: 0 on the same line, 1 the chain ends, 2 the next front lies
// further back, 3 further forward, 4 the next cabinet is taller, 5 lower.
std::int32_t KranzUebergang(const TKranzObject& kranz, std::int32_t i);

// One run of cabinets first..last of length `laenge` between two end kinds.
struct KranzLauf {
    std::int32_t first = 0;
    std::int32_t last = 0;
    TKranzEnde links = TKranzEnde::Frei;
    TKranzEnde rechts = TKranzEnde::Frei;
    double laenge = 0.0;
};

// Emits the straight pieces of a run: one piece up to 3000 mm, cut from the tightest cornice row of the
// model; a longer run split at cabinet joints (a free right end shifts the joints by 8 and leaves the
// last joint unused). A run that no choice of joints keeps within 3000 is cut at every usable joint, and
// a log line names the chain.
void KranzLaufAufteilen(TKranzObject& kranz, const KranzLauf& lauf);

// The special piece of special code 30, 31, 32, 36 or 53 over cabinet i (for 53 with the straight piece
// over the bridge); nothing but a log line when the accessory table has no row for it.
void DoSonderKranz(TKranzObject& kranz, std::int32_t code, std::int32_t i, TKranzEnde links,
                   TKranzEnde rechts);

// Byte 109 of every accessory row a cornice uses, and byte 110 of a straight cornice row.
inline constexpr std::uint8_t kKranzZeilenArt = ' ';
inline constexpr std::uint8_t kKranzZeichen = '#';

// A straight cornice row of the model: kinds " " and "#", the model number and a length (+123, mm)
// above 0; rows of no length are never chosen.
bool IstKranzZeile(const TTesk3Zubehoer& row, std::string_view modellnummer);
// The straight cornice row of the model whose length exceeds `laenge` least (the first row on a tie);
// 0 when none is as long.
std::int32_t KranzZeileKnapp(std::string_view modellnummer, double laenge);

// Appends a piece holding exactly the given fields (its lamp lists empty); a full array logs
// "UKranzP.TKranzPArray.AddKranz: Zu viele Kränze in der Kette!" and answers null.
TKranzP* AddKranz(TKranzPArray& teile, const TKranzP& teil);
// Appends a return piece pair on accessory row `zubIndex` with its two lengths; false and a log line
// when the array is full.
bool AddRuecklaeufer(TKranzPArray& teile, std::int32_t zubIndex, double laenge1, double laenge2);
// Appends a cabinet holding exactly the given fields, without lamps; a full array logs
// "UKranzP.TKranzSchrankDatenArray.AddSchrank: Zu viele Schränke in der Kette!" and answers false.
bool AddSchrank(TKranzSchrankDatenArray& schraenke, const TKranzSchrankDaten& schrank);
// Adds a lamp position to the last cabinet; a cabinet of 10 keeps them and logs.
void LastSchrankAddLampen(TKranzSchrankDatenArray& schraenke, TLampenArt art, double position);

// The length of a return from a depth code in cm: 41 gives 374, 60 and 64 give 566, others 200.
std::int32_t KranzRuecklaeuferLaenge(std::int32_t tiefe);
// What a cabinet adds to a run that begins at it, and to one that ends at it: the width of the straight
// kinds, 557 and 573 of the two-door corner cabinet, nothing for the others.
std::int32_t KranzSchrankLaengeAnfang(const TKranzSchrankDaten& schrank);
std::int32_t KranzSchrankLaengeEnde(const TKranzSchrankDaten& schrank);

}  // namespace kv
