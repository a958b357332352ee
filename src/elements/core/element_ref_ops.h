// The operations on element references: setting and comparing them, their order, their stored block,
// their renumbering when the chain code inserts or removes an element, and resolving them to objects.
#pragma once

#include <compare>
#include <cstdint>

#include "elements/core/plan_record.h"
#include "storage/element_ref.h"

namespace kv {

class TFile;

// Fills the five bytes in field order; a value outside 0..255 raises ERangeError.
void ElementSet(TElement& element, std::int32_t koje, std::int32_t kette, std::int32_t pos, std::int32_t sub,
                std::int32_t subSub);
bool ElementEqual(const TElement& a, const TElement& b);
// Plan slot, chain or position 0.
bool ElementIsEmpty(const TElement& element);
// The chain element that holds the (sub-)element: the same slot, chain and position, Sub and SubSub 0.
TElement ElementTopLevel(const TElement& element);
// The element that holds a sub- or sub-sub-element, and the place (1..25) of its SubElements it sits
// at: for (k, c, p, s, 0) the chain element (k, c, p, 0, 0) and place s, for (k, c, p, s, t) the
// sub-element (k, c, p, s, 0) and place t. A chain-level reference has no holder: place 0.
TElement ElementHolder(const TElement& element, std::int32_t& place);

// References compare byte by byte in field order as unsigned numbers; the first differing byte decides.
std::strong_ordering ElementCompare(const TElement& a, const TElement& b);

// The stored block: version byte 1, then the five bytes in field order (6 bytes). The reader fails on
// another version or a short read and then leaves the reference as it was.
bool ElementLoad(TElement& element, TFile& file);
bool ElementSave(const TElement& element, TFile& file);

// Renumbers `element` after an element was inserted at `inserted`: a reference of the same chain at or
// after the inserted place, at the inserted reference's level, moves up one place (raising EIntOverflow
// beyond 255), so the sub-elements of a moved element move with it. Empty references never change.
void ElementAdjustAfterInsert(TElement& element, const TElement& inserted);
// Renumbers `element` after the element at `removed` was taken out: a reference to it or into it is
// cleared, one after it moves down one place. Empty references never change.
void ElementAdjustAfterDelete(TElement& element, const TElement& removed);
// Renumbers `element` after the chain element at `moved` went to the place `nach` of its chain and the
// ones between closed up: a reference to it or into it goes with it. Empty references never change.
void ElementAdjustAfterMove(TElement& element, const TElement& moved, std::int32_t nach);

// The element object the reference names in the plan record `Kojen`: the chain's element, then its
// sub-element and sub-sub-element where those bytes are not 0. A byte outside its range (plan slot
// 1..3, chain and position 1..50, sub-elements 0..25) raises ERangeError, so an empty reference is
// refused; the chain's use and count are not consulted. Null for a place that holds no object, also
// when the element that should hold a sub-element is missing.
TMorvelElement* GetElementObject(const TElement& element);
// The same, but null for an empty reference or one with a byte out of range: a stale or damaged stored
// reference names no object rather than stopping the caller.
TMorvelElement* GetElementObjectOrNull(const TElement& element);

}  // namespace kv
