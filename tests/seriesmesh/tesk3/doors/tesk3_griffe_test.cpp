// Tests of the Tesk3 handles: the height rule by code and flags, and the handle meshes and their moves.
#include "seriesmesh/tesk3/doors/tesk3_griffe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "mesh/lookups/texture_tables.h"
#include "support/mesh_kit.h"
#include "support/texture_fixture.h"

namespace kv {
namespace {

using test::BoxOf;
using test::BoxOfPolygons;
using test::CountsOf;
using test::MakeBox;
using test::MeshAudit;
using test::NearBox;
using test::PolygonsWithTexture;

TEST(Tesk3GriffPosition, HeightsByCodeLeafAndFlags) {
    struct Case {
        int code, leaf, ref;
        Tesk3GriffFlags flags;
        std::int32_t pos;
    };
    const Tesk3GriffFlags none{};
    const Tesk3GriffFlags a{.A = true};
    const Tesk3GriffFlags ad{.A = true, .D = true};
    const Tesk3GriffFlags all{true, true, true, true};
    const Case cases[] = {
        {8, 200, 700, none, -1},
        {8, 200, 700, a, 140},  // A gives 140 whatever the height
        {8, 2000, 700, a, 140},
        {8, 2000, 700, none, 710},
        {8, 150, 700, none, -245},  // below 200: half the leaf less 320
        {0, 2000, 700, none, 800},
        {0, 700, 700, none, 675},
        {0, 50, 700, none, -1},
        {2, 2000, 700, none, 850},
        {3, 245, 700, none, -1},
        {4, 2000, 700, none, 700},
        {11, 345, 700, all, -1},  // too low: the flags are not applied
        {12, 345, 700, a, -1},
        {45, 345, 700, ad, -1},
        {46, 345, 700, none, -1},
        {11, 2000, 700, ad, 100},  // the last flag decides
        {11, 2000, 700, none, 700},
        {26, 100, 700, none, -1},
        {26, 101, 700, none, 50},
        {76, 100, 700, Tesk3GriffFlags{.C = true}, 780},  // the flags apply even without a handle height
        {29, 1000, 700, none, 250},
        {29, 200, 700, none, -1},
        {73, 1000, 700, a, -20},  // A: half the leaf less 520
        {49, 300, 700, none, 780},
        {50, 200, 700, none, -1},
        {49, 150, 700, Tesk3GriffFlags{.B = true}, 195},
        {1, 2000, 700, all, -1},  // a code without a rule
        {255, 2000, 700, none, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tesk3GriffPosition(static_cast<std::uint8_t>(c.code), c.leaf, c.ref, c.flags), c.pos)
            << "code " << c.code << " leaf " << c.leaf;
}

class Tesk3Griffe : public ::testing::Test {
protected:
    test::TextureTablesScope textures;
    std::unique_ptr<TMeshData2> mesh = std::make_unique<TMeshData2>();
    std::unique_ptr<TMeshData2> other = std::make_unique<TMeshData2>();
};

// Every handle stands upright from y 0 on the leaf face and is moved by its side.
TEST_F(Tesk3Griffe, SideFlagMovesTheHandlesToTheLeafEdge) {
    struct Case {
        const char* name;
        void (*make)(TMeshData2&, Side);
        float withFlag, without;
    };
    const Case cases[] = {
        {"Bogen215", MakeTesk3GriffBogen215, -30, 25},
        {"Stange215", MakeTesk3GriffStange215, -30, 25},
        {"Leiste215", MakeTesk3GriffLeiste215, -30, 25},
        {"Bogen215Kappen", MakeTesk3GriffBogen215Kappen, -4, -1},
        {"Stange215Kappen", MakeTesk3GriffStange215Kappen, -4, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::Prefill(*mesh);
        c.make(*mesh, Side::Right);
        EXPECT_TRUE(MeshAudit(*mesh));
        c.make(*other, Side::Left);
        EXPECT_TRUE(MeshAudit(*other));
        // The feet and the bar (the first pieces) are the same on both sides, moved apart by the moves.
        const TBoundingbox right = BoxOfPolygons(*mesh, test::Range(1, 6));
        const TBoundingbox left = BoxOfPolygons(*other, test::Range(1, 6));
        EXPECT_NEAR(right.minX - c.withFlag, left.minX - c.without, 1e-3f);
        EXPECT_NEAR(BoxOf(*mesh).minY, 0.0f, 1e-3f);
    }
    // The plain ones start on the leaf face (z 0) at the flag's move.
    MakeTesk3GriffLeiste215(*mesh, Side::Right);
    EXPECT_TRUE(NearBox(BoxOf(*mesh), MakeBox(-30, -10, 0, 215, 0, 21)));
}

TEST_F(Tesk3Griffe, ShortHandleOfAnUnknownCodeIsEmptyAndUnmoved) {
    test::Prefill(*mesh);
    MakeTesk3GriffKurz(*mesh, Side::Right, 26, 45);
    EXPECT_EQ(CountsOf(*mesh), (test::MeshCounts{0, 0}));
    MakeTesk3GriffKurzCode(*mesh, Side::Left, 26, 31);
    EXPECT_EQ(CountsOf(*mesh), (test::MeshCounts{0, 0}));
    // Code 44 is the three-part bar in the colour.
    MakeTesk3GriffKurz(*mesh, Side::Left, 26, 44);
    EXPECT_FALSE(PolygonsWithTexture(*mesh, ColourTexture(26)).empty());
    EXPECT_TRUE(NearBox(BoxOf(*mesh), MakeBox(25, 45, 0, 215, 0, 26)));
}

TEST_F(Tesk3Griffe, LongRodHandlesMoveTheSameWayOnEitherSide) {
    struct Case {
        int code;
        float top;  // the upper foot's end
    };
    for (const Case& c : {Case{36, 975 + 15}, Case{34, 900}, Case{99, 975 + 15}}) {
        const int code = c.code;
        SCOPED_TRACE(code);
        MakeTesk3GriffLang(*mesh, Side::Right, 26, static_cast<std::uint8_t>(code));
        MakeTesk3GriffLang(*other, Side::Left, 26, static_cast<std::uint8_t>(code));
        EXPECT_TRUE(MeshAudit(*mesh));
        EXPECT_TRUE(test::SameMesh(*mesh, *other));
        // The feet 5 wide from x 0, the rod of radius 10 at z 40, all moved by (-40, 50, 0).
        EXPECT_TRUE(NearBox(BoxOf(*mesh), MakeBox(-50, -30, 50, c.top + 50, 0, 50), 0.5f))
            << ::testing::PrintToString(BoxOf(*mesh));
    }
    // An unknown code shows the chrome rod.
    MakeTesk3GriffLang(*mesh, Side::Right, 26, 99);
    EXPECT_FALSE(PolygonsWithTexture(*mesh, ChromTexture).empty());
    // A flat bar design moves by the side.
    MakeTesk3GriffLang(*mesh, Side::Right, 26, 26);
    EXPECT_TRUE(NearBox(BoxOf(*mesh), MakeBox(-30, -10, 0, 900, 0, 21)));
}

TEST_F(Tesk3Griffe, BentLongHandleKeepsItsRodBesideTheFeetWithoutTheSideFlag) {
    for (int code : {26, 27, 34, 47, 48}) {
        SCOPED_TRACE(code);
        MakeTesk3GriffLangGebogen(*mesh, Side::Right, 26, static_cast<std::uint8_t>(code));
        MakeTesk3GriffLangGebogen(*other, Side::Left, 26, static_cast<std::uint8_t>(code));
        EXPECT_TRUE(MeshAudit(*mesh));
        EXPECT_TRUE(MeshAudit(*other));
        // The same pieces on both sides.
        EXPECT_EQ(CountsOf(*mesh), CountsOf(*other));
        // The rod stands upright beside the feet on either side: the handle spans the same heights and
        // depths, and its width differs only by the end caps' side.
        const TBoundingbox right = BoxOf(*mesh);
        const TBoundingbox left = BoxOf(*other);
        EXPECT_NEAR(right.minY, 50.0f, 1e-3f);
        EXPECT_NEAR(left.minY, right.minY, 1e-3f);
        EXPECT_NEAR(left.maxY, right.maxY, 1e-3f);
        EXPECT_NEAR(left.minZ, right.minZ, 1e-3f);
        EXPECT_NEAR(left.maxZ, right.maxZ, 1e-3f);
        EXPECT_NEAR(left.maxX - left.minX, right.maxX - right.minX, 5.0f);
    }
    MakeTesk3GriffLangGebogen(*mesh, Side::Right, 26, 99);
    EXPECT_EQ(CountsOf(*mesh), (test::MeshCounts{0, 0}));
}

TEST_F(Tesk3Griffe, SmallHandlesPassTheAudit) {
    for (auto make : {MakeTesk3GriffLeiste215Quer, MakeTesk3GriffBogen115, MakeTesk3Griff250, MakeTesk3Knopf,
                      MakeTesk3Muschelgriff}) {
        test::Prefill(*mesh);
        make(*mesh);
        EXPECT_TRUE(MeshAudit(*mesh));
        EXPECT_GT(mesh->polygonCount, 0);
    }
    // Laid crosswise: the 215 bar runs along x.
    MakeTesk3GriffDreiteiligQuer(*mesh, 26);
    const TBoundingbox box = BoxOf(*mesh);
    EXPECT_NEAR(box.maxX - box.minX, 215.0f, 1e-3f);
}

}  // namespace
}  // namespace kv
