// Tests of the Mirek element: its series, option codes, sizes and next pose, side bevel and record.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "base/tfile.h"
#include "catalogue/dimension_tables.h"
#include "elements/element_factory.h"
#include "elements/load_state.h"
#include "elements/mirek_element.h"
#include "elements/sonder_anf.h"
#include "support/element_classes_scope.h"
#include "support/ram_blocks.h"
#include "support/tesk3_plan.h"

namespace kv {
namespace {

using test::Bytes;

// Option rows: 1 "8P22" of kind 1 twice (the later one counts), 3 "8P32", 4 the corner's side bevel
// "8P47" (kind 4), 5 the side bevel of a narrow wardrobe "8P50" (kind 8), 6 "8P07" (kind 2).
constexpr std::string_view kOptionen =
    "sonder Modellnummer=S1 Artikelnummer=8P22 Art=1\n"
    "sonder Modellnummer=S2 Artikelnummer=8P22 Art=1\n"
    "sonder Modellnummer=S3 Artikelnummer=8P32 Art=1\n"
    "sonder Modellnummer=S4 Artikelnummer=8P47 Art=4\n"
    "sonder Modellnummer=S5 Artikelnummer=8P50 Art=8\n"
    "sonder Modellnummer=S6 Artikelnummer=8P07 Art=2 Minimum=450\n";

// Tests name catalogue rows and option rows by number, counted from 1 in the order the constructor
// passes them, so a row inserted in the middle shifts the numbers used in the tests below. An
// option number of 0 stands for no matching row.
class MirekElementTest : public ::testing::Test, protected test::Tesk3Plan {
protected:
    MirekElementTest() {
        // 1 a wardrobe (type 4, door code 12, front 178), 2 the same with front 5, 3 a corner (type 2)
        // with door code 3, 4 a narrow wardrobe (type 56, front 1) with door code 2, 5 a shelf (type 8), 6
        // type 46.
        Rows({{{"Modellreihe", 7}, {"Artikelnummer", "M1"}, {"Artikelname", 4}, {"Front", 178}},
              {{"Modellreihe", 7}, {"Artikelnummer", "M2"}, {"Artikelname", 4}, {"Front", 5}},
              {{"Modellreihe", 7}, {"Artikelnummer", "M3"}, {"Artikelname", 2}, {"TuerenAnzahl", 3}},
              {{"Modellreihe", 7},
               {"Artikelnummer", "M4"},
               {"Artikelname", 56},
               {"TuerenAnzahl", 2},
               {"Front", 1}},
              {{"Modellreihe", 7}, {"Artikelnummer", "M5"}, {"Artikelname", 8}},
              {{"Modellreihe", 7}, {"Artikelnummer", "M6"}, {"Artikelname", 46}}},
             kOptionen);
    }
    // Builds the element straight from a row, without chain or factory, so a test sees only what
    // the constructor and the row supply. The caller owns the result.
    static std::unique_ptr<TMirekElement> Mirek(std::int32_t row, std::int32_t customBreite = 0) {
        return std::make_unique<TMirekElement>(row, customBreite, TElement{});
    }
    test::ElementClassesScope classes;
    test::RamDriveScope drive;
};

// Needs no fixture: the code follows from the five arguments alone, and an empty text means there
// is no code for that combination.
TEST(MirekCodes, TheCodeTableByKindTypeDoorsFrontAndWidth) {
    struct Case {
        int kind, art, tueren, front, breite;
        std::string_view code;
    };
    // The cases pair inputs that differ in one deciding value. Kind 1, type 4, doors 12 gives
    // "8P22" with front 178 but "8P32" with front 5. Kind 2, type 47 goes by width: 181 and 190
    // share "8P72", 200 has none, 315 gives "8P73". Kinds 3 and 7 give nothing for the very
    // arguments that make "8P27" under kind 1.
    const Case cases[] = {
        {1, 2, 12, 1, 100, "8P27"}, {1, 2, 12, 7, 100, "8P37"},   {1, 47, 12, 178, 100, "8P28"},
        {1, 3, 12, 9, 100, "8P38"}, {1, 4, 12, 178, 100, "8P22"}, {1, 4, 12, 5, 100, "8P32"},
        {1, 56, 3, 1, 50, "8P21"},  {1, 56, 22, 2, 50, "8P36"},   {1, 4, 15, 1, 100, ""},
        {2, 2, 0, 0, 0, "8P07"},    {2, 46, 0, 0, 0, "8P08"},     {2, 4, 0, 0, 0, "8P09"},
        {2, 47, 0, 0, 181, "8P72"}, {2, 47, 0, 0, 190, "8P72"},   {2, 47, 0, 0, 200, ""},
        {2, 47, 0, 0, 315, "8P73"}, {2, 47, 0, 0, 344, "8P74"},   {2, 56, 19, 0, 0, "8P03"},
        {2, 56, 13, 0, 0, ""},      {4, 2, 0, 0, 0, "8P47"},      {4, 45, 0, 0, 0, "8P48"},
        {4, 4, 0, 0, 0, "8P41"},    {4, 47, 0, 0, 226, "8P83"},   {4, 56, 2, 0, 0, "8P41"},
        {4, 56, 21, 0, 0, "8P45"},  {5, 56, 20, 178, 0, "8P54"},  {5, 56, 20, 4, 0, "8P64"},
        {5, 4, 20, 4, 0, ""},       {6, 47, 0, 0, 0, "8P70"},     {6, 1, 0, 0, 0, ""},
        {8, 56, 2, 1, 0, "8P50"},   {8, 56, 3, 6, 0, "8P60"},     {8, 56, 12, 1, 0, ""},
        {8, 4, 2, 1, 0, ""},        {3, 2, 12, 1, 100, ""},       {7, 2, 12, 1, 100, ""},
    };
    // The width stays an int because values such as 315 do not fit a byte. The message prints the
    // uncast ints, since a std::uint8_t would be streamed as a character.
    for (const Case& c : cases)
        EXPECT_EQ(
            MirekCodeText(static_cast<std::uint8_t>(c.kind), static_cast<std::uint8_t>(c.art),
                          static_cast<std::uint8_t>(c.tueren), static_cast<std::uint8_t>(c.front), c.breite),
            c.code)
            << c.kind << " " << c.art << " " << c.tueren << " " << c.front << " " << c.breite;
}

TEST_F(MirekElementTest, AChainOfSeries7MakesAMirekElementOfSeries64ThatKeepsItThroughItsRecord) {
    plan.Chain(1, 1, TMRMirek, 0);
    const std::unique_ptr<TMorvelElement> element = NewElementByIndex(test::Ref(1, 1, 1), 1, 0, 0);
    ASSERT_NE(element, nullptr);
    // typeid on a reference to a polymorphic object yields its dynamic type, so this accepts
    // exactly TMirekElement and no class derived from it.
    const TMorvelElement& made = *element;
    ASSERT_EQ(typeid(made), typeid(TMirekElement));
    EXPECT_EQ(element->Modellreihe, TMRZenta6);
    EXPECT_EQ(ElementsHooks().lastTesk3Mesh.row.Artikelname(), 4) << "built by the Tesk3 builder";

    const Bytes bytes = test::Saved(*element);
    EXPECT_EQ(bytes.size(), 266u);
    EXPECT_EQ(bytes.at(0), kMirekElementVersion);
    const auto copy = Mirek(1);
    // The flag is global, so it is reset right before the load; otherwise a change noted by
    // earlier work could be taken for one of this load.
    ElementsChangedOnLoadReset();
    ASSERT_TRUE(test::LoadInto(*copy, bytes));
    EXPECT_FALSE(ElementsChangedOnLoad);
    EXPECT_EQ(copy->Modellreihe, TMRZenta6);
    // Saving the copy again and comparing bytes covers every stored field at once, without naming
    // them.
    EXPECT_EQ(test::Saved(*copy), bytes);
}

// MirekModellCode takes the kind first and the catalogue row second. Kind 1 with row 2 (front 5)
// leads to "8P32" and so to option row 3; kind 1 with row 7 throws, as the catalogue has six rows.
TEST_F(MirekElementTest, OptionNumbersAreTheLastTableRowOfTheArticlesCode) {
    EXPECT_EQ(MirekModellCode(1, 1), 2) << "8P22: the later of the two rows";
    EXPECT_EQ(MirekModellCode(1, 2), 3) << "8P32";
    EXPECT_EQ(MirekModellCode(2, 1), 0) << "8P09 has no row";
    EXPECT_EQ(FindMirekEntryByName("8P22", 2), 0) << "the kind must match too";
    EXPECT_TRUE(Mirek(1)->CanHoehenkuerzung());
    EXPECT_FALSE(Mirek(1)->CanTiefenkuerzung());
    EXPECT_THROW(MirekModellCode(1, 7), ERangeError);
}

TEST_F(MirekElementTest, ADepthCutKeepsTheOptionsLeastDepth) {
    const auto corner = Mirek(3);  // 590 mm deep, the option leaves at least 450
    std::string msg;
    EXPECT_EQ(corner->Tiefekuerzen(100, msg), 100);
    EXPECT_EQ(corner->Tiefe1(), 490);
    // The second cut is measured from the full 590 mm, not from the 490 left by the first: 590 -
    // 450 = 140 is the most that can go, so 300 is reduced to 140.
    EXPECT_EQ(corner->Tiefekuerzen(300, msg), 140);
    // The second cut replaces the entry of the first instead of adding another. Its value2 of 450
    // equals both the remaining depth, 590 - 140, and the option's Minimum.
    ASSERT_EQ(corner->Sonder.count, 1);
    EXPECT_EQ(corner->Sonder.entries[1].option, 6);
    EXPECT_EQ(corner->Sonder.entries[1].value2, 450);
}

TEST_F(MirekElementTest, SideBevelsFollowTheTypeAndTheDoorCode) {
    TKettenFehlerSet fehler;
    const auto corner = Mirek(3);  // door code 3
    EXPECT_TRUE(corner->Abschraegen_Seitlich(false, false, 0, 0, LRRechts, fehler))
        << "the corner's right side is its back bevel, never refused";
    // A corner of type 2 has the code "8P47" for kind 4, which is option row 4.
    ASSERT_EQ(corner->Sonder.count, 1);
    EXPECT_EQ(corner->Sonder.entries[1].option, 4);
    EXPECT_TRUE(fehler.Empty());

    const auto narrow = Mirek(4);  // door code 2
    // The left side is refused with an error and must leave no option entry behind; the right side
    // of the same element then succeeds and records option 5, "8P50".
    EXPECT_FALSE(narrow->Abschraegen_Seitlich(false, false, 0, 0, LRLinks, fehler));
    EXPECT_TRUE(fehler.Contains(TKettenFehler::TKFAbschraegungFehlerOffeneSchrankTuerDachschraege));
    EXPECT_EQ(narrow->Sonder.count, 0);
    TKettenFehlerSet rechts;
    EXPECT_TRUE(narrow->Abschraegen_Seitlich(false, false, 0, 0, LRRechts, rechts));
    EXPECT_EQ(narrow->Sonder.entries[1].option, 5);

    TKettenFehlerSet ohne;
    // A type 4 wardrobe is refused for another reason than the narrow one, so the error differs as
    // well.
    EXPECT_FALSE(Mirek(1)->Abschraegen_Seitlich(false, false, 0, 0, LRLinks, ohne));
    EXPECT_TRUE(ohne.Contains(TKettenFehler::TKFNOSeitlichAbschraegung));
}

TEST_F(MirekElementTest, SizesComeFromTheRowAndTheNextPoseByType) {
    const auto shelf = Mirek(5, 730);
    EXPECT_EQ(shelf->Breite(), 1000) << "the row's width, not the custom one";
    // The custom width is not lost: Breite() answers with the row's 1000, while the next element
    // starts after the custom 730.
    EXPECT_EQ(shelf->GetNextPosElement().Coord.x, 730.0f);
    EXPECT_EQ(shelf->Minimale_Breite(), 200);
    EXPECT_EQ(Mirek(1)->Hoehe(), 2360);

    const T3DObject corner = Mirek(3)->GetNextPosElement();
    // The table is asked in centimetres, 59 for the 590 mm depth. A type 2 corner takes both
    // offsets from the depth and turns the chain by -90 degrees.
    EXPECT_EQ(corner.Coord.x, static_cast<float>(GetDepthDimension(59, 31)));
    EXPECT_EQ(corner.Coord.z, static_cast<float>(GetDepthDimension(59, 32)));
    EXPECT_EQ(corner.gier, -90.0f);

    const T3DObject corner46 = Mirek(6)->GetNextPosElement();
    // Type 46 takes its offset from the width instead, 100 for 1000 mm, and does not turn the
    // chain.
    EXPECT_EQ(corner46.Coord.x, static_cast<float>(GetWidthDimension(100, 14)));
    EXPECT_EQ(corner46.gier, 0.0f);
}

TEST_F(MirekElementTest, OlderRecordsReadTheCustomWidthTheirWay) {
    const auto base = Mirek(5, 730);
    // The qualified call writes the base record alone, bypassing the override, so the version byte
    // and the optional centimetre width can be set freely around it.
    const auto record = [&](std::uint8_t version, bool breiteCm) {
        return test::RamWritten([&](TFile& f) {
            return f.PutByte(version) && base->TDataElement::save(f) && (!breiteCm || f.PutInteger(85));
        });
    };
    struct Case {
        std::uint8_t version;
        bool breiteCm;
        std::int32_t custombreite;
    };
    // Version 1 ends up with -1, whatever the base held. Versions 2 and 3 read the extra 85 cm as
    // 850 mm, overriding the 730 in the base record. Version 4 has no extra field and keeps the
    // 730.
    for (const Case& c : {Case{1, false, -1}, Case{2, true, 850}, Case{3, true, 850}, Case{4, false, 730}}) {
        const auto element = Mirek(5);
        ASSERT_TRUE(test::LoadInto(*element, record(c.version, c.breiteCm))) << int{c.version};
        EXPECT_EQ(element->custombreite, c.custombreite) << int{c.version};
        // An empty list means that no shortened form of the record was accepted.
        EXPECT_TRUE(test::AcceptedTruncations(record(c.version, c.breiteCm),
                                              [&](TFile& f) { return Mirek(5)->load(f); })
                        .empty())
            << int{c.version};
    }
    // 0 and 5 lie just outside the versions read above and must be refused.
    for (const std::uint8_t version : {0, 5}) EXPECT_FALSE(test::LoadInto(*Mirek(5), record(version, false)));
}

TEST_F(MirekElementTest, ItsSubElementsOfSeries64AreMirekElements) {
    const auto element = Mirek(1);
    element->SubElementCount = 1;
    // Sub-elements are counted from 1, and the count must be set along with the slot.
    element->SubElements[1] = Mirek(5, 500);
    const Bytes bytes = test::Saved(*element);
    // The copy starts without sub-elements, so the load itself has to create one and choose its
    // class.
    const auto copy = Mirek(1);
    ASSERT_TRUE(test::LoadInto(*copy, bytes));
    ASSERT_EQ(copy->SubElementCount, 1);
    const TMorvelElement& sub = *copy->SubElements[1];
    EXPECT_EQ(typeid(sub), typeid(TMirekElement));
    EXPECT_EQ(test::Saved(*copy), bytes);
}

}  // namespace
}  // namespace kv
