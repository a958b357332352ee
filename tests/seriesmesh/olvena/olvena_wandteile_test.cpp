// Tests of the small Olvena pieces: the two mirrors by width, the heights of boards and mirror, and the
// placeholder's picture repeats.
#include "seriesmesh/olvena/olvena_wandteile.h"

#include <gtest/gtest.h>

#include <memory>

#include "mesh/lookups/texture_tables.h"
#include "support/mesh_kit.h"
#include "support/olvena_kit.h"
#include "support/texture_fixture.h"

namespace kv {
namespace {

using test::BoxOf;
using test::BoxOfPolygons;
using test::CornerUV;
using test::CountsOf;
using test::MakeBox;
using test::MeshAudit;
using test::NearBox;
using test::PolygonsWithTexture;
using test::TextureOf;

class OlvenaWandteile : public ::testing::Test {
protected:
    // The expected texture names come from the tables this scope sets up, so it has to live as
    // long as the fixture.
    test::TextureTablesScope textures;
    std::unique_ptr<TMeshData2> mesh = std::make_unique<TMeshData2>();
    TBoundingbox box;

    // A piece 58 x 80 x 4 of the kind.
    static TOlvenaDataEntry Row(int kind, const test::Fields& changes = {}) {
        test::Fields fields{{"Artikelname", kind}, {"Offset119", 58}, {"Offset123", 80}, {"Offset127", 4}};
        // The changes are appended after the defaults, so a field named twice takes the later
        // value: Offset119 = 63 replaces the 58.
        fields.insert(fields.end(), changes.begin(), changes.end());
        return test::OlvenaRow(fields);
    }
    template <typename Builder>
    void Build(Builder builder, const TOlvenaDataEntry& row) {
        test::Prefill(*mesh);
        // The box starts with values that fit no piece, so a builder that leaves it untouched
        // fails the comparison with the mesh below. This also covers a builder that makes nothing:
        // it still has to write a zero box.
        box = MakeBox(1, 2, 3, 4, 5, 6);
        builder(*mesh, row, box);
        ASSERT_TRUE(MeshAudit(*mesh));
        ASSERT_TRUE(NearBox(box, BoxOf(*mesh)));
    }
};

TEST_F(OlvenaWandteile, MirrorsByWidth) {
    // 58: back, glass 40 in from the edges, four half-deep sides and four bevels.
    Build(BuildOlvenaHaengespiegel, Row(20));
    // One back, one glass, four sides and four bevels make the 10 polygons.
    ASSERT_EQ(CountsOf(*mesh).polygons, 10);
    EXPECT_EQ(TextureOf(*mesh, 1), "ColourTextureTable[7]");
    EXPECT_EQ(TextureOf(*mesh, 2), "Spiegel.bmp");
    EXPECT_EQ(TextureOf(*mesh, 3, 10), "ColourTextureTable[5]");
    EXPECT_TRUE(NearBox(BoxOfPolygons(*mesh, {2}), MakeBox(40, 540, 1240, 1960, 40, 40)));
    // The picture is cropped by twice the glass inset: 2 × 40 = 80 of the width of 580, so u runs
    // from about 0.138 to 0.862.
    EXPECT_NEAR(CornerUV(*mesh, 2, 1).u, 80.0f / 580.0f, 1e-6f);
    EXPECT_NEAR(CornerUV(*mesh, 2, 2).u, 1.0f - 80.0f / 580.0f, 1e-6f);
    EXPECT_TRUE(NearBox(box, MakeBox(0, 580, 1200, 2000, 0, 40)));
    // 63: a board with a 5-mm glass in front of it, 25 in from every edge.
    Build(BuildOlvenaHaengespiegel, Row(20, {{"Offset119", 63}}));
    // Two boards of six polygons each; the 5 of the glass bring the depth from 40 to 45.
    EXPECT_EQ(CountsOf(*mesh).polygons, 12);
    EXPECT_TRUE(NearBox(box, MakeBox(0, 630, 1200, 2000, 0, 45)));
    EXPECT_TRUE(NearBox(BoxOfPolygons(*mesh, PolygonsWithTexture(*mesh, SpiegelTexture)),
                        MakeBox(25, 605, 1225, 1975, 40, 45)));
    // Any other width: nothing.
    for (const int breite : {0, 57, 70}) {
        Build(BuildOlvenaHaengespiegel, Row(20, {{"Offset119", breite}}));
        EXPECT_EQ(CountsOf(*mesh).polygons, 0);
        EXPECT_TRUE(NearBox(box, MakeBox(0, 0, 0, 0, 0, 0)));
    }
}

TEST_F(OlvenaWandteile, GlassShelfAt800AndShelfBoardAt1300) {
    // Both shelves come from one builder. Kind 18 lies at 800 with the mirror picture, kind 19 at
    // 1300 in the row's colour, and the thickness follows Offset123, 1 and 2 becoming 10 and 20.
    Build(BuildOlvenaBoden, Row(18, {{"Offset119", 80}, {"Offset123", 1}, {"Offset127", 25}}));
    EXPECT_TRUE(NearBox(box, MakeBox(0, 800, 800, 810, 0, 250)));
    EXPECT_EQ(TextureOf(*mesh, 1, 6), "bb_spiegel.bmp");
    EXPECT_EQ(CornerUV(*mesh, 2, 1).u, 1.0f);  // top and bottom span the picture once
    Build(BuildOlvenaBoden, Row(19, {{"Offset119", 80}, {"Offset123", 2}, {"Offset127", 25}}));
    EXPECT_TRUE(NearBox(box, MakeBox(0, 800, 1300, 1320, 0, 250)));
    EXPECT_EQ(TextureOf(*mesh, 1, 6), "ColourTextureTable[5]");
}

TEST_F(OlvenaWandteile, PlaceholderRepeatsItsPictureOncePerMetreAndTwiceUp) {
    // The width comes from BreiteN, 150 becoming 1500, and not from the 58 in Offset119. Height
    // 2000 and depth 50 do not follow the row's offsets either.
    Build(BuildOlvenaPlatzhalter, Row(21, {{"BreiteN", 150}}));
    ASSERT_EQ(CountsOf(*mesh).polygons, 3);
    EXPECT_TRUE(NearBox(box, MakeBox(0, 1500, 0, 2000, 0, 50)));
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(TextureOf(*mesh, p), "Platzhalter.bmp");
        // At one repeat per 1000, a width of 1500 ends at u = 1.5, while the height of 2000 gives
        // v = 2. All three faces have this far corner as their corner 3.
        EXPECT_NEAR(CornerUV(*mesh, p, 3).u, 1.5f, 1e-6f);
        EXPECT_NEAR(CornerUV(*mesh, p, 3).v, 2.0f, 1e-6f);
    }
}

}  // namespace
}  // namespace kv
