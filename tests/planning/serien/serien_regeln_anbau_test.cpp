// The placement rules that make an article a part of the marked element: frames, bedside cupboards, panels,
// head panels, cornice panels and beds on a bridge, each refused with its message when nothing fits or the
// part is there already; the pair pieces of the bed families, the Fennor cabinets' own parts, and the
// Ambrix doors (numbers, full carcasses, combinations), handles and handle-strip packages.
#include "planning/serien/serien_regeln.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/little_endian.h"
#include "catalogue/catalogue_tables.h"
#include "elements/ambrix/ambrix_element.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "planning/chains/kette_platzieren.h"
#include "planning/chains/koje_platzieren.h"
#include "planning/chains/plan_slots.h"
#include "support/ambrix_fixture.h"
#include "support/element_classes_scope.h"
#include "support/palvo_fixture.h"
#include "support/placing_fixture.h"

namespace kv {
namespace {

using test::Ref;

// Rows of series 8 (Quenta), 11 (Selvan), 33 (a bed family), 24 (a data-driven wardrobe series), 6
// (Tolva2), 1 (Tesk3) and 29 (Fennor), found by their article numbers.
constexpr std::string_view kAnbauZeilen =
    "general Modellreihe=8 Modellnummer=Q Artikelnummer=Q-28 Artikelname=28 TuerenArt=1 Breite=1000 "
    "Hoehe=2000 "
    "Tiefe=600 BreiteN=100 HoeheN=200 TiefeN=60\n"
    "general Modellreihe=8 Modellnummer=QR Artikelnummer=QR-134 Artikelname=134 TuerenArt=1 Breite=1000 "
    "Hoehe=2000 Tiefe=20 BreiteN=100 HoeheN=200 TiefeN=2\n"
    "general Modellreihe=8 Modellnummer=QR Artikelnummer=QR-136 Artikelname=136 Breite=1030 Hoehe=2000 "
    "Tiefe=20 "
    "BreiteN=103 HoeheN=200 TiefeN=2\n"
    "general Modellreihe=8 Modellnummer=QR Artikelnummer=QR-115 Artikelname=115 Breite=1120 Hoehe=1800 "
    "Tiefe=20 "
    "BreiteN=112 HoeheN=180 TiefeN=2\n"
    "general Modellreihe=11 Modellnummer=S Artikelnummer=S-41 Artikelname=41 Breite=1800 Hoehe=900 "
    "Tiefe=2100 "
    "BreiteN=180 HoeheN=90 TiefeN=210\n"
    "general Modellreihe=11 Modellnummer=S Artikelnummer=S-38 Artikelname=38 Breite=1800 Hoehe=900 "
    "Tiefe=2100 "
    "BreiteN=180 HoeheN=90 TiefeN=210\n"
    "general Modellreihe=11 Modellnummer=SP Artikelnummer=SP-44 Artikelname=44 Breite=500 Hoehe=1000 "
    "Tiefe=20 "
    "BreiteN=50 HoeheN=100 TiefeN=2\n"
    "general Modellreihe=11 Modellnummer=SN Artikelnummer=SN-6 Artikelname=6 Breite=500 Hoehe=400 Tiefe=400 "
    "BreiteN=50 HoeheN=40 TiefeN=40\n"
    "general Modellreihe=11 Modellnummer=SN Artikelnummer=SN-50 Artikelname=50 Breite=500 Hoehe=300 "
    "Tiefe=400 "
    "BreiteN=50 HoeheN=30 TiefeN=40\n"
    "general Modellreihe=33 Modellnummer=B Artikelnummer=B-V34 Artikelname=72 Ausfuehrung=34 Breite=1800 "
    "Hoehe=900 Tiefe=2100 BreiteN=180 HoeheN=90 TiefeN=210\n"
    "general Modellreihe=33 Modellnummer=B Artikelnummer=B-V35 Artikelname=72 Ausfuehrung=35 Breite=1800 "
    "Hoehe=900 Tiefe=2100 BreiteN=180 HoeheN=90 TiefeN=210\n"
    "general Modellreihe=33 Modellnummer=BK Artikelnummer=BK-40 Artikelname=83 Beschreibung=40 Breite=1800 "
    "Hoehe=1000 Tiefe=60 BreiteN=180 HoeheN=100 TiefeN=6\n"
    "general Modellreihe=33 Modellnummer=BN Artikelnummer=BN-219 Artikelname=4 Beschreibung=219 Breite=500 "
    "Hoehe=500 Tiefe=400 BreiteN=50 HoeheN=50 TiefeN=40\n"
    "general Modellreihe=24 Modellnummer=W Artikelnummer=W-29 Artikelname=29 Aussenfarbe=2 Breite=1000 "
    "Hoehe=2360 Tiefe=600 BreiteN=100 HoeheN=236 TiefeN=60\n"
    "general Modellreihe=24 Modellnummer=W Artikelnummer=W-28 Artikelname=28 Aussenfarbe=2 Breite=1000 "
    "Hoehe=2360 Tiefe=600 BreiteN=100 HoeheN=236 TiefeN=60\n"
    "general Modellreihe=24 Modellnummer=KB Artikelnummer=KB-100 Artikelname=139 Ausfuehrung=38 "
    "Aussenfarbe=2 "
    "Breite=1000 Hoehe=100 Tiefe=600 BreiteN=100 HoeheN=10 TiefeN=60\n"
    "general Modellreihe=24 Modellnummer=WR Artikelnummer=WR-133 Artikelname=133 Breite=1000 Hoehe=2360 "
    "Tiefe=20 BreiteN=100 HoeheN=236 TiefeN=2\n"
    "tolva2 Modellreihe=6 Modellnummer=TB Artikelnummer=TB-1 Artikelname=1 BreiteN=180 HoeheN=45 "
    "AufsatzOffset=90\n"
    "tolva2 Modellreihe=6 Modellnummer=TK Artikelnummer=TK-8 Artikelname=8 BreiteN=180 HoeheN=100\n"
    "tesk3 Modellreihe=1 Modellnummer=TBR Artikelnummer=TBR-12 Artikelname=12 Beschreibung=11 BreiteN=200 "
    "HoeheN=200 TiefeN=60\n"
    "tesk3 Modellreihe=1 Modellnummer=TBE Artikelnummer=TBE-180 Artikelname=14 BreiteN=180 HoeheN=40 "
    "TiefeN=200\n"
    "tesk3 Modellreihe=1 Modellnummer=TBE Artikelnummer=TBE-160 Artikelname=14 BreiteN=160 HoeheN=40 "
    "TiefeN=200\n"
    "general Modellreihe=29 Modellnummer=F Artikelnummer=F-68 Artikelname=68 TuerenAnzahl=12 Breite=1360 "
    "Hoehe=2160 Tiefe=600 BreiteN=136 HoeheN=216 TiefeN=60\n";

// Fixture for articles from the general, Tolva2 and Tesk3 tables. A test builds chain 1 of slot 1
// with Kette, sets the marks and calls Place, so the setup runs through the same placing path as
// the step under test. The plan, the message boxes and Shown come from the base class.
class SerienRegelnAnbau : public test::PlacingTest {
protected:
    // The rows must be published before a test body runs, because Zeile looks articles up in the
    // catalogue as it stands at that moment.
    SerienRegelnAnbau() { plan.catalogue.Publish(kAnbauZeilen); }

    // The row of any table with that article number.
    static std::int32_t Zeile(TModellReihe reihe, std::string_view artikel) {
        // The returned number is an index into one table and means nothing without its series:
        // Tolva2 and Tesk3 have tables of their own, while the other series used here share the
        // general one.
        if (reihe == TMRTolva2) return test::RowOf<TTolva2DataEntry>(artikel);
        if (reihe == TMRTesk3Classic) return test::RowOf<TTesk3DataEntry>(artikel);
        return test::GeneralRowOf(artikel);
    }
    // Runs the article through KojeNewElement for slot 1 with einfuegen fixed at 1. The marked
    // list is the second, unseen input, as it steers which element the article goes to. The
    // reference starts out empty, and the tests read one that is still empty as a refusal.
    TElement Place(TModellReihe reihe, std::string_view artikel) {
        TElement result;
        KojeNewElement(Kojen.Koje[1], {.reihe = reihe, .katalogIndex = Zeile(reihe, artikel), .einfuegen = 1},
                       result);
        return result;
    }
    // Chain 1 of the articles in order, with nothing marked afterwards.
    void Kette(TModellReihe reihe, const std::vector<const char*>& artikel) {
        // Expects an empty chain 1 and nothing marked at the start. Each further piece is placed
        // with its predecessor marked: for PS-55 and PT-19 the rail lands at 1, then element 1 is
        // marked and the door has to land at 2.
        for (std::size_t i = 0; i < artikel.size(); ++i) {
            if (i > 0) MarkedListSet(Ref(1, 1, static_cast<int>(i)));
            // Catches a setup that went elsewhere right here, with its article, before it can show
            // up as a puzzling count later on. A fatal assertion needs a function that returns
            // void, and it leaves this helper only, not the calling test.
            ASSERT_EQ(Place(reihe, artikel[i]), Ref(1, 1, static_cast<int>(i) + 1)) << artikel[i];
        }
        // Without this a chain of two or more pieces would leave a predecessor marked, and that
        // mark would steer the next Place. Tests that want a mark set it themselves.
        MarkedListClear();
    }
    // Empties slot 1 between cases of the same test, since the fixture is built once per test and
    // not once per case. Chain numbers start at 1, and chains not in use are left alone.
    // References fetched with Element before this call must be fetched again afterwards.
    void Leeren() {
        for (std::int32_t n = 1; n <= 50; ++n)
            if (Kojen.Koje[1].Ketten[n].used) KetteClear(Kojen.Koje[1].Ketten[n]);
        MarkedListClear();
        boxes.shown.clear();
    }
    // Positions start at 1 and the element has to exist, as nothing is checked here. The result
    // refers to the object held by the chain, so it shows later changes without being fetched
    // again.
    TMorvelElement& Element(int pos) { return *Kojen.Koje[1].Ketten[1].Elements[pos]; }

    test::ElementClassesScope klassen;
};

// One row of the table test: the chain to build, the parts already on element 1, the article to
// try and what must be true afterwards. Element 1 is the target throughout, so a case needs at
// least one article in its chain.
struct Anbau {
    const char* name;
    TModellReihe reihe;
    std::vector<const char*> kette;   // chain 1
    std::vector<const char*> vorher;  // placed onto element 1 first
    // Use false only together with an empty vorher: placing the earlier parts marks element 1, and
    // the test does not take that mark away before the article is tried.
    bool markiert;                    // element 1 is marked
    const char* artikel;
    // Settles the expected result as well as the box. An empty text means the part was accepted
    // and element 1 is returned; with any other text the returned reference must be empty.
    const char* meldung;  // "" for none
    // Counts the parts from vorher too, so a refused second frame still expects 1 and refused
    // second panels expect 2. It also serves as the index of the sub-element whose place is
    // compared.
    int subs;             // sub-elements of element 1 afterwards
    bool ortPruefen;
    // Read only when ortPruefen is set; the zeros in the other rows are fillers and state no
    // expectation.
    float x, y, z;  // the place of its last sub-element
};

// Each case starts from an empty slot, builds its chain, adds the earlier parts and then tries one
// article. Accepted or refused, the chain must keep its length, because these parts become
// sub-elements and not links of the chain.
TEST_F(SerienRegelnAnbau, APartGoesOntoTheSingleMarkedElementThatFitsOrIsRefusedWithItsMessage) {
    // The cases keep bare pointers into this string, so it has to outlive them and must not be
    // changed once the table is built.
    const std::string kSchrank = "Bitte planen/markieren Sie zuerst einen passenden Schrank!";
    // The rows are paired so that one property decides: B-V34 and B-V35 differ, apart from their
    // article numbers, only in Ausfuehrung, and W-29 and W-28 only in Artikelname. Places follow
    // from the sizes: the Quenta frame has z = 600 - 20 + 30 = 610, the second panel starts at the
    // bed's width of 1800, the cornice panel sits at the wardrobe's height of 2360, and the Tolva2
    // head panel gets 90 x 5 = 450 and 45 x 10 = 450.
    const std::vector<Anbau> faelle = {
        // frames: z := marked depth - frame depth + 30
        {"Quenta frame", TMRQuentaA, {"Q-28"}, {}, true, "QR-136", "", 1, true, -15, 0, 610},
        {"Quenta frame on a cabinet with a frame",
         TMRQuentaA,
         {"Q-28"},
         {"QR-136"},
         true,
         "QR-134",
         "Dieser Schrank besitzt schon einen Rahmen!",
         1,
         false,
         0,
         0,
         0},
        {"Quenta frame of another height",
         TMRQuentaA,
         {"Q-28"},
         {},
         true,
         "QR-115",
         kSchrank.c_str(),
         0,
         false,
         0,
         0,
         0},
        {"Quenta frame with nothing marked",
         TMRQuentaA,
         {"Q-28"},
         {},
         false,
         "QR-134",
         kSchrank.c_str(),
         0,
         false,
         0,
         0,
         0},
        {"data-driven frame", TMRTuvikA, {"W-28"}, {}, true, "WR-133", "", 1, true, -32, 0, 610},
        // bedside cupboards and panels
        {"hanging bedside cupboard without a panel",
         TMRSelvanKorra,
         {"S-41"},
         {},
         false,
         "SN-50",
         "Bitte planen Sie zuerst einen passenden Schrank!",
         0,
         false,
         0,
         0,
         0},
        {"panels on a bed", TMRSelvanKorra, {"S-41"}, {}, true, "SP-44", "", 2, true, 1800, 0, 0},
        {"panels on a bed without room for them",
         TMRSelvanKorra,
         {"S-38"},
         {},
         true,
         "SP-44",
         "Dieses Bett ist für Paneels nicht geeignet!",
         0,
         false,
         0,
         0,
         0},
        {"panels on a bed with panels",
         TMRSelvanKorra,
         {"S-41"},
         {"SP-44"},
         true,
         "SP-44",
         "Dieses Bett besitzt schon Paneels!",
         2,
         false,
         0,
         0,
         0},
        {"panels with nothing marked",
         TMRSelvanKorra,
         {"S-41"},
         {},
         false,
         "SP-44",
         "Bitte planen Sie zuerst ein Bett!",
         0,
         false,
         0,
         0,
         0},
        // head panels: model 40 needs version 34
        {"head panel of model 40 on version 34",
         TMRTelvaPlus,
         {"B-V34"},
         {},
         true,
         "BK-40",
         "",
         1,
         false,
         0,
         0,
         0},
        {"head panel of model 40 on version 35",
         TMRTelvaPlus,
         {"B-V35"},
         {},
         true,
         "BK-40",
         "Bitte planen Sie zuerst ein Bett!",
         0,
         false,
         0,
         0,
         0},
        {"second head panel",
         TMRTelvaPlus,
         {"B-V34"},
         {"BK-40"},
         true,
         "BK-40",
         "Kopfteil / Sockel-Schubkästen sind bereits geplant!",
         1,
         false,
         0,
         0,
         0},
        // cornice panels sit on top of their wardrobe
        {"cornice panel", TMRTuvikA, {"W-29"}, {}, true, "KB-100", "", 1, true, 0, 2360, 0},
        {"second cornice panel",
         TMRTuvikA,
         {"W-29"},
         {"KB-100"},
         true,
         "KB-100",
         "Für das ausgewählte Element ist bereits ein Kranzblende geplant.",
         1,
         false,
         0,
         0,
         0},
        {"cornice panel on a wardrobe of another kind",
         TMRTuvikA,
         {"W-28"},
         {},
         true,
         "KB-100",
         kSchrank.c_str(),
         0,
         false,
         0,
         0,
         0},
        // a Tolva2 head panel: x := value 115 x 5, y := value 98 x 10 of the bed
        {"Tolva2 head panel", TMRTolva2, {"TB-1"}, {}, true, "TK-8", "", 1, true, 450, 450, 0},
        {"Tolva2 head panel without a bed",
         TMRTolva2,
         {"TB-1"},
         {},
         false,
         "TK-8",
         "Bitte planen Sie zuerst ein Bett!",
         0,
         false,
         0,
         0,
         0},
        // a bridge of bridge byte 11 takes a bed of 180 cm
        {"bed on its bridge", TMRTesk3Classic, {"TBR-12"}, {}, true, "TBE-180", "", 1, false, 0, 0, 0},
        {"second bed on the bridge",
         TMRTesk3Classic,
         {"TBR-12"},
         {"TBE-180"},
         true,
         "TBE-180",
         "Es steht bereits ein Bett an dieser Bettbrücke",
         1,
         false,
         0,
         0,
         0},
        {"bed of another width",
         TMRTesk3Classic,
         {"TBR-12"},
         {},
         true,
         "TBE-160",
         "Wo möchten Sie das aufstellen? Bitte markieren Sie zuerst eine Bettenbrücke!",
         0,
         false,
         0,
         0,
         0},
    };
    for (const Anbau& f : faelle) {
        SCOPED_TRACE(f.name);
        Kette(f.reihe, f.kette);
        for (const char* teil : f.vorher) {
            // Kette ends with nothing marked, so the target is marked afresh for each earlier
            // part. Placing such a part must return element 1 itself, or the case would test
            // something other than its name says.
            MarkedListSet(Ref(1, 1, 1));
            ASSERT_EQ(Place(f.reihe, teil), Ref(1, 1, 1)) << teil;
        }
        // Drops whatever the setup showed, so that the comparison below covers the tried article
        // alone.
        boxes.shown.clear();
        if (f.markiert) MarkedListSet(Ref(1, 1, 1));

        const TElement result = Place(f.reihe, f.artikel);
        // Compares the whole list, so a second box fails the case just as a missing or a wrong one
        // does.
        EXPECT_EQ(Shown(), f.meldung[0] ? std::vector<std::string>{f.meldung} : std::vector<std::string>{});
        if (f.meldung[0] == '\0') {
            // An accepted part is reported by the element it was added to, not by a reference to
            // the new sub-element.
            EXPECT_EQ(result, Ref(1, 1, 1));
        } else {
            EXPECT_TRUE(ElementIsEmpty(result));
        }
        EXPECT_EQ(Kojen.Koje[1].Ketten[1].ElementCount, static_cast<int>(f.kette.size()));
        EXPECT_FALSE(Kojen.Koje[1].Ketten[2].used);  // no chain was opened for a refused part
        EXPECT_EQ(Element(1).SubElementCount, f.subs);
        if (f.ortPruefen) {
            // Sub-elements count from 1, so the expected count is also the index of the last one.
            // For the pair of panels this is therefore the right-hand one at x = 1800.
            const T3DObject& ort = Element(1).SubElementPos[f.subs];
            EXPECT_FLOAT_EQ(ort.Coord.x, f.x);
            EXPECT_FLOAT_EQ(ort.Coord.y, f.y);
            EXPECT_FLOAT_EQ(ort.Coord.z, f.z);
        }
        EXPECT_TRUE(test::PlanInvariantsHold());
        // The next case expects its first article at Ref(1, 1, 1), which holds only if this chain
        // is gone.
        Leeren();
    }
}

// A single SP-44 yields two sub-elements, one on either side of the bed, although the call returns
// just the bed. The second half uses one of these panels as a target of its own.
TEST_F(SerienRegelnAnbau, TwoPanelsFrameTheBedAndABedsideCupboardHangsOnAPanel) {
    Kette(TMRSelvanKorra, {"S-41"});
    MarkedListSet(Ref(1, 1, 1));
    ASSERT_EQ(Place(TMRSelvanKorra, "SP-44"), Ref(1, 1, 1));
    ASSERT_EQ(Element(1).SubElementCount, 2);
    // The left panel starts its own width of 500 to the left of the bed's origin, so its right
    // edge meets the bed at 0. The right one begins where the bed of width 1800 ends.
    EXPECT_FLOAT_EQ(Element(1).SubElementPos[1].Coord.x, -500.0f);
    EXPECT_FLOAT_EQ(Element(1).SubElementPos[2].Coord.x, 1800.0f);
    // The two panels are told apart by this flag: the first one leaves it unset, the second one
    // carries it. Swapping the order in which they are added would break this.
    EXPECT_FALSE(Element(1).SubElements[1]->memberOfSet);
    EXPECT_TRUE(Element(1).SubElements[2]->memberOfSet);

    // a hanging cupboard goes onto the marked panel itself
    MarkedListSet(Ref(1, 1, 1, 2));
    // The fourth number of the reference picks the sub-element, here the right-hand panel. The
    // result names the panel and not the bed, as the panel is what received the cupboard.
    EXPECT_EQ(Place(TMRSelvanKorra, "SN-50"), Ref(1, 1, 1, 2));
    TMorvelElement& paneel = *Element(1).SubElements[2];
    ASSERT_EQ(paneel.SubElementCount, 1);
    EXPECT_FLOAT_EQ(paneel.SubElementPos[1].Coord.y, 190.0f);
    EXPECT_FLOAT_EQ(paneel.SubElementPos[1].Coord.z, 16.0f);
    EXPECT_TRUE(boxes.shown.empty());
    // Relies on the panel still being marked from the step before. The standing cupboard SN-6 is
    // refused as well, though the panel carries a hanging one: there is one place per panel,
    // whichever kind fills it.
    EXPECT_TRUE(ElementIsEmpty(Place(TMRSelvanKorra, "SN-6")));
    EXPECT_EQ(Shown(), std::vector<std::string>{"Dieses Paneel besitzt schon eine (hängende) Nachtkommode!"});
    EXPECT_EQ(paneel.SubElementCount, 1);
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// The counterpart to the hanging SN-50, which is refused when nothing is marked. SN-6 needs
// neither a bed nor a panel and opens chain 1 in the empty slot.
TEST_F(SerienRegelnAnbau, AStandingBedsideCupboardWithNothingMarkedBecomesAChainElement) {
    EXPECT_EQ(Place(TMRSelvanKorra, "SN-6"), Ref(1, 1, 1));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(Kojen.Koje[1].Ketten[1].ElementCount, 1);
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// One article yields two chain elements that point at each other. The bed starts at 1, the pieces
// end up at 1 and 2 and the bed at 3, so references taken before the call no longer name the same
// element.
TEST_F(SerienRegelnAnbau, ABedPairPieceGoesInAtTheMarkedPlaceAndAfterIt) {
    Kette(TMRTelvaPlus, {"B-V34"});
    MarkedListSet(Ref(1, 1, 1));
    const TElement result = Place(TMRTelvaPlus, "BN-219");
    // The result names the second piece of the pair, not the first and not the bed.
    EXPECT_EQ(result, Ref(1, 1, 2));
    const TKette& kette = Kojen.Koje[1].Ketten[1];
    ASSERT_EQ(kette.ElementCount, 3);
    // Each partner must hold the other's final position. A reference stored before the second
    // piece went in and not adjusted for the shift would fail here.
    EXPECT_EQ(kette.Elements[1]->memberOfSetElement, Ref(1, 1, 2));
    EXPECT_EQ(kette.Elements[2]->memberOfSetElement, Ref(1, 1, 1));
    // As with the panels of a bed, the flag sits on the second partner only.
    EXPECT_TRUE(kette.Elements[2]->memberOfSet);
    EXPECT_FALSE(kette.Elements[1]->memberOfSet);
    EXPECT_EQ(MarkedListFirst(), Ref(1, 1, 3));  // the bed, moved on by the first piece
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// Row F-68 has TuerenAnzahl=12, and placing it brings two sub-elements at once. The first of them
// is compared by row index with the cabinet's own row, so the parts come from the same article and
// not from a separate one.
TEST_F(SerienRegelnAnbau, AFennorCabinetWithTwelveAsItsDoorCountGetsTwoPartsOfItsOwnArticle) {
    EXPECT_EQ(Place(TMRFennor, "F-68"), Ref(1, 1, 1));
    ASSERT_EQ(Element(1).SubElementCount, 2);
    EXPECT_EQ(Element(1).SubElements[1]->indexID, test::GeneralRowOf("F-68"));
    EXPECT_TRUE(test::PlanInvariantsHold());
}

TEST_F(SerienRegelnAnbau, PalvoDoorsNeedAMarkedGuideRailAndGoToTheEndOfItsLine) {
    // The rows published by the fixture hold no Palvo articles, so these have to be added before
    // PT-19 can be looked up.
    test::PublishPalvoCatalogue(plan);
    EXPECT_TRUE(ElementIsEmpty(Place(TMRPalvo, "PT-19")));
    EXPECT_EQ(Shown(),
              std::vector<std::string>{"Schiebetüren sind nur einsetzbar, wenn eine Führungsschiene "
                                       "vorhanden ist. Bitte markieren Sie zuerst eine Führungsschiene."});
    // A refusal must not leave an opened, empty chain behind.
    EXPECT_FALSE(Kojen.Koje[1].Ketten[1].used);

    // a door goes to the end of the rail's line, whichever place the rail has
    Kette(TMRPalvo, {"PS-55", "PT-19"});
    // Set after the chain is built. Place passes einfuegen = 1 regardless, so this can matter only
    // to code that reads the option itself.
    Option.INSERTION = 0;
    MarkedListSet(Ref(1, 1, 1));
    // With the rail at 1 and a door at 2, a door placed directly behind the marked rail would land
    // at 2. The expected 3 shows that it goes behind the doors already there.
    EXPECT_EQ(Place(TMRPalvo, "PT-20"), Ref(1, 1, 3));
    EXPECT_EQ(Element(3).SArtikelnummer(), "PT-20");
    // The boxes were not cleared in between, so the one left is the refusal from the start, and
    // neither the setup nor the second door showed anything.
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// Bed TB-2 and foot piece TF-9 both have BreiteN=160, while TF-9S has 140. The misfit is tried
// first, so that the single sub-element counted at the end can only come from the matching one.
TEST_F(SerienRegelnAnbau, ATolva2FootPieceOfTheBedsWidthSitsAtItsDepthAndAnotherWidthTakesNothing) {
    std::vector<TTolva2DataEntry> rows = test::CatalogueRows<TTolva2DataEntry>(
        "tolva2 Modellreihe=6 Modellnummer=TB Artikelnummer=TB-2 Artikelname=2 BreiteN=160 HoeheN=45\n"
        "tolva2 Modellreihe=6 Modellnummer=TF Artikelnummer=TF-9 Artikelname=9 BreiteN=160 HoeheN=40\n"
        "tolva2 Modellreihe=6 Modellnummer=TF Artikelnummer=TF-9S Artikelname=9 BreiteN=140 HoeheN=40\n");
    // The depth is written straight into the row's bytes, which is why the rows are built as
    // objects first and not published as text. The foot pieces get the value too, but the expected
    // place is that of the bed: 205 cm x 10 = 2050 mm.
    for (TTolva2DataEntry& row : rows)
        le::Put<std::uint16_t>(row.bytes, 119, 205);  // the bed's depth step, cm
    plan.catalogue.Publish(std::move(rows));
    Kette(TMRTolva2, {"TB-2"});
    MarkedListSet(Ref(1, 1, 1));
    // The misfit is turned down without a word. The check for boxes at the end of the test covers
    // this attempt as well as the accepted one.
    EXPECT_TRUE(ElementIsEmpty(Place(TMRTolva2, "TF-9S")));
    EXPECT_EQ(Element(1).SubElementCount, 0);
    // No new mark is set, so the bed must still be marked after the refused attempt.
    EXPECT_EQ(Place(TMRTolva2, "TF-9"), Ref(1, 1, 1));
    ASSERT_EQ(Element(1).SubElementCount, 1);
    EXPECT_FLOAT_EQ(Element(1).SubElementPos[1].Coord.z, 2050.0f);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// Fills the elements with AddSubElement directly, past the placement rules, to reach the limit.
// Both halves use a part that the same element accepts when it has room, so the number of
// sub-elements is the one reason left for a refusal.
TEST_F(SerienRegelnAnbau, NoRuleWritesPastTheTwentyFifthSubElement) {
    Kette(TMRQuentaA, {"Q-28"});
    TMorvelElement& schrank = Element(1);
    while (schrank.SubElementCount < kMaxSubElements) schrank.AddSubElement(test::GeneralRowOf("Q-28"), 0, 0);
    MarkedListSet(Ref(1, 1, 1));
    // The fillers are cabinets, not frames, so the message about an existing frame cannot apply.
    // The full element is refused silently, unlike a part that does not fit.
    EXPECT_TRUE(ElementIsEmpty(Place(TMRQuentaA, "QR-136")));
    EXPECT_EQ(schrank.SubElementCount, kMaxSubElements);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(test::PlanInvariantsHold());

    // the two panels of a bed go together or not at all
    Leeren();
    Kette(TMRSelvanKorra, {"S-41"});
    // Fetched anew after the slot was emptied; schrank belonged to the cleared chain and must not
    // be used from here on.
    TMorvelElement& bett = Element(1);
    while (bett.SubElementCount < kMaxSubElements - 1) bett.AddSubElement(test::GeneralRowOf("SN-6"), 0, 0);
    MarkedListSet(Ref(1, 1, 1));
    // One place is still free here, but the pair needs two. Adding the left panel alone would
    // raise the count to the limit and fail the next check.
    EXPECT_TRUE(ElementIsEmpty(Place(TMRSelvanKorra, "SP-44")));
    EXPECT_EQ(bett.SubElementCount, kMaxSubElements - 1);
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// ---- Ambrix doors, handles and handle strips ----------------------------------------------------------

// The Ambrix fixture's rows with a mirror door and a sliding-door combination (option byte 8).
const std::string kKatalog =
    std::string(test::kAmbrixKatalog) +
    "general Modellreihe=71 Modellnummer=D Artikelnummer=SPIEGEL Artikelname=8 Farbe=2 Front=192 Breite=497 "
    "Hoehe=2300 Tiefe=19 BreiteN=50 HoeheN=236\n"
    "general Modellreihe=71 Modellnummer=S Artikelnummer=ST-KOMBI Artikelname=10 Farbe=2 Front=251 "
    "Schubkasten=8 Breite=1020 Hoehe=2300 Tiefe=20 BreiteN=100 HoeheN=236\n";

// Fixture for the Ambrix series, with a plan helper of its own in place of PlacingTest. Tests
// build carcasses with a.Kette, hang parts by hand with a.Sub where the rules should stay out of
// the setup, and use Place for the step under test.
class AmbrixRegeln : public ::testing::Test {
protected:
    // Unlike the helper of the other fixture this one leaves einfuegen at its default and fixes
    // the series, so an article number is enough. Articles are looked up in the general table.
    TElement Place(std::string_view artikel) {
        TElement result;
        KojeNewElement(Kojen.Koje[1], {.reihe = TMRAmbrixNeu, .katalogIndex = test::GeneralRowOf(artikel)},
                       result);
        return result;
    }
    // The door numbers of the carcass's doors, in sub-element order.
    static std::vector<int> Tueren(const TMorvelElement& korpus) {
        // Handles, strips and other parts are passed over, so the list can be shorter than the
        // number of sub-elements. The number is read only after the row has proved to be a swing
        // or a sliding door.
        std::vector<int> nummern;
        for (int k = 1; k <= korpus.SubElementCount; ++k) {
            const auto* tuer = dynamic_cast<const TAmbrixElement*>(korpus.SubElements[k].get());
            const TDataElementArrayEntry* row = AmbrixRow(tuer);
            if (IsAmbrixDrehtuer(row) || IsAmbrixSchwebetuer(row))
                nummern.push_back(tuer->tuerensubElementID);
        }
        return nummern;
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& box : a.boxes.shown) texts.push_back(box.text);
        return texts;
    }

    // The plan is built from the extended catalogue text, as SPIEGEL and ST-KOMBI are added to the
    // fixture's own rows there.
    test::AmbrixPlan a{kKatalog};
    test::PlanningFake fake;
};

// Three single doors are tried on one carcass. The first two get the numbers 1 and 2, the third
// finds no free number and changes nothing.
TEST_F(AmbrixRegeln, SwingDoorsTakeTheNextFreeNumberUntilTheCarcassIsFull) {
    a.Kette({"K100-G"});
    for (const std::vector<int>& erwartet :
         {std::vector<int>{1}, std::vector<int>{1, 2}, std::vector<int>{1, 2}}) {
        // Marked afresh in each round, so the outcome does not hang on what the previous placement
        // left marked.
        MarkedListSet(Ref(1, 1, 1));
        Place("DT050");
        EXPECT_EQ(Tueren(a.At(1)), erwartet);
    }
    EXPECT_TRUE(a.boxes.shown.empty());  // a full carcass takes a single door silently
    EXPECT_TRUE(test::PlanInvariantsHold());
}

TEST_F(AmbrixRegeln, ACombinationNeedsTwoFreePlaces) {
    a.Kette({"K100-G", "K100-A"});
    MarkedListSet(Ref(1, 1, 1));
    EXPECT_EQ(Place("DT100"), Ref(1, 1, 1));
    // The combination fills both places of the carcass but is a single sub-element, so it appears
    // once, under number 1.
    EXPECT_EQ(Tueren(a.At(1)), std::vector<int>{1});

    // The second carcass gets one single door first. That leaves one place, too few for DT100,
    // which must be refused and must leave the existing door as it is.
    MarkedListSet(Ref(1, 1, 2));
    Place("DT050");
    MarkedListSet(Ref(1, 1, 2));
    Place("DT100");
    EXPECT_EQ(Shown(),
              std::vector<std::string>{"An dieser Stelle kann kein Kombielement mit 2 Türen erstellt "
                                       "werden. Löschen Sie vorher nicht benötigte Türen."});
    EXPECT_EQ(Tueren(a.At(2)), std::vector<int>{1});
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// One call fills each marked carcass to its limit, whereas with a single mark a call adds one
// door. K100-G ends with the two doors it also reaches in the test of single doors, K150-A with
// three.
TEST_F(AmbrixRegeln, WithSeveralMarkedEveryCarcassIsFilled) {
    a.Kette({"K100-G", "K150-A"});
    MarkedListSet(Ref(1, 1, 1));
    MarkedListAdd(Ref(1, 1, 2));
    Place("DT050");
    EXPECT_EQ(Tueren(a.At(1)), (std::vector<int>{1, 2}));
    EXPECT_EQ(Tueren(a.At(2)), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(a.boxes.shown.empty());
    EXPECT_TRUE(test::PlanInvariantsHold());
}

TEST_F(AmbrixRegeln, AMirrorDoorKeepsItsOwnHandle) {
    a.Kette({"K100-G"});
    // Hung by hand as door 1, so the refusal below concerns the handle alone. The reference then
    // marks the door itself, the first sub-element, and not the carcass.
    a.Sub(a.At(1), "SPIEGEL", 1);
    MarkedListSet(Ref(1, 1, 1, 1));
    EXPECT_TRUE(ElementIsEmpty(Place("GRIFF")));
    EXPECT_EQ(Shown(), std::vector<std::string>{"Spiegelgriff bereits im Lieferumfang enthalten."});
    EXPECT_EQ(a.At(1, 1).SubElementCount, 0);
}

// Only the first door is marked throughout. A plain handle must leave the second door alone, while
// a pair handle reaches it too; in both cases the old handle gives way, so a door never holds two.
TEST_F(AmbrixRegeln, AHandleReplacesTheDoorsHandlesAndAPairHandleThoseOfTheSecondDoorToo) {
    a.Kette({"K100-G"});
    // The doors below are hung by hand and not through Place, so the test sets the carcass's door
    // type itself.
    a.At(1).InitTueren(TTADrehtuere);
    TAmbrixElement& erste = a.Sub(a.At(1), "DT050", 1);
    a.Sub(erste, "GRIFF");
    TAmbrixElement& zweite = a.Sub(a.At(1), "DT050", 2);
    a.Sub(zweite, "GRIFF");
    // straight through the rules: the chain's door check afterwards sorts pair handles its own way
    const auto griff = [](std::string_view artikel) {
        MarkedListSet(Ref(1, 1, 1, 1));
        TElement weiter, result;
        // Both references are new in every call, so nothing carries over from one handle to the
        // next except the plan itself.
        KettePlaceNewElement(Kojen.Koje[1].Ketten[1], test::GeneralRowOf(artikel), 0, 1, weiter, result);
        return result;
    };
    EXPECT_EQ(griff("DUMMY"), Ref(1, 1, 1, 1));
    EXPECT_EQ(test::AmbrixPlan::Subs(a.At(1, 1)), std::vector<std::string>{"DUMMY"});
    EXPECT_EQ(test::AmbrixPlan::Subs(a.At(1, 2)), std::vector<std::string>{"GRIFF"});

    EXPECT_EQ(griff("GRIFF-PAAR"), Ref(1, 1, 1, 1));
    // The pair handle replaces two different things here: DUMMY on the marked door, left by the
    // step before, and the original GRIFF on the other.
    EXPECT_EQ(test::AmbrixPlan::Subs(a.At(1, 1)), std::vector<std::string>{"GRIFF-PAAR"});
    EXPECT_EQ(test::AmbrixPlan::Subs(a.At(1, 2)), std::vector<std::string>{"GRIFF-PAAR"});
    EXPECT_TRUE(a.boxes.shown.empty());
}

// The package is asked for on carcass 2 but ends up on carcass 1, which already holds the sliding
// door. The result still names the marked carcass, so it does not tell where the strip sits.
TEST_F(AmbrixRegeln, TheHandleStripPackageGoesOnceToTheFirstCarcassOfItsSide) {
    a.Kette({"K100-G", "K100-A"});
    MarkedListSet(Ref(1, 1, 1));
    Place("ST100");  // strips go with sliding doors
    MarkedListSet(Ref(1, 1, 2));
    EXPECT_EQ(Place("LEISTE-100"), Ref(1, 1, 2));
    // The door is sub-element 1 and the strip follows as 2. The assertion is fatal because the
    // rest of the test replaces exactly this strip.
    ASSERT_EQ(a.At(1).GetGriffleistenPackSubID(), 2);  // the chain's door check picks its strip afterwards
    EXPECT_EQ(a.At(1).SubElementCount, 2);

    // a second package takes the place of the first (straight through the rules: the chain's door check
    // chooses strips by the doors afterwards)
    TElement weiter = Ref(3, 3, 3), result;
    // The reference weiter goes in as well as out: a place that this chain does not have is
    // passed, and the rule is expected to correct it before using it.
    KettePlaceNewElement(Kojen.Koje[1].Ketten[1], test::GeneralRowOf("LEISTE-200S"), 7, 0, weiter, result);
    EXPECT_EQ(weiter, Ref(1, 1, 1));  // a place outside the chain counts as its first
    EXPECT_EQ(result, Ref(1, 1, 1));
    // Still two entries, with the door untouched in front: the new package replaced the old one
    // and was not added beside it.
    EXPECT_EQ(test::AmbrixPlan::Subs(a.At(1)), (std::vector<std::string>{"ST100", "LEISTE-200S"}));
    EXPECT_EQ(a.At(2).SubElementCount, 0);
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// The door is hung on carcass 1 although carcass 2 is marked. In contrast to the strip package,
// the result names the carcass that received it.
TEST_F(AmbrixRegeln, SlidingDoorsGoToTheFirstCarcassOfTheRun) {
    a.Kette({"K100-G", "K100-A"});
    MarkedListSet(Ref(1, 1, 2));
    EXPECT_EQ(Place("ST100"), Ref(1, 1, 1));
    EXPECT_EQ(Tueren(a.At(1)), std::vector<int>{1});
    EXPECT_EQ(a.At(2).SubElementCount, 0);
    EXPECT_TRUE(a.boxes.shown.empty());
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// On a run of two carcasses the combination belongs on the left, which is door number 1 of the
// first carcass. Once that number is taken the next one is refused with a message, and the door
// list stays as it was.
TEST_F(AmbrixRegeln, ASlidingCombinationGoesLeftOnTwoMetresOrInTheMiddleOfThree) {
    a.Kette({"K100-G", "K100-A"});
    MarkedListSet(Ref(1, 1, 1));
    EXPECT_EQ(Place("ST-KOMBI"), Ref(1, 1, 1));
    EXPECT_EQ(Tueren(a.At(1)), std::vector<int>{1});

    // a second one finds number 1 taken
    MarkedListSet(Ref(1, 1, 1));
    Place("ST-KOMBI");
    EXPECT_EQ(Shown(),
              std::vector<std::string>{"Das Kombielement kann nur bei einem 200 cm Schrank links und "
                                       "bei einem 300 cm Mittig plaziert werden."});
    EXPECT_EQ(Tueren(a.At(1)), std::vector<int>{1});
}

}  // namespace
}  // namespace kv
