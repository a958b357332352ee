// Tests of the door fronts: stacked fronts with their faces and handles, the single hinged leaves with
// their handles and openings, and the interior depth and door height of an article.
#include "mesh/doors/front_builders.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_primitives.h"
#include "support/catalogue_fixture.h"
#include "support/mesh_kit.h"
#include "support/texture_fixture.h"

namespace kv {
namespace {

using test::BoxOf;
using test::BoxOfPolygons;
using test::CountsOf;
using test::MakeBox;
using test::MeshAudit;
using test::MeshCounts;
using test::Near;
using test::NearBox;
using test::PolygonsWithTexture;
using test::Range;
using test::TextureName;
using test::TextureOf;

constexpr MeshCounts kBoard{24, 6};
constexpr MeshCounts kGriff250Quer{72, 18};
constexpr MeshCounts kGriff115Quer{72, 18};
constexpr MeshCounts kStrip{48, 12};
constexpr MeshCounts kArch{80, 28};
constexpr MeshCounts kGriff215Quer{96, 24};

void Prefill(TMeshData2& mesh) {
    MeshMakeBox(mesh, 7, 7, 7, TextureId(1));
}

float CentreX(const TBoundingbox& box) {
    return (box.minX + box.maxX) / 2.0f;
}

HandleCode Code(int code) {
    return HandleCode(static_cast<std::uint8_t>(code));
}

class FrontBuilders : public ::testing::Test {
protected:
    test::TextureTablesScope textures;
    // Distinct textures of the four faces a front or leaf shows.
    const TextureId face = FrontTextureTable[2][84];
    const TextureId lower = FrontTextureTable[2][85];
    const TextureId inner = ColourTextureTable[26];
    const TextureId body = ColourTextureTable[2];

    // A stack of fronts of the given series, size, count, handle code and extra bottom height.
    void Fronten(TMeshData2& mesh, int series, std::int32_t height, std::int32_t width, std::int32_t count,
                 int code, std::int32_t extraBottom = 0) {
        MakeFronten(mesh, {.series = static_cast<std::uint8_t>(series),
                           .height = height,
                           .width = width,
                           .count = count,
                           .faceTexture = face,
                           .lowerFaceTexture = lower,
                           .innerTexture = inner,
                           .bodyTexture = body,
                           .handleCode = Code(code),
                           .extraBottom = extraBottom});
    }
};

// ---- Stacked fronts -----------------------------------------------------------------------------------

TEST_F(FrontBuilders, NoFrontsGiveAnEmptyMesh) {
    for (std::int32_t count : {0, -1, -1000}) {
        SCOPED_TRACE(count);
        ScratchMesh mesh;
        Prefill(mesh);
        Fronten(mesh, 1, 800, 600, count, 13);
        EXPECT_EQ(CountsOf(mesh), (MeshCounts{0, 0}));
    }
}

// One front without a handle, turned: across x 0..width, its outer face at z = 0 facing the room.
TEST_F(FrontBuilders, SingleFrontIsTurnedToFaceTheRoom) {
    ScratchMesh mesh;
    Prefill(mesh);
    Fronten(mesh, 5, 400, 600, 1, 0);
    EXPECT_TRUE(MeshAudit(mesh));
    EXPECT_EQ(CountsOf(mesh), kBoard);
    EXPECT_TRUE(NearBox(BoxOf(mesh), MakeBox(0, 600, 0, 401, -16, 0)));
    EXPECT_EQ(PolygonsWithTexture(mesh, face), std::vector<int>{2});
    EXPECT_EQ(PolygonsWithTexture(mesh, inner), std::vector<int>{1});
    EXPECT_EQ(PolygonsWithTexture(mesh, body), (std::vector<int>{3, 4, 5, 6}));
    EXPECT_TRUE(Near(PolygonNormal(mesh->polygons[2]), TVector{0, 0, 1}));
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, {2}), MakeBox(0, 600, 0, 401, 0, 0)));
}

// A stack of three: the top front shows the face texture, the two copies below the lower face.
TEST_F(FrontBuilders, StackOfFrontsFromTheTopDown) {
    ScratchMesh mesh;
    Fronten(mesh, 5, 900, 600, 3, 0);
    EXPECT_TRUE(MeshAudit(mesh));
    EXPECT_EQ(CountsOf(mesh), 3 * kBoard);
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(1, 6)), MakeBox(0, 600, 600, 901, -16, 0)));
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(7, 12)), MakeBox(0, 600, 300, 601, -16, 0)));
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(13, 18)), MakeBox(0, 600, 0, 301, -16, 0)));
    EXPECT_EQ(PolygonsWithTexture(mesh, face), std::vector<int>{2});
    EXPECT_EQ(PolygonsWithTexture(mesh, lower), (std::vector<int>{8, 14}));
    EXPECT_EQ(PolygonsWithTexture(mesh, inner), (std::vector<int>{1, 7, 13}));
}

// Two handles at a quarter and three quarters of a front wider than 750 outside the one-handle series,
// else one in the middle.
TEST_F(FrontBuilders, OneOrTwoHandlesAcrossTheFront) {
    struct Case {
        int series;
        std::int32_t width;
        int code;
        MeshCounts handle;
        std::vector<float> centres;
    };
    const Case cases[] = {
        {1, 800, 13, kGriff250Quer, {200, 600}},
        {1, 751, 13, kGriff250Quer, {187, 562}},  // 751 div 4, 187 + 751 div 2
        {1, 750, 13, kGriff250Quer, {375}},
        {5, 800, 13, kGriff250Quer, {400}},  // a one-handle series
        {76, 1200, 55, kGriff250Quer, {600}},
        {1, 800, 4, kGriff115Quer, {200, 600}},
        {1, 800, 7, kArch, {200, 600}},
        {2, 1000, 27, kGriff250Quer, {250, 750}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "series " << c.series << " width " << c.width << " code " << c.code);
        ScratchMesh mesh;
        Fronten(mesh, c.series, 500, c.width, 1, c.code);
        EXPECT_TRUE(MeshAudit(mesh));
        const int n = static_cast<int>(c.centres.size());
        ASSERT_EQ(CountsOf(mesh), kBoard + n * c.handle);
        for (int h = 0; h < n; ++h) {
            const int first = 7 + h * c.handle.polygons;
            const TBoundingbox box = BoxOfPolygons(mesh, Range(first, first + c.handle.polygons - 1));
            EXPECT_NEAR(CentreX(box), c.centres[static_cast<std::size_t>(h)], 1e-3f);
            EXPECT_GT(box.maxZ, 24.9f);  // in front of the face
        }
    }
}

// The strip handles lie along the top edge of their front, 4 in from either side; the board is 4
// lower so that the strip covers its edge. The 250 strips are centred.
TEST_F(FrontBuilders, StripHandlesAndTheirMaterials) {
    struct Case {
        int code;
        const char* texture;
        bool full;  // over the width, else 250 long
    };
    const Case cases[] = {
        {8, "ColourTextureTable[3]", true},
        {49, "ColourTextureTable[3]", true},
        {71, "ColourTextureTable[3]", true},
        {9, "Chrom.bmp", true},
        {50, "Chrom.bmp", true},
        {72, "Chrom.bmp", true},
        {11, "ColourTextureTable[3]", false},
        {12, "ColourTextureTable[3]", false},
        {56, "ColourTextureTable[12]", false},
        {66, "ColourTextureTable[2]", false},
        {67, "ColourTextureTable[24]", false},
        {68, "ColourTextureTable[16]", false},
        {69, "ColourTextureTable[3]", false},
        {70, "ColourTextureTable[29]", false},
    };
    const std::int32_t m = 400, width = 600;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ScratchMesh mesh;
        Fronten(mesh, 1, m, width, 1, c.code);
        EXPECT_TRUE(MeshAudit(mesh));
        ASSERT_EQ(CountsOf(mesh), kBoard + kStrip);
        EXPECT_EQ(TextureOf(mesh, 7, 18), c.texture);
        const bool lowBoard = c.code == 8 || c.code == 9 || c.code == 49 || c.code == 50 || c.code == 56;
        EXPECT_NEAR(BoxOfPolygons(mesh, Range(1, 6)).maxY, lowBoard ? m - 3 : m + 1, 1e-3f);
        const TBoundingbox strip = BoxOfPolygons(mesh, Range(7, 18));
        if (c.full) {
            EXPECT_TRUE(NearBox(strip, MakeBox(4, 596, m - 11, m + 1, -16, 24)))
                << testing::PrintToString(strip);
        } else {
            EXPECT_NEAR(strip.minX, 175.0f, 1e-3f);
            EXPECT_NEAR(strip.maxX, 425.0f, 1e-3f);
        }
    }
}

// The crosswise 215 handles sit 10 below the top in the middle; code 38 and its group take the lower
// face texture.
TEST_F(FrontBuilders, CrosswiseHandlesOfAFront) {
    struct Case {
        int code;
        MeshCounts handle;
        const char* plate;  // texture of the handle's first polygon
    };
    const Case cases[] = {
        {38, kGriff215Quer, "FrontTextureTable[2][85]"},
        {42, kGriff215Quer, "FrontTextureTable[2][85]"},
        {65, kGriff215Quer, "FrontTextureTable[2][85]"},
        {39, kGriff215Quer, "ColourTextureTable[3]"},
        {81, kGriff215Quer, "ColourTextureTable[3]"},
        {40, kGriff215Quer, "Chrom.bmp"},
        {74, kGriff215Quer, "Chrom.bmp"},
        {41, kGriff215Quer, "schwarz.bmp"},
        {61, {72, 18}, "ColourTextureTable[3]"},
        {63, {96, 42}, "ColourTextureTable[3]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ScratchMesh mesh;
        Fronten(mesh, 1, 500, 1000, 1, c.code);  // always one of these handles
        EXPECT_TRUE(MeshAudit(mesh));
        ASSERT_EQ(CountsOf(mesh), kBoard + c.handle);
        EXPECT_EQ(TextureName(mesh->polygons[7].texture), c.plate);
        const TBoundingbox handle = BoxOfPolygons(mesh, Range(7, mesh->polygonCount));
        EXPECT_NEAR(CentreX(handle), 500.0f, 3.0f);
        EXPECT_LE(handle.maxY, 501.0f);
        EXPECT_GE(handle.minZ, -1e-3f);  // in front of the face
    }
}

TEST_F(FrontBuilders, CodesWithoutAFrontHandle) {
    for (int code :
         {0, 1, 2, 3, 5, 6, 10, 19, 21, 23, 24, 28, 29, 30, 31, 32, 36, 37, 47, 48, 57, 58, 77, 82}) {
        SCOPED_TRACE(code);
        ScratchMesh mesh;
        Fronten(mesh, 1, 500, 1000, 2, code);
        EXPECT_EQ(CountsOf(mesh), 2 * kBoard);
    }
}

// With an extra bottom height the lowest front is taller and keeps its own handle only for the
// crosswise and arched handles, at half the pitch above the extra height.
TEST_F(FrontBuilders, TallerLowestFront) {
    ScratchMesh mesh;
    Fronten(mesh, 5, 1000, 600, 2, 13, 200);  // pitch 400
    EXPECT_TRUE(MeshAudit(mesh));
    ASSERT_EQ(CountsOf(mesh), 2 * (kBoard + kGriff250Quer));
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(1, 6)), MakeBox(0, 600, 600, 1001, -16, 0)));
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(7, 24)), MakeBox(175, 425, 798, 808, 0, 30)));
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(25, 30)), MakeBox(0, 600, 0, 601, -16, 0)));
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(31, 48)), MakeBox(175, 425, 398, 408, 0, 30)));
    EXPECT_EQ(PolygonsWithTexture(mesh, face), std::vector<int>{2});
    EXPECT_EQ(PolygonsWithTexture(mesh, lower), std::vector<int>{26});

    // A strip handle stays on the top front only; a stack of three puts a plain copy in between.
    Fronten(mesh, 5, 1400, 600, 3, 8, 200);  // pitch 400
    EXPECT_TRUE(MeshAudit(mesh));
    ASSERT_EQ(CountsOf(mesh), 2 * (kBoard + kStrip) + kBoard);
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(1, 6)), MakeBox(0, 600, 1000, 1397, -16, 0)));
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(19, 24)), MakeBox(0, 600, 600, 997, -16, 0)));
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(37, 42)), MakeBox(0, 600, 0, 601, -16, 0)));
    EXPECT_EQ(PolygonsWithTexture(mesh, lower), (std::vector<int>{20, 38}));
}

// A stack taller than the buffer holds keeps what fits and still moves it up as far as the count says.
TEST_F(FrontBuilders, HugeStackStaysWithinTheBuffer) {
    ScratchMesh mesh;
    Fronten(mesh, 5, 1000000, 600, 1000, 0);  // pitch 1000
    EXPECT_TRUE(MeshAudit(mesh));
    EXPECT_EQ(mesh->vertexCount, kMeshMaxVertices - kMeshMaxVertices % 24);
    EXPECT_EQ(mesh->polygonCount, kMeshMaxPolygons - kMeshMaxPolygons % 6);
    // The top front stands where the 1000th front from the bottom belongs.
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(1, 6)), MakeBox(0, 600, 999000, 1000001, -16, 0)));
}

// ---- Single leaves ------------------------------------------------------------------------------------

class DoorLeaves : public FrontBuilders {
protected:
    void Links(TMeshData2& mesh, int code, float openAngle = 0.0f, bool innerStrip = false, int series = 1,
               std::int32_t height = 2000, std::int32_t width = 500) {
        MakeTuerLinks(mesh, {.series = static_cast<std::uint8_t>(series),
                             .height = height,
                             .width = width,
                             .openAngle = openAngle,
                             .frontTexture = face,
                             .bodyTexture = body,
                             .innerTexture = inner,
                             .handleCode = Code(code),
                             .innerStrip = innerStrip});
    }
    void Rechts(TMeshData2& mesh, int code, float openAngle = 0.0f, int series = 1,
                std::int32_t height = 2000, std::int32_t width = 500) {
        MakeTuerRechts(mesh, {.series = static_cast<std::uint8_t>(series),
                              .height = height,
                              .width = width,
                              .openAngle = openAngle,
                              .frontTexture = face,
                              .bodyTexture = body,
                              .innerTexture = inner,
                              .handleCode = Code(code)});
    }
};

// Closed, both leaves lie across x with the outer face toward +z; opened a quarter turn both stand
// along +z from their hinge.
TEST_F(DoorLeaves, ClosedAndOpened) {
    ScratchMesh mesh;
    Prefill(mesh);
    Links(mesh, 0);
    EXPECT_TRUE(MeshAudit(mesh));
    EXPECT_EQ(CountsOf(mesh), kBoard);
    EXPECT_TRUE(NearBox(BoxOf(mesh), MakeBox(0, 500, 0, 2000, -8, 8)));
    EXPECT_EQ(PolygonsWithTexture(mesh, face), std::vector<int>{2});
    EXPECT_EQ(PolygonsWithTexture(mesh, inner), std::vector<int>{1});
    EXPECT_TRUE(Near(PolygonNormal(mesh->polygons[2]), TVector{0, 0, 1}));
    Links(mesh, 0, 90.0f);
    EXPECT_TRUE(NearBox(BoxOf(mesh), MakeBox(0, 16, 0, 2000, -8, 492)));

    Prefill(mesh);
    Rechts(mesh, 0);
    EXPECT_TRUE(MeshAudit(mesh));
    EXPECT_EQ(CountsOf(mesh), kBoard);
    EXPECT_TRUE(NearBox(BoxOf(mesh), MakeBox(-484, 16, 0, 2000, -8, 8)));
    EXPECT_EQ(PolygonsWithTexture(mesh, face), std::vector<int>{1});
    EXPECT_EQ(PolygonsWithTexture(mesh, inner), std::vector<int>{2});
    EXPECT_TRUE(Near(PolygonNormal(mesh->polygons[1]), TVector{0, 0, 1}));
    // The right leaf's front picture is stretched once over its face.
    for (int k = 1; k <= 4; ++k) {
        const TMeshVertex& v = mesh->vertices[mesh->polygons[1].corners[k]];
        EXPECT_TRUE(v.u == 0.0f || v.u == 1.0f);
        EXPECT_TRUE(v.v == 0.0f || v.v == 1.0f);
    }
    Rechts(mesh, 0, 90.0f);
    EXPECT_TRUE(NearBox(BoxOf(mesh), MakeBox(0, 16, 0, 2000, -8, 492)));
}

TEST_F(DoorLeaves, InnerStripOnTheInsideOfTheFreeEdge) {
    ScratchMesh mesh;
    Links(mesh, 0, 0.0f, true);
    EXPECT_TRUE(MeshAudit(mesh));
    EXPECT_EQ(CountsOf(mesh), 2 * kBoard);
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(7, 12)), MakeBox(494, 510, 0, 2000, -10, -6)));
    EXPECT_EQ(TextureOf(mesh, 7, 7), TextureName(inner));
    EXPECT_EQ(TextureOf(mesh, 8, 8), TextureName(body));
    EXPECT_EQ(TextureOf(mesh, 9, 12), TextureName(inner));
}

// Where each handle sits on a closed leaf 500 wide and 2000 high (x of the left leaf 0..500, of the
// right leaf -484..16; the outer face at z = 8).
TEST_F(DoorLeaves, HandlesOfTheLeaves) {
    struct Case {
        const char* name;
        bool right;
        int code;
        int series;
        MeshCounts handle;
        TBoundingbox box;
    };
    const Case cases[] = {
        {"250 left", false, 13, 1, kGriff250Quer, MakeBox(467, 477, 875, 1125, 8, 38)},
        {"250 right", true, 13, 1, kGriff250Quer, MakeBox(-462, -452, 875, 1125, 8, 38)},
        {"38 left", false, 38, 1, kGriff250Quer, MakeBox(467, 477, 875, 1125, 8, 38)},
        {"115 left, series 35", false, 4, 35, kGriff115Quer, MakeBox(472, 477, 1842.5f, 1957.5f, 8, 33)},
        {"115 left, series 1", false, 4, 1, kGriff115Quer, MakeBox(472, 477, 942.5f, 1057.5f, 8, 33)},
        {"115 right, series 35", true, 4, 35, kGriff115Quer, MakeBox(-457, -452, 942.5f, 1057.5f, 8, 33)},
        {"115 right, series 31", true, 4, 31, kGriff115Quer, MakeBox(-457, -452, 1842.5f, 1957.5f, 8, 33)},
        {"strip 71 left", false, 71, 1, kStrip, MakeBox(4, 496, 1972, 1984, -8, 32)},
        {"strip 72 right", true, 72, 1, kStrip, MakeBox(-484, 8, 1972, 1984, -8, 32)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchMesh mesh;
        if (c.right)
            Rechts(mesh, c.code, 0.0f, c.series);
        else
            Links(mesh, c.code, 0.0f, false, c.series);
        EXPECT_TRUE(MeshAudit(mesh));
        ASSERT_EQ(CountsOf(mesh), kBoard + c.handle);
        const TBoundingbox box = BoxOfPolygons(mesh, Range(7, mesh->polygonCount));
        EXPECT_TRUE(NearBox(box, c.box, 1e-2f)) << testing::PrintToString(box);
    }
}

TEST_F(DoorLeaves, HandleKindsAndMaterialsByCode) {
    struct Case {
        int code;
        MeshCounts left, right;  // of the handle
        const char* texture;     // of the handle's first polygon, both leaves
    };
    const MeshCounts none{0, 0};
    const Case cases[] = {
        {7, kArch, kArch, "ColourTextureTable[3]"},
        {11, kStrip, kStrip, "ColourTextureTable[3]"},
        {56, kStrip, kStrip, "ColourTextureTable[12]"},
        {38, kGriff250Quer, none, "ColourTextureTable[3]"},
        {39, kGriff215Quer, kGriff215Quer, "ColourTextureTable[3]"},
        {40, kGriff215Quer, kGriff215Quer, "Chrom.bmp"},
        {41, kGriff215Quer, kGriff215Quer, "schwarz.bmp"},
        {42, kGriff215Quer, kGriff215Quer, "ColourTextureTable[2]"},  // the body texture
        {62, {72, 18}, {72, 18}, "ColourTextureTable[3]"},
        {79, {96, 42}, {96, 42}, "ColourTextureTable[3]"},
        {67, kStrip, kStrip, "ColourTextureTable[24]"},
        {71, kStrip, kStrip, "ColourTextureTable[3]"},
        {72, kStrip, kStrip, "ColourTextureTable[29]"},
        {73, none, none, nullptr},
        {0, none, none, nullptr},
        {8, none, none, nullptr},
        {26, none, none, nullptr},
        {50, none, none, nullptr},
        {77, none, none, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ScratchMesh left, right;
        Links(left, c.code);
        Rechts(right, c.code);
        EXPECT_TRUE(MeshAudit(left));
        EXPECT_TRUE(MeshAudit(right));
        ASSERT_EQ(CountsOf(left), kBoard + c.left);
        ASSERT_EQ(CountsOf(right), kBoard + c.right);
        if (c.left.polygons > 0) EXPECT_EQ(TextureName(left->polygons[7].texture), c.texture);
        if (c.right.polygons > 0) EXPECT_EQ(TextureName(right->polygons[7].texture), c.texture);
    }
}

TEST_F(DoorLeaves, LeafOfNoSizeKeepsOnlyItsHandle) {
    ScratchMesh mesh;
    Prefill(mesh);
    Links(mesh, 0, 0.0f, true, 1, 0, 500);
    EXPECT_EQ(CountsOf(mesh), (MeshCounts{0, 0}));
    Rechts(mesh, 0, 0.0f, 1, 2000, -5);
    EXPECT_EQ(CountsOf(mesh), (MeshCounts{0, 0}));
}

// ---- Depth and door height of an article --------------------------------------------------------------

TEST(FrontLookups, InteriorDepthByNominalDepth) {
    struct Case {
        std::int16_t nominal;
        std::int32_t expected;  // for a depth of 600
    };
    const Case cases[] = {
        {40, 566}, {41, 566}, {45, 566}, {54, 517}, {59, 517}, {60, 517}, {62, 517}, {63, 517}, {64, 517},
        {67, 517}, {69, 517}, {70, 517}, {58, 100}, {0, 100},  {42, 100}, {61, 100}, {65, 100}, {71, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nominal);
        const auto row =
            test::CatalogueRow<TDataElementArrayEntry>("Tiefe=600 Tiefe2=450", {{"TiefeN", c.nominal}});
        EXPECT_EQ(GetZubehoerTiefe(row), c.expected);
        // The second depth takes the same rule.
        EXPECT_EQ(GetZubehoerTiefe2(row), c.expected == 100 ? 100 : c.expected - 150);
    }
}

TEST(FrontLookups, DoorHeightIs96BelowTheArticle) {
    EXPECT_EQ(GetTuerhoehe(test::CatalogueRow<TDataElementArrayEntry>("Hoehe=2236")), 2140);
    EXPECT_EQ(GetTuerhoehe(test::CatalogueRow<TDataElementArrayEntry>("Hoehe=0")), -96);
}

}  // namespace
}  // namespace kv
