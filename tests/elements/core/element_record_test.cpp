// The element record: its fields through the RAM drive, the versions it reads, the sub-elements it finds
// again by their keys (class by record version, skipped, replaced and dropped ones), the accessories that
// did not survive a catalogue change, and the check of an accessory list against the allowed ones.
#include "elements/core/element_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "base/tfile.h"
#include "catalogue/catalogue_tables.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/load_state.h"
#include "elements/core/morvel_element.h"
#include "elements/zubehoer/zub_element.h"
#include "support/block_roundtrip.h"
#include "support/plan_fixture.h"
#include "support/ram_blocks.h"

namespace kv {
namespace {

using K = TElementKlasse;
using test::Bytes;
using test::LoadInto;
using test::Saved;

// Rows of the general table the sub-elements are made of, and a default row (type 29) that stands in
// for one the catalogue lost.
constexpr std::string_view kCatalogue = R"(
general Modellreihe=66 Artikelname=20 Modellnummer=S660 Artikelnummer=S660-WS
general Modellreihe=31 Artikelname=20 Modellnummer=J310 Artikelnummer=J310-WS
general Modellreihe=31 Artikelname=29 Modellnummer=J290 Artikelnummer=J290-WS
zub Modellnummer=Z1 Artikelnummer=FB-1 Zubehoername=9
zub Modellnummer=Z2 Artikelnummer=FB-2 Zubehoername=9
zub Modellnummer=Z3 Artikelnummer=FB-3 Zubehoername=9
)";

// The same catalogue after a change: J310 got another article number, J290 another series, FB-2 is gone.
constexpr std::string_view kChangedCatalogue = R"(
general Modellreihe=66 Artikelname=20 Modellnummer=S660 Artikelnummer=S660-WS
general Modellreihe=31 Artikelname=20 Modellnummer=J310 Artikelnummer=J310-NEU
general Modellreihe=32 Artikelname=29 Modellnummer=J290 Artikelnummer=J290-WS
zub Modellnummer=Z1 Artikelnummer=FB-1 Zubehoername=9
zub Modellnummer=Z3 Artikelnummer=FB-3 Zubehoername=9
)";

// A test element of general row `index`, with that row's series.
std::unique_ptr<test::TestElement> GeneralElement(std::int32_t index) {
    // Rows count from 1 in the order they were published. The series is read from the table at the
    // time of the call, so a catalogue must be published before: row 2 of kCatalogue gives series
    // 31.
    auto element = std::make_unique<test::TestElement>();
    element->indexID = index;
    element->Modellreihe = static_cast<TModellReihe>(DataElementArray[index].Modellreihe());
    return element;
}

// Creators for the classes the cases' sub-elements get; each records the classes it was asked for.
class SubElementCreators {
public:
    // Both creators write to made through this, so the object must not move while they are
    // registered; made is declared before the scopes and thus outlives them.
    SubElementCreators()
        : jastel_(K::JastelTelvaDonsa, Creator(K::JastelTelvaDonsa)),
          skarno_(K::Skarno, Creator(K::Skarno)) {}
    std::vector<K> made;

private:
    ElementCreator Creator(K klasse) {
        // Checks on every call what loading hands to a creator: a reference that counts as empty
        // and no size. The object takes its series from the table row, not from klasse, so made is
        // the only trace of which class was asked for.
        return
            [this, klasse](const TElement& at, std::int32_t index, std::int32_t breite, std::int32_t hoehe) {
                EXPECT_TRUE(ElementIsEmpty(at));
                EXPECT_EQ(breite, 0);
                EXPECT_EQ(hoehe, 0);
                made.push_back(klasse);
                return GeneralElement(index);
            };
    }
    test::CreatorScope jastel_, skarno_;
};

// An element at (1,1,1) holding sub-elements of the given general rows, at poses 100, 200, ... in x.
std::unique_ptr<test::TestElement> Parent(const std::vector<std::int32_t>& subRows) {
    // Slots count from 1, hence the increment before use: rows {2, 3} land in slots 1 and 2 with x
    // at 100 and 200. The distinct x values let a test tell which pose belongs to which
    // sub-element after a removal.
    auto parent = std::make_unique<test::TestElement>();
    parent->ownPosition = test::Ref(1, 1, 1);
    for (const std::int32_t row : subRows) {
        const std::int32_t n = ++parent->SubElementCount;
        parent->SubElements[n] = GeneralElement(row);
        parent->SubElements[n]->ownPosition = test::Ref(1, 1, 1, n);
        parent->SubElementPos[n].Coord.x = 100.0F * static_cast<float>(n);
    }
    return parent;
}

// The plan and selection the removal of sub-elements updates, and the RAM drive the records go through.
class ElementRecordTest : public ::testing::Test {
protected:
    test::PlanScope plan;
    test::RamDriveScope drive;
};

// ---- Fields and versions -------------------------------------------------------------------------------

TEST_F(ElementRecordTest, FieldsReadBackAndAnEmptyRecordEndsWithSubElementCountZero) {
    // Nearly every field gets a value of its own, so two fields swapped between writing and
    // reading would show.
    test::TestElement element;
    element.breitenkuerzung = 1;
    element.HK_HK = 2;
    element.HK_SCH_H = 3;
    element.tiefenkuerzung = 4;
    element.sockelkuerzung = 5;
    element.pos3D.Coord = {10, 20, 30};
    element.posModyUser.Coord.z = 40;
    element.posModyLogik.Coord.x = -50;
    element.BBoxMesh = {0, 0, 0, 600, 2000, 580};
    element.BBox3D = {10, 20, 30, 610, 2020, 610};
    element.ownPosition = test::Ref(2, 3, 4);
    element.offenheit = -100;
    element.solloffenheit = 75;
    element.memberOfSet = true;
    element.memberOfSetElement = test::Ref(2, 3, 5);
    element.custombreite = 1234;
    element.customhoehe = 22000;
    element.Propertys = kPropertyDistanzRechts | kPropertyIstES90;

    const Bytes bytes = Saved(element);
    // Guards the offsets counted back from the end; the furthest one used is 33 bytes.
    ASSERT_GE(bytes.size(), 33u);
    EXPECT_EQ(bytes.front(), 24);
    // The count is a four-byte integer and the last thing in a record without sub-elements, which
    // is why the other tests can patch it from the end.
    EXPECT_EQ(Bytes(bytes.end() - 4, bytes.end()), (Bytes{0, 0, 0, 0})) << "SubElementCount 0, nothing after";
    float opening = 0;
    // Copied bytewise because the float may start at any offset in the buffer, where a direct
    // float access would not be allowed.
    std::memcpy(&opening, &bytes[bytes.size() - 33], sizeof opening);
    EXPECT_EQ(opening, -100.0F) << "the opening is stored as a float";

    test::TestElement copy;
    ASSERT_TRUE(LoadInto(copy, bytes));
    // Writing the copy again compares all stored fields in one step. A field the writer left out
    // would slip through here, so some are also compared directly below.
    EXPECT_EQ(Saved(copy), bytes);
    EXPECT_EQ(copy.offenheit, -100);
    EXPECT_EQ(copy.solloffenheit, 75);
    EXPECT_EQ(copy.Propertys, kPropertyDistanzRechts | kPropertyIstES90);
    EXPECT_EQ(copy.memberOfSetElement, test::Ref(2, 3, 5));
    EXPECT_EQ(copy.customhoehe, 22000);
    EXPECT_EQ(copy.SubElementCount, 0);
}

TEST_F(ElementRecordTest, VersionsNineteenToTwentyFourAreReadAndNoOthers) {
    test::TestElement element;
    // Only the version byte is patched, so this also shows that a record without sub-elements has
    // a body that all six accepted versions can read. The values 18 and 25 sit just outside the
    // range.
    Bytes bytes = Saved(element);
    for (const int version : {0, 18, 19, 20, 21, 22, 23, 24, 25, 255}) {
        bytes[0] = static_cast<std::uint8_t>(version);
        test::TestElement copy;
        EXPECT_EQ(LoadInto(copy, bytes), version >= 19 && version <= 24) << version;
    }
}

// Builds an old properties block by hand: the last 10 bytes, 6 of properties and 4 of count, are
// cut off and replaced by 3 and 4 bytes, so the record becomes three bytes shorter.
TEST_F(ElementRecordTest, PropertiesVersionOneHoldsOnlyTheDistanceStrips) {
    test::TestElement element;
    const Bytes bytes = Saved(element);
    // The properties block is the 6 bytes before the sub-element count; version 1 holds two Booleans.
    Bytes v1(bytes.begin(), bytes.end() - 10);
    // The version byte 1 comes first, then the two Booleans, both set.
    for (const std::uint8_t b : {1, 1, 1}) v1.push_back(b);
    // The sub-element count has to be put back, since it was cut off together with the properties.
    for (const std::uint8_t b : {0, 0, 0, 0}) v1.push_back(b);
    test::TestElement copy;
    ASSERT_TRUE(LoadInto(copy, v1));
    EXPECT_EQ(copy.Propertys, kPropertyDistanzLinks | kPropertyDistanzRechts);

    Bytes v3 = bytes;
    // The version is the first byte of the properties block, 10 bytes before the end; everything
    // else stays valid, so the failure can only come from it.
    v3[bytes.size() - 10] = 3;
    EXPECT_FALSE(LoadInto(copy, v3)) << "an unknown properties version";
}

TEST_F(ElementRecordTest, AStoredOpeningNoIntegerHoldsOrASubElementCountOutsideZeroToTwentyFiveFails) {
    test::TestElement element;
    const Bytes bytes = Saved(element);
    // Replaces the final four bytes with the given count, lowest byte first: 26 becomes 1A 00 00
    // 00. The cast to unsigned turns -1 into four bytes FF.
    const auto withCount = [&](std::int32_t count) {
        Bytes b(bytes.begin(), bytes.end() - 4);
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(count) >> (8 * i)));
        return b;
    };
    test::TestElement copy;
    // One above the highest allowed count and one below the lowest. Such a count must be refused
    // before it is used as a slot number.
    EXPECT_FALSE(LoadInto(copy, withCount(26)));
    EXPECT_FALSE(LoadInto(copy, withCount(-1)));
    // 1e10 lies beyond the 32-bit integer range of about 2.1e9 on either side, and NaN has no
    // integer value at all. Converting such a float is undefined in C++, so the loader has to test
    // it first.
    for (const float bad : {1e10F, -1e10F, __builtin_nanf("")}) {
        Bytes b = bytes;
        std::memcpy(&b[bytes.size() - 33], &bad, sizeof bad);
        EXPECT_FALSE(LoadInto(copy, b)) << bad;
    }
}

// ---- Sub-elements --------------------------------------------------------------------------------------

TEST(ElementRecordClasses, TheSubElementClassFollowsTheRecordVersion) {
    struct Case {
        std::uint8_t version, series;
        bool mirekParent;
        K klasse;
    };
    // Pairs around a threshold show where a series changes class: 66 has none in version 21,
    // Skarno in 22 and 23, and Jastel in 24. Series 64 becomes Mirek under a Mirek parent,
    // otherwise Zenta5. Series 78 gets Keine here although ElementKlasseOfSeries gives it
    // PlannerIntern, because such sub-elements have no record to read.
    const Case cases[] = {
        {24, 66, false, K::JastelTelvaDonsa},
        {23, 66, false, K::Skarno},
        {22, 66, false, K::Skarno},
        {21, 66, false, K::Keine},
        {19, 66, false, K::Keine},
        {24, 67, false, K::JastelTelvaDonsa},
        {22, 67, false, K::Keine},
        {21, 77, false, K::Skarno},
        {24, 77, false, K::Skarno},
        {20, 77, false, K::Keine},
        {20, 68, false, K::Skarno},
        {20, 69, false, K::Keine},
        {21, 69, false, K::Skarno},
        {20, 34, false, K::Keine},
        {21, 34, false, K::JastelTelvaDonsa},
        {19, 37, false, K::Keine},
        {19, 65, false, K::Ambrix},
        {24, 64, true, K::Mirek},
        {24, 64, false, K::Zenta5},
        {19, 64, true, K::Mirek},
        {24, 7, false, K::Mirek},
        {24, 1, false, K::Tesk3},
        {24, 0, false, K::Keine},
        {24, 46, false, K::Keine},
        {24, 78, false, K::Keine},
        {24, 79, false, K::Keine},
        {24, 72, false, K::AmbrixKommoden},
    };
    // The version and series are cast to int for the message, as a std::uint8_t would be printed
    // as a character.
    for (const Case& c : cases)
        EXPECT_EQ(SubElementKlasse(c.version, c.series, c.mirekParent), c.klasse)
            << "version " << int{c.version} << " series " << int{c.series} << " mirek " << c.mirekParent;
}

// Loads one and the same saved record three times with only its first byte changed, so the version
// of the outer record alone decides the class. In version 19 series 66 has no class, and the load
// fails without asking any creator.
TEST_F(ElementRecordTest, ASeries66SubElementIsJastelInVersion24SkarnoInVersion23AndRefusedInVersion19) {
    plan.catalogue.Publish(kCatalogue, test::RowOrder::AsGiven);
    SubElementCreators creators;
    auto parent = Parent({1});
    Bytes bytes = Saved(*parent);

    struct Case {
        std::uint8_t version;
        bool loads;
        std::vector<K> made;
    };
    for (const Case& c :
         {Case{24, true, {K::JastelTelvaDonsa}}, Case{23, true, {K::Skarno}}, Case{19, false, {}}}) {
        // The creators are shared by all cases, so the classes noted in the previous round must go
        // first.
        creators.made.clear();
        bytes[0] = c.version;
        test::TestElement copy;
        EXPECT_EQ(LoadInto(copy, bytes), c.loads) << int{c.version};
        EXPECT_EQ(creators.made, c.made) << int{c.version};
    }
}

TEST_F(ElementRecordTest, SubElementsRoundTripWithTheirPosesAndKeys) {
    plan.catalogue.Publish(kCatalogue, test::RowOrder::AsGiven);
    SubElementCreators creators;
    auto parent = Parent({1, 2});
    // This value is not in the catalogue; finding it in the copy proves that the sub-element's own
    // record was read and not just a new object made from its row.
    parent->SubElements[2]->HK_HK = 77;
    const Bytes bytes = Saved(*parent);

    test::TestElement copy;
    // The flag is shared by all loads, so one left set by an earlier load would spoil the check
    // below.
    ElementsChangedOnLoadReset();
    ASSERT_TRUE(LoadInto(copy, bytes));
    // Each key was found exactly in the unchanged catalogue, so nothing counts as changed.
    EXPECT_FALSE(ElementsChangedOnLoad);
    ASSERT_EQ(copy.SubElementCount, 2);
    EXPECT_EQ(copy.SubElements[1]->indexID, 1);
    EXPECT_EQ(copy.SubElements[2]->indexID, 2);
    EXPECT_EQ(copy.SubElements[2]->HK_HK, 77);
    EXPECT_EQ(copy.SubElementPos[2].Coord.x, 200.0F);
    EXPECT_EQ(Saved(copy), bytes);
    // Tries the record cut short and expects no shortened form to load, so a damaged file is
    // reported and not half accepted.
    EXPECT_TRUE(
        test::AcceptedTruncations(bytes, [](TFile& f) { return test::TestElement().load(f); }).empty());
}

TEST_F(ElementRecordTest, SubElementsOfSeries0And78AreHeadingsOnlyAndTheLaterOnesMoveUp) {
    plan.catalogue.Publish(kCatalogue, test::RowOrder::AsGiven);
    SubElementCreators creators;
    auto parent = Parent({2});
    // A planner-internal piece and a piece of no series before the general one.
    for (const TModellReihe series : {TMRPlannerIntern, TMRNix}) {
        auto sub = std::make_unique<test::TestElement>();
        sub->Modellreihe = series;
        sub->texts.modelNumber = "W";
        // The general sub-element must be moved out before its slot is assigned again, or the
        // assignment would destroy it. The count is raised last because the lines before it use
        // the old value as the slot number.
        parent->SubElements[parent->SubElementCount + 1] =
            std::move(parent->SubElements[parent->SubElementCount]);
        parent->SubElementPos[parent->SubElementCount + 1] = parent->SubElementPos[parent->SubElementCount];
        parent->SubElements[parent->SubElementCount] = std::move(sub);
        ++parent->SubElementCount;
    }
    const Bytes bytes = Saved(*parent);
    const Bytes onlyGeneral = Saved(*Parent({2}));
    // Each heading-only sub-element adds a pose (4 * 4 + 1 bytes or so) and a heading, but no record:
    // the whole stays far smaller than two records more.
    EXPECT_LT(bytes.size(), onlyGeneral.size() + 2 * 100);

    test::TestElement copy;
    ASSERT_TRUE(LoadInto(copy, bytes));
    ASSERT_EQ(copy.SubElementCount, 1);
    EXPECT_EQ(copy.SubElements[1]->indexID, 2);
    EXPECT_EQ(copy.SubElementPos[1].Coord.x, 100.0F) << "the pose moved up with it";
    // One call only: the two headings are read without a creator being asked.
    EXPECT_EQ(creators.made, (std::vector<K>{K::JastelTelvaDonsa}));
}

// The same two sub-elements are saved once under a third-level position and once under a
// second-level one. The copy is given no position, so the loader can tell the level only from the
// position in the record.
TEST_F(ElementRecordTest, AThirdLevelRecordThatHoldsSubElementsFails) {
    plan.catalogue.Publish(kCatalogue, test::RowOrder::AsGiven);
    SubElementCreators creators;
    auto parent = Parent({1, 2});
    parent->ownPosition = test::Ref(1, 1, 1, 1, 1);
    test::TestElement copy;
    EXPECT_FALSE(LoadInto(copy, Saved(*parent)));
    parent->ownPosition = test::Ref(1, 1, 1, 1);
    EXPECT_TRUE(LoadInto(copy, Saved(*parent))) << "the second level holds sub-elements";
}

// The stored order is J310, J290, S660. After the change the first is lost, the second is found
// under its new series 32, and the third is unchanged, so old slots 2 and 3 must become 1 and 2
// together with their poses.
TEST_F(ElementRecordTest, AReplacedSubElementIsReadThenRemovedAndAWeakMatchIsKept) {
    plan.catalogue.Publish(kCatalogue, test::RowOrder::AsGiven);
    SubElementCreators creators;
    auto parent = Parent({2, 3, 1});
    // Marks the middle sub-element, so that its record can be recognised after it has moved to
    // slot 1.
    parent->SubElements[2]->HK_HK = 33;
    const Bytes bytes = Saved(*parent);

    plan.catalogue.Publish(kChangedCatalogue, test::RowOrder::AsGiven);
    ElementsChangedOnLoadReset();
    test::TestElement copy;
    // The remaining sub-elements are renumbered below the parent's position, which the checks at
    // the end rely on.
    copy.ownPosition = test::Ref(1, 1, 1);
    ASSERT_TRUE(LoadInto(copy, bytes));
    EXPECT_TRUE(ElementsChangedOnLoad);
    // The record of the lost sub-element has to be read as well, because the next one starts only
    // after its last byte.
    EXPECT_EQ(creators.made.size(), 3u) << "every stored record was read";
    // J310-WS is now J310-NEU: no row has that article number, so a default row stood in and went. J290
    // changed series: found by both numbers, it stays.
    ASSERT_EQ(copy.SubElementCount, 2);
    // The pose x of 200 and the marker 33 both belong to stored slot 2, so object, record and pose
    // have stayed together.
    EXPECT_EQ(copy.SubElements[1]->indexID, 3);
    EXPECT_EQ(copy.SubElements[1]->HK_HK, 33);
    EXPECT_EQ(copy.SubElements[1]->ownPosition, test::Ref(1, 1, 1, 1)) << "renumbered";
    EXPECT_EQ(copy.SubElementPos[1].Coord.x, 200.0F);
    EXPECT_EQ(copy.SubElements[2]->indexID, 1);
    EXPECT_EQ(copy.SubElements[2]->ownPosition, test::Ref(1, 1, 1, 2));
}

// The table's default row may be of a series whose class reads another record: the stand-in reads the
// record with the class of the series it was stored with, and goes.
TEST_F(ElementRecordTest, AStandInReadsTheRecordWithTheClassOfItsStoredSeries) {
    plan.catalogue.Publish(kCatalogue, test::RowOrder::AsGiven);
    SubElementCreators creators;
    // Saved while J310-WS still exists, so the heading carries series 31 and its article number;
    // the next catalogue has neither that article nor another default row of series 31.
    const Bytes bytes = Saved(*Parent({2}));  // J310-WS of series 31

    // J310 renamed; the one default row left is of series 38, a Skarno series.
    plan.catalogue.Publish(
        "general Modellreihe=31 Artikelname=20 Modellnummer=J310 Artikelnummer=J310-NEU\n"
        "general Modellreihe=38 Artikelname=29 Modellnummer=S290 Artikelnummer=S290-WS\n",
        test::RowOrder::AsGiven);
    ElementsChangedOnLoadReset();
    test::TestElement copy;
    copy.ownPosition = test::Ref(1, 1, 1);
    ASSERT_TRUE(LoadInto(copy, bytes));
    EXPECT_EQ(creators.made, (std::vector<K>{K::JastelTelvaDonsa}));
    EXPECT_EQ(copy.SubElementCount, 0);
    EXPECT_TRUE(ElementsChangedOnLoad);
}

TEST_F(ElementRecordTest, ATesk3TableSubElementIsFoundAgainByItsKennungToo) {
    // Two rows that differ only in their Kennung: without it the second could not be told from the first.
    plan.catalogue.Publish(
        "tesk3 Modellreihe=13 Artikelname=1 Modellnummer=Z100 Artikelnummer=Z100-WS Kennung=Links\n"
        "tesk3 Modellreihe=13 Artikelname=1 Modellnummer=Z100 Artikelnummer=Z100-WS Kennung=Rechts\n",
        test::RowOrder::AsGiven);
    // These rows are in the tesk3 table, which GeneralElement does not read, so this creator sets
    // the series itself.
    const test::CreatorScope zenta1(K::Zenta1,
                                    [](const TElement&, std::int32_t index, std::int32_t, std::int32_t) {
                                        auto element = std::make_unique<test::TestElement>();
                                        element->indexID = index;
                                        element->Modellreihe = TMRZenta1;
                                        return element;
                                    });
    test::TestElement parent;
    parent.SubElementCount = 1;
    auto sub = std::make_unique<test::TestElement>();
    // Row 2 is the one with Kennung Rechts. A search by model and article number alone would stop
    // at row 1, and the check of indexID below would fail.
    sub->indexID = 2;
    sub->Modellreihe = TMRZenta1;
    parent.SubElements[1] = std::move(sub);

    ElementsChangedOnLoadReset();
    test::TestElement copy;
    ASSERT_TRUE(LoadInto(copy, Saved(parent)));
    ASSERT_EQ(copy.SubElementCount, 1);
    EXPECT_EQ(copy.SubElements[1]->indexID, 2);
    EXPECT_FALSE(ElementsChangedOnLoad);
}

// ---- Accessories ---------------------------------------------------------------------------------------

TEST_F(ElementRecordTest, AccessoriesNotFoundAgainAreGoneAndTheLaterOnesMoveUp) {
    plan.catalogue.Publish(kCatalogue, test::RowOrder::AsGiven);
    test::TestElement element;
    element.theZubehoer = std::make_unique<CZubElement>();
    for (const std::int32_t row : {1, 2, 3}) element.theZubehoer->AddZub(row, 1, TMRNix);
    const Bytes bytes = Saved(element);

    plan.catalogue.Publish(kChangedCatalogue, test::RowOrder::AsGiven);
    test::TestElement copy;
    copy.theZubehoer = std::make_unique<CZubElement>();
    ASSERT_TRUE(LoadInto(copy, bytes));
    ASSERT_EQ(copy.theZubehoer->zubCount, 2);
    EXPECT_EQ(copy.theZubehoer->Entry(1).zIndex, 1);
    EXPECT_EQ(copy.theZubehoer->Entry(2).zIndex, 2) << "FB-3 is row 2 of the changed table";
}

// Tesk3 rows with allowed lists of the word pool: row 1 allows master rows 2 and 3, row 2 none.
constexpr std::string_view kAllowedCatalogue = R"(
tesk3 Modellreihe=13 Artikelname=1 Modellnummer=Z100 Artikelnummer=Z100-WS ZubListe=2,3
tesk3 Modellreihe=13 Artikelname=1 Modellnummer=Z200 Artikelnummer=Z200-WS
zub Modellnummer=A Artikelnummer=X Modellreihe=13
zub Modellnummer=A Artikelnummer=X Modellreihe=14
zub Modellnummer=B Artikelnummer=Y Modellreihe=13
zub Modellnummer=C Artikelnummer=Z Modellreihe=13
)";

// The two parts of an entry that validation may change: the master row and the series. Quantities
// are not compared.
struct ZubState {
    std::int32_t zIndex;
    TModellReihe series;
    friend bool operator==(const ZubState&, const ZubState&) = default;
};

std::vector<ZubState> ZubStates(const CZubBasis& list) {
    std::vector<ZubState> out;
    // Entries count from 1 up to and including zubCount.
    for (std::int32_t i = 1; i <= list.zubCount; ++i)
        out.push_back({list.Entry(i).zIndex, list.Entry(i).Modellreihe});
    return out;
}

// Article 1 allows rows 2 and 3. Entry 1 is not allowed, but row 2 has the same model and article
// number, so it becomes row 2 and takes that row's series, Zenta2. Entry 3 stays as it is, and
// entry 4 has no allowed twin and goes. Article 2 has no list, so all three entries go.
TEST_F(ElementRecordTest, ValidateZubehoerKeepsAllowedEntriesMovesOthersToAnAllowedTwinAndDropsTheRest) {
    plan.catalogue.Publish(kAllowedCatalogue, test::RowOrder::AsGiven);
    struct Case {
        std::int32_t article;
        std::vector<ZubState> after;
    };
    for (const Case& c : {Case{1, {{2, TMRZenta2}, {3, TMRZenta1}}}, Case{2, {}}}) {
        test::TestElement element;
        element.indexID = c.article;
        // Every entry starts with series Zenta1, so the Zenta2 expected for the first one can only
        // come from the move to row 2.
        for (const std::int32_t row : {1, 3, 4}) element.theZubehoer->AddZub(row, 1, TMRZenta1);
        element.ValidateZubehoer();
        EXPECT_EQ(ZubStates(*element.theZubehoer), c.after) << "article " << c.article;
    }
}

}  // namespace
}  // namespace kv
