// Tests of the wardrobe door leaves: body, decor, top strip, every handle code, accessory pictures, opening.
#include "mesh/doors/door_leaf_builders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "mesh/core/scratch_mesh.h"
#include "mesh/handles/handle_builders.h"
#include "mesh/handles/handle_table.h"
#include "mesh/interior/holder_builders.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_primitives.h"
#include "support/mesh_kit.h"
#include "support/texture_fixture.h"

namespace kv {
namespace {

using test::Board;
using test::BoxOf;
using test::BoxOfPolygons;
using test::CountsOf;
using test::MakeBox;
using test::MeshAudit;
using test::MeshCounts;
using test::Near;
using test::NearBox;
using test::Range;
using test::TextureName;
using test::TextureOf;

constexpr MeshCounts kBoard{24, 6};

// The arguments of one leaf; the fixture fills in distinct textures.
struct LeafArgs {
    bool right = false;
    int series = 5;  // a series without front decor
    std::int32_t top = 2000;
    std::int32_t width = 500;
    float angle = 0.0f;
    TextureId front, leaf, inner, band, topStrip;
    int style = 84;
    int frontColour = 2;
    int carcassColour = 26;
    int code = 0;
    std::int32_t base = 800;
    std::int32_t bottom = 0;
    bool innerStrip = false;  // read by the left leaf only
    bool glass = false;
    std::uint8_t flags = 0;
};

void BuildLeaf(TMeshData2& mesh, const LeafArgs& s) {
    const SchranktuerParams leaf{.series = static_cast<std::uint8_t>(s.series),
                                 .leafTop = s.top,
                                 .leafWidth = s.width,
                                 .openAngle = s.angle,
                                 .frontTexture = s.front,
                                 .leafTexture = s.leaf,
                                 .innerTexture = s.inner,
                                 .bandTexture = s.band,
                                 .topStripTexture = s.topStrip,
                                 .frontStyle = static_cast<std::uint16_t>(s.style),
                                 .frontColour = static_cast<std::uint8_t>(s.frontColour),
                                 .carcassColour = static_cast<std::uint8_t>(s.carcassColour),
                                 .handleCode = HandleCode(static_cast<std::uint8_t>(s.code)),
                                 .handleBase = s.base,
                                 .leafBottom = s.bottom,
                                 .innerStrip = s.innerStrip,
                                 .glassLeaf = s.glass,
                                 .accessoryFlags = s.flags};
    if (s.right)
        MakeSchranktuerRechts(mesh, leaf);
    else
        MakeSchranktuerLinks(mesh, leaf);
}

class DoorLeafBuilders : public ::testing::Test {
protected:
    test::TextureTablesScope textures;

    // A closed left leaf 500 x 2000 of a series without decor, no handle, band or top strip, a front
    // picture that is not the colour's mirror picture.
    LeafArgs Args(bool right = false) const {
        LeafArgs s;
        s.right = right;
        s.front = PanelTextureTable[5];
        s.leaf = ColourTextureTable[26];
        s.inner = ColourTextureTable[24];
        return s;
    }
};

// ---- Body -----------------------------------------------------------------------------------------------

TEST_F(DoorLeafBuilders, NoLeafWithoutHeightOrWidth) {
    struct Case {
        std::int32_t top, width, bottom;
    };
    const Case cases[] = {{0, 500, 0},   {-10, 500, -100}, {2000, 0, 0},
                          {2000, -5, 0}, {800, 500, 800},  {800, 500, 900}};
    for (bool right : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (right ? "right" : "left") << " top " << c.top << " width "
                                            << c.width << " bottom " << c.bottom);
            LeafArgs s = Args(right);
            s.top = c.top;
            s.width = c.width;
            s.bottom = c.bottom;
            s.code = 4;
            s.flags = 15;
            ScratchMesh mesh;
            MeshMakeBox(mesh, 7, 7, 7, TextureId(1));
            BuildLeaf(mesh, s);
            EXPECT_EQ(CountsOf(mesh), (MeshCounts{0, 0}));
        }
    }
}

// Closed, the left leaf covers x 0..o and the right leaf x -o..0, from the leaf's bottom to its top, with the
// outer face (polygon 2) at z = 0 toward the room; both hinges then lie 8 in from the outer corner.
TEST_F(DoorLeafBuilders, ClosedLeafCoversItsOpening) {
    for (bool right : {false, true}) {
        SCOPED_TRACE(right ? "right" : "left");
        LeafArgs s = Args(right);
        s.width = 600;
        s.bottom = 300;
        ScratchMesh mesh;
        BuildLeaf(mesh, s);
        EXPECT_TRUE(MeshAudit(mesh));
        ASSERT_EQ(CountsOf(mesh), kBoard);
        // Moved toward the hinge by 8 and out by 8 before the (zero) turn.
        const float x0 = right ? -600.0f + 8.0f : -8.0f;
        EXPECT_TRUE(NearBox(BoxOf(mesh), MakeBox(x0, x0 + 600, 300, 2000, -8, 8)));
        EXPECT_EQ(TextureOf(mesh, 2), "PanelTextureTable[5]");
        EXPECT_TRUE(Near(PolygonNormal(mesh->polygons[2]), TVector{0, 0, 1}));
        EXPECT_NEAR(BoxOfPolygons(mesh, {2}).minZ, 8.0f, 1e-3f);
        EXPECT_EQ(TextureOf(mesh, 1), "ColourTextureTable[24]");
        EXPECT_NEAR(BoxOfPolygons(mesh, {1}).maxZ, -8.0f, 1e-3f);
        for (int p : {3, 4, 5, 6}) EXPECT_EQ(TextureOf(mesh, p), "ColourTextureTable[26]");
    }
}

// The band lies 730..930 above the floor between a lower and an upper part; without a front picture
// there is no band. A leaf starting at or above 730 has no lower part.
TEST_F(DoorLeafBuilders, BandAcrossTheFront) {
    for (bool right : {false, true}) {
        SCOPED_TRACE(right ? "right" : "left");
        LeafArgs s = Args(right);
        s.band = FrontTextureTableBb[2];
        ScratchMesh mesh;
        BuildLeaf(mesh, s);
        EXPECT_TRUE(MeshAudit(mesh));
        ASSERT_EQ(CountsOf(mesh), 3 * kBoard);
        EXPECT_NEAR(BoxOfPolygons(mesh, Board(1)).maxY, 730.0f, 1e-3f);
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Board(2)),
                            MakeBox(BoxOf(mesh).minX, BoxOf(mesh).maxX, 730, 930, -8, 8)));
        EXPECT_NEAR(BoxOfPolygons(mesh, Board(3)).minY, 930.0f, 1e-3f);
        EXPECT_NEAR(BoxOfPolygons(mesh, Board(3)).maxY, 2000.0f, 1e-3f);
        EXPECT_EQ(TextureOf(mesh, 2), "PanelTextureTable[5]");
        EXPECT_EQ(TextureOf(mesh, 8), "FrontTextureTableBb[2]");
        EXPECT_EQ(TextureOf(mesh, 14), "PanelTextureTable[5]");
        for (int p : {1, 7, 13}) EXPECT_EQ(TextureOf(mesh, p), "ColourTextureTable[24]");

        s.bottom = 730;
        BuildLeaf(mesh, s);
        ASSERT_EQ(CountsOf(mesh), 2 * kBoard);
        EXPECT_EQ(TextureOf(mesh, 2), "FrontTextureTableBb[2]");  // the band is the lowest part now
        EXPECT_NEAR(BoxOf(mesh).minY, 730.0f, 1e-3f);
        EXPECT_NEAR(BoxOf(mesh).maxY, 2000.0f, 1e-3f);

        s.bottom = 0;
        s.front = kNoTexture;
        BuildLeaf(mesh, s);
        EXPECT_EQ(CountsOf(mesh), kBoard);
        EXPECT_EQ(TextureOf(mesh, 2), "none");
    }
}

// The left leaf's inner strip stands behind its free edge and reaches 14 past it.
TEST_F(DoorLeafBuilders, InnerStripBehindTheFreeEdge) {
    LeafArgs s = Args();
    s.innerStrip = true;
    s.bottom = 100;
    ScratchMesh mesh;
    BuildLeaf(mesh, s);
    EXPECT_TRUE(MeshAudit(mesh));
    ASSERT_EQ(CountsOf(mesh), 2 * kBoard);
    EXPECT_TRUE(
        NearBox(BoxOfPolygons(mesh, Board(2)), MakeBox(500 - 6 - 8, 500 + 14 - 8, 100, 2000, -12, -8)));
    EXPECT_EQ(TextureOf(mesh, 7), "ColourTextureTable[24]");
    EXPECT_EQ(TextureOf(mesh, 8), "ColourTextureTable[26]");
}

// Style 1 is one pane of glass, style 178 glass between two stiles of the leaf; other glass leaves are a
// plain board of the leaf texture, without the front picture.
TEST_F(DoorLeafBuilders, GlassLeaves) {
    for (bool right : {false, true}) {
        SCOPED_TRACE(right ? "right" : "left");
        LeafArgs s = Args(right);
        s.glass = true;
        s.band = FrontTextureTableBb[2];  // not read by a glass leaf
        ScratchMesh mesh;

        s.style = 1;
        BuildLeaf(mesh, s);
        EXPECT_TRUE(MeshAudit(mesh));
        ASSERT_EQ(CountsOf(mesh), kBoard);
        for (int p = 1; p <= 6; ++p) {
            EXPECT_EQ(TextureOf(mesh, p), "bb_spiegel.bmp");
            EXPECT_TRUE(mesh->polygons[p].flags & kPolygonGlass);
        }

        s.style = 178;
        BuildLeaf(mesh, s);
        EXPECT_TRUE(MeshAudit(mesh));
        ASSERT_EQ(CountsOf(mesh), 3 * kBoard);
        const float x0 = right ? -500.0f + 8.0f : -8.0f;
        EXPECT_NEAR(BoxOfPolygons(mesh, Board(1)).maxX - BoxOfPolygons(mesh, Board(1)).minX, 50.0f, 1e-3f);
        EXPECT_NEAR(BoxOfPolygons(mesh, Board(3)).minX, x0 + 50.0f, 1e-3f);
        EXPECT_NEAR(BoxOfPolygons(mesh, Board(3)).maxX, x0 + 450.0f, 1e-3f);
        for (int p = 1; p <= 12; ++p) {
            EXPECT_EQ(TextureOf(mesh, p), "ColourTextureTable[26]");
            EXPECT_FALSE(mesh->polygons[p].flags & kPolygonGlass);
        }
        for (int p = 13; p <= 18; ++p) EXPECT_TRUE(mesh->polygons[p].flags & kPolygonGlass);

        s.style = 84;
        BuildLeaf(mesh, s);
        ASSERT_EQ(CountsOf(mesh), kBoard);
        for (int p = 1; p <= 6; ++p) EXPECT_EQ(TextureOf(mesh, p), "ColourTextureTable[26]");
    }
}

// A front is a mirror front when it is the mirror picture of its colour's row; a leaf without a front
// picture is none, even in a colour that has no mirror picture either.
TEST_F(DoorLeafBuilders, MirrorFront) {
    for (bool right : {false, true}) {
        SCOPED_TRACE(right ? "right" : "left");
        LeafArgs s = Args(right);
        s.series = 1;
        s.style = 1;
        ScratchMesh mesh;

        s.front = FrontTextureTable[2][0];
        BuildLeaf(mesh, s);
        EXPECT_TRUE(MeshAudit(mesh));
        ASSERT_EQ(CountsOf(mesh), 3 * kBoard);  // the mirror between two stiles
        EXPECT_EQ(TextureOf(mesh, 2), "Spiegel.bmp");
        EXPECT_EQ(TextureOf(mesh, 7), "ColourTextureTable[2]");
        const float x0 = right ? -500.0f + 8.0f : -8.0f;
        EXPECT_NEAR(BoxOfPolygons(mesh, Board(2)).minX, x0, 1e-3f);
        EXPECT_NEAR(BoxOfPolygons(mesh, Board(3)).minX, x0 + 500 - 48, 1e-3f);

        s.front = PanelTextureTable[5];
        BuildLeaf(mesh, s);
        ASSERT_EQ(CountsOf(mesh), kBoard);
        EXPECT_EQ(TextureOf(mesh, 2), "FrontTextureTable[2][1]");

        s.front = kNoTexture;
        s.frontColour = 70;  // no pictures at all in this colour
        BuildLeaf(mesh, s);
        ASSERT_EQ(CountsOf(mesh), kBoard);
        EXPECT_EQ(TextureOf(mesh, 2), "none");
    }
}

// ---- Front decor ----------------------------------------------------------------------------------------

// Which pieces a series and style add, and what the outer face then shows; every piece stands on the outer
// face (z 0 up to its depth before the leaf moves out by 8).
TEST_F(DoorLeafBuilders, DecorBySeriesAndStyle) {
    struct Case {
        int series;
        int style;
        bool mirror;
        int pieces;
        const char* face;
        int only = 0;  // 1: the left leaf only, 2: the right leaf only
    };
    const char* kFront = "PanelTextureTable[5]";  // the face left as it is
    const Case cases[] = {
        {5, 84, false, 0, kFront},
        {1, 1, false, 0, "FrontTextureTable[2][1]"},
        {62, 171, true, 2, "Spiegel.bmp"},
        {1, 104, false, 4, "FrontTextureTable[2][104]"},
        {13, 178, true, 4, "Spiegel.bmp"},
        {48, 108, false, 5, "FrontTextureTable[2][108]"},
        {1, 109, false, 8, "FrontTextureTable[2][109]"},
        {2, 199, true, 2, "Spiegel.bmp"},
        {3, 1, true, 6, "Spiegel.bmp"},
        {3, 95, false, 4, "FrontTextureTable[2][95]"},
        {3, 50, false, 4, kFront},
        {3, 199, false, 12, kFront},
        {3, 199, true, 6, "Spiegel.bmp"},
        {7, 84, false, 6, "FrontTextureTable[2][84]"},
        {64, 87, false, 5, "FrontTextureTable[2][87]"},
        {7, 151, false, 5, "ColourTextureTable[2]"},
        {8, 71, false, 9, "FrontTextureTable[2][71]"},
        {9, 194, false, 7, "FrontTextureTable[2][194]"},
        {14, 1, false, 0, "FrontTextureTable[2][1]"},
        {50, 84, false, 8, "FrontTextureTable[2][84]"},
        {59, 237, false, 8, "FrontTextureTable[2][237]", 1},
        {59, 237, false, 0, kFront, 2},  // not a frame style on the right leaf
        {14, 90, true, 7, "Spiegel.bmp"},
        {25, 65, false, 4, "FrontTextureTable[2][65]"},
        {25, 65, true, 0, "Spiegel.bmp"},
        {26, 68, false, 7, "FrontTextureTable[2][68]"},
        {27, 70, false, 1, "FrontTextureTable[2][70]"},
        {28, 201, false, 4, "FrontTextureTable[2][201]"},
        {44, 133, false, 10, kFront},
        {63, 239, false, 10, "FrontTextureTable[2][239]"},
        {63, 245, true, 0, "Spiegel.bmp"},
        {63, 240, false, 10, "ColourTextureTable[2]"},
        {63, 240, true, 0, "Spiegel.bmp"},
        {63, 237, false, 0, kFront},
        {63, 242, true, 0, "Spiegel.bmp"},
    };
    for (const Case& c : cases) {
        for (bool right : {false, true}) {
            if ((c.only == 1 && right) || (c.only == 2 && !right)) continue;
            SCOPED_TRACE(testing::Message() << (right ? "right" : "left") << " series " << c.series
                                            << " style " << c.style << (c.mirror ? " mirror" : ""));
            LeafArgs s = Args(right);
            s.series = c.series;
            s.style = c.style;
            if (c.mirror) s.front = FrontTextureTable[2][0];
            ScratchMesh mesh;
            BuildLeaf(mesh, s);
            EXPECT_TRUE(MeshAudit(mesh));
            ASSERT_EQ(CountsOf(mesh), (1 + c.pieces) * kBoard);
            EXPECT_EQ(TextureOf(mesh, 2), c.face);
            if (c.pieces > 0) {
                const TBoundingbox decor = BoxOfPolygons(mesh, Range(7, 6 + 6 * c.pieces));
                EXPECT_NEAR(decor.minZ, 8.0f, 1e-3f);
                EXPECT_LE(decor.maxZ, 13.0f + 1e-3f);
            }
        }
    }
}

// Frame pieces by their place: bars and stiles in the front colour, grey lines, and the offsets that differ
// on the right leaf (x measured from the leaf's left edge, before the move out of 8).
TEST_F(DoorLeafBuilders, FramePiecesAndRightLeafOffsets) {
    const std::int32_t o = 500, a = 2000;
    auto piece = [](const TMeshData2& mesh, int k, bool right) {
        TBoundingbox box = BoxOfPolygons(mesh, Board(k + 1));
        const float dx = right ? 500.0f - 8.0f : 8.0f;  // back to x from the left edge
        box.minX += dx;
        box.maxX += dx;
        box.minZ -= 8.0f;
        box.maxZ -= 8.0f;
        return box;
    };
    ScratchMesh mesh;
    for (bool mirror : {false, true}) {
        SCOPED_TRACE(mirror ? "mirror" : "decor");
        LeafArgs s = Args();
        s.series = 14;
        s.style = 84;
        if (mirror) s.front = FrontTextureTable[2][0];
        BuildLeaf(mesh, s);
        EXPECT_TRUE(NearBox(piece(mesh, 1, false), MakeBox(20, o - 20, 0, 20, 0, 4)));
        EXPECT_NEAR(piece(mesh, 2, false).minY, mirror ? a : a - 20, 1e-3f);
        EXPECT_EQ(TextureOf(mesh, 7), "ColourTextureTable[2]");
        EXPECT_EQ(TextureOf(mesh, 19), "ColourTextureTable[18]");
        EXPECT_TRUE(NearBox(piece(mesh, 4, false), MakeBox(40, o, a - 1, a + 2, 0, 4)));
        EXPECT_NEAR(piece(mesh, 7, false).minX, 21.0f, 1e-3f);
        EXPECT_NEAR(piece(mesh, 8, false).minX, o - 21.0f, 1e-3f);

        s.right = true;
        BuildLeaf(mesh, s);
        EXPECT_TRUE(MeshAudit(mesh));
        const TBoundingbox bar = piece(mesh, 1, true);
        EXPECT_TRUE(NearBox(bar, mirror ? MakeBox(0, o, 0, 20, 0, 4) : MakeBox(20, o - 20, 0, 20, 0, 4)));
        EXPECT_NEAR(piece(mesh, 2, true).minY, a - 19.0f, 1e-3f);
        EXPECT_TRUE(NearBox(piece(mesh, 4, true),
                            MakeBox(20, o - 20, mirror ? a - 1 : a - 21, mirror ? a + 2 : a - 18, 0, 4)));
        EXPECT_NEAR(piece(mesh, 7, true).minX, 20.0f, 1e-3f);
        EXPECT_NEAR(piece(mesh, 8, true).minX, o - 22.0f, 1e-3f);
    }

    // Series 26: the left leaf's stiles straddle its edges, the right leaf's stand inside it.
    for (bool right : {false, true}) {
        LeafArgs s = Args(right);
        s.series = 26;
        s.style = 199;
        s.bottom = 100;
        BuildLeaf(mesh, s);
        ASSERT_EQ(CountsOf(mesh), 8 * kBoard);
        EXPECT_NEAR(piece(mesh, 6, right).minX, right ? 0.0f : o - 16.0f, 1e-3f);
        EXPECT_NEAR(piece(mesh, 7, right).minX, right ? o - 32.0f : -16.0f, 1e-3f);
        EXPECT_NEAR(piece(mesh, 6, right).minY, 100.0f, 1e-3f);
        EXPECT_NEAR(piece(mesh, 1, right).minY, 100.0f, 1e-3f);
        EXPECT_NEAR(piece(mesh, 5, right).minY, 100.0f + 4 * ((1900 - 32) / 4), 1e-3f);
    }

    // Style 240 of series 63 frames the alpine white face in the carcass colour, lines still grey.
    LeafArgs s = Args();
    s.series = 63;
    s.style = 240;
    BuildLeaf(mesh, s);
    EXPECT_EQ(TextureOf(mesh, 7), "ColourTextureTable[26]");
    EXPECT_EQ(TextureOf(mesh, 25), "ColourTextureTable[18]");
}

// ---- Top strip ------------------------------------------------------------------------------------------

// With a top strip the leaf grows by 22 and rises by 52; the strip stands behind it, 96 high, as wide as the
// leaf (10 wider with the inner strip), its face toward the leaf in the strip texture.
TEST_F(DoorLeafBuilders, TopStrip) {
    struct Case {
        bool right;
        bool innerStrip;
    };
    for (const Case& c : {Case{false, false}, Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(testing::Message()
                     << (c.right ? "right" : "left") << (c.innerStrip ? " inner strip" : ""));
        LeafArgs s = Args(c.right);
        s.topStrip = FrontTextureTableSk[3];
        s.innerStrip = c.innerStrip;
        s.bottom = 100;
        ScratchMesh mesh;
        BuildLeaf(mesh, s);
        EXPECT_TRUE(MeshAudit(mesh));
        const int strip = c.innerStrip ? 3 : 2;
        ASSERT_EQ(CountsOf(mesh), strip * kBoard);
        const TBoundingbox body = BoxOfPolygons(mesh, Board(1));
        EXPECT_NEAR(body.minY, 100.0f + 52.0f, 1e-3f);
        EXPECT_NEAR(body.maxY, 2000.0f + 22.0f + 52.0f, 1e-3f);
        const float x0 = c.right ? -500.0f + 8.0f : -8.0f;
        const float w = c.innerStrip ? 510.0f : 500.0f;
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Board(strip)), MakeBox(x0, x0 + w, 0, 96, -12, -8)));
        const int face = 6 * strip - 5;
        EXPECT_EQ(TextureOf(mesh, face), "FrontTextureTableSk[3]");
        EXPECT_TRUE(Near(PolygonNormal(mesh->polygons[face]), TVector{0, 0, 1}));
        EXPECT_EQ(TextureOf(mesh, face + 1), "ColourTextureTable[24]");
    }
}

// ---- Handles --------------------------------------------------------------------------------------------

// The handle alone as its builder makes it.
void BuildExpected(TMeshData2& mesh, LeafHandle kind, Side side, int code) {
    const HandleCode h(static_cast<std::uint8_t>(code));
    MeshClear(mesh);
    switch (kind) {
        case LeafHandle::None:
            break;
        case LeafHandle::Knopf:
            MakeKnopf(mesh);
            break;
        case LeafHandle::Griff215Bogen:
            MakeGriff215Bogen(mesh, side);
            break;
        case LeafHandle::Griff215:
            MakeGriff215(mesh, side);
            break;
        case LeafHandle::Griff430:
            MakeGriff430(mesh, side);
            break;
        case LeafHandle::Bogengriff:
            MakeBogengriff(mesh, side, h);
            break;
        case LeafHandle::BogengriffChrom:
            MakeBogengriffChrom(mesh, side);
            break;
        case LeafHandle::Griff250:
            MakeGriff250(mesh, side);
            break;
        case LeafHandle::Stangengriff900:
            MakeStangengriff900(mesh, side);
            break;
        case LeafHandle::Tuergriff900:
            MakeTuergriff900(mesh, side, h);
            break;
        case LeafHandle::Tuergriff250:
            MakeTuergriff250(mesh, side, h);
            break;
        case LeafHandle::Griff215Flach:
            MakeGriff215Flach(mesh, Side::Right);
            break;
        case LeafHandle::Griff215Farbe:
            MakeGriff215Farbe(mesh, Side::Right, 2);
            break;
        case LeafHandle::Griff215FarbeQuer:
            MakeGriff215FarbeQuer(mesh, side, ColourTextureTable[26]);
            break;
    }
}

// Every handle code on both leaves, with and without the inner strip, on a leaf standing on the floor, one
// at 250 and one at 300, of wood and of glass: whatever handle a leaf gets stands in front of it near its
// free edge, and most codes give one.
TEST_F(DoorLeafBuilders, EveryHandleStandsInFrontNearTheFreeEdge) {
    ScratchMesh mesh;
    std::vector<int> codes = Range(0, 82);
    codes.push_back(255);
    int handles = 0;
    for (bool right : {false, true}) {
        for (bool strip : {false, true}) {
            if (right && strip) continue;  // the right leaf has no inner strip
            for (std::int32_t bottom : {0, 250, 300}) {
                for (bool glass : {false, true}) {
                    for (int code : codes) {
                        const std::string where = testing::PrintToString(std::vector<int>{
                            right, strip, bottom, glass, code});  // right strip bottom glass code
                        LeafArgs s = Args(right);
                        s.code = code;
                        s.innerStrip = strip;
                        s.bottom = bottom;
                        s.glass = glass;
                        BuildLeaf(mesh, s);
                        ASSERT_TRUE(MeshAudit(mesh)) << where;
                        const int leafPolygons = strip ? 12 : 6;
                        if (mesh->polygonCount == leafPolygons) continue;
                        ++handles;
                        const TBoundingbox box =
                            BoxOfPolygons(mesh, Range(leafPolygons + 1, mesh->polygonCount));
                        const float freeEdge = right ? -500.0f + 8.0f : 500.0f - 8.0f;
                        EXPECT_NEAR((box.minX + box.maxX) / 2.0f, freeEdge, 80.0f) << where;
                        EXPECT_GT(box.maxZ, 8.0f + 5.0f) << where;
                    }
                }
            }
        }
    }
    EXPECT_GT(handles, 400);
}

// Which handle a leaf gets, or none: the inner strip leaves no room for the handles that cross the free
// edge, the floor handles stay off raised and (on the right) glass leaves, some codes have a handle on one
// side only, and the known gaps of the catalogue stay gaps.
TEST_F(DoorLeafBuilders, WhichHandleALeafGets) {
    struct Case {
        const char* what;
        bool right;
        int code;
        LeafHandle kind;
        bool strip = false;
        std::int32_t bottom = 0;
        bool glass = false;
    };
    const Case cases[] = {
        // The inner strip covers the knob, the arches, the 250 bar and the round rods...
        {"knob under the strip", false, 2, LeafHandle::None, true},
        {"arch under the strip", false, 8, LeafHandle::None, true},
        {"chrome arch under the strip", false, 50, LeafHandle::None, true},
        {"250 bar under the strip", false, 13, LeafHandle::None, true},
        {"round rod under the strip", false, 37, LeafHandle::None, true},
        {"aluminium rod under the strip", false, 53, LeafHandle::None, true},
        // ... the flat and the upright bars stay.
        {"215 beside the strip", false, 4, LeafHandle::Griff215, true},
        {"430 beside the strip", false, 6, LeafHandle::Griff430, true},
        {"flat 215 beside the strip", false, 29, LeafHandle::Griff215Flach, true},
        {"coloured 215 beside the strip", false, 30, LeafHandle::Griff215Farbe, true},
        {"door handle beside the strip", false, 26, LeafHandle::Tuergriff900, true},
        {"knob without the strip", false, 2, LeafHandle::Knopf},
        // The floor handles: a leaf raised to 250 has none; the right glass leaf has none either.
        {"250 bar at 249", false, 12, LeafHandle::Griff250, false, 249},
        {"250 bar raised", false, 12, LeafHandle::None, false, 250},
        {"right 250 bar raised", true, 12, LeafHandle::None, false, 250},
        {"rod raised", false, 20, LeafHandle::None, false, 250},
        {"right rod raised", true, 22, LeafHandle::None, false, 250},
        {"crosswise raised", true, 38, LeafHandle::None, false, 250},
        {"left 250 bar on glass", false, 12, LeafHandle::Griff250, false, 0, true},
        {"right 250 bar on glass", true, 12, LeafHandle::None, false, 0, true},
        {"right rod on wood", true, 25, LeafHandle::Stangengriff900},
        {"right rod on glass", true, 25, LeafHandle::None, false, 0, true},
        {"crosswise on glass", true, 38, LeafHandle::None, false, 0, true},
        // One side only.
        {"coloured 215, left", false, 60, LeafHandle::Griff215Farbe},
        {"coloured 215, right", true, 60, LeafHandle::None},
        {"flat 215, left", false, 59, LeafHandle::Griff215Flach},
        {"flat 215, right", true, 59, LeafHandle::None},
        {"215, left", false, 61, LeafHandle::Griff215},
        {"215, right", true, 61, LeafHandle::None},
        {"rod, left", false, 22, LeafHandle::None},
        {"rod, right", true, 22, LeafHandle::Stangengriff900},
        // Known gaps: the left leaf's arch of code 49 has no material, code 36 has no height.
        {"code 49, left", false, 49, LeafHandle::None},
        {"code 49, right", true, 49, LeafHandle::BogengriffChrom},
        {"code 36, left", false, 36, LeafHandle::None},
        {"code 36, right", true, 36, LeafHandle::None},
        // The right leaf counts a bottom of exactly 250 as at the floor for the round rods.
        {"rod 75 at 250", true, 75, LeafHandle::Tuergriff900, false, 250},
        {"rod 75 at 251", true, 75, LeafHandle::Griff250, false, 251},
        {"rod 53 at 250", true, 53, LeafHandle::Tuergriff900, false, 250},
        // Codes without a handle on a leaf.
        {"code 0", false, 0, LeafHandle::None},
        {"code 1", true, 1, LeafHandle::None},
        {"code 34", false, 34, LeafHandle::None},
        {"code 78", true, 78, LeafHandle::None},
        {"code 255", false, 255, LeafHandle::None},
    };
    ScratchMesh mesh, alone;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.what << ": " << (c.right ? "right" : "left") << " code " << c.code);
        LeafArgs s = Args(c.right);
        s.code = c.code;
        s.innerStrip = c.strip;
        s.bottom = c.bottom;
        s.glass = c.glass;
        BuildLeaf(mesh, s);
        EXPECT_TRUE(MeshAudit(mesh));
        BuildExpected(alone, c.kind, c.right ? Side::Left : Side::Right, c.code);
        const int leafPolygons = c.strip ? 12 : 6;
        ASSERT_EQ(mesh->polygonCount, leafPolygons + alone->polygonCount);
        if (c.kind == LeafHandle::None) continue;
        ASSERT_GT(alone->polygonCount, 0);
        // The same shape as the builder's handle: as deep, and as long and wide (in either direction, as
        // the crosswise handle stands upright).
        const TBoundingbox built = BoxOfPolygons(mesh, Range(leafPolygons + 1, mesh->polygonCount));
        const TBoundingbox own = BoxOf(alone);
        auto extents = [](const TBoundingbox& box) {
            const float dx = box.maxX - box.minX, dy = box.maxY - box.minY;
            return std::pair<float, float>{std::min(dx, dy), std::max(dx, dy)};
        };
        EXPECT_NEAR(extents(built).first, extents(own).first, 1e-2f);
        EXPECT_NEAR(extents(built).second, extents(own).second, 1e-2f);
        EXPECT_NEAR(built.maxZ - built.minZ, own.maxZ - own.minZ, 1e-2f);
    }
}

// Where the handles go, x from the free edge (the right leaf's left edge): the knob 35 in, the right leaf's
// arch 2 outside, the long door handles from the floor, the round rods 100 above the handle height, a
// raised leaf taking the short handle higher up.
TEST_F(DoorLeafBuilders, HandlePlaces) {
    struct Case {
        bool right;
        int code;
        std::int32_t bottom;
        LeafHandle kind;
        std::int32_t x, y;
        float roll = 0.0f;
    };
    // GetGriffPosition at top 2000 and base 800: codes 2 750, 4 and 38 800, 7 and 12 730, 8 900,
    // 20, 37, 47 and 55 60, 29 890, 45 730.
    const Case cases[] = {
        {false, 2, 0, LeafHandle::Knopf, -35, 750},
        {true, 2, 0, LeafHandle::Knopf, 35, 750},
        {false, 4, 0, LeafHandle::Griff215, 0, 800},
        {false, 8, 0, LeafHandle::Bogengriff, 0, 900},
        {true, 7, 0, LeafHandle::Bogengriff, -2, 730},
        {true, 8, 300, LeafHandle::BogengriffChrom, -2, 900 + 300 - 100},
        {false, 12, 0, LeafHandle::Griff250, 0, 730},
        {true, 20, 0, LeafHandle::Stangengriff900, 10, 60},
        {false, 26, 0, LeafHandle::Tuergriff900, 0, 0},
        {true, 26, 0, LeafHandle::Tuergriff900, 0, 0},
        {true, 29, 0, LeafHandle::Griff215Flach, 60, 890},
        {false, 37, 0, LeafHandle::Tuergriff900, 0, 160},
        {false, 37, 300, LeafHandle::Griff250, 0, 830},
        {true, 37, 250, LeafHandle::Tuergriff900, 0, 160},
        {true, 37, 300, LeafHandle::Griff250, 0, 60},
        {false, 38, 0, LeafHandle::Griff215FarbeQuer, -40, 800, 90.0f},
        {true, 38, 0, LeafHandle::Griff215FarbeQuer, 40, 800, 90.0f},
        {true, 45, 300, LeafHandle::Griff250, 0, 730 + 300 - 100},
        {true, 47, 300, LeafHandle::Tuergriff250, 0, 60 + 300},
        {true, 47, 0, LeafHandle::Tuergriff900, 0, 60},
        {true, 55, 250, LeafHandle::Tuergriff900, 0, 160},
        {true, 55, 300, LeafHandle::Griff250, 0, 810},
    };
    ScratchMesh mesh, alone;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.right ? "right" : "left") << " code " << c.code << " bottom " << c.bottom);
        LeafArgs s = Args(c.right);
        s.code = c.code;
        s.bottom = c.bottom;
        BuildLeaf(mesh, s);
        EXPECT_TRUE(MeshAudit(mesh));
        BuildExpected(alone, c.kind, c.right ? Side::Left : Side::Right, c.code);
        ASSERT_GT(alone->polygonCount, 0);
        ASSERT_EQ(mesh->polygonCount, 6 + alone->polygonCount);
        const std::int32_t edge = c.right ? -500 + 8 : 500 - 8;  // the free edge after the move out of 8
        MeshTransform(alone, edge + c.x, c.y, 8, 0.0f, 0.0f, c.roll);
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(7, mesh->polygonCount)), BoxOf(alone)))
            << testing::PrintToString(BoxOfPolygons(mesh, Range(7, mesh->polygonCount)));
    }
}

// Code 7 is the aluminium arch of code 8 on both leaves; the left leaf's inner strip leaves no room for it.
TEST_F(DoorLeafBuilders, ArchedHandleOfCode7) {
    for (bool right : {false, true}) {
        for (bool strip : {false, true}) {
            if (right && strip) continue;
            SCOPED_TRACE(testing::Message() << (right ? "right" : "left") << (strip ? " inner strip" : ""));
            LeafArgs s = Args(right);
            s.code = 7;
            s.innerStrip = strip;
            ScratchMesh mesh;
            BuildLeaf(mesh, s);
            const int leaf = strip ? 12 : 6;
            if (strip) {
                EXPECT_EQ(mesh->polygonCount, leaf);
                continue;
            }
            ASSERT_GT(mesh->polygonCount, leaf);
            for (int p = leaf + 1; p <= mesh->polygonCount; ++p)
                EXPECT_EQ(TextureOf(mesh, p), "ColourTextureTable[3]") << p;
        }
    }
}

// A mirror front takes the short handle of codes 53 to 55 high up on both leaves, also on a leaf at the
// floor; without a mirror a raised left leaf has none.
TEST_F(DoorLeafBuilders, MirrorFrontHandles) {
    ScratchMesh mesh, griff;
    for (bool right : {false, true}) {
        for (std::int32_t bottom : {0, 300}) {
            SCOPED_TRACE(testing::Message() << (right ? "right" : "left") << " bottom " << bottom);
            LeafArgs s = Args(right);
            s.code = 54;
            s.bottom = bottom;
            s.front = FrontTextureTable[2][0];
            BuildLeaf(mesh, s);
            MakeGriff250(griff, Side::Left);
            ASSERT_EQ(mesh->polygonCount, 6 + griff->polygonCount);
            EXPECT_NEAR(BoxOfPolygons(mesh, Range(7, mesh->polygonCount)).minY, 60.0f + (right ? 750 : 770),
                        1e-3f);

            s.front = PanelTextureTable[5];
            BuildLeaf(mesh, s);
            EXPECT_EQ(mesh->polygonCount > 6, right || bottom < 250);
        }
    }
}

// ---- Accessory pictures ---------------------------------------------------------------------------------

// The tie holder, the swivel holder and the inner mirrors hang on the leaf's inner side; on the right leaf
// they are turned to the other side of the hinge. The large mirror starts at 300, or 10 above a raised
// leaf's bottom.
TEST_F(DoorLeafBuilders, AccessoryPicturesOnTheInnerSide) {
    struct Picture {
        std::uint8_t flag;
        void (*make)(TMeshData2&);
        std::int32_t x, y, z;
        const char* texture;
    };
    for (bool right : {false, true}) {
        for (std::int32_t bottom : {0, 250, 251}) {
            SCOPED_TRACE(testing::Message() << (right ? "right" : "left") << " bottom " << bottom);
            const Picture pictures[] = {
                {kLeafTieHolder, MakeKrawattenhalterTuer, 20, 1200, -18, "krawattenhalter.bmp"},
                {kLeafSwivelHolder, MakeGarderobenhalterSchwenkTuer, 20, 1500, -18,
                 "garderobenhalter_sw.bmp"},
                {kLeafInnerMirror1330, MakeInnenspiegel1330, 20, 500, -17, "Spiegel.bmp"},
                {kLeafInnerMirror1600, MakeInnenspiegel1600, 100, bottom < 251 ? 300 : bottom + 10, -17,
                 "Spiegel.bmp"},
            };
            LeafArgs s = Args(right);
            s.bottom = bottom;
            s.flags = kLeafTieHolder | kLeafSwivelHolder | kLeafInnerMirror1330 | kLeafInnerMirror1600;
            ScratchMesh mesh, alone;
            BuildLeaf(mesh, s);
            EXPECT_TRUE(MeshAudit(mesh));
            int polygon = 6;
            for (const Picture& p : pictures) {
                SCOPED_TRACE(p.texture);
                p.make(alone);
                const int count = alone->polygonCount;
                ASSERT_GT(count, 0);
                const TBoundingbox own = BoxOf(alone);
                const TBoundingbox placed = BoxOfPolygons(mesh, Range(polygon + 1, polygon + count));
                // Turned half round on the right leaf; both leaves then move 8 out from their hinge.
                const float minX = right ? -p.x - own.maxX + 8 : own.minX + p.x - 8;
                const float maxX = right ? -p.x - own.minX + 8 : own.maxX + p.x - 8;
                EXPECT_TRUE(
                    NearBox(placed, MakeBox(minX, maxX, own.minY + p.y, own.maxY + p.y, p.z + 8, p.z + 8)))
                    << testing::PrintToString(placed);
                EXPECT_EQ(TextureOf(mesh, polygon + 1), p.texture);
                EXPECT_NEAR(
                    PolygonNormal(mesh->polygons[polygon + 1]).z,
                    right ? -PolygonNormal(alone->polygons[1]).z : PolygonNormal(alone->polygons[1]).z,
                    1e-4f);
                polygon += count;
            }
            EXPECT_EQ(polygon, mesh->polygonCount);
        }
    }
}

// ---- Opening --------------------------------------------------------------------------------------------

// Both leaves open toward the room about their hinge: a quarter turn stands the left leaf along +z with
// its outer face to the left, the right leaf along +z with its outer face to the right.
TEST_F(DoorLeafBuilders, OpenLeavesTurnAboutTheirHinges) {
    struct Case {
        bool right;
        float angle;
        TBoundingbox box;
        TVector face;
    };
    const float s30 = 0.5f, c30 = std::sqrt(3.0f) / 2.0f;
    const Case cases[] = {
        {false, 90, MakeBox(-8, 8, 0, 2000, -8, 492), TVector{-1, 0, 0}},
        {true, 90, MakeBox(-8, 8, 0, 2000, -8, 492), TVector{1, 0, 0}},
        {false, 30, {}, TVector{-s30, 0, c30}},
        {true, 30, {}, TVector{s30, 0, c30}},
        {false, -90, MakeBox(-8, 8, 0, 2000, -492, 8), TVector{1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.right ? "right" : "left") << " angle " << c.angle);
        LeafArgs s = Args(c.right);
        s.angle = c.angle;
        ScratchMesh mesh;
        BuildLeaf(mesh, s);
        EXPECT_TRUE(MeshAudit(mesh));
        EXPECT_TRUE(Near(PolygonNormal(mesh->polygons[2]), c.face, 1e-4f));
        if (c.angle == 90 || c.angle == -90) {
            EXPECT_TRUE(NearBox(BoxOf(mesh), c.box, 1e-2f)) << testing::PrintToString(BoxOf(mesh));
        }
    }

    // Handle and pictures turn with the leaf: opened a quarter, everything lies within a hand's breadth of
    // the hinge line across x.
    for (bool right : {false, true}) {
        LeafArgs s = Args(right);
        s.angle = 90;
        s.code = 29;
        s.flags = kLeafTieHolder | kLeafInnerMirror1600;
        ScratchMesh mesh;
        BuildLeaf(mesh, s);
        EXPECT_TRUE(MeshAudit(mesh));
        const TBoundingbox box = BoxOf(mesh);
        EXPECT_GE(box.minX, -40.0f);
        EXPECT_LE(box.maxX, 40.0f);
        EXPECT_NEAR(box.minZ, -8.0f, 1e-2f);
        EXPECT_GT(box.maxZ, 480.0f);
    }
}

}  // namespace
}  // namespace kv
