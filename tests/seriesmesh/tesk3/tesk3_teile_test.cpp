// Tests of the smallest Tesk3 parts: part colours, drawer-front pictures, back panel, strips, cornice pieces.
#include "seriesmesh/tesk3/tesk3_teile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>

#include "base/runtime_error.h"
#include "mesh/lookups/texture_tables.h"
#include "support/mesh_kit.h"
#include "support/texture_fixture.h"

namespace kv {
namespace {

using test::BoxOf;
using test::MakeBox;
using test::MeshAudit;
using test::NearBox;
using test::TextureName;

// Builds single parts into one mesh and compares the bounding box, and in places the texture or
// the whole mesh, with figures worked out by hand. The fixture gives each test a fresh mesh.
// Within a test the mesh is reused without clearing, because a builder replaces what was there:
// the strip's box in the back panel test starts at z 564 although the panel before it lay at z 0
// to 4. MakeBox takes its limits in pairs, for x, then y, then z.
class Tesk3Teile : public ::testing::Test {
protected:
    test::TextureTablesScope textures;
    std::unique_ptr<TMeshData2> mesh = std::make_unique<TMeshData2>();
};

// The row's three colour bytes differ, so the returned value shows which field was read. Kinds in
// none of the three sets must give 0.
TEST(Tesk3TeilFarbe, ThreeGroupsOfKindsTakeTheirColourByteAndTheRestNone) {
    TTesk3DataEntry row;
    row.SetAussenfarbe(92);
    row.SetFarbe(93);
    row.SetFarbe3(94);
    const std::set<int> farbe3{0, 2, 4, 6, 9, 10, 12};
    const std::set<int> aussen{1, 3, 5, 7, 8, 14};
    const std::set<int> farbe{11, 13};
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would
    // never end.
    for (int kind = 0; kind <= 255; ++kind) {
        const int expected = farbe3.count(kind) ? 94 : aussen.count(kind) ? 92 : farbe.count(kind) ? 93 : 0;
        EXPECT_EQ(Tesk3TeilFarbe(row, static_cast<std::uint8_t>(kind)), expected) << "kind " << kind;
    }
}

// The widths 60 and 61 sit on either side of the switch: 60 still counts as narrow, 61 is wide.
// The two colours differ so that type 17 shows which one serves as the index.
TEST_F(Tesk3Teile, DrawerFrontPicturesByTypeAndWidth) {
    struct Case {
        int type, width;
        std::string picture;
    };
    // colour1 26 (texline), colour2 17: the tables are read at one of them.
    const Case cases[] = {
        {42, 61, "DrawerPictureTables[sk1b][26]"},
        {42, 60, "DrawerPictureTables[sk1s][26]"},
        {63, 100, "DrawerPictureTables[sk1b][26]"},
        {43, 61, "DrawerPictureTables[sk1b_glas][26]"},
        {45, 60, "DrawerPictureTables[sk2s_glas][26]"},
        {48, 61, "DrawerPictureTables[sk2b][26]"},
        {48, 60, "none"},  // the default narrow table holds no picture
        {49, 60, "none"},
        {50, 61, "none"},
        {50, 60, "DrawerPictureTables[sk3s][26]"},
        {51, 60, "DrawerPictureTables[sk3s_glas][26]"},
        {65, 61, "DrawerPictureTables[sk3b][26]"},
        {66, 61, "none"},  // five drawers wide: none
        {66, 60, "DrawerPictureTables[sk5s][26]"},
        {17, 61, "GlassFrontTextureTable[17]"},  // cross-grain at colour2 when wide
        {17, 60, "GlassFrontTextureTable[26]"},  // at colour1 when narrow
        {0, 100, "none"},
        {200, 10, "none"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            TextureName(Tesk3SchubkastenFrontTextur(26, 17, static_cast<std::uint8_t>(c.type), c.width)),
            c.picture)
            << "type " << c.type << " width " << c.width;
}

TEST_F(Tesk3Teile, BackPanelAndFrontStripsCoverTheirPlaces) {
    // The second and third sizes are the top and bottom edges, not a height and an offset: 2000
    // and 100 give y 100 to 2000.
    MakeTesk3Rueckwand(*mesh, 800, 2000, 100, 2);
    EXPECT_TRUE(MeshAudit(*mesh));
    EXPECT_TRUE(NearBox(BoxOf(*mesh), MakeBox(0, 800, 100, 2000, 0, 4)));
    EXPECT_EQ(test::TextureOf(*mesh, 1, mesh->polygonCount), "ColourTextureTable[2]");

    // The strip lies behind the given depth, its front flush with it: 580 - 16 = 564.
    MakeTesk3Blende52(*mesh, 800, 580, TextureId(7));
    EXPECT_TRUE(NearBox(BoxOf(*mesh), MakeBox(0, 800, 0, 52, 564, 580)));

    // The slanted strip starts at the depth instead and reaches 580 + 100 + 16 = 696.
    MakeTesk3Blende52Schraeg(*mesh, 800, 580, 100, TextureId(7));
    EXPECT_TRUE(MeshAudit(*mesh));
    EXPECT_TRUE(NearBox(BoxOf(*mesh), MakeBox(0, 800, 0, 52, 580, 696)));
}

TEST_F(Tesk3Teile, CornicePiecesAreAsHighAsTheHeightCodesCornice) {
    // Both height codes must give the same 35 high cornice, 2224 to 2259.
    for (int code : {223, 236}) {
        MakeTesk3KranzBlende(*mesh, 1000, 580, code, 2224, TextureId(7));
        EXPECT_TRUE(MeshAudit(*mesh));
        // The board starts at x 16, beside the side piece that fills x 0 to 16. In depth it runs
        // from 580 - 20 to 580 + 55.
        EXPECT_TRUE(NearBox(BoxOf(*mesh), MakeBox(16, 1016, 2224, 2259, 560, 635))) << code;
        MakeTesk3KranzSeiteStehend(*mesh, 580, code, 2224, TextureId(7));
        EXPECT_TRUE(NearBox(BoxOf(*mesh), MakeBox(0, 16, 2224, 2259, 0, 635))) << code;
    }
}

TEST_F(Tesk3Teile, SidePieceIsShortWithoutTheFullFlagWhateverTheDepth) {
    for (int depth : {400, 700}) {
        SCOPED_TRACE(depth);
        // Without the flag the piece is 75 long at either depth: 380 to 455 for 400, 680 to 755
        // for 700.
        MakeTesk3KranzSeite(*mesh, depth, 223, 2224, TextureId(7), false);
        EXPECT_TRUE(MeshAudit(*mesh));
        EXPECT_TRUE(NearBox(BoxOf(*mesh), MakeBox(0, 16, 2224, 2259, depth - 20, depth + 55)));
        MakeTesk3KranzSeite(*mesh, depth, 223, 2224, TextureId(7), true);
        EXPECT_TRUE(NearBox(BoxOf(*mesh), MakeBox(0, 16, 2224, 2259, 0, depth + 55)));
        // The end piece is the full side piece.
        auto full = std::make_unique<TMeshData2>();
        // This needs its own mesh, since the comparison relies on the full side piece still
        // standing in the fixture's mesh.
        MakeTesk3KranzAbschluss(*full, depth, 223, 2224, TextureId(7));
        EXPECT_TRUE(test::SameMesh(*full, *mesh));
    }
}

TEST_F(Tesk3Teile, AngledCorniceBoardJoinsTheTwoFronts) {
    MakeTesk3KranzBlendeEck(*mesh, 580, 780, 400, 223, 2224, TextureId(7));
    EXPECT_TRUE(MeshAudit(*mesh));
    // The corner board ends 20 past its length, 16 + 400 + 20 = 436, and its depth stops at the
    // second front, 780.
    EXPECT_TRUE(NearBox(BoxOf(*mesh), MakeBox(16, 436, 2224, 2259, 560, 780)));
    MakeTesk3KranzBlendeSchraeg(*mesh, 580, 780, 1000, 223, 2224, TextureId(7));
    EXPECT_TRUE(MeshAudit(*mesh));
    // Here the length is kept exactly, 16 + 1000, while the depth runs 55 past the deeper front:
    // 780 + 55 = 835.
    EXPECT_TRUE(NearBox(BoxOf(*mesh), MakeBox(16, 1016, 2224, 2259, 560, 835)));
}

TEST_F(Tesk3Teile, SizesBeyond32BitsAreRangeErrors) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    // The end at depth + 55 would exceed the largest 32-bit value.
    EXPECT_THROW(MakeTesk3KranzSeite(*mesh, kMax, 223, 0, TextureId(7), true), ERangeError);
    // The short piece starts at depth - 20, which falls below the smallest value.
    EXPECT_THROW(MakeTesk3KranzSeite(*mesh, kMin, 223, 0, TextureId(7), false), ERangeError);
    // Top minus bottom is kMax + 10, so a negative bottom edge is enough to overflow.
    EXPECT_THROW(MakeTesk3Rueckwand(*mesh, 800, kMax, -10, 2), ERangeError);
    EXPECT_THROW(MakeTesk3Blende52(*mesh, 800, kMin, TextureId(7)), ERangeError);
    EXPECT_THROW(MakeTesk3KranzBlendeEck(*mesh, 580, 780, kMax, 223, 0, TextureId(7)), ERangeError);
}

}  // namespace
}  // namespace kv
