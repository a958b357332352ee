// The plan fixture: the plan record and the selection for one test, with chains of test elements and
// sub-elements placed as the chain code numbers them, rooms with inner walls and sloped ceilings, and the
// catalogue tables the elements read.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue_enums.h"
#include "catalogue/modellreihe.h"
#include "elements/article_list.h"
#include "elements/plan_record.h"
#include "storage/element_ref.h"
#include "storage/room_record.h"
#include "support/catalogue_fixture.h"

namespace kv {

// A reference as "(slot,chain,position,sub,subsub)" in test messages.
void PrintTo(const TElement& element, std::ostream* os);

}  // namespace kv

namespace kv::test {

// A reference from its five numbers (through ElementSet).
TElement Ref(int koje, int kette, int pos, int sub = 0, int subSub = 0);

// A placed element of the tests: the base element, with the answers of the family operations in fields a
// test sets (sizes in mm, texts as the article line takes them); the others answer 0, false or empty.
class TestElement : public TMorvelElement {
public:
    TestElement() : TMorvelElement(0, TMRNix, TElement{}) {}

    bool PinselFunktionVerfuegbar() override { return pinsel; }
    T3DObject GetNextPosElement() override { return nextPosElement; }
    void FillArticleList(TArticleList&, TArticleList_FlagSet, bool, std::int32_t) override {}
    std::int32_t Artikelname(TModellReihe) override { return 0; }
    TFarbe Farbe() override { return TFarbe{}; }
    TFront Front() override { return TFront{}; }
    std::int32_t BreiteN() override { return breite / 10; }
    std::int32_t TiefeN() override { return tiefe1 / 10; }
    std::int32_t Tiefe2N() override { return tiefe1 / 10; }
    std::int32_t HoeheN() override { return hoehe / 10; }
    std::int32_t Breite() override { return breite; }
    std::int32_t Maximale_Breite() override { return maximaleBreite; }
    std::int32_t Minimale_Breite() override { return breite; }
    std::int32_t Tiefe1() override { return tiefe1; }
    std::int32_t Tiefe2() override { return tiefe1; }
    std::int32_t Tiefe1old() override { return tiefe1; }
    std::int32_t Tiefe2old() override { return tiefe1; }
    std::int32_t Hoehe() override { return hoehe; }
    bool listed() override { return true; }
    std::string SModellnummer() override { return texts.modelNumber; }
    std::string SArtikelnummer() override { return texts.articleNumber; }
    std::string SArtikelname() override { return texts.articleName; }
    std::string SBeschreibung() override { return texts.description; }
    std::string SPictureFilename() override { return texts.pictureFile; }
    std::string SGriffe() override { return texts.handles; }
    std::int32_t Preis() override { return 0; }

    bool pinsel = true;  // the answer of PinselFunktionVerfuegbar
    T3DObject nextPosElement;
    std::int32_t breite = 0, maximaleBreite = 0, tiefe1 = 0, hoehe = 0;
    TArticleItemTexts texts;  // series and series name unused: the element's own fields give them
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

// The plan record `Kojen`, the selection `MarkedElements` and the accessory window's `SelectedElement`
// empty for the lifetime of the object (three numbered slots, slot 1 current, `slotsInUse` in use), and
// freed with every element afterwards. The catalogue tables are empty too until the test publishes rows
// into `catalogue`.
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
    // The element at a sub-element or sub-sub-element reference, given that reference as its own; the
    // element that holds it must be there, and counts it among its sub-elements. Replaces what was there.
    TMorvelElement& Sub(const TElement& at, std::unique_ptr<TMorvelElement> element);
    // The same with a new test element.
    TestElement& Sub(const TElement& at);
    // The test element at a reference (through the production resolver); fails the test when none.
    TestElement& At(const TElement& at);
    // The room of slot `koje` as the shape says; every other field of the room cleared.
    TRaum& Room(std::uint8_t koje, const RoomShape& shape);

    CatalogueScope catalogue;
};

}  // namespace kv::test
