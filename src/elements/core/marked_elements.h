// The marked-element list: the selection of the 3D view as element references, greatest first, and the
// main window told after every change of it.
#pragma once

#include <cstdint>

#include "base/checked.h"
#include "elements/core/plan_record.h"
#include "storage/element_ref.h"

namespace kv {

inline constexpr std::int32_t kMaxMarkedElements = 50;

struct TMarkedElements {
    CheckedArray<TElement, 1, kMaxMarkedElements> Elements;  // 1..Count: non-empty, distinct, descending
    std::int32_t Count = 0;                                  // 0..50
    std::int32_t ZubNr = 0;  // accessory entry (1-based) picked in the one marked element; 0 none
};

// The selection; it lives for the whole run.
extern TMarkedElements MarkedElements;

// Nothing marked, no accessory; tells the main window.
void MarkedListClear();
// Only `element` marked (an empty reference clears the list); tells the main window.
void MarkedListSet(const TElement& element);
// As MarkedListSet, then the accessory entry `zubNr` of that element is the picked one.
void MarkedListSetWithZub(const TElement& element, std::int32_t zubNr);
// Adds `element` unless it is empty; the picked accessory is dropped. A reference marked already, or one
// beyond 50, changes nothing more and tells nobody.
void MarkedListAdd(const TElement& element);
// Takes `element` out (an empty reference does nothing); the picked accessory is dropped and the main
// window is told, also when it was not marked.
void MarkedListRemove(const TElement& element);
// Keeps only the greatest marked reference; tells the main window only when `notify` is set.
void MarkedListKeepFirst(bool notify);
// Takes out every reference of a plan slot other than `koje`; when something was taken out, the picked
// accessory is dropped and the main window told once.
void MarkedListKeepKoje(std::int32_t koje);
bool MarkedListContains(const TElement& element);
bool MarkedListIsEmpty();
std::int32_t MarkedListCount();
// Entry n (1..Count), else the empty reference.
TElement MarkedListGet(std::int32_t n);
// The greatest marked reference, or the empty one.
TElement MarkedListFirst();
// The object of the greatest marked reference; null when nothing is marked, its plan slot is beyond the
// slots in use, its chain is unused, its position beyond the chain's count, or no object is there.
TMorvelElement* MarkedListFirstObject();
// The object of a reference as MarkedListFirstObject takes the first one's: null for an empty reference and
// under the same conditions.
TMorvelElement* MarkedListObject(const TElement& element);
std::int32_t MarkedListZubNr();
// Renumbers the marked references after the chain code inserted an element at `inserted`; the main
// window is not told.
void MarkedListAdjustAfterInsert(const TElement& inserted);
// Takes out the references to and into the removed element and renumbers the others; when something was
// taken out, the picked accessory is dropped and the main window told once.
void MarkedListAdjustAfterDelete(const TElement& removed);
// Orders the entries strictly descending.
void MarkedListSort();
// Tells the main window: the paint-brush tool is available when every marked element offers it (a
// reference without an object counts as offering it), then the size edits, the menus and the wall
// distances follow the selection.
void MarkedListChanged();

}  // namespace kv
