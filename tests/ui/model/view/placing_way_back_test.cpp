// The double click's undo step and its way back, on the sample catalogue as a dealer places it: a placement
// that places keeps its one step, one that places nothing leaves none, and whatever raises while a piece is
// placed, in the placement or in the steps after it, leaves the plan, the marks and the undo ring as they
// stood.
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

// Articles the double click refuses without a word, and a placeholder whose width question is cancelled,
// each in an empty plan, beside a marked M100 and with a Redo waiting: the plan, the marks, the undo ring
// and its buttons stay as they were, so Undo and Redo still take the steps before. The M100 placed keeps
// its one step.
TEST_F(PlacingWayBackTest, ADoubleClickThatPlacesNothingRecordsNoUndoStep) {
    enum class Vorher { Leer, NebenM100, RedoWartet };
    bool undoKnopf = false, redoKnopf = false;
    PlanningHooks().Button_Undo_Enabled = [&undoKnopf](bool an) { undoKnopf = an; };
    PlanningHooks().Button_Redo_Enabled = [&redoKnopf](bool an) { redoKnopf = an; };
    PlanningHooks().TForm_EdNumber = [](const EdNumberFrage&) { return std::optional<std::int32_t>(); };
    for (const char* artikel : {"T790-AS-WS", "T790-AS-KR-WS", "T792-DL-30", "F999-PH"}) {
        for (const Vorher vorher : {Vorher::Leer, Vorher::NebenM100, Vorher::RedoWartet}) {
            constexpr const char* kVorher[] = {"in an empty plan", "beside the M100", "with a Redo waiting"};
            SCOPED_TRACE(std::string(artikel) + " " + kVorher[static_cast<int>(vorher)]);
            NewEmptyPlan();
            const test::PlanStand leer = test::PlanJetzt();
            TElement markiert;
            std::optional<test::PlanStand> mitM100;
            if (vorher != Vorher::Leer) {
                markiert = PlaceByDoubleClick(test::SampleArticleNumbered("M100-2D-LE"));
                ASSERT_FALSE(ElementIsEmpty(markiert));
                EXPECT_EQ(PlanerUndo.itsUndoCount, 1) << "the M100 placed records its step";
                mitM100 = test::PlanJetzt();
            }
            if (vorher == Vorher::RedoWartet) {
                ASSERT_TRUE(PlanerUndo.UndoLastAction());
                markiert = {};
            }
            const test::PlanStand stand = test::PlanJetzt();
            const std::vector<TElement> marken =
                ElementIsEmpty(markiert) ? std::vector<TElement>{} : std::vector<TElement>{markiert};
            const std::int32_t act = PlanerUndo.itsActUndo, undo = PlanerUndo.itsUndoCount,
                               redo = PlanerUndo.itsRedoCount;
            undoKnopf = PlanerUndo.UndoMoeglich();
            redoKnopf = PlanerUndo.RedoMoeglich();

            PlaceByDoubleClick(test::SampleArticleNumbered(artikel), markiert);
            EXPECT_EQ(test::PlanJetzt(), stand);
            EXPECT_EQ(Markiert(), marken);
            EXPECT_EQ(PlanerUndo.itsActUndo, act);
            EXPECT_EQ(PlanerUndo.itsUndoCount, undo);
            EXPECT_EQ(PlanerUndo.itsRedoCount, redo);
            EXPECT_EQ(undoKnopf, vorher == Vorher::NebenM100);
            EXPECT_EQ(redoKnopf, vorher == Vorher::RedoWartet);
            if (vorher == Vorher::NebenM100) {
                EXPECT_TRUE(PlanerUndo.UndoLastAction());
                EXPECT_EQ(test::PlanJetzt(), leer);
            }
            if (vorher == Vorher::RedoWartet) {
                EXPECT_TRUE(PlanerUndo.RedoLastUndo());
                EXPECT_EQ(test::PlanJetzt(), *mitM100);
            }
        }
    }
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
