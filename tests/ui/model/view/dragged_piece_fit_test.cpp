// A wardrobe dragged or turned under a sloped ceiling, as a dealer does it in the 3D view: wherever it stays
// it stands, is drawn, shows in the special-size rows and is saved as the article list's check fits it
// there, and the rows follow it with every frame while a row typed before waits for the timer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/morvel_element.h"
#include "elements/core/plan_record.h"
#include "planning/file/plan_file.h"
#include "storage/options.h"
#include "support/ram_blocks.h"
#include "support/sample_placing.h"
#include "support/window_rows.h"
#include "ui/model/plan/toolbar_commands.h"
#include "ui/model/view/special_sizes.h"
#include "ui/model/view/view_input.h"

namespace kv {
namespace {

using enum TSonderZeile;

// A turn of the chain in place of a drag.
constexpr std::int32_t kDrehen = 0;

constexpr TDachschraege kKnie150{.used = true, .kneeHeight = 1500, .slopeLength = 1500};
constexpr TDachschraege kKnie200{.used = true, .kneeHeight = 2000, .slopeLength = 1500};

// What the dealer has of the plan: the plan itself, the file a save writes, and the special-size rows.
struct Stand {
    std::string plan;
    test::Bytes datei;
    std::array<std::string, kSonderZeilen> zeilen;
};

class DraggedPieceFitTest : public test::SamplePlacingTest {
protected:
    // A new plan in a 5.00 x 4.00 x 2.50 m room with `wandA` over wall A, the pieces placed from wall D along
    // wall A and the article list opened once, the first piece marked as a click marks it. (The chain logic
    // chooses the wardrobes' versions before the fit bevels the piece just placed; the list's check settles
    // them.)
    void Aufstellen(const std::vector<std::string>& stuecke, const TDachschraege& wandA) {
        NewEmptyPlan();
        Option.ALIGN = 1;
        test::DachRaum(5000, wandA);
        TElement zuletzt;
        for (const std::string& a : stuecke) {
            zuletzt = PlaceByDoubleClick(test::SampleArticleNumbered(a), zuletzt);
            ASSERT_FALSE(ElementIsEmpty(zuletzt)) << a;
        }
        PlanOhneKettenFehler();
        TakeShown();
        MarkedListSet(test::Ref(1, 1, 1));
    }
    // The chain turned as a dealer turns it: Shift and the right button on the first piece.
    void Drehen() {
        view.pick = TAnsichtPick{.element = test::Ref(1, 1, 1)};
        OglViewPanelMouseDown(view, TMausKnopf::Rechts, test::kShiftRechts, 400, 300);
        ViewInputReset();
    }
    // A drag (or turn), then the frame that every change asks for.
    void Bewegen(std::int32_t mm) {
        if (mm == kDrehen)
            Drehen();
        else
            DragTowardTheDealer(test::Ref(1, 1, 1), mm);
        rows.Nachzeigen();
    }
    static std::array<std::string, kSonderZeilen> Texte(const TSonderMasse& s) {
        std::array<std::string, kSonderZeilen> texte;
        for (const TSonderZeile z : kSonderZeilenFolge) texte[static_cast<std::size_t>(z)] = s.Zeile(z).text;
        return texte;
    }
    Stand Jetzt(const std::array<std::string, kSonderZeilen>& zeilen) {
        EXPECT_TRUE(SavePlan("stand.tesk3", true));
        return {test::PlanDump(), test::RamFileBytes("stand.tesk3"), zeilen};
    }
    // What the article list's check makes of the plan, and the rows a fresh click on the pieces marked
    // then shows.
    Stand NachDerListenpruefung() {
        const TMarkedElements markiert = MarkedElements;
        PlanOhneKettenFehler();
        MarkedElements = markiert;
        TSonderMasse frisch;
        frisch.UpdateSpins();
        return Jetzt(Texte(frisch));
    }

    test::FensterZeilen fenster;  // the series panel and the rows follow the marked list
    TSonderMasse& rows = fenster.rows;
};

// After each drag or turn (the question whether it may stay where it does not fit answered "keep") the
// chain stands as the list's check fits it: each piece's bevel and height, its mesh, the plan saved at once
// and the rows.
TEST_F(DraggedPieceFitTest, WhereverAPieceStaysItStandsAsTheListFitsIt) {
    const struct {
        const char* name;
        std::vector<std::string> stuecke;
        TDachschraege wandA;
        std::vector<std::int32_t> zuege;  // drags from wall A in mm (back toward it below 0), or a turn
    } faelle[] = {
        {"K100, knee 1.50, 0.60", {"K100-2D-WS"}, kKnie150, {600}},
        {"K100, knee 1.50, 0.70", {"K100-2D-WS"}, kKnie150, {700}},
        {"K100, knee 1.50, 1.00", {"K100-2D-WS"}, kKnie150, {1000}},
        {"K100, knee 2.00, 0.30", {"K100-2D-WS"}, kKnie200, {300}},
        {"K100+K100, knee 2.00, 2.00 out and back", {"K100-2D-WS", "K100-2D-WS"}, kKnie200, {2000, -2000}},
        {"K100+K100, knee 2.00, 0.60 out and back", {"K100-2D-WS", "K100-2D-WS"}, kKnie200, {600, -600}},
        {"T610, knee 1.50, 0.30 then turned", {"T610-2D-WS"}, kKnie150, {300, kDrehen}},
        {"K100+K100, knee 2.00, turned", {"K100-2D-WS", "K100-2D-WS"}, kKnie200, {kDrehen}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_NO_FATAL_FAILURE(Aufstellen(f.stuecke, f.wandA));
        ASSERT_GT(GetElementObject(test::Ref(1, 1, 1))->HK_SCH_H, 0) << "bevelled along wall A";
        for (const std::int32_t mm : f.zuege) {
            SCOPED_TRACE(mm);
            Bewegen(mm);
            const Stand gezogen = Jetzt(Texte(rows));
            const Stand geprueft = NachDerListenpruefung();
            EXPECT_EQ(gezogen.plan, geprueft.plan);
            EXPECT_TRUE(gezogen.datei == geprueft.datei) << "the plan saved at once";
            EXPECT_EQ(gezogen.zeilen, geprueft.zeilen);
            // The mesh shows the height the piece stands at.
            for (std::int32_t p = 1; p <= Kojen.Koje[1].Ketten[1].ElementCount; ++p) {
                TMorvelElement& e = *GetElementObject(test::Ref(1, 1, p));
                EXPECT_EQ(e.gebauteHoehenkuerzung, e.MeshHoehenkuerzung()) << p;
            }
        }
    }
}

// A wardrobe dragged 0.60 m out under a knee of 1.50 stands with its full height through the ceiling at its
// front: the question comes, and kept there it is bevelled, drawn and shown so.
TEST_F(DraggedPieceFitTest, TheQuestionComesWhereThePieceCollidesAsItNowStands) {
    ASSERT_NO_FATAL_FAILURE(Aufstellen({"K100-2D-WS"}, kKnie150));
    TMorvelElement& e = *GetElementObject(test::Ref(1, 1, 1));
    ASSERT_EQ(e.Hoehe(), 1883);
    view.fragen = 0;
    Bewegen(600);
    EXPECT_EQ(view.fragen, 1);
    EXPECT_GT(e.HK_SCH_H, 0);
    EXPECT_EQ(e.Hoehe(), 2352 - e.HK_SCH_H);
    EXPECT_THAT(test::KuerzungsLines(), ::testing::Contains(::testing::StartsWith("9P17 ")));
}

// Two wardrobes under the slope, the first one's rows showing its bevelled height: dragged 2 m out they stand
// at their full height and the rows say so; the height they had typed then is a real cut.
TEST_F(DraggedPieceFitTest, TheRowsFollowTheDraggedPieceAndTheHeightItHadIsThenACut) {
    ASSERT_NO_FATAL_FAILURE(Aufstellen({"K100-2D-WS", "K100-2D-WS"}, kKnie200));
    ASSERT_EQ(rows.Zeile(Hoehe).text, "2187");
    Bewegen(2000);
    EXPECT_EQ(rows.Zeile(Hoehe).text, "2352");
    EXPECT_FALSE(rows.Zeile(Hoehe).korrigiert);
    rows.SpinEditChange(Hoehe, "2187");
    rows.SpinEditKeyPress(Hoehe, '\r');
    EXPECT_THAT(test::KuerzungsLines(), ::testing::Contains("9P06 Höhenkürzung 2-trg. Schrank; 2187 mm"));
    EXPECT_EQ(rows.Zeile(Hoehe).text, "2187");
}

// A height typed before the drag, not applied yet, keeps its text through the drag and its frames, and the
// timer then applies it to the piece where it stands.
TEST_F(DraggedPieceFitTest, ARowTypedBeforeADragWaitsForTheTimer) {
    ASSERT_NO_FATAL_FAILURE(Aufstellen({"K100-2D-WS", "K100-2D-WS"}, kKnie200));
    rows.SpinEditChange(Hoehe, "2000");
    Bewegen(2000);
    EXPECT_EQ(rows.Zeile(Hoehe).text, "2000");
    EXPECT_EQ(rows.Zeile(Tiefe).text, std::to_string(GetElementObject(test::Ref(1, 1, 1))->Tiefe1()));
    ASSERT_TRUE(rows.TimerAktiv());
    platformFakes.clock.Advance(kSpinEditMs);
    rows.TimerTick();
    EXPECT_THAT(test::KuerzungsLines(), ::testing::Contains("9P06 Höhenkürzung 2-trg. Schrank; 2000 mm"));
    EXPECT_EQ(rows.Zeile(Hoehe).text, "2000");
}

}  // namespace
}  // namespace kv
