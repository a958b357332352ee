// A piece placed with a piece of another series marked, on the sample catalogue as a dealer places it: it
// joins that chain and stands, is listed and priced there as the article it is (its class, its row, its
// own lines as placed alone), and the plan's list is one list as placed, after Undo and Redo, and after a
// save and Open.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "elements/core/element_ref_ops.h"
#include "planning/file/planer_undo.h"
#include "support/plan_file_fixture.h"
#include "support/sample_placing.h"

namespace kv {
namespace {

std::vector<std::string> Sortiert(std::vector<std::string> zeilen) {
    std::sort(zeilen.begin(), zeilen.end());
    return zeilen;
}

class JoinedPieceTest : public test::SamplePlacingTest {
protected:
    // A new plan with the 6,00 x 4,00 x 2,60 room the dealer plans in.
    void LeererRaum() {
        NewEmptyPlan();
        test::DachRaum(6000, 2600, {});
    }
    // The article placed alone: the piece and its lines.
    std::pair<std::string, std::vector<std::string>> Allein(const char* artikel) {
        LeererRaum();
        const TElement ref = PlaceByDoubleClick(test::SampleArticleNumbered(artikel));
        EXPECT_FALSE(ElementIsEmpty(ref)) << artikel;
        return {test::PieceAt(ref), Sortiert(test::ArticleLines())};
    }
};

// A Zenta 2 wardrobe brings its four handle bars wherever it stands; a TESK 4 wardrobe lists alike in
// either class.
TEST_F(JoinedPieceTest, APieceInAChainOfAnotherSeriesIsListedAsItselfAcrossUndoRedoAndASave) {
    const struct {
        const char* erster;
        const char* zweiter;
    } faelle[] = {
        {"100-2D-RI", "Z2200-4D-WS"},  {"600-2S-RI", "Z2200-4D-WS"}, {"Z1100-2D-SO", "Z2200-4D-WS"},
        {"H310-SK-WS", "Z2200-4D-WS"}, {"100-2D-RI", "T610-2D-WS"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.erster) + " then " + f.zweiter);
        const std::string erstesStueck = Allein(f.erster).first;
        const auto [stueck, eigeneZeilen] = Allein(f.zweiter);

        // Placed: it joins the marked piece's chain and both are as placed alone.
        LeererRaum();
        const TElement a = PlaceByDoubleClick(test::SampleArticleNumbered(f.erster));
        ASSERT_FALSE(ElementIsEmpty(a));
        const test::PlanStand vorher = test::PlanJetzt();
        const TElement b = PlaceByDoubleClick(test::SampleArticleNumbered(f.zweiter), a);
        ASSERT_FALSE(ElementIsEmpty(b));
        ASSERT_EQ(b.Kette, a.Kette) << "it joins the marked piece's chain";
        EXPECT_EQ(test::PieceAt(a), erstesStueck);
        EXPECT_EQ(test::PieceAt(b), stueck);
        // Its own lines as placed alone; the chain's cornice is the chain's.
        const std::vector<std::string> zeilen = Sortiert(test::ArticleLines());
        EXPECT_TRUE(std::includes(zeilen.begin(), zeilen.end(), eigeneZeilen.begin(), eigeneZeilen.end()))
            << ::testing::PrintToString(zeilen);
        const std::vector<std::string> liste = test::PricedListLines();
        const std::string plan = test::PlanDump();
        const test::PlanStand platziert = test::PlanJetzt();

        // Undo and Redo read the plan back from the undo ring.
        ASSERT_TRUE(PlanerUndo.UndoLastAction());
        EXPECT_EQ(test::PlanJetzt(), vorher);
        ASSERT_TRUE(PlanerUndo.RedoLastUndo());
        EXPECT_EQ(test::PlanJetzt(), platziert);
        EXPECT_EQ(test::PlanDump(), plan) << "after Undo and Redo";
        EXPECT_EQ(test::PricedListLines(), liste) << "after Undo and Redo";

        // Placed afresh, saved and opened.
        LeererRaum();
        const TElement c = PlaceByDoubleClick(test::SampleArticleNumbered(f.erster));
        ASSERT_FALSE(ElementIsEmpty(PlaceByDoubleClick(test::SampleArticleNumbered(f.zweiter), c)));
        EXPECT_TRUE(test::OpensAsSaved("paar.tesk3"));
        EXPECT_EQ(test::PricedListLines(), liste) << "after a save and Open";
        EXPECT_TRUE(TakeShown().empty());
    }
}

}  // namespace
}  // namespace kv
