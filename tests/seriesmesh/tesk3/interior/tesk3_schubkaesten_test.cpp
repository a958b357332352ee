// Tests of the Tesk3 drawers: the drawer block's handles and front, its log line, the drawer body and the
// drawer accessory.
#include "seriesmesh/tesk3/interior/tesk3_schubkaesten.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "mesh/lookups/texture_tables.h"
#include "seriesmesh/tesk3/doors/tesk3_griffe.h"
#include "support/catalogue_fixture.h"
#include "support/log_file.h"
#include "support/mesh_kit.h"
#include "support/texture_fixture.h"

namespace kv {
namespace {

using test::BoxOfPolygons;
using test::MeshAudit;
using test::Range;

// Builds drawer blocks, a drawer body and the drawer accessory, then checks polygon counts,
// bounding boxes, textures and flags. For the block, Block gives the parameters, Build fills the
// fixture's mesh, and the tests pick out pieces by polygon number. They therefore depend on the
// order in which the builder emits its boards as well as on the shape: front first, handles next,
// cover board last.
constexpr int kBox = 6;  // polygons of a box or board

class Tesk3Schubkaesten : public ::testing::Test {
protected:
    // A fixture member is constructed before the test body runs, so the ColourTexture lookups in
    // Block and in the tests happen while this scope is alive.
    test::TextureTablesScope textures;
    std::unique_ptr<TMeshData2> mesh = std::make_unique<TMeshData2>();

    // The picture, carcass, front and top colours (9, 2, 11, 26) all differ, so a texture found on
    // a polygon tells which parameter it came from. Front code 1 with part 1 is the case without a
    // picture.
    static Tesk3SchubkaestenParams Block(int width, int count, int handle, int series = 1) {
        return {.series = static_cast<std::uint8_t>(series),
                .width = width,
                .depth = 560,
                .pictureColour = 9,
                .carcassColour = 2,
                .frontColour = 11,
                .topTexture = ColourTexture(26),
                .handleCode = static_cast<std::uint8_t>(handle),
                .frontCode = 1,
                .count = count,
                .part = 1};
    }
    void Build(const Tesk3SchubkaestenParams& block) {
        test::Prefill(*mesh);
        MakeTesk3Schubkaesten(*mesh, block);
        // ASSERT_TRUE returns from the enclosing function, so Build has to stay void. A failure
        // here ends Build, not the test that called it.
        ASSERT_TRUE(MeshAudit(*mesh));
    }
    // The handles lie between the front (polygons 1..6) and the cover board (the last six).
    int HandlePolygons() const { return mesh->polygonCount - 2 * kBox; }
    TBoundingbox Front() const { return BoxOfPolygons(*mesh, Range(1, kBox)); }
};

// How many polygons one handle of a code has.
int PolygonsOfOneHandle(int code) {
    auto one = std::make_unique<TMeshData2>();
    // Code 4 is measured with the 250 handle, and the other codes the tests pass (0, 2, 3) with
    // the 115 bow. Counting a freshly built handle keeps the tests free of fixed polygon numbers.
    if (code == 4)
        MakeTesk3Griff250(*one);
    else
        MakeTesk3GriffBogen115(*one);
    return one->polygonCount;
}

TEST_F(Tesk3Schubkaesten, AWideBlockHasTwoHandlesPerDrawer) {
    for (const int code : {0, 2, 3, 4})
        for (const int count : {2, 3}) {
            SCOPED_TRACE(testing::Message() << "code " << code << ", " << count << " drawers");
            // 511 and 510 sit on either side of the width limit: with three drawers the wider
            // block has six handles, the narrower one three.
            Build(Block(511, count, code));
            EXPECT_EQ(HandlePolygons(), 2 * count * PolygonsOfOneHandle(code));
            Build(Block(510, count, code));
            EXPECT_EQ(HandlePolygons(), count * PolygonsOfOneHandle(code));
        }
}

TEST_F(Tesk3Schubkaesten, HandlesStandOneDrawerHeightApart) {
    // The step is the front height of 570 divided by the drawer count: 570 / 3 = 190 and 570 / 2 =
    // 285.
    for (const auto& [count, step] : {std::pair{3, 190}, std::pair{2, 285}}) {
        Build(Block(400, count, 0));
        const int n = PolygonsOfOneHandle(0);
        // At width 400 each drawer has one handle, so the first two runs of n polygons after the
        // front belong to neighbouring drawers. The positive difference below also fixes their
        // order, from the bottom up.
        const TBoundingbox first = BoxOfPolygons(*mesh, Range(kBox + 1, kBox + n));
        const TBoundingbox second = BoxOfPolygons(*mesh, Range(kBox + n + 1, kBox + 2 * n));
        EXPECT_FLOAT_EQ(second.minY - first.minY, static_cast<float>(step)) << count;
    }
}

TEST_F(Tesk3Schubkaesten, FrontCoverBoardAndTheirPlaces) {
    Build(Block(800, 2, 0));
    // The front is 6 narrower than the block (800 - 6 = 794) and takes the last 16 of the depth of
    // 560.
    EXPECT_TRUE(test::NearBox(Front(), test::MakeBox(11, 11 + 794, 0, 570, 544, 560)));
    const TBoundingbox deckel =
        BoxOfPolygons(*mesh, Range(mesh->polygonCount - kBox + 1, mesh->polygonCount));
    // The cover board ends at z 544, where the front begins, and its top at 554 + 16 = 570 is
    // level with the front's upper edge.
    EXPECT_TRUE(test::NearBox(deckel, test::MakeBox(16, 800, 554, 570, 0, 544)));
    EXPECT_EQ(test::TextureOf(*mesh, mesh->polygonCount - kBox + 2), "ColourTextureTable[26]");  // top face
    EXPECT_EQ(test::TextureOf(*mesh, 1), "ColourTextureTable[11]");  // front part 1 shows no picture
}

TEST_F(Tesk3Schubkaesten, Series13Handle4GetsAGripStripInTheFrontColour) {
    Build(Block(800, 3, 4, 13));
    // In series 13 handle 4 lowers the front by 4, from 570 to 566; the series 14 block at the end
    // has the same handle code and keeps the full height.
    EXPECT_FLOAT_EQ(Front().maxY, 566.0f);
    const std::vector<int> strips = test::PolygonsWithTexture(*mesh, ColourTexture(11));
    // Three drawers share the handle polygons equally, so the first third is the strip of one
    // drawer. It is 784 wide, which is the block less 16.
    const TBoundingbox strip = BoxOfPolygons(*mesh, Range(kBox + 1, kBox + HandlePolygons() / 3));
    EXPECT_FLOAT_EQ(strip.maxX - strip.minX, 800.0f - 16.0f);
    // The front has only six polygons, so more than six in colour 11 means that the strips carry
    // it too.
    EXPECT_GT(strips.size(), static_cast<std::size_t>(kBox));
    Build(Block(800, 3, 4, 14));
    EXPECT_FLOAT_EQ(Front().maxY, 570.0f);
}

TEST_F(Tesk3Schubkaesten, AnUnsupportedHandleLogsOnceABlockAndBuildsNone) {
    const test::LogFileScope log;
    Build(Block(800, 3, 5));
    EXPECT_EQ(HandlePolygons(), 0);
    // One line for three drawers shows that the message belongs to the block. The count of 0
    // further down relies on TakeLines having removed this line.
    EXPECT_EQ(log.TakeLines("TTesk3Mesh.MakeSchubkaesten: Nicht unterstützter Griff"), 1);
    Build(Block(800, 2, 11));  // series-59 only handle: none, no line
    EXPECT_EQ(HandlePolygons(), 0);
    EXPECT_EQ(log.Lines("TTesk3Mesh.MakeSchubkaesten: Nicht unterstützter Griff"), 0);
}

TEST_F(Tesk3Schubkaesten, PicturesFollowTheFrontCode) {
    struct Case {
        int series, front, part, width;
        const char* picture;
    };
    // Colour 9 is the picture colour and 11 the front colour, so the expected index shows which
    // one was used. Code 72 changes its table with the width (800 or 500), and code 84 has its own
    // front texture in series 14 but falls back to the front colour in series 1.
    for (const Case& c :
         {Case{1, 1, 2, 800, "ColourTextureTableSk[9]"},
          Case{1, 72, 1, 800, "DrawerPictureTables[blockC][11]"},
          Case{1, 72, 1, 500, "DrawerPictureTables[blockD][11]"},
          Case{1, 108, 1, 500, "DrawerPictureTables[blockH][11]"},
          Case{14, 178, 1, 500, "DrawerPictureTables[blockB][11]"},
          Case{14, 84, 3, 800, "FrontTextureTableSk[84]"}, Case{1, 84, 3, 800, "ColourTextureTableSk[11]"},
          Case{59, 192, 1, 800, "FrontTextureTableSk[192]"},
          Case{1, 40, 1, 800, "ColourTextureTableSk[11]"}}) {
        Tesk3SchubkaestenParams block = Block(c.width, 2, 0, c.series);
        block.frontCode = static_cast<std::uint16_t>(c.front);
        block.part = static_cast<std::uint8_t>(c.part);
        Build(block);
        EXPECT_EQ(test::TextureOf(*mesh, 2), c.picture) << c.series << "/" << c.front;
    }
}

TEST_F(Tesk3Schubkaesten, TheDrawerBodyShowsItsFrontAndFrostsOnlyARealCrossGrainPicture) {
    MakeTesk3Schubkasten(*mesh, 1000, 500, 200, 26, GlassFrontTextureTable[26]);
    ASSERT_TRUE(MeshAudit(*mesh));
    EXPECT_TRUE(test::NearBox(test::BoxOf(*mesh), test::MakeBox(0, 1000, 0, 200, 0, 500)));
    const std::vector<int> glass = test::PolygonsWithTexture(*mesh, GlassFrontTextureTable[26]);
    ASSERT_EQ(glass.size(), 1u);
    EXPECT_NE(mesh->polygons[glass[0]].flags & kPolygonMilchglas, 0);
    // With the table entry emptied, the argument kNoTexture equals it. Comparing the two alone
    // would then mark polygons as glass although there is no picture.
    GlassFrontTextureTable[26] = kNoTexture;
    MakeTesk3Schubkasten(*mesh, 1000, 500, 200, 26, kNoTexture);
    for (int p = 1; p <= mesh->polygonCount; ++p) EXPECT_EQ(mesh->polygons[p].flags & kPolygonGlass, 0) << p;
}

TEST_F(Tesk3Schubkaesten, TheDrawerAccessoryByItsDescription) {
    const auto row = [](int beschreibung) {
        return test::CatalogueRow<TTesk3Zubehoer>(test::FieldsText({{"Zubehoername", 72},
                                                                    {"Beschreibung", beschreibung},
                                                                    {"BreiteN", 150},
                                                                    {"HoeheN", 20},
                                                                    {"TiefeN", 58},
                                                                    {"Farbe", 2}}));
    };
    test::Prefill(*mesh);
    MakeTesk3Schubkastenblock(*mesh, row(50));
    ASSERT_TRUE(MeshAudit(*mesh));
    const int mitZweiFuellern = mesh->polygonCount;
    // The mesh is not emptied between the two calls, so the smaller count expected below requires
    // the builder to replace the earlier drawer, not add to it.
    MakeTesk3Schubkastenblock(*mesh, row(48));
    ASSERT_TRUE(MeshAudit(*mesh));
    // The 1000 drawer keeps one filler per height: three boards fewer than the 500 drawer's pairs.
    EXPECT_EQ(mesh->polygonCount, mitZweiFuellern - 3 * kBox);
    // The row's HoeheN of 20 becomes 200 in the mesh, ten units for each one in the catalogue.
    EXPECT_FLOAT_EQ(test::BoxOf(*mesh).maxY, 200.0f);
    const int before = mesh->polygonCount;
    // The mesh still holds the drawer of description 48, so a builder that cleared it before
    // looking at the description would fail here.
    MakeTesk3Schubkastenblock(*mesh, row(47));
    EXPECT_EQ(mesh->polygonCount, before) << "another description leaves the mesh as it was";
}

}  // namespace
}  // namespace kv
