// The sliding-door assistant without windows: its steps with Back and Cancel, the rail along each wall, the
// end-panel boxes, the end panels measured with a synthetic picker, and the take-back of a failed check.
#include "ui/model/panels/palvo/schiebetueren_assistent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/palvo/palvo_element.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/plan_file.h"
#include "planning/file/planer_undo.h"
#include "storage/options.h"
#include "support/assistant_picker.h"
#include "support/element_classes_scope.h"
#include "support/palvo_fixture.h"
#include "support/placing_fixture.h"
#include "support/ram_blocks.h"
#include "support/sample_placing.h"
#include "ui/model/panels/pickers/kat_picker_state.h"
#include "ui/model/panels/series_selection.h"
#include "ui/model/ui_hooks.h"

namespace kv {
namespace {

using test::Ref;

// Zenta3 rows: the rail, end panels in two colours.
constexpr std::string_view kZenta3 =
    "general Modellreihe=16 Modellnummer=ZS Artikelnummer=ZS-55 Artikelname=55 Beschreibung=108 Farbe=2 "
    "Breite=10 Hoehe=50 Tiefe=100 BreiteN=1 HoeheN=5 TiefeN=10\n"
    "general Modellreihe=16 Modellnummer=ZE Artikelnummer=ZE-53-GR Artikelname=53 Farbe=16 Breite=20 "
    "Hoehe=2300 Tiefe=600\n"
    "general Modellreihe=16 Modellnummer=ZE Artikelnummer=ZE-53 Artikelname=53 Farbe=2 Breite=20 Hoehe=2300 "
    "Tiefe=600\n";

// Runs the assistant against a real plan, with the windows replaced by hooks that write down their
// names and the 3D picking replaced by a computed room. Current series, picker state, undo list
// and plan are globals, so the constructor brings them to a known start.
class AssistentTest : public test::PlacingTest {
protected:
    AssistentTest() {
        plan.catalogue.Publish(kZenta3);
        plan.Room(1, {.height = 2500, .width = 5000, .depth = 4000});
        AktModellReihe = 16;
        // This colour decides which end panel is taken: ZE-53 has colour 2, while ZE-53-GR, which
        // stands before it in the table, has 16.
        KatPickerState.Palvo.Farbe2 = 2;
        // Starts with no undo steps, so a test can tell whether a failed attempt has added one.
        PlanerUndo.ResetUndo();
        // Openings are noted by name and closings with a minus in front, so one list shows the
        // order of both.
        UiHookTable& h = UiHooks();
        h.ShowSchiebetuerenWandwahl = [this] { fenster.push_back("Wandwahl"); };
        h.ShowSchiebetuerenAbmessungen = [this] { fenster.push_back("Abmessungen"); };
        h.CloseSchiebetuerenAbmessungen = [this] { fenster.push_back("-Abmessungen"); };
        h.ShowSchiebetuerenAssistent = [this] { fenster.push_back("Assistent"); };
        h.CloseSchiebetuerenAssistent = [this] { fenster.push_back("-Assistent"); };
    }
    ~AssistentTest() override { AktModellReihe = 0; }

    // The placement step for a wall with the distances in metres, its OK pressed.
    bool Fertig(int wand, const char* links, const char* rechts, const char* wand_, bool wL = false,
                bool wR = false) {
        // The wall has to be known before the form is shown. The distances and end-panel boxes are
        // filled in afterwards, so showing the form cannot overwrite them.
        a.Wandnr = wand;
        a.Platzierung_FormShow();
        a.Edit1 = links;
        a.Edit2 = rechts;
        a.Edit3 = wand_;
        a.wangeLinks = wL;
        a.wangeRechts = wR;
        return a.BnOKClick(raum.Picker());
    }
    TMorvelElement& Element(const TElement& e) { return *GetElementObject(e); }
    // Empties all 50 chains of room 1, the marks and the noted message boxes, so that the cases of
    // one test do not see each other's rails.
    void Leeren() {
        for (std::int32_t n = 1; n <= 50; ++n)
            if (Kojen.Koje[1].Ketten[n].used) KetteClear(Kojen.Koje[1].Ketten[n]);
        MarkedListClear();
        boxes.shown.clear();
    }
    // Article numbers in the order of the chain, whose elements are counted from 1.
    std::vector<std::string> ChainArticles(int kette) {
        std::vector<std::string> out;
        const TKette& k = Kojen.Koje[1].Ketten[kette];
        for (int i = 1; i <= k.ElementCount; ++i) out.emplace_back(k.Elements[i]->SArtikelnummer());
        return out;
    }

    test::RamDriveScope ram;
    test::ElementClassesScope klassen;
    TSchiebetuerenAssistent a;
    // The picker's room has the same width and depth as the planned one. Both must agree, or the
    // rays would meet walls in other places than the rail was planned for.
    test::SyntheticRoom raum{5000.0f, 4000.0f};
    std::vector<std::string> fenster;
};

// The language is a global option. It is set back to German at the end because other tests compare
// the German messages.
TEST(SchiebetuerenRegeln, TheEnglishTextsAreTheAssistantsOwn) {
    Option.LANGUAGE = TLanguage::English;
    const struct {
        TSchiebetuerenText row;
        const char* text;
    } rows[] = {
        {ST_Caption, "Sliding Doors Wizard"},
        {ST_Bitte, "Please enter the special needed dimensions here."},
        {ST_ErstesLabel, "H1 = Room Height ="},
        {ST_ErsteSchiene, "Sliding rail single lane"},
        {ST_Wand, "Distance to the back"},
        // Only the misspellings are mended.
        {ST_ZuHoch,
         "Your room is too high. Sliding doors can only be planned with a maximum room height of 2.60 m."},
        {ST_KeinPlatz,
         "An end panel is needed here, but there is no space between the end of the sliding wall and the "
         "wall."},
    };
    for (const auto& r : rows) EXPECT_EQ(SchiebetuerenText(r.row), r.text) << r.row;
    Option.LANGUAGE = TLanguage::Deutsch;
}

// lx is the distance at the rail's start, rx at its end and hz the one to the wall behind. Wall 1
// starts at (lx, hz) = (500, 600), wall 2 at (W - hz, lx) = (4000, 0), wall 3 at (W - lx, D - hz)
// = (4500, 3400), wall 4 at (hz, D - lx) = (600, 3500). The length is the wall less both
// distances: 5000 - 500 - 300 = 4200 along the width, 4000 - 800 = 3200 along the depth.
TEST(SchiebetuerenRegeln, TheRailLiesAlongTheWallByTheTable) {
    const struct {
        int wand, W, D, lx, rx, hz;
        TSchieneAnWand pose;
    } cases[] = {
        {1, 5000, 4000, 500, 300, 600, {500, 600, 0, 4200}},
        {2, 5000, 4000, 0, 0, 1000, {4000, 0, -90, 4000}},
        {3, 5000, 4000, 500, 300, 600, {4500, 3400, 180, 4200}},
        {4, 5000, 4000, 500, 300, 600, {600, 3500, 90, 3200}},
    };
    for (const auto& c : cases) {
        const TSchieneAnWand p = SchieneAnWand(c.wand, c.W, c.D, c.lx, c.rx, c.hz);
        EXPECT_EQ(p.x, c.pose.x) << c.wand;
        EXPECT_EQ(p.z, c.pose.z) << c.wand;
        EXPECT_EQ(p.gier, c.pose.gier) << c.wand;
        EXPECT_EQ(p.laenge, c.pose.laenge) << c.wand;
    }
    // Walls are numbered 1 to 4; another number is an error, not a default pose.
    EXPECT_THROW(SchieneAnWand(5, 1, 1, 0, 0, 0), ERangeError);
    // No lane gives code 0. The other two values lie 106 above the number of lanes: 1 gives 107, 3
    // gives 109.
    EXPECT_EQ(SchienenCode(0), 0);
    EXPECT_EQ(SchienenCode(1), 107);
    EXPECT_EQ(SchienenCode(3), 109);
}

// Parameters are the chosen wall and the wall with the last slope. Picture 2 means the slope is on
// the next wall, 3 on the previous one, and 1 covers the rest: the same wall, the opposite one or
// no slope, given as 0. Neighbours wrap round, so wall 1 follows wall 4.
TEST(SchiebetuerenRegeln, TheDimensionsPictureFollowsTheLastSlopedWall) {
    // After the slope of wall 2: wall 1 sees it on its next wall, wall 3 on its previous one.
    EXPECT_EQ(AbmessungenBild(1, 2), 2);
    EXPECT_EQ(AbmessungenBild(3, 2), 3);
    EXPECT_EQ(AbmessungenBild(2, 2), 1);
    EXPECT_EQ(AbmessungenBild(4, 2), 1);  // opposite
    EXPECT_EQ(AbmessungenBild(1, 0), 1);
    EXPECT_EQ(AbmessungenBild(4, 1), 2);  // 4 is followed by 1
    EXPECT_EQ(AbmessungenBild(1, 4), 3);
}

// The two back buttons lead from placement to dimensions and from there to the wall choice. The
// noted window names prove the order in which the steps open and close.
TEST_F(AssistentTest, StepsGoForwardBackAndKeepTheirValues) {
    a.Wandwahl_FormShow();
    EXPECT_TRUE(boxes.shown.empty());
    // Wall 2 is chosen with the last slope on wall 1. That is the previous wall of 2, hence
    // picture 3 below; the neighbours of 2 are 3 and 1.
    a.WandwahlErgebnis(2, 1);
    EXPECT_EQ(a.schritt, TAssistentSchritt::Abmessungen);
    EXPECT_EQ(a.FormResult, 2);
    EXPECT_EQ(a.nextwall, 3);
    EXPECT_EQ(a.lastwall, 1);
    EXPECT_EQ(a.bild, 3);
    a.felder[0] = "2450";
    a.spuren = 2;
    // OK copies the typed values into the confirmed set. Field 0 arrives as typed, and field 5,
    // which the test did not touch, as four zeros.
    a.Abmessungen_BnOKClick();
    EXPECT_TRUE(a.bestaetigt.ST);
    EXPECT_EQ(a.bestaetigt.masse[0], "2450");
    EXPECT_EQ(a.bestaetigt.masse[5], "0000");
    EXPECT_EQ(a.schritt, TAssistentSchritt::Platzierung);
    EXPECT_EQ(a.Wandnr, 2);
    EXPECT_EQ(a.Edit3, "1.00");  // hz starts at 1 m
    a.Bn_BackClick();
    EXPECT_EQ(a.schritt, TAssistentSchritt::Abmessungen);
    a.Abmessungen_BnBackClick();
    // The step is off although the wall choice was asked to open: the hook merely notes the name
    // here, and the step changes to the wall choice when that form is shown.
    EXPECT_EQ(a.schritt, TAssistentSchritt::Aus);
    // Going back from the placement opens the dimensions before it closes the assistant's window,
    // whereas the other moves close first and open afterwards.
    EXPECT_EQ(fenster, (std::vector<std::string>{"Abmessungen", "-Abmessungen", "Assistent", "Abmessungen",
                                                 "-Assistent", "-Abmessungen", "Wandwahl"}));
    // Wall 0 stands for Cancel and leaves the step off.
    a.WandwahlErgebnis(0, 0);  // Cancel
    EXPECT_EQ(a.WandwahlResult, 0);
    EXPECT_EQ(a.schritt, TAssistentSchritt::Aus);

    // A room above 2.60 m warns, and the wall choice opens all the same.
    plan.Room(1, {.height = 2700, .width = 5000, .depth = 4000});
    a.Wandwahl_FormShow();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, "Warnung");
    EXPECT_EQ(a.schritt, TAssistentSchritt::Wandwahl);
}

// The distances are text in metres, with a point or a comma. Even 0.01, which is 10 mm, enables
// the box on its side, and a distance of zero disables it.
TEST_F(AssistentTest, AnEndPanelIsOfferedOnlyBesideAGap) {
    a.Platzierung_FormShow();
    const struct {
        const char *links, *rechts;
        bool l, r;
    } cases[] = {{"0", "0.50", false, true}, {"0,20", "0.00", true, false}, {"0.01", "1", true, true}};
    for (const auto& c : cases) {
        a.Edit1 = c.links;
        a.Edit2 = c.rechts;
        // Called by hand, because setting the text fields here does not trigger the refresh.
        a.SchieneFelderAktualisieren();
        EXPECT_EQ(a.wangeLinksEnabled, c.l) << c.links;
        EXPECT_EQ(a.wangeRechtsEnabled, c.r) << c.rechts;
    }
}

TEST_F(AssistentTest, FinishPlacesTheRailAlongEachWall) {
    const struct {
        int wand;
        const char *lx, *rx, *hz;
        float x, z, gier;
        std::int32_t laenge;
    } cases[] = {
        {1, "0.50", "0.30", "0.60", 500, 600, 0, 4200},
        {2, "0", "0", "1.00", 4000, 0, -90, 4000},
        {3, "0.50", "0.30", "0.60", 4500, 3400, 180, 4200},
        {4, "0.50", "0.30", "0.60", 600, 3500, 90, 3200},
    };
    for (const auto& c : cases) {
        // Must succeed before the rail is looked at, since the lines below follow its reference.
        ASSERT_TRUE(Fertig(c.wand, c.lx, c.rx, c.hz)) << c.wand;
        TMorvelElement& rail = Element(a.Schienenteil);
        EXPECT_EQ(rail.SArtikelnummer(), "ZS-55");
        EXPECT_EQ(rail.pos3D.Coord.x, c.x) << c.wand;
        EXPECT_EQ(rail.pos3D.Coord.z, c.z) << c.wand;
        EXPECT_EQ(rail.pos3D.gier, c.gier) << c.wand;
        EXPECT_EQ(rail.custombreite, c.laenge) << c.wand;
        // A finished rail is left marked, and the assistant is switched off.
        EXPECT_TRUE(MarkedListContains(a.Schienenteil));
        EXPECT_EQ(a.schritt, TAssistentSchritt::Aus);
        // Removes the rail so that the next wall starts without one.
        KojenDeleteElement(a.Schienenteil);
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(AssistentTest, EndPanelsCloseEachOpenEndOfARailAlongWallB) {
    // Wall B (x = 5000): the rail runs along z from 300 to 3500, 400 in front of the wall.
    ASSERT_TRUE(Fertig(2, "0.30", "0.50", "0.40", true, true));
    EXPECT_EQ(ChainArticles(a.Schienenteil.Kette), (std::vector<std::string>{"ZS-55", "ZE-53", "ZE-53"}));
    // The chain's order is not the order of placing. The left end is measured first, but its panel
    // stands at place 3, and the right one directly after the rail at place 2.
    const TKette& k = Kojen.Koje[1].Ketten[a.Schienenteil.Kette];
    const auto& links = dynamic_cast<const TPalvoElement&>(*k.Elements[3]);
    const auto& rechts = dynamic_cast<const TPalvoElement&>(*k.Elements[2]);
    EXPECT_EQ(links.Seite, LRLinks);
    EXPECT_EQ(rechts.Seite, LRRechts);
    // Each end measured first toward its side wall (-z, then +z), then toward wall B (+x).
    ASSERT_EQ(raum.rays.size(), 4u);
    EXPECT_LT(raum.rays[0].z, 0.0f);
    // Two rays for each end: one along the rail to the side wall, which tells whether there is a
    // gap, and one to the wall behind, which gives the panel's length.
    EXPECT_GT(raum.rays[1].x, 0.0f);
    EXPECT_GT(raum.rays[2].z, 0.0f);
    EXPECT_GT(raum.rays[3].x, 0.0f);
    EXPECT_TRUE(boxes.shown.empty());
}

// The limit lies between 33 and 34 mm: a face at x 967 is 1000 - 967 = 33 from the rail's end and
// needs no panel, one at 966 does. An element in the way gives a message, yet the panel is placed;
// a door opening in the side wall gives a message and no panel.
TEST_F(AssistentTest, TheEndPanelsMeasuredLength) {
    // A rail end at A = (1000, y, 600) of a rail running to +x: the left panel is measured toward -x, then
    // -z.
    const TVector A{1000.0f, 2000.0f, 600.0f}, B{3000.0f, 2000.0f, 600.0f};
    const struct {
        const char* name;
        std::vector<test::PickBox> boxes;
        std::vector<test::PickOpening> openings;
        float hz;  // the wall behind at z = 0; the start lies at z = A.z
        std::vector<std::string> meldungen;
        int wangen;
    } cases[] = {
        {"a wall 33 mm beyond the end needs none",
         {{Ref(1, 9, 1), {900, 0, 0}, {967, 0, 900}}},
         {},
         0,
         {},
         0},
        {"34 mm needs one", {{Ref(1, 9, 1), {900, 0, 0}, {966, 0, 900}}}, {}, 0, {}, 1},
        {"an open side gets one", {}, {}, 0, {}, 1},
        {"an element in the way",
         {{Ref(1, 9, 1), {970, 0, 100}, {1000, 0, 200}}},
         {},
         0,
         {"Es ist eine Abschlusswange erforderlich, jedoch ist der Raum zwischen Schienen und Wand nicht "
          "frei."},
         1},
        {"a door opening in the side wall",
         {},
         {{4, 0, 4000}},
         0,
         {"Auf dieser Seite wurde keine Wand gefunden."},
         0},
    };
    for (const auto& c : cases) {
        Leeren();
        // Placed without end panels, so the count taken next covers the rail alone and any growth
        // comes from the direct call below.
        ASSERT_TRUE(Fertig(1, "1.00", "1.00", "0.50"));
        const int vorher = Kojen.Koje[1].Ketten[a.Schienenteil.Kette].ElementCount;
        raum.boxes = c.boxes;
        raum.openings = c.openings;
        // Forgets earlier rays, so the first one left belongs to the measurement under test.
        raum.rays.clear();
        // False selects the left end, which lies at A; B gives the direction of the rail. The new
        // panel joins the chain of the rail just placed.
        a.WangeAnlegen(false, A, B, raum.Picker());
        EXPECT_EQ(Shown(), c.meldungen) << c.name;
        EXPECT_EQ(Kojen.Koje[1].Ketten[a.Schienenteil.Kette].ElementCount, vorher + c.wangen) << c.name;
        if (!raum.rays.empty()) EXPECT_LT(raum.rays[0].x, 0.0f) << c.name;
    }
}

TEST_F(AssistentTest, TheRaysMeetTheFacesOfACornerCutOutAsWalls) {
    // The left end of a rail 500 from wall A: the rays start at (984, 1000, 600), toward -x, then from the
    // panel's front edge (z 520) toward -z. A cut-out here stands free at x 900..1100, z 200..300.
    const TVector A{1000.0f, 2000.0f, 600.0f}, B{3000.0f, 2000.0f, 600.0f};
    // A cut-out in use, 200 wide and 100 deep, with its corner at x 900, z 200. It covers x 900 to
    // 1100 and z 200 to 300, so it lies in the path of the second ray.
    const TRaumEcke frei{true, 200, 100, 900, 200};
    const std::string keinPlatz =
        "Es ist eine Abschlusswange erforderlich, jedoch ist der Raum zwischen Schienen und Wand nicht frei.";
    // Lengths count from the panel's front edge at z 520 to the first face met: 520 - 300 = 220 to
    // the cut-out, 520 - 400 = 120 to the element before it, 520 to the wall at z 0. A cut-out
    // counts as wall, so it gives no message; an element does. The 17 mm are counted from the
    // ray's start: 984 - 967, the same face as 33 mm from the rail's end.
    const struct {
        const char* name;
        TRaumEcke ecke;
        std::vector<test::PickBox> boxes;
        std::vector<test::PickOpening> openings;
        std::vector<std::string> meldungen;
        std::int32_t laenge;  // of the panel; 0 none
    } cases[] = {
        {"the face nearer than an element behind it",
         frei,
         {{Ref(1, 9, 1), {900, 0, 0}, {1100, 0, 100}}},
         {},
         {},
         220},
        {"an element nearer than the face",
         frei,
         {{Ref(1, 9, 1), {900, 0, 350}, {1100, 0, 400}}},
         {},
         {keinPlatz},
         120},
        {"a face 17 mm beside the end needs none", {true, 167, 900, 800, 0}, {}, {}, {}, 0},
        {"a face beside an opening in the side wall", {true, 100, 900, 0, 0}, {}, {{4, 0, 4000}}, {}, 520},
        {"an unused cut-out is no face", {false, 200, 100, 900, 200}, {}, {}, {}, 520},
    };
    for (const auto& c : cases) {
        Leeren();
        // The rail is placed in a plain room, and the cut-out is added just for the measurement.
        Kojen.Koje[1].Raum.Ecken[1] = {};
        ASSERT_TRUE(Fertig(1, "1.00", "1.00", "0.50"));
        const TKette& k = Kojen.Koje[1].Ketten[a.Schienenteil.Kette];
        const int vorher = k.ElementCount;
        Kojen.Koje[1].Raum.Ecken[1] = c.ecke;
        raum.boxes = c.boxes;
        raum.openings = c.openings;
        a.WangeAnlegen(false, A, B, raum.Picker());
        EXPECT_EQ(Shown(), c.meldungen) << c.name;
        // k refers to the chain itself, so its count here already includes a panel added by the
        // call.
        const bool wange = k.ElementCount == vorher + 1;
        EXPECT_EQ(wange, c.laenge > 0) << c.name;
        if (wange && c.laenge > 0) EXPECT_EQ(k.Elements[k.ElementCount]->custombreite, c.laenge) << c.name;
    }
    Kojen.Koje[1].Raum.Ecken[1] = {};
}

// The distance to the wall is 820, more than the longest panel of 740. The panel is placed all the
// same, cut to 740, and the message says that it does not reach the wall.
TEST_F(AssistentTest, APanelBeyond740IsCutAndSaysSo) {
    ASSERT_TRUE(Fertig(1, "1.00", "1.00", "0.80"));
    // The panel's front edge stands 20 in front of the rail's line: 820 from the wall behind.
    a.WangeAnlegen(false, {1000, 0, 900}, {3000, 0, 900}, raum.Picker());
    EXPECT_EQ(Shown(),
              std::vector<std::string>{"Die maximale Länge einer Abschlusswange wurde überschritten, die "
                                       "Wand wird nicht erreicht."});
    const TKette& k = Kojen.Koje[1].Ketten[a.Schienenteil.Kette];
    ASSERT_EQ(k.ElementCount, 2);
    EXPECT_EQ(k.Elements[2]->custombreite, 740);
}

// A room of 2700 exceeds the 2.60 m the message names, so the check refuses the line after rail
// and panels were asked for. The plan written before and after must match byte for byte.
TEST_F(AssistentTest, AFailedLineCheckTakesTheRailAndItsPanelsBack) {
    plan.Room(1, {.height = 2700, .width = 5000, .depth = 4000});
    const test::Bytes vorher = test::RamWritten([](TFile& f) { return PlanSchreiben(f); });
    a.Wandnr = 1;
    a.Platzierung_FormShow();
    EXPECT_FALSE(Fertig(1, "0.50", "0.50", "0.60", true, true));
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_NE(Shown()[0].find("2,60"), std::string::npos) << Shown()[0];
    EXPECT_EQ(a.schritt, TAssistentSchritt::Platzierung);  // stays open for new values
    // The reference is emptied too, so the assistant does not keep pointing at a rail that was
    // taken back.
    EXPECT_TRUE(ElementIsEmpty(a.Schienenteil));
    EXPECT_EQ(test::RamWritten([](TFile& f) { return PlanSchreiben(f); }), vorher);
    EXPECT_EQ(a.lx, 500);  // the values typed stay for the next try
}

TEST_F(AssistentTest, AFailureAfterTheRailWasPlacedLeavesThePlanAsItWas) {
    // Distances that fit an Integer in mm, but put the rail kilometres away or make it kilometres long.
    const struct {
        const char *lx, *rx, *hz;
    } cases[] = {
        {"0.50", "0.50", "30000"},  {"0.50", "0.50", "-30000"}, {"-30000", "0.50", "0.60"},
        {"0.50", "-30000", "0.60"}, {"2147483", "0", "0.60"},
    };
    // A first good run leaves a rail and its undo history in the plan. The failed attempts below
    // must keep both, which an empty plan could not show.
    ASSERT_TRUE(Fertig(1, "0.50", "0.50", "0.60"));
    // From here on this name means the dump and hides the fixture's plan.
    const std::string plan = test::PlanDump();
    const test::Bytes bytes = test::RamWritten([](TFile& f) { return PlanSchreiben(f); });
    const std::int32_t schritte = PlanerUndo.itsUndoCount;
    // The distances are metres: 30000 becomes 30,000,000 mm, and 2147483 becomes 2,147,483,000,
    // still below the Integer limit of 2,147,483,647. The conversion therefore succeeds, and the
    // error comes later, from the position or the length.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lx) + " " + c.rx + " " + c.hz);
        boxes.shown.clear();
        EXPECT_THROW(Fertig(3, c.lx, c.rx, c.hz, true, true), ERangeError) << "on to the event guard";
        EXPECT_EQ(Shown(), std::vector<std::string>{}) << "the event guard shows it, once";
        EXPECT_EQ(test::PlanDump(), plan);
        EXPECT_EQ(test::RamWritten([](TFile& f) { return PlanSchreiben(f); }), bytes);
        EXPECT_EQ(PlanerUndo.itsUndoCount, schritte) << "no step that changes nothing";
        // After the good run this held a valid rail, so the failed attempt must have emptied it.
        EXPECT_TRUE(ElementIsEmpty(a.Schienenteil));
        EXPECT_EQ(a.schritt, TAssistentSchritt::Platzierung) << "stays open for new values";
    }

    // A failure while the second end panel is measured takes the first one back too.
    int strahlen = 0;
    std::int32_t elemente = 0;
    // The left end uses rays 1 and 2, so ray 3 is the first of the right end. Before it throws, it
    // notes how many elements the chain holds, which proves that something was there to take back.
    const TAssistentPicker bricht = [&](const TVector& o, const TVector& d) {
        if (++strahlen == 3) {
            elemente = Kojen.Koje[1].Ketten[a.Schienenteil.Kette].ElementCount;
            throw ERangeError();
        }
        return raum.Pick(o, d);
    };
    // The steps of the helper are repeated because it always passes the room's own picker. The
    // wall is still 3 from the loop.
    a.Platzierung_FormShow();
    a.Edit1 = "0.50";
    a.Edit2 = "0.50";
    a.Edit3 = "0.60";
    a.wangeLinks = a.wangeRechts = true;
    EXPECT_THROW(a.BnOKClick(bricht), ERangeError);
    EXPECT_EQ(elemente, 2) << "the rail and its left panel were placed";
    EXPECT_EQ(test::PlanDump(), plan);
    EXPECT_EQ(PlanerUndo.itsUndoCount, schritte);
}

TEST_F(AssistentTest, WithoutARailArticleNothingIsPlaced) {
    // The catalogue here has rows of series 16 alone, so for 57 no rail article is found.
    AktModellReihe = 57;
    EXPECT_FALSE(Fertig(1, "0", "0", "1"));
    EXPECT_EQ(Shown(), std::vector<std::string>{"Die Führungsschiene konnte nicht geplant werden."});
    for (int n = 1; n <= 50; ++n) EXPECT_FALSE(Kojen.Koje[1].Ketten[n].used);
    // The undo list was reset in the constructor, so a possible undo here would mean that the
    // failed attempt had recorded a step.
    EXPECT_FALSE(PlanerUndo.UndoMoeglich());
}

}  // namespace
}  // namespace kv
