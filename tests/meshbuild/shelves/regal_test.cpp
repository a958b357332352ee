// Shelf units, the swivel mirror, the angled wardrobe unit and the door-accessory hand-out.
#include "meshbuild/shelves/regal.h"

#include <gtest/gtest.h>

#include <vector>

#include "catalogue/modellreihe.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/doors/door_leaf_builders.h"
#include "mesh/interior/shelf_builders.h"
#include "mesh/lookups/build_context.h"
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

constexpr const char* kRegal =
    "Modellreihe=10 Artikelname=23 Breite=800 Hoehe=2000 Tiefe=400 BreiteN=80 HoeheN=201 TiefeN=40 "
    "Aussenfarbe=2 Farbe=9 Farbe3=26 Front=1 Griff=19";
constexpr const char* kSpiegel =
    "Modellreihe=10 Artikelname=22 Breite=500 Hoehe=1900 Tiefe=340 BreiteN=5 HoeheN=20 Aussenfarbe=2 Farbe=9";
constexpr const char* kSchraeg =
    "Modellreihe=10 Artikelname=26 Breite=600 Hoehe=2300 Tiefe=400 Tiefe2=600 BreiteN=60 HoeheN=210 "
    "TiefeN=40 "
    "Aussenfarbe=2 Farbe=9 Farbe3=26 Front=1 Griff=19 TuerenAnzahl=2 TuerenArt=1";

class RegalTest : public ::testing::Test {
protected:
    void TearDown() override { ResetBuildContext(); }

    TDataElementArrayEntry Zeile(const char* base, const Fields& changes = {}) {
        return CatalogueRow<TDataElementArrayEntry>(base, changes);
    }
    void Baue(const TDataElementArrayEntry& row, CZubElement* zub = nullptr, bool doors = true,
              float offen = 0.0f) {
        BuildElementMesh(mesh, row, {.zub = zub, .doorsShown = doors, .offenheit = offen}, box);
        EXPECT_TRUE(MeshAudit(mesh));
    }

    HooksScope hooks;
    TextureTablesScope textures;
    ScratchMesh mesh;
    TBoundingbox box;
};

TEST_F(RegalTest, OpenInteriorHasFiveEvenShelvesOutsideTheBox) {
    Baue(Zeile(kRegal, {{"Schubkasten", 0}}));
    // (2000 - 96) div 6 = 317: shelves at 74 + 317 k, each a 22-high box, the last five parts.
    for (int k = 1; k <= 5; ++k) {
        const int erstes = mesh->polygonCount - 6 * (5 - k) - 5;
        const TBoundingbox b = BoxOfPolygons(mesh, Range(erstes, erstes + 5));
        EXPECT_NEAR(b.minY, 74 + 317 * k, 1e-3f) << k;
        EXPECT_NEAR(b.maxY - b.minY, 22.0f, 1e-3f) << k;
        EXPECT_NEAR(b.minZ, 4.0f, 1e-3f);
    }
    EXPECT_TRUE(NearBox(box, MakeBox(0, 800, 0, 2000, 0, 400)));
    // With the drawers of interior 2 the handles stand in front of the box.
    Baue(Zeile(kRegal, {{"Schubkasten", 2}}));
    EXPECT_TRUE(NearBox(box, MakeBox(0, 800, 0, 2000, 0, 400)));
    EXPECT_GT(BoxOf(mesh).maxZ, 400.0f);
    Baue(Zeile(kRegal, {{"Schubkasten", 5}}));
    EXPECT_TRUE(NearBox(box, BoxOf(mesh)));
}

TEST_F(RegalTest, TheCorniceOptionBuilds35LowerWithACornice) {
    Baue(Zeile(kRegal, {{"Schubkasten", 7}}));
    const MeshCounts ohne = CountsOf(mesh);
    Baue(Zeile(kRegal, {{"Schubkasten", 7}, {"Hoehenstufe", 1}}));
    EXPECT_GT(CountsOf(mesh).polygons, ohne.polygons);
    // The back panel reaches H - 35 - 22; the cornice sits on the lowered carcass and reaches 55 forward.
    ScratchMesh rueckwand;
    MakeRueckwand(rueckwand, 768, 2000 - 35 - 22, 74, kNoTexture);
    EXPECT_NEAR(BoxOfPolygons(mesh, Range(1, rueckwand->polygonCount)).maxY, 1943.0f, 1e-3f);
    EXPECT_NEAR(box.maxY, 2000.0f, 1e-3f);
    EXPECT_NEAR(box.maxZ, 455.0f, 1e-3f);
}

TEST_F(RegalTest, SwivelMirrorHooksNeedTheRailAndRoom) {
    CatalogueScope catalogue;
    // The 40-cm rail (kind 43) and coat hooks (53).
    const auto schiene = PublishZubSet(catalogue, {{.klasse = 43}, {.klasse = 53}});
    // Hooks without the rail: the hook entry alone.
    const auto keine = std::make_unique<CZubElement>();
    keine->AddZub(2, 1, TMRSelvanRinna);
    Baue(Zeile(kSpiegel), keine.get());
    const MeshCounts nurSpiegel = CountsOf(mesh);
    Baue(Zeile(kSpiegel), schiene.get());
    EXPECT_GT(CountsOf(mesh).polygons, nurSpiegel.polygons);
    // Hc 4: the rail would hang at 400 - 200 = 200, not above 200.
    Baue(Zeile(kSpiegel, {{"HoeheN", 4}}), keine.get());
    const MeshCounts niedrig = CountsOf(mesh);
    Baue(Zeile(kSpiegel, {{"HoeheN", 4}}), schiene.get());
    EXPECT_EQ(CountsOf(mesh), niedrig);
    // The mirror face carries the mirror picture; the box holds the whole piece.
    EXPECT_FALSE(PolygonsWithTexture(mesh, SpiegelTexture).empty());
    EXPECT_TRUE(NearBox(box, BoxOf(mesh)));
}

TEST_F(RegalTest, AngledUnitTakesFourOrFiveRasterShelvesBelowTheTop) {
    auto boeden = [&](int hoeheN, int hoehe) {
        const TDataElementArrayEntry row = Zeile(kSchraeg, {{"HoeheN", hoeheN}, {"Hoehe", hoehe}});
        Baue(Zeile(kSchraeg, {{"HoeheN", 0}, {"Hoehe", hoehe}}), nullptr, false);
        const int ohne = mesh->polygonCount;
        Baue(row, nullptr, false);
        return (mesh->polygonCount - ohne) / 6;
    };
    auto erwartet = [](int hoeheN, int hoehe, int n) {
        int count = 0;
        for (int k = 1; k <= n; ++k) {
            const int y = GetRasterHoehe(k, hoeheN);
            count += y > 0 && y < hoehe - 52;
        }
        return count;
    };
    // 201 has a raster of four and more positions; 210 one of five and more.
    ASSERT_GT(GetRasterHoehe(5, 201), 0);
    EXPECT_EQ(boeden(201, 2300), 4);
    EXPECT_EQ(boeden(210, 2300), 5);
    // Heights 202 and 203 have no raster: no shelves at all rather than shelves on the floor.
    EXPECT_EQ(boeden(202, 2300), 0);
    EXPECT_EQ(boeden(203, 2300), 0);
    // A raster at or above H - 52 is left out: 1496 needs H above 1548.
    EXPECT_EQ(boeden(210, 1548), erwartet(210, 1548, 5));
    EXPECT_LT(boeden(210, 1548), 5);
    EXPECT_EQ(boeden(210, 1549), 5);
}

TEST_F(RegalTest, AngledUnitDoorOpensAtMost66AndAHalf) {
    const TDataElementArrayEntry row = Zeile(kSchraeg);
    Baue(row, nullptr, true, 66.5f);
    ScratchMesh grenze;
    MeshAppend(grenze, mesh);
    Baue(row, nullptr, true, 100.0f);
    EXPECT_TRUE(SameMesh(mesh, grenze));
    EXPECT_FLOAT_EQ(CurrentBuild().doorOpening, 100.0f);
    // The box leaves the door out.
    Baue(row, nullptr, false);
    const TBoundingbox ohneTuer = box;
    Baue(row, nullptr, true, 30.0f);
    EXPECT_TRUE(NearBox(box, ohneTuer));
    EXPECT_GT(mesh->polygonCount, 0);
    // A right door with +80 = 3; no door without +81 = 1.
    Baue(Zeile(kSchraeg, {{"TuerenAnzahl", 3}}), nullptr, true);
    EXPECT_FALSE(NearBox(BoxOf(mesh), ohneTuer));
    Baue(Zeile(kSchraeg, {{"TuerenArt", 2}}), nullptr, true);
    EXPECT_TRUE(NearBox(BoxOf(mesh), ohneTuer));
}

TEST(TuerZubehoerAusgabeTest, MirrorsGoToNarrowLeavesAndTieHoldersToAnyInOrder) {
    TTuerZubehoerAusgabe ausgabe{.innenspiegel = 1, .krawattenhalterSchwenk = 0};
    EXPECT_EQ(TakeInnenspiegelKrawattenhalter(450, ausgabe), 0);
    EXPECT_EQ(ausgabe.innenspiegel, 1);
    EXPECT_EQ(TakeInnenspiegelKrawattenhalter(0, ausgabe), kLeafInnerMirror1600);
    EXPECT_EQ(ausgabe.innenspiegel, 0);

    ausgabe = {.innenspiegel = 2, .krawattenhalterSchwenk = 3};
    std::vector<int> sets;
    for (const int breite : {400, 500, 0, 400})
        sets.push_back(TakeInnenspiegelKrawattenhalter(breite, ausgabe));
    EXPECT_EQ(sets, (std::vector<int>{8 | 1, 1, 8 | 1, 0}));
}

TEST(TuerZubehoerAusgabeTest, StartsFromTheAccessorySet) {
    const TextureTablesScope textures;
    CatalogueScope catalogue;
    // Kind 23 interior mirror; kind 30 swivel tie holder, and kind 29 with description 59 as well.
    const auto zub = PublishZubSet(catalogue, {{.klasse = 23},
                                               {.klasse = 30},
                                               {.klasse = 29, .code = 59},
                                               {.klasse = 23},
                                               {.klasse = 29, .code = 60}});
    const TTuerZubehoerAusgabe ausgabe = TuerZubehoerAusgabeOf(*zub);
    EXPECT_EQ(ausgabe.innenspiegel, 2);
    EXPECT_EQ(ausgabe.krawattenhalterSchwenk, 2);
}

}  // namespace
}  // namespace kv::test
