// The marked-element list.
#include "elements/core/marked_elements.h"

#include <algorithm>
#include <vector>

#include "elements/core/element_ref_ops.h"
#include "elements/core/elements_hooks.h"

namespace kv {

// Holds the selection as a sorted prefix of a fixed array and keeps it, with a registry of
// separately followed references, in step with chain edits. Edits change the prefix first, restore
// the descending order where it may be lost, and then run the main window's hooks, which therefore
// see the finished list. Inserts, removals and moves in a chain renumber both the marked entries
// and the followed references. Slots beyond Count may hold old references and carry no meaning.
TMarkedElements MarkedElements;

namespace {

// The followed references alive now.
std::vector<TVerfolgtesElement*>& Verfolgte() {
    // Built on first use inside the first constructor call, so it is destroyed after followed
    // references of static lifetime, whose destructors still need it.
    static std::vector<TVerfolgtesElement*> verfolgte;
    return verfolgte;
}

TElement* First() {
    return MarkedElements.Elements.begin();
}
TElement* Last() {
    // One past the last used entry; it follows Count, so it must be taken afresh after Count
    // changes.
    return First() + MarkedElements.Count;
}

// Takes out one used entry; the later entries move down one place.
void TakeOut(TElement* entry) {
    // With Count 4 and entry 2 taken out, entries 3 and 4 move to 2 and 3, Count becomes 3, and
    // Last() then names the vacated slot 4, which is cleared.
    std::copy(entry + 1, Last(), entry);
    --MarkedElements.Count;
    ElementClear(*Last());
}

// Takes out every entry `weg` answers true for (it sees each entry once and may renumber it); when any
// went, the picked accessory is dropped and the main window told once.
template <typename Weg>
void TakeOutWhere(Weg weg) {
    bool takenOut = false;
    for (TElement* entry = First(); entry != Last();) {
        if (weg(*entry)) {
            // The pointer stays put here, because the next entry has just moved into this place.
            TakeOut(entry);
            takenOut = true;
        } else {
            ++entry;
        }
    }
    if (!takenOut) return;
    MarkedElements.ZubNr = 0;
    MarkedListChanged();
}

}  // namespace

void MarkedListClear() {
    MarkedElements.Count = 0;
    MarkedElements.ZubNr = 0;
    MarkedListChanged();
}

void MarkedListSet(const TElement& element) {
    if (ElementIsEmpty(element)) {
        MarkedListClear();
        return;
    }
    MarkedElements.Count = 1;
    MarkedElements.Elements[1] = element;
    MarkedElements.ZubNr = 0;
    MarkedListChanged();
}

void MarkedListSetWithZub(const TElement& element, std::int32_t zubNr) {
    MarkedListSet(element);
    // An empty reference has left Count at 0, and the number is then dropped.
    if (MarkedElements.Count == 1) MarkedElements.ZubNr = zubNr;
    MarkedListSort();
}

void MarkedListAdd(const TElement& element) {
    if (ElementIsEmpty(element)) return;
    MarkedElements.ZubNr = 0;
    if (MarkedElements.Count >= kMaxMarkedElements || MarkedListContains(element)) return;
    ++MarkedElements.Count;
    MarkedElements.Elements[MarkedElements.Count] = element;
    MarkedListSort();
    MarkedListChanged();
}

void MarkedListRemove(const TElement& element) {
    if (ElementIsEmpty(element)) return;
    MarkedElements.ZubNr = 0;
    if (TElement* found = std::find(First(), Last(), element); found != Last()) TakeOut(found);
    MarkedListSort();
    MarkedListChanged();
}

void MarkedListKeepFirst(bool notify) {
    if (MarkedElements.Count < 2) return;
    // The greatest reference is already in slot 1, so cutting the count is enough.
    MarkedElements.Count = 1;
    if (notify) MarkedListChanged();
}

void MarkedListKeepKoje(std::int32_t koje) {
    TakeOutWhere([koje](const TElement& entry) { return entry.Koje != koje; });
}

bool MarkedListContains(const TElement& element) {
    return std::find(First(), Last(), element) != Last();
}

bool MarkedListIsEmpty() {
    return MarkedElements.Count == 0;
}

std::int32_t MarkedListCount() {
    return MarkedElements.Count;
}

TElement MarkedListGet(std::int32_t n) {
    if (n < 1 || n > MarkedElements.Count) return TElement{};
    return MarkedElements.Elements[n];
}

TElement MarkedListFirst() {
    return MarkedListGet(1);
}

TMorvelElement* MarkedListFirstObject() {
    if (MarkedElements.Count == 0) return nullptr;
    return MarkedListObject(MarkedElements.Elements[1]);
}

TMorvelElement* MarkedListObject(const TElement& element) {
    // These checks come before GetElementObject, which ignores the chain's use and count and
    // raises on an empty reference.
    if (ElementIsEmpty(element) || element.Koje > Kojen.Anzahl) return nullptr;
    const TKette& kette = Kojen.Koje[element.Koje].Ketten[element.Kette];
    if (!kette.used || element.Pos > kette.ElementCount) return nullptr;
    return GetElementObject(element);
}

std::int32_t MarkedListZubNr() {
    return MarkedElements.ZubNr;
}

TVerfolgtesElement::TVerfolgtesElement(const TElement& element) : ref_(element) {
    Verfolgte().push_back(this);
}

// Delegates so that the copy registers its own address.
TVerfolgtesElement::TVerfolgtesElement(const TVerfolgtesElement& other) : TVerfolgtesElement(other.ref_) {}

TVerfolgtesElement& TVerfolgtesElement::operator=(const TVerfolgtesElement& other) {
    // Only the place is copied; both objects are registered already.
    ref_ = other.ref_;
    return *this;
}

TVerfolgtesElement::~TVerfolgtesElement() {
    std::erase(Verfolgte(), this);
}

void MarkedListAdjustAfterInsert(const TElement& inserted) {
    // Renumbered on copies, so an overflow leaves every reference as it was.
    TMarkedElements renumbered = MarkedElements;
    for (std::int32_t n = 1; n <= renumbered.Count; ++n)
        ElementAdjustAfterInsert(renumbered.Elements[n], inserted);
    std::vector<TElement> verfolgt;
    for (const TVerfolgtesElement* v : Verfolgte()) {
        verfolgt.push_back(v->ref_);
        ElementAdjustAfterInsert(verfolgt.back(), inserted);
    }
    MarkedElements = renumbered;
    // The copies were collected in registry order, so index i belongs to the same holder.
    for (std::size_t i = 0; i < verfolgt.size(); ++i) Verfolgte()[i]->ref_ = verfolgt[i];
    MarkedListSort();
}

void MarkedListAdjustAfterDelete(const TElement& removed) {
    // Done before the marked list, whose change may run the hooks.
    for (TVerfolgtesElement* v : Verfolgte()) ElementAdjustAfterDelete(v->ref_, removed);
    // Taken out by position: a decremented entry may equal one still to be taken out.
    TakeOutWhere([&removed](TElement& entry) {
        // With 5 and 4 marked and 4 removed, 5 becomes 4 first, then the old 4 is emptied and
        // taken out.
        ElementAdjustAfterDelete(entry, removed);
        return ElementIsEmpty(entry);
    });
}

void MarkedListAdjustAfterMove(const TElement& moved, std::int32_t nach) {
    // Runs ahead of the early return below, so followed references are renumbered even when no
    // marked one moved.
    for (TVerfolgtesElement* v : Verfolgte()) ElementAdjustAfterMove(v->ref_, moved, nach);
    bool betroffen = false;
    for (TElement* entry = First(); entry != Last(); ++entry) {
        const TElement vorher = *entry;
        ElementAdjustAfterMove(*entry, moved, nach);
        betroffen = betroffen || !(*entry == vorher);
    }
    if (!betroffen) return;
    // A move can break the order: moving place 2 to 4 turns marked places 4 and 2 into 3 and 4.
    MarkedListSort();
    MarkedElements.ZubNr = 0;
    MarkedListChanged();
}

void MarkedListSort() {
    // The first differing byte decides, so a sub-element at position 4 comes after the chain
    // element at position 5 of the same chain.
    std::sort(First(), Last(), [](const TElement& a, const TElement& b) { return ElementCompare(a, b) > 0; });
}

void MarkedListChanged() {
    // An empty selection leaves the tool available; otherwise the loop stops at the first object
    // that refuses it. GetElementObject raises on a byte out of range, so the used entries must be
    // valid references here.
    bool available = true;
    for (const TElement* entry = First(); entry != Last() && available; ++entry)
        if (TMorvelElement* object = GetElementObject(*entry)) available = object->PinselFunktionVerfuegbar();
    ElementsHooks().UpdatePinselVerfuegbar(available);
    ElementsHooks().UpdateSpins();
    ElementsHooks().UpdateList();
    ElementsHooks().UpdateRestMassAnzeige();
}

}  // namespace kv
