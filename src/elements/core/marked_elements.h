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
// A reference to one piece held across changes of its chain. The chain logic puts end panels in and takes
// them out, so a place held as a plain reference may name another piece afterwards; while this lives, the
// chain code's inserts and removals renumber it as they renumber the marked list, and the removal of its
// piece empties it. A copy follows on its own.
class TVerfolgtesElement {
public:
    explicit TVerfolgtesElement(const TElement& element = {});
    TVerfolgtesElement(const TVerfolgtesElement& other);
    TVerfolgtesElement& operator=(const TVerfolgtesElement& other);
    ~TVerfolgtesElement();

    TVerfolgtesElement& operator=(const TElement& element) {
        ref_ = element;
        return *this;
    }
    // Where the piece stands now; empty once it was removed.
    const TElement& Ref() const { return ref_; }

private:
    friend void MarkedListAdjustAfterInsert(const TElement& inserted);
    friend void MarkedListAdjustAfterDelete(const TElement& removed);
    friend void MarkedListAdjustAfterMove(const TElement& moved, std::int32_t nach);
    // Renumbered by the chain code even where its holder keeps it const.
    mutable TElement ref_;
};

// Renumbers the marked references and every followed one after the chain code inserted an element at
// `inserted`; the main window is not told.
void MarkedListAdjustAfterInsert(const TElement& inserted);
// Takes out the references to and into the removed element and renumbers the others, the followed ones
// too; when a marked one was taken out, the picked accessory is dropped and the main window told once.
void MarkedListAdjustAfterDelete(const TElement& removed);
// Renumbers the marked references and every followed one after the chain code moved the element at
// `moved` to the place `nach` of its chain; when a marked one moved, the picked accessory is dropped and
// the main window told once.
void MarkedListAdjustAfterMove(const TElement& moved, std::int32_t nach);
// Orders the entries strictly descending.
void MarkedListSort();
// Tells the main window: the paint-brush tool is available when every marked element offers it (a
// reference without an object counts as offering it), then the size edits, the menus and the wall
// distances follow the selection.
void MarkedListChanged();

}  // namespace kv
