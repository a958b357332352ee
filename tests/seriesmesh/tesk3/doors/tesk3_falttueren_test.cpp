// Tests of the Tesk3 folding doors: panels, folding by the door value, strips, handles and pictures.
#include "seriesmesh/tesk3/doors/tesk3_falttueren.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "base/runtime_error.h"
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
using test::TextureName;
using test::TextureOf;

constexpr std::int32_t kW = 1000;
constexpr std::int32_t kH = 2000;

class Tesk3Falttueren : public ::testing::Test {
protected:
    test::TextureTablesScope textures;
    std::unique_ptr<TMeshData2> mesh = std::make_unique<TMeshData2>();

    // A closed door of series 1 in white with front 1 and no handle unless a test says otherwise.
    static Tesk3TuerParams Door() {
        return {
            .H = kH, .W = kW, .series = 1, .innerColour = 26, .frontColour = 2, .frontCode = 1, .ref = 789};
    }
    void Build(const Tesk3TuerParams& door, bool links = true) {
        test::Prefill(*mesh);
        if (links)
            MakeTesk3TuerLinks(*mesh, door);
        else
            MakeTesk3TuerRechts(*mesh, door);
        ASSERT_TRUE(MeshAudit(*mesh));
    }
    // The strips: every polygon in the front colour's trim decor.
    TBoundingbox Strips(std::uint8_t frontColour) const {
        return BoxOfPolygons(*mesh, PolygonsWithTexture(*mesh, ColourEntry(EdgeTextureTable, frontColour)));
    }
};

TEST_F(Tesk3Falttueren, NoHeightOrWidthBuildsNothing) {
    for (bool links : {true, false}) {
        Tesk3TuerParams door = Door();
        door.H = 0;
        Build(door, links);
        EXPECT_EQ(CountsOf(*mesh), (test::MeshCounts{0, 0}));
        door = Door();
        door.W = 1;
        Build(door, links);
        EXPECT_EQ(CountsOf(*mesh), (test::MeshCounts{0, 0}));
    }
}

TEST_F(Tesk3Falttueren, ClosedDoorLaysBothPanelsFlatSideBySide) {
    Build(Door());
    ASSERT_EQ(mesh->polygonCount, 12);
    EXPECT_TRUE(NearBox(BoxOfPolygons(*mesh, Board(1)), MakeBox(-8, kW / 2 - 8, 0, kH, -8, 8)));
    // The second panel hangs on the first one's free edge, its hinge at x W/2.
    EXPECT_TRUE(NearBox(BoxOfPolygons(*mesh, Board(2)), MakeBox(kW / 2 - 8, kW - 8, 0, kH, -8, 8)));
    EXPECT_EQ(TextureOf(*mesh, 1), "ColourTextureTable[26]");  // the inner face
    EXPECT_EQ(TextureOf(*mesh, 2), "ColourTextureTable[2]");   // front 1 without P keeps the decor

    // The right door folds the other way from its hinge.
    Build(Door(), false);
    EXPECT_TRUE(NearBox(BoxOfPolygons(*mesh, Board(1)), MakeBox(8 - kW / 2, 8, 0, kH, -8, 8)));
    EXPECT_TRUE(NearBox(BoxOfPolygons(*mesh, Board(2)), MakeBox(8 - kW, 8 - kW / 2, 0, kH, -8, 8)));
}

TEST_F(Tesk3Falttueren, OpenDoorFoldsThePanelsTogether) {
    Tesk3TuerParams door = Door();
    door.offenheit = 90.0f;
    Build(door);
    // The first panel turns about the hinge to stand at right angles, the second folds back beside it.
    EXPECT_TRUE(NearBox(BoxOfPolygons(*mesh, Board(1)), MakeBox(-8, 8, 0, kH, -8, kW / 2 - 8), 0.01f));
    EXPECT_TRUE(NearBox(BoxOfPolygons(*mesh, Board(2)), MakeBox(8, 24, 0, kH, -8, kW / 2 - 8), 0.01f));
    door.offenheit = 45.0f;
    Build(door, false);
    const TBoundingbox box = BoxOf(*mesh);
    EXPECT_LT(box.minX, 0.0f);
    EXPECT_GT(box.maxZ, 100.0f);
}

TEST_F(Tesk3Falttueren, HandlesByCodeAndSeries) {
    Tesk3TuerParams door = Door();
    Build(door);
    const test::MeshCounts bare = CountsOf(*mesh);
    // Code 12 has a handle on series 59 only.
    door.handleCode = 12;
    Build(door);
    EXPECT_EQ(CountsOf(*mesh), bare);
    door.series = 59;
    Build(door);
    EXPECT_GT(mesh->polygonCount, bare.polygons);
    // Code 3: the capped bowed handle at the first panel's free edge, at its height (min(H - 225, ref)).
    door = Door();
    door.handleCode = 3;
    Build(door);
    const TBoundingbox handle = BoxOfPolygons(*mesh, test::Range(7, mesh->polygonCount - 6));
    EXPECT_NEAR(handle.minY, 789.0f, 1.0f);
    EXPECT_GT(handle.maxZ, 30.0f);  // in front of the face at z 8
    EXPECT_NEAR(handle.maxX, kW / 2 - 8, 30.0f);
}

TEST_F(Tesk3Falttueren, FrontPicturesOfThePanels) {
    struct Case {
        int series, code, type;
        std::string picture;
        bool half, split;
    };
    const Case cases[] = {
        {1, 1, 1, "FrontTextureTable[2][1]", false, false},
        {1, 95, 1, "FrontTextureTable[2][95]", true, true},
        {1, 95, 5, "FrontTextureTable[2][95]", false, true},
        {1, 104, 12, "FrontTextureTable[2][104]", false, false},
        {1, 160, 1, "FrontTextureTable[0][160]", true, false},
        {1, 170, 1, "FrontTextureTable[0][170]", false, false},
        {20, 178, 1, "Spiegel.bmp", false, true},
        {14, 178, 1, "FrontTextureTable[2][178]", true, true},
        {62, 178, 6, "FrontTextureTable[2][178]", false, false},
        {62, 258, 1, "FrontTextureTable[2][258]", false, false},
        {59, 258, 1, "FrontTextureTable[2][258]", true, false},
        {1, 181, 5, "FrontTextureTable[2][181]", false, false},
        {1, 181, 1, "FrontTextureTable[2][181]", true, true},  // no longer an unset picture
        {1, 200, 1, "FrontTextureTable[2][200]", true, true},
        {1, 199, 13, "FrontTextureTable[2][199]", false, false},
        {1, 144, 1, "FrontTextureTable[2][144]", false, true},
        {1, 300, 1, "none", false, false},  // beyond the front table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("series " + std::to_string(c.series) + " front " + std::to_string(c.code));
        for (int side : {4, 5}) {
            const Tesk3FrontBilder f = Tesk3FrontTexturen(static_cast<std::uint8_t>(side), c.series,
                                                          static_cast<std::uint16_t>(c.code), 2, c.type);
            EXPECT_EQ(TextureName(f.picture), c.picture);
            EXPECT_EQ(f.halfFlag, c.half);
            EXPECT_EQ(f.split, c.split);
            EXPECT_EQ(TextureName(f.mirrorPicture), "Spiegel.bmp");
        }
    }
}

TEST_F(Tesk3Falttueren, PanelsShowThePictureWholeOrAsHalves) {
    Tesk3TuerParams door = Door();
    door.frontColour = 26;
    door.frontCode = 160;  // from the colour-free row whatever the colour
    Build(door);
    EXPECT_EQ(TextureOf(*mesh, 2), "FrontTextureTable[0][160]");
    EXPECT_EQ(TextureOf(*mesh, 8), "FrontTextureTable[0][160]");
    // Halves: the first panel shows the right half, the second the left half.
    EXPECT_NEAR(test::CornerUV(*mesh, 2, 3).u, 0.5f, 1e-6f);
    EXPECT_NEAR(test::CornerUV(*mesh, 8, 1).u, 0.5f, 1e-6f);

    // P = 2 on front 1: the mirror on the first panel, the picture on the second.
    door = Door();
    door.P = 2;
    Build(door);
    EXPECT_EQ(TextureOf(*mesh, 2), "Spiegel.bmp");
    EXPECT_EQ(TextureOf(*mesh, 8), "FrontTextureTable[2][1]");
    // Grey mirror fronts with P = 1.
    door.frontCode = 157;
    door.P = 1;
    Build(door);
    EXPECT_EQ(TextureOf(*mesh, 2), "FrontTextureTable[2][157]");
    EXPECT_EQ(TextureOf(*mesh, 8), "FrontTextureTable[2][157]");
}

TEST_F(Tesk3Falttueren, StripsAreCopiedOntoTheSecondPanel) {
    Tesk3TuerParams door = Door();
    door.series = 62;
    door.frontCode = 258;
    Build(door);
    EXPECT_EQ(PolygonsWithTexture(*mesh, ColourEntry(EdgeTextureTable, 2)).size(), 2u * 4 * 6);
    door.series = 48;
    door.frontCode = 108;
    Build(door);
    // Bottom, top, cross board and two uprights on each panel.
    EXPECT_EQ(PolygonsWithTexture(*mesh, ColourEntry(EdgeTextureTable, 2)).size(), 2u * 5 * 6);
    door.flags.A = true;  // P 0 with A: no cross board
    Build(door);
    EXPECT_EQ(PolygonsWithTexture(*mesh, ColourEntry(EdgeTextureTable, 2)).size(), 2u * 4 * 6);
}

TEST_F(Tesk3Falttueren, RightDoorFrameLiesOnItsPanelForEveryP) {
    for (int code : {108, 123, 131, 179}) {
        SCOPED_TRACE(code);
        Tesk3TuerParams door = Door();
        door.series = 48;
        door.frontCode = static_cast<std::uint16_t>(code);
        Build(door, false);
        const TBoundingbox withoutP = Strips(2);
        EXPECT_GE(withoutP.minX, 8.0f - kW);
        for (int p : {1, 2, 3}) {
            door.P = static_cast<std::uint8_t>(p);
            Build(door, false);
            EXPECT_TRUE(NearBox(Strips(2), withoutP)) << "P " << p;
        }
    }
    // The first panel's frame starts 16 in from its outer end.
    Tesk3TuerParams door = Door();
    door.series = 48;
    door.frontCode = 108;
    door.P = 1;
    door.offenheit = 0.0f;
    Build(door, false);
    std::vector<int> first;
    for (int n : PolygonsWithTexture(*mesh, ColourEntry(EdgeTextureTable, 2)))
        if (n <= mesh->polygonCount / 2) first.push_back(n);
    EXPECT_NEAR(BoxOfPolygons(*mesh, first).minX, 16.0f - kW / 2, 1e-3f);
}

TEST_F(Tesk3Falttueren, SizesBeyond32BitsAreRangeErrors) {
    Tesk3TuerParams door = Door();
    door.handleCode = 26;
    door.series = 62;
    door.ref = std::numeric_limits<std::int32_t>::max();
    door.H = std::numeric_limits<std::int32_t>::max();
    EXPECT_THROW(MakeTesk3TuerLinks(*mesh, door), ERangeError);
}

}  // namespace
}  // namespace kv
