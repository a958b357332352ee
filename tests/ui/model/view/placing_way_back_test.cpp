// The double click's undo step and its way back, on the sample catalogue as a dealer places it: the step
// is recorded whatever comes of the placement, and whatever raises while a piece is placed, in the
// placement or in the steps after it, leaves the plan, the marks and the undo ring as they stood.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "catalogue/modellreihe.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/plan_record.h"
#include "planning/file/planer_undo.h"
#include "planning/planning_hooks.h"
#include "planning/planning_seams.h"
#include "support/plan_file_fixture.h"
#include "support/sample_placing.h"
#include "ui/model/panels/article_gallery.h"
#include "ui/model/view/view_placing.h"

namespace kv {
namespace {

class PlacingWayBackTest : public test::SamplePlacingTest {
protected:
    std::vector<TElement> Markiert() const {
        std::vector<TElement> refs;
        for (std::int32_t n = 1; n <= MarkedListCount(); ++n) refs.push_back(MarkedListGet(n));
        return refs;
    }
};

TEST_F(PlacingWayBackTest, ADoubleClickRecordsItsUndoStepAlsoWhenNothingIsPlaced) {
    ASSERT_FALSE(ElementIsEmpty(PlaceByDoubleClick(test::SampleArticleNumbered("K100-2D-WS"))));
    const std::int32_t schritte = PlanerUndo.itsUndoCount;
    const test::PlanStand vorher = test::PlanJetzt();

    // A placeholder whose width question is cancelled places nothing.
    const test::SampleArticle platzhalter = test::SampleArticleNumbered("F999-PH");
    PlanningHooks().TForm_EdNumber = [](const EdNumberFrage&) { return std::optional<std::int32_t>(); };
    EXPECT_TRUE(ElementIsEmpty(PlaceByDoubleClick(platzhalter)));
    EXPECT_EQ(test::PlanJetzt(), vorher);
    EXPECT_EQ(PlanerUndo.itsUndoCount, schritte + 1) << "the step is recorded before the placement and kept";
    ASSERT_TRUE(PlanerUndo.UndoLastAction());
    EXPECT_EQ(test::PlanJetzt(), vorher) << "the step holds the plan as it stood";
}

TEST_F(PlacingWayBackTest, WhateverRaisesWhileAPieceIsPlacedLeavesThePlanAsItStood) {
    struct Fall {
        const char* name;
        // Arms a raise on the way: in the chain logic's room fit, inside the placement, or in the collision
        // warning that the double click shows after it.
        std::function<void(bool& geworfen)> scharf;
    };
    const auto imRaumtest = [](bool& geworfen) {
        const auto echt = PlanningSeams().ElementPasstInRaum;
        PlanningSeams().ElementPasstInRaum = [echt, &geworfen](const TFootprint& f, const TElement& r, bool a,
                                                               TKettenFehlerSet& e) {
            if (!geworfen) {
                geworfen = true;
                throw ERangeError();
            }
            return echt(f, r, a, e);
        };
    };
    const auto inDerKollisionsmeldung = [this](bool& geworfen) {
        // Narrower than the wardrobe: the collision test after the placement warns.
        Kojen.Koje[1].Raum.WIDTH = 500;
        PlanningHooks().BuildRoomMeshes(1);
        boxes.whenShown = [this, &geworfen] {
            if (geworfen || boxes.shown.back().text.rfind("Das Einfügen dieses Elementes", 0) != 0) return;
            geworfen = true;
            throw ERangeError();
        };
    };
    for (const Fall& fall :
         {Fall{"in the placement", imRaumtest}, Fall{"after it", inDerKollisionsmeldung}}) {
        SCOPED_TRACE(fall.name);
        NewEmptyPlan();
        const TElement erster = PlaceByDoubleClick(test::SampleArticleNumbered("K100-2D-WS"));
        ASSERT_FALSE(ElementIsEmpty(erster));
        bool geworfen = false;
        fall.scharf(geworfen);
        MarkedListSet(erster);
        TakeShown();
        const test::PlanStand vorher = test::PlanJetzt();
        const std::vector<TElement> markiert = Markiert();
        const std::int32_t schritte = PlanerUndo.itsUndoCount;

        ArticleAuswahl.SelectedArticle = test::SampleArticleNumbered("K100-2D-WS").row;
        EXPECT_THROW(OglViewPanelDblClick(view), ERangeError);
        EXPECT_TRUE(geworfen);
        EXPECT_EQ(test::PlanJetzt(), vorher);
        EXPECT_EQ(Markiert(), markiert);
        EXPECT_EQ(PlanerUndo.itsUndoCount, schritte) << "no step for a placement that left nothing";
        EXPECT_FALSE(PlanerUndo.RedoMoeglich());
        boxes.whenShown = nullptr;
        ResetPlanningSeams();
    }
}

}  // namespace
}  // namespace kv
