// Tests of the Tesk3 lighting: the first lamp kind of the list wins, its count is returned, the cones.
#include "seriesmesh/tesk3/interior/tesk3_beleuchtung.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "elements/tesk3/zub_tesk3.h"
#include "mesh/lookups/texture_tables.h"
#include "support/catalogue_fixture.h"
#include "support/mesh_kit.h"
#include "support/texture_fixture.h"

namespace kv {
namespace {

using test::BoxOfPolygons;
using test::MeshAudit;
using test::PolygonsWithTexture;

// Rows 1: cornice lamp, 2: white LED light, 3: T set of one lamp.
constexpr const char* kLampen =
    "tesk3zub Zubehoername=30 Artikelnummer=L-KRANZ\n"
    "tesk3zub Zubehoername=95 Farbe=27 Artikelnummer=L-LED\n"
    "tesk3zub Zubehoername=53 Beschreibung=13 Artikelnummer=L-TSET\n";

// Feeds accessory lists of numbered catalogue rows to the lighting builder and checks the lamp
// count it returns and the light cones it leaves in the mesh. Build does the whole run: add the
// rows, analyse the list, prefill the mesh, build at width 700 and drop 1500, audit. Cones then
// finds the results by their texture, so the tests read positions from bounding boxes, not from
// polygon numbers.
class Tesk3Beleuchtung : public ::testing::Test {
protected:
    test::TextureTablesScope textures;
    test::CatalogueScope catalogue{kLampen, test::RowOrder::AsGiven};
    std::unique_ptr<TMeshData2> mesh = std::make_unique<TMeshData2>();

    std::int32_t Build(std::initializer_list<std::int32_t> rows) {
        CZubehoerTesk3 zub;
        for (const std::int32_t row : rows) zub.AddZub(row, 1, TMRNix);
        zub.Analyse();
        test::Prefill(*mesh);
        const std::int32_t n = MakeTesk3Beleuchtung(*mesh, zub, 700, 1500);
        EXPECT_TRUE(MeshAudit(*mesh));
        return n;
    }
    std::vector<int> Cones() const { return PolygonsWithTexture(*mesh, LichtkegelTexture); }
};

TEST_F(Tesk3Beleuchtung, TheCorniceLampComesFirstAndBuildsItsConeOnly) {
    // Row 2 is listed first, yet the kind of row 1 wins; its two entries give the 2, and the LED
    // entry is not counted.
    EXPECT_EQ(Build({2, 1, 1}), 2);
    EXPECT_EQ(mesh->polygonCount, 1);
    ASSERT_EQ(Cones().size(), 1u);
    const TBoundingbox cone = BoxOfPolygons(*mesh, Cones());
    EXPECT_FLOAT_EQ(cone.minY, -1500.0f);
    EXPECT_FLOAT_EQ(cone.minX, -350.0f);
    EXPECT_FLOAT_EQ(cone.maxZ, 10.0f);
}

TEST_F(Tesk3Beleuchtung, NoLampKindGivesZeroAndAnEmptyMesh) {
    EXPECT_EQ(Build({}), 0);
    // The mesh was prefilled, so zero polygons shows that the builder empties it even when there
    // is nothing to light.
    EXPECT_EQ(mesh->polygonCount, 0);
    EXPECT_EQ(mesh->vertexCount, 0);
}

TEST_F(Tesk3Beleuchtung, TheTSetHangsTwoCones170Apart) {
    EXPECT_EQ(Build({3, 2}), 1);
    const std::vector<int> cones = Cones();
    ASSERT_EQ(cones.size(), 2u);
    const TBoundingbox a = BoxOfPolygons(*mesh, {cones[0]});
    const TBoundingbox b = BoxOfPolygons(*mesh, {cones[1]});
    // Each cone is centred half of 170 from the middle, so the centres lie at -85 and 85.
    EXPECT_FLOAT_EQ((a.minX + a.maxX) / 2, -85.0f);
    EXPECT_FLOAT_EQ((b.minX + b.maxX) / 2, 85.0f);
    EXPECT_FLOAT_EQ(a.minY, 50.0f - 1600.0f);  // the T set's cone drops 100 further, from y 50
}

TEST_F(Tesk3Beleuchtung, TheLoneConeHangsTenInFront) {
    MakeTesk3Lichtkegel(*mesh, 700, 900);
    ASSERT_TRUE(MeshAudit(*mesh));
    EXPECT_TRUE(test::NearBox(test::BoxOf(*mesh), test::MakeBox(-350, 350, -900, 0, 10, 10)));
}

}  // namespace
}  // namespace kv
