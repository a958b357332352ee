// Tests of the parts the Olvena builders share: part colours, decor by front code and decor pictures,
// drawer-front stacks, handles, the two door leaves and the top unit.
#include "seriesmesh/olvena/olvena_teile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mesh/core/mesh_data.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/texture_tables.h"
#include "support/catalogue_fixture.h"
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

// The door opening lives in the global build context, so it is reset before and after each test;
// otherwise an opening set through Tuer would still be there for the next test. The constructor
// body runs after the texture scope and meshes are built, and the destructor body before they are
// torn down.
class OlvenaTeile : public ::testing::Test {
protected:
    OlvenaTeile() { ResetBuildContext(); }
    ~OlvenaTeile() override { ResetBuildContext(); }

    test::TextureTablesScope textures;
    std::unique_ptr<TMeshData2> mesh = std::make_unique<TMeshData2>();
    std::unique_ptr<TMeshData2> other = std::make_unique<TMeshData2>();

    // Tests call this repeatedly on one mesh and then expect the counts of a single build, so the
    // builder has to replace what the mesh held before. A failed ASSERT inside this void helper
    // ends only the helper; the calling test goes on to its own checks.
    void Fronten(TMeshData2& m, const OlvenaFrontenArgs& args, bool zwei = false) {
        test::Prefill(m);
        if (zwei)
            OlvenaFrontenZweiGriffe(m, args);
        else
            OlvenaFronten(m, args);
        ASSERT_TRUE(MeshAudit(m));
    }
    // The opening is not part of the leaf's arguments: the builders take it from the build
    // context, so it has to be set before they run. It is written on every call, and the default
    // of 0 closes a leaf again after a call that opened it.
    void Tuer(TMeshData2& m, const OlvenaTuerArgs& args, bool links, float offen = 0.0f) {
        CurrentBuild().doorOpening = offen;
        test::Prefill(m);
        if (links)
            OlvenaTuerLinks(m, args);
        else
            OlvenaTuerRechts(m, args);
        ASSERT_TRUE(MeshAudit(m));
    }
};

TEST_F(OlvenaTeile, PartKindsTakeTheirColourByte) {
    // The three colour fields hold the different values 5, 6 and 7, so the colour returned tells
    // which field a part was coloured from.
    const auto row = test::CatalogueRow<TOlvenaDataEntry>(
        "Modellnummer=M Artikelnummer=A Front=1 Aussenfarbe=5 Farbe=6 Farbe3=7 Griff=3 BreiteN=1 Gruppe=1 "
        "Artikelname=16 Sockel=1 TiefeCode=1");
    struct Case {
        std::uint8_t part, colour;
    };
    // Parts 1, 3, 8 and 14 follow Aussenfarbe, parts 11 and 13 follow Farbe, and parts 0, 2, 9 and
    // 12 follow Farbe3. Parts 15 and 255 belong to none of these groups and get colour 0.
    for (const Case c : {Case{0, 7}, Case{1, 5}, Case{2, 7}, Case{3, 5}, Case{8, 5}, Case{9, 7}, Case{11, 6},
                         Case{12, 7}, Case{13, 6}, Case{14, 5}, Case{15, 0}, Case{255, 0}}) {
        SCOPED_TRACE(c.part);
        EXPECT_EQ(OlvenaTeilFarbe(row, c.part), c.colour);
    }
    // The carcass boards read the low 7 bits of a byte above 127.
    TOlvenaDataEntry hoch = row;
    // 130 is 128 + 2: the part colour keeps the whole byte, while the carcass colour drops the top
    // bit and yields 2.
    hoch.SetAussenfarbe(130);
    EXPECT_EQ(OlvenaTeilFarbe(hoch, TOlvenaTeil::SeiteAussen), 130);
    EXPECT_EQ(OlvenaKorpusFarbe(hoch, TOlvenaTeil::SeiteAussen), 2);
}

TEST_F(OlvenaTeile, FrontCodesChooseTheDecors) {
    struct Case {
        std::uint16_t front;
        OlvenaDekore d;
    };
    // The values stand in the order fronts, fronts left, fronts right, door, door left, door
    // right. Codes 95, 144 and 180 share the front decors 8, 6, 7 and differ only in the doors,
    // while 181 sets only the doors. Codes 1 and 258 expect a default OlvenaDekore.
    for (const Case c :
         {Case{178, {3, 1, 2, 3, 1, 2}}, Case{95, {8, 6, 7, 10, 10, 10}}, Case{144, {8, 6, 7, 9, 9, 9}},
          Case{180, {8, 6, 7, 8, 6, 7}}, Case{181, {0, 0, 0, 4, 4, 4}}, Case{1, {}}, Case{258, {}}}) {
        SCOPED_TRACE(c.front);
        const OlvenaDekore d = OlvenaDekorNachFront(c.front);
        // Flattened into vectors of int, the six decors are compared at once, and a mismatch
        // prints all of them.
        EXPECT_EQ(
            std::vector<int>({d.fronten, d.frontenLinks, d.frontenRechts, d.tuer, d.tuerLinks, d.tuerRechts}),
            std::vector<int>(
                {c.d.fronten, c.d.frontenLinks, c.d.frontenRechts, c.d.tuer, c.d.tuerLinks, c.d.tuerRechts}));
    }
}

TEST_F(OlvenaTeile, DecorPicturesOfTheTwoFrontKinds) {
    struct Case {
        std::uint8_t decor, colour;
        const char* fronten;
        const char* zweiGriffe;
    };
    // The last two columns differ only for decors 1, 4 and 7: there the two-handle front falls
    // back to the colour's own picture, where the plain front shows none or the milk glass. Decor
    // 8 gives no picture to either kind. Colour 70 must yield no picture rather than an index past
    // the end of a table.
    for (const Case c : {
             Case{0, 11, "ColourTextureTableSk[11]", "ColourTextureTableSk[11]"},
             Case{1, 11, "none", "ColourTextureTableSk[11]"},
             Case{3, 9, "DrawerPictureTables[blockB][9]", "DrawerPictureTables[blockB][9]"},
             Case{4, 11, "milchglas_sk.bmp", "ColourTextureTableSk[11]"},
             Case{5, 11, "ColourTextureTableSk[11]", "ColourTextureTableSk[11]"},
             Case{7, 11, "none", "ColourTextureTableSk[11]"}, Case{8, 11, "none", "none"},
             Case{12, 11, "ColourTextureTableSk[11]", "ColourTextureTableSk[11]"},
             Case{0, 70, "none", "none"},  // a colour byte beyond the tables
         }) {
        SCOPED_TRACE(c.decor);
        EXPECT_EQ(test::TextureName(OlvenaFrontDekor(c.decor, c.colour, false)), c.fronten);
        EXPECT_EQ(test::TextureName(OlvenaFrontDekor(c.decor, c.colour, true)), c.zweiGriffe);
    }
}

TEST_F(OlvenaTeile, DecorThreeShowsTheSanremoPictureOnlyInColourNine) {
    // As the start-up loader fills it: of the drawer block's table only the Sanremo picture at 9.
    for (int colour = 0; colour < 65; ++colour)
        if (colour != 9)
            DrawerPictureTables[static_cast<std::size_t>(TDrawerPictureFamily::blockB)][colour] = {};
    Fronten(*mesh, {.height = 400, .width = 600, .n = 1, .decor = 3, .colourA = 9});
    EXPECT_EQ(TextureOf(*mesh, 2), "DrawerPictureTables[blockB][9]");
    // Colour 2 now meets an emptied entry. The front then stays without a picture; it does not
    // fall back to the colour table as decor 0 does.
    Fronten(*mesh, {.height = 400, .width = 600, .n = 1, .decor = 3, .colourA = 2});
    EXPECT_EQ(TextureOf(*mesh, 2), "none");
}

TEST_F(OlvenaTeile, OneFrontMakesNoCopies) {
    Fronten(*mesh, {.height = 400, .width = 600, .n = 1, .decor = 0, .colourA = 11, .colourB = 7});
    // One board has six polygons, so six in all means that n = 1 leaves just the first front.
    // Further fronts add six each, as in the 18 polygons for n = 3.
    EXPECT_EQ(CountsOf(*mesh).polygons, 6);
    EXPECT_TRUE(NearBox(BoxOf(*mesh), MakeBox(0, 600, 0, 400, -16, 0)));
    EXPECT_EQ(TextureOf(*mesh, 1), "ColourTextureTable[7]");
    EXPECT_EQ(TextureOf(*mesh, 2), "ColourTextureTableSk[11]");
    // The decor face looks to the room and shows the picture once.
    EXPECT_NEAR(BoxOfPolygons(*mesh, {2}).minZ, 0.0f, 1e-3f);
}

TEST_F(OlvenaTeile, FrontsAreHeightDivNHighAndStepByTheExactQuotient) {
    // The height of a front is a whole-number division, 1000 / 3 = 333, but the step between
    // fronts is the exact 333.33. The fronts therefore start at 0, 333.33 and 666.67, each leaving
    // a gap of a third of a millimetre, and the last one ends at 999.67. Stepping by 333 as well
    // would end the stack at 999 and fail the check on its top.
    Fronten(*mesh, {.height = 1000, .width = 600, .n = 3});
    ASSERT_EQ(CountsOf(*mesh).polygons, 18);
    const float unten[] = {0.0f, 1000.0f / 3.0f, 2000.0f / 3.0f};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const TBoundingbox b = BoxOfPolygons(*mesh, Board(k));
        EXPECT_NEAR(b.minY, unten[k - 1], 1e-2f);
        EXPECT_NEAR(b.maxY - b.minY, 333.0f, 1e-2f);
    }
    // The top of the last front lies less than 1 mm below the stack's height.
    EXPECT_GT(BoxOf(*mesh).maxY, 999.0f);
    EXPECT_LT(BoxOf(*mesh).maxY, 1000.0f);
}

TEST_F(OlvenaTeile, OnlyHandleCodesThreeAndFourBuildHandles) {
    // The stack without a handle code is the yardstick: a code builds no handle exactly when its
    // counts equal these.
    Fronten(*other, {.height = 400, .width = 600, .n = 2});
    for (int code = 0; code <= 255; ++code) {
        SCOPED_TRACE(code);
        const auto handle = static_cast<std::uint8_t>(code);
        Fronten(*mesh, {.height = 400, .width = 600, .n = 2, .handle = handle});
        const bool griff = code == 3 || code == 4;
        EXPECT_EQ(CountsOf(*mesh) == CountsOf(*other), !griff);
        Tuer(*mesh, {.height = 1200, .width = 500, .handle = handle}, true);
        // A bare leaf is one board of six polygons, so anything above six comes from the handle.
        EXPECT_EQ(CountsOf(*mesh).polygons > 6, griff);
    }
}

TEST_F(OlvenaTeile, HandlesLieCentredAlongXAndStandOut) {
    for (const bool bogen : {true, false}) {
        SCOPED_TRACE(bogen);
        test::Prefill(*mesh);
        // Built on its own, the handle lies around its own origin: it is 115 long, so it runs from
        // -57.5 to 57.5 in x, and it rises from z = 0 towards the room.
        OlvenaGriff(*mesh, bogen ? 3 : 4);
        ASSERT_TRUE(MeshAudit(*mesh));
        const TBoundingbox b = BoxOf(*mesh);
        EXPECT_NEAR(b.minX, -57.5f, 1e-3f);
        EXPECT_NEAR(b.maxX, 57.5f, 1e-3f);
        EXPECT_GE(b.minZ, -1e-3f);
        EXPECT_GT(b.maxZ, 15.0f);
        EXPECT_EQ(PolygonsWithTexture(*mesh, Aluminium()).size(),
                  static_cast<std::size_t>(CountsOf(*mesh).polygons));
    }
    // Two handles per front of the two-handle kind, at a quarter and three quarters of the width.
    Fronten(*mesh, {.height = 200, .width = 800, .n = 1, .handle = 4}, true);
    // Polygons 1 to 6 are the front itself, so the handles start at 7. With a width of 800 they
    // are centred at 200 and 600, and the box around both runs from 142.5 to 657.5.
    const TBoundingbox griffe = BoxOfPolygons(*mesh, test::Range(7, CountsOf(*mesh).polygons));
    EXPECT_NEAR(griffe.minX, 200.0f - 57.5f, 1e-3f);
    EXPECT_NEAR(griffe.maxX, 600.0f + 57.5f, 1e-3f);
}

TEST_F(OlvenaTeile, LeavesLieClosedAlongXAndTurnAlongZWhenOpen) {
    // Colours A and B differ so that the textures tell the faces apart.
    const OlvenaTuerArgs leaf{.height = 1200, .width = 500, .decor = 0, .colourA = 11, .colourB = 7};
    Tuer(*mesh, leaf, true);
    // The leaf is modelled around its turning axis at x = 0, z = 0, which lies 8 inside the hinged
    // edge and in the middle of the 16 thickness. A width of 500 thus spans -8 to 492, and the
    // right leaf is the mirror image, -492 to 8.
    EXPECT_TRUE(NearBox(BoxOf(*mesh), MakeBox(-8, 492, 0, 1200, -8, 8)));
    EXPECT_EQ(TextureOf(*mesh, 2), "ColourTextureTable[11]");  // the outer face, at z = 8
    EXPECT_NEAR(BoxOfPolygons(*mesh, {2}).minZ, 8.0f, 1e-3f);
    Tuer(*mesh, leaf, false);
    EXPECT_TRUE(NearBox(BoxOf(*mesh), MakeBox(-492, 8, 0, 1200, -8, 8)));
    // The faces swap numbers with the side: the outer face is polygon 2 on the left leaf but
    // polygon 1 on the right one. Later checks choose the polygon by the side for this reason.
    EXPECT_NEAR(BoxOfPolygons(*mesh, {1}).minZ, 8.0f, 1e-3f);
    EXPECT_EQ(TextureOf(*mesh, 2), "ColourTextureTable[7]");
    // Opened by 90 both leaves stand along z.
    Tuer(*mesh, leaf, true, 90.0f);
    // Turning by 90 moves the span of -8 to 492 from x to z and the thickness from z to x. Both
    // leaves end in the same box because they turn in opposite directions.
    EXPECT_TRUE(NearBox(BoxOf(*mesh), MakeBox(-8, 8, 0, 1200, -8, 492), 1e-2f));
    Tuer(*mesh, leaf, false, 90.0f);
    EXPECT_TRUE(NearBox(BoxOf(*mesh), MakeBox(-8, 8, 0, 1200, -8, 492), 1e-2f));
}

TEST_F(OlvenaTeile, LeafDecorsAndStrips) {
    // Decor 8: the front picture and strips at both edges inside the outer face; the right leaf's too.
    for (const bool links : {true, false}) {
        SCOPED_TRACE(links);
        Tuer(*mesh, {.height = 1200, .width = 500, .decor = 8, .colourA = 11, .colourB = 7}, links);
        // Five boards of six polygons: two of them are the chrome strips, which gives the 12
        // chrome polygons checked below.
        ASSERT_EQ(CountsOf(*mesh).polygons, 5 * 6);
        EXPECT_EQ(TextureOf(*mesh, links ? 2 : 1), "FrontTextureTable[11][1]");
        const std::vector<int> chrom = PolygonsWithTexture(*mesh, ChromTexture);
        ASSERT_EQ(chrom.size(), 12u);
        const TBoundingbox b = BoxOfPolygons(*mesh, chrom);
        EXPECT_NEAR(b.minZ, 3.0f, 1e-3f);  // 5 thick behind the outer face at z = 8
        EXPECT_NEAR(b.maxZ, 8.0f, 1e-3f);
    }
    // Decor 0 shows colour A once; the empty tables of decors 1, 3, 4 give none; decor 2 keeps the body.
    struct Case {
        std::uint8_t decor;
        const char* links;
        const char* rechts;
    };
    // Decors 1 and 2 are mirror images, as are 6 and 7: what one does to the left leaf the other
    // does to the right. Decors 0 and 10 treat both leaves alike.
    for (const Case c : {Case{0, "ColourTextureTable[11]", "ColourTextureTable[11]"},
                         Case{1, "none", "ColourTextureTable[11]"}, Case{2, "ColourTextureTable[11]", "none"},
                         Case{6, "FrontTextureTable[11][1]", "ColourTextureTable[11]"},
                         Case{7, "ColourTextureTable[11]", "FrontTextureTable[11][1]"},
                         Case{10, "ColourTextureTable[11]", "ColourTextureTable[11]"}}) {
        SCOPED_TRACE(c.decor);
        Tuer(*mesh, {.height = 1200, .width = 500, .decor = c.decor, .colourA = 11, .colourB = 7}, true);
        EXPECT_EQ(TextureOf(*mesh, 2), c.links);
        Tuer(*mesh, {.height = 1200, .width = 500, .decor = c.decor, .colourA = 11, .colourB = 7}, false);
        EXPECT_EQ(TextureOf(*mesh, 1), c.rechts);
    }
}

TEST_F(OlvenaTeile, TheRebateReachesPastTheFreeEdge) {
    Tuer(*mesh, {.height = 1200, .width = 500, .colourA = 11, .colourB = 7, .rebate = true}, true);
    ASSERT_EQ(CountsOf(*mesh).polygons, 12);
    // The closed leaf ends at x = 492, so the rebate strip, 16 wide, reaches 10 beyond it. It is 4
    // thick and, from z = -10 to -6, overlaps the leaf's back face at -8 by 2.
    EXPECT_TRUE(NearBox(BoxOfPolygons(*mesh, Board(2)), MakeBox(486, 502, 0, 1200, -10, -6)));
}

TEST_F(OlvenaTeile, TopUnitStandsOnFourLegsUnderItsBowedTop) {
    // The catalogue sizes are in centimetres and the mesh is in millimetres: 60, 30 and 40 become
    // 600, 300 and 400.
    auto zub = test::CatalogueRow<TDataZubArrayEntry>(
        "Artikelnummer=A Zubehoername=121 BreiteN=60 HoeheN=30 TiefeN=40 Farbe=5");
    TBoundingbox box;
    test::Prefill(*mesh);
    MakeOlvenaAufsatz(*mesh, zub, box);
    ASSERT_TRUE(MeshAudit(*mesh));
    EXPECT_TRUE(NearBox(box, BoxOf(*mesh)));
    // The bowed edge reaches almost D at the middle; its seven segments have no corner there.
    EXPECT_TRUE(NearBox(box, MakeBox(0, 600, 0, 300, 0, box.maxZ)));
    // The box check above takes its own maxZ as the expected depth, so only these two limits test
    // how far the bow reaches.
    EXPECT_GT(box.maxZ, 395.0f);
    EXPECT_LE(box.maxZ, 400.0f);
    // The legs are the only aluminium parts, so the texture picks them out. They stand 50 in from
    // both sides and from the back, and end at 284, which leaves 16 for the top below the full
    // height of 300.
    const TBoundingbox beine = BoxOfPolygons(*mesh, PolygonsWithTexture(*mesh, Aluminium()));
    EXPECT_TRUE(NearBox(beine, MakeBox(50, 550, 0, 284, 50, 300), 1e-2f));
    EXPECT_FALSE(PolygonsWithTexture(*mesh, ColourTexture(5)).empty());
}

TEST_F(OlvenaTeile, BackPanelAndShoeShelf) {
    OlvenaRueckwand(*mesh, 800, 600, 82, 7);
    // The panel keeps 16 off both sides and the top of an 800 high, 600 wide body: x 16 to 584,
    // upper edge 784. Its lower edge is 82 + 16 = 98.
    EXPECT_TRUE(NearBox(BoxOf(*mesh), MakeBox(16, 584, 98, 784, 0, 4)));
    EXPECT_EQ(TextureOf(*mesh, 1, 6), "ColourTextureTable[7]");
    OlvenaSchuhablage(*mesh, 500, 300);
    ASSERT_TRUE(MeshAudit(*mesh));
    // Tipped 20 degrees: the front edge, with its lip, lies lower than the back.
    const TBoundingbox b = BoxOf(*mesh);
    // Even the smaller size of 300 drops by 300 × sin 20°, about 102.6, when tipped, so the front
    // edge must lie below -100. The highest point stays at 0.
    EXPECT_LT(b.minY, -100.0f);
    EXPECT_NEAR(b.maxY, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace kv
