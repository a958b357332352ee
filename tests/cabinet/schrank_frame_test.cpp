// The frame of the wardrobe body: adjustments, carcass, cornice, box, drawer block and the roads.
#include <gtest/gtest.h>

#include "base/runtime_error.h"
#include "cabinet/layout_table.h"
#include "support/cabinet_kit.h"
#include "support/mesh_kit.h"

namespace kv::test {
namespace {

using SchrankFrameTest = CabinetTest;
// Pins down the sizes and decisions that shape a wardrobe body before its interior is filled. Each
// test takes the default row of SchrankZeile, overrides a few fields, builds it and compares the
// recorded boxes, compartments, road and layout with worked-out numbers. Two different boxes
// matter throughout: those of the recorded pieces show where boards stand, while b.box is what the
// build reports for the whole element, and the two can differ on purpose. Coordinates are floats
// and are mostly compared within kEps.
constexpr float kEps = 1e-3f;

// Picks the n-th upright of the carcass: 0 is the left side, 1 the right. With fewer uprights,
// at() throws and the test fails instead of reading past the end.
TBoundingbox SideBox(const SchrankBuild& b, int n) {
    return b.record.Of("Korpus", "MeshMakeBoxUpright").at(static_cast<std::size_t>(n)).box;
}

TEST_F(SchrankFrameTest, ACorniceBodyIsBuilt35LowerAndTheBoxTakesTheCornice) {
    const SchrankBuild b = Build(SchrankZeile({{"Hoehenstufe", 1}, {"Hoehe", 2360}, {"HoeheN", 236}}));
    // 2360 less the 35 of the cornice gives 2325. The cornice panel starts at that height, so the
    // reported box still ends at the 2360 of the row.
    EXPECT_NEAR(SideBox(b, 0).maxY, 2325.0f, kEps);
    const auto blende = b.record.Of("Kranz", "MakeKranzBlende");
    ASSERT_EQ(blende.size(), 1u);
    EXPECT_NEAR(blende[0].box.minY, 2325.0f, kEps);
    EXPECT_EQ(b.record.Of("Kranz", "MakeKranzSeite").size(), 2u);
    EXPECT_NEAR(b.box.minY, 0.0f, kEps);
    EXPECT_NEAR(b.box.maxY, 2360.0f, kEps);
    EXPECT_NEAR(b.box.maxZ, 655.0f, kEps);  // the cornice reaches 55 in front of the carcass
}

TEST_F(SchrankFrameTest, TheFramedModelBuildsItsCarcassSmallerAndKeepsTheCarcassBox) {
    // The row holds the outer size: 1082 is a carcass of 1000 plus two posts of 41, and 2041 is
    // 2000 plus 41. The reported box is that carcass measured from 0, although its boards are
    // shifted by 41.
    const SchrankBuild b =
        Build(SchrankZeile({{"Artikelname", 27}, {"Beschreibung", 58}, {"Breite", 1082}, {"Hoehe", 2041}}));
    EXPECT_TRUE(NearBox(b.box, MakeBox(0, 1000, 0, 2000, 0, 600))) << ::testing::PrintToString(b.box);
    const auto rahmen = b.record.Of("Rahmen");
    ASSERT_EQ(rahmen.size(), 3u);
    // The body moves 41 to the right, between posts that reach 35 above it, under a rail across both.
    EXPECT_TRUE(NearBox(rahmen[0].box, MakeBox(0, 41, 0, 2035, 545, 655)));
    // The right post starts where the shifted carcass ends, 41 + 1000 = 1041.
    EXPECT_TRUE(NearBox(rahmen[1].box, MakeBox(1041, 1082, 0, 2035, 545, 655)));
    // The rail lies on the posts: 2000 + 35 = 2035, and its own 41 brings it to 2076, above the
    // reported box.
    EXPECT_TRUE(NearBox(rahmen[2].box, MakeBox(0, 1082, 2035, 2076, 545, 655)));
    EXPECT_NEAR(SideBox(b, 0).minX, 41.0f, kEps);
}

TEST_F(SchrankFrameTest, FramedPostsStandAtTheOuterEdgesOfTheRecordWidth) {
    const SchrankBuild b =
        Build(SchrankZeile({{"Artikelname", 27}, {"Beschreibung", 58}, {"Breite", 1000}, {"Hoehe", 2041}}));
    const auto posts = b.record.Of("Rahmen", "MeshMakeBoxUpright");
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_NEAR(posts[0].box.minX, 0.0f, kEps);
    EXPECT_NEAR(posts[0].box.maxX, 41.0f, kEps);
    // 1000 - 41 = 959, so the posts take their room from the row's width and leave a carcass of
    // 918 between 41 and 959.
    EXPECT_NEAR(posts[1].box.minX, 959.0f, kEps);
    EXPECT_NEAR(posts[1].box.maxX, 1000.0f, kEps);
    EXPECT_NEAR(SideBox(b, 0).minX, 41.0f, kEps);
    EXPECT_NEAR(SideBox(b, 1).maxX, 959.0f, kEps);
}

TEST_F(SchrankFrameTest, Type68IsShortenedAndSeries29And30KeepTheFullDepthInTheBox) {
    struct Case {
        int serie;
        float boxTiefe;
    };
    for (const Case c :
         {Case{29, 600.0f}, Case{30, 600.0f}, Case{65, 568.0f}, Case{71, 568.0f}, Case{37, 600.0f}}) {
        SCOPED_TRACE(c.serie);
        const SchrankBuild b =
            Build(SchrankZeile({{"Artikelname", 68}, {"Modellreihe", c.serie}}), nullptr, false);
        // Four of the series lose 32 of depth, 600 - 32 = 568, while 37 stays whole. Series 29 and
        // 30 still report 600, so the box alone would not show that their boards are shorter.
        const float carcass = c.serie == 37 ? 600.0f : 568.0f;
        EXPECT_NEAR(b.record.Of("Korpus", "MeshMakeBox").at(0).box.maxZ, carcass, kEps);
        EXPECT_NEAR(b.box.maxZ, c.boxTiefe, kEps);
    }
}

TEST_F(SchrankFrameTest, TheDrawerBlockFollowsTypeAndBlockCode) {
    struct Case {
        // fronten 0 stands for no block; hoehe is the height of the block without the 74 beneath
        // it.
        int typ, code, fronten, hoehe;
    };
    // Type and code decide together: code 8 gives type 47 nothing but type 29 a block of 600.
    for (const Case c :
         {Case{47, 12, 4, 730}, Case{47, 8, 0, 0}, Case{47, 5, 2, 365}, Case{29, 8, 3, 600},
          Case{107, 2, 2, 600}, Case{30, 19, 4, 730}, Case{29, 23, 0, 0}, Case{28, 10, 0, 0}}) {
        SCOPED_TRACE(::testing::Message() << "type " << c.typ << " code " << c.code);
        const SchrankBuild b =
            Build(SchrankZeile({{"Artikelname", c.typ}, {"Schubkasten", c.code}, {"TuerenAnzahl", 2}}),
                  nullptr, false);
        const auto fronten = b.record.Of("Fach 3", "MakeFronten");
        if (c.fronten == 0) {
            EXPECT_TRUE(fronten.empty());
            // Without a block the compartment starts on the bottom board at 74. With one it starts
            // on top of the block, for example 730 + 74 = 804.
            EXPECT_EQ(b.record.faecher.at(0).Boden, 74);
            // Leaves before the checks below, which need a front piece to read.
            continue;
        }
        ASSERT_EQ(fronten.size(), 1u);
        EXPECT_EQ(fronten[0].sizes[1], c.hoehe);
        EXPECT_NEAR(fronten[0].box.minY, 74.0f, kEps);
        EXPECT_EQ(b.record.faecher.at(0).Boden, c.hoehe + 74);
        // The cover board lies on the block.
        EXPECT_NEAR(b.record.Of("Fach 3", "MeshMakeBox").at(0).box.minY, static_cast<float>(c.hoehe + 74),
                    kEps);
    }
}

TEST_F(SchrankFrameTest, TheRightSideReachesTheFrontOnlyForKind3Option12) {
    // A side normally ends 16 short of the depth, 600 - 16 = 584. Option 12 brings only the right
    // one forward to 600; option 19 of the same kind leaves both at 584.
    const SchrankBuild b = Build(SchrankZeile({{"TuerenArt", 3}, {"TuerenAnzahl", 12}}), nullptr, false);
    EXPECT_NEAR(SideBox(b, 0).maxZ, 584.0f, kEps);
    EXPECT_NEAR(SideBox(b, 1).maxZ, 600.0f, kEps);
    const SchrankBuild c = Build(SchrankZeile({{"TuerenArt", 3}, {"TuerenAnzahl", 19}}), nullptr, false);
    EXPECT_NEAR(SideBox(c, 1).maxZ, 584.0f, kEps);
}

TEST_F(SchrankFrameTest, EachRoadReachesItsFamilyOrTheCommonEnd) {
    struct Case {
        Fields fields;
        const char* road;
        const char* layout;
        std::size_t faecher;
    };
    // The road alone does not promise a layout: kind 3 at width 182 and option 22 reach their road
    // but find none, and then have no compartments. Kind 1 shows the weight of the option: 2 leads
    // to "einfach", 24 to "option 23 24" and 11 nowhere.
    const Case cases[] = {
        {{{"TuerenArt", 0}, {"BreiteN", 50}}, "offen 50", "offen 50", 1},
        {{{"TuerenArt", 0}, {"BreiteN", 100}}, "offen 100", "offen 100", 1},
        {{{"TuerenArt", 0}, {"BreiteN", 150}}, "offen 150", "offen 150", 2},
        {{{"TuerenArt", 0}, {"BreiteN", 120}}, "keine", "", 0},
        {{{"TuerenArt", 1}, {"TuerenAnzahl", 2}}, "einfach", "einfach 1-3", 1},
        {{{"TuerenArt", 2}, {"TuerenAnzahl", 14}}, "einfach", "einfach 12-14", 1},
        {{{"TuerenArt", 4}, {"TuerenAnzahl", 19}}, "drittel", "drittel C", 2},
        {{{"TuerenArt", 5}, {"TuerenAnzahl", 20}}, "halb viertel", "halb G", 2},
        {{{"TuerenArt", 6}, {"TuerenAnzahl", 21}}, "option 21 22", "fuenftel O", 3},
        {{{"TuerenArt", 6}, {"TuerenAnzahl", 22}}, "option 21 22", "", 0},
        {{{"TuerenArt", 7}, {"TuerenAnzahl", 23}}, "option 23 24", "vier 23", 4},
        {{{"TuerenArt", 1}, {"TuerenAnzahl", 24}}, "option 23 24", "vier 24", 4},
        {{{"TuerenArt", 1}, {"TuerenAnzahl", 11}}, "keine", "", 0},
        {{{"TuerenArt", 3}, {"TuerenAnzahl", 0}}, "art 3", "H181", 2},
        {{{"TuerenArt", 3}, {"BreiteN", 182}}, "art 3", "", 0},
        {{{"TuerenArt", 8}}, "keine", "", 0},
        {{{"TuerenArt", 255}}, "keine", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FieldsText(c.fields));
        const SchrankBuild b = Build(SchrankZeile(c.fields), nullptr, false);
        EXPECT_EQ(b.record.road, c.road);
        EXPECT_EQ(b.record.layout, c.layout);
        EXPECT_EQ(b.record.faecher.size(), c.faecher);
    }
}

TEST_F(SchrankFrameTest, AnAdjustedSizeOutOf16BitsIsARangeError) {
    TDataElementArrayEntry row = SchrankZeile({{"Hoehenstufe", 1}});
    // The value itself fits 16 bits; taking off the 35 for the cornice gives -32803, below the
    // limit of -32768.
    row.SetHoehe(-32768);
    EXPECT_THROW(Build(row), ERangeError);
    row = SchrankZeile({{"Artikelname", 68}, {"Modellreihe", 29}});
    // Here the 32 of the shortened depth does it: -32750 - 32 = -32782.
    row.SetTiefe2(-32750);
    EXPECT_THROW(Build(row), ERangeError);
}

TEST_F(SchrankFrameTest, PiecesWithoutSizeAreLeftOutOfATinyBody) {
    const auto zub = Set(VollesSet());
    // Two sides of 16 use up a width of 32, so these widths cover nothing at all, less than the
    // sides need, exactly no inner width, and an inner width of 1.
    for (int breite : {0, 20, 32, 33}) {
        SCOPED_TRACE(breite);
        const SchrankBuild b =
            Build(SchrankZeile({{"Breite", breite}, {"Tiefe", 10}, {"TiefeN", 1}}), zub.get());
        // Width and height are added, so a piece fails when it has neither; a flat board still
        // passes.
        for (const RecordedPiece& p : b.record.pieces)
            EXPECT_GT(p.box.maxX - p.box.minX + p.box.maxY - p.box.minY, 0.0f) << p.step << " " << p.builder;
    }
}

}  // namespace
}  // namespace kv::test
