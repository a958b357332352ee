// Sample wardrobes planned into a room with a corner cut-out while angle cut-outs are not allowed: the one
// that stands in the cut-out's block is told as one beyond the room's walls is, in the wall distances, the
// floor plan's and the article list's printing and the list's lines; one beside it is not. The room's
// partition walls take no part in that, nor in the sloped ceilings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "elements/core/article_list.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/morvel_element.h"
#include "output/article_list_build.h"
#include "planning/chains/kette_logik.h"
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

// Pieces that only touch a corner cut-out (the first piece from the left beside corner 1 or from the
// right beside corner 2, a row grown up to a cut-out along x, fronts along its back edge, one point in
// common) stand beside it, with angle cut-outs allowed or not: no chain error, no cut-out asked for, no
// red wall, printing open. One a millimetre inside the block keeps the error.
TEST_F(CornerCutOutPlanTest, APieceTouchingACornerCutOutStandsBesideIt) {
    struct Raum {
        std::int32_t breite, tiefe;
        std::uint8_t ecke;
        TRaumEcke ausschnitt;
    };
    struct Kasten {
        float x0, x1, z0, z1;
    };
    struct Fall {
        const char* name;
        Raum raum;
        std::uint8_t align;  // 1 from the left, 2 from the right
        const char* artikel;
        int anzahl;
        Kasten letzter;  // the last piece's box, to show that it touches
        bool hinein = false;
    };
    // T630-3D-WS stands 1500 wide and 641 deep (its handles), K100-2D-WS 996 wide and 586 deep.
    const Raum ecke1{5000, 4000, 1, {true, 1000, 800, 0, 0}};
    const Fall faelle[] = {
        {"from the left beside corner 1", ecke1, 1, "T630-3D-WS", 1, {1000, 2500, 0, 641}},
        {"from the left beside a 1200 wide corner 1",
         {5000, 4000, 1, {true, 1200, 800, 0, 0}},
         1,
         "K100-2D-WS",
         1,
         {1200, 2196, 0, 586}},
        {"from the right beside corner 2",
         {5000, 4000, 2, {true, 1000, 800, 4000, 0}},
         2,
         "T630-3D-WS",
         1,
         {2500, 4000, 0, 641}},
        {"a row grown up to corner 1",
         {5000, 4000, 1, {true, 2000, 800, 0, 0}},
         2,
         "T630-3D-WS",
         2,
         {2000, 3500, 0, 641}},
        {"fronts along the back edge of corner 3",
         {2500, 1386, 3, {true, 1000, 800, 1500, 586}},
         1,
         "K100-2D-WS",
         2,
         {996, 1992, 0, 586}},
        {"a point in common with corner 3",
         {1996, 1386, 3, {true, 1000, 800, 996, 586}},
         1,
         "K100-2D-WS",
         1,
         {0, 996, 0, 586}},
        {"a row 1 mm into corner 1",
         {5000, 4000, 1, {true, 2001, 800, 0, 0}},
         2,
         "T630-3D-WS",
         2,
         {2000, 3500, 0, 641},
         true},
        {"fronts 1 mm into corner 3",
         {2500, 1386, 3, {true, 1000, 801, 1500, 585}},
         1,
         "K100-2D-WS",
         2,
         {996, 1992, 0, 586},
         true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        NewEmptyPlan();
        TRaum& raum = Kojen.Koje[1].Raum;
        raum.WIDTH = f.raum.breite;
        raum.DEPTH = f.raum.tiefe;
        raum.Ecken[f.raum.ecke] = f.raum.ausschnitt;
        RadioButtonWAClick(false);
        Radio_AlignClick(f.align);
        TElement letzter;
        for (int i = 0; i < f.anzahl; ++i)
            letzter = PlaceByDoubleClick(test::SampleArticleNumbered(f.artikel), letzter);
        ASSERT_FALSE(ElementIsEmpty(letzter));
        const TBoundingbox& box = GetElementObject(letzter)->BBox3D;
        EXPECT_NEAR(box.minX, f.letzter.x0, 0.5f);
        EXPECT_NEAR(box.maxX, f.letzter.x1, 0.5f);
        EXPECT_NEAR(box.minZ, f.letzter.z0, 0.5f);
        EXPECT_NEAR(box.maxZ, f.letzter.z1, 0.5f);
        TakeShown();
        for (const bool zulassen : {false, true}) {
            SCOPED_TRACE(zulassen ? "Winkelausschnitt: zulassen" : "Winkelausschnitt: nicht zulassen");
            RadioButtonWAClick(zulassen);
            TKette& kette = Kojen.Koje[1].Ketten[letzter.Kette];
            KetteCalcLogik(kette, letzter, false);
            if (f.hinein) {
                EXPECT_FALSE(kette.Fehler.Empty());
                continue;
            }
            EXPECT_TRUE(kette.Fehler.Empty());
            const Gezeigt g = Anzeige(letzter);
            EXPECT_EQ(g.roteWaende, (std::vector<bool>{false, false, false, false}));
            EXPECT_EQ(g.fenster, (std::vector<std::string>{"2D print", "list print"}));
            EXPECT_EQ(g.meldungen, std::vector<std::string>{});
        }
        RadioButtonWAClick(false);
    }
}

// The room's partition walls stand where the room form puts them, under a sloped ceiling and across the
// corner block alike, with angle cut-outs allowed or not: no chain error, the wall unmarked, printing open;
// the wardrobe under the slope is still bevelled at its back.
TEST_F(CornerCutOutPlanTest, APartitionWallUnderASlopeOrAcrossTheCornerBlockIsNoError) {
    struct Fall {
        const char* name;
        bool dach;  // a sloped ceiling over wall A, knee 1200, length 1500
        bool ecke;  // corner 1 cut out at x 0..1000, z 0..800
        TTrennwand wand;
    };
    const Fall faelle[] = {
        {"under the slope from wall A to z 3000",
         true,
         false,
         {.present = true, .distanceA = 0, .distanceB = 2400, .distanceC = 1000, .distanceD = 2500}},
        {"under the slope along x at z 1000",
         true,
         false,
         {.present = true, .distanceA = 1000, .distanceB = 0, .distanceC = 2900, .distanceD = 1500}},
        {"across the corner block",
         false,
         true,
         {.present = true, .distanceA = 0, .distanceB = 4400, .distanceC = 0, .distanceD = 500}},
    };
    for (const Fall& f : faelle)
        for (const bool zulassen : {false, true}) {
            SCOPED_TRACE(std::string(f.name) + (zulassen ? ", zulassen" : ", nicht zulassen"));
            NewEmptyPlan();
            RadioButtonWAClick(false);
            Radio_AlignClick(1);
            TRaum& raum = Kojen.Koje[1].Raum;
            raum.HEIGHT = 2500;
            if (f.ecke) {
                raum.SCHEMA = 2;
                raum.Ecken[1] = TRaumEcke{true, 1000, 800, 0, 0};
            }
            if (f.dach) raum.Dachschraegen[1] = TDachschraege{true, 1200, 1500};
            const TElement schrank = PlaceByDoubleClick(test::SampleArticleNumbered("T610-2D-WS"));
            ASSERT_FALSE(ElementIsEmpty(schrank));
            RadioButtonWAClick(zulassen);
            raum.Trennwaende[1] = f.wand;
            PlanningHooks().BuildRoomMeshes(1);
            TakeShown();

            const TElement wand = Kojen.Koje[1].Raum.Trennwaende[1].element;
            ASSERT_FALSE(ElementIsEmpty(wand));
            EXPECT_NEAR(GetElementObject(wand)->BBox3D.minX, static_cast<float>(f.wand.distanceD), 0.5f);
            EXPECT_NEAR(GetElementObject(wand)->BBox3D.minZ, static_cast<float>(f.wand.distanceA), 0.5f);
            EXPECT_TRUE(Kojen.Koje[1].Ketten[wand.Kette].Fehler.Empty());
            EXPECT_FALSE(MarkedListContains(wand));
            EXPECT_TRUE(Kojen.Koje[1].Ketten[schrank.Kette].Fehler.Empty());
            EXPECT_EQ(GetElementObject(schrank)->HK_SCH_H > 0, f.dach);
            const Gezeigt g = Anzeige(schrank);
            EXPECT_EQ(g.roteWaende, (std::vector<bool>{false, false, false, false}));
            EXPECT_EQ(g.fenster, (std::vector<std::string>{"2D print", "list print"}));
            EXPECT_EQ(g.meldungen, std::vector<std::string>{});
            for (const bool fehler : g.zeilenFehler) EXPECT_FALSE(fehler);
        }
    RadioButtonWAClick(false);
}

}  // namespace
}  // namespace kv
