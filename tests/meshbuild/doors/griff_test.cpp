// The handle articles: the shared models of types 116, 117 and 126, and the sliding-door strips.
#include "meshbuild/doors/griff.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "mesh/core/mesh_export.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/build_context.h"
#include "support/catalogue_fixture.h"
#include "support/golden.h"
#include "support/mesh_kit.h"
#include "support/texture_fixture.h"

namespace kv::test {
namespace {

// The fields in more go on top of the three set here, so a test can add or replace a value without
// repeating the row.
TDataElementArrayEntry Griff(int typ, int modell, const Fields& more = {}) {
    return CatalogueRow<TDataElementArrayEntry>(
        FieldsText({{"Modellreihe", 29}, {"Artikelname", typ}, {"Beschreibung", modell}}), more);
}

// A sliding-door front 300 cm wide and 220 cm high in colour 2.
TDataElementArrayEntry Leiste(int modell, const Fields& more = {}) {
    // Fields in more replace the defaults of the same name: a test that passes Farbe 26 gets a
    // strip in colour 26, not 2. The sizes are in centimetres, while the built mesh is in
    // millimetres, so BreiteN 300 becomes a front 3000 wide.
    return CatalogueRow<TDataElementArrayEntry>(FieldsText({{"Modellreihe", 29},
                                                            {"Artikelname", 118},
                                                            {"Beschreibung", modell},
                                                            {"BreiteN", 300},
                                                            {"HoeheN", 220},
                                                            {"Farbe", 2}}),
                                                more);
}

// The door opening lives in the shared build context, not in the row or the fixture. It is reset
// before and after each test, because a test that sets it to 30 and leaves it there would
// otherwise turn the strips of the next one.
class GriffTest : public ::testing::Test {
protected:
    void SetUp() override { ResetBuildContext(); }
    void TearDown() override { ResetBuildContext(); }
    ScratchMesh mesh;
    TBoundingbox box;
};

TEST_F(GriffTest, DoorAndDrawerHandlesShareOneTableOfModels) {
    ScratchMesh other;
    TBoundingbox otherBox;
    // The range deliberately runs over numbers without a model, such as 245 and 265. For those the
    // meshes are empty, and the types must agree on that as well.
    for (int modell = 240; modell <= 266; ++modell) {
        SCOPED_TRACE(modell);
        BuildGriff(mesh, Griff(116, modell), box);
        EXPECT_TRUE(MeshAudit(mesh));
        EXPECT_TRUE(NearBox(box, BoxOf(mesh)));
        for (const int typ : {117, 126}) {
            BuildGriff(other, Griff(typ, modell), otherBox);
            EXPECT_TRUE(SameMesh(mesh, other));
        }
    }
}

TEST_F(GriffTest, UnknownModelsAndChestHandlesBuildNothing) {
    // Two ways to miss the table: types 124 and 27 with the known model 248, and the handle types
    // 116 and 126 with numbers that have no model. Model 245 exists only as a strip of type 118.
    for (const TDataElementArrayEntry& row :
         {Griff(124, 248), Griff(116, 245), Griff(126, 265), Griff(27, 248)}) {
        // Old content in the mesh and box shows that the builder clears both even when it has
        // nothing to draw.
        Prefill(mesh);
        box.maxX = 1.0f;
        BuildGriff(mesh, row, box);
        EXPECT_EQ(mesh->vertexCount, 0);
        EXPECT_EQ(box, TBoundingbox{});
    }
}

TEST_F(GriffTest, Model256PlacesItsSecondCapByAddingTheMoves) {
    BuildGriff(mesh, Griff(116, 256), box);
    // Moved by 1, then on by 220; the whole handle then down by 110.
    EXPECT_FLOAT_EQ(BoxOfPolygons(mesh, Board(1)).minY, 1.0f - 110.0f);
    // The moves add up: 1 + 220 - 110 = 111. Were the second move counted from the origin, the cap
    // would start at 220 - 110 = 110.
    EXPECT_FLOAT_EQ(BoxOfPolygons(mesh, Board(2)).minY, 221.0f - 110.0f);
}

TEST_F(GriffTest, HandleTexturesComeFromTheirPicturesAndColours) {
    const TextureTablesScope textures;
    struct Case {
        int modell;
        int polygon;
        const char* texture;
    };
    const Case cases[] = {
        {246, 1, "rot.bmp"},
        {247, 1, "griffambrix01.bmp"},
        {249, 1, "griffambrix03.bmp"},
        {250, 1, "ColourTextureTable[23]"},
        {251, 1, "GlasMattBronze.bmp"},
        {252, 1, "ColourTextureTable[2]"},
        {253, 1, "ColourTextureTable[3]"},
        {254, 1, "ColourTextureTable[12]"},
        {260, 1, "none"},  // the mirror colour has no picture
        {261, 7, "ColourTextureTable[3]"},
        {262, 1, "ColourTextureTable[27]"},
        {263, 1, "ColourTextureTable[29]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modell);
        BuildGriff(mesh, Griff(116, c.modell), box);
        EXPECT_EQ(TextureOf(mesh, c.polygon), c.texture);
    }
    // Model 253 mixes two textures: its first polygon has colour 3, its last the mosaic. Polygons
    // count from 1, so polygonCount is itself the index of the last one.
    BuildGriff(mesh, Griff(116, 253), box);
    EXPECT_EQ(TextureOf(mesh, mesh->polygonCount), "mosaik.bmp");
    BuildGriff(mesh, Leiste(100, {{"Farbe", 26}}), box);
    // The plate and the long bar in the row's colour, the bottom end in aluminium.
    EXPECT_EQ(TextureOf(mesh, 1, 6), "ColourTextureTable[26]");
    EXPECT_EQ(TextureOf(mesh, 7, 12), "ColourTextureTable[3]");
    EXPECT_EQ(TextureOf(mesh, 13, 24), "ColourTextureTable[26]");
}

// ---- Type 118 ----------------------------------------------------------------------------------------

TEST_F(GriffTest, EdgeStripsOfModels240To242LeaveOutTheLeftOneForSubKind44) {
    BuildGriff(mesh, Leiste(241), box);
    const MeshCounts drei = CountsOf(mesh);
    BuildGriff(mesh, Leiste(241, {{"Ausfuehrung", 44}}), box);
    // Two of three equal strips remain. Multiplying crosswise compares the counts in whole
    // numbers, with no division that could round.
    EXPECT_EQ(3 * CountsOf(mesh).vertices, 2 * drei.vertices);
    EXPECT_EQ(3 * CountsOf(mesh).polygons, 2 * drei.polygons);
    EXPECT_GT(box.minX, 1000.0f);  // no strip at the left edge
}

TEST_F(GriffTest, StripsTurnWithTheDoorOpening) {
    BuildGriff(mesh, Leiste(245), box);
    const TBoundingbox zu = box;
    EXPECT_GE(zu.minZ, 558.0f);  // unturned: every strip in the front's rail
    // The builder takes the opening from the context, so it must be set before the call; the row
    // is the same as in the closed build.
    CurrentBuild().doorOpening = 30.0f;
    BuildGriff(mesh, Leiste(245), box);
    EXPECT_FALSE(NearBox(box, zu));
    EXPECT_TRUE(MeshAudit(mesh));
}

TEST_F(GriffTest, AnyOtherStripModelIsThe900StripWhateverItsSizes) {
    BuildGriff(mesh, Leiste(100), box);
    ScratchMesh other;
    TBoundingbox otherBox;
    // Both sizes differ from the defaults, one smaller and one larger, so a strip that followed
    // either of them would give another mesh.
    BuildGriff(other, Leiste(100, {{"BreiteN", 50}, {"HoeheN", 300}}), otherBox);
    EXPECT_TRUE(SameMesh(mesh, other));
    EXPECT_TRUE(NearBox(box, MakeBox(0, 20, 0, 925, 0, 26), 1e-3f));
}

TEST_F(GriffTest, AStripTooHighForSixteenBitsIsAnError) {
    // 4000 cm are 40000 mm, above the signed 16-bit limit of 32767. The build must throw rather
    // than wrap to a negative height.
    EXPECT_THROW(BuildGriff(mesh, Leiste(240, {{"HoeheN", 4000}}), box), ERangeError);
}

// ---- Goldens -----------------------------------------------------------------------------------------

std::string Dump(const TMeshData2& mesh) {
    std::ostringstream out;
    WriteMeshDump(out, mesh);
    return out.str();
}

// One hand-derived extent of each model beside its golden dump: the handle's span along y (x for the
// strips, which run to the last edge plus the lip).
struct GoldenCase {
    int typ, modell;
    float min, max;
    // Set for the strips only; handle rows leave it out and are measured along y.
    bool alongX = false;
};

TEST_F(GriffTest, GoldenDumpsOfEveryModel) {
    // For model 246, 74.2462 is 105 x 0.70711 and -3.5355 is -5 x 0.70711, the sine of 45 degrees.
    // The strips end 15.355 past the 3000 wide front, models 244 and 245 a further 500 and 1000
    // out.
    const GoldenCase cases[] = {
        {116, 246, -3.5355f, 74.2462f},  // two 100 bars crossed at +-45 degrees
        {116, 247, -110, 110},
        {116, 248, -80, 95},
        {116, 249, -110, 110},
        {116, 250, -90, 110},
        {116, 251, -30, 30},
        {116, 252, -30, 30},
        {116, 253, -25, 25},
        {116, 254, -110, 110},
        {116, 255, -110, 110},
        {116, 256, -110, 121},
        {116, 257, -150, 195},
        {116, 258, -150, 180},
        {116, 259, -150, 180},
        {116, 260, -900, 110},
        {116, 261, -900, 110},
        {116, 262, -110, 105},
        {116, 263, -110, 105},
        {116, 264, -110, 105},
        {118, 240, 0, 3015.355f, true},
        {118, 241, 0, 3015.355f, true},
        {118, 242, 0, 3015.355f, true},
        {118, 243, 0, 3015.355f, true},
        {118, 244, 0, 3515.355f, true},
        {118, 245, 0, 4015.355f, true},
    };
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.modell);
        BuildGriff(mesh, c.typ == 118 ? Leiste(c.modell) : Griff(c.typ, c.modell), box);
        EXPECT_NEAR(c.alongX ? box.minX : box.minY, c.min, 1e-3f);
        // The upper bound has the wider tolerance; values such as 3015.355 are given to three
        // decimals only.
        EXPECT_NEAR(c.alongX ? box.maxX : box.maxY, c.max, 1e-2f);
        // Type and model form the file name, for example griff_116_246.txt, so each row has its
        // own golden, and a change to the dump format touches them all.
        EXPECT_TRUE(MatchesGolden(
            Dump(mesh), "griff_" + std::to_string(c.typ) + "_" + std::to_string(c.modell) + ".txt"));
    }
}

}  // namespace
}  // namespace kv::test
