// Tests of the Olvena and Tolva2 records: their version byte around the element record, the byte-identical
// round trip through the RAM drive with accessories and a sub-element of the family, the refused versions
// and the truncation sweep.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "base/tfile.h"
#include "elements/core/load_state.h"
#include "elements/core/zub_basis.h"
#include "elements/general/olvena_element.h"
#include "elements/general/tolva2_element.h"
#include "support/element_classes_scope.h"
#include "support/hooks_scope.h"
#include "support/plan_fixture.h"
#include "support/ram_blocks.h"

namespace kv {
namespace {

using test::Bytes;

// Row order matters: accessories 1 and 2 are added by number, row 1 of each family is the parent
// and row 2 the sub-element. The second tolva2 row has series 54 so that loading must pick another
// class than the parent's.
constexpr std::string_view kCatalogue =
    "zub Modellnummer=Z09 Artikelnummer=Z09-80 Zubehoername=9 BreiteN=80\n"
    "zub Modellnummer=Z05 Artikelnummer=Z05-80 Zubehoername=5 BreiteN=80\n"
    "olvena Modellnummer=OL120 Artikelnummer=OL120-SK Artikelname=12 BreiteN=80 HoeheN=85 TiefeN=42\n"
    "olvena Modellnummer=OL119 Artikelnummer=OL119-RB Artikelname=19 BreiteN=80 HoeheN=2 TiefeN=25\n"
    "tolva2 Modellreihe=6 Modellnummer=TV311 Artikelnummer=TV311-SK Artikelname=11 BreiteN=100 HoeheN=85\n"
    "tolva2 Modellreihe=54 Modellnummer=HA320 Artikelnummer=HA320-WB Artikelname=19 BreiteN=100 HoeheN=20\n";

// A family: its element of a catalogue row, and the class its row 2 is loaded as, by that row's series.
struct Family {
    const char* name;
    // Builds the family's base class whatever the row's series, so Tolva2 row 2 is saved from a
    // TTolva2Element but loaded as a THamorElement.
    std::function<std::unique_ptr<TMorvelElement>(std::int32_t row)> make;
    const std::type_info& row2Klasse;
};
const Family kFamilies[] = {
    {"Olvena", [](std::int32_t row) { return std::make_unique<TOlvenaElement>(row, TElement{}); },
     typeid(TOlvenaElement)},
    {"Tolva2", [](std::int32_t row) { return std::make_unique<TTolva2Element>(row, TElement{}); },
     typeid(THamorElement)},
};

// Serves as the measure of equality in these tests: two elements count as equal when their saved
// bytes are.
Bytes Saved(TMorvelElement& element) {
    return test::RamWritten([&](TFile& f) { return element.save(f); });
}

class ZeilenElementRecordTest : public ::testing::Test {
protected:
    ZeilenElementRecordTest() { plan.catalogue.Publish(kCatalogue, test::RowOrder::AsGiven); }

    // The plan and its catalogue must exist before the constructor body publishes the rows, which
    // holds because members are constructed first.
    test::HooksScope hooks;
    test::PlanScope plan;
    test::ElementClassesScope classes;
    test::RamDriveScope drive;
};

TEST_F(ZeilenElementRecordTest, AnEmptyElementIsItsVersionByteAndTheElementRecord) {
    for (const Family& family : kFamilies) {
        const auto element = family.make(1);
        const Bytes bytes = Saved(*element);
        // One version byte and 254 bytes of element record; a change of this size means the stored
        // format has changed.
        EXPECT_EQ(bytes.size(), 255u) << family.name;
        EXPECT_EQ(bytes.at(0), 2) << family.name;
        EXPECT_EQ(bytes.at(1), 24) << family.name << ": the element record follows";

        const auto copy = family.make(1);
        EXPECT_TRUE(test::RamRead(bytes, [&](TFile& f) { return copy->load(f); })) << family.name;
        EXPECT_EQ(Saved(*copy), bytes) << family.name;
    }
}

TEST_F(ZeilenElementRecordTest, AccessoriesAndASubElementOfTheFamilyReadBackByteIdentical) {
    for (const Family& family : kFamilies) {
        const auto element = family.make(1);
        element->ownPosition = test::Ref(1, 1, 1);
        element->custombreite = 730;
        element->offenheit = 60;
        // Row 2 is added twice with row 1 between, so the record has to keep three separate
        // entries in their order and not merge equal ones.
        for (const std::int32_t zub : {2, 1, 2}) element->theZubehoer->AddZub(zub, 1, TMRNix);
        element->SubElementCount = 1;
        // Sub-elements count from 1, like the chain's elements, and SubElementCount has to cover
        // the slot.
        element->SubElements[1] = family.make(2);
        // The parent's position with a fourth index for the sub-element.
        element->SubElements[1]->ownPosition = test::Ref(1, 1, 1, 1);
        element->SubElements[1]->theZubehoer->AddZub(1, 1, TMRNix);
        element->SubElementPos[1].Coord.y = 850;
        const Bytes bytes = Saved(*element);

        const auto copy = family.make(1);
        // The flag is global, so it is cleared first; otherwise a change noted by an earlier load
        // would fail the check below.
        ElementsChangedOnLoadReset();
        ASSERT_TRUE(test::RamRead(bytes, [&](TFile& f) { return copy->load(f); })) << family.name;
        EXPECT_FALSE(ElementsChangedOnLoad) << family.name;
        // Covers the fields that are not checked one by one, such as offenheit and the
        // sub-element's position.
        EXPECT_EQ(Saved(*copy), bytes) << family.name;
        EXPECT_EQ(copy->custombreite, 730);
        EXPECT_EQ(copy->theZubehoer->zubCount, 3);
        ASSERT_EQ(copy->SubElementCount, 1) << family.name;
        const TMorvelElement& sub = *copy->SubElements[1];
        // The class comes from the series of the catalogue row, not from the class that was saved;
        // for Tolva2 the two differ.
        EXPECT_EQ(typeid(sub), family.row2Klasse) << family.name;
        EXPECT_EQ(copy->SubElements[1]->indexID, 2) << family.name;
        EXPECT_EQ(copy->SubElements[1]->Modellreihe, element->SubElements[1]->Modellreihe) << family.name;

        // Every shorter cut of the bytes is refused.
        EXPECT_TRUE(
            test::AcceptedTruncations(bytes, [&](TFile& f) { return family.make(1)->load(f); }).empty())
            << family.name;
    }
}

TEST_F(ZeilenElementRecordTest, OnlyVersionTwoIsRead) {
    for (const Family& family : kFamilies) {
        // Starts from a valid record and alters byte 0 alone, so a refusal can only come from the
        // version.
        Bytes bytes = Saved(*family.make(1));
        // The direct neighbours of 2 and both ends of the byte's range.
        for (const std::uint8_t version : {0, 1, 3, 255}) {
            bytes[0] = version;
            EXPECT_FALSE(test::RamRead(bytes, [&](TFile& f) { return family.make(1)->load(f); }))
                << family.name << " version " << int{version};
        }
    }
}

}  // namespace
}  // namespace kv
