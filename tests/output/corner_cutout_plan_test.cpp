// Sample wardrobes planned from the right into a room with a corner cut-out while angle cut-outs are not
// allowed: the one that stands in the cut-out's block is told as one beyond the room's walls is, in the
// wall distances, the floor plan's and the article list's printing and the list's lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "elements/core/article_list.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/morvel_element.h"
#include "output/article_list_build.h"
#include "planning/chains/ketten_fehler.h"
#include "planning/planning_hooks.h"
#include "planning/room/room_fit.h"
#include "support/sample_placing.h"
#include "ui/model/mainwin/mainwin_rules.h"
#include "ui/model/mainwin/mainwin_texts.h"
#include "ui/model/plan/toolbar_commands.h"
#include "ui/model/ui_hooks.h"

namespace kv {
namespace {

constexpr const char* kRaummasse = "Die erlaubten Raummaße werden überschritten.";

// What the dealer is shown of the plan with the last wardrobe placed marked.
struct Gezeigt {
    std::vector<bool> roteWaende;      // Restmaß: nach D, nach B, nach A, nach C
    std::vector<std::string> fenster;  // the floor plan and the article list as opened, and their printing
    std::vector<std::string> meldungen;
    std::vector<bool> zeilenFehler;  // the article list's lines, flagged or not
};

class CornerCutOutPlanTest : public test::SamplePlacingTest {
protected:
    // A new 5.00 x 4.00 plan, its corner 1 cut out at x 0..1000, z 0..800 when asked, planned from the right
    // with angle cut-outs not allowed; `anzahl` wardrobes 150x60x236 3-türig, each with the one before
    // marked.
    TElement Schraenke(bool ecke, int anzahl) {
        NewEmptyPlan();
        TRaum& raum = Kojen.Koje[1].Raum;
        if (ecke) {
            raum.SCHEMA = 2;
            raum.Ecken[1] = TRaumEcke{true, 1000, 800, 0, 0};
        }
        RadioButtonWAClick(false);
        Radio_AlignClick(2);
        TElement letzter;
        for (int i = 0; i < anzahl; ++i)
            letzter = PlaceByDoubleClick(test::SampleArticleNumbered("T630-3D-WS"), letzter);
        TakeShown();
        return letzter;
    }

    Gezeigt Anzeige(const TElement& markiert) {
        Gezeigt g;
        MarkedListSet(markiert);
        for (const TRestMassLabel& label : RestMassAnzeige().labels) g.roteWaende.push_back(label.rot);
        EXPECT_EQ(RestMassAnzeige().RestMassNegative,
                  std::find(g.roteWaende.begin(), g.roteWaende.end(), true) != g.roteWaende.end());
        UiHooks().Show2DWindow = [&](bool drucken) {
            g.fenster.push_back(drucken ? "2D print" : "2D no print");
        };
        UiHooks().ShowArticleList = [&](bool drucken) {
            g.fenster.push_back(drucken ? "list print" : "list no print");
        };
        Button_2DClick();
        Button_listClick();
        g.meldungen = TakeShown();
        TArticleList list;
        KojeFillArticleList(list, {ALF_Screen});
        for (std::int32_t n = 1; n <= list.count; ++n) g.zeilenFehler.push_back(list.lines[n].error);
        return g;
    }
};

TEST_F(CornerCutOutPlanTest, AWardrobeInTheCornerBlockIsBeyondTheWallsAsOneOutsideTheRoom) {
    // Two wardrobes beside the corner block: x 2000..5000.
    const TElement zweiter = Schraenke(true, 2);
    ASSERT_FALSE(ElementIsEmpty(zweiter));
    EXPECT_NEAR(GetElementObject(zweiter)->BBox3D.minX, 2000.0f, 0.5f);
    EXPECT_TRUE(Kojen.Koje[1].Ketten[zweiter.Kette].Fehler.Empty());
    const Gezeigt daneben = Anzeige(zweiter);
    EXPECT_EQ(daneben.roteWaende, (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(daneben.fenster, (std::vector<std::string>{"2D print", "list print"}));
    EXPECT_EQ(daneben.meldungen, std::vector<std::string>{});
    ASSERT_FALSE(daneben.zeilenFehler.empty());
    for (const bool fehler : daneben.zeilenFehler) EXPECT_FALSE(fehler);

    // The third stands at x 500..2000, its left 500 mm in the block: beyond walls D and A beside it.
    const TElement dritter = Schraenke(true, 3);
    ASSERT_FALSE(ElementIsEmpty(dritter));
    EXPECT_NEAR(GetElementObject(dritter)->BBox3D.minX, 500.0f, 0.5f);
    EXPECT_NEAR(GetElementObject(dritter)->BBox3D.maxX, 2000.0f, 0.5f);
    EXPECT_TRUE(Kojen.Koje[1].Ketten[dritter.Kette].Fehler.Contains(TKettenFehler::TKFRaummasse));
    const Gezeigt inEcke = Anzeige(dritter);
    MarkedListSet(dritter);
    EXPECT_EQ(RestMassAnzeige().labels[L_left].text, "nach D: 0.50 m");

    // A fourth wardrobe without the corner stands at x -1000..500, beyond wall D.
    const TElement vierter = Schraenke(false, 4);
    ASSERT_FALSE(ElementIsEmpty(vierter));
    EXPECT_NEAR(GetElementObject(vierter)->BBox3D.minX, -1000.0f, 0.5f);
    const Gezeigt draussen = Anzeige(vierter);

    EXPECT_EQ(inEcke.roteWaende, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(draussen.roteWaende, (std::vector<bool>{true, false, false, false}));
    for (const Gezeigt* g : {&inEcke, &draussen}) {
        EXPECT_EQ(g->fenster, (std::vector<std::string>{"2D no print", "list no print"}));
        EXPECT_EQ(g->meldungen, (std::vector<std::string>{kRaummasse, kRaummasse}));
        ASSERT_FALSE(g->zeilenFehler.empty());
        for (const bool fehler : g->zeilenFehler) EXPECT_TRUE(fehler);
    }
}

// The room's partition wall stands where the room form puts it, also across the corner block.
TEST_F(CornerCutOutPlanTest, APartitionWallAcrossTheCornerBlockIsNoError) {
    NewEmptyPlan();
    RadioButtonWAClick(false);
    TRaum& raum = Kojen.Koje[1].Raum;
    raum.SCHEMA = 2;
    raum.Ecken[1] = TRaumEcke{true, 1000, 800, 0, 0};
    // x 500..600 from wall A to wall C.
    raum.Trennwaende[1] = {
        .present = true, .distanceA = 0, .distanceB = 4400, .distanceC = 0, .distanceD = 500};
    PlanningHooks().BuildRoomMeshes(1);
    const TElement wand = Kojen.Koje[1].Raum.Trennwaende[1].element;
    ASSERT_FALSE(ElementIsEmpty(wand));
    EXPECT_NEAR(GetElementObject(wand)->BBox3D.minX, 500.0f, 0.5f);
    EXPECT_NEAR(GetElementObject(wand)->BBox3D.minZ, 0.0f, 0.5f);
    EXPECT_TRUE(Kojen.Koje[1].Ketten[wand.Kette].Fehler.Empty());
    const Gezeigt g = Anzeige(wand);
    EXPECT_EQ(g.roteWaende, (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(g.fenster, (std::vector<std::string>{"2D print", "list print"}));
    EXPECT_EQ(g.meldungen, std::vector<std::string>{});
}

}  // namespace
}  // namespace kv
