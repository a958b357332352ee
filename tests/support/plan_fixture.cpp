// The plan fixture: the plan record and the selection for one test.
#include "support/plan_fixture.h"

#include <algorithm>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <utility>

#include "elements/core/element_globals.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/selected_element.h"
#include "planning/file/planer_undo.h"

namespace kv {

// Builds the global plan record for one test and empties it again. PlanScope clears the record,
// the selection and the undo ring when it is made and when it ends, so a second one alive at the
// same time would wipe the first one's plan. Elements come in by unique_ptr and belong to the
// record from then on; a reference to one dies when its place is refilled or the scope ends. A
// chain must be placed before its sub-elements, because Sub looks up the holder in the record.
// FakeCreators reads the same record to give a new element its chain's series.
void PrintTo(const TElement& element, std::ostream* os) {
    *os << "(" << int(element.Koje) << "," << int(element.Kette) << "," << int(element.Pos) << ","
        << int(element.Sub) << "," << int(element.SubSub) << ")";
}

}  // namespace kv

namespace kv::test {

TElement Ref(int koje, int kette, int pos, int sub, int subSub) {
    TElement element;
    ElementSet(element, koje, kette, pos, sub, subSub);
    return element;
}

namespace {

void ClearPlan(std::uint8_t slotsInUse) {
    // Chain by chain: the whole record is too large for a temporary.
    for (std::uint8_t n = 1; n <= 3; ++n) {
        TKoje& koje = Kojen.Koje[n];
        for (TKette& kette : koje.Ketten) kette = TKette{};
        koje.Raum = TRaum{};
        for (auto& mesh : koje.RaumMeshes) mesh.reset();
        // Numbers the slots beyond slotsInUse as well, since PlanInvariantsHold checks the number
        // of all three.
        koje.Nummer = n;
    }
    Kojen.Aktuell = 1;
    Kojen.Anzahl = slotsInUse;
    MarkedElements = TMarkedElements{};
    ResetElementGlobals();
    PlanerUndoModuleReset();
}

// The series of the chain a new element goes to. One the plan reader makes has no place yet: it goes to
// the chain being read, the last one in use of the slot being read (a plan file lists its chains in
// ascending order).
TModellReihe SerieDerKette(const TElement& at) {
    if (at.Koje != 0) return Kojen.Koje[at.Koje].Ketten[at.Kette].Modellreihe;
    const TKoje& koje = Kojen.Koje[Kojen.Aktuell];
    // Searches downward, so with chains 1 and 2 in use the series of chain 2 is returned; a slot
    // with no used chain gives TMRNix.
    for (std::int32_t c = 50; c >= 1; --c)
        if (koje.Ketten[c].used) return koje.Ketten[c].Modellreihe;
    return TMRNix;
}

}  // namespace

PlanScope::PlanScope(std::uint8_t slotsInUse) {
    ClearPlan(slotsInUse);
}

// Leaves one slot in use rather than none, which keeps the count and the current slot within the
// plan's rules.
PlanScope::~PlanScope() {
    ClearPlan(1);
}

// Registering hands back the creator it replaces, and that one is kept for the destructor. Scopes
// on the same class must end in reverse order, or a replaced creator would be put back last.
CreatorScope::CreatorScope(TElementKlasse klasse, ElementCreator creator)
    : klasse_(klasse), previous_(RegisterElementCreator(klasse, std::move(creator))) {}

CreatorScope::~CreatorScope() {
    RegisterElementCreator(klasse_, std::move(previous_));
}

TKette& PlanScope::Chain(std::uint8_t koje, std::uint8_t kette, TModellReihe series,
                         std::vector<std::unique_ptr<TMorvelElement>> elements) {
    TKette& chain = Kojen.Koje[koje].Ketten[kette];
    // Assigning a fresh chain frees the old elements, so no place beyond the new count stays
    // filled.
    chain = TKette{};
    chain.used = true;
    chain.Modellreihe = series;
    chain.KettenNr = kette;
    chain.KojeNr = koje;
    chain.Kranz.KojeNr = koje;  // bound as a new chain's cornice is
    chain.Kranz.KettenNr = kette;
    chain.ElementCount = static_cast<std::int32_t>(elements.size());
    for (std::int32_t n = 1; n <= chain.ElementCount; ++n) {
        // The vector counts from 0 and the chain from 1: elements[0] becomes position 1. The
        // reference is set before the move, which leaves the vector's pointer empty.
        ElementSet(elements[static_cast<std::size_t>(n - 1)]->ownPosition, koje, kette, n, 0, 0);
        chain.Elements[n] = std::move(elements[static_cast<std::size_t>(n - 1)]);
    }
    return chain;
}

TKette& PlanScope::Chain(std::uint8_t koje, std::uint8_t kette, TModellReihe series, std::int32_t count) {
    std::vector<std::unique_ptr<TMorvelElement>> elements;
    for (std::int32_t n = 1; n <= count; ++n) elements.push_back(std::make_unique<TestElement>());
    return Chain(koje, kette, series, std::move(elements));
}

TKette& PlanScope::FakeChain(std::uint8_t koje, std::uint8_t kette, TModellReihe series, std::int32_t count) {
    std::vector<std::unique_ptr<TMorvelElement>> elements;
    for (std::int32_t n = 1; n <= count; ++n) elements.push_back(std::make_unique<FakeElement>(series));
    return Chain(koje, kette, series, std::move(elements));
}

TMorvelElement& PlanScope::Sub(const TElement& at, std::unique_ptr<TMorvelElement> element) {
    if (at.Sub == 0) throw std::invalid_argument("PlanScope::Sub: a chain-level reference");
    // Zeroes the deepest level in use to find the holder: (1,2,3,4,5) is held by (1,2,3,4,0), and
    // (1,2,3,4,0) by (1,2,3,0,0).
    TElement parentRef = at;
    (at.SubSub != 0 ? parentRef.SubSub : parentRef.Sub) = 0;
    TMorvelElement* parent = GetElementObject(parentRef);
    if (!parent) throw std::invalid_argument("PlanScope::Sub: no element holds that place");
    element->ownPosition = at;
    const std::int32_t n = at.SubSub != 0 ? at.SubSub : at.Sub;
    // The count only grows. Placing sub-element 3 first makes it 3 with places 1 and 2 empty, and
    // filling place 1 later leaves it at 3.
    parent->SubElementCount = std::max(parent->SubElementCount, n);
    auto& place = parent->SubElements[n];
    place = std::move(element);
    return *place;
}

TestElement& PlanScope::Sub(const TElement& at) {
    return static_cast<TestElement&>(Sub(at, std::make_unique<TestElement>()));
}

TestElement& PlanScope::At(const TElement& at) {
    // The cast gives null both for an empty place and for an element of another class, so either
    // one throws.
    auto* element = dynamic_cast<TestElement*>(GetElementObject(at));
    if (!element) throw std::invalid_argument("PlanScope::At: no test element there");
    return *element;
}

FakeElement& PlanScope::Fake(const TElement& at) {
    auto* element = dynamic_cast<FakeElement*>(GetElementObject(at));
    if (!element) throw std::invalid_argument("PlanScope::Fake: no fake element there");
    return *element;
}

FakeCreators::FakeCreators() {
    for (std::size_t k = 1; k < kElementKlassenCount; ++k) {
        const auto klasse = static_cast<TElementKlasse>(k);
        scopes_.push_back(std::make_unique<CreatorScope>(
            klasse,
            [this, klasse](const TElement& at, std::int32_t index, std::int32_t breite, std::int32_t hoehe) {
                // Recorded before setUp runs, so that calls.back() is this very creation. setUp
                // receives a reference into the vector, which another creation from inside setUp
                // could invalidate.
                calls.push_back({klasse, at, index, breite, hoehe});
                auto element = std::make_unique<FakeElement>(SerieDerKette(at));
                if (setUp) setUp(*element, calls.back());
                return element;
            }));
    }
}

TRaum& PlanScope::Room(std::uint8_t koje, const RoomShape& shape) {
    TRaum& room = Kojen.Koje[koje].Raum;
    room = TRaum{};
    room.HEIGHT = shape.height;
    room.WIDTH = shape.width;
    room.DEPTH = shape.depth;
    for (const InnerWall& wall : shape.innerWalls) {
        // Fills in the record alone and makes no wall element, so the wall's element reference
        // stays cleared. A number given twice keeps the later distances.
        TTrennwand& record = room.Trennwaende[wall.nummer];
        record.present = true;
        record.distanceA = wall.distanceA;
        record.distanceB = wall.distanceB;
        record.distanceC = wall.distanceC;
        record.distanceD = wall.distanceD;
    }
    for (const SlopedCeiling& slope : shape.slopedCeilings)
        room.Dachschraegen[slope.wall] = TDachschraege{true, slope.kneeHeight, slope.slopeLength};
    return room;
}

}  // namespace kv::test
