// Tests of the Mirek element: its series, option codes, sizes and next pose, side bevel, record and
// article lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/tfile.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/tesk3/dimension_tables.h"
#include "catalogue_texts.h"
#include "elements/core/article_list.h"
#include "elements/core/element_factory.h"
#include "elements/core/load_state.h"
#include "elements/core/zub_basis.h"
#include "elements/tesk3/mirek_element.h"
#include "elements/zubehoer/sonder_anf.h"
#include "support/element_classes_scope.h"
#include "support/golden.h"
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

// Catalogue rows and option rows are both counted from 1, and the tests name them by these bare
// numbers, so inserting a row in the middle shifts the expectations below.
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
    // The element stands alone, outside the plan's chains. A custom width of 0 is the starting
    // value that the load tests count on to tell a loaded width from an untouched one.
    static std::unique_ptr<TMirekElement> Mirek(std::int32_t row, std::int32_t customBreite = 0) {
        return std::make_unique<TMirekElement>(row, customBreite, TElement{});
    }
    test::ElementClassesScope classes;
    test::RamDriveScope drive;
};

TEST(MirekCodes, TheCodeTableByKindTypeDoorsFrontAndWidth) {
    struct Case {
        int kind, art, tueren, front, breite;
        std::string_view code;
    };
    // An empty code means that no option fits. Widths are matched by ranges with gaps: for kind 2
    // and type 47, 181 and 190 both give "8P72", 200 gives nothing and 315 gives "8P73". Kinds 3
    // and 7 get the same arguments that yield "8P27" for kind 1, so their empty result comes from
    // the kind alone.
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
    // The width is passed as int while the other four are narrowed to a byte: widths such as 315
    // and 344 would not fit into one.
    for (const Case& c : cases)
        EXPECT_EQ(
            MirekCodeText(static_cast<std::uint8_t>(c.kind), static_cast<std::uint8_t>(c.art),
                          static_cast<std::uint8_t>(c.tueren), static_cast<std::uint8_t>(c.front), c.breite),
            c.code)
            << c.kind << " " << c.art << " " << c.tueren << " " << c.front << " " << c.breite;
}

TEST_F(MirekElementTest, AChainOfSeries7MakesAMirekElementOfSeries64ThatKeepsItThroughItsRecord) {
    // The chain is of series 7, as its catalogue rows are, but the element built from it carries
    // series 64. Code that asks an element for its series therefore sees a different number from
    // code that asks its row.
    plan.Chain(1, 1, TMRMirek, 0);
    const std::unique_ptr<TMorvelElement> element = NewElementByIndex(test::Ref(1, 1, 1), 1, 0, 0);
    ASSERT_NE(element, nullptr);
    // typeid on a reference to a polymorphic object yields the dynamic type, so the comparison
    // demands exactly TMirekElement; a class derived from it would fail, which a dynamic_cast
    // would let through.
    const TMorvelElement& made = *element;
    ASSERT_EQ(typeid(made), typeid(TMirekElement));
    EXPECT_EQ(element->Modellreihe, TMRZenta6);
    EXPECT_EQ(ElementsHooks().lastTesk3Mesh.row.Artikelname(), 4) << "built by the Tesk3 builder";

    const Bytes bytes = test::Saved(*element);
    // The fixed size and the leading version byte pin the stored layout: a field added to the
    // record changes the size here and calls for a new version, since older records still have to
    // load.
    EXPECT_EQ(bytes.size(), 266u);
    EXPECT_EQ(bytes.at(0), kMirekElementVersion);
    const auto copy = Mirek(1);
    // The flag is global and may still be set from an earlier load, so it is cleared first; the
    // check after loading then speaks for this record alone.
    ElementsChangedOnLoadReset();
    ASSERT_TRUE(test::LoadInto(*copy, bytes));
    EXPECT_FALSE(ElementsChangedOnLoad);
    EXPECT_EQ(copy->Modellreihe, TMRZenta6);
    // Saving the copy again and comparing bytes covers the fields that the test does not name one
    // by one.
    EXPECT_EQ(test::Saved(*copy), bytes);
}

TEST_F(MirekElementTest, OptionNumbersAreTheLastTableRowOfTheArticlesCode) {
    // The first argument is the kind, the second the catalogue row. Row 1 has type 4 and front
    // 178, which gives "8P22" for kind 1; option rows 1 and 2 both carry that code and the search
    // ends with 2. Row 2 differs in its front of 5 and so leads to "8P32".
    EXPECT_EQ(MirekModellCode(1, 1), 2) << "8P22: the later of the two rows";
    EXPECT_EQ(MirekModellCode(1, 2), 3) << "8P32";
    EXPECT_EQ(MirekModellCode(2, 1), 0) << "8P09 has no row";
    EXPECT_EQ(FindMirekEntryByName("8P22", 2), 0) << "the kind must match too";
    EXPECT_TRUE(Mirek(1)->CanHoehenkuerzung());
    EXPECT_FALSE(Mirek(1)->CanTiefenkuerzung());
    // The catalogue has six rows. A row outside it raises an error instead of giving 0, because 0
    // already means that the code has no option row.
    EXPECT_THROW(MirekModellCode(1, 7), ERangeError);
}

TEST_F(MirekElementTest, ADepthCutKeepsTheOptionsLeastDepth) {
    const auto corner = Mirek(3);  // 590 mm deep, the option leaves at least 450
    std::string msg;
    EXPECT_EQ(corner->Tiefekuerzen(100, msg), 100);
    EXPECT_EQ(corner->Tiefe1(), 490);
    // The cut is measured from the full depth, not from the 490 mm left by the first call. Of the
    // 300 mm asked for, 590 - 450 = 140 are granted, and the return value tells the caller the
    // amount really cut.
    EXPECT_EQ(corner->Tiefekuerzen(300, msg), 140);
    // The second cut replaces the entry of the first one, so repeated calls do not pile up
    // options. The entry keeps the remaining depth of 450, not the 140 cut away.
    ASSERT_EQ(corner->Sonder.count, 1);
    EXPECT_EQ(corner->Sonder.entries[1].option, 6);
    EXPECT_EQ(corner->Sonder.entries[1].value2, 450);
}

TEST_F(MirekElementTest, SideBevelsFollowTheTypeAndTheDoorCode) {
    TKettenFehlerSet fehler;
    const auto corner = Mirek(3);  // door code 3
    EXPECT_TRUE(corner->Abschraegen_Seitlich(false, false, 0, 0, LRRechts, fehler))
        << "the corner's right side is its back bevel, never refused";
    ASSERT_EQ(corner->Sonder.count, 1);
    // Kind 4 with type 2 gives "8P47", which is option row 4.
    EXPECT_EQ(corner->Sonder.entries[1].option, 4);
    EXPECT_TRUE(fehler.Empty());

    const auto narrow = Mirek(4);  // door code 2
    // With door code 2 the left side is refused and the right side allowed. A refusal has to leave
    // the option list untouched, otherwise the element would be charged for a bevel it does not
    // have.
    EXPECT_FALSE(narrow->Abschraegen_Seitlich(false, false, 0, 0, LRLinks, fehler));
    EXPECT_TRUE(fehler.Contains(TKettenFehler::TKFAbschraegungFehlerOffeneSchrankTuerDachschraege));
    EXPECT_EQ(narrow->Sonder.count, 0);
    // Failures are added to the set passed in, so the allowed case gets a set of its own and the
    // next refusal another one; a leftover entry could otherwise satisfy a later check.
    TKettenFehlerSet rechts;
    EXPECT_TRUE(narrow->Abschraegen_Seitlich(false, false, 0, 0, LRRechts, rechts));
    EXPECT_EQ(narrow->Sonder.entries[1].option, 5);

    TKettenFehlerSet ohne;
    // A wardrobe of type 4 is refused with a different failure from the narrow one, so callers can
    // tell an element without side bevels from one whose doors stand in the way.
    EXPECT_FALSE(Mirek(1)->Abschraegen_Seitlich(false, false, 0, 0, LRLinks, ohne));
    EXPECT_TRUE(ohne.Contains(TKettenFehler::TKFNOSeitlichAbschraegung));
}

TEST_F(MirekElementTest, SizesComeFromTheRowAndTheNextPoseByType) {
    const auto shelf = Mirek(5, 730);
    EXPECT_EQ(shelf->Breite(), 1000) << "the row's width, not the custom one";
    // The custom width moves the next element although Breite still reports the row's 1000:
    // placing the neighbours and reporting the size draw on two different values.
    EXPECT_EQ(shelf->GetNextPosElement().Coord.x, 730.0f);
    EXPECT_EQ(shelf->Minimale_Breite(), 200);
    EXPECT_EQ(Mirek(1)->Hoehe(), 2360);

    const T3DObject corner = Mirek(3)->GetNextPosElement();
    // For the type 2 corner both offsets are looked up by the row's depth of 59 cm, one table
    // column for x and one for z, and the chain turns by -90 degrees.
    EXPECT_EQ(corner.Coord.x, static_cast<float>(GetDepthDimension(59, 31)));
    EXPECT_EQ(corner.Coord.z, static_cast<float>(GetDepthDimension(59, 32)));
    EXPECT_EQ(corner.gier, -90.0f);

    const T3DObject corner46 = Mirek(6)->GetNextPosElement();
    // Type 46 looks up its offset by the width of 100 cm instead and leaves the direction of the
    // chain as it was.
    EXPECT_EQ(corner46.Coord.x, static_cast<float>(GetWidthDimension(100, 14)));
    EXPECT_EQ(corner46.gier, 0.0f);
}

TEST_F(MirekElementTest, OlderRecordsReadTheCustomWidthTheirWay) {
    const auto base = Mirek(5, 730);
    // Builds a record of an older layout by hand: the version byte, the data element's part and,
    // where asked, a width of 85 in centimetres. The && chain stops at the first failed write.
    const auto record = [&](std::uint8_t version, bool breiteCm) {
        return test::RamWritten([&](TFile& f) {
            // The qualified call bypasses the virtual save, which would write the current Mirek
            // record with its own version byte instead of the base part alone.
            return f.PutByte(version) && base->TDataElement::save(f) && (!breiteCm || f.PutInteger(85));
        });
    };
    struct Case {
        std::uint8_t version;
        bool breiteCm;
        std::int32_t custombreite;
    };
    // Version 1 has no width of its own and loads as -1. Versions 2 and 3 store centimetres, so 85
    // becomes 850 mm. Version 4 adds nothing after the base part, and the 730 of the saved element
    // comes back from there.
    for (const Case& c : {Case{1, false, -1}, Case{2, true, 850}, Case{3, true, 850}, Case{4, false, 730}}) {
        // This element starts with a custom width of 0, a value that none of the cases expects, so
        // a width that load failed to set would show.
        const auto element = Mirek(5);
        ASSERT_TRUE(test::LoadInto(*element, record(c.version, c.breiteCm))) << int{c.version};
        EXPECT_EQ(element->custombreite, c.custombreite) << int{c.version};
        // A record cut short must be refused. A fresh element is made for each load, so nothing
        // read in one attempt can help the next.
        EXPECT_TRUE(test::AcceptedTruncations(record(c.version, c.breiteCm),
                                              [&](TFile& f) { return Mirek(5)->load(f); })
                        .empty())
            << int{c.version};
    }
    // These are the version numbers directly outside the range of 1 to 4; a record from either
    // side is rejected rather than read with a guessed layout.
    for (const std::uint8_t version : {0, 5}) EXPECT_FALSE(test::LoadInto(*Mirek(5), record(version, false)));
}

TEST_F(MirekElementTest, ItsSubElementsOfSeries64AreMirekElements) {
    const auto element = Mirek(1);
    // The count and the slot are set separately and the slots start at 1; a filled slot beyond the
    // count would not belong to the element.
    element->SubElementCount = 1;
    element->SubElements[1] = Mirek(5, 500);
    const Bytes bytes = test::Saved(*element);
    const auto copy = Mirek(1);
    ASSERT_TRUE(test::LoadInto(*copy, bytes));
    ASSERT_EQ(copy->SubElementCount, 1);
    const TMorvelElement& sub = *copy->SubElements[1];
    EXPECT_EQ(typeid(sub), typeid(TMirekElement));
    // Equal bytes also show that the sub-element's own data, such as its custom width of 500,
    // survived the round trip.
    EXPECT_EQ(test::Saved(*copy), bytes);
}

// ---- Article lines ---------------------------------------------------------------------------------

TEST(MirekLineTables, TheShelvesAnAccessoryHoldsByItsNameCode) {
    // The loop runs over the full range of a byte, so a code that gains a factor by accident is
    // caught too. The counter is an int because a byte would wrap from 255 to 0 and the loop would
    // not end.
    for (int name = 0; name <= 255; ++name) {
        std::int32_t want = 0;
        if (name == 9 || name == 10 || name == 47 || name == 48) want = 1;
        if (name == 78) want = 2;
        if (name == 79) want = 3;
        if (name == 80) want = 4;
        if (name == 81) want = 5;
        EXPECT_EQ(MirekKuerzungsFaktor(static_cast<std::uint8_t>(name)), want) << name;
    }
}

// Options: 1 the wardrobe's depth reduction "8P09", 2 an older shelf shortening, 3 its angle cut-out
// "8P70", 4 the cut-out's shelf shortening, 5 the last shelf shortening (the one priced), 6 its height
// reduction "8P22".
constexpr std::string_view kLinienOptionen =
    "sonder Modellnummer=S1 Artikelnummer=8P09 Kennung=Tiefe Name=45 Art=2 Minimum=400 Preis=3900\n"
    "sonder Modellnummer=S2 Artikelnummer=FK-ALT Kennung=FB-alt Name=53 Art=3 Preis=1000\n"
    "sonder Modellnummer=S3 Artikelnummer=8P70 Kennung=Winkel Name=58 Art=6 Preis=5900\n"
    "sonder Modellnummer=S4 Artikelnummer=WK Kennung=WB-kurz Name=57 Art=7 Preis=2100\n"
    "sonder Modellnummer=S5 Artikelnummer=FK Kennung=FB-kurz Name=53 Art=3 Preis=1900\n"
    "sonder Modellnummer=S6 Artikelnummer=8P22 Kennung=Hoehe Name=38 Art=1 Minimum=1800 Preis=4900\n"
    // Accessories of the shared table: 1 a shelf, 2 a drawer, 3 a pack of four shelves.
    "zub Modellnummer=Z1 Artikelnummer=FB-100 Text=Fachboden Modellreihe=64 Zubehoername=9 Farbe=2 "
    "BreiteN=100 HoeheN=2 TiefeN=54 Beschreibung=4 Preis=2690\n"
    "zub Modellnummer=Z2 Artikelnummer=SK-100 Text=Schubkasten Modellreihe=64 Zubehoername=5 Farbe=2 "
    "BreiteN=100 HoeheN=18 TiefeN=50 Preis=8900\n"
    "zub Modellnummer=Z3 Artikelnummer=FB4-100 Text=Fachbodenpaket Modellreihe=64 Zubehoername=80 Farbe=2 "
    "BreiteN=100 HoeheN=8 TiefeN=54 Preis=8900\n";

// The base constructor runs first and loads its six rows and options; the call of Rows below then
// replaces them. In tests of this class Mirek(1) is therefore the wardrobe "MI100-2D", and row 3
// is a shelf instead of a corner.
class MirekLinesTest : public MirekElementTest {
protected:
    MirekLinesTest() {
        // 1 a two-door wardrobe (type 4) with front 178, 2 a placeholder (type 70), 3 a shelf (type 8).
        Rows({{{"Modellreihe", 7},
               {"Modellnummer", "MI100"},
               {"Artikelnummer", "MI100-2D"},
               {"Kennung", "Mirek 2-trg."},
               {"Artikelname", 4},
               {"Beschreibung", 3},
               {"Front", 178}},
              {{"Modellreihe", 7}, {"Artikelnummer", "MI-PH"}, {"Artikelname", 70}},
              {{"Modellreihe", 7}, {"Artikelnummer", "MI-MR"}, {"Artikelname", 8}}},
             kLinienOptionen);
    }
    // The wardrobe reduced in depth by 100 mm, with the accessories.
    static std::unique_ptr<TMirekElement> Gekuerzt(std::initializer_list<std::int32_t> zub) {
        auto element = Mirek(1);
        std::string msg;
        // The option asks for at least 400 mm and 590 - 100 = 490 remain, so the full cut is
        // granted. The check guards the tests that build on a reduced element.
        EXPECT_EQ(element->Tiefekuerzen(100, msg), 100);
        // Accessories are added one piece at a time, so a row given several times tests the
        // merging of equal pieces; AddZub with a larger quantity would hide it.
        for (const std::int32_t row : zub) element->theZubehoer->AddZub(row, 1, TMRZenta6);
        return element;
    }
    TArticleList Lines(TMorvelElement& element, bool haserror = false) {
        TArticleList list;
        ArticleListClear(list);
        element.FillArticleList(list, {ALF_Screen}, haserror, 1);
        return list;
    }
    // The defaulted comparison lets whole vectors be compared at once, which checks the order and
    // the number of the lines together with their contents.
    struct Zeile {
        std::string artikel;
        std::int32_t anzahl;
        friend bool operator==(const Zeile&, const Zeile&) = default;
    };
    static std::vector<Zeile> Zeilen(TArticleList& list) {
        std::vector<Zeile> zeilen;
        for (std::int32_t n = 1; n <= list.count; ++n) {
            const TArticleListItem& line = ArticleListLine(list, n);
            zeilen.push_back({line.articleNumber, line.quantity});
        }
        return zeilen;
    }
};

TEST_F(MirekLinesTest, ShelvesOfAReducedElementBringOneShorteningLinePerShelf) {
    // Shelf row 1 is given three times with a drawer in between, yet it makes one line at its
    // first place. The shortenings follow directly: 3 shelves times factor 1 give 3. The drawer's
    // name code 5 has factor 0 and brings none, and one pack with name code 80 brings 1 times 4.
    const auto element = Gekuerzt({1, 1, 2, 1, 3});
    TArticleList list = Lines(*element);
    EXPECT_EQ(Zeilen(list), (std::vector<Zeile>{{"MI100-2D", 1},
                                                {"8P09", 1},
                                                {"FB-100", 3},
                                                {"FK", 3},
                                                {"SK-100", 1},
                                                {"FB4-100", 1},
                                                {"FK", 4}}))
        << "three equal shelves, a drawer without a shortening, a pack of four";
    EXPECT_TRUE(list.specialManufacture);

    // Two packs double their shortenings; an angle cut-out adds the cut-out's own.
    element->theZubehoer->AddZub(3, 1, TMRZenta6);
    TKettenFehlerSet fehler;
    // The cut-out becomes an option line of its own and also adds a second shortening line behind
    // the shelves: 3 for the single ones and 2 packs times 4 = 8 for the packs, the same
    // quantities as "FK".
    ASSERT_TRUE(element->Winkelausschnitt(fehler));
    list = Lines(*element);
    EXPECT_EQ(Zeilen(list), (std::vector<Zeile>{{"MI100-2D", 1},
                                                {"8P09", 1},
                                                {"8P70", 1},
                                                {"FB-100", 3},
                                                {"FK", 3},
                                                {"WK", 3},
                                                {"SK-100", 1},
                                                {"FB4-100", 2},
                                                {"FK", 8},
                                                {"WK", 8}}));

    // Without a reduction the shelves are listed alone, and nothing is special manufacture.
    const auto plain = Mirek(1);
    // One entry with a quantity of 3 gives the same line as three entries of one piece.
    plain->theZubehoer->AddZub(1, 3, TMRZenta6);
    list = Lines(*plain);
    EXPECT_EQ(Zeilen(list), (std::vector<Zeile>{{"MI100-2D", 1}, {"FB-100", 3}}));
    EXPECT_FALSE(list.specialManufacture);
}

TEST_F(MirekLinesTest, EveryLineInFull) {
    const auto element = Gekuerzt({1, 2, 1});
    TKettenFehlerSet fehler;
    ASSERT_TRUE(element->Winkelausschnitt(fehler));
    TArticleList list = Lines(*element, true);
    std::string out;
    for (std::int32_t n = 1; n <= list.count; ++n) out += ArticleLineText(ArticleListLine(list, n)) + "\n";
    // The golden file holds the text of the complete list, so a deliberate change to any line text
    // has to be made there as well; the checks below pin the fields whose values need a reason.
    EXPECT_TRUE(test::MatchesGolden(out, "tesk3/golden/mirek_element_lines.txt"));

    // The main line: the series the element carries (64, though its row is of series 7), the Mirek
    // factor, and a long text that joins the depth and the colour with "; ".
    const TArticleListItem& main = ArticleListLine(list, 1);
    EXPECT_EQ(main.series, TMRZenta6);
    EXPECT_EQ(main.calcFactorIndex, CF_Mirek);
    EXPECT_EQ(main.unitPrice, 79900);
    EXPECT_EQ(main.name, "Mirek 2-trg.");
    // The main line states the catalogue depth of 590 mm although the element was cut to 490; the
    // reduction shows in its own option line.
    EXPECT_EQ(main.text, "Alpinweiß; 1000-2360-590 mm");
    EXPECT_NE(main.longText.find("Tiefe: 590 mm; Farbe:Alpinweiß;Frontauflage:Leisten"), std::string::npos)
        << main.longText;
    // The lines run main, "8P09", "8P70", the merged shelves, then "FK", which makes the
    // shortening number 5.
    const TArticleListItem& shortening = ArticleListLine(list, 5);
    EXPECT_EQ(shortening.modelNumber, "S5") << "the last shelf shortening of the table";
    EXPECT_EQ(shortening.calcFactorIndex, CF_Sonder);
    EXPECT_EQ(shortening.lineKind, 2);
    EXPECT_TRUE(shortening.error);
}

TEST_F(MirekLinesTest, SubElementsAndElementsNotListedAddNoLines) {
    const auto element = Mirek(1);
    element->SubElementCount = 1;
    element->SubElements[1] = Mirek(3, 500);
    TArticleList list = Lines(*element);
    EXPECT_EQ(Zeilen(list), (std::vector<Zeile>{{"MI100-2D", 1}})) << "the sub-element is not asked";

    const auto placeholder = Mirek(2, 500);
    placeholder->theZubehoer->AddZub(1, 2, TMRZenta6);
    // The option is put in directly and checked, so the empty list below is due to type 70 and not
    // to an element that had nothing to list.
    ASSERT_TRUE(AddSonder(placeholder->Sonder, 1, 0, 100));
    list = Lines(*placeholder);
    EXPECT_EQ(list.count, 0);
    EXPECT_FALSE(list.specialManufacture);

    // Outside a set this element would list its main line, the depth option, the shelf and a
    // shortening, so the single flag suppresses all four.
    const auto member = Gekuerzt({1});
    member->memberOfSet = true;
    list = Lines(*member);
    EXPECT_EQ(list.count, 0) << "a member of an article set";
}

TEST_F(MirekLinesTest, ARowTheCatalogueLacksStopsTheElementBeforeItsFirstLine) {
    // Accessory row 9 does not exist in a table of three. It is accepted when added and noticed
    // when the lines are made; the empty list afterwards shows that the rows are looked up before
    // the main line is written, so no half-listed element remains.
    const auto zub = Gekuerzt({1, 9});
    TArticleList list;
    ArticleListClear(list);
    EXPECT_THROW(zub->FillArticleList(list, {ALF_Screen}, false, 1), ERangeError);
    EXPECT_EQ(list.count, 0);

    const auto option = Mirek(1);
    // Option 150 lies far beyond the six option rows. The list from above can be used again
    // because the first failure left it empty.
    ASSERT_TRUE(AddSonder(option->Sonder, 150, 0, 0));
    EXPECT_THROW(option->FillArticleList(list, {ALF_Screen}, false, 1), ERangeError);
    EXPECT_EQ(list.count, 0);
}

}  // namespace
}  // namespace kv
