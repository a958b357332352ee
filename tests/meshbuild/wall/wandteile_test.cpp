// The small fixed pieces: wall mirror, shelves, spacer bar, panel sets, passepartouts, placeholder.
#include "meshbuild/wall/wandteile.h"

#include <gtest/gtest.h>

#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/texture_tables.h"
#include "support/catalogue_fixture.h"
#include "support/mesh_kit.h"
#include "support/texture_fixture.h"

namespace kv::test {
namespace {

// Each test builds one small fixed piece from a catalogue row and checks what the builder left in
// the mesh and the bounding box: extents, texture names, texture coordinates, polygon counts. Teil
// supplies a base row 800 wide, 600 high and 30 deep in colour 9, and a test overrides just the
// fields its case depends on. The fixture's mesh and box are used again by successive builds
// within a test, so an expectation refers to the build just before it. The expected numbers are
// mostly sums of a fixed hanging height or thickness and the row's own sizes.
TDataElementArrayEntry Teil(int typ, const Fields& more = {}) {
    return CatalogueRow<TDataElementArrayEntry>(FieldsText({{"Modellreihe", 29},
                                                            {"Artikelname", typ},
                                                            {"Breite", 800},
                                                            {"Hoehe", 600},
                                                            {"Tiefe", 30},
                                                            {"BreiteN", 80},
                                                            {"HoeheN", 60},
                                                            {"Farbe", 9}}),
                                                more);
}

class WandteileTest : public ::testing::Test {
protected:
    // The build context is global, so it is reset on both sides of a test: settings left by an
    // earlier one can't reach this one, nor this one's the next.
    void SetUp() override { ResetBuildContext(); }
    void TearDown() override { ResetBuildContext(); }
    const TextureTablesScope textures;
    ScratchMesh mesh;
    TBoundingbox box;
};

TEST_F(WandteileTest, WallMirrorsByNominalWidthHangAt1200) {
    // The nominal width BreiteN picks the kind of mirror, while the box takes its size from Breite
    // and Hoehe: 800 wide, and from 1200 up to 1200 + 600 = 1800.
    BuildHaengespiegel(mesh, Teil(35, {{"BreiteN", 58}}), box);
    EXPECT_TRUE(MeshAudit(mesh));
    EXPECT_TRUE(NearBox(box, MakeBox(0, 800, 1200, 1800, 0, 30)));
    // The glass shows the picture without its frame at the sides.
    const std::vector<int> glas = PolygonsWithTexture(mesh, SpiegelTexture);
    ASSERT_EQ(glas.size(), 1u);
    // A tenth of the picture is cut off at each side, so u runs from 0.1 to 0.9 instead of 0 to 1.
    EXPECT_FLOAT_EQ(CornerUV(mesh, glas[0], 1).u, 0.1f);
    EXPECT_FLOAT_EQ(CornerUV(mesh, glas[0], 2).u, 0.9f);

    // Without width there is no share of it to cut off: the coordinates stay finite.
    BuildHaengespiegel(mesh, Teil(35, {{"BreiteN", 58}, {"Breite", 0}}), box);
    EXPECT_TRUE(MeshAudit(mesh));

    BuildHaengespiegel(mesh, Teil(35, {{"BreiteN", 63}}), box);
    EXPECT_TRUE(MeshAudit(mesh));
    EXPECT_NEAR(box.minY, 1200.0f, 1e-3f);
    // Nominal width 63 spreads the mirror picture over six polygons, where 58 has a single one.
    EXPECT_EQ(PolygonsWithTexture(mesh, SpiegelTexture).size(), 6u);

    for (const int bc : {57, 60, 0}) {
        // The mesh is filled beforehand, so finding no vertices proves that an unknown nominal
        // width empties it and doesn't merely add nothing. The box likewise still holds the
        // previous mirror on the first pass.
        Prefill(mesh);
        BuildHaengespiegel(mesh, Teil(35, {{"BreiteN", bc}}), box);
        EXPECT_EQ(mesh->vertexCount, 0);
        EXPECT_EQ(box, TBoundingbox{});
    }
}

TEST_F(WandteileTest, ShelvesHangAtTheirHeights) {
    // The type fixes the lower edge and Hoehe is the board's thickness: 1300 + 19 = 1319 here, 800
    // + 8 = 808 for type 37.
    BuildWandbord(mesh, Teil(36, {{"Hoehe", 19}}), box);
    EXPECT_TRUE(NearBox(box, MakeBox(0, 800, 1300, 1319, 0, 30)));
    EXPECT_EQ(TextureOf(mesh, 1, 6), "ColourTextureTable[9]");
    BuildWandbord(mesh, Teil(37, {{"Hoehe", 8}}), box);
    EXPECT_TRUE(NearBox(box, MakeBox(0, 800, 800, 808, 0, 30)));
    EXPECT_EQ(TextureOf(mesh, 1, 6), "bb_spiegel.bmp");
    // The mirror plate stands on the 800 line, 20 thick.
    BuildWandbord(mesh, Teil(141), box);
    EXPECT_TRUE(MeshAudit(mesh));
    // Type 141 keeps the base row's height, giving 800 + 600 = 1400, but not its depth of 30.
    EXPECT_NEAR(box.minY, 800.0f, 1e-3f);
    EXPECT_NEAR(box.maxY, 1400.0f, 1e-3f);
    EXPECT_NEAR(box.maxZ - box.minZ, 20.0f, 1e-3f);
}

TEST_F(WandteileTest, SpacerBarAndPassepartoutSidesAreOneUprightBoard) {
    ScratchMesh seiten;
    TBoundingbox seitenBox;
    BuildDistanzleiste(mesh, Teil(34, {{"Breite", 45}}), box);
    BuildPassepartoutSeiten(seiten, Teil(138, {{"Breite", 45}}), seitenBox);
    // The two rows differ in their type alone, so equal meshes show that both builders make the
    // same board.
    EXPECT_TRUE(SameMesh(mesh, seiten));
    EXPECT_TRUE(NearBox(box, MakeBox(0, 45, 0, 600, 0, 30)));
}

TEST_F(WandteileTest, PassepartoutThicknessesByType) {
    struct Fall {
        int typ, dicke;
    };
    // Types 138 and 27 stand for the result 0, with no thickness of their own.
    for (const Fall& fall : {Fall{115, 60}, Fall{133, 23}, Fall{134, 15}, Fall{135, 60}, Fall{136, 15},
                             Fall{137, 35}, Fall{138, 0}, Fall{27, 0}}) {
        EXPECT_EQ(GetPassepartoutDicke(static_cast<std::uint8_t>(fall.typ)), fall.dicke) << fall.typ;
        // Type 27 is there for the lookup alone and isn't handed to the builder.
        if (fall.typ < 115) continue;
        BuildPassepartout(mesh, Teil(fall.typ, {{"Breite", 100}}), box);
        // 138 is still built, but with a thickness of 0 there is no post width to compare.
        if (fall.typ == 138) continue;
        const TBoundingbox pfosten = BoxOfPolygons(mesh, Board(1));
        EXPECT_NEAR(pfosten.maxX - pfosten.minX, fall.dicke, 1e-3f) << fall.typ;
    }
}

TEST_F(WandteileTest, APairOfPostsSpansTheWidthTimesTen) {
    BuildPassepartout(mesh, Teil(115, {{"Breite", 100}}), box);
    EXPECT_TRUE(MeshAudit(mesh));
    // Breite 100 stands for 1000 here, so the second post begins at 1000 - 60 = 940 and ends flush
    // with the width.
    EXPECT_NEAR(BoxOfPolygons(mesh, Board(2)).minX, 1000.0f - 60.0f, 1e-3f);
    EXPECT_NEAR(box.maxX, 1000.0f, 1e-3f);
}

TEST_F(WandteileTest, FramesHaveATopAndModel96TwoKnobs) {
    BuildPassepartout(mesh, Teil(135, {{"Breite", 900}}), box);
    EXPECT_TRUE(MeshAudit(mesh));
    // Three boards of six polygons each: two posts and the top, whose lower edge lies at 600 - 60
    // = 540.
    EXPECT_EQ(mesh->polygonCount, 18);
    EXPECT_NEAR(BoxOfPolygons(mesh, Board(3)).minY, 600.0f - 60.0f, 1e-3f);
    BuildPassepartout(mesh, Teil(135, {{"Breite", 900}, {"Beschreibung", 96}}), box);
    EXPECT_TRUE(MeshAudit(mesh));
    // The knobs are found by the texture of colour 3. This works as long as the frame itself,
    // whose row has colour 9, doesn't use that texture.
    const TBoundingbox knoepfe = BoxOfPolygons(mesh, PolygonsWithTexture(mesh, ColourTexture(3)));
    // At a third of the width plus and minus the thickness, from the centre line of each knob.
    EXPECT_NEAR(knoepfe.minX, 300.0f + 60.0f - 20.0f, 1e-2f);
    // The outer edges lie 20 beyond the centre lines: 360 - 20 = 340 on the left and 600 + 20 =
    // 620 on the right.
    EXPECT_NEAR(knoepfe.maxX, 600.0f + 20.0f, 1e-2f);
}

TEST_F(WandteileTest, PanelSetsStandUpFromTheirFlatLayout) {
    for (const int typ : {44, 45, 46}) {
        SCOPED_TRACE(typ);
        for (const int farbe : {9, 28}) {
            BuildPaneel(mesh, Teil(typ, {{"Hoehe", 1200}, {"Farbe", farbe}}), box);
            EXPECT_TRUE(MeshAudit(mesh));
            EXPECT_TRUE(NearBox(box, BoxOf(mesh)));
            // A set left lying flat would have its 1200 along another axis, so this height checks
            // the turn upright.
            EXPECT_NEAR(box.maxY, 1200.0f, 1e-2f);
            EXPECT_NEAR(box.minZ, 0.0f, 1e-2f);
        }
        // Sets 45 and 46 contain frosted glass and 44 has none. The mesh looked at is that of the
        // last colour, 28.
        const bool glas = typ != 44;
        EXPECT_EQ(!PolygonsWithTexture(mesh, MilchglasTexture).empty(), glas);
    }
}

TEST_F(WandteileTest, APlaceholderShowsItsPictureOncePerMetreAcrossAndTwiceUp) {
    BuildPlatzhalter(mesh, Teil(67, {{"BreiteN", 100}}), box);
    EXPECT_TRUE(MeshAudit(mesh));
    EXPECT_EQ(mesh->polygonCount, 3);
    // Width comes from BreiteN, 100 * 10 = 1000. The row's Breite 800, Hoehe 600 and Tiefe 30 have
    // no effect on the box.
    EXPECT_TRUE(NearBox(box, MakeBox(0, 1000, 0, 2000, 0, 50)));
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(TextureOf(mesh, p), "Platzhalter.bmp");
        EXPECT_FLOAT_EQ(CornerUV(mesh, p, 2).u, 1.0f);
        // One picture per 1000 gives u = 1000 / 1000 = 1 and v = 2000 / 1000 = 2 at the far
        // corners.
        EXPECT_FLOAT_EQ(CornerUV(mesh, p, 3).v, 2.0f);
    }
}

}  // namespace
}  // namespace kv::test
