// The interior of the two-door corner wardrobe: the accessory places, drawers, shelves, rails and the
// corner shelves of the corner-shelf series.
#include "meshbuild/corner/eckschrank_zubehoer.h"

#include <gtest/gtest.h>

#include <vector>

#include "elements/zubehoer/zub_element.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/interior/holder_builders.h"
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

constexpr int kZweitrg = 18;
constexpr int kSerie = 7;              // outside the corner-shelf set
constexpr int kEckfachboden = 13;      // in the corner-shelf set
constexpr int kOhneEckfachboden = 58;  // the same sets as 13 but the corner shelves

const ZubZeile kHosenhalter{.klasse = 21};
const ZubZeile kStange{.klasse = 27, .breiteN = 100};
const ZubZeile kEckboden{.klasse = 48};

class EckschrankZubehoerTest : public ElementBuildTest {};

TEST(ZubehoerPlaetzeTest, LowestFreePlaceThatFits) {
    // W = 1000 fits no odd place of a 1053 need: the even places of the first leg, one per level.
    ZubehoerPlaetze plaetze(223, 2230, 1000, 600);
    EXPECT_FLOAT_EQ(plaetze.ZubehoerPlatzHoehe(1), static_cast<float>(GetRasterHoehe(2, 223) - 200));
    EXPECT_FLOAT_EQ(plaetze.ZubehoerPlatzHoehe(4), static_cast<float>(GetRasterHoehe(3, 223) - 200));
    for (const int erwartet : {2, 4, 6, 8, 0}) EXPECT_EQ(plaetze.TakeZubehoerPlatz(1053, 500), erwartet);
    EXPECT_TRUE(plaetze.IstFrei(1));
    EXPECT_EQ(plaetze.TakeZubehoerPlatz(900, 900), 1);
}

TEST(ZubehoerPlaetzeTest, PlacesAboveTheTopAreTakenFromTheStart) {
    // Height 1200: places at 1406 (level 2) are taken, those at 1164 (level 3) free.
    ZubehoerPlaetze plaetze(223, 1200, 2000, 2000);
    EXPECT_FALSE(plaetze.IstFrei(1));
    EXPECT_FALSE(plaetze.IstFrei(2));
    EXPECT_TRUE(plaetze.IstFrei(3));
    EXPECT_EQ(plaetze.TakeZubehoerPlatz(0, 0), 3);
    // A raster-less height code: every place reads -200 and is free.
    const ZubehoerPlaetze ohneRaster(100, 1000, 2000, 2000);
    EXPECT_FLOAT_EQ(ohneRaster.ZubehoerPlatzHoehe(8), -200.0f);
    EXPECT_TRUE(ohneRaster.IstFrei(8));
}

TEST_F(EckschrankZubehoerTest, TwoOfThreeTrouserHoldersHangInTheFirstLeg) {
    const TDataElementArrayEntry row = EckschrankZeile(kSerie, kZweitrg, {{"Breite", 1000}});
    const auto zub = PublishZubSet(catalogue, {kHosenhalter, kHosenhalter, kHosenhalter});
    BuildElementMesh(mesh, row, {.zub = zub.get(), .doorsShown = false}, box);
    ScratchMesh teil;
    MakeHosenhalter(teil);
    const std::vector<int> bilder = PolygonsWithTexture(mesh, Hosenhalter2Texture);
    ASSERT_EQ(bilder.size(), 2 * PolygonsWithTexture(teil, Hosenhalter2Texture).size());
    // Turned over at x 18, at the heights of places 2 and 4.
    const TBoundingbox alle = BoxOfPolygons(mesh, bilder);
    const TBoundingbox einer = BoxOfPolygons(teil, PolygonsWithTexture(teil, Hosenhalter2Texture));
    EXPECT_FLOAT_EQ(alle.minX, 18 - einer.maxX);
    EXPECT_FLOAT_EQ(alle.maxX, 18 - einer.minX);
    EXPECT_FLOAT_EQ(alle.maxY, GetRasterHoehe(2, 223) - 200 - einer.minY);
    EXPECT_FLOAT_EQ(alle.minY, GetRasterHoehe(3, 223) - 200 - einer.maxY);
}

TEST_F(EckschrankZubehoerTest, ShelvesKeepTheirUnitNumberWhenOneIsNotDrawn) {
    const TDataElementArrayEntry row = EckschrankZeile(kSerie, kZweitrg);
    const ZubZeile boden{.klasse = 9, .breiteN = 100, .farbe = 16, .code = 5};
    // Class 104 counts as a shelf but is not drawn.
    const ZubZeile nichtGezeichnet{.klasse = 104, .breiteN = 100, .farbe = 16, .code = 5};
    for (const bool davor : {false, true}) {
        SCOPED_TRACE(davor);
        Counts(row, davor ? std::vector<ZubZeile>{nichtGezeichnet, boden} : std::vector<ZubZeile>{boden});
        const std::vector<int> boeden = PolygonsWithTexture(mesh, ColourTextureTable[16]);
        ASSERT_EQ(boeden.size(), 6u);
        // Along the second leg at raster level i + 2.
        EXPECT_FLOAT_EQ(BoxOfPolygons(mesh, boeden).minY, GetRasterHoehe(davor ? 4 : 3, 223));
        EXPECT_FLOAT_EQ(BoxOfPolygons(mesh, boeden).maxZ, 1184);
    }
}

TEST_F(EckschrankZubehoerTest, NarrowDrawersAreDrawnByBothPasses) {
    const TDataElementArrayEntry row = EckschrankZeile(kSerie, kZweitrg);
    const MeshCounts ohne = Counts(row, {});
    const ZubZeile breit{.klasse = 38, .breiteN = 90, .hoeheN = 20, .farbe = 2};
    const ZubZeile schmal{.klasse = 38, .breiteN = 45, .hoeheN = 20, .farbe = 2};
    const MeshCounts einmal = Counts(row, {breit});
    const TBoundingbox breiterKasten = BoxOfPolygons(mesh, Range(ohne.polygons + 1, einmal.polygons));
    EXPECT_TRUE(NearBox(breiterKasten,
                        MakeBox(0, 480, 74, breiterKasten.maxY, breiterKasten.minZ, breiterKasten.maxZ)));
    const MeshCounts zweimal = Counts(row, {schmal});
    const MeshCounts kasten{einmal.vertices - ohne.vertices, einmal.polygons - ohne.polygons};
    EXPECT_EQ(zweimal, ohne + 2 * kasten);
    // The second pass: 400 wide on the floor from x 32.
    const int k = einmal.polygons - ohne.polygons;
    const TBoundingbox zweiter = BoxOfPolygons(mesh, Range(ohne.polygons + k + 1, ohne.polygons + 2 * k));
    EXPECT_TRUE(NearBox(zweiter, MakeBox(32, 432, 0, zweiter.maxY, zweiter.minZ, zweiter.maxZ)));
}

TEST_F(EckschrankZubehoerTest, TwoRailsLieOnEachOther) {
    const TDataElementArrayEntry row = EckschrankZeile(kSerie, kZweitrg);
    Counts(row, {kStange});
    const std::vector<int> eine = PolygonsWithTexture(mesh, ChromTexture);
    const TBoundingbox einzeln = BoxOfPolygons(mesh, eine);
    Counts(row, {kStange, kStange});
    const std::vector<int> zwei = PolygonsWithTexture(mesh, ChromTexture);
    ASSERT_EQ(zwei.size(), 2 * eine.size());
    const std::size_t n = eine.size();
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, std::vector<int>(zwei.begin(), zwei.begin() + n)), einzeln));
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, std::vector<int>(zwei.begin() + n, zwei.end())), einzeln));
    // Along the second leg, 500 below raster level 2.
    EXPECT_NEAR((einzeln.minY + einzeln.maxY) / 2, GetRasterHoehe(2, 223) - 500, 1e-3f);
    EXPECT_GT(einzeln.maxZ - einzeln.minZ, 1000);
}

TEST_F(EckschrankZubehoerTest, CornerShelfSeriesGetTwoCornerShelvesTheUpperWithTheBentRail) {
    const Fields hc222{{"HoeheN", 222}};
    const TDataElementArrayEntry row = EckschrankZeile(kEckfachboden, kZweitrg, hc222);
    const EckMasse m = EckMasseOf(row);
    ScratchMesh mitStange, ohneStange;
    MakeEckfachboden(mitStange, m, true);
    MakeEckfachboden(ohneStange, m, false);
    EXPECT_GT(CountsOf(mitStange).polygons, CountsOf(ohneStange).polygons);
    const MeshCounts ohne = Counts(EckschrankZeile(kOhneEckfachboden, kZweitrg, hc222), {});
    EXPECT_EQ(Counts(row, {}), ohne + CountsOf(mitStange) + CountsOf(ohneStange));
    // The bent rail and its holder rod hang from raster level 2.
    const TBoundingbox alu = BoxOfPolygons(mesh, PolygonsWithTexture(mesh, ColourTextureTable[3]));
    EXPECT_FLOAT_EQ(alu.maxY, GetRasterHoehe(2, 222));
    EXPECT_FLOAT_EQ(alu.minY, GetRasterHoehe(2, 222) - 111);
    // Corner-shelf accessories of another series are ignored.
    EXPECT_EQ(Counts(EckschrankZeile(kOhneEckfachboden, kZweitrg, hc222), {kEckboden, kEckboden}), ohne);
    EXPECT_GT(Counts(row, {kEckboden}).polygons, Counts(row, {}).polygons);
}

}  // namespace
}  // namespace kv::test
