// The layouts of option 19 in thirds: the choice by block code, middle sides, compartments and drawer
// blocks of A to D, the fills of B/C and of D, and the leaves over them.
#include <gtest/gtest.h>

#include "support/cabinet_kit.h"

namespace kv::test {
namespace {

using DrittelLayoutsTest = CabinetTest;
constexpr float kMm = kZehntelMm;

// A hinged body of option 19 with the block code on type 29, 1350 wide unless the changes say otherwise.
TDataElementArrayEntry Body(int block, const Fields& changes = {}) {
    Fields f{{"TuerenAnzahl", 19}, {"Schubkasten", block}, {"Breite", 1350}, {"BreiteN", 135}};
    f.insert(f.end(), changes.begin(), changes.end());
    return SchrankZeile(f);
}

TEST_F(DrittelLayoutsTest, TheBlockCodeChoosesTheLayout) {
    struct Case {
        int block;
        const char* layout;
    };
    for (const Case c :
         {Case{19, "drittel A"}, Case{2, "drittel B"}, Case{3, "drittel B"}, Case{8, "drittel B"},
          Case{9, "drittel B"}, Case{22, "drittel B"}, Case{0, "drittel C"}, Case{1, "drittel D"},
          Case{10, "drittel D"}, Case{18, "drittel D"}, Case{23, "drittel D"}}) {
        EXPECT_EQ(Build(Body(c.block), nullptr, false).record.layout, c.layout) << c.block;
    }
}

TEST_F(DrittelLayoutsTest, LayoutCAt1350) {
    const SchrankBuild b = Build(Body(0), nullptr, false);
    ExpectNear(LeftFaces(b.record.Of("Mitte")), {886.7f});
    ExpectFaecher(b.record, {{16, 872, 74}, {902, 433, 74}});
    EXPECT_TRUE(b.record.Of("Fach 3").empty());
}

TEST_F(DrittelLayoutsTest, LayoutDOnType29WithFourFronts) {
    const SchrankBuild b = Build(Body(10), nullptr, false);
    ExpectNear(LeftFaces(b.record.Of("Mitte")), {886.7f, 445.3f});
    ExpectFaecher(b.record, {{16, 429, 74}, {461.3f, 425, 804}, {902.7f, 431, 74}});
    const auto brett = b.record.Of("Fach 3", "MeshMakeBox");
    ASSERT_EQ(brett.size(), 1u);
    EXPECT_EQ(brett[0].sizes[0], 425);
    EXPECT_NEAR(brett[0].x, 461.3f, kMm);
    EXPECT_EQ(brett[0].y, 804.0f);
    const auto fronten = b.record.Of("Fach 3", "MakeFronten");
    ASSERT_EQ(fronten.size(), 1u);
    EXPECT_EQ(fronten[0].sizes[0], 442);
    EXPECT_NEAR(fronten[0].x, 453.3f, kMm);
    EXPECT_TRUE(b.record.faecher[1].StangeOben);
}

TEST_F(DrittelLayoutsTest, LayoutsAAndBPutTheBlockRightOrInTheMiddle) {
    // u = (W - 16) div 3 = 444.
    const SchrankBuild a = Build(Body(19), nullptr, false);
    ExpectNear(Xs(a.record.Of("Fach 3")), {2.0f * 1334 / 3 + 14, 2.0f * 1334 / 3 + 8});
    EXPECT_EQ(a.record.Of("Fach 3")[1].sizes[0], 442);
    EXPECT_EQ(a.record.faecher.at(1).Boden, 74 + 730);
    EXPECT_TRUE(a.record.faecher.at(1).StangeOben);

    const SchrankBuild b = Build(Body(8), nullptr, false);
    const auto block = b.record.Of("Fach 3");
    ASSERT_EQ(block.size(), 3u);
    EXPECT_EQ(block[1].builder, "MeshMakeBoxUpright");  // the short side, before the fronts
    EXPECT_NEAR(block[1].box.minX, 1318.0f / 3 + 8, kMm);
    EXPECT_EQ(block[1].box.maxY, 74.0f + 600.0f);
    ExpectNear({block[0].x, block[2].x}, {1334.0f / 3 + 14, 1334.0f / 3 + 8});
    // The floor of compartment 2 rises although the block stands in compartment 1.
    ExpectFaecher(b.record, {{16, 872, 74}, {902, 433, 674}});
    EXPECT_TRUE(b.record.faecher[0].StangeOben);
}

TEST_F(DrittelLayoutsTest, LayoutABuildsNoneOfTheAccessories) {
    const auto voll = Set(VollesSet());
    const SchrankBuild b = Build(Body(19), voll.get(), false);
    for (const RecordedPiece& p : b.record.pieces)
        EXPECT_TRUE(p.step == "Korpus" || p.step == "Mitte" || p.step == "Fach 3" || p.step == "Oben" ||
                    p.step == "Licht")
            << p.step;
    EXPECT_FALSE(b.record.Of("Oben").empty());
}

TEST_F(DrittelLayoutsTest, WithoutACountTheBlockIsNotBuiltAndTheFloorStays) {
    const SchrankBuild b = Build(Body(5), nullptr, false);
    EXPECT_EQ(b.record.layout, "drittel D");
    EXPECT_TRUE(b.record.Of("Fach 3").empty());
    EXPECT_EQ(b.record.faecher.at(1).Boden, 74);
}

TEST_F(DrittelLayoutsTest, DrawersOfBAndC) {
    struct Case {
        int block;
        std::vector<ZubZeile> zub;
        std::vector<int> faecher;  // the compartments of the drawers built
        std::vector<float> ys;
    };
    const Case cases[] = {
        // 90 into the wide part from 74; two 45s: the first into the narrow third, the second dropped.
        {2, {Zub(38, 90, 20)}, {1}, {74}},
        {0, {Zub(38, 45, 20), Zub(38, 45, 30)}, {2}, {74}},
        {2, {Zub(38, 50, 20)}, {2}, {674}},
        // The half division takes the only 50 and leaves no drawer of 45/50 for the narrow third.
        {0, {Zub(1), Zub(38, 50, 20)}, {}, {}},
        {0, {Zub(38, 60, 20)}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zub.size() * 100 + c.block);
        const auto zub = Set(c.zub);
        const SchrankBuild b = Build(Body(c.block), zub.get(), false);
        EXPECT_EQ(FachOf(b.record.Of("Fach 4")), c.faecher);
        EXPECT_EQ(Ys(b.record.Of("Fach 4")), c.ys);
    }
}

TEST_F(DrittelLayoutsTest, LayoutDPutsDrawersOf50LeftRightMiddle) {
    const auto zub = Set({Zub(38, 50, 20), Zub(38, 50, 20), Zub(38, 50, 20), Zub(38, 90, 20)});
    const SchrankBuild b = Build(Body(10), zub.get(), false);
    EXPECT_EQ(FachOf(b.record.Of("Fach 4")), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(Ys(b.record.Of("Fach 4")), (std::vector<float>{74, 74, 804}));
    EXPECT_EQ(LeftOutOf(b.record, "Fach 4"), 1u);
}

TEST_F(DrittelLayoutsTest, ShelvesAndRailsGoByWidthInBAndCAndAnywhereInD) {
    const auto zub = Set({Zub(9, 60), Zub(27, 60), Zub(9, 45), Zub(27, 100)});
    const SchrankBuild c = Build(Body(0), zub.get(), false);
    EXPECT_EQ(FachOf(c.record.Of("Fach 15")), (std::vector<int>{2}));
    EXPECT_EQ(FachOf(c.record.Of("Fach 17")), (std::vector<int>{1}));
    EXPECT_EQ(LeftOutOf(c.record, "Fach 15") + LeftOutOf(c.record, "Fach 17"), 2u);
    const SchrankBuild d = Build(Body(10), zub.get(), false);
    EXPECT_EQ(FachOf(d.record.Of("Fach 15")), (std::vector<int>{1, 1}));
    EXPECT_EQ(FachOf(d.record.Of("Fach 17")), (std::vector<int>{1, 1}));
}

TEST_F(DrittelLayoutsTest, ThePullOutsAndHoldersOfBAndC) {
    const auto zub = Set({Zub(185), Zub(83), Zub(21), Zub(21), Zub(21), Zub(26), Zub(27, 90)});
    const SchrankBuild b = Build(Body(0), zub.get(), false);
    EXPECT_EQ(FachOf(b.record.Of("Fach 8")), (std::vector<int>{2}));
    EXPECT_EQ(FachOf(b.record.Of("Fach 6")), (std::vector<int>{1}));
    // Trouser holders: a pair into the first compartment, the third into the second.
    const auto halter = b.record.Of("Fach 14");
    EXPECT_EQ(FachOf(halter), (std::vector<int>{1, 2}));
    EXPECT_EQ(halter.at(0).sizes[1], 3);
    EXPECT_EQ(halter.at(1).sizes[1], 1);
    // The lift's boards and rail are owed to the wide part; below the pull-out and the holders the raster
    // has room for one board.
    EXPECT_EQ(FachOf(b.record.Of("Fach 16")), (std::vector<int>{1}));
    EXPECT_EQ(LeftOutOf(b.record, "Fach 16"), 1u);
    EXPECT_EQ(FachOf(b.record.Of("Fach 17")), (std::vector<int>{1, 1}));
}

TEST_F(DrittelLayoutsTest, ThreeLeavesStandInFrontOfTheThirds) {
    const SchrankBuild b = Build(Body(0, {{"Breite", 1500}, {"BreiteN", 150}}));
    ExpectNear(LeftFaces(b.record.Of("Mitte")), {986.7f});
    const auto t = b.record.Of("Tueren");
    ASSERT_EQ(t.size(), 3u);
    ExpectNear(Xs(t), {16.0f, 988.7f, 1484.0f});
    for (const RecordedPiece& p : t) EXPECT_EQ(p.sizes[0], 492);
}

}  // namespace
}  // namespace kv::test
