// The collision test of a chain of the current plan slot (room rectangle, other chains' furniture, and on
// request the room fit), the limited move that stops a dragged chain at what it would hit, and the
// distance of two measuring points. Nothing here shows anything or plays a sound: callers do.
#pragma once

#include <cstdint>
#include <vector>

#include "base/vector.h"
#include "elements/core/plan_record.h"
#include "mesh/core/bounding_box.h"
#include "storage/element_ref.h"

namespace kv {

// The least and greatest x and z of a footprint's four corners.
struct TXZGrenzen {
    float minX = 0.0f, maxX = 0.0f, minZ = 0.0f, maxZ = 0.0f;
};

// Every part of the current plan slot with its floor footprint, rebuilt by each test. Entries 1..Count
// are held at [0..Count-1]; the lists grow as a plan needs and keep their room for the next test.
struct TKollisionsTabelle {
    std::int32_t Count = 0;
    std::vector<TElement> Refs;            // the element, sub-element or sub-sub-element of each entry
    std::vector<TFootprint> Footprints;    // its footprint (moved for the moving entries)
    std::vector<TMorvelElement*> Objekte;  // the part itself, resolved once
    std::vector<std::uint8_t> Bewegt;      // 1 for the entries of the tested chain
    std::vector<std::uint8_t> Blockiert;   // 1 when the part blocks other furniture
    std::vector<TXZGrenzen> Grenzen;       // the x-z bounds of each footprint's corners
    std::int32_t MoveCount = 0;
    std::vector<std::int32_t>
        MoveEntries;  // entry numbers (1..Count) of the tested chain's parts, [0..MoveCount-1]
};

extern TKollisionsTabelle KollisionsTabelle;
// Empties the table and gives its memory back.
void KollisionsTabelleReset();

// Whether chain `kette` (0..50) of the current plan slot, moved by `move`, leaves the room rectangle (a
// corner of a part that must stay in the room beyond a wall) or overlaps a blocking part of another
// chain; with `mitRaum` also whether a moving part does not fit the room (ElementPasstInRaum without
// adapting), and then `ergebnis` tells whether the last part that did not fit reaches into a corner
// cut-out (1) or not (0); without `mitRaum` it is not written. The special sizes of the chain's elements
// are reset first. Chain 0 resets those of every chain and answers false; an unused chain answers false
// at once.
bool KollisionTest(std::int32_t kette, bool mitRaum, const TVector& move, std::uint8_t& ergebnis);

// The steps of the test.
void KollisionsTabelleAufbauen(std::int32_t kette);
// The moving entries' footprints built again from their parts' boxes, moved by `move` (the first six
// points: the four corners and the extra points).
void KollisionsTabelleVerschieben(const TVector& move);
// Whether the first four points of each footprint overlap in x and in z: one range's end strictly
// inside the other, or equal minima, or equal maxima. Ranges that only touch do not overlap; heights
// play no part.
bool FootprintsUeberlappen(const TFootprint& a, const TFootprint& b);
// Whether entry n (1..Count) belongs to the tested chain.
bool IstBewegterEintrag(std::int32_t n);
// Whether moving entry k (1..MoveCount) overlaps a blocking entry that does not move.
bool KollisionMitEintrag(std::int32_t k);

// The largest part of the wanted move (whole millimetres) that does not collide: the full move when it
// is free, or when the chain collides already where it stands and `mitRaum` is false; else a halving
// search along z, then along x with the z found. The result's y is 0.
void KollisionFreeMove(const TVector& wanted, std::int32_t kette, bool mitRaum, TVector& allowed);

// A point of the measure mode.
struct TMessPunkt {
    TVector MessUrCoord;  // the point as picked
    TElement MessObj;     // the element picked
    TVector MessCoord;    // the point as used for the measure
};

// The distance of two measuring points along z when they lie further apart in z than in x, else along
// x: the second point's used coordinate takes the other axis and the height of the first.
void MessPunkteAbstand(TMessPunkt& a, TMessPunkt& b, float& distance);

}  // namespace kv
