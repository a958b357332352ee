// The plan fixture: the plan record and the selection for one test, with chains of test elements and
// sub-elements placed as the chain code numbers them, rooms with inner walls and sloped ceilings, and the
// catalogue tables the elements read.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue_enums.h"
#include "catalogue/modellreihe.h"
#include "elements/core/article_list.h"
#include "elements/core/element_factory.h"
#include "elements/core/plan_record.h"
#include "storage/element_ref.h"
#include "storage/room_record.h"
#include "support/catalogue_fixture.h"
#include "support/fake_element.h"
#include "support/test_element.h"

namespace kv {

// A reference as "(slot,chain,position,sub,subsub)" in test messages.
void PrintTo(const TElement& element, std::ostream* os);

}  // namespace kv

namespace kv::test {

// A reference from its five numbers (through ElementSet).
TElement Ref(int koje, int kette, int pos, int sub = 0, int subSub = 0);

// The creator of an element class registered for the lifetime of the object; the one before is put
// back afterwards.
class CreatorScope {
public:
    CreatorScope(TElementKlasse klasse, ElementCreator creator);
    ~CreatorScope();
    CreatorScope(const CreatorScope&) = delete;
    CreatorScope& operator=(const CreatorScope&) = delete;

private:
    TElementKlasse klasse_;
    ElementCreator previous_;
};

// Every element class creates FakeElements of its chain's series for the lifetime of the object, so that
// the factory makes an element for a chain of any series that has a class; each creation is recorded.
class FakeCreators {
public:
    struct Call {
        TElementKlasse klasse;
        TElement at;
        std::int32_t katalogIndex, userBreite, userHoehe;
        friend bool operator==(const Call&, const Call&) = default;
    };

    FakeCreators();
    FakeCreators(const FakeCreators&) = delete;
    FakeCreators& operator=(const FakeCreators&) = delete;

    std::vector<Call> calls;
    // Runs on every new element before it is handed out (its box, next pose, answers); none by default.
    std::function<void(FakeElement&, const Call&)> setUp;

private:
    std::vector<std::unique_ptr<CreatorScope>> scopes_;
};

// A free-standing inner wall of the room: its distances from the walls A to D.
struct InnerWall {
    int nummer = 1;  // 1 the vertical, 2 the horizontal inner wall
    std::int32_t distanceA = 0, distanceB = 0, distanceC = 0, distanceD = 0;
};

// A ceiling that slopes down toward one wall.
struct SlopedCeiling {
    int wall = 1;                  // 1 back (z = 0), 2 right (x = width), 3 front (z = depth), 4 left (x = 0)
    std::int32_t kneeHeight = 0;   // height of the wall under the slope, mm
    std::int32_t slopeLength = 0;  // from the wall to the highest point of the ceiling, mm
};

struct RoomShape {
    std::int32_t height = 2500, width = 5000, depth = 4000;  // mm
    std::vector<InnerWall> innerWalls;
    std::vector<SlopedCeiling> slopedCeilings;
};

// The plan record `Kojen`, the selection `MarkedElements`, the accessory window's `SelectedElement` and
// the undo ring empty for the lifetime of the object (three numbered slots, slot 1 current, `slotsInUse` in
// use), and freed with every element afterwards; the element layer's flags (DoorsShown) at their start-up
// values before and after. The catalogue tables are empty too until the test publishes rows into `catalogue`.
class PlanScope {
public:
    explicit PlanScope(std::uint8_t slotsInUse = 1);
    ~PlanScope();
    PlanScope(const PlanScope&) = delete;
    PlanScope& operator=(const PlanScope&) = delete;

    // Chain `kette` of slot `koje` in use, of the series, holding the elements at positions 1..n, each
    // given its own reference (koje, kette, n, 0, 0). Replaces what the chain held.
    TKette& Chain(std::uint8_t koje, std::uint8_t kette, TModellReihe series,
                  std::vector<std::unique_ptr<TMorvelElement>> elements);
    // The same with `count` new test elements.
    TKette& Chain(std::uint8_t koje, std::uint8_t kette, TModellReihe series, std::int32_t count);
    // The same with `count` new fake elements of the chain's series, of any series.
    TKette& FakeChain(std::uint8_t koje, std::uint8_t kette, TModellReihe series, std::int32_t count);
    // The element at a sub-element or sub-sub-element reference, given that reference as its own; the
    // element that holds it must be there, and counts it among its sub-elements. Replaces what was there.
    TMorvelElement& Sub(const TElement& at, std::unique_ptr<TMorvelElement> element);
    // The same with a new test element.
    TestElement& Sub(const TElement& at);
    // The test element at a reference (through the production resolver); fails the test when none.
    TestElement& At(const TElement& at);
    // The fake element at a reference, likewise.
    FakeElement& Fake(const TElement& at);
    // The room of slot `koje` as the shape says; every other field of the room cleared.
    TRaum& Room(std::uint8_t koje, const RoomShape& shape);

    CatalogueScope catalogue;
};

}  // namespace kv::test
