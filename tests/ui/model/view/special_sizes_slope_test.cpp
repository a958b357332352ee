// Special sizes of a wardrobe under a sloped ceiling beside a piece that cannot be bevelled there, with the
// series panel told of every change of the marked list as the main window tells it: the chain check marks
// the other piece, the panel rebuilds the slot's meshes, and a typed height is still ordered as typed.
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
#include "planning/plan_load_state.h"
#include "planning/planning_hooks.h"
#include "storage/options.h"
#include "support/sample_placing.h"
#include "support/window_rows.h"
#include "ui/model/view/special_sizes.h"

namespace kv {
namespace {

using enum TSonderZeile;

// A chain of two pieces along the sloped wall A, from wall D; the dealer marks the second.
struct SchraegeKette {
    const char* erster;
    const char* zweiter;
    std::int32_t breite;
    TDachschraege wandA, wandC;
    std::int32_t tiefe;  // the depth typed
};

const SchraegeKette kKetten[] = {
    // A three-door wardrobe that cannot be bevelled at the back, then a two-door one that can.
    {"T630-3D-WS", "T610-2D-WS", 4500, {true, 1800, 1200}, {true, 1000, 1200}, 500},
    // A shelf that cannot be bevelled at the back, then a wardrobe. The cuts bring an end panel between them,
    // which moves the wardrobe on in its chain.
    {"K800-MR-WS", "K100-2D-WS", 5000, {true, 2000, 1500}, {}, 580},
    // Both bevelled.
    {"K100-2D-WS", "K100-2D-WS", 5000, {true, 2000, 1500}, {}, 580},
};

class SonderMasseSchraegeNachbarTest : public test::SamplePlacingTest {
protected:
    // A new plan of the chain, its second piece marked as a click marks it.
    void Aufstellen(const SchraegeKette& k) {
        NewEmptyPlan();
        Option.ALIGN = 1;
        test::DachRaum(k.breite, k.wandA, k.wandC);
        const TElement erster = PlaceByDoubleClick(test::SampleArticleNumbered(k.erster));
        ASSERT_FALSE(ElementIsEmpty(erster));
        zweiter = PlaceByDoubleClick(test::SampleArticleNumbered(k.zweiter), erster);
        ASSERT_FALSE(ElementIsEmpty(zweiter));
        // Behind the first, or behind the end panel the slope asks between them.
        ASSERT_EQ(zweiter.Pos, Kojen.Koje[zweiter.Koje].Ketten[zweiter.Kette].ElementCount);
        TakeShown();
        MarkedListSet(zweiter);
    }
    void Getippt(TSonderZeile z, std::int32_t wert) { rows.SpinEditChange(z, std::to_string(wert)); }
    void Enter() { rows.SpinEditKeyPress(Hoehe, '\r'); }
    std::array<std::int32_t, kSonderZeilen> Werte() const {
        std::array<std::int32_t, kSonderZeilen> werte{};
        for (const TSonderZeile z : kSonderZeilenFolge)
            werte[static_cast<std::size_t>(z)] = rows.Zeile(z).wert;
        return werte;
    }
    // The dealer's piece: it stays at the chain's end when an end panel comes or goes before it.
    TElement Stueck() const {
        TElement ref = zweiter;
        ref.Pos = static_cast<std::uint8_t>(Kojen.Koje[ref.Koje].Ketten[ref.Kette].ElementCount);
        return ref;
    }
    // The rows of a fresh click on the piece in the plan saved and opened again.
    std::array<std::int32_t, kSonderZeilen> FrischGeklickt() {
        EXPECT_TRUE(SavePlan("frisch.tesk3", true));
        EXPECT_EQ(LoadPlan(PlanLoadState, "frisch.tesk3", true), TPlanLadeErgebnis::Geladen);
        MarkedListClear();
        MarkedListSet(Stueck());
        return Werte();
    }

    test::FensterZeilen fenster;
    TSonderMasse& rows = fenster.rows;
    TElement zweiter;
};

// After each apply the rows show the piece as a fresh click shows it, and a height typed after the depth is
// the height ordered: the piece that high, its height cut line with that height, its depth cut standing.
TEST_F(SonderMasseSchraegeNachbarTest, ATypedHeightIsOrderedAsTypedWhateverStandsBeforeThePiece) {
    for (const SchraegeKette& k : kKetten) {
        SCOPED_TRACE(std::string(k.erster) + " + " + k.zweiter);
        // The depth alone: the rows then show the piece as it stands.
        ASSERT_NO_FATAL_FAILURE(Aufstellen(k));
        Getippt(Tiefe, k.tiefe);
        Enter();
        const std::array<std::int32_t, kSonderZeilen> nachTiefe = Werte();
        EXPECT_EQ(nachTiefe, FrischGeklickt()) << "after the depth";

        // Then the height; and both rows with one Enter.
        for (const bool einmal : {false, true}) {
            SCOPED_TRACE(einmal ? "one Enter" : "two Enters");
            ASSERT_NO_FATAL_FAILURE(Aufstellen(k));
            Getippt(Tiefe, k.tiefe);
            if (!einmal) Enter();
            Getippt(Hoehe, 2000);
            Enter();
            TMorvelElement& e = *GetElementObject(Stueck());
            EXPECT_EQ(e.Hoehe(), 2000);
            EXPECT_EQ(e.Tiefe1(), k.tiefe);
            EXPECT_EQ(rows.Zeile(Hoehe).text, "2000");
            EXPECT_FALSE(rows.Zeile(Hoehe).korrigiert);
            const std::vector<std::string> zeilen = test::KuerzungsLines();
            EXPECT_THAT(zeilen, ::testing::Contains("9P06 Höhenkürzung 2-trg. Schrank; 2000 mm"));
            EXPECT_THAT(zeilen, ::testing::Contains("9P25 Tiefenkürzung 2-trg. Schrank; " +
                                                    std::to_string(k.tiefe) + " mm"));
            const std::array<std::int32_t, kSonderZeilen> gezeigt = Werte();
            EXPECT_TRUE(test::OpensAsSaved("schraege.tesk3"));
            EXPECT_EQ(gezeigt, FrischGeklickt());
        }
    }
}

}  // namespace
}  // namespace kv
