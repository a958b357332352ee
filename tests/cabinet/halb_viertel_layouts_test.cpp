// The layouts of option 20: the choice by series and block code, halves E and G, quarters F and H, their
// middle sides, drawer blocks and fills.
#include <gtest/gtest.h>

#include "support/cabinet_kit.h"

namespace kv::test {
namespace {

using HalbViertelLayoutsTest = CabinetTest;

// A hinged body of option 20 on type 29, 1800 wide, of the series and block code.
TDataElementArrayEntry Body(int serie, int block, const Fields& changes = {}) {
    // Breite is in millimetres and BreiteN in centimetres (1800 against 180), so a test that
    // changes one must change the other with it.
    Fields f{{"TuerenAnzahl", 20},
             {"Modellreihe", serie},
             {"Schubkasten", block},
             {"Breite", 1800},
             {"BreiteN", 180}};
    f.insert(f.end(), changes.begin(), changes.end());
    return SchrankZeile(f);
}

TEST_F(HalbViertelLayoutsTest, SeriesAndBlockCodeChooseTheLayout) {
    struct Case {
        int serie;
        int block;
        const char* layout;
    };
    // Neither key decides alone: series 37 gives G with block 0, H with 2, 3 or 22, and no layout
    // with 18. An empty name stands for a pair that matches none of the layouts.
    for (const Case c :
         {Case{40, 0, "viertel F"}, Case{45, 18, "viertel F"}, Case{56, 19, "halb E"}, Case{41, 2, ""},
          Case{43, 8, ""}, Case{37, 0, "halb G"}, Case{38, 2, "viertel H"}, Case{37, 3, "viertel H"},
          Case{29, 9, "viertel H"}, Case{37, 22, "viertel H"}, Case{37, 18, ""}, Case{46, 19, ""}}) {
        // Packs both keys into one number for the failure message: series 37 with block 22 shows
        // as 3722.
        SCOPED_TRACE(c.serie * 100 + c.block);
        const SchrankBuild b = Build(Body(c.serie, c.block), nullptr, false);
        // The road is the same for the pairs without a layout; only the layout name stays empty.
        EXPECT_EQ(b.record.road, "halb viertel");
        EXPECT_EQ(b.record.layout, c.layout);
    }
}

TEST_F(HalbViertelLayoutsTest, LayoutGAt1800) {
    const SchrankBuild b = Build(Body(37, 0), nullptr, false);
    // The body is used up from side to side: 16 + 877 = 893, the middle side takes 16 up to 909,
    // and 909 + 875 = 1784 leaves 16 for the right side. The halves therefore differ by 2.
    ExpectNear(LeftFaces(b.record.Of("Mitte")), {893});
    ExpectFaecher(b.record, {{16, 877, 74}, {909, 875, 74}});
    EXPECT_TRUE(b.record.Of("Fach 3").empty());
}

TEST_F(HalbViertelLayoutsTest, LayoutHWithThreeFronts) {
    const SchrankBuild b = Build(Body(37, 8), nullptr, false);
    // Two middle sides make three compartments: 16 + 426 = 442, 458 + 884 = 1342 and 1358 + 426 =
    // 1784. Only the middle floor is raised, by 600 from 74 to 674, to clear the drawer block.
    ExpectNear(LeftFaces(b.record.Of("Mitte")), {442, 1342});
    ExpectFaecher(b.record, {{16, 426, 74}, {458, 884, 674}, {1358, 426, 74}});
    const auto block = b.record.Of("Fach 3");
    ASSERT_EQ(block.size(), 2u);
    // The first piece keeps 4 clear on both sides of the compartment (462 to 1338 within 458 to
    // 1342). The second is wider than the compartment, 454 to 1344, and so laps over both middle
    // sides.
    EXPECT_EQ(block[0].sizes[0], 876);
    ExpectNear({block[0].x, block[0].y}, {462, 674});
    EXPECT_EQ(block[1].sizes[0], 890);
    ExpectNear({block[1].x}, {454});
    // The faecher index counts from 0 while compartment numbers count from 1, so this is
    // compartment 2.
    EXPECT_TRUE(b.record.faecher[1].StangeOben);
}

TEST_F(HalbViertelLayoutsTest, LayoutEPutsItsBlockUnderTheRightHalf) {
    const SchrankBuild b = Build(Body(40, 19), nullptr, false);
    // The left half keeps its floor at 74; the block lifts the right one by 730 to 804.
    ExpectFaecher(b.record, {{16, 877, 74}, {909, 875, 74 + 730}});
    ExpectNear(Xs(b.record.Of("Fach 3")), {892 + 16, 892 + 8});
    EXPECT_TRUE(b.record.faecher[1].StangeOben);
}

TEST_F(HalbViertelLayoutsTest, HalvesTakeDrawersOf90And100Only) {
    const auto zub = Set({Zub(38, 45, 20), Zub(38, 90, 20), Zub(38, 100, 30), Zub(118, 90, 20)});
    const SchrankBuild b = Build(Body(37, 0), zub.get(), false);
    // The 45 finds no place, so the 90 goes to compartment 1 and the 100 to 2.
    EXPECT_EQ(FachOf(b.record.Of("Fach 4")), (std::vector<int>{1, 2}));
    // Items count from 1 in the order of the set: 2 is the 90.
    EXPECT_EQ(b.record.Of("Fach 4").at(0).item, 2);
    // Combination drawers try compartment 1 only, which holds a drawer set now.
    EXPECT_TRUE(b.record.Of("Fach 5").empty());
}

TEST_F(HalbViertelLayoutsTest, OnlyTheLeftLiftOfEBringsBoardsAndARail) {
    const auto zub = Set({Zub(26), Zub(26)});
    struct Case {
        int serie;
        int block;
        std::size_t boards;  // boards and rails owed
        std::size_t rails;
    };
    // Two lifts in G owe four boards and two rails, two and one for each lift; in E one lift's
    // share is missing.
    for (const Case c : {Case{40, 19, 2, 1}, Case{37, 0, 4, 2}}) {
        SCOPED_TRACE(c.serie);
        const SchrankBuild b = Build(Body(c.serie, c.block), zub.get(), false);
        EXPECT_EQ(FachOf(b.record.Of("Fach 2")), (std::vector<int>{1, 2}));
        // Drawn and left-out pieces are added, so the count holds whether or not a board finds
        // room.
        EXPECT_EQ(b.record.Of("Fach 16").size() + LeftOutOf(b.record, "Fach 16"), c.boards);
        EXPECT_EQ(b.record.Of("Fach 17").size() + LeftOutOf(b.record, "Fach 17"), c.rails);
    }
}

TEST_F(HalbViertelLayoutsTest, QuartersTakeOneHalfDivisionInTheMiddle) {
    for (int block : {0, 8}) {
        const auto zub = Set({Zub(1), Zub(1)});
        // Series 40 with block 0 is layout F, with the middle floor at 74; series 37 with block 8
        // is H, with it at 674 above the drawer block.
        const SchrankBuild b = Build(Body(block == 0 ? 40 : 37, block), zub.get(), false);
        EXPECT_EQ(FachOf(b.record.Of("Fach 1")), (std::vector<int>{2}));
        EXPECT_EQ(Ys(b.record.Of("Fach 1")), (std::vector<float>{block == 0 ? 74.0f : 674.0f}));
        EXPECT_EQ(LeftOutOf(b.record, "Fach 1"), 1u);
    }
}

TEST_F(HalbViertelLayoutsTest, QuarterDrawersByWidth) {
    // 50s to the outer quarters, 90 to the middle over the half division, which does not block it.
    const auto zub = Set({Zub(38, 50, 20), Zub(38, 45, 20), Zub(38, 50, 20), Zub(38, 90, 20), Zub(1)});
    const SchrankBuild b = Build(Body(40, 0), zub.get(), false);
    // In set order: the first 50 takes quarter 1, the 45 is passed over, the second 50 takes
    // quarter 3 and the 90 the middle.
    EXPECT_EQ(FachOf(b.record.Of("Fach 4")), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(Ys(b.record.Of("Fach 4")), (std::vector<float>{74, 74, 74 + 1540}));
    // A lift in the middle refuses the 90.
    const auto lift = Set({Zub(26), Zub(38, 90, 20)});
    EXPECT_TRUE(Build(Body(40, 0), lift.get(), false).record.Of("Fach 4").empty());
}

TEST_F(HalbViertelLayoutsTest, LayoutHStacksEveryCombinationDrawerInTheMiddle) {
    const auto zub = Set({Zub(118, 90, 20), Zub(118, 60, 30)});
    const SchrankBuild h = Build(Body(37, 8), zub.get(), false);
    EXPECT_EQ(FachOf(h.record.Of("Fach 5")), (std::vector<int>{2, 2}));
    // The first stands on the raised floor at 674, the second on top of it, 200 higher.
    EXPECT_EQ(Ys(h.record.Of("Fach 5")), (std::vector<float>{674, 874}));
    const SchrankBuild f = Build(Body(40, 0), zub.get(), false);
    // The same set in layout F places none, so the stacking belongs to H.
    EXPECT_TRUE(f.record.Of("Fach 5").empty());
}

TEST_F(HalbViertelLayoutsTest, QuarterShelvesAndRailsGoByWidth) {
    const auto zub = Set({Zub(9, 60), Zub(9, 45), Zub(9, 100), Zub(27, 60), Zub(27, 50), Zub(27, 90)});
    const SchrankBuild b = Build(Body(37, 8), zub.get(), false);
    EXPECT_EQ(FachOf(b.record.Of("Fach 15")), (std::vector<int>{1, 2}));
    EXPECT_EQ(FachOf(b.record.Of("Fach 17")), (std::vector<int>{1, 2}));
    // Three shelves and three rails are given; of each kind two are placed and one is left over.
    EXPECT_EQ(LeftOutOf(b.record, "Fach 15"), 1u);
    EXPECT_EQ(LeftOutOf(b.record, "Fach 17"), 1u);
}

}  // namespace
}  // namespace kv::test
