// Tests of the Tesk3 hinged door leaves: body, series 20 fronts, faces and strips by series and front,
// plinth, handles, accessory pictures and the turn by the door value.
#include "seriesmesh/tesk3/doors/tesk3_tuerfronten.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mesh/core/mesh_data.h"
#include "mesh/lookups/texture_tables.h"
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
using test::NearBox;
using test::PolygonsWithTexture;
using test::TextureOf;

constexpr std::int32_t kV = 500;
constexpr std::int32_t kH = 2000;

class Tesk3Tuerfronten : public ::testing::Test {
protected:
    test::TextureTablesScope textures;
    std::unique_ptr<TMeshData2> mesh = std::make_unique<TMeshData2>();
    std::unique_ptr<TMeshData2> other = std::make_unique<TMeshData2>();

    // A closed plain leaf of series 1 in white with a texline inside, no handle, no accessories.
    static Tesk3DrehtuerParams Leaf(int series = 1, int front = 1) {
        return {.series = static_cast<std::uint8_t>(series),
                .H = kH,
                .V = kV,
                .innerColour = 26,
                .frontColour = 2,
                .frontCode = static_cast<std::uint16_t>(front),
                .handleCode = 99,
                .ref = 700};
    }
    static void Build(TMeshData2& m, const Tesk3DrehtuerParams& leaf, bool links) {
        test::Prefill(m);
        if (links)
            MakeTesk3TuerfrontLinks(m, leaf);
        else
            MakeTesk3TuerfrontRechts(m, leaf);
        ASSERT_TRUE(MeshAudit(m));
    }
    std::vector<int> Strips() const { return PolygonsWithTexture(*mesh, ColourEntry(EdgeTextureTable, 2)); }
};

TEST_F(Tesk3Tuerfronten, NoHeightOrWidthBuildsNothing) {
    for (bool links : {true, false}) {
        Tesk3DrehtuerParams leaf = Leaf();
        leaf.H = 0;
        Build(*mesh, leaf, links);
        EXPECT_EQ(CountsOf(*mesh), (test::MeshCounts{0, 0}));
        leaf = Leaf();
        leaf.V = -5;
        Build(*mesh, leaf, links);
        EXPECT_EQ(CountsOf(*mesh), (test::MeshCounts{0, 0}));
    }
}

TEST_F(Tesk3Tuerfronten, ClosedLeavesHangOnTheirHingeLine) {
    Build(*mesh, Leaf(), true);
    EXPECT_TRUE(NearBox(BoxOf(*mesh), MakeBox(-8, kV - 8, 0, kH, -8, 8)));
    EXPECT_EQ(TextureOf(*mesh, 1), "ColourTextureTable[26]");  // the inner face
    EXPECT_EQ(TextureOf(*mesh, 2), "FrontTextureTable[2][1]");
    Build(*mesh, Leaf(), false);
    EXPECT_TRUE(NearBox(BoxOf(*mesh), MakeBox(8 - kV, 8, 0, kH, -8, 8)));
}

TEST_F(Tesk3Tuerfronten, OpenLeafStandsAtRightAngles) {
    Tesk3DrehtuerParams leaf = Leaf();
    leaf.offenheit = 90.0f;
    Build(*mesh, leaf, true);
    EXPECT_TRUE(NearBox(BoxOf(*mesh), MakeBox(-8, 8, 0, kH, -8, kV - 8), 0.01f));
    Build(*mesh, leaf, false);
    EXPECT_TRUE(NearBox(BoxOf(*mesh), MakeBox(-8, 8, 0, kH, -8, kV - 8), 0.01f));
}

TEST_F(Tesk3Tuerfronten, Series20ShowsFront178AsFront1) {
    for (bool glass : {false, true}) {
        Tesk3DrehtuerParams leaf = Leaf(20, 178);
        leaf.glass = glass;
        Build(*mesh, leaf, true);
        leaf.frontCode = 1;
        Build(*other, leaf, true);
        EXPECT_TRUE(test::SameMesh(*mesh, *other)) << "glass " << glass;
    }
    // The glass leaf of front 1 is glass all over.
    Tesk3DrehtuerParams leaf = Leaf(20, 178);
    leaf.glass = true;
    Build(*mesh, leaf, true);
    EXPECT_EQ(PolygonsWithTexture(*mesh, GlasTexture).size(), 6u);
    for (int n = 1; n <= 6; ++n) EXPECT_TRUE(mesh->polygons[n].flags & kPolygonGlass);
    // Elsewhere front 178 with glass is two stiles around a glass pane.
    leaf.series = 1;
    Build(*mesh, leaf, true);
    EXPECT_EQ(PolygonsWithTexture(*mesh, GlasTexture).size(), 6u);
    EXPECT_TRUE(NearBox(BoxOfPolygons(*mesh, PolygonsWithTexture(*mesh, GlasTexture)),
                        MakeBox(42, kV - 58, 0, kH, -8, 8)));
}

TEST_F(Tesk3Tuerfronten, FacesAndStripsBySeriesAndFront) {
    // Series 62, front 84: the left leaf shows the picture without strips, the right one inside F157r.
    Build(*mesh, Leaf(62, 84), true);
    EXPECT_EQ(TextureOf(*mesh, 2), "FrontTextureTable[2][84]");
    EXPECT_TRUE(Strips().empty());
    Build(*mesh, Leaf(62, 84), false);
    EXPECT_EQ(TextureOf(*mesh, 2), "FrontTextureTable[2][84]");
    EXPECT_EQ(Strips().size(), 4u * 6);
    EXPECT_EQ(PolygonsWithTexture(*mesh, ColourTexture(18)).size(), 4u * 6);  // the grey lines
    EXPECT_TRUE(NearBox(BoxOfPolygons(*mesh, Strips()), MakeBox(8 - kV, 8, 0, kH, 8, 12)));

    // Series 59, front 90: R20x5 on the left leaf, neither picture nor strips on the right one.
    Build(*mesh, Leaf(59, 90), true);
    EXPECT_EQ(TextureOf(*mesh, 2), "FrontTextureTable[2][90]");
    EXPECT_EQ(Strips().size(), 7u * 6);
    Build(*mesh, Leaf(59, 90), false);
    EXPECT_EQ(TextureOf(*mesh, 2), "ColourTextureTable[2]");
    EXPECT_TRUE(Strips().empty());

    // The mirror flag: series 1, front 104 shows the mirror between two S36 uprights and grey lines.
    Tesk3DrehtuerParams leaf = Leaf(1, 104);
    leaf.mirror = true;
    Build(*mesh, leaf, true);
    EXPECT_EQ(TextureOf(*mesh, 2), "Spiegel.bmp");
    EXPECT_EQ(Strips().size(), 2u * 6);
    // Front 108 without A adds the cross board to R36.
    Build(*mesh, Leaf(1, 108), true);
    EXPECT_EQ(Strips().size(), 5u * 6);
    leaf = Leaf(1, 108);
    leaf.flags.A = true;
    Build(*mesh, leaf, true);
    EXPECT_EQ(Strips().size(), 4u * 6);
}

TEST_F(Tesk3Tuerfronten, EveryStripLiesOnItsLeaf) {
    for (int series : {1, 2, 3, 14, 53, 62, 70}) {
        for (int front : {1, 90, 104, 108, 109, 157, 158, 178, 199, 258}) {
            for (bool mirror : {false, true}) {
                for (bool links : {true, false}) {
                    SCOPED_TRACE("series " + std::to_string(series) + " front " + std::to_string(front) +
                                 (mirror ? " mirror" : "") + (links ? " left" : " right"));
                    Tesk3DrehtuerParams leaf = Leaf(series, front);
                    leaf.mirror = mirror;
                    Build(*mesh, leaf, links);
                    std::vector<int> strips = Strips();
                    for (int n : PolygonsWithTexture(*mesh, WeissTexture)) strips.push_back(n);
                    if (strips.empty()) continue;
                    const TBoundingbox body = BoxOfPolygons(*mesh, Board(1));
                    const TBoundingbox box = BoxOfPolygons(*mesh, strips);
                    EXPECT_GE(box.minX, body.minX - 1e-3f);
                    EXPECT_LE(box.maxX, body.maxX + 1e-3f);
                }
            }
        }
    }
}

TEST_F(Tesk3Tuerfronten, Series3InlaysLieAgainstTheUprights) {
    for (bool links : {true, false}) {
        Build(*mesh, Leaf(3, 95), links);
        const std::vector<int> inlays = PolygonsWithTexture(*mesh, WeissTexture);
        ASSERT_EQ(inlays.size(), 12u);
        const std::vector<int> uprights = Strips();
        ASSERT_EQ(uprights.size(), 12u);
        const float shift = links ? -8.0f : 8.0f;
        const float left = links ? 0.0f : -kV;
        // Uprights 48 wide at the outer edge and 52 in from the other; inlays 16 wide inside them.
        EXPECT_TRUE(NearBox(BoxOfPolygons(*mesh, test::Range(inlays[0], inlays[0] + 5)),
                            MakeBox(left + 48 + shift, left + 64 + shift, 0, kH, 8, 13)));
        EXPECT_TRUE(NearBox(BoxOfPolygons(*mesh, test::Range(inlays[6], inlays[6] + 5)),
                            MakeBox(left + kV - 68 + shift, left + kV - 52 + shift, 0, kH, 8, 13)));
    }
    // With A on an overlap leaf one upright and one inlay.
    Tesk3DrehtuerParams leaf = Leaf(3, 95);
    leaf.flags.A = true;
    leaf.stripLeaf = true;
    Build(*mesh, leaf, true);
    EXPECT_EQ(PolygonsWithTexture(*mesh, WeissTexture).size(), 6u);
}

TEST_F(Tesk3Tuerfronten, HandlesOnTheLeaves) {
    // Code 2, the shell handle, on a plain leaf but not on an overlap leaf.
    Tesk3DrehtuerParams leaf = Leaf();
    leaf.stripLeaf = true;
    Build(*mesh, leaf, true);
    const test::MeshCounts bare = CountsOf(*mesh);
    leaf.handleCode = 2;
    Build(*mesh, leaf, true);
    EXPECT_EQ(CountsOf(*mesh), bare);
    leaf.stripLeaf = false;
    Build(*mesh, leaf, true);
    Build(*other, Leaf(), true);
    EXPECT_GT(mesh->polygonCount, other->polygonCount);
    // The overlap strip stands behind the free edge, reaching 14 beyond it.
    leaf = Leaf();
    leaf.stripLeaf = true;
    Build(*mesh, leaf, true);
    EXPECT_TRUE(NearBox(BoxOfPolygons(*mesh, Board(2)), MakeBox(kV - 14, kV + 6, 0, kH, -12, -8)));

    // Code 3 stands at the free edge at min(H - 225, ref).
    for (bool links : {true, false}) {
        leaf = Leaf();
        leaf.handleCode = 3;
        Build(*mesh, leaf, links);
        const TBoundingbox handle = BoxOfPolygons(*mesh, test::Range(7, mesh->polygonCount));
        EXPECT_NEAR(handle.minY, 700.0f, 1.0f);
        EXPECT_GT(handle.maxZ, 8.0f);
        EXPECT_NEAR(links ? handle.maxX : handle.minX, links ? kV - 8 : 8 - kV, 40.0f);
    }
}

TEST_F(Tesk3Tuerfronten, PlinthAndAccessoryPictures) {
    Tesk3DrehtuerParams leaf = Leaf();
    leaf.plinth = true;
    Build(*mesh, leaf, true);
    EXPECT_NEAR(BoxOfPolygons(*mesh, Board(1)).minY, 74.0f, 1e-3f);
    EXPECT_TRUE(NearBox(BoxOfPolygons(*mesh, Board(2)), MakeBox(-8, kV - 8, 0, 96, -12, -8)));
    EXPECT_EQ(TextureOf(*mesh, 8), "ColourTextureTable[2]");  // its top face in the front colour

    leaf = Leaf();
    leaf.tieHolder = leaf.innerMirror = leaf.garmentHolder = true;
    for (bool links : {true, false}) {
        Build(*mesh, leaf, links);
        for (TextureId picture : {KrawattenhalterTexture, SpiegelTexture, GarderobenhalterSwTexture}) {
            const std::vector<int> polygons = PolygonsWithTexture(*mesh, picture);
            ASSERT_EQ(polygons.size(), 1u);
            // On the inner face, behind the leaf.
            EXPECT_LT(BoxOfPolygons(*mesh, polygons).maxZ, -8.0f);
        }
        const TBoundingbox mirror = BoxOfPolygons(*mesh, PolygonsWithTexture(*mesh, SpiegelTexture));
        EXPECT_NEAR(mirror.minY, 700.0f, 1e-3f);  // from the reference height up
        EXPECT_NEAR(mirror.maxY, 2030.0f, 1e-3f);
        EXPECT_TRUE(links ? mirror.minX > -8.0f : mirror.maxX < 8.0f);  // on the leaf, turned with it
    }
    MakeTesk3InnenspiegelBild(*mesh);
    EXPECT_TRUE(NearBox(BoxOf(*mesh), MakeBox(0, 310, 0, 1330, 0, 0)));
}

}  // namespace
}  // namespace kv
