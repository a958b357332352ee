// Placing by double click and deleting with Delete: the candidate placed and marked, the collision
// warning, the illegal element taken back, the door field and the accessory window's road, a double unit
// left as its build makes it, a wardrobe under a sloped ceiling kept bevelled, and the TESK5 wardrobes of
// the series box's first gallery bevelled alike; deleting the marked elements, the guide-rail question (a
// refused deletion leaves undo and redo as they were) and the accessory deletion with its own undo step.
#include "ui/model/view/view_placing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "elements/core/article_list.h"
#include "elements/core/element_factory.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/selected_element.h"
#include "elements/core/zub_basis.h"
#include "elements/tesk3/tesk3_element.h"
#include "planning/chains/kette_logik.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/plan_file.h"
#include "planning/file/planer_undo.h"
#include "storage/options.h"
#include "support/catalogue_fixture.h"
#include "support/plan_file_fixture.h"
#include "support/view_fixture.h"
#include "ui/model/panels/article_gallery.h"
#include "ui/model/panels/dispatch/series_panels.h"
#include "ui/model/panels/series_selection.h"
#include "ui/model/ui_hooks.h"
#include "ui/model/view/hint_window.h"
#include "ui/model/view/view_texts.h"

namespace kv {
namespace {

using test::FakeElement;
using test::kLinks;
using test::Ref;

// Rows: a wardrobe of series 24 (1), a door field (2), a frame (3) and a guide rail (4) of series 16.
constexpr std::string_view kArtikel =
    "general Modellreihe=24 Modellnummer=T Artikelnummer=T-1 Artikelname=1 Breite=1000 Hoehe=2000 "
    "Tiefe=600\n"
    "general Modellreihe=16 Modellnummer=F Artikelnummer=F-32 Artikelname=32 Beschreibung=55 ZubIndex=4\n"
    "general Modellreihe=16 Modellnummer=R Artikelnummer=R-10 Artikelname=10\n"
    "general Modellreihe=16 Modellnummer=S Artikelnummer=S-55 Artikelname=55\n";

class PlacingDeletingTest : public test::ViewTest {
protected:
    PlacingDeletingTest() {
        plan.catalogue.Publish(kArtikel, test::RowOrder::AsGiven);
        creators.setUp = [this](FakeElement& e, const test::FakeCreators::Call& call) {
            e.indexID = call.katalogIndex;
            e.BBoxMesh = e.box = TBoundingbox{0.0f, 1000.0f, 0.0f, 2000.0f, 0.0f, 600.0f};
            e.breite = 1000;
            e.tiefe1 = 600;
            e.nextPosElement.Coord.x = 1000.0f;
            e.illegal = illegal;
        };
        AktModellReihe = TMRTuvikA;
        PlanerUndo.ResetUndo();
    }
    std::int32_t Chains() const {
        std::int32_t n = 0;
        for (std::int32_t c = 1; c <= 50; ++c) n += Kojen.Koje[1].Ketten[c].used ? 1 : 0;
        return n;
    }
    // Chain `nr` of `count` fake elements of the series, all of catalogue row `row`.
    TKette& Wardrobes(std::uint8_t nr, TModellReihe series, std::int32_t count, std::int32_t row) {
        TKette& kette = plan.FakeChain(1, nr, series, count);
        for (std::int32_t i = 1; i <= count; ++i) plan.Fake(Ref(1, nr, i)).indexID = row;
        return kette;
    }
    void Candidate(std::int32_t row) {
        ArticleAuswahl.SelectedArticle = row;
        ArticleAuswahl.SelectedEntry = 1;
    }
    std::string illegal;
};

TEST_F(PlacingDeletingTest, ADoubleClickPlacesTheCandidateInANewChainAndMarksIt) {
    Candidate(1);
    OglViewPanelDblClick(view);
    ASSERT_EQ(Chains(), 1);
    EXPECT_EQ(MarkedListFirst(), Ref(1, 1, 1));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(PlanerUndo.itsUndoCount, 1);
}

TEST_F(PlacingDeletingTest, ADoubleClickInTheRoomAfterChoosingACandidatePlacesNothing) {
    Candidate(1);
    view.pick = {};
    Press(TMausKnopf::Links, kLinks);  // the first press of the double click, in the room
    OglViewPanelDblClick(view);
    EXPECT_EQ(Chains(), 0);
    EXPECT_EQ(PlanerUndo.itsUndoCount, 0) << "no undo record either";
}

TEST_F(PlacingDeletingTest, ACollidingPlacementWarnsAndStaysPlacedAndMarked) {
    plan.Room(1, {.height = 2500, .width = 800, .depth = 5000});  // narrower than the wardrobe
    Candidate(1);
    OglViewPanelDblClick(view);
    ASSERT_EQ(Chains(), 1);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].rfind("Das Einfügen dieses Elementes an dieser Stelle ist nicht möglich", 0), 0u);
    EXPECT_EQ(MarkedListFirst(), Ref(1, 1, 1));
}

TEST_F(PlacingDeletingTest, AnIllegalPlacementShowsItsTextAndGoesBackWithNothingToRedo) {
    Candidate(1);
    OglViewPanelDblClick(view);
    illegal = "Hier nicht erlaubt";
    MarkedListClear();
    OglViewPanelDblClick(view);
    EXPECT_EQ(Shown().back(), "Hier nicht erlaubt");
    // Taken back through the ring (whose loads the plan file tests check), not undone: nothing can be
    // redone.
    EXPECT_EQ(fake.Count("TakeBackLastAction"), 1);
    EXPECT_EQ(fake.Count("Button_UndoClick"), 0);
    EXPECT_FALSE(PlanerUndo.RedoMoeglich());
}

TEST_F(PlacingDeletingTest, ADoorFieldNeedsAMarkedFrame) {
    AktModellReihe = 16;
    Candidate(2);
    OglViewPanelDblClick(view);
    EXPECT_EQ(Shown(),
              std::vector<std::string>{"Ein Tuerfeld kann nur bei makiertem Rahmen eingefügt werden."});
    EXPECT_EQ(Chains(), 0);
}

TEST_F(PlacingDeletingTest, WithoutACandidateTheAccessoryWindowOpensForTheElementUnderTheMouse) {
    Wardrobes(1, TMRTuvikA, 1, 1);
    std::vector<TElement> shown;
    UiHooks().ShowZubehoerWindow = [&] {
        shown.push_back(SelectedElement);
        EXPECT_FALSE(HandleKeys);
    };
    view.pick = {};
    OglViewPanelDblClick(view);
    EXPECT_TRUE(shown.empty());
    view.pick = {Ref(1, 1, 1), 0};
    plan.Fake(Ref(1, 1, 1)).zubehoerAvailable = false;
    OglViewPanelDblClick(view);
    EXPECT_TRUE(shown.empty()) << "an element without accessories: nothing";
    EXPECT_EQ(PlanerUndo.itsUndoCount, 0);
    plan.Fake(Ref(1, 1, 1)).zubehoerAvailable = true;
    OglViewPanelDblClick(view);
    EXPECT_EQ(shown, std::vector<TElement>{Ref(1, 1, 1)});
    EXPECT_TRUE(HandleKeys);
    EXPECT_TRUE(DoubleClickLockActive()) << "presses of the next 100 ms are ignored";
}

TEST_F(PlacingDeletingTest, DeleteRemovesTheMarkedSubElementBeforeItsElement) {
    TKette& kette = Wardrobes(1, TMRTuvikA, 3, 1);
    auto sub = std::make_unique<FakeElement>(TMRTuvikA);
    sub->indexID = 1;
    plan.Sub(Ref(1, 1, 2, 1), std::move(sub));
    MarkedListAdd(Ref(1, 1, 2));
    MarkedListAdd(Ref(1, 1, 2, 1));
    Entf();
    EXPECT_EQ(kette.ElementCount, 2);
    EXPECT_TRUE(MarkedListIsEmpty());
    EXPECT_EQ(PlanerUndo.itsUndoCount, 1);
}

TEST_F(PlacingDeletingTest, NoToTheGuideRailQuestionKeepsThePlanAndClearsTheSelection) {
    TKette& kette = Wardrobes(1, static_cast<TModellReihe>(16), 2, 3);
    plan.Fake(Ref(1, 1, 2)).indexID = 4;
    MarkedListSet(Ref(1, 1, 2));
    boxes.answer = platform::MsgResult::No;
    boxes.whenShown = [&] { EXPECT_EQ(kette.ElementCount, 2) << "asked before anything goes"; };
    Entf();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              "Damit wird die Führungsschiene samt Schiebetüren gelöscht. Möchten Sie fortfahren?");
    EXPECT_TRUE(MarkedListIsEmpty());
    // Nothing went: the snapshot of the deletion is taken back at once.
    EXPECT_EQ(fake.Count("TakeBackLastAction"), 1);
    EXPECT_EQ(PlanerUndo.itsUndoCount, 0);
    EXPECT_FALSE(PlanerUndo.RedoMoeglich());
}

// On the sample catalogue with real element classes, so that the undo ring restores accessories; a room
// 2500 high, 4000 wide and 5000 deep, a new piece placed after the marked one.
class SamplePlacingByDoubleClickTest : public test::PlanFileTest {
protected:
    SamplePlacingByDoubleClickTest() {
        Option.INSERTION = 1;
        ArticleAuswahl.SelectedEntry = 1;
        view.kranz = -1;
        PlanerUndo.ResetUndo();
    }
    ~SamplePlacingByDoubleClickTest() override {
        ArticleAuswahlClear(ArticleAuswahl);
        AktModellReihe = 0;
        MarkedListClear();
    }
    // The article of the series chosen in the gallery.
    void Candidate(TModellReihe series, std::string_view artikel) {
        AktModellReihe = static_cast<std::uint8_t>(series);
        ArticleAuswahl.SelectedArticle = test::RowOf<TTesk3DataEntry>(artikel);
    }
    TRaum& raum = plan.Room(1, {.height = 2500, .width = 4000, .depth = 5000});
    test::FakeView view;
};

// A double unit stands in front of its partner: its build moves it back by its depth (600) and 100 mm
// from where its mesh's box stands at its pose. Placed alone, it keeps the box its build gives it: the box
// the plan file stores and rebuilds alike when the plan is opened.
TEST_F(SamplePlacingByDoubleClickTest, ADoubleUnitPlacedAloneKeepsTheBoxItsBuildGivesIt) {
    Candidate(TMRTESK5, "T536-DK-WS");
    OglViewPanelDblClick(view);
    EXPECT_TRUE(TakeShown().empty()) << "a new run starts amid the room: it fits";
    const TElement r = MarkedListFirst();
    TMorvelElement* e = GetElementObjectOrNull(r);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->pos3D.gier, 0.0f);
    const TBoundingbox platziert = e->BBox3D;
    EXPECT_FLOAT_EQ(platziert.minZ, e->pos3D.Coord.z + e->BBoxMesh.minZ - 700.0f);
    EXPECT_FLOAT_EQ(platziert.maxZ, e->pos3D.Coord.z + e->BBoxMesh.maxZ - 700.0f);
    KetteBuildMeshes(Kojen.Koje[r.Koje].Ketten[r.Kette]);
    EXPECT_EQ(e->BBox3D, platziert) << "placing leaves the piece as its chain's build does";
}

// A Tesk3 wardrobe with its back under the sloped ceiling of wall 1 (knee 1500, slope 1000): 2360 high
// and 590 deep, it fits only bevelled at the back by 2360 - (1500 + 590) = 270 mm.
class SlopedCeilingPlacingTest : public SamplePlacingByDoubleClickTest {
protected:
    SlopedCeilingPlacingTest() {
        raum.Dachschraegen[1] = {.used = true, .kneeHeight = 1500, .slopeLength = 1000};
    }
    // A run of one wardrobe of the article at wall 1, marked; a second one placed after it by double click.
    TKette& ZweiterAnDerWand(TModellReihe series, std::string_view artikel) {
        Candidate(series, artikel);
        std::vector<std::unique_ptr<TMorvelElement>> run;
        run.push_back(
            NewElementOfKlasse(TElementKlasse::Tesk3, TElement{}, ArticleAuswahl.SelectedArticle, 0, 0));
        plan.Chain(1, 1, series, std::move(run));
        MarkedListSet(Ref(1, 1, 1));
        OglViewPanelDblClick(view);
        return Kojen.Koje[1].Ketten[1];
    }
    // Whether the element's article lines hold a special-manufacture line of that size.
    static bool SonderZeile(TMorvelElement& e, const std::string& groesse) {
        TArticleList list;
        e.FillArticleList(list, {}, false, 1);
        for (std::int32_t n = 1; n <= list.count; ++n)
            if (list.lines[n].calcFactorIndex == CF_Sonder &&
                list.lines[n].dimensionText.find(groesse) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(SlopedCeilingPlacingTest, AWardrobeThatFitsOnlyBevelledIsPlacedAndPricedWithItsBevel) {
    const TKette& kette = ZweiterAnDerWand(TMRTesk3Classic, "K100-2D-WS");
    EXPECT_TRUE(TakeShown().empty()) << "it fits: no collision, no chain error";
    EXPECT_TRUE(kette.Fehler.Empty());
    ASSERT_EQ(kette.ElementCount, 2);
    EXPECT_EQ(MarkedListFirst(), Ref(1, 1, 2));
    for (std::int32_t i = 1; i <= 2; ++i) {
        EXPECT_EQ(kette.Elements[i]->HK_SCH_H, 270) << i;
        EXPECT_TRUE(SonderZeile(*kette.Elements[i], "270")) << "element " << i << " has no line of its bevel";
    }
}

// An article without the bevel option cannot fit: its chain keeps the error that says so, and it is shown
// red, not as a piece that fits.
TEST_F(SlopedCeilingPlacingTest, AWardrobeThatCannotBeBevelledKeepsItsChainError) {
    const TKette& kette = ZweiterAnDerWand(TMRZenta2, "Z2200-4D-WS");
    ASSERT_EQ(kette.ElementCount, 2);
    EXPECT_TRUE(kette.Fehler.Contains(TKettenFehler::TKFAbschraegungHinten));
    EXPECT_EQ(kette.Elements[2]->HK_SCH_H, 0);
}

// Turning the chain and putting it back after a drag run the collision test the double click runs: each
// wardrobe back where it stood under the slope keeps the bevel that fits it there, and its line.
TEST_F(SlopedCeilingPlacingTest, AChainTurnedBackKeepsItsBevels) {
    TKette& kette = ZweiterAnDerWand(TMRTesk3Classic, "K100-2D-WS");
    ASSERT_EQ(kette.ElementCount, 2);
    const T3DObject vorher = kette.position;
    EXPECT_FALSE(KetteDrehen(Ref(1, 1, 1))) << "turned, the run stands through the wall";
    EXPECT_EQ(TakeShown(), std::vector<std::string>{AnsichtText(TAnsichtText::DrehenNichtMoeglich)});
    EXPECT_EQ(kette.position.Coord, vorher.Coord);
    for (std::int32_t i = 1; i <= 2; ++i) {
        EXPECT_EQ(kette.Elements[i]->HK_SCH_H, 270) << i;
        EXPECT_TRUE(SonderZeile(*kette.Elements[i], "270")) << "element " << i << " has no line of its bevel";
    }
}

TEST_F(SlopedCeilingPlacingTest, AChainDraggedAndPutBackKeepsItsBevels) {
    TKette& kette = ZweiterAnDerWand(TMRTesk3Classic, "K100-2D-WS");
    ASSERT_EQ(kette.ElementCount, 2);
    const TVector start = kette.position.Coord;
    MoveMode = 1;
    MovedElement = Ref(1, 1, 1);
    MoveStartPos = start;
    kette.position.Coord.z += 300.0f;  // dragged away from the wall, and put back
    view.antwort = kVerschiebungZurueck;
    OglViewPanelMouseUp(view, TMausKnopf::Links, test::kOhne, 0, 0);
    EXPECT_EQ(kette.position.Coord, start);
    for (std::int32_t i = 1; i <= 2; ++i) {
        EXPECT_EQ(kette.Elements[i]->HK_SCH_H, 270) << i;
        EXPECT_TRUE(SonderZeile(*kette.Elements[i], "270")) << "element " << i << " has no line of its bevel";
    }
}

// A dealer opens the series box on TESK5 (its first series) and places each one-door and two-door wardrobe
// of the first gallery alone into the room, aligned left as the program's options always are: each starts
// a run at wall 1, 600 deep, bevelled at the back by 2360 - (1500 + 600) = 260 mm with the bevel of its
// door count, and priced with it.
TEST_F(SlopedCeilingPlacingTest, TheTesk5WardrobesOfTheGalleryAreBevelledUnderTheSlope) {
    Option.ALIGN = 1;
    TSeriesPanels panels;
    panels.marked = [] { return TMarkedView{}; };
    panels.BuildSeriesCombo();
    ASSERT_EQ(AktModellReihe, TMRTESK5);
    std::vector<std::string> galerie;
    for (std::int32_t k = 1; k <= ArticleAuswahl.Count; ++k)
        galerie.emplace_back(Tesk3DataArray[ArticleAuswahl.Entry(k).index].Artikelnummer());
    const struct {
        const char* artikel;
        int bit;
    } cases[] = {{"T600-1L-WS", 41}, {"T600-1R-WS", 41},    {"T640-2K-WS", 42},
                 {"T610-2D-WS", 42}, {"T610-2D-SK-WS", 42}, {"T610-2D-ST-WS", 42}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.artikel);
        const auto eintrag = std::find(galerie.begin(), galerie.end(), c.artikel);
        ASSERT_NE(eintrag, galerie.end()) << "the gallery offers it";
        KojeClear(Kojen.Koje[1]);
        MarkedListClear();
        ArticleAuswahl.SelectedEntry = static_cast<std::int32_t>(eintrag - galerie.begin()) + 1;
        ArticleAuswahl.SelectedArticle = ArticleAuswahl.Entry(ArticleAuswahl.SelectedEntry).index;
        OglViewPanelDblClick(view);
        EXPECT_TRUE(TakeShown().empty()) << "it fits: no collision, no chain error";
        const TElement r = MarkedListFirst();
        ASSERT_FALSE(ElementIsEmpty(r)) << "placed";
        EXPECT_TRUE(Kojen.Koje[r.Koje].Ketten[r.Kette].Fehler.Empty());
        auto* e = dynamic_cast<TTesk3Element*>(GetElementObject(r));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->HK_SCH_H, 260);
        for (int bit = Tesk3SonderGruppe::kHintenVon; bit <= Tesk3SonderGruppe::kHintenBis; ++bit)
            EXPECT_EQ(e->sonder.test(static_cast<std::size_t>(bit)), bit == c.bit) << bit;
        EXPECT_TRUE(SonderZeile(*e, "260")) << "no line of its bevel";
    }
}

class AccessoryDeletingTest : public test::PlanFileTest {};

TEST_F(AccessoryDeletingTest, DeletingAMarkedAccessoryIsUndoneAlone) {
    BuildRichPlan();
    PlanerUndo.ResetUndo();
    PlanerUndo.RoomChanged();  // an action before the deletion
    const std::vector<test::ElementAbbild> vorher = test::PlanAbbild();
    TMorvelElement* e = GetElementObject(Ref(1, 1, 1));
    const std::int32_t zubs = e->theZubehoer->zubCount;
    MarkedListSetWithZub(Ref(1, 1, 1), 2);
    Entf();
    EXPECT_EQ(GetElementObject(Ref(1, 1, 1))->theZubehoer->zubCount, zubs - 1);
    EXPECT_TRUE(MarkedListIsEmpty());
    ASSERT_TRUE(PlanerUndo.UndoLastAction());
    EXPECT_EQ(test::PlanAbbild(), vorher) << "the accessory is back, and only it";
    EXPECT_EQ(GetElementObject(Ref(1, 1, 1))->theZubehoer->zubCount, zubs);
}

class RefusedDeletingTest : public test::PlanFileTest {};

// A deletion the guide-rail question refuses gives back the undo step it took, and leaves redo as it was: six
// changes fill the ring, one is undone, and the refused deletion after it takes nothing of either way; whole
// plans compared at every step.
TEST_F(RefusedDeletingTest, ARefusedDeletionLeavesUndoAndRedoAsTheyWere) {
    BuildRichPlan();
    std::vector<std::unique_ptr<TMorvelElement>> schiene;
    schiene.push_back(
        NewElementOfKlasse(TElementKlasse::Palvo, TElement{}, test::GeneralRowOf("PS-55"), 0, 0));
    plan.Chain(Kojen.Aktuell, 9, TMRPalvo, std::move(schiene));
    KojeBuildMeshes(Kojen.Koje[Kojen.Aktuell]);
    PlanerUndo.ResetUndo();
    // plaene[k] is the plan after change k, plaene[0] the one before the first.
    std::vector<test::PlanStand> plaene{test::PlanJetzt()};
    for (int k = 1; k <= kUndoRingSize; ++k) {
        PlanerUndo.RoomChanged();
        SpecialDiscount = k;
        plaene.push_back(test::PlanJetzt());
    }
    ASSERT_TRUE(PlanerUndo.UndoLastAction());
    ASSERT_EQ(test::PlanJetzt(), plaene[5]);

    MarkedListSet(Ref(Kojen.Aktuell, 9, 1));
    boxes.answer = platform::MsgResult::No;
    Entf();
    ASSERT_EQ(TakeShown(),
              std::vector<std::string>{
                  "Damit wird die Führungsschiene samt Schiebetüren gelöscht. Möchten Sie fortfahren?"});
    EXPECT_EQ(test::PlanJetzt(), plaene[5]);
    EXPECT_TRUE(fake.redoButton);
    // Back to the plan after the first change (the first undo of the full ring stored the plan shown for
    // redo in place of the oldest), then forward again to the last one.
    for (int k = 4; k >= 1; --k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(PlanerUndo.UndoLastAction());
        EXPECT_EQ(test::PlanJetzt(), plaene[static_cast<std::size_t>(k)]);
    }
    EXPECT_FALSE(PlanerUndo.UndoLastAction());
    for (int k = 2; k <= kUndoRingSize; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(PlanerUndo.RedoLastUndo());
        EXPECT_EQ(test::PlanJetzt(), plaene[static_cast<std::size_t>(k)]);
    }
    EXPECT_FALSE(PlanerUndo.RedoLastUndo());
}

}  // namespace
}  // namespace kv
