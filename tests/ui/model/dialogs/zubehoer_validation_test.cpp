// The accessory checks: per series group what fits, what replaces an entry that no longer fits, what is
// removed, and the walk over every element of the plan.
#include "ui/model/dialogs/zubehoer_validation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/sys.h"
#include "catalogue/catalogue_tables.h"
#include "elements/core/zub_basis.h"
#include "support/catalogue_fixture.h"
#include "support/file_bytes.h"
#include "support/hooks_scope.h"
#include "support/plan_fixture.h"
#include "support/platform_fakes.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

// Master rows 1..6 in this order: two model numbers of one shelf, a rail, an Olvena shelf in two models.
constexpr const char* kKatalog = R"(
zub Modellreihe=29 Modellnummer=M1 Artikelnummer=BODEN
zub Modellreihe=29 Modellnummer=M2 Artikelnummer=BODEN
zub Modellreihe=29 Modellnummer=M1 Artikelnummer=STANGE
zub Modellreihe=13 Modellnummer=M3 Artikelnummer=BODEN
zub Modellreihe=4 Modellnummer=O1 Artikelnummer=OBODEN Art=121
zub Modellreihe=4 Modellnummer=O2 Artikelnummer=OBODEN Art=121
general Modellreihe=29 Artikelname=29 Farbe=2 BreiteN=100 Artikelnummer=G-ALLES ZubListe=1,2,3
general Modellreihe=29 Artikelname=29 Farbe=5 BreiteN=100 Artikelnummer=G-M2 ZubListe=2
general Modellreihe=29 Artikelname=29 Farbe=7 BreiteN=100 Artikelnummer=G-M3 ZubListe=4
general Modellreihe=29 Artikelname=29 Farbe=8 BreiteN=100 Artikelnummer=G-NICHTS
tesk3 Modellreihe=13 Artikelname=1 Farbe=2 BreiteN=100 Artikelnummer=T13 ZubListe=4,3
)";

// The members are built in the order hooks, dir, fakes, plan before the constructor body runs, so
// the body can already use the temporary folder and publish the catalogue. They go down in reverse
// order, the plan first, while the folder and the fakes still exist.
class ZubehoerValidation : public ::testing::Test {
protected:
    ZubehoerValidation() {
        fakes.folders.appData = dir.Path().string() + "/";
        SysInit(Sys);
        // The tests and the ZubListe fields name accessory rows by plain numbers, so the rows must
        // keep the order of the text. Any other order would make 1, 2 and 3 mean different
        // articles.
        plan.catalogue.Publish(kKatalog, test::RowOrder::AsGiven);
    }
    // A chain element of the series on the row, carrying the accessory rows.
    test::FakeElement& Place(TModellReihe series, std::int32_t row, const std::vector<std::int32_t>& zub,
                             std::uint8_t kette = 1) {
        std::vector<std::unique_ptr<TMorvelElement>> elements;
        elements.push_back(std::make_unique<test::FakeElement>(series));
        plan.Chain(1, kette, series, std::move(elements));
        // The unique_ptr has been moved into the plan, so the element is reached again through its
        // reference. The plan owns it, and callers only borrow it.
        test::FakeElement& element = plan.Fake(test::Ref(1, kette, 1));
        element.indexID = row;
        // Each entry gets its own height, 0, 100, 200 and so on, which lets a test tell which of
        // the entries survived.
        for (std::size_t k = 0; k < zub.size(); ++k)
            element.theZubehoer->AddZub(zub[k], 1, static_cast<std::int32_t>(k) * 100, series);
        return element;
    }
    static std::vector<std::int32_t> Indizes(const TMorvelElement& element) {
        std::vector<std::int32_t> indizes;
        // Entry counts from 1, so the loop runs up to and including zubCount.
        for (std::int32_t i = 1; i <= element.theZubehoer->zubCount; ++i)
            indizes.push_back(element.theZubehoer->Entry(i).zIndex);
        return indizes;
    }

    test::HooksScope hooks;
    test::TempDir dir;
    test::PlatformFakes fakes;
    test::PlanScope plan;
};

// With G-M2 the list holds row 2 only. Row 1 is BODEN of M1 and becomes row 2, BODEN of M2; row 3
// is STANGE, has no counterpart and goes; row 2 stays. The result {2, 2} shows that equal entries
// are not merged. With G-M3 row 1 becomes row 4, although that row belongs to series 13.
TEST_F(ZubehoerValidation, CatalogueSeriesReplaceByModelAndArticleThenByArticleOrRemove) {
    using V = std::vector<std::int32_t>;
    struct Fall {
        const char* name;
        const char* artikel;
        V vorher, nachher;
    };
    const Fall faelle[] = {
        {"everything fits", "G-ALLES", {1, 2, 3}, {1, 2, 3}},
        {"the same model is not in the list: the same article of another model", "G-M2", {1, 3, 2}, {2, 2}},
        {"an article of a third model's series", "G-M3", {1, 3}, {4}},
        {"nothing fits: all go", "G-NICHTS", {1, 2, 3}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        test::FakeElement& element =
            Place(TMRFennor, test::RowOf<TDataElementArrayEntry>(f.artikel), f.vorher);
        ValidateElementZubehoer(test::Ref(1, 1, 1));
        EXPECT_EQ(Indizes(element), f.nachher);
    }
    // A replaced entry keeps its other fields.
    test::FakeElement& element = Place(TMRFennor, test::RowOf<TDataElementArrayEntry>("G-M2"), {3, 1});
    // Row 3 at height 0 is removed and row 1 at height 100 turns into row 2. The survivor moves up
    // to entry 1 but still has height 100, so the check changes the index in place and does not
    // build a new entry.
    ValidateElementZubehoer(test::Ref(1, 1, 1));
    ASSERT_EQ(Indizes(element), V{2});
    EXPECT_EQ(element.theZubehoer->Entry(1).yPos, 100);
}

// T13 lists rows 4 and 3. Row 1 is BODEN and becomes row 4, the BODEN in the list; row 3 is in the
// list and stays; row 5 is OBODEN, which the list lacks, and goes.
TEST_F(ZubehoerValidation, Tesk3ListSeriesLookOnlyForTheArticleNumberInTheList) {
    test::FakeElement& element = Place(TMRZenta1, test::RowOf<TTesk3DataEntry>("T13"), {1, 3, 5});
    ValidateElementZubehoer(test::Ref(1, 1, 1));
    EXPECT_EQ(Indizes(element), (std::vector<std::int32_t>{4, 3}));
}

TEST_F(ZubehoerValidation, SeriesWithoutARuleKeepEverything) {
    for (const TModellReihe series : {TMRNix, TMRPalvo, TMRTolva2, TMRPlannerIntern}) {
        // 9999 lies far beyond the six accessory rows and still stays: for these series not even
        // the table range is checked.
        test::FakeElement& element = Place(series, 1, {1, 9999});
        ValidateElementZubehoer(test::Ref(1, 1, 1));
        EXPECT_EQ(Indizes(element), (std::vector<std::int32_t>{1, 9999}));
    }
}

// Rows count from 1 to 6, so 0 lies below the table and 4711 above it. Both go, while row 1
// between them stays, so removing a neighbour skips no entry.
TEST_F(ZubehoerValidation, AnEntryOutsideItsTableIsRemovedWithALogLine) {
    test::FakeElement& element =
        Place(TMRFennor, test::RowOf<TDataElementArrayEntry>("G-ALLES"), {0, 1, 4711});
    ValidateElementZubehoer(test::Ref(1, 1, 1));
    EXPECT_EQ(Indizes(element), (std::vector<std::int32_t>{1}));
    const std::string log = test::ReadFileText(fakes.folders.appData + "Kavento-22022/Debugfile.log");
    EXPECT_NE(log.find("4711"), std::string::npos);
}

// There is nothing to compare: the test passes if the calls return. The plan holds no element
// here, so neither the empty reference nor the ones naming a chain or slot lead to one.
TEST_F(ZubehoerValidation, AnEmptyOrStaleReferenceDoesNothing) {
    ValidateElementZubehoer(TElement{});
    ValidateElementZubehoer(test::Ref(1, 9, 9));
    ValidateElementZubehoer(test::Ref(3, 1, 1));
}

TEST_F(ZubehoerValidation, AllElementsOfEverySlotInUseWithTheirSubElements) {
    const std::int32_t nichts = test::RowOf<TDataElementArrayEntry>("G-NICHTS");
    // The whole plan's check looks for replacements as the single check does.
    test::FakeElement& erste = Place(TMRFennor, test::RowOf<TDataElementArrayEntry>("G-M2"), {1, 3}, 1);
    test::FakeElement& zweite = Place(TMRFennor, nichts, {2}, 2);
    // The parent's count is set by hand before the sub-element is put at position 1, so that the
    // walk over the plan has a sub-element to visit.
    zweite.SubElementCount = 1;
    auto sub = std::make_unique<test::FakeElement>(TMRFennor);
    sub->indexID = nichts;
    sub->theZubehoer->AddZub(3, 1, TMRFennor);
    TMorvelElement& unter = plan.Sub(test::Ref(1, 2, 1, 1), std::move(sub));
    ValidateAllZubehoer();
    // Row 1 is replaced by row 2 and row 3 is dropped, as in the single check. The other two
    // elements sit on a row without a list and lose everything.
    EXPECT_EQ(Indizes(erste), std::vector<std::int32_t>{2});
    EXPECT_EQ(zweite.theZubehoer->zubCount, 0);
    EXPECT_EQ(unter.theZubehoer->zubCount, 0);
}

}  // namespace
}  // namespace kv
