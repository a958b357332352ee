// Recalculating a chain: the series dispatch and what follows it, the push back into the room, the quiet
// flag, the poses of elements and sub-elements, the pull onto a wall, the footprint, and the chain-wide
// operations with the routing by reference.
#include "planning/chains/kette_logik.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/runtime_error.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "planning/chains/plan_slots.h"
#include "support/log_file.h"
#include "support/placing_fixture.h"

namespace kv {
namespace {

using test::FakeElement;
using test::Ref;

// Recalculates chains of fake elements in a plan and compares poses, footprints, error sets and
// recorded calls with worked numbers. A test builds a chain with known widths and a pose, replaces
// the planning seams it needs, then calls a Kette or Kojen function and reads the result from the
// chain, the fakes and the message boxes. Kasten supplies the boxes from which the footprints
// arise, with one corner at the default minimum and a fixed height of 2000. The seams, the plan
// and the call lists are shared state, so what a test installs or records first affects its later
// steps.
TBoundingbox Kasten(float breite, float tiefe) {
    TBoundingbox box;
    box.maxX = breite;
    box.maxY = 2000.0f;
    box.maxZ = tiefe;
    return box;
}

// Elements are counted from 1 in references and in kette.Elements, while the widths are indexed
// from 0, hence the + 1 below.
class KetteLogik : public test::PlacingTest {
protected:
    // Chain `nr` of slot 1 of the series at the pose, its elements fake wardrobes of the widths, 600 deep.
    TKette& Chain(TModellReihe reihe, std::vector<float> breiten, TVector at = {}, float gier = 0.0f,
                  std::uint8_t nr = 1) {
        TKette& kette = plan.FakeChain(1, nr, reihe, static_cast<std::int32_t>(breiten.size()));
        kette.position.Coord = at;
        kette.position.gier = gier;
        for (std::size_t i = 0; i < breiten.size(); ++i) {
            FakeElement& e = plan.Fake(Ref(1, nr, static_cast<int>(i) + 1));
            e.BBoxMesh = e.box = Kasten(breiten[i], 600.0f);
            // The next element starts where this one ends: widths 1000 and 500 in a chain at x =
            // 500 give a footprint from 500 to 2000.
            e.nextPosElement.Coord.x = breiten[i];
        }
        return kette;
    }
    std::vector<std::string>& Calls(int pos, std::uint8_t nr = 1) { return plan.Fake(Ref(1, nr, pos)).calls; }
    // Counts over the whole life of the fake's call list, so a test that recalculates twice sees
    // the sum of both.
    int BuildCount(int pos) {
        const auto& calls = Calls(pos);
        return static_cast<int>(std::count(calls.begin(), calls.end(), "BuildMeshes"));
    }
};

TEST_F(KetteLogik, ASeriesWithoutLogicAnswersNoErrorsButRenewsFootprintRoomBitAndFitMarks) {
    TKette& kette = Chain(TMRTolva2, {1000.0f, 500.0f}, MakeVector(500.0f, 0.0f, 0.0f));
    // A stale error and an impossible MaxX are planted so that the checks below fail if the
    // recalculation leaves either one alone.
    kette.Fehler.Include(TKettenFehler::TKFRaummasse);
    kette.RaumAbstand.MaxX = 99999;
    // Refuses element 2 only when asked with `anpassen` set, so the mark expected on it also
    // proves that the fit was called that way.
    PlanningSeams().ElementPasstInRaum = [](const TFootprint&, const TElement& e, bool anpassen,
                                            TKettenFehlerSet&) { return !(anpassen && e.Pos == 2); };
    EXPECT_TRUE(KetteCalcLogik(kette, TElement{}, false).Empty());
    EXPECT_TRUE(kette.Fehler.Empty());
    EXPECT_EQ(kette.RaumAbstand.MinX, 500);
    EXPECT_EQ(kette.RaumAbstand.MaxX, 2000);
    // The room is 4000 wide and 5000 deep: the right edge at 2000 leaves 2000, and the depth of
    // 600 leaves 4400 in front.
    EXPECT_EQ(kette.RaumAbstand.AbstandRechts, 2000);
    EXPECT_EQ(kette.RaumAbstand.AbstandVorne, 4400);
    EXPECT_TRUE(MarkedListContains(Ref(1, 1, 2)));
    EXPECT_FALSE(MarkedListContains(Ref(1, 1, 1)));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(BuildCount(1), 0);
    EXPECT_TRUE(test::PlanInvariantsHold());
}

TEST_F(KetteLogik, TheZentaLinesUpdateTheirCorniceAndRebuildButSeries64DoesNeither) {
    std::vector<std::string> seen;
    // Both seams write into one list, so the comparison covers the order too: the logic has to
    // come before the cornice.
    PlanningSeams().Tesk3ZentaKettenLogik = [&](std::int32_t koje, std::int32_t kette, const TElement& e) {
        seen.push_back("logik " + std::to_string(koje) + "," + std::to_string(kette) + "," +
                       std::to_string(e.Pos));
        return TKettenFehlerSet{};
    };
    PlanningSeams().KranzUpdate = [&](TKranzObject& kranz) {
        seen.push_back("kranz " + std::to_string(kranz.KettenNr));
    };
    TKette& zenta6 = Chain(TMRZenta6, {600.0f, 600.0f});
    // The reference handed in reaches the logic unchanged, hence position 2 in the entry; the
    // empty reference used for the second chain arrives as position 0.
    KetteCalcLogik(zenta6, Ref(1, 1, 2), true);
    EXPECT_EQ(seen, std::vector<std::string>{"logik 1,1,2"});
    EXPECT_EQ(BuildCount(1) + BuildCount(2), 0);

    seen.clear();
    TKette& zenta1 = Chain(TMRZenta1, {600.0f, 600.0f}, {}, 0.0f, 2);
    KetteCalcLogik(zenta1, TElement{}, true);
    EXPECT_EQ(seen, (std::vector<std::string>{"logik 1,2,0", "kranz 2"}));
    for (int pos : {1, 2}) {
        const auto& calls = Calls(pos, 2);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "BuildMeshes"), 1) << pos;
    }
}

TEST_F(KetteLogik, AFreeStandingWardrobeSeriesIsPushedBackIntoTheRoomOnce) {
    for (const TModellReihe reihe : {TMRVantroSchraenke, TMRJastelPlus}) {
        TKette& kette = Chain(reihe, {1000.0f}, MakeVector(1000.0f, 0.0f, -100.0f));
        // Building the chain does not compute its footprint, so the distance is still 0 although
        // the chain stands 100 behind the wall.
        ASSERT_EQ(kette.RaumAbstand.AbstandHinten, 0);
        const TKettenFehlerSet fehler = KetteCalcLogik(kette, TElement{}, true);
        // The first series is moved from z = -100 to 0 and reports no room error. The other keeps
        // its place, its distance of -100 and the error. The quiet flag is set, so even that error
        // shows no message.
        const bool schiebt = reihe == TMRVantroSchraenke;
        EXPECT_FLOAT_EQ(kette.position.Coord.z, schiebt ? 0.0f : -100.0f) << int(reihe);
        EXPECT_EQ(kette.RaumAbstand.AbstandHinten, schiebt ? 0 : -100) << int(reihe);
        EXPECT_EQ(fehler.Contains(TKettenFehler::TKFRaummasse), !schiebt) << int(reihe);
        EXPECT_TRUE(boxes.shown.empty());
    }
}

TEST_F(KetteLogik, AChainStickingOutOnBothOppositeSidesIsNotPushed) {
    // The chain runs from -100 to 4100 in a room 4000 wide, so it sticks out by 100 on the left
    // and on the right, and a shift would only enlarge one of the two. It stays put, and with the
    // quiet flag off the message appears.
    TKette& kette = Chain(TMRVantroSchraenke, {4200.0f}, MakeVector(-100.0f, 0.0f, 0.0f));
    KetteCalcLogik(kette, TElement{}, false);
    EXPECT_FLOAT_EQ(kette.position.Coord.x, -100.0f);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Die erlaubten Raummaße werden überschritten."});
}

TEST_F(KetteLogik, ALogicThatEmptiesTheChainAnswersNothingAndShowsNothing) {
    PlanningSeams().DataKettenLogik = [](std::int32_t koje, std::int32_t kette, const TElement&) {
        // The logic empties the very chain being recalculated and then still returns an error. The
        // caller gets an empty set and no message, yet the error remains in kette.Fehler, where it
        // is read below.
        KetteClear(Kojen.Koje[koje].Ketten[kette]);
        TKettenFehlerSet set;
        set.Include(TKettenFehler::TKFInstabil);
        return set;
    };
    TKette& kette = Chain(TMRTuvikA, {1000.0f});
    EXPECT_TRUE(KetteCalcLogik(kette, TElement{}, false).Empty());
    EXPECT_TRUE(kette.Fehler.Contains(TKettenFehler::TKFInstabil));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(test::PlanInvariantsHold());
}

TEST_F(KetteLogik, TheChecksAfterTheLogicResetSpecialSizesAndAddTheLampErrors) {
    PlanningSeams().KranzLampenAbstandPruefen = [](const TKranzObject&) {
        TKettenFehlerSet set;
        set.Include(TKettenFehler::TKFLampenUeberschneidenSich);
        return set;
    };
    TKette& kette = Chain(TMRTuvikA, {1000.0f, 1000.0f});
    const TKettenFehlerSet fehler = KetteCalcLogik(kette, TElement{}, true);
    EXPECT_TRUE(fehler.Contains(TKettenFehler::TKFLampenUeberschneidenSich));
    // The lamp error has to end up in the chain as well as in the answer, so that later readers of
    // kette.Fehler see the same set.
    EXPECT_EQ(kette.Fehler, fehler);
    for (int pos : {1, 2}) {
        const auto& calls = Calls(pos);
        // Once by the recalculation, once more by the room fit of each element.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "KollisionsSonderAnfertigungenNullen"), 2);
    }
}

// The check runs the series' logic and the fit again while a run ends otherwise than the run before it:
// once where the fit changes nothing the logic left, twice where the fit makes again the change it made
// before, and at most four times; only a chain still changing then is logged, with its slot, its chain and
// the first piece that changes.
TEST_F(KetteLogik, TheCheckRunsUntilARunEndsAsTheOneBeforeAndLogsOnlyAChainThatDoesNot) {
    test::LogFileScope log;
    int laeufe = 0;
    // The logic gives the second piece the first one's cut, the fit gives it its own.
    std::function<std::int32_t()> passung;
    PlanningSeams().DataKettenLogik = [&](std::int32_t koje, std::int32_t nr, const TElement&) {
        ++laeufe;
        TKette& kette = Kojen.Koje[koje].Ketten[nr];
        // Undoes the fit's cut at the start of each run, so a fit that changes anything has to
        // change it again.
        kette.Elements[2]->HK_HK = kette.Elements[1]->HK_HK;
        return TKettenFehlerSet{};
    };
    PlanningSeams().ElementPasstInRaum = [&](const TFootprint&, const TElement& e, bool, TKettenFehlerSet&) {
        // `passung` depends on nothing but the run count, so repeated fit calls within one run
        // write the same value.
        if (e.Pos == 2) GetElementObject(e)->HK_HK = passung();
        return true;
    };
    const struct {
        const char* name;
        std::function<std::int32_t()> passung;
        int laeufe;
        long zeilen;
    } faelle[] = {
        {"the fit changes nothing", [] { return 400; }, 1, 0},
        {"the fit makes the same change each run", [] { return 600; }, 2, 0},
        {"the fit changes the piece each run", [&] { return 600 + laeufe; }, 4, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TKette& kette = Chain(TMRTuvikA, {1000.0f, 500.0f, 500.0f}, {}, 0.0f, 3);
        kette.Elements[1]->HK_HK = 400;
        // The seam calls `passung`, so it must be assigned before the recalculation: calling an
        // empty std::function throws. The counter restarts with it, as the third case computes its
        // cut from it.
        passung = f.passung;
        laeufe = 0;
        KetteCalcLogik(kette, TElement{}, true);
        EXPECT_EQ(laeufe, f.laeufe);
        EXPECT_EQ(log.TakeLines("KetteCalcLogik: Koje 1 Kette 3 nach 4 Läufen nicht ausgeglichen, Element 2 "
                                "ändert sich noch"),
                  f.zeilen);
    }
}

TEST_F(KetteLogik, PosesAccumulateAlongTheChainWithSubAndSubSubElements) {
    TKette& kette = Chain(TMRTuvikA, {500.0f, 700.0f}, MakeVector(0.0f, 0.0f, 5000.0f), 90.0f);
    FakeElement& zweites = plan.Fake(Ref(1, 1, 2));
    zweites.posModyUser.Coord = MakeVector(0.0f, 0.0f, 20.0f);
    auto& sub = plan.Sub(Ref(1, 1, 2, 1));
    // The parent holds the place of its sub-element, under the sub-element's number; the user's
    // own shift is held by the sub-element itself. The final pose needs both.
    zweites.SubElementPos[1].Coord = MakeVector(100.0f, 300.0f, 0.0f);
    sub.posModyUser.Coord = MakeVector(0.0f, 0.0f, 5.0f);
    auto& subSub = plan.Sub(Ref(1, 1, 2, 1, 1));
    sub.SubElementPos[1].Coord = MakeVector(10.0f, 0.0f, 0.0f);
    subSub.posModyUser.Coord = MakeVector(1.0f, 0.0f, 0.0f);

    KetteRecalcPositions(kette);
    // Heading 90: along the chain is -z, into the room +x.
    const TVector e2 = zweites.pos3D.Coord;
    EXPECT_NEAR(e2.x, 20.0f, 1e-3f);
    EXPECT_NEAR(e2.z, 4500.0f, 1e-3f);
    EXPECT_FLOAT_EQ(zweites.pos3D.gier, 90.0f);
    // A sub-element stands its own 5 away from its element, which stands 20 from the wall, and takes its
    // own sub-element along.
    EXPECT_NEAR(sub.pos3D.Coord.x, 25.0f, 1e-3f);
    EXPECT_NEAR(sub.pos3D.Coord.y, 300.0f, 1e-3f);
    // Along the chain, 5000 - 500 for the first element gives 4500, and the sub-element's place
    // takes off another 100.
    EXPECT_NEAR(sub.pos3D.Coord.z, 4400.0f, 1e-3f);
    EXPECT_NEAR(subSub.pos3D.Coord.x, 25.0f, 1e-3f);
    // 4400 less its place of 10 and its own shift of 1; both run along the chain and so count
    // against z.
    EXPECT_NEAR(subSub.pos3D.Coord.z, 4389.0f, 1e-3f);
    EXPECT_FLOAT_EQ(subSub.pos3D.gier, 90.0f);
    EXPECT_EQ(fake.Count("UpdateRestMassAnzeige"), 1);
    EXPECT_GE(fake.Count("DoRenderNextFrame"), 1);
}

TEST_F(KetteLogik, AWallBoundElementPullsItsChainOntoTheWallBeyondTwoMillimetres) {
    // With heading 90 the chain's back faces the wall at x = 0. A gap of exactly 2 is left as it
    // is, while 3 is closed to 0; z must not change, since the pull is square to the wall.
    for (const float abstand : {2.0f, 3.0f}) {
        TKette& kette = Chain(TMRTuvikA, {1000.0f}, MakeVector(abstand, 0.0f, 3000.0f), 90.0f);
        plan.Fake(Ref(1, 1, 1)).klebtAnWand = true;
        KetteRecalcPositions(kette);
        EXPECT_FLOAT_EQ(kette.position.Coord.x, abstand == 2.0f ? 2.0f : 0.0f) << abstand;
        EXPECT_EQ(kette.RaumAbstand.AbstandLinks, abstand == 2.0f ? 2 : 0) << abstand;
        EXPECT_FLOAT_EQ(kette.position.Coord.z, 3000.0f);
    }
}

TEST_F(KetteLogik, ElementsThatMayLeaveTheRoomAndTheirSubElementsStayOutOfTheFootprint) {
    TKette& kette = Chain(TMRTuvikA, {1000.0f, 1000.0f}, MakeVector(500.0f, 0.0f, 0.0f));
    FakeElement& zweites = plan.Fake(Ref(1, 1, 2));
    zweites.bleibtImRaum = false;
    auto& sub = static_cast<FakeElement&>(plan.Sub(Ref(1, 1, 2, 1), std::make_unique<FakeElement>()));
    // Larger than the room, so the footprint would show at once if this box were counted through
    // its excluded parent.
    sub.BBoxMesh = Kasten(9000.0f, 9000.0f);
    KetteRaumAbstandUpdate(kette);  // the boxes are the last recalculation's
    KetteRecalcPositions(kette);
    EXPECT_EQ(kette.RaumAbstand.MinX, 500);
    EXPECT_EQ(kette.RaumAbstand.MaxX, 1500);
    EXPECT_EQ(kette.RaumAbstand.MaxZ, 600);

    // Now no element counts. The footprint falls back to zeros instead of keeping the old edges,
    // and the distances become the full room, 4000 to the right and 5000 to the front.
    plan.Fake(Ref(1, 1, 1)).bleibtImRaum = false;
    KetteRecalcPositions(kette);
    const TRaumAbstand& r = kette.RaumAbstand;
    EXPECT_EQ((std::array{r.MinX, r.MaxX, r.MinZ, r.MaxZ}), (std::array{0, 0, 0, 0}));
    EXPECT_EQ((std::array{r.AbstandLinks, r.AbstandRechts, r.AbstandHinten, r.AbstandVorne}),
              (std::array{0, 4000, 0, 5000}));
}

TEST_F(KetteLogik, WallSnappingEndsWithoutAFootprintAndAfterEightPasses) {
    TKette& kette = Chain(TMRTuvikA, {1000.0f}, MakeVector(1000.0f, 0.0f, 2000.0f), 180.0f);
    FakeElement& e = plan.Fake(Ref(1, 1, 1));
    e.klebtAnWand = true;
    // Bound to the wall but outside the footprint: there is no distance to pull by, so the chain
    // keeps its z.
    e.bleibtImRaum = false;
    KetteRecalcPositions(kette);
    EXPECT_FLOAT_EQ(kette.position.Coord.z, 2000.0f);

    // A box that does not move with the chain: the wall is never reached.
    class StarrerKasten : public FakeElement {
    public:
        // Ignores the pose, so after each shift the front distance is again 5000 - 600 = 4400.
        void UpdatePos3DBoundingbox() override { BBox3D = Kasten(1000.0f, 600.0f); }
    };
    std::vector<std::unique_ptr<TMorvelElement>> elements;
    elements.push_back(std::make_unique<StarrerKasten>());
    TKette& starr = plan.Chain(1, 2, TMRTuvikA, std::move(elements));
    starr.position.gier = 180.0f;
    static_cast<FakeElement&>(*starr.Elements[1]).klebtAnWand = true;
    // The first half has already recorded render calls, which would spoil the count of passes.
    fake.calls.clear();
    KetteRecalcPositions(starr);
    EXPECT_EQ(fake.Count("DoRenderNextFrame"), 8);
    // Eight passes but seven shifts of 4400: the last pass no longer moves the chain. Without the
    // limit, a box like this would keep the loop going forever.
    EXPECT_FLOAT_EQ(starr.position.Coord.z, 7.0f * 4400.0f);
}

TEST_F(KetteLogik, TheAlignmentButtonsFollowTheChainsKinds) {
    TKette& kette = Chain(TMRTuvikA, {1000.0f});
    KetteRaumAbstandUpdate(kette);
    TKette& leer = Chain(TMRPalvo, {}, {}, 0.0f, 2);
    KetteRaumAbstandUpdate(leer);
    // The whole call list is compared, so each footprint update may make just this one call, and
    // in this order.
    EXPECT_EQ(fake.calls,
              (std::vector<std::string>{"Group_Align_Enabled(false)", "Group_Align_Enabled(true)"}));
}

TEST_F(KetteLogik, ClosingDoorsTurningAndUpdatingAnElement) {
    TKette& leer = Chain(TMRTuvikA, {}, {}, 0.0f, 2);
    EXPECT_TRUE(KetteIsDrehbar(leer));

    TKette& kette = Chain(TMRTuvikA, {1000.0f});
    auto& sub = plan.Sub(Ref(1, 1, 1, 1));
    auto& subSub = plan.Sub(Ref(1, 1, 1, 1, 1));
    for (TMorvelElement* e : {static_cast<TMorvelElement*>(kette.Elements[1].get()),
                              static_cast<TMorvelElement*>(&sub), static_cast<TMorvelElement*>(&subSub)}) {
        // Two different values, both non-zero, show that the present opening and the target
        // opening are each set to 0, down to the sub-sub-element.
        e->offenheit = 40;
        e->solloffenheit = 100;
    }
    KetteCloseAllDoors(kette);
    for (const TMorvelElement* e :
         {static_cast<const TMorvelElement*>(kette.Elements[1].get()),
          static_cast<const TMorvelElement*>(&sub), static_cast<const TMorvelElement*>(&subSub)}) {
        EXPECT_EQ(e->offenheit, 0);
        EXPECT_EQ(e->solloffenheit, 0);
    }

    KojenUpdateElement(Ref(1, 1, 1), true);
    EXPECT_EQ(BuildCount(1), 1);
    EXPECT_EQ(fake.Count("UpdateRestMassAnzeige"), 1);
    // Slot 4 and chain 51 lie outside the plan's ranges and must raise an error rather than reach
    // past the arrays.
    EXPECT_THROW(KojenUpdateElement(TElement{4, 1, 1, 0, 0}, true), ERangeError);
    EXPECT_THROW(KojenDeleteElement(TElement{1, 51, 1, 0, 0}), ERangeError);
    EXPECT_TRUE(KojenDeleteElement(Ref(1, 1, 1)));
    // Deleting the sole element also frees the chain's place, while the reference to the chain
    // stays readable.
    EXPECT_FALSE(kette.used);
    EXPECT_TRUE(test::PlanInvariantsHold());
}

TEST_F(KetteLogik, CheckingTheChainsOfASlotUnitesTheirErrorsQuietly) {
    Chain(TMRJastelPlus, {1000.0f}, MakeVector(-10.0f, 0.0f, 0.0f));
    // Number 2 is left free, so the check has to get past a gap. This chain spans 1000 to 2000
    // inside the room, so the room error must come from the first one, which stands at -10 and is
    // not pushed back.
    Chain(TMRTuvikA, {1000.0f}, MakeVector(1000.0f, 0.0f, 0.0f), 0.0f, 3);
    PlanningSeams().DataKettenLogik = [](std::int32_t, std::int32_t, const TElement&) {
        TKettenFehlerSet set;
        set.Include(TKettenFehler::TKFInstabil);
        return set;
    };
    const TKettenFehlerSet fehler = KojeCheckChains(Kojen.Koje[1]);
    EXPECT_TRUE(fehler.Contains(TKettenFehler::TKFRaummasse));
    EXPECT_TRUE(fehler.Contains(TKettenFehler::TKFInstabil));
    EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace kv
