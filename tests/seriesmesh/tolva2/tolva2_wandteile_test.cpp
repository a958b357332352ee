// Tests of the Tolva2 wall shelves, wall mirrors and placeholder.
#include "seriesmesh/tolva2/tolva2_wandteile.h"

#include <gtest/gtest.h>

#include <memory>

#include "mesh/lookups/texture_tables.h"
#include "seriesmesh/tolva2/tolva2_mesh.h"
#include "support/catalogue_fixture.h"
#include "support/hooks_scope.h"
#include "support/mesh_kit.h"
#include "support/texture_fixture.h"
#include "support/tolva2_kit.h"

namespace kv {
namespace {

using test::BoxOf;
using test::BoxOfPolygons;
using test::MakeBox;
using test::NearBox;
using test::PolygonsWithTexture;

// Fixture for the wall parts, whose tests differ in a few fields and so pass those straight to
// Build.
class Tolva2Wandteile : public test::Tolva2BuildTest {
protected:
    // This Build hides the overloads of the base class within the fixture. The qualified call is
    // needed, as the plain name would find this method again.
    void Build(const test::Fields& fields) { Tolva2BuildTest::Build(test::Tolva2Row(fields)); }
};

TEST_F(Tolva2Wandteile, ShelvesHangAtTheirHeights) {
    Build({{"Artikelname", 19}, {"Beschreibung", 76}, {"AufsatzOffset", 80}, {"HoeheN", 30}, {"TiefeN", 25}});
    // Three boards of six faces. HoeheN 30 and TiefeN 25 give a shelf 300 high and 250 deep, hung
    // with its lower edge at 1300.
    EXPECT_EQ(mesh->polygonCount, 18) << "a back board and two shelves";
    EXPECT_TRUE(NearBox(box, MakeBox(0, 800, 1300, 1600, 0, 250)));
    // Open at the front: nothing of the back board reaches past z 30, the shelves do.
    EXPECT_TRUE(NearBox(BoxOfPolygons(*mesh, test::Board(1)), MakeBox(0, 800, 1300, 1600, 0, 30)));
    // The shelves are 30 thick and start at z 30, directly in front of the back board, so the two
    // do not overlap.
    EXPECT_TRUE(NearBox(BoxOfPolygons(*mesh, test::Board(2)), MakeBox(0, 800, 1350, 1380, 30, 250)));
    EXPECT_TRUE(NearBox(BoxOfPolygons(*mesh, test::Board(3)), MakeBox(0, 800, 1520, 1550, 30, 250)));
    // Just the style differs from the first shelf. The box stays the same, so the polygon count
    // has to tell the closed block from the open shelf.
    Build({{"Artikelname", 19}, {"Beschreibung", 3}, {"AufsatzOffset", 80}, {"HoeheN", 30}, {"TiefeN", 25}});
    EXPECT_EQ(mesh->polygonCount, 6) << "one closed block";
    EXPECT_TRUE(NearBox(box, MakeBox(0, 800, 1300, 1600, 0, 250)));
    // Kind 20 is a glass board that hangs lower, at 800, and is as thick as its HoeheN: 1 cm gives
    // 800 to 810.
    Build({{"Artikelname", 20}, {"AufsatzOffset", 80}, {"HoeheN", 1}, {"TiefeN", 25}});
    EXPECT_EQ(PolygonsWithTexture(*mesh, GlasTexture).size(), 6u);
    EXPECT_TRUE(NearBox(box, MakeBox(0, 800, 800, 810, 0, 250)));
}

TEST_F(Tolva2Wandteile, MirrorsByWidth) {
    for (const int breite : {58, 88, 96}) {
        SCOPED_TRACE(breite);
        Build({{"Artikelname", 21}, {"AufsatzOffset", breite}, {"HoeheN", 100}, {"TiefeN", 3}});
        // Nine polygons of frame in colour 9 and one mirror face make ten.
        ASSERT_EQ(mesh->polygonCount, 10);
        const float w = static_cast<float>(breite * 10);
        EXPECT_TRUE(NearBox(box, MakeBox(0, w, 1200, 2200, 0, 30)));
        const std::vector<int> glas = PolygonsWithTexture(*mesh, SpiegelTexture);
        ASSERT_EQ(glas.size(), 1u);
        // The mirror is a flat face on the front plane, z 30, set in by 40 on each of its four
        // sides.
        EXPECT_TRUE(NearBox(BoxOfPolygons(*mesh, glas), MakeBox(40, w - 40, 1240, 2160, 30, 30)));
        // The picture's frame is cut off at the lower corners; the upper ones keep 1 and 0.
        EXPECT_FLOAT_EQ(test::CornerUV(*mesh, glas[0], 1).u, 80.0f / w);
        // At width 580 the lower corners lie at 80 / 580 = 0.138 and 0.862. The cut is twice the
        // 40 of the frame and depends on the width, so it has to be worked out anew for each
        // mirror.
        EXPECT_FLOAT_EQ(test::CornerUV(*mesh, glas[0], 2).u, 1.0f - 80.0f / w);
        EXPECT_FLOAT_EQ(test::CornerUV(*mesh, glas[0], 3).u, 1.0f);
        EXPECT_FLOAT_EQ(test::CornerUV(*mesh, glas[0], 4).u, 0.0f);
        EXPECT_EQ(PolygonsWithTexture(*mesh, ColourTexture(9)).size(), 9u);
    }
    // These widths give the mirror as a closed box of six faces, and the depth is 35 although
    // TiefeN says 30.
    for (const int breite : {63, 97}) {
        SCOPED_TRACE(breite);
        Build({{"Artikelname", 21}, {"AufsatzOffset", breite}, {"HoeheN", 100}, {"TiefeN", 3}});
        const float w = static_cast<float>(breite * 10);
        EXPECT_TRUE(NearBox(box, MakeBox(0, w, 1200, 2200, 0, 35)));
        EXPECT_EQ(PolygonsWithTexture(*mesh, SpiegelTexture).size(), 6u);
    }
    // Widths are matched exactly, not rounded to the nearest: 97 gives a mirror and 100 nothing.
    // An unknown width leaves an empty mesh and a zero box.
    for (const int breite : {70, 0, 100}) {
        Build({{"Artikelname", 21}, {"AufsatzOffset", breite}, {"HoeheN", 100}, {"TiefeN", 3}});
        EXPECT_EQ(mesh->polygonCount, 0) << breite;
        EXPECT_TRUE(NearBox(box, MakeBox(0, 0, 0, 0, 0, 0)));
    }
}

TEST_F(Tolva2Wandteile, ThePlaceholderIsTwoMetresHighAndFiftyDeepAtItsNominalWidth) {
    // Two very different heights and depths must give the same box, which shows that both fields
    // are ignored. The width comes from BreiteN, 150 cm; AufsatzOffset 1500 would make it ten
    // times as wide.
    for (const auto& [hoehe, tiefe] : {std::pair{1, 1}, std::pair{220, 60}}) {
        Build({{"Artikelname", 27},
               {"BreiteN", 150},
               {"AufsatzOffset", 1500},
               {"HoeheN", hoehe},
               {"TiefeN", tiefe}});
        ASSERT_EQ(mesh->polygonCount, 3);
        EXPECT_TRUE(NearBox(box, MakeBox(0, 1500, 0, 2000, 0, 50)));
        EXPECT_EQ(PolygonsWithTexture(*mesh, PlatzhalterTexture).size(), 3u);
        // The picture repeats once per 1000 mm, so the far corner of a face 1500 wide and 2000
        // high has u 1.5 and v 2.
        EXPECT_FLOAT_EQ(test::CornerUV(*mesh, 3, 3).u, 1.5f);
        EXPECT_FLOAT_EQ(test::CornerUV(*mesh, 3, 3).v, 2.0f);
    }
}

}  // namespace
}  // namespace kv
