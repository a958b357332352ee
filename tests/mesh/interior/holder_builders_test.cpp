// Tests of the holder and picture accessories: where each picture ends up after its poses, how many
// there are, which bitmap each shows, and the placed holders at several body sizes.
#include "mesh/interior/holder_builders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "mesh/core/bounding_box.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_primitives.h"
#include "support/mesh_kit.h"
#include "support/texture_fixture.h"

namespace kv {
namespace {

using test::BoxOf;
using test::BoxOfPolygons;
using test::MakeBox;
using test::MeshAudit;
using test::NearBox;
using test::Range;
using test::TextureName;
using test::TextureNames;

using Build = std::function<void(TMeshData2&)>;

// Poses turn by float sines and cosines, so a corner lands within a few hundredths of a millimetre.
constexpr float kTolerance = 0.01f;

class HolderBuilders : public ::testing::Test {
protected:
    test::TextureTablesScope tables_;
};

// ---- Pictures of fixed size ------------------------------------------------------------------------------

struct PictureCase {
    const char* name;
    Build build;
    TBoundingbox box;
    std::vector<std::string> textures;  // per polygon, in order
};

TEST_F(HolderBuilders, PicturesLandWhereTheirPosesPutThem) {
    const std::string hosen1 = "hosenhalter1.bmp", hosen2 = "hosenhalter2.bmp";
    const std::string ut1 = "utensilienkorb1.bmp", ut2 = "utensilienkorb2.bmp", ut3 = "utensilienkorb3.bmp";
    const PictureCase cases[] = {
        // Stood up in the side plane x = 0, reaching back from z = 0.
        {"Hakenleiste", MakeHakenleiste, MakeBox(0, 0, 0, 30, 0, 340), {"hakenleiste.bmp"}},
        {"Schalhalter", MakeSchalhalter, MakeBox(0, 0, 0, 400, 0, 340), {"Schalhalter.bmp"}},
        // Stood up in the door plane z = 0.
        {"KrawattenhalterTuer",
         MakeKrawattenhalterTuer,
         MakeBox(0, 310, 0, 270, 0, 0),
         {"krawattenhalter.bmp"}},
        {"GarderobenhalterSchwenkTuer",
         MakeGarderobenhalterSchwenkTuer,
         MakeBox(0, 200, 0, 350, 0, 0),
         {"garderobenhalter_sw.bmp"}},
        {"Innenspiegel1330", MakeInnenspiegel1330, MakeBox(0, 310, 0, 1330, 0, 0), {"Spiegel.bmp"}},
        {"Innenspiegel1600", MakeInnenspiegel1600, MakeBox(0, 300, 0, 1600, 0, 0), {"Spiegel.bmp"}},
        {"Hosenhalter", MakeHosenhalter, MakeBox(-220, 0, -35, 35, 0, 460), {hosen2, hosen1}},
        {"KrawattenGuertelhalter 5",
         [](TMeshData2& m) { MakeKrawattenGuertelhalter(m, 5); },
         MakeBox(-100, 0, -65, 65, 0, 460),
         {"Krawattenguertelhalter2.bmp", "krawattenguertelhalter1.bmp"}},
        {"KrawattenGuertelhalter 4",
         [](TMeshData2& m) { MakeKrawattenGuertelhalter(m, 4); },
         MakeBox(-1, 99, -65, 65, 0, 460),
         {"Krawattenguertelhalter2.bmp", "krawattenguertelhalter1.bmp"}},
        // Folded into an open box: two sides, the back and the bottom.
        {"Utensilienkorb", MakeUtensilienkorb, MakeBox(-80, 0, -95, 5, 12, 382), {ut3, ut3, ut1, ut2}},
        {"Utensilienkorb2",
         MakeUtensilienkorb2,
         MakeBox(-80, 0, -95, 105, 12, 382),
         {ut3, ut3, ut1, ut2, ut3, ut3, ut1, ut2}},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchMesh mesh;
        c.build(mesh);
        EXPECT_TRUE(MeshAudit(mesh));
        EXPECT_EQ(mesh->vertexCount, 4 * mesh->polygonCount);  // every picture has its own four corners
        EXPECT_TRUE(NearBox(BoxOf(mesh), c.box, kTolerance)) << ::testing::PrintToString(BoxOf(mesh));
        EXPECT_EQ(TextureNames(mesh), c.textures);
    }
}

TEST_F(HolderBuilders, PicturesShowTheirBitmapOnce) {
    ScratchMesh mesh;
    MakeInnenspiegel1600(mesh);
    float low = 1e9f, high = -1e9f;
    for (int n = 1; n <= mesh->vertexCount; ++n) {
        low = std::min({low, mesh->vertices[n].u, mesh->vertices[n].v});
        high = std::max({high, mesh->vertices[n].u, mesh->vertices[n].v});
    }
    EXPECT_EQ(low, 0.0f);
    EXPECT_EQ(high, 1.0f);
    // Stood up to face the front of the door.
    EXPECT_TRUE(test::Near(PolygonNormal(mesh->polygons[1]), TVector{0, 0, 1}));
}

TEST_F(HolderBuilders, BeltHolderCodeFourTurnsTheBeltPictureOver) {
    // Code 4 adds a half turn before the belt picture is stood up, so it faces down where the
    // others face up; every code but 4 builds the same.
    struct Case {
        std::uint8_t code;
        TVector beltNormal;
    };
    for (const Case& c : {Case{4, {0, -1, 0}}, Case{5, {0, 1, 0}}, Case{0, {0, 1, 0}}}) {
        SCOPED_TRACE(static_cast<int>(c.code));
        ScratchMesh mesh;
        MakeKrawattenGuertelhalter(mesh, c.code);
        ASSERT_EQ(mesh->polygonCount, 2);
        EXPECT_TRUE(test::Near(PolygonNormal(mesh->polygons[1]), c.beltNormal, 1e-5f));
        // The tie picture stands in the plane x = 0 whatever the code.
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, {2}), MakeBox(0, 0, -65, 65, 0, 460), kTolerance));
    }
}

TEST_F(HolderBuilders, UtensilienkorbTwoHoldsTwoBaskets) {
    ScratchMesh one, two;
    MakeUtensilienkorb(one);
    MakeUtensilienkorb2(two);
    EXPECT_EQ(two->polygonCount, 2 * one->polygonCount);
    // The second basket is the first moved 100 up.
    TBoundingbox upper = BoxOf(one);
    BoundingboxTranslate(upper, 0, 100, 0);
    EXPECT_TRUE(NearBox(BoxOfPolygons(two, Range(5, 8)), upper, kTolerance));
}

// ---- Pull-out pictures by body depth
// -------------------------------------------------------------------------

struct PullOutCase {
    const char* name;
    void (*build)(TMeshData2&, std::int32_t, std::int32_t, std::int32_t);
    std::int32_t depth;
    TBoundingbox box;
    std::vector<std::string> textures;
};

TEST_F(HolderBuilders, PullOutPicturesFollowTheDepthOnly) {
    const std::string w1 = "waeschekorb1.bmp", w2 = "waeschekorb2.bmp", w3 = "waeschekorb3.bmp";
    const std::string s1 = "seitlicherAuszug1.bmp", s2 = "seitlicherAuszug2.bmp",
                      s3 = "seitlicherAuszug3.bmp";
    const std::string k1 = "KoerbeAuszug1.bmp", k3 = "KoerbeAuszug3.bmp";
    const std::string sh1 = "SchuhablageAuszug1.bmp", sh2 = "SchuhablageAuszug2.bmp";
    const PullOutCase cases[] = {
        {"Waeschekorb", MakeWaeschekorb, 480, MakeBox(12, 224, -95, 305, 218, 518), {w3, w3, w1, w2}},
        {"Waeschekorb", MakeWaeschekorb, 600, MakeBox(12, 224, -95, 305, 338, 638), {w3, w3, w1, w2}},
        {"SeitlicherAuszug",
         MakeSeitlicherAuszug,
         480,
         MakeBox(-228, -16, -95, 305, 228, 528),
         {s3, s3, s1, s2}},
        {"SeitlicherAuszug",
         MakeSeitlicherAuszug,
         560,
         MakeBox(-228, -16, -95, 305, 308, 608),
         {s3, s3, s1, s2}},
        {"KoerbeAuszug",
         MakeKoerbeAuszug,
         480,
         MakeBox(-200, 12, -75, 325, 156, 468),
         {k3, k3, k1, w2, w2, w2}},
        {"KoerbeAuszug",
         MakeKoerbeAuszug,
         600,
         MakeBox(-200, 12, -75, 325, 276, 588),
         {k3, k3, k1, w2, w2, w2}},
        // The shoe pull-out changes the front and the shelves; the sides stay the basket pictures.
        {"SchuhablageAuszug",
         MakeSchuhablageAuszug,
         480,
         MakeBox(-200, 12, -75, 325, 156, 468),
         {k3, k3, sh1, sh2, sh2, sh2}},
    };
    for (const PullOutCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.depth));
        ScratchMesh mesh;
        c.build(mesh, 700, c.depth, 2000);
        EXPECT_TRUE(MeshAudit(mesh));
        EXPECT_TRUE(NearBox(BoxOf(mesh), c.box, kTolerance)) << ::testing::PrintToString(BoxOf(mesh));
        EXPECT_EQ(TextureNames(mesh), c.textures);

        // Width and height are not read.
        ScratchMesh other;
        c.build(other, 300, c.depth, 500);
        EXPECT_TRUE(NearBox(BoxOf(other), BoxOf(mesh), 0.0f));
    }
}

TEST_F(HolderBuilders, BasketPullOutShelvesLieAtThreeHeights) {
    ScratchMesh mesh;
    MakeKoerbeAuszug(mesh, 0, 480, 0);
    ASSERT_EQ(mesh->polygonCount, 6);
    const float heights[] = {-70, 60, 210};
    for (int k = 0; k < 3; ++k) {
        const TBoundingbox shelf = BoxOfPolygons(mesh, {4 + k});
        EXPECT_NEAR(shelf.minY, heights[k], kTolerance) << "shelf " << k + 1;
        EXPECT_NEAR(shelf.maxY, heights[k], kTolerance) << "shelf " << k + 1;
    }
}

// ---- Placed in a body
// ------------------------------------------------------------------------------------------

struct PlacedCase {
    const char* name;
    void (*build)(TMeshData2&, std::int32_t, std::int32_t, std::int32_t);
    std::int32_t width, depth, count;
    int polygons;
    TBoundingbox box;
};

TEST_F(HolderBuilders, PlacedHoldersByBodySizeAndCount) {
    const PlacedCase cases[] = {
        // One hook rail at x = 5, 340 deep ending 20 behind the front; a second at width - 5.
        {"PlaceHakenleiste", PlaceHakenleiste, 800, 600, 1, 1, MakeBox(5, 5, 0, 30, 240, 580)},
        {"PlaceHakenleiste", PlaceHakenleiste, 800, 600, 3, 2, MakeBox(5, 795, 0, 30, 240, 580)},
        {"PlaceHakenleiste", PlaceHakenleiste, 1200, 500, 2, 2, MakeBox(5, 1195, 0, 30, 140, 480)},
        // The trouser holder turned over at x = 5..225; the second turned back, ending 15 from the right.
        {"PlaceHosenhalter", PlaceHosenhalter, 800, 600, 1, 2, MakeBox(5, 225, -35, 35, 120, 580)},
        {"PlaceHosenhalter", PlaceHosenhalter, 800, 600, 2, 4, MakeBox(5, 785, -35, 35, 120, 580)},
        {"PlaceHosenhalter", PlaceHosenhalter, 1000, 540, 4, 4, MakeBox(5, 985, -35, 35, 60, 520)},
        // The tie holder: a bar and its picture; the second turned over against the right side.
        {"MakeKrawattenhalter", MakeKrawattenhalter, 500, 550, 1, 7, MakeBox(0, 52, 0, 32, 0, 550)},
        {"MakeKrawattenhalter", MakeKrawattenhalter, 500, 550, 2, 14, MakeBox(0, 500, 0, 32, 0, 550)},
        {"MakeKrawattenhalter", MakeKrawattenhalter, 1000, 400, 2, 14, MakeBox(0, 1000, 0, 32, 0, 400)},
    };
    for (const PlacedCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.width) + " x " + std::to_string(c.depth) +
                     " count " + std::to_string(c.count));
        ScratchMesh mesh;
        c.build(mesh, c.width, c.depth, c.count);
        EXPECT_TRUE(MeshAudit(mesh));
        EXPECT_EQ(mesh->polygonCount, c.polygons);
        EXPECT_TRUE(NearBox(BoxOf(mesh), c.box, kTolerance)) << ::testing::PrintToString(BoxOf(mesh));
    }
}

TEST_F(HolderBuilders, TieHolderPartsAndTheirPictures) {
    ScratchMesh mesh;
    MakeKrawattenhalter(mesh, 600, 500, 1);
    ASSERT_EQ(mesh->polygonCount, 7);
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(TextureName(mesh->polygons[n].texture), "ColourTextureTable[3]");
    EXPECT_EQ(TextureName(mesh->polygons[7].texture), "hakenleiste.bmp");
    // The hook rail picture lies at half the bar's height, 10 in from both ends, repeated three times.
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, {7}), MakeBox(20, 52, 16, 16, 10, 490), kTolerance));
    const TMeshPolygon& picture = mesh->polygons[7];
    EXPECT_EQ(mesh->vertices[picture.corners[2]].u, 3.0f);
    EXPECT_EQ(mesh->vertices[picture.corners[3]].v, 1.0f);
}

TEST_F(HolderBuilders, TieHolderLeavesOutPartsWithoutLength) {
    struct Case {
        std::int32_t depth, count;
        int polygons;
    };
    // Depth 20 leaves no length for the picture; depth 0 none for the bar either.
    for (const Case& c : {Case{20, 1, 6}, Case{20, 2, 12}, Case{0, 2, 0}, Case{-100, 1, 0}}) {
        SCOPED_TRACE(c.depth);
        ScratchMesh mesh;
        MakeKrawattenhalter(mesh, 600, c.depth, c.count);
        EXPECT_TRUE(MeshAudit(mesh));
        EXPECT_EQ(mesh->polygonCount, c.polygons);
    }
}

// ---- Tubes
// --------------------------------------------------------------------------------------------------------

TEST_F(HolderBuilders, SmallGarmentHolderIsSixAluminiumParts) {
    ScratchMesh mesh;
    MakeGarderobenhalterKlein(mesh);
    EXPECT_TRUE(MeshAudit(mesh));
    // Disc (16 segments), rod, bent tube (7 steps), rod, bent tube (5 steps), rod; rings of 8.
    const int disc = 16 + 2 * 7, rod = 8 + 2 * 3, tube7 = 8 * 7, tube5 = 8 * 5;
    EXPECT_EQ(mesh->polygonCount, disc + rod + tube7 + rod + tube5 + rod);
    EXPECT_EQ(mesh->vertexCount, (4 * 16 + 3) + 3 * (4 * 8 + 3) + 9 * 8 + 9 * 6);
    EXPECT_EQ(test::PolygonsWithTexture(mesh, ColourTexture(3)).size(),
              static_cast<std::size_t>(mesh->polygonCount));

    // The disc lies on its side at y = -530, 4 thick; the rod through it reaches 220 to the left.
    EXPECT_TRUE(
        NearBox(BoxOfPolygons(mesh, Range(1, disc)), MakeBox(-4, 0, -570, -490, -40, 40), kTolerance));
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(disc + 1, disc + rod)),
                        MakeBox(-220, 0, -541, -519, -11, 11), kTolerance));
    // The upright rod at x = -15 from y = -317 to the top.
    const int upright = disc + rod + tube7;
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(upright + 1, upright + rod)),
                        MakeBox(-26, -4, -317, 0, -11, 11), kTolerance));
}

// ---- Every builder rebuilds its result
// ------------------------------------------------------------------------------

TEST_F(HolderBuilders, EveryBuilderStartsFromAnEmptyMesh) {
    const std::vector<std::pair<const char*, Build>> builders = {
        {"MakeHakenleiste", MakeHakenleiste},
        {"MakeKrawattenGuertelhalter", [](TMeshData2& m) { MakeKrawattenGuertelhalter(m, 4); }},
        {"MakeHosenhalter", MakeHosenhalter},
        {"PlaceHakenleiste", [](TMeshData2& m) { PlaceHakenleiste(m, 800, 600, 2); }},
        {"PlaceHosenhalter", [](TMeshData2& m) { PlaceHosenhalter(m, 800, 600, 2); }},
        {"MakeKrawattenhalter", [](TMeshData2& m) { MakeKrawattenhalter(m, 800, 600, 2); }},
        {"MakeUtensilienkorb2", MakeUtensilienkorb2},
        {"MakeWaeschekorb", [](TMeshData2& m) { MakeWaeschekorb(m, 0, 480, 0); }},
        {"MakeSchuhablageAuszug", [](TMeshData2& m) { MakeSchuhablageAuszug(m, 0, 480, 0); }},
        {"MakeGarderobenhalterKlein", MakeGarderobenhalterKlein},
    };
    for (const auto& [name, build] : builders) {
        SCOPED_TRACE(name);
        ScratchMesh fresh, used;
        build(fresh);
        MeshMakeBox(used, 10, 10, 10, TextureId(1));
        build(used);
        EXPECT_EQ(test::CountsOf(used), test::CountsOf(fresh));
        EXPECT_TRUE(NearBox(BoxOf(used), BoxOf(fresh), 0.0f));
    }
}

}  // namespace
}  // namespace kv
