// Every way a dealer changes a room or its pieces (placing, a drag or turn, a typed size, the room form)
// leaves the plan as the article list's check makes it: the pieces' versions and end panels, their cuts,
// bevels and meshes, and the plan a save writes at once; and a second check changes nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/morvel_element.h"
#include "elements/core/plan_record.h"
#include "elements/palvo/palvo_element.h"
#include "planning/file/plan_file.h"
#include "planning/file/planer_undo.h"
#include "planning/room/room_fit.h"
#include "scene/room/room_form.h"
#include "storage/options.h"
#include "support/log_file.h"
#include "support/plan_file_fixture.h"
#include "support/ram_blocks.h"
#include "support/sample_placing.h"
#include "support/window_rows.h"
#include "ui/model/plan/text_plan.h"
#include "ui/model/plan/toolbar_commands.h"
#include "ui/model/view/hint_window.h"
#include "ui/model/view/special_sizes.h"
#include "ui/model/view/view_input.h"

namespace kv {
namespace {

using enum TSonderZeile;

constexpr TDachschraege kKnie100{.used = true, .kneeHeight = 1000, .slopeLength = 1000};
constexpr TDachschraege kKnie150{.used = true, .kneeHeight = 1500, .slopeLength = 1000};
constexpr TDachschraege kKnie150Lang{.used = true, .kneeHeight = 1500, .slopeLength = 1500};
constexpr TDachschraege kKnie180{.used = true, .kneeHeight = 1800, .slopeLength = 1200};
constexpr TDachschraege kKnie200{.used = true, .kneeHeight = 2000, .slopeLength = 1500};
constexpr TDachschraege kKnie100Lang{.used = true, .kneeHeight = 1000, .slopeLength = 1500};
// Knees an older plan may hold below the floor: the ceiling meets the floor 0.56 m, respectively 0.82 m from
// wall A of a 2.50 room.
constexpr TDachschraege kKnieMinus150{.used = true, .kneeHeight = -1500, .slopeLength = 1500};
constexpr TDachschraege kKnieMinus300{.used = true, .kneeHeight = -3000, .slopeLength = 1500};

// What the dealer has of the plan: the plan itself, the file a save writes, and each piece's mesh top.
struct Stand {
    std::string plan;
    test::Bytes datei;
    std::vector<float> meshOben;
};

class FittedRoutesTest : public test::SamplePlacingTest {
protected:
    FittedRoutesTest() { view.antwort = kVerschiebungLassen; }

    // A new plan in a `breite` x 4.00 x `hoehe` room with `wandA` over wall A, the pieces placed from wall D
    // along wall A, each behind the one placed before; the first piece marked as a click marks it.
    void Aufstellen(const std::vector<std::string>& stuecke, std::int32_t hoehe, const TDachschraege& wandA,
                    std::int32_t breite = 5000) {
        NewEmptyPlan();
        Option.ALIGN = 1;
        test::DachRaum(breite, hoehe, {wandA, TDachschraege{}, TDachschraege{}, TDachschraege{}});
        TElement zuletzt;
        for (const std::string& a : stuecke) {
            zuletzt = PlaceByDoubleClick(test::SampleArticleNumbered(a), zuletzt);
            ASSERT_FALSE(ElementIsEmpty(zuletzt)) << a;
        }
        TakeShown();
        MarkedListSet(test::Ref(1, 1, 1));
        PlanerUndo.ResetUndo();
    }
    Stand Jetzt() {
        EXPECT_TRUE(SavePlan("stand.tesk3", true));
        Stand s{test::PlanDump(), test::RamFileBytes("stand.tesk3"), {}};
        for (const TKette& kette : Kojen.Koje[1].Ketten)
            for (std::int32_t i = 1; kette.used && i <= kette.ElementCount; ++i)
                s.meshOben.push_back(kette.Elements[i]->BBox3D.maxY);
        return s;
    }
    // The article list's check of the plan, the dealer's marks kept.
    Stand Geprueft() {
        const TMarkedElements markiert = MarkedElements;
        PlanOhneKettenFehler();
        MarkedElements = markiert;
        return Jetzt();
    }
    // The plan as the route left it equals what one check makes of it, and a second check changes nothing;
    // every mesh is built with the cut its piece stands with.
    void WieDieListenpruefung() {
        for (const TKette& kette : Kojen.Koje[1].Ketten)
            for (std::int32_t i = 1; kette.used && i <= kette.ElementCount; ++i) {
                TMorvelElement& e = *kette.Elements[i];
                EXPECT_EQ(e.gebauteHoehenkuerzung, e.MeshHoehenkuerzung()) << e.SArtikelnummer();
            }
        const Stand weg = Jetzt();
        const Stand einmal = Geprueft();
        const Stand zweimal = Geprueft();
        EXPECT_EQ(weg.plan, einmal.plan);
        EXPECT_TRUE(weg.datei == einmal.datei) << "the plan saved at once";
        EXPECT_EQ(weg.meshOben, einmal.meshOben);
        EXPECT_EQ(einmal.plan, zweimal.plan) << "a second check";
        EXPECT_TRUE(einmal.datei == zweimal.datei) << "a second check";
    }
    // Every piece's mesh stands under the room's ceiling.
    static void UnterDerDecke() {
        const TKoje& koje = Kojen.Koje[1];
        for (const TKette& kette : koje.Ketten)
            for (std::int32_t i = 1; kette.used && i <= kette.ElementCount; ++i)
                EXPECT_LE(kette.Elements[i]->BBox3D.maxY, static_cast<float>(koje.Raum.HEIGHT) + 0.5f)
                    << kette.Elements[i]->SArtikelnummer();
    }
    // The chain's article numbers in order.
    static std::vector<std::string> Artikel() {
        std::vector<std::string> a;
        const TKette& kette = Kojen.Koje[1].Ketten[1];
        for (std::int32_t i = 1; i <= kette.ElementCount; ++i)
            a.push_back(kette.Elements[i]->SArtikelnummer());
        return a;
    }
    // A height typed into the rows for the piece at `ref`, then Enter.
    void HoeheGetippt(const TElement& ref, std::int32_t wert) {
        MarkedListSet(ref);
        rows.UpdateSpins();
        rows.SpinEditChange(Hoehe, std::to_string(wert));
        rows.SpinEditKeyPress(Hoehe, '\r');
    }
    // The room form opened and closed with OK: the height typed (and the width and depth when given), and
    // the slope over wall A ticked with its knee height and length when one is given.
    void Raumformular(const char* hoehe, const TDachschraege* wandA = nullptr, const char* breite = nullptr,
                      const char* tiefe = nullptr) {
        TRoomForm form;
        TRoomFormFelder felder = form.FormShow();
        felder.EditHoehe = hoehe;
        if (breite != nullptr) felder.EditBreite = breite;
        if (tiefe != nullptr) felder.EditTiefe = tiefe;
        if (wandA != nullptr)
            felder.CBDach[1] = form.CBDachClickAll(1, true, [&] {
                TDachFormFelder dach = DachFormShow(1);
                dach.Edit1 = MeterText(wandA->kneeHeight);
                dach.Edit2 = MeterText(wandA->slopeLength);
                EXPECT_TRUE(DachFormClose(1, dach));
                return 1;
            });
        ASSERT_TRUE(form.FormClose(true, felder));
        TakeShown();
    }
    TMorvelElement& Stueck(std::int32_t pos) { return *GetElementObject(test::Ref(1, 1, pos)); }
    // The lines built by the text plan's "Anzeigen" (in its own 9.00 x 6.50 x 3.50 room); the first piece
    // marked.
    void TextPlan(const std::vector<std::string>& zeilen) {
        NewEmptyPlan();
        const TTextPlanErgebnis e = ProcessTextPlan(zeilen, true);
        ASSERT_TRUE(e.ok) << e.meldung.value_or("");
        TakeShown();
        MarkedListSet(test::Ref(1, 1, 1));
        PlanerUndo.ResetUndo();
    }

    // What the dealer sees and orders: of each piece its article, the height the rows show, its mesh top
    // and, but for a Palvo piece (whose cuts count from the room it was made in), its ordered height cut
    // and bevel; and the article list's lines with their sizes, prices and sum.
    struct Befund {
        std::vector<std::string> stuecke;
        std::vector<std::string> liste;
    };
    Befund Gesehen() {
        Befund b;
        for (const TKette& kette : Kojen.Koje[1].Ketten)
            for (std::int32_t i = 1; kette.used && i <= kette.ElementCount; ++i) {
                TMorvelElement& e = *kette.Elements[i];
                MarkedListSet(test::Ref(1, kette.KettenNr, i));
                rows.UpdateSpins();
                std::string stueck = e.SArtikelnummer() + " Höhe " + rows.Zeile(Hoehe).text + " oben " +
                                     std::to_string(std::lround(e.BBox3D.maxY));
                if (dynamic_cast<TPalvoElement*>(&e) == nullptr)
                    stueck +=
                        " Schnitt " + std::to_string(e.HK_HK) + " Schräge " + std::to_string(e.HK_SCH_H);
                b.stuecke.push_back(stueck);
            }
        b.liste = test::PricedListLines();
        return b;
    }

    test::FensterZeilen fenster;
    TSonderMasse& rows = fenster.rows;
};

// In a room lower than the wardrobe, under a slope, the fit cuts it to the room and bevels it; a height typed
// that the bevel hides leaves the plan as it was, with no undo step and the row red, and the wardrobe's mesh
// under the ceiling.
TEST_F(FittedRoutesTest, InALowRoomATypedHeightTheBevelHidesLeavesThePieceAsPlaced) {
    const struct {
        const char* name;
        const char* artikel;
        TDachschraege wandA;
        std::int32_t zug;  // dragged from wall A first, mm
        std::vector<std::int32_t> hoehen;
    } faelle[] = {
        {"T610, knee 1.80, 2300", "T610-2D-WS", kKnie180, 0, {2300}},
        {"T610, knee 1.80, 2250", "T610-2D-WS", kKnie180, 0, {2250}},
        {"T610, knee 1.80, 2387", "T610-2D-WS", kKnie180, 0, {2387}},
        {"T610, knee 1.00, 2000", "T610-2D-WS", kKnie100, 0, {2000}},
        {"K100, knee 1.00, 2000", "K100-2D-WS", kKnie100, 0, {2000}},
        {"T610, knee 1.00, 0.40 out, 2380", "T610-2D-WS", kKnie100, 400, {2380}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_NO_FATAL_FAILURE(Aufstellen({f.artikel}, 2300, f.wandA));
        if (f.zug != 0) DragTowardTheDealer(test::Ref(1, 1, 1), f.zug);
        PlanerUndo.ResetUndo();
        TMorvelElement& e = Stueck(1);
        ASSERT_GT(e.HK_HK, 0) << "cut to the room";
        ASSERT_GT(e.HK_SCH_H, 0) << "bevelled";
        const Stand platziert = Jetzt();
        for (const std::int32_t h : f.hoehen) HoeheGetippt(test::Ref(1, 1, 1), h);
        const Stand getippt = Jetzt();
        EXPECT_EQ(getippt.plan, platziert.plan);
        EXPECT_TRUE(getippt.datei == platziert.datei);
        EXPECT_FALSE(PlanerUndo.UndoMoeglich()) << "no undo step";
        EXPECT_TRUE(rows.Zeile(Hoehe).korrigiert);
        EXPECT_EQ(rows.Zeile(Hoehe).text, std::to_string(Stueck(1).Hoehe()));
        UnterDerDecke();
        WieDieListenpruefung();
    }
}

// A real cut, then a height the bevel hides: the cut goes, and the pair orders what it ordered uncut.
TEST_F(FittedRoutesTest, ACutThenAHeightTheBevelHidesOrdersNoCut) {
    for (const std::int32_t zweite : {2300, 2187}) {
        SCOPED_TRACE(zweite);
        ASSERT_NO_FATAL_FAILURE(Aufstellen({"K100-2D-WS", "K100-2D-WS"}, 2500, kKnie200));
        PlanOhneKettenFehler();
        const Stand ungekuerzt = Jetzt();
        const std::vector<std::string> preise = test::ArticleLines();
        ASSERT_EQ(Stueck(1).Hoehe(), 2187);
        HoeheGetippt(test::Ref(1, 1, 1), 2000);
        ASSERT_THAT(test::KuerzungsLines(), ::testing::Contains("9P06 Höhenkürzung 2-trg. Schrank; 2000 mm"));
        HoeheGetippt(test::Ref(1, 1, 1), zweite);
        EXPECT_THAT(test::KuerzungsLines(),
                    ::testing::Not(::testing::Contains(::testing::StartsWith("9P06"))));
        EXPECT_EQ(test::ArticleLines(), preise);
        EXPECT_EQ(Jetzt().plan, ungekuerzt.plan);
        WieDieListenpruefung();
    }
}

// The room form lowers the room under a wardrobe, or ticks a slope over pieces that stand: they stand as a
// fresh placement in that room stands, and a height the bevel hides then orders no cut.
TEST_F(FittedRoutesTest, TheRoomFormsOkFitsThePiecesAsAFreshPlacement) {
    const struct {
        const char* name;
        std::vector<std::string> stuecke;
        std::int32_t vorher;
        TDachschraege wandVorher;
        const char* hoehe;
        std::int32_t nachher;
        TDachschraege wandNachher;
    } faelle[] = {
        {"T610, 2.50 to 2.30", {"T610-2D-WS"}, 2500, kKnie180, "2,30", 2300, kKnie180},
        {"T610, 2.60 to 2.30", {"T610-2D-WS"}, 2600, kKnie180, "2,30", 2300, kKnie180},
        {"T610, 2.50 to 2.20", {"T610-2D-WS"}, 2500, kKnie180, "2,20", 2200, kKnie180},
        {"K100, 2.80 to 2.50", {"K100-2D-WS"}, 2800, kKnie150, "2,50", 2500, kKnie150},
        {"T610, slope ticked", {"T610-2D-WS"}, 2500, {}, "2,50", 2500, kKnie180},
        {"K100+K100, slope ticked", {"K100-2D-WS", "K100-2D-WS"}, 2500, {}, "2,50", 2500, kKnie200},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_NO_FATAL_FAILURE(Aufstellen(f.stuecke, f.nachher, f.wandNachher));
        const Stand frisch = Geprueft();
        const std::vector<std::string> frischePreise = test::ArticleLines();

        ASSERT_NO_FATAL_FAILURE(Aufstellen(f.stuecke, f.vorher, f.wandVorher));
        const bool schraegeNeu = !f.wandVorher.used && f.wandNachher.used;
        Raumformular(f.hoehe, schraegeNeu ? &f.wandNachher : nullptr);
        EXPECT_EQ(Kojen.Koje[1].Raum.HEIGHT, f.nachher);
        WieDieListenpruefung();
        EXPECT_EQ(Jetzt().plan, frisch.plan) << "as a fresh placement";
        EXPECT_EQ(test::ArticleLines(), frischePreise);
        UnterDerDecke();

        // A height the bevel hides orders no cut of its own.
        if (Stueck(1).HK_SCH_H > 0) {
            const Stand gefittet = Jetzt();
            HoeheGetippt(test::Ref(1, 1, 1), f.nachher);
            EXPECT_EQ(Jetzt().plan, gefittet.plan);
        }
    }
}

// A room raised again keeps the cut a lower room gave the piece, as a typed cut stays; the bevel follows.
TEST_F(FittedRoutesTest, ARoomRaisedAgainKeepsTheCutAndFitsTheBevel) {
    ASSERT_NO_FATAL_FAILURE(Aufstellen({"K100-2D-WS"}, 2800, kKnie150));
    Raumformular("2,50");
    Raumformular("2,80");
    WieDieListenpruefung();
}

// A chain the check has settled is checked again in one run of its series' logic and the fit, or in two
// where the fit makes again the change it made in the run before (the end panel the logic takes out and
// puts back with its neighbour's cut and bevel, the Palvo panel given its neighbour's cut): each check
// leaves the plan as it was, and nothing is logged.
TEST_F(FittedRoutesTest, ASettledChainIsCheckedInOneOrTwoRunsAndNotLogged) {
    test::LogFile::FolderMade();
    const test::LogFile log;
    // Each run of the check ends with the lamp check of the chain's cornice, once a run.
    int laeufe = 0;
    const auto lampen = PlanningSeams().KranzLampenAbstandPruefen;
    PlanningSeams().KranzLampenAbstandPruefen = [&](const TKranzObject& kranz) {
        ++laeufe;
        return lampen(kranz);
    };
    const struct {
        const char* name;
        std::vector<std::string> stuecke;
        std::int32_t breite, hoehe;
        TDachschraege wandA;
        std::function<void()> weg;
        std::int32_t zahl = 0;  // the shelf's width in cm, typed where it asks; 0 takes what it offers
    } faelle[] = {
        {"K800 (80) in a plain 4.50 x 4.00 x 2.30 room", {"K800-MR-WS"}, 4500, 2300, {}, [] {}, 80},
        {"K050 under knee 1.50, length 1.00", {"K050-1D-WS"}, 5000, 2500, kKnie150, [] {}},
        {"K800 (80) typed 2000 in a 2.30 room",
         {"K800-MR-WS"},
         5000,
         2300,
         {},
         [this] { HoeheGetippt(test::Ref(1, 1, 1), 2000); },
         80},
        {"K100 where the ceiling lies below the floor", {"K100-2D-WS"}, 5000, 2500, kKnieMinus300, [] {}},
        {"T610 where the ceiling lies below the floor", {"T610-2D-WS"}, 5000, 2500, kKnieMinus300, [] {}},
        {"Z3W line lowered from 2.80 to 2.30",
         {"Z3W-54-WS", "Z3W-54-WS"},
         5000,
         2800,
         {},
         [this] { Raumformular("2,30"); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        PlanningHooks().TForm_EdNumber = [zahl = f.zahl](const EdNumberFrage& frage) {
            return std::optional<std::int32_t>(zahl > 0 ? zahl : frage.vorgabe);
        };
        ASSERT_NO_FATAL_FAILURE(Aufstellen(f.stuecke, f.hoehe, f.wandA, f.breite));
        f.weg();
        const test::PlanStand weg = test::PlanJetzt();
        for (int pruefung = 1; pruefung <= 3; ++pruefung) {
            laeufe = 0;
            const TMarkedElements markiert = MarkedElements;
            PlanOhneKettenFehler();
            MarkedElements = markiert;
            EXPECT_THAT(laeufe, ::testing::AllOf(::testing::Ge(1), ::testing::Le(2))) << "check " << pruefung;
            EXPECT_EQ(test::PlanJetzt(), weg) << "check " << pruefung;
        }
        EXPECT_THAT(log.All(), ::testing::Not(::testing::Contains(::testing::HasSubstr("KetteCalcLogik:"))));
        log.TakeLines("");
    }
}

// Where a stored slope brings the ceiling down to the floor over a piece, no bevel leaves it standing: a
// piece of any family does not fit there, with the chain error, and is neither cut away nor ordered cut.
TEST_F(FittedRoutesTest, APieceWhereTheCeilingMeetsTheFloorDoesNotFit) {
    for (const char* artikel : {"K100-2D-WS", "T610-2D-WS", "PW-51-97"}) {
        SCOPED_TRACE(artikel);
        ASSERT_NO_FATAL_FAILURE(Aufstellen({artikel}, 2500, kKnieMinus150));
        EXPECT_FALSE(PlanOhneKettenFehler());
        EXPECT_TRUE(Kojen.Koje[1].Ketten[1].Fehler.Contains(TKettenFehler::TKFRaummasse));
        EXPECT_EQ(TakeShown(), std::vector<std::string>{"Die erlaubten Raummaße werden überschritten."});
        TMorvelElement& e = Stueck(1);
        EXPECT_GT(e.StehendeHoehe(), 0);
        EXPECT_GT(e.BBox3D.maxY, 0.0f);
        EXPECT_THAT(test::KuerzungsLines(), ::testing::IsEmpty());
    }
}

// A height typed whose cut the bevel the piece has now hides is asked as none: the piece answers its full
// height and orders no cut; a deeper cut, which shows, is taken.
TEST_F(FittedRoutesTest, AHeightWhoseCutTheBevelHidesIsAskedAsNone) {
    ASSERT_NO_FATAL_FAILURE(Aufstellen({"K100-2D-WS"}, 2500, kKnie200));
    TMorvelElement& e = Stueck(1);
    ASSERT_EQ(e.HK_HK, 0);
    const std::int32_t schraege = e.HK_SCH_H;
    ASSERT_GT(schraege, 1);
    const std::int32_t voll = e.UngekuerzteHoehe();
    for (const std::int32_t schnitt : {1, schraege / 2, schraege}) {
        SCOPED_TRACE(schnitt);
        TKettenFehlerSet fehler;
        EXPECT_EQ(e.HoehekuerzenAuf(voll - schnitt, fehler), voll);
        EXPECT_EQ(e.HK_HK, 0);
        EXPECT_TRUE(fehler.Empty());
    }
    TKettenFehlerSet fehler;
    EXPECT_EQ(e.HoehekuerzenAuf(voll - schraege - 100, fehler), voll - schraege - 100);
    EXPECT_EQ(e.HK_HK, schraege + 100);
}

// The other routes: placing, drags kept and put back, a turn, a typed height beside an end panel; each ends
// as the list's check makes the plan.
TEST_F(FittedRoutesTest, EveryRouteEndsAsTheListsCheckMakesThePlan) {
    const struct {
        const char* name;
        std::vector<std::string> stuecke;
        std::int32_t hoehe;
        TDachschraege wandA;
        std::function<void()> weg;
    } faelle[] = {
        {"K800 + K100 + K100 placed, knee 1.50",
         {"K800-MR-WS", "K100-2D-WS", "K100-2D-WS"},
         2500,
         kKnie150,
         [] {}},
        {"K100 pair placed, knee 2.00", {"K100-2D-WS", "K100-2D-WS"}, 2500, kKnie200, [] {}},
        {"K800 chain dragged 0.05 and kept",
         {"K800-MR-WS", "K100-2D-WS", "K100-2D-WS"},
         2500,
         kKnie150,
         [this] {
             view.antwort = kVerschiebungLassen;
             DragTowardTheDealer(test::Ref(1, 1, 1), 50);
         }},
        {"K800 chain dragged 0.05 and put back",
         {"K800-MR-WS", "K100-2D-WS", "K100-2D-WS"},
         2500,
         kKnie150,
         [this] {
             view.antwort = kVerschiebungZurueck;
             DragTowardTheDealer(test::Ref(1, 1, 1), 50);
         }},
        {"K800 chain dragged 2.00 out",
         {"K800-MR-WS", "K100-2D-WS", "K100-2D-WS"},
         2500,
         kKnie150,
         [this] { DragTowardTheDealer(test::Ref(1, 1, 1), 2000); }},
        {"T610 turned under the slope",
         {"T610-2D-WS"},
         2500,
         kKnie180,
         [this] {
             view.pick = TAnsichtPick{.element = test::Ref(1, 1, 1)};
             OglViewPanelMouseDown(view, TMausKnopf::Rechts, test::kShiftRechts, 400, 300);
             ViewInputReset();
         }},
        {"K800 beside its end panel typed 2386 in a 2.30 room",
         {"K800-MR-WS"},
         2300,
         {},
         [this] { HoeheGetippt(test::Ref(1, 1, 1), 2386); }},
        {"K100 typed 2000 under knee 1.50",
         {"K100-2D-WS", "K100-2D-WS"},
         2500,
         kKnie150,
         [this] { HoeheGetippt(test::Ref(1, 1, 1), 2000); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_NO_FATAL_FAILURE(Aufstellen(f.stuecke, f.hoehe, f.wandA));
        f.weg();
        rows.Nachzeigen();
        WieDieListenpruefung();
    }
}

// The shelf, two wardrobes and the end panel between them along a slope: a drag of 5 cm, kept, keeps the
// end panel the list orders.
TEST_F(FittedRoutesTest, ADragKeepsTheEndPanelTheListOrders) {
    ASSERT_NO_FATAL_FAILURE(Aufstellen({"K800-MR-WS", "K100-2D-WS", "K100-2D-WS"}, 2500, kKnie150));
    PlanOhneKettenFehler();
    ASSERT_THAT(Artikel(), ::testing::Contains("K290-AS-WS"));
    DragTowardTheDealer(test::Ref(1, 1, 1), 50);
    EXPECT_THAT(Artikel(), ::testing::Contains("K290-AS-WS"));
}

// The fit measures a piece whose mesh is built bevelled as it stands with its bevel cleared: cut to the
// room's height and bevelled again, whatever cut it held before.
TEST_F(FittedRoutesTest, TheFitCutsABevelledPieceToTheRoomAsItStands) {
    ASSERT_NO_FATAL_FAILURE(Aufstellen({"T610-2D-WS"}, 2300, kKnie180));
    TMorvelElement& e = Stueck(1);
    const std::int32_t schnitt = e.HK_HK, schraege = e.HK_SCH_H;
    ASSERT_EQ(schnitt, 87);
    ASSERT_GT(schraege, schnitt);
    // The ordered cut taken away with the bevel standing, as a typed height the bevel hides does.
    TKettenFehlerSet fehler;
    e.Hoehekuerzen(0, fehler);
    e.KollisionsSonderAnfertigungenNullen();
    TFootprint footprint;
    BoundingboxToFootprint(e.StehendeBox(), footprint);
    EXPECT_TRUE(ElementPasstInRaum(test::Ref(1, 1, 1), footprint, true, fehler));
    EXPECT_EQ(e.HK_HK, schnitt);
    EXPECT_EQ(e.HK_SCH_H, schraege);
}

// A Palvo side panel under a slope: placed and dragged, it stands as the check cuts it.
TEST_F(FittedRoutesTest, APalvoPanelStandsAsTheCheckCutsIt) {
    ASSERT_NO_FATAL_FAILURE(Aufstellen({"PW-51-97"}, 2500, kKnie150Lang));
    WieDieListenpruefung();
    for (const std::int32_t mm : {300, 300}) {
        DragTowardTheDealer(test::Ref(1, 1, 1), mm);
        WieDieListenpruefung();
    }
}

// A piece stands and is ordered as the room it ends in and the dealer's own choices make it, whatever road
// it came by: each road against the same piece placed afresh in that room, the same heights typed. A cut
// that still shows stays ordered across room changes, as that piece with the cut typed has it.
TEST_F(FittedRoutesTest, APieceStandsAndIsOrderedAsPlacedAfreshWhateverTheRoad) {
    const auto palvo = [this](std::int32_t hoehe, std::int32_t getippt = 0) {
        return [this, hoehe, getippt] {
            ASSERT_NO_FATAL_FAILURE(Aufstellen({"PW-51-97"}, hoehe, kKnie150Lang));
            if (getippt != 0) HoeheGetippt(test::Ref(1, 1, 1), getippt);
        };
    };
    const auto stueck = [this](const char* artikel, std::int32_t hoehe, TDachschraege wandA,
                               std::int32_t getippt = 0) {
        return [this, artikel, hoehe, wandA, getippt] {
            ASSERT_NO_FATAL_FAILURE(Aufstellen({artikel}, hoehe, wandA));
            if (getippt != 0) HoeheGetippt(test::Ref(1, 1, 1), getippt);
        };
    };
    const struct {
        const char* name;
        std::function<void()> frisch;
        std::function<void()> weg;
        std::int32_t schnitt;  // the first piece's cut that still shows and stays ordered; 0 for none
    } faelle[] = {
        {"Palvo sides from the text plan, one OK to 2.50 under 1.50 / 1.50", palvo(2500),
         [this] {
             TextPlan({"PW PW-51-97"});
             Raumformular("2,50", &kKnie150Lang, "5,00", "4,00");
         },
         0},
        {"Palvo sides from the text plan, 2.50 and then the slope", palvo(2500),
         [this] {
             TextPlan({"PW PW-51-97"});
             Raumformular("2,50", nullptr, "5,00", "4,00");
             Raumformular("2,50", &kKnie150Lang);
         },
         0},
        {"Palvo sides from the text plan, one OK to 2.30 under 1.50 / 1.50", palvo(2300),
         [this] {
             TextPlan({"PW PW-51-97"});
             Raumformular("2,30", &kKnie150Lang, "5,00", "4,00");
         },
         0},
        {"Palvo sides from the text plan, 2.30 and then the slope", palvo(2300),
         [this] {
             TextPlan({"PW PW-51-97"});
             Raumformular("2,30", nullptr, "5,00", "4,00");
             Raumformular("2,30", &kKnie150Lang);
         },
         0},
        {"Palvo side typed 1500 in the 2.50 room, then the slope", palvo(2500, 1500),
         [this] {
             TextPlan({"PW PW-51-97"});
             Raumformular("2,50", nullptr, "5,00", "4,00");
             HoeheGetippt(test::Ref(1, 1, 1), 1500);
             Raumformular("2,50", &kKnie150Lang);
         },
         0},
        {"Palvo side typed 1500 under the slope", palvo(2500, 1500),
         [this] {
             TextPlan({"PW PW-51-97"});
             Raumformular("2,50", &kKnie150Lang, "5,00", "4,00");
             HoeheGetippt(test::Ref(1, 1, 1), 1500);
         },
         0},
        {"K100 under 1.50 / 1.00, the room 2.80, 2.30, 2.80", stueck("K100-2D-WS", 2800, kKnie150),
         [this] {
             ASSERT_NO_FATAL_FAILURE(Aufstellen({"K100-2D-WS"}, 2800, kKnie150));
             Raumformular("2,30");
             Raumformular("2,80");
         },
         0},
        {"K100 under 1.50 / 1.00, the room 2.50, 2.30, 2.50", stueck("K100-2D-WS", 2500, kKnie150),
         [this] {
             ASSERT_NO_FATAL_FAILURE(Aufstellen({"K100-2D-WS"}, 2500, kKnie150));
             Raumformular("2,30");
             Raumformular("2,50");
         },
         0},
        {"K100 typed 2200, then slope 2.00 / 1.50", stueck("K100-2D-WS", 2500, kKnie200, 2200),
         [this] {
             ASSERT_NO_FATAL_FAILURE(Aufstellen({"K100-2D-WS"}, 2500, {}));
             HoeheGetippt(test::Ref(1, 1, 1), 2200);
             Raumformular("2,50", &kKnie200);
         },
         0},
        {"T610 typed 2300, then slope 1.80 / 1.20", stueck("T610-2D-WS", 2500, kKnie180, 2300),
         [this] {
             ASSERT_NO_FATAL_FAILURE(Aufstellen({"T610-2D-WS"}, 2500, {}));
             HoeheGetippt(test::Ref(1, 1, 1), 2300);
             Raumformular("2,50", &kKnie180);
         },
         0},
        {"K100 from the text plan with 9P06 220, then slope 2.00 / 1.50",
         stueck("K100-2D-WS", 2500, kKnie200, 2200),
         [this] {
             TextPlan({"K100 K100-2D-WS", "A1000 9P06 220"});
             Raumformular("2,50", &kKnie200, "5,00", "4,00");
         },
         0},
        {"kept: T610 under 1.80 / 1.20, the room 2.80, 2.30, 2.80",
         stueck("T610-2D-WS", 2800, kKnie180, 2300),
         [this] {
             ASSERT_NO_FATAL_FAILURE(Aufstellen({"T610-2D-WS"}, 2800, kKnie180));
             Raumformular("2,30");
             Raumformular("2,80");
         },
         87},
        {"kept: K100 typed 2000, then slope 1.50 / 1.00", stueck("K100-2D-WS", 2500, kKnie150, 2000),
         [this] {
             ASSERT_NO_FATAL_FAILURE(Aufstellen({"K100-2D-WS"}, 2500, {}));
             HoeheGetippt(test::Ref(1, 1, 1), 2000);
             Raumformular("2,50", &kKnie150);
         },
         352},
        // The Zenta 3 corner line's wall-side panel, made at the room's height, is cut to no more than 2600
        // by a lower room; a slope then cuts it as the line placed afresh, and no shelf stands above a panel.
        {"Z3W corner line, the room 3.50, 2.80, then 3.00 under 1.00 / 1.50",
         stueck("Z3W-54-WS", 3000, kKnie100Lang),
         [this] {
             ASSERT_NO_FATAL_FAILURE(Aufstellen({"Z3W-54-WS"}, 3500, {}));
             Raumformular("2,80");
             Raumformular("3,00", &kKnie100Lang);
         },
         0},
        {"Z3W corner line, one OK from 3.50 to 3.00 under 1.00 / 1.50",
         stueck("Z3W-54-WS", 3000, kKnie100Lang),
         [this] {
             ASSERT_NO_FATAL_FAILURE(Aufstellen({"Z3W-54-WS"}, 3500, {}));
             Raumformular("3,00", &kKnie100Lang);
         },
         0},
        {"Z3W corner line, the room 3.50, 2.80, then 1.50 / 1.50", stueck("Z3W-54-WS", 2800, kKnie150Lang),
         [this] {
             ASSERT_NO_FATAL_FAILURE(Aufstellen({"Z3W-54-WS"}, 3500, {}));
             Raumformular("2,80");
             Raumformular("2,80", &kKnie150Lang);
         },
         0},
        {"Z3W corner line, the room 3.50, 2.20", stueck("Z3W-54-WS", 2200, {}),
         [this] {
             ASSERT_NO_FATAL_FAILURE(Aufstellen({"Z3W-54-WS"}, 3500, {}));
             Raumformular("2,20");
         },
         0},
        {"kept: T610 under 1.80 / 1.20, the room 2.50, 2.30", stueck("T610-2D-WS", 2300, kKnie180),
         [this] {
             ASSERT_NO_FATAL_FAILURE(Aufstellen({"T610-2D-WS"}, 2500, kKnie180));
             Raumformular("2,30");
         },
         87},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_NO_FATAL_FAILURE(f.frisch());
        const Befund frisch = Gesehen();
        ASSERT_NO_FATAL_FAILURE(f.weg());
        WieDieListenpruefung();
        UnterDerDecke();
        const Befund weg = Gesehen();
        EXPECT_EQ(weg.stuecke, frisch.stuecke);
        EXPECT_EQ(weg.liste, frisch.liste);
        if (f.schnitt != 0) {
            EXPECT_EQ(Stueck(1).HK_HK, f.schnitt);
            EXPECT_GT(Stueck(1).HK_SCH_H, 0) << "under a bevel";
            EXPECT_THAT(test::KuerzungsLines(), ::testing::Contains(::testing::StartsWith("9P06")));
        }
    }
}

}  // namespace
}  // namespace kv
