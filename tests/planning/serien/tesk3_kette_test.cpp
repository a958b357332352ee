// The Tesk3 chain logic: carcass versions, end panels, the chain's origin, spacer bars, beds and the Zenta
// combinations.
#include "planning/serien/tesk3_kette.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "planning/chains/ketten_fehler.h"
#include "support/plan_invariants.h"
#include "support/serien_kette_fixture.h"
#include "support/tesk3_plan.h"

namespace kv::test {
namespace {

using Liste = std::vector<std::string>;

// Each test builds a chain from article numbers with Kette(), sets fields on its elements through
// At() where needed, runs the logic and compares the article list from Artikel() with the expected
// one. Lauf() and ZentaLauf() run the two rule sets on the same place, koje 1, chain 1, and return
// the set of reported errors. The logic rewrites the chain in place, so a case that needs a fresh
// start must call Kette() again. Several tests run the logic twice on one chain, because it has to
// accept its own output as input.
class Tesk3KetteTest : public SerienKetteTest {
protected:
    // The reference is a by-value copy here, so whatever the logic does to it is lost. A test that
    // checks the reference has to call Tesk3KettenLogik itself.
    TKettenFehlerSet Lauf(TElement weiter = {}) { return Tesk3KettenLogik(1, 1, weiter); }
    TKettenFehlerSet ZentaLauf(TElement weiter = {}) { return Tesk3ZentaKettenLogik(1, 1, weiter); }
};

TEST_F(Tesk3KetteTest, CarcassesTakeBaseAddOnAndClosingVersionsOrAnEndPanel) {
    struct Fall {
        Liste kette;
        Liste erwartet;
    };
    // K100 closes by changing the version of its last element, so three stay three. K200 closes
    // with an element of its own: three K200-A become K200-G, K200-A, K200-A and a fourth,
    // K200-AS. The incoming version does not matter, as the rows starting from -G show.
    const Fall faelle[] = {
        {{"K100-A"}, {"K100-GA"}},
        {{"K200-A"}, {"K200-G", "K200-AS"}},
        {{"K100-A", "K100-A", "K100-A"}, {"K100-G", "K100-A", "K100-AA"}},
        {{"K100-G", "K100-G", "K100-G"}, {"K100-G", "K100-A", "K100-AA"}},
        {{"K200-A", "K200-A", "K200-A"}, {"K200-G", "K200-A", "K200-A", "K200-AS"}},
        {{"K200-G", "K200-G", "K200-G"}, {"K200-G", "K200-A", "K200-A", "K200-AS"}},
        // versions and panels of an earlier run are undone first
        {{"K100-GA", "K100-AA"}, {"K100-G", "K100-AA"}},
        {{"K200-A", "K200-AS", "K200-A"}, {"K200-G", "K200-A", "K200-AS"}},
        // a carcass that never closes; a stray panel goes
        {{"K300", "K200-AS"}, {"K300"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::PrintToString(f.kette));
        Kette(TMRTesk3Classic, f.kette);
        EXPECT_TRUE(Lauf().Empty());
        EXPECT_EQ(Artikel(), f.erwartet);
        // This run starts from finished output. If the old panel were not taken out first, K200-G,
        // K200-AS would grow by another K200-AS each time.
        Lauf();
        EXPECT_EQ(Artikel(), f.erwartet) << "a second run changes nothing";
        EXPECT_TRUE(PlanInvariantsHold());
    }
}

TEST_F(Tesk3KetteTest, AHigherNeighbourAnotherJointDepthOrPlinthCutClosesTheRun) {
    struct Fall {
        const char* was;
        // A pointer to member lets one loop body cover all four cuts. It works only while these
        // fields share the type std::int32_t.
        std::int32_t TMorvelElement::*feld;
        std::int32_t element;  // the element given the cut
    };
    // The height cuts go on the first element, which makes the second the higher neighbour. The
    // depth and plinth cuts go on the second, where a mere difference from the first is enough.
    const Fall faelle[] = {{"lower first", &TMorvelElement::HK_HK, 1},
                           {"sloped ceiling on the first", &TMorvelElement::HK_SCH_H, 1},
                           {"depth cut", &TMorvelElement::tiefenkuerzung, 2},
                           {"plinth cut", &TMorvelElement::sockelkuerzung, 2}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Kette(TMRTesk3Classic, {"K100-A", "K100-A"});
        At(f.element).*f.feld = 40;
        Lauf();
        EXPECT_EQ(Artikel(), (Liste{"K100-GA", "K100-GA"})) << "the second starts a run again";
        // The chain is built again because the first run has changed it. With K200 each of the two
        // runs needs its own panel, so two elements become four; uncut, they would share one
        // closing panel.
        Kette(TMRTesk3Classic, {"K200-A", "K200-A"});
        At(f.element).*f.feld = 40;
        Lauf();
        EXPECT_EQ(Artikel(), (Liste{"K200-G", "K200-AS", "K200-G", "K200-AS"}));
    }
}

TEST_F(Tesk3KetteTest, AnEndPanelCopiesItsCarcassCutsAndOffsetButNotTheWidthCut) {
    Kette(TMRTesk3Classic, {"K200-A"});
    TMorvelElement& schrank = At(1);
    schrank.HK_HK = 30;
    schrank.HK_SCH_H = 20;
    schrank.tiefenkuerzung = 40;
    schrank.sockelkuerzung = 10;
    // A value other than 0, so that a panel copying every cut would show 50 below. The four copied
    // cuts all differ, so a mix-up of fields shows as well.
    schrank.breitenkuerzung = 50;
    schrank.posModyUser.Coord = MakeVector(5, 0, 7);
    Lauf();
    ASSERT_EQ(Artikel(), (Liste{"K200-G", "K200-AS"}));
    // Fetched after the run, because the panel at place 2 does not exist before it.
    const TMorvelElement& panel = At(2);
    EXPECT_EQ(panel.HK_HK, 30);
    EXPECT_EQ(panel.HK_SCH_H, 20);
    EXPECT_EQ(panel.tiefenkuerzung, 40);
    EXPECT_EQ(panel.sockelkuerzung, 10);
    EXPECT_EQ(panel.breitenkuerzung, 0);
    EXPECT_EQ(panel.posModyUser.Coord, MakeVector(5, 0, 7));
}

TEST_F(Tesk3KetteTest, TheOriginMovesByTheEndPanelOnlyWhileNewElementsGoBefore) {
    for (const std::uint8_t insertion : {0, 1}) {
        SCOPED_TRACE(insertion);
        Option.INSERTION = insertion;
        TKette& kette = Kette(TMRTesk3Classic, {"K200-A"});
        kette.position.Coord = MakeVector(1000, 0, 500);
        Lauf();
        // With insertion 0 the origin moves back by the panel's 16, from 1000 to 984; with 1 it
        // stays at 1000.
        const float gesetzt = insertion == 0 ? 1000.0f - 16.0f : 1000.0f;
        EXPECT_EQ(kette.position.Coord, MakeVector(gesetzt, 0, 500)) << "panel placed";
        // The old panel's shift has to be undone before the new one counts: 984 + 16 - 16 = 984.
        // Subtracting again without that would give 968.
        Lauf();
        EXPECT_EQ(kette.position.Coord, MakeVector(gesetzt, 0, 500)) << "panel placed anew";

        // The reference kette is used again below, so this relies on Kette() refilling the same
        // chain object. K300 takes no panel, so the stray one goes without a successor and the
        // origin moves the other way, to 1016.
        Kette(TMRTesk3Classic, {"K300", "K200-AS"});
        kette.position.Coord = MakeVector(1000, 0, 500);
        Lauf();
        const float entfernt = insertion == 0 ? 1000.0f + 16.0f : 1000.0f;
        EXPECT_EQ(kette.position.Coord, MakeVector(entfernt, 0, 500)) << "panel removed";
    }
}

TEST_F(Tesk3KetteTest, TheCallersReferenceFollowsItsElement) {
    Kette(TMRTesk3Classic, {"K200-A", "K200-AS", "K200-A", "K200-A"});
    // The address is kept to recognise the element later. Its article number would not do, since
    // places 2 and 3 both end up as K200-A.
    TMorvelElement* letztes = &At(4);
    // Place 4 becomes place 3 when the old panel at place 2 goes. The new panel then lands behind
    // it, at place 4, and must not draw the reference along.
    TElement weiter = Ref(1, 1, 4);
    Tesk3KettenLogik(1, 1, weiter);
    ASSERT_EQ(Artikel(), (Liste{"K200-G", "K200-A", "K200-A", "K200-AS"}));
    EXPECT_EQ(weiter, Ref(1, 1, 3));
    EXPECT_EQ(GetElementObjectOrNull(weiter), letztes);
}

TEST_F(Tesk3KetteTest, SpacerBarsStandOnlyBetweenASlidingDoorUnitAndAUnitThatNeedsOne) {
    struct Fall {
        Liste kette;
        Liste erwartet;
    };
    // A bar at either end of the chain goes, even if that leaves the chain empty. When the bar
    // between two Z100-G goes, they join into one run and the second turns into Z100-A. A Z630
    // between two of them gets a bar on each side, so three elements become five.
    const Fall faelle[] = {
        {{"Z100-G", "Z570", "Z630"}, {"Z100-G", "Z570", "Z630"}},
        {{"Z100-G", "Z570", "Z470"}, {"Z100-G", "Z570", "Z470"}},
        {{"Z100-G", "Z570", "Z100-G"}, {"Z100-G", "Z100-A"}},
        {{"Z570", "Z100-G"}, {"Z100-G"}},
        {{"Z100-G", "Z570"}, {"Z100-G"}},
        {{"Z570"}, {}},
        {{"Z100-G", "Z630"}, {"Z100-G", "Z570", "Z630"}},
        {{"Z470", "Z100-G"}, {"Z470", "Z570", "Z100-G"}},
        {{"Z100-G", "Z630", "Z100-G"}, {"Z100-G", "Z570", "Z630", "Z570", "Z100-G"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::PrintToString(f.kette));
        Kette(TMRZenta1, f.kette);
        ZentaLauf();
        EXPECT_EQ(Artikel(), f.erwartet);
        ZentaLauf();
        EXPECT_EQ(Artikel(), f.erwartet) << "a second run changes nothing";
        EXPECT_TRUE(PlanInvariantsHold());
    }
}

TEST_F(Tesk3KetteTest, AWardrobeBesideANewSpacerTakesUpTheDepthDifference) {
    Kette(TMRZenta1, {"Z100-G", "Z630"});
    // A leftover offset, to show that the run sets the value outright: the result is 650 - 580 =
    // 70, not 99 + 70.
    At(1).posModyUser.Coord.z = 99;
    ZentaLauf();
    ASSERT_EQ(Artikel(), (Liste{"Z100-G", "Z570", "Z630"}));
    EXPECT_EQ(At(1).posModyUser.Coord.z, 650.0f - 580.0f);
    EXPECT_EQ(At(2).posModyUser.Coord.z, 0.0f);
}

TEST_F(Tesk3KetteTest, ZentaCombinationsAreReportedOnlyUnderACornice) {
    struct Fall {
        Liste kette;
        bool schraegEcke, dtst;
    };
    const Fall faelle[] = {
        {{"Z300", "Z370"}, true, false},      {{"Z370", "Z300"}, true, false},
        {{"Z100-G", "Z630"}, false, true},    {{"Z470", "Z100-G"}, false, true},
        {{"Z100-G", "Z100-G"}, false, false},
    };
    for (const Fall& f : faelle) {
        for (const bool kranz : {false, true}) {
            SCOPED_TRACE(::testing::PrintToString(f.kette) + (kranz ? " with cornice" : " without"));
            // The chain is rebuilt for each cornice setting, because a run may insert a spacer and
            // so change the neighbours.
            Kette(TMRZenta1, f.kette).hatKranz = kranz;
            const TKettenFehlerSet fehler = ZentaLauf();
            // Both errors are checked for every row, so a combination that raises the other one's
            // error fails too.
            EXPECT_EQ(fehler.Contains(TKettenFehler::TKFZentaSchraegEckeKombination), kranz && f.schraegEcke);
            EXPECT_EQ(fehler.Contains(TKettenFehler::TKFZentaDTSTKombination), kranz && f.dtst);
        }
    }
}

TEST_F(Tesk3KetteTest, EndPanelSearchPrefersKeyOptionAndDepthAndElseTakesTheLastFallback) {
    const std::int32_t k200 = RowOf<TTesk3DataEntry>("K200-A");
    EXPECT_EQ(FindTesk3Abschlussseite(Tesk3DataArray[k200]), RowOf<TTesk3DataEntry>("K200-AS"));
    // A copy, so that the changed depth does not reach the shared catalogue array.
    TTesk3DataEntry flach = Tesk3DataArray[k200];
    flach.SetTiefeN(41);
    EXPECT_EQ(FindTesk3Abschlussseite(flach), RowOf<TTesk3DataEntry>("K200-AS-41"));
    TTesk3DataEntry anderes = Tesk3DataArray[k200];
    anderes.SetModellnummer("K999");
    anderes.SetTiefeN(12);
    // Row 0 stands for "none found".
    EXPECT_EQ(FindTesk3Abschlussseite(anderes), 0) << "neither key nor option and depth";
    anderes.SetTiefeN(59);
    EXPECT_EQ(FindTesk3Abschlussseite(anderes), RowOf<TTesk3DataEntry>("K900-AS"))
        << "option and depth without the key: the last such candidate";
    TTesk3DataEntry einheit = Tesk3DataArray[RowOf<TTesk3DataEntry>("Z630")];
    EXPECT_EQ(FindTesk3Abschlussseite(einheit), 0);
    EXPECT_EQ(FindTesk3Distanzleiste(einheit), RowOf<TTesk3DataEntry>("Z570"));
    einheit.SetHoeheN(238);
    EXPECT_EQ(FindTesk3Distanzleiste(einheit), 0) << "3 cm apart";
}

TEST_F(Tesk3KetteTest, SpacerNeedByTypeAndOption) {
    EXPECT_TRUE(Tesk3DistanzleisteNoetig(1, 0));
    EXPECT_TRUE(Tesk3DistanzleisteNoetig(65, 0));
    EXPECT_TRUE(Tesk3DistanzleisteNoetig(45, 0));
    // The same type 45 as above: the option alone turns the need off.
    EXPECT_FALSE(Tesk3DistanzleisteNoetig(45, 33));
    EXPECT_FALSE(Tesk3DistanzleisteNoetig(57, 0));
    EXPECT_FALSE(Tesk3DistanzleisteNoetig(29, 0));
    EXPECT_TRUE(Tesk3MitTiefenausgleich(56));
    EXPECT_FALSE(Tesk3MitTiefenausgleich(2));
}

TEST_F(Tesk3KetteTest, ABedInAnOverbedUnitFollowsItsLuggageCompartment) {
    Kette(TMRTesk3Classic, {"B120"});
    plan.Sub(Ref(1, 1, 1, 1), Tesk3Plan::Make(RowOf<TTesk3DataEntry>("B140-5")));
    plan.Sub(Ref(1, 1, 1, 2), Tesk3Plan::Make(RowOf<TTesk3DataEntry>("B200")));
    // Casting to a reference throws if the element has another type, so the test fails here
    // instead of going on with a null pointer.
    auto& einheit = dynamic_cast<TTesk3Element&>(At(1));
    Tesk3BettenAnpassen(1, 1);
    // With the compartment in place 2 the bed changes from B140-5 to B140-6 and rises by 112, from
    // 263 to 375.
    EXPECT_EQ(einheit.SubElements[1]->SArtikelnummer(), "B140-6");
    EXPECT_EQ(einheit.SubElementPos[1].Coord, einheit.GetBettPos().Coord);
    EXPECT_EQ(einheit.SubElementPos[1].Coord.z, 263.0f + 112.0f);
    EXPECT_EQ(einheit.SubElementPos[2].Coord, einheit.GetKofferPos().Coord);

    einheit.SubElements[2].reset();
    // The count has to follow the emptied slot. Place 2 was the last, so no gap remains.
    einheit.SubElementCount = 1;
    // The full chain logic is called this time, which shows that it adjusts the beds as well: the
    // bed returns to B140-5 at 263.
    Lauf();
    EXPECT_EQ(einheit.SubElements[1]->SArtikelnummer(), "B140-5");
    EXPECT_EQ(einheit.SubElementPos[1].Coord.z, 263.0f);
}

TEST_F(Tesk3KetteTest, AFullChainTakesNoEndPanelOrSpacerAndReportsNothing) {
    // 50 elements leave no room for another. The run must drop the panel without an error and
    // without overwriting the last carcass.
    TKette& kette = Kette(TMRTesk3Classic, std::vector<std::string>(50, "K200-A"));
    EXPECT_TRUE(Lauf().Empty());
    EXPECT_EQ(kette.ElementCount, 50);
    EXPECT_EQ(Artikel().back(), "K200-A");
    EXPECT_TRUE(PlanInvariantsHold());
    // 49 and one make 50 again. The joint before Z630 would call for a Z570 if there were room.
    Liste zenta(49, "Z100-G");
    zenta.push_back("Z630");
    Kette(TMRZenta1, zenta);
    EXPECT_TRUE(ZentaLauf().Empty());
    EXPECT_EQ(Kojen.Koje[1].Ketten[1].ElementCount, 50);
    // Kept in a variable because both iterators given to std::count must come from the same list.
    const Liste danach = Artikel();
    EXPECT_EQ(std::count(danach.begin(), danach.end(), "Z570"), 0);
    EXPECT_TRUE(PlanInvariantsHold());
}

TEST_F(Tesk3KetteTest, AnUnusedChainIsLeftAlone) {
    TKette& kette = Kette(TMRTesk3Classic, {"K200-A"});
    kette.used = false;
    Lauf();
    // In use, this chain would become K200-G, K200-AS, so both the count and the version show that
    // nothing ran.
    EXPECT_EQ(kette.ElementCount, 1);
    EXPECT_EQ(kette.Elements[1]->SArtikelnummer(), "K200-A");
}

}  // namespace
}  // namespace kv::test
