// The walk-in corner wardrobe: head, fixed interiors, the accessory interior, diagonal leaves, lighting,
// light cones and distance strips.
#include "meshbuild/corner/begehbarer_eckschrank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "elements/zubehoer/zub_element.h"
#include "mesh/bodies/element_source.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/interior/holder_builders.h"
#include "mesh/interior/shelf_builders.h"
#include "mesh/lookups/builder_lookups.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_primitives.h"
#include "meshbuild/element_mesh.h"
#include "support/catalogue_fixture.h"
#include "support/element_mesh_kit.h"
#include "support/hooks_scope.h"
#include "support/mesh_kit.h"
#include "support/texture_fixture.h"

namespace kv::test {
namespace {

constexpr int kBegehbar = 20;
// Series of the rule sets: 13 group C, 24 group A (adjusted), 1 and 7 no group (7 adjusted).
constexpr int kGruppeC = 13;
constexpr int kGruppeA = 24;

// Accessory rows of the interior.
const ZubZeile kSchreibplatte{.klasse = 37, .code = 5};
const ZubZeile kTastatur{.klasse = 39};
const ZubZeile kMittelseite{.klasse = 51, .breiteN = 50};
const ZubZeile kEinteilung12{.klasse = 1};
const ZubZeile kFunktionsstange{.klasse = 13};
const ZubZeile kFachboden{.klasse = 9, .breiteN = 100, .farbe = 16, .code = 5};
const ZubZeile kLampenset2{.klasse = 54, .code = 17};

class BegehbarerEckschrankTest : public ElementBuildTest {
protected:
    // Top faces of boards whose upper side lies at y and whose box passes the test.
    int TopFaces(float y, const std::function<bool(const TBoundingbox&)>& wo = nullptr) const {
        int n = 0;
        for (int p = 1; p <= mesh->polygonCount; ++p) {
            if (mesh->polygons[p].ny < 0.999f) continue;
            const TBoundingbox b = BoxOfPolygons(mesh, {p});
            if (b.minY == y && b.maxY == y && (!wo || wo(b))) ++n;
        }
        return n;
    }
};

const MeshCounts kBrett{24, 6};  // one box or board

TEST_F(BegehbarerEckschrankTest, HeadAdjustsOnlyTheAdjustSetAndItGetsTheEndSide) {
    ScratchMesh panel;
    MakeRueckwand(panel, 100, 1000, 74, kNoTexture);
    const int n = CountsOf(panel).polygons;
    struct Fall {
        int serie;
        float S;
    };
    for (const Fall f : {Fall{1, 1200}, Fall{7, 1184}, Fall{kGruppeA, 1184}}) {
        SCOPED_TRACE(f.serie);
        Build(EckschrankZeile(f.serie, kBegehbar, {{"Hoehenstufe", 1}}));
        const float H = f.S == 1200 ? 2230 : 2195;
        EXPECT_TRUE(
            NearBox(BoxOfPolygons(mesh, Range(n + 1, 2 * n)), MakeBox(1196, 1200, 74, H - 22, 4, f.S)));
        EXPECT_TRUE(Near(box.extraPoints[1], {0, 2230, 655}));
        EXPECT_TRUE(Near(box.extraPoints[2], {655, 2230, 1200}));
    }
    // The end side of the second leg: one board more for series 7 than for series 1 (cornice 0 gives
    // neither series its end cornice side).
    EXPECT_EQ(Counts(EckschrankZeile(7, kBegehbar), {}), Counts(EckschrankZeile(1, kBegehbar), {}) + kBrett);
}

TEST_F(BegehbarerEckschrankTest, HiddenDoorsKeepLightingAndCones) {
    const TDataElementArrayEntry row = EckschrankZeile(kGruppeA, kBegehbar);
    const auto zub = PublishZubSet(catalogue, {kLampenset2});
    const TLampenPos lampen = LampenListe({{500.0, 1}});
    Build(row, zub.get(), &lampen, false);
    EXPECT_TRUE(PolygonsWithTexture(mesh, GetFrontTextur(row, 1)).empty());
    EXPECT_FALSE(PolygonsWithTexture(mesh, LichtkegelTexture).empty());
    const MeshCounts hidden = CountsOf(mesh);
    Build(row, zub.get(), &lampen, true);
    EXPECT_GT(CountsOf(mesh).polygons, hidden.polygons);
    // Another door kind builds no leaves, shown or not.
    Build(EckschrankZeile(kGruppeA, kBegehbar, {{"TuerenAnzahl", 13}}), zub.get(), &lampen, true);
    EXPECT_EQ(CountsOf(mesh), hidden);
}

TEST_F(BegehbarerEckschrankTest, LeavesOpenByHalfTheOpeningAndOnlyTheRightOneHasAHandle) {
    const TDataElementArrayEntry row = EckschrankZeile(kGruppeA, kBegehbar);
    Build(row);
    const std::vector<int> fronten = PolygonsWithTexture(mesh, GetFrontTextur(row, 1));
    ASSERT_FALSE(fronten.empty());
    std::vector<TVector> zu;
    for (const int p : fronten) zu.push_back(PolygonNormal(mesh->polygons[p]));
    for (const TVector& n : zu) EXPECT_TRUE(Near(n, {-std::sqrt(0.5f), 0, std::sqrt(0.5f)}, 1e-4f));
    Build(row, nullptr, nullptr, true, 100.0f);
    for (std::size_t i = 0; i < fronten.size(); ++i) {
        const TVector offen = PolygonNormal(mesh->polygons[fronten[i]]);
        EXPECT_NEAR(offen.x * zu[i].x + offen.z * zu[i].z, std::cos(50.0f * 0.017453292f), 1e-3f);
    }
    // Handles: only the right leaf carries the row's, and door option 2 takes it away.
    auto griffe = [&](const Fields& changes) {
        Fields mit = changes, ohne = changes;
        mit.push_back({"Griff", 8});
        ohne.push_back({"Griff", 0});
        Build(EckschrankZeile(kGruppeA, kBegehbar, mit));
        const int n = mesh->polygonCount;
        Build(EckschrankZeile(kGruppeA, kBegehbar, ohne));
        return n - mesh->polygonCount;
    };
    EXPECT_GT(griffe({}), 0);
    EXPECT_EQ(griffe({{"TuerenArt", 2}}), 0);
}

TEST_F(BegehbarerEckschrankTest, ConesAndLightsLieOnTheDiagonal) {
    const TDataElementArrayEntry row = EckschrankZeile(kGruppeA, kBegehbar);
    const TLampenPos lampen = LampenListe({{500.0, 2}});
    Build(row, nullptr, &lampen);
    const TBoundingbox kegel = BoxOfPolygons(mesh, PolygonsWithTexture(mesh, LichtkegelTexture));
    // 500 along the diagonal from its start at (0, D), the cone 10 in front of it.
    EXPECT_NEAR((kegel.minX + kegel.maxX) / 2, 353.6f - 7.1f, 0.1f);
    EXPECT_NEAR((kegel.minZ + kegel.maxZ) / 2, 600 + 353.6f + 7.1f, 0.1f);
    EXPECT_FLOAT_EQ(kegel.maxY, 2230);
    Build(row, nullptr, &lampen, true, 10.0f);
    EXPECT_TRUE(PolygonsWithTexture(mesh, LichtkegelTexture).empty());
}

TEST_F(BegehbarerEckschrankTest, DistanceStripsMoveTheMeshButNotTheBox) {
    const TDataElementArrayEntry row = EckschrankZeile(kGruppeA, kBegehbar);
    Build(row);
    ScratchMesh ohne;
    MeshAppend(ohne, mesh);
    const TBoundingbox ohneBox = box;
    Build(row, nullptr, nullptr, true, 0.0f, kPropertyDistanzLinks | kPropertyDistanzRechts);
    EXPECT_EQ(box, ohneBox);
    ASSERT_EQ(CountsOf(mesh), CountsOf(ohne) + 2 * kBrett);
    MeshTranslate(ohne, 16, 0, 0);
    ScratchMesh prefix;
    MeshAppend(prefix, mesh);
    prefix->vertexCount = ohne->vertexCount;
    prefix->polygonCount = ohne->polygonCount;
    EXPECT_TRUE(SameMesh(prefix, ohne));
    // The strips: the left one ends at x = 0..16 after the move, the right one beyond the second leg.
    const int n = ohne->polygonCount;
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(n + 1, n + 6)), MakeBox(0, 16, 0, 2230, 464, 584)));
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(n + 7, n + 12)), MakeBox(632, 752, 0, 2230, 1200, 1216)));
}

TEST_F(BegehbarerEckschrankTest, GroupAShelfRunsToTheMiddleOfTheSecondLeg) {
    // S - D = 601 after the head: L = rnd(900.5) - 4 = 896, the rail as long, from z = 4.
    const TDataElementArrayEntry row = EckschrankZeile(kGruppeA, kBegehbar, {{"Breite2", 1217}});
    Build(row, nullptr, nullptr, false);
    const TBoundingbox stange = BoxOfPolygons(mesh, PolygonsWithTexture(mesh, ChromTexture));
    EXPECT_FLOAT_EQ(stange.minZ, 4);
    EXPECT_FLOAT_EQ(stange.maxZ, 900);
    EXPECT_EQ(DiagonaleFront(1201, 600), 841);
}

TEST_F(BegehbarerEckschrankTest, Series70StandsOnTheSecondLegOnly) {
    // Bottoms and plinth strips (everything at plinth height right of the left side): series 70 has them
    // under the second leg only (x from W - D2 + 16), series 40 (the same fixed interior) under both legs.
    for (const int serie : {70, 40}) {
        SCOPED_TRACE(serie);
        Build(EckschrankZeile(serie, kBegehbar), nullptr, nullptr, false);
        std::vector<int> unten;
        for (int p = 1; p <= mesh->polygonCount; ++p)
            if (const TBoundingbox b = BoxOfPolygons(mesh, {p});
                b.maxY <= 74.001f && b.minY < 73.999f && b.maxX > 16.001f)
                unten.push_back(p);
        ASSERT_FALSE(unten.empty());
        const float minX = BoxOfPolygons(mesh, unten).minX;
        if (serie == 70)
            EXPECT_NEAR(minX, 1200 - 600 + 16, 1e-3f);
        else
            EXPECT_NEAR(minX, 16, 1e-3f);
    }
}

// ---- The accessory interior ------------------------------------------------------------------------------

TEST_F(BegehbarerEckschrankTest, DeskSuppressesMiddleSidesDrawerBlockAndBasket) {
    const TDataElementArrayEntry row = EckschrankZeile(kGruppeC, kBegehbar);
    const MeshCounts desk = Counts(row, {kSchreibplatte});
    EXPECT_EQ(Counts(row, {kSchreibplatte, kMittelseite, kMittelseite, kEinteilung12, kFunktionsstange}),
              desk);
    EXPECT_GT(Counts(row, {kSchreibplatte, kTastatur}).polygons, desk.polygons);
    // Shelves must lie above the desk at 900: of units at 1364, 1122, 880, 638 and 396 two remain.
    const ZubZeile fuenf{.klasse = 81, .breiteN = 100, .farbe = 16, .code = 5};
    const auto zub = PublishZubSet(catalogue, {kSchreibplatte, fuenf});
    Build(row, zub.get(), nullptr, false);
    const std::vector<int> boeden = PolygonsWithTexture(mesh, ColourTextureTable[16]);
    EXPECT_EQ(boeden.size(), 12u);
    EXPECT_GT(BoxOfPolygons(mesh, boeden).minY, 900);
}

TEST_F(BegehbarerEckschrankTest, MiddleSidePairPutsFourShelvesInEachLeg) {
    const ZubZeile paar{.klasse = 89, .breiteN = 50, .hoeheN = 200};
    const auto zub = PublishZubSet(catalogue, {paar});
    Build(EckschrankZeile(kGruppeC, kBegehbar), zub.get(), nullptr, false);
    for (const float y : {400, 800, 1200, 1600}) EXPECT_EQ(TopFaces(y + 22), 2) << y;
    // The first leg's side stands at x = 500.
    int seite = 0;
    for (int p = 1; p <= mesh->polygonCount; ++p) {
        const TBoundingbox b = BoxOfPolygons(mesh, {p});
        if (b.minX == 500 && b.maxX == 516 && b.minY == 74) ++seite;
    }
    EXPECT_GT(seite, 0);
}

TEST_F(BegehbarerEckschrankTest, ExtraBoardsFillTheFirstCompartmentThenTheSecond) {
    const TDataElementArrayEntry row = EckschrankZeile(kGruppeC, kBegehbar);
    const ZubZeile code25{.klasse = 51, .breiteN = 50, .code = 25};
    const ZubZeile code27{.klasse = 51, .breiteN = 50, .code = 27};
    const ZubZeile extra{.klasse = 50, .breiteN = 49};
    // Shelf i at y0 - (i - 1) t: y0 = 2230 - 44 - 338, t = 330.
    auto ersterSchenkel = [&](const std::vector<ZubZeile>& zeilen) {
        const auto zub = PublishZubSet(catalogue, zeilen);
        Build(row, zub.get(), nullptr, false);
        int n = 0;
        for (int i = 1; i <= 5; ++i)
            n += TopFaces(1848 - (i - 1) * 330 + 22, [](const TBoundingbox& b) { return b.maxX <= 500; });
        return n;
    };
    EXPECT_EQ(ersterSchenkel({code25}), 4);
    EXPECT_EQ(ersterSchenkel({code25, extra, extra, extra}), 5);
    // The two boards left over go to the second leg's side: 1 + 2 shelves there.
    const auto zub = PublishZubSet(catalogue, {code25, code27, extra, extra, extra});
    Build(row, zub.get(), nullptr, false);
    int zweiter = 0;
    for (int i = 1; i <= 5; ++i)
        zweiter += TopFaces(1848 - (i - 1) * 330 + 22, [](const TBoundingbox& b) { return b.minZ >= 716; });
    EXPECT_EQ(zweiter, 3);
}

TEST_F(BegehbarerEckschrankTest, SecondSideNeedsTheFirstAndWideRailsNeedNoSecondSide) {
    const TDataElementArrayEntry row = EckschrankZeile(kGruppeC, kBegehbar);
    // With the desk the first side is not built, and so neither is the second.
    EXPECT_EQ(Counts(row, {kSchreibplatte, kMittelseite, kMittelseite}), Counts(row, {kSchreibplatte}));
    const ZubZeile stange129{.klasse = 27, .breiteN = 129};
    EXPECT_EQ(Counts(row, {kMittelseite, kMittelseite, stange129}),
              Counts(row, {kMittelseite, kMittelseite}));
    EXPECT_GT(Counts(row, {stange129}).polygons, Counts(row, {}).polygons);
}

TEST_F(BegehbarerEckschrankTest, DrawerBlockNeedsTheHeightAndRaisesThePlinth) {
    for (const int H : {1682, 1683}) {
        SCOPED_TRACE(H);
        const TDataElementArrayEntry row = EckschrankZeile(kGruppeC, kBegehbar, {{"Hoehe", H}});
        EXPECT_EQ(Counts(row, {kEinteilung12}) == Counts(row, {}), H == 1682);
    }
    // After the block P is 74 + 1482 = 1556: a shelf unit at 1364 is not drawn.
    const TDataElementArrayEntry row = EckschrankZeile(kGruppeC, kBegehbar);
    EXPECT_EQ(Counts(row, {kEinteilung12, kFachboden}), Counts(row, {kEinteilung12}));
    EXPECT_EQ(Counts(row, {kFachboden}), Counts(row, {}) + kBrett);
}

TEST_F(BegehbarerEckschrankTest, GroupCDefaultsAtHeightCode222) {
    const TDataElementArrayEntry row = EckschrankZeile(kGruppeC, kBegehbar, {{"HoeheN", 222}});
    const std::int32_t grh2 = GetRasterHoehe(2, 222);
    ASSERT_EQ(GetRasterHoehe(1, 222), grh2);
    const ZubZeile hosen{.klasse = 83};
    const ZubZeile krawatte{.klasse = 29};
    const auto zub = PublishZubSet(catalogue, {hosen, krawatte});
    Build(row, zub.get(), nullptr, false);
    // Two full-length shelves along the second leg, the rail 100 below.
    EXPECT_EQ(TopFaces(static_cast<float>(grh2 + 22),
                       [](const TBoundingbox& b) { return b.maxZ - b.minZ == 1196; }),
              2);
    const TBoundingbox stange = BoxOfPolygons(mesh, PolygonsWithTexture(mesh, ChromTexture));
    EXPECT_NEAR((stange.minY + stange.maxY) / 2, grh2 - 100, 1e-3f);
    // The trouser holder hangs 180 below, the tie holder 100 lower still.
    const TBoundingbox hosenhalter = BoxOfPolygons(mesh, PolygonsWithTexture(mesh, Hosenhalter1Texture));
    ScratchMesh teil;
    MakeHosenhalter(teil);
    const TBoundingbox hosenTeil = BoxOfPolygons(teil, PolygonsWithTexture(teil, Hosenhalter1Texture));
    EXPECT_FLOAT_EQ(hosenhalter.minY, grh2 - 180 + hosenTeil.minY);
    MakeKrawattenGuertelhalter(teil, 5);
    const TBoundingbox krawatteTeil = BoxOf(teil);
    const TBoundingbox krawatten =
        BoxOfPolygons(mesh, PolygonsWithTexture(mesh, KrawattenGuertelhalter1Texture));
    EXPECT_FLOAT_EQ(
        krawatten.minY,
        grh2 - 280 + BoxOfPolygons(teil, PolygonsWithTexture(teil, KrawattenGuertelhalter1Texture)).minY);
    EXPECT_LE(krawatten.maxY, grh2 - 280 + krawatteTeil.maxY);
}

}  // namespace
}  // namespace kv::test
