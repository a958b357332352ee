// Tests of the series classes on the Tesk3 table: which series makes which class, the accessory test on
// load, and the handle bars of a Zenta 2 wardrobe.
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>
#include <vector>

#include "elements/core/element_factory.h"
#include "elements/core/load_state.h"
#include "elements/core/zub_basis.h"
#include "elements/tesk3/tesk3_series.h"
#include "support/element_classes_scope.h"
#include "support/ram_blocks.h"
#include "support/tesk3_plan.h"

namespace kv {
namespace {

using test::Bytes;

// Fixture for the series classes. Its base supplies the row builder, the plan and Make, so a test
// writes its catalogue rows first and then creates elements that refer to them by row number.
class Tesk3SeriesTest : public ::testing::Test, protected test::Tesk3Plan {
protected:
    test::ElementClassesScope classes;
    test::RamDriveScope drive;
};

// klasse can be a reference because type_info objects live until the program ends.
struct SeriesCase {
    TModellReihe series;
    const std::type_info& klasse;
};
// Twelve series map to six classes: Zenta2 shares its class with Zenta22, Zenta3AZ with WennsbyAZ,
// Zenta5 with Zenta6, and the four TESK rows all make TTESK4Element. Two tests loop over this
// table, so a row added here is checked for its class and for loading.
const SeriesCase kSeriesCases[] = {
    {TMRZenta1, typeid(TZenta1Element)},      {TMRZenta2, typeid(TZenta2Element)},
    {TMRZenta22, typeid(TZenta2Element)},     {TMRZenta3AZ, typeid(TZenta3AZElement)},
    {TMRWennsbyAZ, typeid(TZenta3AZElement)}, {TMRHolmby, typeid(THolmbyElement)},
    {TMRZenta5, typeid(TZenta5Element)},      {TMRZenta6, typeid(TZenta5Element)},
    {TMRTESK4_1, typeid(TTESK4Element)},      {TMRTESK4_7, typeid(TTESK4Element)},
    {TMRTESK4_8, typeid(TTESK4Element)},      {TMRTESK5, typeid(TTESK4Element)},
};

TEST_F(Tesk3SeriesTest, EachSeriesMakesItsClassWithTheRowsSeriesAndTheUsersWidth) {
    for (const SeriesCase& c : kSeriesCases) {
        // The row and the chain below must name the same series. Article 8 takes a custom width,
        // which lets the 730 passed in be read back.
        Rows({{{"Modellreihe", static_cast<int>(c.series)}, {"Artikelname", 8}}});
        plan.Chain(1, 1, c.series, 0);
        const std::unique_ptr<TMorvelElement> element = NewElementByIndex(test::Ref(1, 1, 1), 1, 730, 0);
        ASSERT_NE(element, nullptr) << int{c.series};
        // typeid of a dereferenced polymorphic object gives the dynamic type, so an element made
        // as the plain base class would fail the comparison.
        const TMorvelElement& made = *element;
        EXPECT_EQ(typeid(made), c.klasse) << int{c.series};
        EXPECT_EQ(element->Modellreihe, c.series);
        EXPECT_EQ(element->custombreite, 730);
    }
}

TEST_F(Tesk3SeriesTest, LoadingDropsAnAccessoryTheArticleNoLongerAllowsAndRoundTripsTheRest) {
    for (const SeriesCase& c : kSeriesCases) {
        // The row allows shared accessory 1 only; the element carries 1 and 2.
        Rows({{{"Modellreihe", static_cast<int>(c.series)}, {"ZubListe", "1"}}},
             "zub Modellnummer=A Artikelnummer=X Zubehoername=9\n"
             "zub Modellnummer=B Artikelnummer=Y Zubehoername=9\n");
        plan.Chain(1, 1, c.series, 0);
        // Every call makes a new element at the same position, so no load starts from what an
        // earlier one left behind.
        const auto make = [] { return NewElementByIndex(test::Ref(1, 1, 1), 1, 0, 0); };
        const auto element = make();
        // Accessory 1 goes in twice around the stray 2. Two entries must survive the load, which
        // shows that equal accessories are not merged.
        for (const std::int32_t zub : {1, 2, 1}) element->theZubehoer->AddZub(zub, 1, TMRZenta6);
        const Bytes bytes = test::Saved(*element);

        const auto copy = make();
        // The flag is global. Without the reset, a value left from an earlier load could decide
        // the check below.
        ElementsChangedOnLoadReset();
        ASSERT_TRUE(test::LoadInto(*copy, bytes)) << int{c.series};
        // Dropping the stray accessory must not mark the elements as changed.
        EXPECT_FALSE(ElementsChangedOnLoad) << int{c.series};
        // This asserts rather than expects because the next two lines read entries 1 and 2.
        ASSERT_EQ(copy->theZubehoer->zubCount, 2) << int{c.series};
        EXPECT_EQ(copy->theZubehoer->Entry(1).zIndex, 1);
        EXPECT_EQ(copy->theZubehoer->Entry(2).zIndex, 1);

        // Without the stray accessory the record reads back byte for byte.
        element->theZubehoer->DeleteZub(2);
        const Bytes clean = test::Saved(*element);
        EXPECT_EQ(test::Saved(*copy), clean) << int{c.series};
        // Loads shortened copies of the record and expects none of them to be accepted.
        EXPECT_TRUE(test::AcceptedTruncations(clean, [&](TFile& f) { return make()->load(f); }).empty())
            << int{c.series};
    }
}

// Counterpart to the test above: the same allowed list and stray accessory 2, but the plain Tesk3
// element does not filter on load, so the count stays 1.
TEST_F(Tesk3SeriesTest, TheTesk3ElementItselfKeepsAnAccessoryItsArticleDoesNotAllow) {
    Rows({{{"ZubListe", "1"}}}, "zub Modellnummer=A Artikelnummer=X\nzub Modellnummer=B Artikelnummer=Y\n");
    const auto element = Make(1);
    element->theZubehoer->AddZub(2, 1, TMRZenta6);
    const auto copy = Make(1);
    ASSERT_TRUE(test::LoadInto(*copy, test::Saved(*element)));
    EXPECT_EQ(copy->theZubehoer->zubCount, 1);
}

TEST_F(Tesk3SeriesTest, AZenta2WardrobeWithALongHandleBringsTheSeriesFirstBarOfItsKind) {
    // Rows 1..4: two bars of each kind in series 14, then a chrome bar of series 15 only.
    Rows({{{"Modellreihe", 14}, {"Artikelname", 58}, {"Artikelnummer", "ALU1"}},
          {{"Modellreihe", 14}, {"Artikelname", 58}, {"Artikelnummer", "ALU2"}},
          {{"Modellreihe", 14}, {"Artikelname", 59}, {"Artikelnummer", "CHR1"}},
          {{"Modellreihe", 15}, {"Artikelname", 59}, {"Artikelnummer", "CHR5"}}});
    // index is the expected table row, counted from 1, with 0 for no bar; anzahl is the expected
    // number of bars.
    struct Case {
        int series, griff, tueren;
        std::int32_t index, anzahl;
    };
    // Griff picks the article: 26 looks for 58 and 27 for 59, within the same series. So 14/27
    // finds row 3, 15/27 finds row 4, and 15/26 finds nothing because series 15 has no article 58.
    // TuerenAnzahl sets only the number, for example 19 gives 2 and 21 gives 5. With no bar found,
    // both results are 0.
    const Case cases[] = {
        {14, 26, 20, 1, 4}, {14, 26, 12, 1, 1}, {14, 26, 19, 1, 2}, {14, 26, 21, 1, 5},
        {14, 26, 22, 1, 6}, {14, 26, 2, 1, 1},  {14, 27, 20, 3, 4}, {15, 27, 19, 4, 2},
        {15, 26, 20, 0, 0}, {14, 9, 20, 0, 0},  {14, 2, 20, 0, 0},
    };
    for (const Case& c : cases) {
        // The wardrobe row is built apart from the table, so it does not shift the bar rows 1 to
        // 4.
        const TTesk3DataEntry row = test::CatalogueRow<TTesk3DataEntry>(
            test::kTesk3Schrank, {{"Modellreihe", c.series}, {"Griff", c.griff}, {"TuerenAnzahl", c.tueren}});
        const TZenta2Griffleiste leiste = Zenta2Griffleiste(row);
        EXPECT_EQ(leiste.index, c.index) << c.series << " " << c.griff << " " << c.tueren;
        EXPECT_EQ(leiste.anzahl, c.anzahl) << c.series << " " << c.griff << " " << c.tueren;
    }
}

}  // namespace
}  // namespace kv
