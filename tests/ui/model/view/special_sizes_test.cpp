// The special sizes of the marked element headless, the apply timer stepped through the clock: typed
// values wait 1.5 s, the element corrects them (red and bold), text that is no number comes back, Enter
// applies at once, "Abstand" cycles through the neighbours' fronts, and undo goes back to the size before;
// under a back slope only a typed row reaches the wardrobe; a frame leaves the plan as it was.
#include "ui/model/view/special_sizes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "elements/core/element_factory.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/elements_hooks.h"
#include "elements/core/marked_elements.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/planer_undo.h"
#include "planning/planning_hooks.h"
#include "planning/planning_seams.h"
#include "storage/options.h"
#include "support/placing_fixture.h"
#include "support/plan_file_fixture.h"
#include "support/platform_fakes.h"
#include "support/sample_placing.h"
#include "support/sized_element.h"
#include "ui/model/plan/toolbar_commands.h"

namespace kv {
namespace {

using enum TSonderZeile;
using test::SizedElement;

// A value typed into a row.
struct Getippt {
    TSonderZeile zeile;
    std::int32_t wert;
};

TEST(SpinTextWert, OnlyWholeNumbersThatFitAnIntegerCount) {
    EXPECT_EQ(SpinTextWert("2000"), 2000);
    EXPECT_EQ(SpinTextWert("-120"), -120);
    EXPECT_EQ(SpinTextWert("0"), 0);
    for (const char* text : {"", "-", "12a", "2 000", "5-", "--5", "1,5", "99999999999"})
        EXPECT_FALSE(SpinTextWert(text).has_value()) << '"' << text << '"';
}

class SonderMasseTest : public test::PlacingTest {
protected:
    SonderMasseTest() {
        // The chain logic of a special size is the series' business; here it finds nothing.
        const auto keine = [](std::int32_t, std::int32_t, TElement&) { return TKettenFehlerSet{}; };
        PlanningSeams().Tesk3KettenLogik = keine;
    }
    ~SonderMasseTest() override { MarkedListClear(); }

    // Sized elements in chain 1 of slot 1 of the series; the element at `marked` is marked and shown.
    std::vector<SizedElement*> Chain(int count, int marked, TModellReihe series = TMRNix) {
        std::vector<std::unique_ptr<TMorvelElement>> elements;
        std::vector<SizedElement*> raw;
        for (int i = 0; i < count; ++i) {
            auto e = std::make_unique<SizedElement>();
            e->Modellreihe = series;
            raw.push_back(e.get());
            elements.push_back(std::move(e));
        }
        plan.Chain(1, 1, series, std::move(elements));
        MarkedListSet(test::Ref(1, 1, marked));
        rows.UpdateSpins();
        return raw;
    }
    void Type(TSonderZeile z, const std::string& text) { rows.SpinEditChange(z, text); }
    // The clock moves on and the window's timer ticks.
    void Wait(std::int64_t ms) {
        fakes.clock.Advance(ms);
        rows.TimerTick();
    }

    test::PlatformFakes fakes;
    TSonderMasse rows;
};

TEST_F(SonderMasseTest, ATypedHeightWaitsForThePauseAndACorrectionShowsRedUntilTheNextApply) {
    SizedElement& e = *Chain(1, 1)[0];
    ASSERT_EQ(rows.Zeile(Hoehe).text, "2400");
    ASSERT_TRUE(rows.Zeile(Hoehe).enabled);
    Type(Hoehe, "20");
    Wait(1000);
    Type(Hoehe, "2000");
    Wait(kSpinEditMs - 1);
    EXPECT_EQ(e.Hoehe(), 2400) << "every key stroke restarts the 1.5 s";
    Wait(1);
    EXPECT_EQ(e.Hoehe(), 2000);
    EXPECT_EQ(rows.Zeile(Hoehe).text, "2000");
    EXPECT_FALSE(rows.Zeile(Hoehe).korrigiert);
    EXPECT_FALSE(rows.TimerAktiv()) << "one-shot: an accepted value leaves it stopped";

    Type(Hoehe, "3000");
    Wait(kSpinEditMs);
    EXPECT_EQ(e.Hoehe(), 2400);
    EXPECT_EQ(rows.Zeile(Hoehe).text, "2400");
    EXPECT_EQ(rows.Zeile(Hoehe).wert, 2400);
    EXPECT_TRUE(rows.Zeile(Hoehe).korrigiert) << "red and bold";
    ASSERT_TRUE(rows.TimerAktiv()) << "a correction applies once more";
    Wait(kSpinEditMs);
    EXPECT_FALSE(rows.Zeile(Hoehe).korrigiert);
    EXPECT_FALSE(rows.TimerAktiv());
}

TEST_F(SonderMasseTest, LettersBringTheValueBackAndEnterAppliesAtOnce) {
    SizedElement& e = *Chain(1, 1)[0];
    Type(Tiefe, "5x0");
    Type(Breite, "");
    Wait(kSpinEditMs);
    EXPECT_EQ(rows.Zeile(Tiefe).text, "600");
    EXPECT_EQ(rows.Zeile(Breite).text, "1000");
    EXPECT_EQ(e.tiefenkuerzung, 0);
    EXPECT_EQ(e.breitenkuerzung, 0);
    EXPECT_EQ(PlanerUndo.itsUndoCount, 0) << "nothing requested, nothing recorded";

    Type(Sockel, "30");
    rows.SpinEditKeyPress(Sockel, 'a');
    EXPECT_EQ(e.sockelkuerzung, 0) << "only Enter applies";
    rows.SpinEditKeyPress(Sockel, '\r');
    EXPECT_EQ(e.sockelkuerzung, 30);
    EXPECT_FALSE(rows.TimerAktiv());
}

TEST_F(SonderMasseTest, NothingMarkedDisablesEveryRowAndShowsZero) {
    Chain(1, 1);
    MarkedListClear();
    rows.UpdateSpins();
    for (const TSonderZeile z : kSonderZeilenFolge) {
        EXPECT_FALSE(rows.Zeile(z).enabled);
        EXPECT_EQ(rows.Zeile(z).text, "0");
        EXPECT_EQ(rows.Zeile(z).wert, 0);
    }
    Type(Hoehe, "2000");
    Wait(kSpinEditMs);
    EXPECT_EQ(rows.Zeile(Hoehe).text, "2000") << "no element answers: the text stays";
}

TEST_F(SonderMasseTest, ARowTheElementCannotChangeIsDisabledButItsApplierStillAsks) {
    SizedElement& e = *Chain(1, 1)[0];
    e.canSockel = false;
    e.canHoehe = false;
    rows.UpdateSpins();
    EXPECT_FALSE(rows.Zeile(Sockel).enabled);
    EXPECT_FALSE(rows.Zeile(Hoehe).enabled);
    EXPECT_TRUE(rows.Zeile(Breite).enabled);
    Type(Sockel, "500");
    Wait(kSpinEditMs);
    EXPECT_EQ(e.sockelkuerzung, 80) << "the element decides";
    EXPECT_FALSE(rows.Zeile(Sockel).korrigiert) << "a disabled row is not coloured";
}

// A fresh show marks every row plain: a row red from a correction on one piece is not red, enabled or not,
// when another piece is clicked.
TEST_F(SonderMasseTest, AFreshShowMarksEveryRowPlainEnabledOrNot) {
    const std::vector<SizedElement*> chain = Chain(2, 1);
    chain[1]->canHoehe = false;
    Type(Hoehe, "3000");
    rows.SpinEditKeyPress(Hoehe, '\r');
    ASSERT_TRUE(rows.Zeile(Hoehe).korrigiert);
    MarkedListSet(test::Ref(1, 1, 2));
    rows.UpdateSpins();
    ASSERT_FALSE(rows.Zeile(Hoehe).enabled);
    EXPECT_FALSE(rows.Zeile(Hoehe).korrigiert);
}

TEST_F(SonderMasseTest, AbstandCyclesLeftFlushRightFlushAndZero) {
    const std::vector<SizedElement*> chain = Chain(4, 3);
    chain[1]->tiefe1 = 600;
    chain[2]->tiefe1 = 500;
    chain[3]->tiefe1 = 400;
    rows.UpdateSpins();
    for (const std::int32_t expected : {100, -100, 0, 100}) {
        rows.Bn_ZClick();
        EXPECT_EQ(rows.Zeile(Abstand).text, std::to_string(expected));
        EXPECT_EQ(chain[2]->posModyUser.Coord.z, static_cast<float>(expected));
    }
    EXPECT_TRUE(boxes.shown.empty()) << "no cornice reminder outside the Tesk3 family";
}

// "Abstand" applies its own row; a height typed meanwhile stays in its edit and waits for the timer.
TEST_F(SonderMasseTest, AbstandLeavesAHeightTypedMeanwhileWaiting) {
    const std::vector<SizedElement*> chain = Chain(4, 3);
    chain[1]->tiefe1 = 600;
    chain[2]->tiefe1 = 500;
    rows.UpdateSpins();
    Type(Hoehe, "2000");
    rows.Bn_ZClick();
    EXPECT_EQ(rows.Zeile(Abstand).text, "100");
    EXPECT_EQ(rows.Zeile(Hoehe).text, "2000");
    EXPECT_EQ(chain[2]->Hoehe(), 2400);
    Wait(kSpinEditMs);
    EXPECT_EQ(chain[2]->Hoehe(), 2000);
    EXPECT_EQ(rows.Zeile(Hoehe).text, "2000");
    EXPECT_EQ(chain[2]->posModyUser.Coord.z, 100.0f);
}

TEST_F(SonderMasseTest, AbstandPassesOverAShelfPieceOnTheRight) {
    plan.catalogue.Load("tesk3 Modellreihe=1 Artikelname=7\ntesk3 Modellreihe=1 Artikelname=30\n",
                        test::RowOrder::AsGiven);
    const std::vector<SizedElement*> chain = Chain(3, 1, TMRTesk3Classic);
    chain[0]->indexID = 1;
    chain[1]->indexID = 2;  // kind 30 is passed over
    chain[1]->tiefe1 = 300;
    chain[2]->indexID = 1;
    chain[2]->tiefe1 = 700;
    rows.UpdateSpins();
    rows.Bn_ZClick();
    EXPECT_EQ(rows.Zeile(Abstand).wert, 100) << "flush with the third element, not the second";
}

TEST_F(SonderMasseTest, AMirekMirrorTogglesBetweenTheWallAnd36) {
    plan.catalogue.Load("tesk3 Modellreihe=7 Artikelname=2\n", test::RowOrder::AsGiven);
    const std::vector<SizedElement*> chain = Chain(2, 2, TMRMirek);
    chain[0]->tiefe1 = 900;  // a neighbour to align with is not asked
    chain[1]->indexID = 1;
    rows.UpdateSpins();
    for (const std::int32_t expected : {36, 0, 36}) {
        rows.Bn_ZClick();
        EXPECT_EQ(chain[1]->posModyUser.Coord.z, static_cast<float>(expected));
    }
}

TEST_F(SonderMasseTest, TheCorniceReminderShowsForAShelfUnitWithAFittingTopCornice) {
    for (const bool passt : {true, false}) {
        SCOPED_TRACE(passt);
        plan.catalogue.Load(
            std::string("tesk3 Modellreihe=1 Artikelname=7\n") +
                (passt ? "tesk3zub Zubehoername=29 Art=0\n" : "tesk3zub Zubehoername=30 Art=0\n"),
            test::RowOrder::AsGiven);
        const std::vector<SizedElement*> chain = Chain(2, 2, TMRTesk3Classic);
        chain[0]->indexID = 1;
        chain[0]->tiefe1 = 700;
        chain[1]->indexID = 1;
        rows.UpdateSpins();
        boxes.shown.clear();
        rows.Bn_ZClick();
        EXPECT_EQ(rows.Zeile(Abstand).wert, 100);
        if (passt) {
            ASSERT_EQ(Shown().size(), 1u);
            EXPECT_EQ(Shown()[0], ToolbarText(TToolbarText::KranzHinweis));
            EXPECT_EQ(boxes.shown[0].caption, "");
        } else {
            EXPECT_TRUE(Shown().empty());
        }
    }
}

TEST_F(SonderMasseTest, AWidthChangeThatLeavesTheChainInWallDMovesIt) {
    SizedElement& e = *Chain(1, 1)[0];
    TKette& kette = Kojen.Koje[1].Ketten[1];
    kette.position.Coord.x = -300.0f;
    Type(Breite, "800");
    Wait(kSpinEditMs);
    EXPECT_EQ(e.Breite(), 800);
    EXPECT_EQ(kette.position.Coord.x, 0.0f) << "min(x + distance to wall B, 0)";
    EXPECT_GE(kette.RaumAbstand.AbstandLinks, 0);
}

// Real Tesk3 wardrobes of the sample catalogue, with their own limits and the undo ring.
class SonderMasseUndoTest : public test::PlanFileTest {
protected:
    ~SonderMasseUndoTest() override { MarkedListClear(); }
    test::PlatformFakes fakes;
};

TEST_F(SonderMasseUndoTest, UndoAfterAHeightChangeGivesTheHeightBefore) {
    plan.Room(1, {.height = 2500, .width = 4000, .depth = 5000});
    std::vector<std::unique_ptr<TMorvelElement>> elements;
    elements.push_back(NewElementOfKlasse(ElementKlasseOfSeries(TMRTesk3Classic), TElement{},
                                          test::RowOf<TTesk3DataEntry>("K100-2D-WS"), 0, 0));
    plan.Chain(1, 1, TMRTesk3Classic, std::move(elements));
    const TElement ref = test::Ref(1, 1, 1);
    KojenUpdateElement(ref, true);
    MarkedListSet(ref);
    PlanerUndo.ResetUndo();
    TSonderMasse rows;
    rows.UpdateSpins();
    const std::int32_t vorher = GetElementObject(ref)->Hoehe();
    ASSERT_EQ(GetElementObject(ref)->HK_HK, 0);
    ASSERT_TRUE(rows.Zeile(Hoehe).enabled);
    rows.SpinEditChange(Hoehe, std::to_string(vorher - 20));
    rows.SpinEditKeyPress(Hoehe, '\r');
    ASSERT_GT(GetElementObject(ref)->HK_HK, 0) << "the wardrobe was shortened";
    EXPECT_EQ(PlanerUndo.itsLastAction, TPlanerUndoTypes::TPUTSonder);
    ASSERT_TRUE(PlanerUndo.UndoLastAction());
    EXPECT_EQ(GetElementObject(ref)->HK_HK, 0);
    EXPECT_EQ(GetElementObject(ref)->Hoehe(), vorher);
}

class SonderMasseSampleTest : public test::SamplePlacingTest {
protected:
    // A new plan with K100-2D-WS placed and marked; the text typed into the row and Enter pressed.
    TElement Getippt(TSonderMasse& rows, TSonderZeile z, const std::string& text) {
        NewEmptyPlan();
        const TElement ref = PlaceByDoubleClick(test::SampleArticleNumbered("K100-2D-WS"));
        EXPECT_FALSE(ElementIsEmpty(ref));
        rows.UpdateSpins();
        EXPECT_TRUE(rows.Zeile(z).enabled);
        rows.SpinEditChange(z, text);
        rows.SpinEditKeyPress(z, '\r');
        return ref;
    }
};

// The distance row takes any value its hidden up-down control can hold as typed; beyond that range the
// row's bound is taken and shown as a correction, so that the piece stays drawable and the plan opens again.
TEST_F(SonderMasseSampleTest, ADistanceBeyondTheRowsRangeTakesItsBoundAndThePlanOpensAgain) {
    const struct {
        const char* getippt;
        std::int32_t genommen;
        bool korrigiert;
    } cases[] = {
        {"36", 36, false},           {"-500", -500, false},
        {"29999", 29999, false},     {"-29999", -29999, false},
        {"30000", 29999, true},      {"-30000", -29999, true},
        {"16777217", 29999, true},   {"30000000", 29999, true},
        {"2147483647", 29999, true}, {"-2147483648", -29999, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.getippt);
        TSonderMasse rows;
        TElement ref;
        ASSERT_NO_THROW(ref = Getippt(rows, Abstand, c.getippt));
        ASSERT_FALSE(ElementIsEmpty(ref));
        EXPECT_EQ(GetElementObject(ref)->posModyUser.Coord.z, static_cast<float>(c.genommen));
        EXPECT_EQ(rows.Zeile(Abstand).text, std::to_string(c.genommen));
        EXPECT_EQ(rows.Zeile(Abstand).wert, c.genommen);
        EXPECT_EQ(rows.Zeile(Abstand).korrigiert, c.korrigiert) << "red and bold";
        EXPECT_EQ(TakeShown(), std::vector<std::string>{});
        EXPECT_TRUE(test::OpensAsSaved("abstand.tesk3"));
    }
}

// Height, depth and width: a typed number at the ends of the Integer range is a request far beyond the
// element's limits, and the element corrects it to the nearer one, as it does the row's own range ends.
TEST_F(SonderMasseSampleTest, AnExtremeSizeIsCorrectedToTheElementsNearerLimit) {
    const struct {
        const char* getippt;
        const char* wieRand;  // within the row's range and beyond the element's limit on the same side
    } cases[] = {{"2147483647", "29999"}, {"-2147483648", "-29999"}};
    // The value a row takes for a typed text, on a freshly placed piece.
    const auto genommen = [this](TSonderZeile z, const char* getippt) {
        TSonderMasse rows;
        Getippt(rows, z, getippt);
        EXPECT_TRUE(rows.Zeile(z).korrigiert) << "red and bold";
        EXPECT_TRUE(test::OpensAsSaved("sondermass.tesk3"));
        return rows.Zeile(z).wert;
    };
    for (const TSonderZeile z : {Hoehe, Tiefe, Breite})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(static_cast<int>(z)) + " " + c.getippt);
            const std::int32_t rand = genommen(z, c.wieRand);
            EXPECT_EQ(genommen(z, c.getippt), rand);
            TakeShown();
        }
}

// A dealer's plan under a back slope: room 5.00 x 4.00 x 2.50, slope A (knee 2000, length 1500), two
// K100-2D-WS from wall D, the first marked and its sizes shown. Both stand bevelled at the back, and the
// height row shows the first one's height below its bevel. The same room without its slope serves chains
// whose end panels come and go.
class SonderMasseSchraegeTest : public test::SamplePlacingTest {
protected:
    // The rows go before the plan is cleared, which changes the marked list once more.
    ~SonderMasseSchraegeTest() override {
        ElementsHooks().UpdateSpins = [] {};
    }

    // A new plan of these steps, its undo ring empty; `zweiter` beside the first piece, and `artikel` in
    // place of the K100s where given.
    void Aufstellen(const char* zweiter = "K100-2D-WS", const char* artikel = "K100-2D-WS") {
        ASSERT_NO_FATAL_FAILURE(KetteAufstellen({artikel, zweiter}, 1, true));
    }
    // A new plan with the articles placed from wall D one beside the other, the one at `markiert` marked
    // and shown (`erster`), its undo ring empty.
    void KetteAufstellen(const std::vector<std::string>& artikel, std::int32_t markiert, bool schraege) {
        KetteAufstellen(artikel, markiert, 5000,
                        schraege ? TDachschraege{.used = true, .kneeHeight = 2000, .slopeLength = 1500}
                                 : TDachschraege{});
    }
    // The same in a room `breite` wide with the slope given over wall A.
    void KetteAufstellen(const std::vector<std::string>& artikel, std::int32_t markiert, std::int32_t breite,
                         const TDachschraege& wandA) {
        NewEmptyPlan();
        Option.ALIGN = 1;
        test::DachRaum(breite, wandA);
        TElement zuletzt;
        for (const std::string& a : artikel) {
            zuletzt = PlaceByDoubleClick(test::SampleArticleNumbered(a), zuletzt);
            ASSERT_FALSE(ElementIsEmpty(zuletzt)) << a;
        }
        beimPlatzieren = TakeShown();
        erster = test::Ref(1, 1, markiert);
        MarkedListSet(erster);
        PlanerUndo.ResetUndo();
        rows = TSonderMasse{};
        rows.UpdateSpins();
    }
    void Enter(TSonderZeile z) { rows.SpinEditKeyPress(z, '\r'); }
    // The whole plan as it stands.
    static test::PlanStand Stand() { return test::PlanJetzt(); }

    // The texts of the rows.
    static std::array<std::string, kSonderZeilen> Texte(const TSonderMasse& s) {
        std::array<std::string, kSonderZeilen> texte;
        for (const TSonderZeile z : kSonderZeilenFolge) texte[static_cast<std::size_t>(z)] = s.Zeile(z).text;
        return texte;
    }
    // The texts a fresh click on `ref` shows: the piece marked alone and its rows shown anew.
    static std::array<std::string, kSonderZeilen> FrischGeklickt(const TElement& ref) {
        MarkedListSet(ref);
        TSonderMasse frisch;
        frisch.UpdateSpins();
        return Texte(frisch);
    }

    TElement erster;
    std::vector<std::string> beimPlatzieren;  // the messages the two double clicks showed
    TSonderMasse rows;
};

TEST_F(SonderMasseSchraegeTest, EnterWithNothingTypedLeavesThePlanAsItWas) {
    ASSERT_NO_FATAL_FAILURE(Aufstellen());
    ASSERT_EQ(beimPlatzieren, std::vector<std::string>{}) << "both fit";
    ASSERT_GT(GetElementObject(erster)->HK_SCH_H, 0) << "bevelled under the slope";
    const test::PlanStand vorher = Stand();
    const std::string dump = test::PlanDump();
    const std::vector<std::string> kuerzungen = test::KuerzungsLines();
    for (const TSonderZeile z : kSonderZeilenFolge) {
        SCOPED_TRACE(static_cast<int>(z));
        Enter(z);
        EXPECT_EQ(Stand(), vorher) << dump << "----\n" << test::PlanDump();
        EXPECT_EQ(test::KuerzungsLines(), kuerzungen) << "the bevel is no height cut";
        EXPECT_EQ(PlanerUndo.itsUndoCount, 0);
        EXPECT_FALSE(rows.TimerAktiv());
    }
    // The number shown typed again is no new request either.
    const std::string hoehe = rows.Zeile(Hoehe).text;
    for (const std::string& getippt : {hoehe, "0" + hoehe}) {
        SCOPED_TRACE(getippt);
        rows.SpinEditChange(Hoehe, getippt);
        Enter(Hoehe);
        EXPECT_EQ(Stand(), vorher) << dump << "----\n" << test::PlanDump();
        EXPECT_EQ(rows.Zeile(Hoehe).text, hoehe);
        EXPECT_EQ(PlanerUndo.itsUndoCount, 0);
    }
}

// A typed row changes the plan as asking the element for that row alone does, and its undo gives the plan
// back: the distance pulls the wardrobe forward and leaves its bevel a bevel; a typed height is still
// ordered as a height cut.
TEST_F(SonderMasseSchraegeTest, OnlyTheTypedRowReachesTheElementAndItsUndoGivesThePlanBack) {
    const struct {
        TSonderZeile zeile;
        const char* text;
        void (*allein)(TMorvelElement& e);
    } faelle[] = {
        {Abstand, "36", [](TMorvelElement& e) { e.posModyUser.Coord.z = 36.0f; }},
        {Hoehe, "2000",
         [](TMorvelElement& e) {
             TKettenFehlerSet fehler;
             e.HoehekuerzenAuf(2000, fehler);
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        ASSERT_NO_FATAL_FAILURE(Aufstellen());
        f.allein(*GetElementObject(erster));
        KojenUpdateElement(erster, true);
        const test::PlanStand erwartet = Stand();
        const std::string dump = test::PlanDump();
        ASSERT_NO_FATAL_FAILURE(Aufstellen());
        const test::PlanStand vorher = Stand();

        rows.SpinEditChange(f.zeile, f.text);
        Enter(f.zeile);
        EXPECT_EQ(Stand(), erwartet) << dump << "----\n" << test::PlanDump();
        if (f.zeile == Hoehe)
            EXPECT_THAT(test::KuerzungsLines(),
                        ::testing::Contains("9P06 Höhenkürzung 2-trg. Schrank; 2000 mm"));
        ASSERT_EQ(PlanerUndo.itsUndoCount, 1);
        ASSERT_TRUE(PlanerUndo.UndoLastAction());
        EXPECT_EQ(Stand(), vorher);
    }
}

// Rows typed for the marked piece and applied with one Enter all reach that piece, though the chain check
// marks its neighbour on the way (a shelf that cannot be bevelled there, or a wardrobe its height cut
// leaves beyond the slope); the rows then stay with it, so the next value typed goes to it too.
TEST_F(SonderMasseSchraegeTest, EveryTypedRowReachesThePieceTheDealerMarked) {
    const struct {
        const char* artikel;
        const char* zweiter;
        std::vector<Getippt> getippt;  // in row order
    } faelle[] = {
        {"K100-2D-WS", "K800-MR-WS", {{Hoehe, 2000}, {Tiefe, 580}}},
        {"100-2T-SO", "100-2T-SO", {{Hoehe, 2090}, {Tiefe, 570}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zweiter);
        // Each row asked of the marked piece alone, in row order, as its applier asks it.
        ASSERT_NO_FATAL_FAILURE(Aufstellen(f.zweiter, f.artikel));
        const test::PlanStand vorher = Stand();
        for (const Getippt& g : f.getippt) {
            TMorvelElement& e = *GetElementObject(erster);
            std::string text;
            TKettenFehlerSet fehler;
            if (g.zeile == Hoehe)
                e.HoehekuerzenAuf(g.wert, fehler);
            else
                e.TiefekuerzenAuf(g.wert, text);
            KojenUpdateElement(erster, true);
        }
        const test::PlanStand erwartet = Stand();
        const std::string dump = test::PlanDump();
        ASSERT_NE(erwartet, vorher) << "both rows change the piece";

        ASSERT_NO_FATAL_FAILURE(Aufstellen(f.zweiter, f.artikel));
        ElementsHooks().UpdateSpins = [this] { rows.UpdateSpins(); };
        for (const Getippt& g : f.getippt) rows.SpinEditChange(g.zeile, std::to_string(g.wert));
        Enter(Tiefe);
        EXPECT_EQ(Stand(), erwartet) << dump << "----\n" << test::PlanDump();
        const TElement zweiter = test::Ref(1, 1, 2);
        EXPECT_TRUE(MarkedListContains(zweiter)) << "the chain check marked the neighbour";
        TMorvelElement& e = *GetElementObject(erster);
        EXPECT_EQ(rows.Zeile(Hoehe).wert, e.Hoehe());
        EXPECT_EQ(rows.Zeile(Tiefe).wert, e.Tiefe1());
        EXPECT_EQ(rows.Zeile(Breite).text, std::to_string(e.Breite())) << "the rows show the marked piece";

        rows.SpinEditChange(Abstand, "36");
        Enter(Abstand);
        EXPECT_EQ(GetElementObject(erster)->posModyUser.Coord.z, 36.0f);
        EXPECT_EQ(GetElementObject(zweiter)->posModyUser.Coord.z, 0.0f);
        EXPECT_EQ(rows.Zeile(Abstand).text, "36");
        // Special sizes of one piece in a row are one step back.
        ASSERT_TRUE(PlanerUndo.UndoLastAction());
        EXPECT_EQ(Stand(), vorher);
    }
}

// Where a piece stands in chain 1 now, found by the piece itself.
TElement WoSteht(const TMorvelElement* stueck) {
    const TKette& kette = Kojen.Koje[1].Ketten[1];
    for (std::int32_t p = 1; p <= kette.ElementCount; ++p)
        if (kette.Elements[p].get() == stueck) return test::Ref(1, 1, p);
    return TElement{};
}

// Asks the piece for a row's value as its applier asks it, then updates it in its chain.
void AlleinAnfragen(TMorvelElement* stueck, TSonderZeile zeile, std::int32_t wert) {
    TMorvelElement& e = *GetElementObject(WoSteht(stueck));
    std::string text;
    TKettenFehlerSet fehler;
    switch (zeile) {
        case Hoehe:
            e.HoehekuerzenAuf(wert, fehler);
            break;
        case Tiefe:
            e.TiefekuerzenAuf(wert, text);
            break;
        case Breite:
            e.BreitekuerzenAuf(wert, text);
            break;
        case Sockel:
            e.Sockelkuerzen(wert, text);
            break;
        case Abstand:
            e.posModyUser.Coord.z = static_cast<float>(wert);
            break;
    }
    KojenUpdateElement(WoSteht(stueck), true);
}

// In a plain room the chain logic puts an end panel between pieces of different height, joint depth or
// plinth, and takes it out again where they meet evenly. Rows typed for the marked piece and applied with
// one Enter all reach that piece, though the first row's end panel moves it in its chain, and the rows
// then show it.
TEST_F(SonderMasseSchraegeTest, EveryTypedRowFollowsThePieceWhenEndPanelsComeOrGo) {
    const struct {
        const char* name;
        std::vector<std::string> artikel;
        std::int32_t markiert;
        std::vector<Getippt> vorab;    // asked of the marked piece before the rows are shown
        std::vector<Getippt> getippt;  // in row order
        bool bewegt;                   // an end panel before the piece comes or goes on the way
        bool hoeheRot = false;         // the height row shows another height than was typed
    } faelle[] = {
        {"Hoehe+Tiefe", {"K800-MR-WS", "K100-2D-WS"}, 2, {}, {{Hoehe, 2000}, {Tiefe, 580}}, true},
        // The plinth cut lowers the piece below the height typed.
        {"Hoehe+Sockel", {"K800-MR-WS", "K100-2D-WS"}, 2, {}, {{Hoehe, 2000}, {Sockel, 30}}, true, true},
        {"Tiefe+Breite", {"K800-MR-WS", "K100-2D-WS"}, 2, {}, {{Tiefe, 580}, {Breite, 900}}, true},
        {"Tiefe+Abstand", {"K800-MR-WS", "K100-2D-WS"}, 2, {}, {{Tiefe, 580}, {Abstand, 36}}, true},
        // The height cut goes, and the end panel before the piece with it; the depth cut brings it back.
        {"the end panel goes",
         {"K800-MR-WS", "K100-2D-WS", "K100-2D-WS"},
         2,
         {{Hoehe, 2000}},
         {{Hoehe, 2352}, {Tiefe, 580}},
         true},
        // No end panel comes or goes between two equal wardrobes.
        {"K100+K100", {"K100-2D-WS", "K100-2D-WS"}, 1, {}, {{Hoehe, 2000}, {Tiefe, 580}}, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each row asked of the dealer's piece alone, one after the other, the piece found by itself.
        ASSERT_NO_FATAL_FAILURE(KetteAufstellen(f.artikel, f.markiert, false));
        TMorvelElement* stueck = GetElementObject(erster);
        for (const Getippt& g : f.vorab) AlleinAnfragen(stueck, g.zeile, g.wert);
        bool bewegt = false;
        for (const Getippt& g : f.getippt) {
            const TElement vorher = WoSteht(stueck);
            AlleinAnfragen(stueck, g.zeile, g.wert);
            bewegt = bewegt || WoSteht(stueck) != vorher;
        }
        const test::PlanStand erwartet = Stand();
        const std::string dump = test::PlanDump();
        ASSERT_EQ(bewegt, f.bewegt) << dump;

        ASSERT_NO_FATAL_FAILURE(KetteAufstellen(f.artikel, f.markiert, false));
        stueck = GetElementObject(erster);
        for (const Getippt& g : f.vorab) AlleinAnfragen(stueck, g.zeile, g.wert);
        MarkedListSet(WoSteht(stueck));
        PlanerUndo.ResetUndo();
        ElementsHooks().UpdateSpins = [this] { rows.UpdateSpins(); };
        rows.UpdateSpins();
        const test::PlanStand vorher = Stand();
        for (const Getippt& g : f.getippt) rows.SpinEditChange(g.zeile, std::to_string(g.wert));
        rows.SpinEditKeyPress(f.getippt.back().zeile, '\r');
        EXPECT_EQ(Stand(), erwartet) << dump << "----\n" << test::PlanDump();
        // The rows show the piece's sizes, the typed ones plain where the piece shows what was typed (a
        // plinth cut typed after the height lowers the piece, and its height row then shows the height
        // ordered, in red).
        for (const Getippt& g : f.getippt)
            EXPECT_EQ(rows.Zeile(g.zeile).korrigiert, g.zeile == Hoehe && f.hoeheRot)
                << static_cast<int>(g.zeile);
        EXPECT_EQ(rows.Zeile(Hoehe).text, std::to_string(stueck->Hoehe()));
        EXPECT_EQ(rows.Zeile(Tiefe).text, std::to_string(stueck->Tiefe1()));
        EXPECT_EQ(rows.Zeile(Breite).text, std::to_string(stueck->Breite()));
        EXPECT_EQ(rows.Zeile(Sockel).text, std::to_string(stueck->sockelkuerzung));
        EXPECT_EQ(rows.Zeile(Abstand).text, std::to_string(std::lround(stueck->posModyUser.Coord.z)));

        // The next apply goes to the piece the rows show.
        rows.SpinEditChange(Abstand, "20");
        rows.SpinEditKeyPress(Abstand, '\r');
        EXPECT_EQ(stueck->posModyUser.Coord.z, 20.0f);
        for (std::int32_t p = 1; p <= Kojen.Koje[1].Ketten[1].ElementCount; ++p)
            if (Kojen.Koje[1].Ketten[1].Elements[p].get() != stueck)
                EXPECT_EQ(Kojen.Koje[1].Ketten[1].Elements[p]->posModyUser.Coord.z, 0.0f) << p;
        // Special sizes of one piece in a row are one step back.
        ASSERT_TRUE(PlanerUndo.UndoLastAction());
        EXPECT_EQ(Stand(), vorher);
    }
}

// Under the slope a height above the full one is corrected to the full one, while the piece stands below
// its bevel. The row then shows the piece as a fresh click does, in red, and typing that value orders
// nothing: no height cut priced for a height the piece had.
TEST_F(SonderMasseSchraegeTest, ACorrectedHeightShowsThePieceAndTypingItOrdersNothing) {
    const struct {
        const char* name;
        std::vector<std::string> artikel;
        std::int32_t breite;
        TDachschraege wandA;
        std::int32_t getippt;  // above the full height
    } faelle[] = {
        {"T610", {"T610-2D-WS"}, 4500, {.used = true, .kneeHeight = 1800, .slopeLength = 1200}, 2600},
        {"K100+K100",
         {"K100-2D-WS", "K100-2D-WS"},
         5000,
         {.used = true, .kneeHeight = 2000, .slopeLength = 1500},
         2687},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_NO_FATAL_FAILURE(KetteAufstellen(f.artikel, 1, f.breite, f.wandA));
        ElementsHooks().UpdateSpins = [this] { rows.UpdateSpins(); };
        const std::vector<std::string> kuerzungen = test::KuerzungsLines();
        ASSERT_GT(GetElementObject(erster)->HK_SCH_H, 0) << "bevelled under the slope";
        const std::string vorherGezeigt = rows.Zeile(Hoehe).text;

        rows.SpinEditChange(Hoehe, std::to_string(f.getippt));
        Enter(Hoehe);
        EXPECT_TRUE(rows.Zeile(Hoehe).korrigiert) << "the piece corrected the request";
        EXPECT_EQ(rows.Zeile(Hoehe).text, vorherGezeigt) << "the piece still stands below its bevel";
        EXPECT_EQ(test::KuerzungsLines(), kuerzungen);
        const std::array<std::string, kSonderZeilen> gezeigt = Texte(rows);
        const test::PlanStand vorher = Stand();
        const std::int32_t schritte = PlanerUndo.itsUndoCount;

        // The height the piece had, which the row shows, typed: the plan stays as it was, byte for byte.
        rows.SpinEditChange(Hoehe, vorherGezeigt);
        Enter(Hoehe);
        EXPECT_EQ(Stand(), vorher);
        EXPECT_EQ(test::KuerzungsLines(), kuerzungen) << "no height cut ordered";
        EXPECT_EQ(PlanerUndo.itsUndoCount, schritte);
        EXPECT_EQ(gezeigt, FrischGeklickt(erster));
    }
}

// The size of the height cut line of the current slot, "" when there is none.
std::string HoehenkuerzungMm() {
    const std::string anfang = "9P06 Höhenkürzung 2-trg. Schrank; ";
    for (const std::string& zeile : test::KuerzungsLines())
        if (zeile.starts_with(anfang) && zeile.ends_with(" mm"))
            return zeile.substr(anfang.size(), zeile.size() - anfang.size() - 3);
    return "";
}

// Under a sloped ceiling the bevel takes its depth off the wardrobe's full height. A height typed between the
// bevelled and the full height asks for a cut the bevel already takes: it orders nothing, the plan stays as
// it was with no undo step, and the row shows the piece as a fresh click does, in red. A height below the
// bevelled one is a real cut ordered as typed; without the slope the same height is a cut, shown plain.
TEST_F(SonderMasseSchraegeTest, AHeightTheBevelAlreadyTakesOrdersNoCut) {
    constexpr TDachschraege kKnie180{.used = true, .kneeHeight = 1800, .slopeLength = 1200};
    constexpr TDachschraege kKnie200{.used = true, .kneeHeight = 2000, .slopeLength = 1500};
    const std::vector<std::string> t610{"T610-2D-WS"}, k100{"K100-2D-WS"}, paar{"K100-2D-WS", "K100-2D-WS"};
    const struct {
        const char* name;
        const std::vector<std::string>& artikel;
        std::int32_t breite;
        TDachschraege wandA;
        const char* gezeigt;   // the height row before, as a fresh click shows it
        std::int32_t getippt;  // typed into it
        const char* bestellt;  // the height the cut line orders, "" for none
    } faelle[] = {
        {"T610 2300", t610, 4500, kKnie180, "2201", 2300, ""},
        {"T610 2202", t610, 4500, kKnie180, "2201", 2202, ""},
        {"T610 2386", t610, 4500, kKnie180, "2201", 2386, ""},
        {"T610 full height", t610, 4500, kKnie180, "2201", 2387, ""},
        {"K100+K100 2300", paar, 5000, kKnie200, "2187", 2300, ""},
        {"K100 2201", k100, 5000, kKnie180, "2134", 2201, ""},
        {"T610 2200", t610, 4500, kKnie180, "2201", 2200, "2200"},
        {"T610 2000", t610, 4500, kKnie180, "2201", 2000, "2000"},
        {"T610 without the slope", t610, 4500, {}, "2387", 2300, "2300"},
        {"K100+K100 without the slope", paar, 5000, {}, "2352", 2300, "2300"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_NO_FATAL_FAILURE(KetteAufstellen(f.artikel, 1, f.breite, f.wandA));
        ElementsHooks().UpdateSpins = [this] { rows.UpdateSpins(); };
        ASSERT_EQ(rows.Zeile(Hoehe).text, f.gezeigt);
        const std::vector<std::string> kuerzungen = test::KuerzungsLines();
        const test::PlanStand vorher = Stand();
        const std::string dump = test::PlanDump();

        rows.SpinEditChange(Hoehe, std::to_string(f.getippt));
        Enter(Hoehe);
        const bool schnitt = *f.bestellt != '\0';
        EXPECT_EQ(HoehenkuerzungMm(), f.bestellt);
        if (schnitt) {
            EXPECT_EQ(rows.Zeile(Hoehe).text, f.bestellt);
            EXPECT_EQ(PlanerUndo.itsUndoCount, 1);
        } else {
            EXPECT_EQ(Stand(), vorher) << dump << "----\n" << test::PlanDump();
            EXPECT_EQ(test::KuerzungsLines(), kuerzungen) << "the bevel is no height cut";
            EXPECT_EQ(PlanerUndo.itsUndoCount, 0);
            EXPECT_EQ(rows.Zeile(Hoehe).text, f.gezeigt);
        }
        EXPECT_EQ(rows.Zeile(Hoehe).korrigiert, !schnitt) << "red where the piece shows another height";
        EXPECT_EQ(Texte(rows), FrischGeklickt(erster));
    }
}

// A cut ordered before goes when a height the bevel already takes is typed, as when the full height is typed:
// the plan is again the plan before the cut.
TEST_F(SonderMasseSchraegeTest, AHeightTheBevelTakesTakesAnEarlierCutAway) {
    for (const std::int32_t getippt : {2300, 2387}) {
        SCOPED_TRACE(getippt);
        ASSERT_NO_FATAL_FAILURE(KetteAufstellen({"T610-2D-WS"}, 1, 4500,
                                                {.used = true, .kneeHeight = 1800, .slopeLength = 1200}));
        ElementsHooks().UpdateSpins = [this] { rows.UpdateSpins(); };
        const test::PlanStand vorher = Stand();
        const std::string dump = test::PlanDump();
        rows.SpinEditChange(Hoehe, "2000");
        Enter(Hoehe);
        ASSERT_EQ(HoehenkuerzungMm(), "2000");
        rows.SpinEditChange(Hoehe, std::to_string(getippt));
        Enter(Hoehe);
        EXPECT_EQ(HoehenkuerzungMm(), "");
        EXPECT_EQ(Stand(), vorher) << dump << "----\n" << test::PlanDump();
        EXPECT_EQ(rows.Zeile(Hoehe).text, "2201");
        EXPECT_TRUE(rows.Zeile(Hoehe).korrigiert);
        ASSERT_TRUE(PlanerUndo.UndoLastAction()) << "both requests changed the piece: one step back";
        EXPECT_EQ(Stand(), vorher);
    }
}

// A row that shows another value than was typed into it at an apply is red, whichever step changed it: in a
// room 2.30 high the fit cuts the wardrobe typed at its full height back to the room's height.
TEST_F(SonderMasseSchraegeTest, ARowShowingAnotherValueThanTypedIsRedWhicheverStepChangedIt) {
    NewEmptyPlan();
    Option.ALIGN = 1;
    test::DachRaum(4500, 2300, {});
    erster = PlaceByDoubleClick(test::SampleArticleNumbered("T610-2D-WS"));
    ASSERT_FALSE(ElementIsEmpty(erster));
    MarkedListSet(erster);
    ElementsHooks().UpdateSpins = [this] { rows.UpdateSpins(); };
    rows.UpdateSpins();
    ASSERT_EQ(rows.Zeile(Hoehe).text, "2300") << "the fit cuts it to the room's height";
    rows.SpinEditChange(Hoehe, "2387");
    Enter(Hoehe);
    EXPECT_EQ(rows.Zeile(Hoehe).text, "2300");
    EXPECT_TRUE(rows.Zeile(Hoehe).korrigiert);
    EXPECT_EQ(Texte(rows), FrischGeklickt(erster));
    // Its second apply shows it plain again.
    Enter(Hoehe);
    EXPECT_FALSE(rows.Zeile(Hoehe).korrigiert);
}

// A plinth cut lowers the wardrobe after its height row took what was typed. After every apply the rows show
// the piece as a fresh click does, so the height row shows the height its cut line orders.
TEST_F(SonderMasseSchraegeTest, TheHeightRowShowsTheHeightOrderedAfterAPlinthCut) {
    const struct {
        const char* name;
        std::vector<std::vector<Getippt>> enters;  // the rows typed before each Enter
        const char* bestellt;                      // the height the cut line orders, "" for none
        bool hoeheRot = false;  // the last Enter asked the height row for another height than it shows
    } faelle[] = {
        {"Hoehe+Sockel, one Enter", {{{Hoehe, 2100}, {Sockel, 30}}}, "2070", true},
        {"Hoehe, Enter, Sockel, Enter", {{{Hoehe, 2100}}, {{Sockel, 30}}}, "2070"},
        {"Sockel, Enter, Hoehe, Enter", {{{Sockel, 30}}, {{Hoehe, 2100}}}, "2100"},
        {"Sockel alone", {{{Sockel, 30}}}, ""},
        {"Hoehe alone", {{{Hoehe, 2000}}}, "2000"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_NO_FATAL_FAILURE(KetteAufstellen({"K100-2D-WS"}, 1, false));
        ElementsHooks().UpdateSpins = [this] { rows.UpdateSpins(); };
        const std::string voll = rows.Zeile(Hoehe).text;
        for (const std::vector<Getippt>& getippt : f.enters) {
            for (const Getippt& g : getippt) rows.SpinEditChange(g.zeile, std::to_string(g.wert));
            Enter(getippt.back().zeile);
        }
        EXPECT_EQ(HoehenkuerzungMm(), f.bestellt);
        TMorvelElement& e = *GetElementObject(erster);
        EXPECT_EQ(rows.Zeile(Hoehe).text, *f.bestellt != '\0' ? f.bestellt : std::to_string(e.Hoehe()));
        EXPECT_NE(rows.Zeile(Hoehe).text, voll) << "the cut lowered the piece";
        EXPECT_EQ(rows.Zeile(Sockel).text, std::to_string(e.sockelkuerzung));
        for (const TSonderZeile z : kSonderZeilenFolge)
            EXPECT_EQ(rows.Zeile(z).korrigiert, z == Hoehe && f.hoeheRot) << static_cast<int>(z);
        EXPECT_EQ(Texte(rows), FrischGeklickt(erster));
    }
}

// An ordered cut may lie under a deeper bevel in a plan as stored: a T610 under the slope, bevelled by
// 186 mm, with a cut of 50 ordered (saved before the chain check brought such a cut down, and not yet checked
// again). The height row shows the bevelled height; typed at its full height, the cut goes though the height
// shown stays: the plan is then the one the piece's own request makes, with one undo step back to the cut.
TEST_F(SonderMasseSchraegeTest, TheFullHeightTakesAwayACutUnderADeeperBevel) {
    const auto aufstellen = [this] {
        ASSERT_NO_FATAL_FAILURE(KetteAufstellen({"T610-2D-WS"}, 1, 4500,
                                                {.used = true, .kneeHeight = 1800, .slopeLength = 1200}));
        TKettenFehlerSet fehler;
        GetElementObject(erster)->Hoehekuerzen(50, fehler);
        PlanerUndo.ResetUndo();
        rows.UpdateSpins();
    };
    ASSERT_NO_FATAL_FAILURE(aufstellen());
    TKettenFehlerSet fehler;
    GetElementObject(erster)->Hoehekuerzen(0, fehler);
    KojenUpdateElement(erster, true);
    const test::PlanStand erwartet = Stand();
    const std::string dump = test::PlanDump();

    ASSERT_NO_FATAL_FAILURE(aufstellen());
    ASSERT_EQ(GetElementObject(erster)->HK_HK, 50);
    ASSERT_GT(GetElementObject(erster)->HK_SCH_H, 50) << "the bevel is deeper";
    ASSERT_EQ(rows.Zeile(Hoehe).text, "2201");
    ASSERT_NE(HoehenkuerzungMm(), "") << "the cut is ordered";
    const test::PlanStand vorher = Stand();

    rows.SpinEditChange(Hoehe, "2387");
    Enter(Hoehe);
    EXPECT_EQ(GetElementObject(erster)->HK_HK, 0);
    EXPECT_EQ(HoehenkuerzungMm(), "");
    EXPECT_EQ(Stand(), erwartet) << dump << "----\n" << test::PlanDump();
    EXPECT_EQ(rows.Zeile(Hoehe).text, "2201");
    ASSERT_EQ(PlanerUndo.itsUndoCount, 1);
    ASSERT_TRUE(PlanerUndo.UndoLastAction());
    EXPECT_EQ(Stand(), vorher);
}

// A frame only reads the piece it shows. A plinth cut lowers the wardrobe's box below the floor once its
// meshes are built again, and a drag leaves it a rounding below; the height row counts from the floor, and
// the refresh of the rows leaves the plan as it was, byte for byte.
TEST_F(SonderMasseSchraegeTest, AFrameLeavesThePlanAsItWas) {
    const struct {
        const char* artikel;
        bool sockel;  // a plinth cut of 30 typed and the meshes built again; else dragged 0.30 m from wall A
        const char* hoehe;
    } faelle[] = {
        {"K100-2D-WS", true, "2322"},
        {"T610-2D-WS", true, "2357"},
        {"T130-BR-100-WS", false, "2387"},
        {"T120-BR-180-WS", false, "2387"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.artikel);
        ASSERT_NO_FATAL_FAILURE(KetteAufstellen({f.artikel}, 1, false));
        if (f.sockel) {
            rows.SpinEditChange(Sockel, "30");
            Enter(Sockel);
            KojeBuildMeshes(Kojen.Koje[1]);
        } else {
            DragTowardTheDealer(erster, 300);
        }
        ASSERT_LT(GetElementObject(erster)->BBox3D.minY, 0.0f) << "the box reaches below the floor";
        const test::PlanStand vorher = test::PlanJetzt();
        rows.Nachzeigen();
        EXPECT_EQ(test::PlanJetzt(), vorher);
        EXPECT_EQ(rows.Zeile(Hoehe).text, f.hoehe);
    }
}

}  // namespace
}  // namespace kv
