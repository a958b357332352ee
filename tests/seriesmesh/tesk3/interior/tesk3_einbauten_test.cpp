// Tests of the Tesk3 interior pieces: shelf edges, half division, rotating basket and tray, drawer insert,
// tipped wire shelf, lift, pull-outs and hanger holders.
#include "seriesmesh/tesk3/interior/tesk3_einbauten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "mesh/interior/shelf_builders.h"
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
using test::PolygonsWithTexture;

// Builds single interior pieces at fixed sizes and checks where their parts lie. A test calls one
// builder, audits the mesh, then picks polygons by texture, by height band (Within) or by downward
// faces (Floors) and compares their boxes with worked-out positions. The second mesh holds a
// reference piece, whose polygon count or digest the tested mesh must match.
class Tesk3Einbauten : public ::testing::Test {
protected:
    test::TextureTablesScope textures;
    std::unique_ptr<TMeshData2> mesh = std::make_unique<TMeshData2>();
    std::unique_ptr<TMeshData2> other = std::make_unique<TMeshData2>();

    // The polygons whose corners all lie within y lo..hi.
    std::vector<int> Within(float lo, float hi) const {
        std::vector<int> found;
        for (int p = 1; p <= mesh->polygonCount; ++p) {
            const TBoundingbox b = BoxOfPolygons(*mesh, {p});
            // The slack of 0.01 absorbs rounding and lets a band without thickness, such as 20 to
            // 20, still find the flat faces at that height.
            if (b.minY >= lo - 0.01f && b.maxY <= hi + 0.01f) found.push_back(p);
        }
        return found;
    }
    // The heights of the downward faces in the texture: where the boards of that texture lie.
    std::set<int> Floors(TextureId texture) const {
        std::set<int> ys;
        // A board shows its height through its underside, so only faces pointing straight down
        // count. Rounding and the set merge boards lying at the same height into one entry.
        for (const int p : PolygonsWithTexture(*mesh, texture))
            if (mesh->polygons[p].ny < -0.99f)
                ys.insert(static_cast<int>(std::lround(BoxOfPolygons(*mesh, {p}).minY)));
        return ys;
    }
};

TEST_F(Tesk3Einbauten, ShelfEdgesByKind) {
    const TextureId board = ColourTexture(2);
    struct Case {
        int kind, polygons;
        TBoundingbox box;
    };
    // The polygon counts are whole six-sided boxes: 12 is two, 18 is three. A box top of 38 on a
    // board 22 thick means that an edge stands 16 above it, while kind 3 stays flush. Kinds 2 and
    // 7 must leave an empty mesh although it was prefilled.
    const Case cases[] = {
        {0, 12, MakeBox(0, 800, 0, 38, 0, 500)}, {1, 12, MakeBox(0, 800, 0, 38, 0, 500)},
        {3, 18, MakeBox(0, 800, 0, 22, 0, 500)}, {4, 18, MakeBox(0, 800, 0, 38, 0, 500)},
        {2, 0, MakeBox(0, 0, 0, 0, 0, 0)},       {7, 0, MakeBox(0, 0, 0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        test::Prefill(*mesh);
        MakeTesk3Fachboden(*mesh, 800, 500, 22, c.kind, board);
        ASSERT_TRUE(MeshAudit(*mesh));
        EXPECT_EQ(mesh->polygonCount, c.polygons) << c.kind;
        EXPECT_TRUE(NearBox(BoxOf(*mesh), c.box)) << c.kind;
    }
    // Kind 1 puts the aluminium strip at the right end, kind 0 at the left.
    MakeTesk3Fachboden(*mesh, 800, 500, 22, 1, board);
    // The strip is 8 wide, so at the right end it starts at 800 - 8 = 792 and at the left end it
    // stops at 8.
    EXPECT_FLOAT_EQ(BoxOfPolygons(*mesh, PolygonsWithTexture(*mesh, Aluminium())).minX, 792.0f);
    MakeTesk3Fachboden(*mesh, 800, 500, 22, 0, board);
    EXPECT_FLOAT_EQ(BoxOfPolygons(*mesh, PolygonsWithTexture(*mesh, Aluminium())).maxX, 8.0f);
}

TEST_F(Tesk3Einbauten, TheHalfDivisionsShelvesAndRail) {
    MakeTesk3Einteilung12(*mesh, 1000, 500, 1482, 2);
    ASSERT_TRUE(MeshAudit(*mesh));
    // The middle side stands from the floor; the boards lie at quarters of the height taken whole.
    EXPECT_EQ(Floors(ColourTexture(2)), (std::set<int>{0, 370, 740, 1110}));
    const TBoundingbox stange = BoxOfPolygons(*mesh, PolygonsWithTexture(*mesh, ChromTexture));
    // The rail's axis hangs 100 below the division's height: 1482 - 100 = 1382.
    EXPECT_NEAR((stange.minY + stange.maxY) / 2, 1382.0f, 0.01f);
    EXPECT_NEAR(stange.maxX, 492.0f, 0.01f) << "the rail reaches the middle side";
}

TEST_F(Tesk3Einbauten, TheRotatingBasketsCrossesAndTrays) {
    MakeTesk3Drehkorb(*mesh, 1482, 2, 0);
    ASSERT_TRUE(MeshAudit(*mesh));
    // The first cross lies 350 below the height, 1482 - 350 = 1132, and the next 300 lower at 832.
    // With two crosses asked for, the band at 532 must stay empty. Equal polygon counts in both
    // bands show that the crosses are alike.
    const std::size_t kreuz = Within(1132, 1152).size();
    EXPECT_GT(kreuz, 0u);
    EXPECT_EQ(Within(832, 852).size(), kreuz);
    EXPECT_TRUE(Within(532, 552).empty());
    EXPECT_FLOAT_EQ(BoxOf(*mesh).maxY, 1482.0f);
    // Trays at the same levels, as long as they stay above the floor.
    MakeTesk3Drehkorb(*mesh, 700, 1, 5);
    ASSERT_TRUE(MeshAudit(*mesh));
    MakeTesk3Drehteller(*other, 250, 100, 32);
    // Taken now because other is used again for the next build, the same basket without trays,
    // which serves as the base of the comparison.
    const int teller = other->polygonCount;
    MakeTesk3Drehkorb(*other, 700, 1, 0);
    // Five trays are asked for, but the levels run 700 - 350 = 350, then 50, then -250, so the
    // third and later ones would lie below the floor and are dropped.
    EXPECT_EQ(mesh->polygonCount, other->polygonCount + 2 * teller) << "trays at 350 and 50 only";
}

TEST_F(Tesk3Einbauten, TheTrayIsClosedOnTopOnItsAxle) {
    MakeTesk3Drehteller(*mesh, 250, 100, 32);
    ASSERT_TRUE(MeshAudit(*mesh));
    EXPECT_TRUE(NearBox(BoxOf(*mesh), MakeBox(-250, 250, 0, 40, -250, 250), 0.5f));
    int oben = 0;
    // The tray is a flat disc at half the axle's height of 40, so the band from 20 to 20 catches
    // the disc and leaves out the axle's sides.
    for (const int p : Within(20, 20))
        if (mesh->polygons[p].ny > 0.99f) ++oben;
    EXPECT_GT(oben, 0) << "the top faces up";
}

TEST_F(Tesk3Einbauten, TheDrawerInsertBySubKind) {
    TTesk3Zubehoer row;
    row.SetZubehoername(86);
    row.SetBreiteN(100);
    row.SetFarbe(2);
    row.SetBeschreibung(65);
    MakeTesk3Einteilung(*mesh, 500, 450, 1000, 0, row);
    ASSERT_TRUE(MeshAudit(*mesh));
    std::set<int> boards;
    for (const int y : Floors(ColourTexture(2)))
        if (y > 0) boards.insert(y);
    // A third of 1000 taken whole is 333, and twice that is 666, not 667. The loop above drops
    // undersides on the floor, which would otherwise add a 0.
    EXPECT_EQ(boards, (std::set<int>{333, 500, 666, 1000}))
        << "two half boards, the half board at 500, the top";
    const TBoundingbox front = BoxOfPolygons(*mesh, PolygonsWithTexture(*mesh, TexlineHellTexture));
    EXPECT_FLOAT_EQ(front.maxY - front.minY, 500.0f);
    // A sub-kind the builder does not know must leave the mesh exactly as it was, prefilled
    // content included. This differs from the shelf builder, which empties the mesh for an unknown
    // kind.
    for (const int unbekannt : {0, 47, 67}) {
        test::Prefill(*mesh);
        const std::string vorher = test::MeshDigest(*mesh);
        row.SetBeschreibung(static_cast<std::uint8_t>(unbekannt));
        MakeTesk3Einteilung(*mesh, 500, 450, 1000, 0, row);
        EXPECT_EQ(test::MeshDigest(*mesh), vorher) << unbekannt;
    }
}

TEST_F(Tesk3Einbauten, TheWireShelfIsItsTwoFacesTipped) {
    MakeTesk3Gitterboden(*mesh, 625, 400);
    ASSERT_TRUE(MeshAudit(*mesh));
    ASSERT_EQ(mesh->polygonCount, 2);
    float u = 0.0f;
    // Taking the largest u of the four corners keeps the check independent of the corner at which
    // the polygon starts.
    for (int k = 1; k <= 4; ++k) u = std::max(u, test::CornerUV(*mesh, 1, k).u);
    EXPECT_FLOAT_EQ(u, 2.078125f);
    const TBoundingbox box = BoxOf(*mesh);
    // A shelf 400 deep tipped by 20 degrees rises by 400 x 0.342, about 136.8.
    EXPECT_NEAR(box.maxY - box.minY, 400.0f * std::sin(20.0f * 3.14159265f / 180.0f), 0.5f);
}

TEST_F(Tesk3Einbauten, TheLiftIsTheGeneralLiftAtItsHeightInBlack) {
    MakeTesk3Kleiderlift(*mesh, 984, 1000);
    ASSERT_TRUE(MeshAudit(*mesh));
    EXPECT_FALSE(PolygonsWithTexture(*mesh, SchwarzGlattTexture).empty());
    EXPECT_NEAR(BoxOf(*mesh).maxY, 1025.0f, 0.01f) << "the cubes round the top bar at 1000";
    // The general lift is the same piece at 840 in graphite.
    MakeKleiderlift(*mesh, 984);
    MakeKleiderlift(*other, 984, 840, ColourTexture(16));
    // Equal digests tie the short call to the full one, so a change to the default height or
    // colour of the general lift shows up here.
    EXPECT_EQ(test::MeshDigest(*mesh), test::MeshDigest(*other));
}

TEST_F(Tesk3Einbauten, PullOutsAndHolders) {
    MakeTesk3Hosenauszug(*mesh, 800, 500);
    ASSERT_TRUE(MeshAudit(*mesh));
    // The frame takes 32 less than the depth given: 500 - 32 = 468.
    EXPECT_TRUE(NearBox(BoxOf(*mesh), MakeBox(0, 800, 0, 26, 0, 468), 0.5f)) << "rods stay within the frame";
    MakeTesk3HosenauszugMitFachboden(*mesh, 800, 500);
    ASSERT_TRUE(MeshAudit(*mesh));
    EXPECT_NEAR(BoxOf(*mesh).minY, -200.0f, 0.01f);
    EXPECT_NEAR(BoxOf(*mesh).maxY, -152.0f, 0.01f) << "the board on top";

    // Hanger holders at k x width / (count + 1) under the shelf.
    MeshClear(*mesh);
    PlaceTesk3Kleiderbuegelhalter(*mesh, 3, 984, 500);
    ASSERT_TRUE(MeshAudit(*mesh));
    MakeTesk3Kleiderbuegelhalter(*other);
    const int einer = other->polygonCount;
    // This count holds only if the mesh starts empty, hence the clearing before the holders are
    // placed.
    ASSERT_EQ(mesh->polygonCount, 3 * einer);
    for (int k = 0; k < 3; ++k) {
        // The holders are written one after another and polygon numbers start at 1, so holder k
        // owns the numbers k x einer + 1 to (k + 1) x einer.
        const TBoundingbox b = BoxOfPolygons(*mesh, test::Range(k * einer + 1, (k + 1) * einer));
        // For three holders in 984 the places are 246, 492 and 738; the left edge of a holder lies
        // 10 before its place.
        EXPECT_NEAR(b.minX + 10.0f, static_cast<float>((k + 1) * 984 / 4), 0.5f) << k;
        EXPECT_LE(b.maxY, 0.0f);
        EXPECT_NEAR(b.maxZ, 500.0f, 0.01f);
    }
}

}  // namespace
}  // namespace kv
