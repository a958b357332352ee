// Tests of the Tesk3 record: version 3 round trip through the RAM drive with accessories, options and a
// sub-element, version 2 with its width in cm, the option block of both versions, refused versions and the
// truncation sweep.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/tfile.h"
#include "elements/core/load_state.h"
#include "elements/core/zub_basis.h"
#include "elements/tesk3/tesk3_element.h"
#include "elements/tesk3/tesk3_sonder.h"
#include "support/element_classes_scope.h"
#include "support/ram_blocks.h"
#include "support/tesk3_plan.h"

namespace kv {
namespace {

using test::Bytes;
using test::SonderBits;

// The round trip test below adds accessories by the numbers 2, 1 and 2, so both rows have to stay
// and keep their order.
constexpr std::string_view kZubehoer =
    "tesk3zub Modellnummer=TZ09 Artikelnummer=TZ09-100 Zubehoername=9 BreiteN=100\n"
    "tesk3zub Modellnummer=TZ24 Artikelnummer=TZ24-100 Zubehoername=24 BreiteN=100\n";

// The option block of the pairs given, as a version writes them (1: ShortStrings, 2: UnicodeStrings).
// A count given stands in place of the number of pairs.
Bytes SonderBlock(std::uint8_t version, const std::vector<std::pair<std::string, std::string>>& pairs,
                  std::optional<std::int32_t> count = std::nullopt) {
    // The block is a version byte, a 32-bit count and the pairs, two texts each. The count is
    // written as given, so a test can announce 2 pairs and supply one, or announce -1. The &&
    // chain stops writing at the first call that fails.
    return test::RamWritten([&](TFile& f) {
        bool ok = f.PutByte(version) && f.PutInteger(count.value_or(static_cast<std::int32_t>(pairs.size())));
        for (const auto& [modell, artikel] : pairs)
            ok = ok && (version == 1 ? f.PutShortString(modell) && f.PutShortString(artikel)
                                     : f.PutUnicodeString(modell) && f.PutUnicodeString(artikel));
        return ok;
    });
}

class Tesk3ElementRecordTest : public ::testing::Test, protected test::Tesk3Plan {
protected:
    // Row 1 must allow 23 but not 21, because those two options share their texts and several
    // tests below depend on 23 being preferred.
    Tesk3ElementRecordTest() {
        // 1 a wardrobe allowing the options 0, 23 and 35, 2 a luggage compartment.
        Rows({{{"SonderErlaubt", "0,23,35"}}, {{"Artikelname", 20}}}, kZubehoer);
    }
    // Members are constructed after the Tesk3Plan base and before the constructor body, so Rows
    // already runs with both scopes in place. They are also torn down before the base.
    test::ElementClassesScope classes;
    test::RamDriveScope drive;
};

TEST_F(Tesk3ElementRecordTest, AnEmptyElementIsItsVersionTheElementRecordAndAnEmptyOptionBlock) {
    const auto element = Make(1);
    const Bytes bytes = test::Saved(*element);
    // One version byte in front and five bytes of option block at the end leave 254 bytes in
    // between.
    ASSERT_EQ(bytes.size(), 260u);
    EXPECT_EQ(bytes.at(0), kTesk3ElementVersion);
    EXPECT_EQ(bytes.at(1), 24) << "the element record follows";
    // The five bytes are the block's version 2 and a 32-bit count of zero.
    EXPECT_EQ(Bytes(bytes.end() - 5, bytes.end()), (Bytes{2, 0, 0, 0, 0})) << "option block v2, no pairs";

    const auto copy = Make(1);
    EXPECT_TRUE(test::LoadInto(*copy, bytes));
    EXPECT_EQ(test::Saved(*copy), bytes);
}

TEST_F(Tesk3ElementRecordTest, AccessoriesOptionsAndASubElementReadBackByteIdentical) {
    const auto element = Make(1, 0);
    element->ownPosition = test::Ref(1, 1, 1);
    element->custombreite = 730;
    element->sockelkuerzung = 30;
    // The numbers are unsorted and one is repeated, so a load that sorted or merged accessories
    // would fail the byte comparison.
    for (const std::int32_t zub : {2, 1, 2}) element->theZubehoer->AddZub(zub, 1, TMRTesk3Classic);
    // 21 and 23 are stored as two identical pairs, and the load has to give each its own bit. 21
    // and 43 are not in SonderErlaubt of row 1, so that list does not filter what is stored.
    for (const int bit : {0, 21, 23, 35, 43}) element->sonder.set(static_cast<std::size_t>(bit));
    // Sub-elements are counted from 1: with a count of 1 the only one sits in slot 1.
    element->SubElementCount = 1;
    element->SubElements[1] = Make(2);
    element->SubElements[1]->ownPosition = test::Ref(1, 1, 1, 1);
    element->SubElementPos[1].Coord.z = 112;
    const Bytes bytes = test::Saved(*element);

    const auto copy = Make(1);
    // The flag is global to the loads, so it is cleared first and can then only report on this
    // one.
    ElementsChangedOnLoadReset();
    ASSERT_TRUE(test::LoadInto(*copy, bytes));
    EXPECT_FALSE(ElementsChangedOnLoad);
    EXPECT_EQ(test::Saved(*copy), bytes);
    EXPECT_EQ(copy->custombreite, 730) << "version 3 keeps the width in the element record";
    EXPECT_EQ(SonderBits(copy->sonder), (std::vector<int>{0, 21, 23, 35, 43}));
    EXPECT_EQ(copy->theZubehoer->zubCount, 3);
    ASSERT_EQ(copy->SubElementCount, 1);
    // The copy was made without a sub-element, so the load has to create one of the right class.
    // typeid answers the dynamic type here because it is applied to a reference to a polymorphic
    // base.
    const TMorvelElement& sub = *copy->SubElements[1];
    EXPECT_EQ(typeid(sub), typeid(TTesk3Element));
    EXPECT_EQ(sub.indexID, 2);

    // Each shortened record is loaded into a new element, so nothing left by an earlier attempt
    // can help a later one. An empty result means that no shortened record was accepted.
    EXPECT_TRUE(test::AcceptedTruncations(bytes, [&](TFile& f) { return Make(1)->load(f); }).empty());
}

TEST_F(Tesk3ElementRecordTest, VersionTwoKeepsTheCustomWidthInCentimetresAndReadsShortStringOptions) {
    const auto base = Make(1);
    const Bytes sonder = SonderBlock(1, {{"A1000", "9P01"}, {"A1000", "9P36"}});
    // Assembles a version 2 record by hand: the version byte, the element record, the width in cm
    // as a 32-bit integer, then the option block.
    const auto v2 = [&](std::int32_t breiteCm) {
        Bytes bytes = test::RamWritten([&](TFile& f) {
            // The qualified call skips the override in the derived class, which would write a
            // whole version 3 record with its own version byte and option block.
            return f.PutByte(2) && base->TMorvelElement::save(f) && f.PutInteger(breiteCm);
        });
        bytes.insert(bytes.end(), sonder.begin(), sonder.end());
        return bytes;
    };
    const auto element = Make(1);
    ASSERT_TRUE(test::LoadInto(*element, v2(150)));
    // 150 cm x 10 = 1500 mm.
    EXPECT_EQ(element->custombreite, 1500);
    EXPECT_EQ(SonderBits(element->sonder), (std::vector<int>{0, 23}))
        << "9P36 takes the allowed bit of the two";
    EXPECT_EQ(test::Saved(*element).at(0), kTesk3ElementVersion) << "written back as version 3";

    // 300000000 cm x 10 is 3000000000 mm, above the 32-bit maximum of 2147483647, so the load has
    // to refuse it instead of wrapping around.
    EXPECT_FALSE(test::LoadInto(*Make(1), v2(300000000))) << "a width no 32-bit width in mm holds";
    EXPECT_TRUE(test::AcceptedTruncations(v2(150), [&](TFile& f) { return Make(1)->load(f); }).empty());
}

TEST_F(Tesk3ElementRecordTest, OnlyVersionsTwoAndThreeAreRead) {
    Bytes bytes = test::Saved(*Make(1));
    for (const std::uint8_t version : {0, 1, 4, 255}) {
        // Only the version byte changes. The rest stays a valid version 3 record, so a refusal can
        // only come from the version.
        bytes[0] = version;
        EXPECT_FALSE(test::LoadInto(*Make(1), bytes)) << int{version};
    }
}

TEST_F(Tesk3ElementRecordTest, EachStoredPairSetsOneBitAndWritesBackOnce) {
    struct Case {
        const char* what;
        std::uint8_t version;
        std::vector<std::pair<std::string, std::string>> pairs;
        std::vector<int> bits;
    };
    // Bits are listed in ascending order, not in the order they were set. For the shared pair
    // stored twice, the first takes the allowed 23 and the second the remaining 21. A pair that
    // matches no row, or whose bits are all taken, is dropped and the load still succeeds.
    const Case cases[] = {
        // 21 and 23 share their texts; row 1 allows 23.
        {"shared pair, the allowed bit", 2, {{"A1000", "9P36"}}, {23}},
        {"shared pair twice", 2, {{"A1000", "9P36"}, {"A1000", "9P36"}}, {21, 23}},
        {"shared pair, neither allowed: the lower", 1, {{"A1000", "9P26"}}, {16}},
        {"the empty keys of row 39", 2, {{"", ""}}, {39}},
        {"a pair of no row, and one pair too many",
         2,
         {{"A1000", "9PXX"}, {"A1000", "9P01"}, {"A1000", "9P01"}},
         {0}},
        {"no pairs", 1, {}, {}},
    };
    for (const Case& c : cases) {
        const auto element = Make(1);
        ASSERT_TRUE(test::RamRead(SonderBlock(c.version, c.pairs), [&](TFile& f) {
            return element->loadSonder(f);
        })) << c.what;
        EXPECT_EQ(SonderBits(element->sonder), c.bits) << c.what;
        // Written back, each bit is one pair, and the block reads to the same bits.
        const Bytes saved = test::RamWritten([&](TFile& f) { return element->saveSonder(f); });
        std::vector<std::pair<std::string, std::string>> pairs;
        // The expected pairs follow ascending bits and are always compared as a version 2 block,
        // including for the cases read from version 1.
        for (const int bit : c.bits)
            pairs.emplace_back(std::string(Tesk3Sonder(bit).modellnummer),
                               std::string(Tesk3Sonder(bit).artikelnummer));
        EXPECT_EQ(saved, SonderBlock(2, pairs)) << c.what;
        const auto again = Make(1);
        ASSERT_TRUE(test::RamRead(saved, [&](TFile& f) { return again->loadSonder(f); })) << c.what;
        EXPECT_EQ(again->sonder, element->sonder) << c.what;
    }
}

TEST_F(Tesk3ElementRecordTest, ABadOptionBlockIsRefused) {
    // One element takes all the refused blocks in turn, so its bits at the end show what the
    // refusals left behind.
    const auto element = Make(1);
    EXPECT_FALSE(test::RamRead(SonderBlock(3, {}), [&](TFile& f) { return element->loadSonder(f); }));
    EXPECT_FALSE(test::RamRead(SonderBlock(0, {}), [&](TFile& f) { return element->loadSonder(f); }));
    EXPECT_FALSE(test::RamRead(SonderBlock(2, {}, -1), [&](TFile& f) { return element->loadSonder(f); }))
        << "a negative count";
    // A failed read keeps the bits read before it.
    EXPECT_FALSE(test::RamRead(SonderBlock(2, {{"A1000", "9P01"}}, 2),
                               [&](TFile& f) { return element->loadSonder(f); }));
    // The count announced two pairs and only one follows: 9P01 sets bit 0, then reading the second
    // pair fails. A caller that gets false therefore cannot assume unchanged options.
    EXPECT_EQ(SonderBits(element->sonder), (std::vector<int>{0}));
    // Both versions are swept because their strings are stored in different formats and so break
    // off at different places.
    for (const std::uint8_t version : {1, 2}) {
        const Bytes block = SonderBlock(version, {{"A1000", "9P01"}, {"A1000", "9P18"}});
        EXPECT_TRUE(
            test::AcceptedTruncations(block, [&](TFile& f) { return Make(1)->loadSonder(f); }).empty())
            << int{version};
    }
}

}  // namespace
}  // namespace kv
