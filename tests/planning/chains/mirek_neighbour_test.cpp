// A piece placed beside a Mirek piece on the sample catalogue, as a dealer places it: it stands in a chain
// of its own, as the same article placed alone (its class, row and series, its list lines and prices), the
// plan saves and opens again whole, and Undo and Redo go across the placing. A piece that joins a chain of
// another series today still joins it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/morvel_element.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/plan_file.h"
#include "planning/file/planer_undo.h"
#include "planning/plan_load_state.h"
#include "support/plan_file_fixture.h"
#include "support/sample_placing.h"
#include "ui/model/panels/dispatch/series_panels.h"
#include "ui/model/panels/tesk3/tesk3_panel.h"

namespace kv {
namespace {

// What a dealer gets of a piece: the element made of it and the article it is listed as.
struct Stueck {
    std::string klasse;
    std::int32_t row = 0;
    std::int32_t series = 0;
    std::string artikel;
    friend bool operator==(const Stueck&, const Stueck&) = default;
};
void PrintTo(const Stueck& s, std::ostream* out) {
    *out << s.klasse << " row " << s.row << " series " << s.series << " " << s.artikel;
}

// A piece and the article lines (with prices) it adds to its room.
struct Platziert {
    Stueck stueck;
    std::vector<std::string> zeilen;
};

std::vector<std::string> Sortiert(std::vector<std::string> zeilen) {
    std::sort(zeilen.begin(), zeilen.end());
    return zeilen;
}

std::vector<std::string> Zusammen(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return Sortiert(std::move(a));
}

class MirekNeighbourTest : public test::SamplePlacingTest {
protected:
    static Stueck StueckAn(const TElement& ref) {
        TMorvelElement* e = GetElementObjectOrNull(ref);
        if (!e) return {};
        return {typeid(*e).name(), e->indexID, int{e->Modellreihe}, e->SArtikelnummer()};
    }
    // The article placed alone in an empty room.
    Platziert Allein(const char* artikel) {
        NewEmptyPlan();
        const TElement ref = PlaceByDoubleClick(test::SampleArticleNumbered(artikel));
        EXPECT_FALSE(ElementIsEmpty(ref)) << artikel;
        return {StueckAn(ref), test::ArticleLines()};
    }
    // The chain of slot 1 of the series.
    static TElement ErstesStueckDerReihe(TModellReihe reihe) {
        for (std::uint8_t c = 1; c <= 50; ++c)
            if (Kojen.Koje[1].Ketten[c].used && Kojen.Koje[1].Ketten[c].Modellreihe == reihe)
                return test::Ref(1, c, 1);
        ADD_FAILURE() << "no chain of series " << int{reihe};
        return {};
    }
};

// From an empty room: an M100 and after it each sample row that its series' rule would let join it. Each
// stands apart, as placed alone, and the plan opens as saved. A K100 and a Fennor wardrobe already stood
// apart; a Zenta 6 wardrobe still takes a TESK 5 and a Zenta 2 wardrobe into its chain.
TEST_F(MirekNeighbourTest, APieceAfterAMirekPieceStandsAsPlacedAloneAndThePlanOpensAsSaved) {
    const struct {
        const char* erster;
        const char* zweiter;
        bool fuegtSichAn;  // joins the first one's chain
    } faelle[] = {
        {"M100-2D-LE", "Z2200-4D-WS", false}, {"M100-2D-LE", "Z2580-GS-AL", false},
        {"M100-2D-LE", "600-2S-RI", false},   {"M100-2D-LE", "100-2D-RI", false},
        {"M100-2D-LE", "500-2S-GR", false},   {"M100-2D-LE", "T505-EK-WS", false},
        {"M100-2D-LE", "T610-2D-WS", false},  {"M100-2D-LE", "T630-3D-WS", false},
        {"M100-2D-LE", "K100-2D-WS", false},  {"M100-2D-LE", "100-2T-SO", false},
        {"100-2D-RI", "T610-2D-WS", true},    {"100-2D-RI", "Z2200-4D-WS", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.erster) + " then " + f.zweiter);
        const Platziert erster = Allein(f.erster);
        const Platziert zweiter = Allein(f.zweiter);
        NewEmptyPlan();
        const TElement a = PlaceByDoubleClick(test::SampleArticleNumbered(f.erster));
        ASSERT_FALSE(ElementIsEmpty(a));
        const TElement b = PlaceByDoubleClick(test::SampleArticleNumbered(f.zweiter), a);
        ASSERT_FALSE(ElementIsEmpty(b));
        EXPECT_TRUE(TakeShown().empty());
        EXPECT_EQ(b.Kette == a.Kette, f.fuegtSichAn);
        if (f.fuegtSichAn) continue;
        EXPECT_EQ(StueckAn(b), zweiter.stueck);
        EXPECT_EQ(StueckAn(test::Ref(1, a.Kette, 1)), erster.stueck);
        EXPECT_EQ(Kojen.Koje[1].Ketten[a.Kette].ElementCount, 1);
        EXPECT_EQ(Sortiert(test::ArticleLines()), Zusammen(erster.zeilen, zweiter.zeilen));
        EXPECT_TRUE(test::OpensAsSaved("paar.tesk3"));
    }
}

// The sample plan, a T610 and a T505 placed with its M100 marked: both stand and are listed as placed
// alone, Undo and Redo go across both placings, and the plan saved to disk opens as it was saved.
TEST_F(MirekNeighbourTest, TheSamplePlanWithPiecesAfterItsMirekPieceSavesAndOpensWhole) {
    const Platziert t610 = Allein("T610-2D-WS");
    const Platziert t505 = Allein("T505-EK-WS");
    ASSERT_EQ(LoadPlan(PlanLoadState, KV_SAMPLE_PLAN, false), TPlanLadeErgebnis::Geladen);
    TakeShown();
    const TElement mirek = ErstesStueckDerReihe(TMRMirek);
    ASSERT_EQ(StueckAn(mirek).artikel, "M100-2D-LE");
    const std::vector<std::string> zeilen = test::ArticleLines();
    const test::PlanStand vorher = test::PlanJetzt();

    const TElement a = PlaceByDoubleClick(test::SampleArticleNumbered("T610-2D-WS"), mirek);
    const test::PlanStand mitEinem = test::PlanJetzt();
    const TElement b = PlaceByDoubleClick(test::SampleArticleNumbered("T505-EK-WS"), mirek);
    const test::PlanStand mitBeiden = test::PlanJetzt();
    // Each starts a chain where a new one starts, among the room's furniture: the placing warns of it.
    TakeShown();
    ASSERT_FALSE(ElementIsEmpty(a));
    ASSERT_FALSE(ElementIsEmpty(b));
    EXPECT_EQ(StueckAn(a), t610.stueck);
    EXPECT_EQ(StueckAn(b), t505.stueck);
    EXPECT_EQ(Kojen.Koje[1].Ketten[mirek.Kette].ElementCount, 1) << "the Mirek chain holds its M100 alone";
    EXPECT_EQ(Sortiert(test::ArticleLines()), Zusammen(Zusammen(zeilen, t610.zeilen), t505.zeilen));

    ASSERT_TRUE(PlanerUndo.UndoLastAction());
    EXPECT_EQ(test::PlanJetzt(), mitEinem);
    ASSERT_TRUE(PlanerUndo.UndoLastAction());
    EXPECT_EQ(test::PlanJetzt(), vorher);
    ASSERT_TRUE(PlanerUndo.RedoLastUndo());
    ASSERT_TRUE(PlanerUndo.RedoLastUndo());
    EXPECT_EQ(test::PlanJetzt(), mitBeiden);
    EXPECT_TRUE(TakeShown().empty());

    const std::string datei = dir.File("mit-tesk5.tesk3");
    ASSERT_TRUE(SavePlan(datei, false));
    const test::PlanStand gespeichert = test::PlanJetzt();
    ASSERT_EQ(LoadPlan(PlanLoadState, datei, false), TPlanLadeErgebnis::Geladen);
    EXPECT_TRUE(TakeShown().empty());
    EXPECT_EQ(test::PlanJetzt(), gespeichert);
    EXPECT_EQ(Sortiert(test::ArticleLines()), Zusammen(Zusammen(zeilen, t610.zeilen), t505.zeilen));
}

// The Tesk3 panel reads the same rule for the piece it offers after the marked one: beside an M100, where
// it will stand apart, a start; beside a Zenta 6 wardrobe, which it joins, an add-on. The row shares the
// heights and depths of both.
TEST_F(MirekNeighbourTest, TheTesk3PanelOffersAPieceBesideAMirekPieceAsAStart) {
    const TTesk3DataEntry key = Tesk3DataArray[test::SampleArticleNumbered("T400-59-40-WS").row];
    const struct {
        const char* erster;
        TTesk3Rolle rolle;
    } faelle[] = {{"M100-2D-LE", TTesk3Rolle::Start}, {"100-2D-RI", TTesk3Rolle::Anbau}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.erster);
        NewEmptyPlan();
        const TElement a = PlaceByDoubleClick(test::SampleArticleNumbered(f.erster));
        ASSERT_FALSE(ElementIsEmpty(a));
        MarkedListSet(a);
        EXPECT_EQ(Tesk3NeighbourCheck(key, MarkedViewOfPlan(), 1), f.rolle);
    }
}

}  // namespace
}  // namespace kv
