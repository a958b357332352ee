// The five- and six-door wardrobes of options 21 and 22: the choice, the geometry of the fixed, fifths,
// sixths and thirds layouts, their drawer blocks and their fills.
#include <gtest/gtest.h>

#include "support/cabinet_kit.h"

namespace kv::test {
namespace {

using FuenfSechsLayoutsTest = CabinetTest;

// A hinged wardrobe of the option, series and block code, W wide (nominal width its tenth unless given).
TDataElementArrayEntry Body(int option, int serie, int block, int breite, const Fields& changes = {}) {
    Fields f{{"TuerenAnzahl", option},
             {"Modellreihe", serie},
             {"Schubkasten", block},
             {"Breite", breite},
             {"BreiteN", breite / 10}};
    f.insert(f.end(), changes.begin(), changes.end());
    return SchrankZeile(f);
}

TEST_F(FuenfSechsLayoutsTest, TheChoiceTakesTheFirstRowThatMatches) {
    struct Case {
        int option, serie, block, breiteN;
        const char* layout;
        std::size_t faecher;
    };
    const Case cases[] = {
        {21, 40, 0, 226, "fest 45/90/45/45", 4},
        {21, 56, 18, 226, "fuenftel S", 3},
        {21, 56, 2, 226, "", 0},  // series 40-45 and 56 take no fifths of case O
        {21, 12, 2, 226, "fuenftel O", 3},
        {21, 12, 0, 226, "fuenftel O", 3},
        {21, 12, 7, 226, "", 0},
        {22, 7, 7, 226, "sechstel block", 4},  // block code 7 before the series
        {22, 40, 7, 226, "sechstel block", 4},
        {22, 63, 0, 271, "drittel 80 T", 3},
        {22, 9, 2, 300, "drittel 80 T", 3},
        {22, 63, 0, 270, "", 0},
        {22, 45, 0, 272, "fest 45/90/45/90", 4},
        {22, 40, 18, 272, "drittel 80 S", 3},
        {22, 40, 2, 272, "", 0},
        {22, 12, 0, 300, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.option) + " " + std::to_string(c.serie) + " " +
                     std::to_string(c.block));
        const SchrankBuild b =
            Build(Body(c.option, c.serie, c.block, 2266, {{"BreiteN", c.breiteN}}), nullptr, false);
        EXPECT_EQ(b.record.road, "option 21 22");
        EXPECT_EQ(b.record.layout, c.layout);
        EXPECT_EQ(b.record.faecher.size(), c.faecher);
    }
}

TEST_F(FuenfSechsLayoutsTest, TheFixedLayoutsReadNoWidth) {
    for (int breite : {2266, 2716, 2000}) {
        SCOPED_TRACE(breite);
        const SchrankBuild a = Build(Body(21, 40, 0, breite), nullptr, false);
        ExpectFaecher(a.record, {{16, 434, 74}, {466, 884, 74}, {1366, 434, 74}, {1816, 434, 74}});
        const auto seiten = a.record.Of("Mitte");
        ExpectNear(LeftFaces(seiten), {450, 1350, 1800});
        for (const RecordedPiece& p : seiten) EXPECT_NEAR(p.box.maxZ, 4.0f + 600 - 48, kZehntelMm);
        const SchrankBuild b = Build(Body(22, 40, 0, breite), nullptr, false);
        EXPECT_EQ(b.record.faecher.at(3).Breite, 884);
        ExpectNear(LeftFaces(b.record.Of("Mitte")), {450, 1350, 1800});
    }
}

TEST_F(FuenfSechsLayoutsTest, TheFixedFill) {
    struct Case {
        std::vector<ZubZeile> zub;
        std::vector<int> halb, schub;
        std::vector<float> schubY;
    };
    const Case cases[] = {
        // One of two half divisions, in 2; the second finds no compartment.
        {{Zub(1), Zub(1)}, {2}, {}, {}},
        // 45, 50 and 45: into 1 and 3 from the floor, the third left out.
        {{Zub(38, 45, 20), Zub(38, 50, 20), Zub(38, 45, 20)}, {}, {1, 3}, {74, 74}},
        // A 90 stands on the half division, but not beside a lift.
        {{Zub(1), Zub(38, 90, 20)}, {2}, {2}, {1614}},
        {{Zub(26), Zub(38, 90, 20)}, {}, {}, {}},
        // Nothing of 60.
        {{Zub(38, 60, 20)}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zub.size());
        const auto zub = Set(c.zub);
        const SchrankBuild b = Build(Body(21, 40, 0, 2266), zub.get(), false);
        EXPECT_EQ(FachOf(b.record.Of("Fach 1")), c.halb);
        EXPECT_EQ(FachOf(b.record.Of("Fach 4")), c.schub);
        ExpectNear(Ys(b.record.Of("Fach 4")), c.schubY);
    }
    const auto zwei = Set({Zub(1), Zub(1)});
    const SchrankBuild h = Build(Body(21, 40, 0, 2266), zwei.get(), false);
    EXPECT_EQ(h.record.faecher.at(1).Boden, 74 + 1540);
    EXPECT_EQ(LeftOutOf(h.record, "Fach 1"), 1u);
}

TEST_F(FuenfSechsLayoutsTest, TheFixedFillLeavesCompartment4EmptyAndItsLiftBringsNothing) {
    const auto voll = Set(VollesSet());
    for (int option : {21, 22}) {
        SCOPED_TRACE(option);
        const SchrankBuild b = Build(Body(option, 40, 0, option == 21 ? 2266 : 2716), voll.get(), false);
        for (const RecordedPiece& p : b.record.pieces)
            if (p.step.rfind("Fach", 0) == 0) EXPECT_NE(p.fach, 4) << p.step << " " << p.builder;
    }
    // A lift alone: no extra boards, no extra rail.
    const auto lift = Set({Zub(26)});
    const SchrankBuild l = Build(Body(21, 40, 0, 2266), lift.get(), false);
    EXPECT_EQ(FachOf(l.record.Of("Fach 2")), (std::vector<int>{2}));
    EXPECT_TRUE(l.record.Of("Fach 16").empty());
    EXPECT_TRUE(l.record.Of("Fach 17").empty());
    // The element's rails by width, 60 left out; a half division's rail is tried in 2 alone, after them,
    // where the raster lies below the half division's top.
    const auto stangen = Set({Zub(27, 45), Zub(27, 100), Zub(27, 60)});
    const SchrankBuild s = Build(Body(21, 40, 0, 2266), stangen.get(), false);
    EXPECT_EQ(FachOf(s.record.Of("Fach 17")), (std::vector<int>{1, 2}));
    const auto halb = Set({Zub(1), Zub(27, 45)});
    const SchrankBuild h = Build(Body(21, 40, 0, 2266), halb.get(), false);
    EXPECT_EQ(FachOf(h.record.Of("Fach 17")), (std::vector<int>{1}));
    ASSERT_EQ(LeftOutOf(h.record, "Fach 17"), 1u);
    EXPECT_EQ(h.record.leftOut.back().item, 2);
}

TEST_F(FuenfSechsLayoutsTest, FifthsOfTheInnerWidth) {
    const SchrankBuild b = Build(Body(21, 12, 0, 2266), nullptr, false);
    ExpectFaecher(b.record, {{16, 885, 74}, {916, 436, 74}, {1366, 884, 74}});
    const auto seiten = b.record.Of("Mitte");
    ExpectNear(LeftFaces(seiten), {901.6f, 1351.4f});
    for (const RecordedPiece& p : seiten) EXPECT_NEAR(p.box.maxZ, 4.0f + 600 - 20, kZehntelMm);
    // Case O without block code 2 draws no block.
    EXPECT_TRUE(b.record.Of("Fach 3").empty());
}

TEST_F(FuenfSechsLayoutsTest, TheBlockOfTheMiddleFifth) {
    // Case S on type 29: four fronts over 730 in compartment 2, the cover board on them.
    const SchrankBuild s = Build(Body(21, 40, 18, 2266), nullptr, false);
    const auto brett = s.record.Of("Fach 3", "MeshMakeBox");
    ASSERT_EQ(brett.size(), 1u);
    EXPECT_EQ(brett[0].y, 804.0f);
    EXPECT_EQ(brett[0].sizes[0], 436);
    const auto fronten = s.record.Of("Fach 3", "MakeFronten");
    ASSERT_EQ(fronten.size(), 1u);
    EXPECT_EQ(fronten[0].x, 916.0f);
    EXPECT_EQ(fronten[0].sizes[0], 436);
    EXPECT_EQ(s.record.faecher.at(1).Boden, 804);
    // Case O with block code 2 (two fronts over 600); a type without a block draws none.
    const SchrankBuild o = Build(Body(21, 12, 2, 2266), nullptr, false);
    EXPECT_EQ(o.record.Of("Fach 3").size(), 2u);
    EXPECT_EQ(o.record.faecher.at(1).Boden, 674);
    const SchrankBuild ohne = Build(Body(21, 40, 18, 2266, {{"Artikelname", 28}}), nullptr, false);
    EXPECT_TRUE(ohne.record.Of("Fach 3").empty());
    EXPECT_EQ(ohne.record.faecher.at(1).Boden, 74);
}

TEST_F(FuenfSechsLayoutsTest, TheFillOfTheFifths) {
    // Case O: a 45 at half width into 3, a second left out, the 90 then only into 1; combination drawers
    // into 1 and 3 whatever their width.
    const auto o = Set({Zub(38, 45, 20), Zub(38, 45, 20), Zub(38, 90, 20)});
    const SchrankBuild bo = Build(Body(21, 12, 0, 2266), o.get(), false);
    const auto schub = bo.record.Of("Fach 4");
    EXPECT_EQ(FachOf(schub), (std::vector<int>{3, 1}));
    EXPECT_EQ(schub.at(0).sizes[0], 442);
    EXPECT_EQ(schub.at(0).x, 1366.0f);
    const auto kombi = Set({Zub(118, 60, 20), Zub(118, 90, 20), Zub(118, 45, 20)});
    const SchrankBuild bk = Build(Body(21, 12, 0, 2266), kombi.get(), false);
    EXPECT_EQ(FachOf(bk.record.Of("Fach 5")), (std::vector<int>{1, 3}));
    // Case S: half divisions into 3 and 1, a third left out; a 90 then over the half division in 1; the 45
    // into the block's compartment; no combination drawers.
    const auto s = Set({Zub(1), Zub(1), Zub(1), Zub(38, 90, 20), Zub(38, 45, 20), Zub(118, 90, 20)});
    const SchrankBuild bs = Build(Body(21, 40, 18, 2266), s.get(), false);
    EXPECT_EQ(FachOf(bs.record.Of("Fach 1")), (std::vector<int>{3, 1}));
    const auto s4 = bs.record.Of("Fach 4");
    EXPECT_EQ(FachOf(s4), (std::vector<int>{1, 2}));
    ExpectNear(Ys(s4), {1614, 804});
    EXPECT_EQ(s4.at(1).sizes[0], 436);
    EXPECT_TRUE(bs.record.Of("Fach 5").empty());
    // Two lifts in 1 and 3: four extra boards and two extra rails, there.
    const auto lifte = Set({Zub(26), Zub(26)});
    const SchrankBuild bl = Build(Body(21, 12, 0, 2266), lifte.get(), false);
    EXPECT_EQ(FachOf(bl.record.Of("Fach 2")), (std::vector<int>{1, 3}));
    EXPECT_EQ(bl.record.Of("Fach 16").size(), 4u);
    EXPECT_EQ(FachOf(bl.record.Of("Fach 17")), (std::vector<int>{1, 1}));
}

TEST_F(FuenfSechsLayoutsTest, SixthsWithTheBlockAcrossTheMiddleTwo) {
    const SchrankBuild b = Build(Body(22, 37, 7, 2266, {{"Artikelname", 47}}), nullptr, false);
    ExpectFaecher(b.record, {{16, 354, 74}, {386.33f, 738, 439}, {1139, 738, 439}, {1893, 358, 74}});
    const auto seiten = b.record.Of("Mitte");
    ExpectNear(LeftFaces(seiten), {370.33f, 1123.0f, 1875.67f});
    std::vector<float> hinten;
    for (const RecordedPiece& p : seiten) hinten.push_back(p.box.minZ);
    ExpectNear(hinten, {4, 2, 4});
    const auto brett = b.record.Of("Fach 3", "MeshMakeBox");
    ASSERT_EQ(brett.size(), 1u);
    EXPECT_EQ(brett[0].sizes[0], 1490);
    EXPECT_EQ(brett[0].y, 439.0f);
    const auto fronten = b.record.Of("Fach 3", "MakeFronten");
    ASSERT_EQ(fronten.size(), 1u);
    EXPECT_NEAR(fronten[0].x, 382.33f, kZehntelMm);
    EXPECT_EQ(fronten[0].sizes[0], 1500);
    EXPECT_EQ(fronten[0].sizes[1], 365);
    // Type 28 has no block: neither board nor fronts, and the floors stay.
    const SchrankBuild ohne = Build(Body(22, 37, 7, 2266, {{"Artikelname", 28}}), nullptr, false);
    EXPECT_TRUE(ohne.record.Of("Fach 3").empty());
    EXPECT_EQ(ohne.record.faecher.at(1).Boden, 74);
    EXPECT_EQ(ohne.record.faecher.at(2).Boden, 74);
}

TEST_F(FuenfSechsLayoutsTest, TheFillOfTheSixths) {
    const TDataElementArrayEntry row = Body(22, 37, 7, 2266, {{"Artikelname", 47}});
    // 45s into 1 and 4 from the floor, a third left out; a 90 beside a lift in 2 goes to 3.
    const auto schub = Set({Zub(38, 45, 20), Zub(38, 50, 20), Zub(38, 45, 20), Zub(26), Zub(38, 90, 20)});
    const SchrankBuild b = Build(row, schub.get(), false);
    EXPECT_EQ(FachOf(b.record.Of("Fach 4")), (std::vector<int>{1, 4, 3}));
    ExpectNear(Ys(b.record.Of("Fach 4")), {74, 74, 439});
    EXPECT_EQ(LeftOutOf(b.record, "Fach 4"), 1u);
    // No half division; three rails and a lift give four rails and two boards in 2 and 3; a 60 shelf is
    // placed like any other. A tall body has the raster for them above the block.
    const auto rest = Set({Zub(1), Zub(26), Zub(27), Zub(27), Zub(27, 60), Zub(9, 60)});
    const SchrankBuild r = Build(
        Body(22, 37, 7, 2266, {{"Artikelname", 47}, {"HoeheN", 236}, {"Hoehe", 2360}}), rest.get(), false);
    EXPECT_TRUE(r.record.Of("Fach 1").empty());
    const auto stangen = r.record.Of("Fach 17");
    EXPECT_EQ(stangen.size(), 4u);
    for (const RecordedPiece& p : stangen) EXPECT_TRUE(p.fach == 2 || p.fach == 3);
    EXPECT_EQ(FachOf(r.record.Of("Fach 16")), (std::vector<int>{2, 2}));
    EXPECT_EQ(FachOf(r.record.Of("Fach 15")), (std::vector<int>{2}));
}

TEST_F(FuenfSechsLayoutsTest, ThirdsOfWMinus80) {
    const SchrankBuild b = Build(Body(22, 63, 0, 2716), nullptr, false);
    ExpectFaecher(b.record, {{16, 884, 74}, {915, 886, 74}, {1816, 886, 74}});
    ExpectNear(LeftFaces(b.record.Of("Mitte")), {898.67f, 1799.33f});
    EXPECT_TRUE(b.record.Of("Fach 3").empty());
    // Case S on type 29: four fronts 896 wide, the cover board at 804.
    const SchrankBuild s = Build(Body(22, 40, 18, 2716), nullptr, false);
    const auto fronten = s.record.Of("Fach 3", "MakeFronten");
    ASSERT_EQ(fronten.size(), 1u);
    EXPECT_EQ(fronten[0].sizes[0], 896);
    EXPECT_NEAR(fronten[0].x, 910.67f, kZehntelMm);
    const auto brett = s.record.Of("Fach 3", "MeshMakeBox");
    ASSERT_EQ(brett.size(), 1u);
    EXPECT_EQ(brett[0].y, 804.0f);
    EXPECT_EQ(brett[0].sizes[0], 885);
    EXPECT_EQ(s.record.faecher.at(1).Boden, 804);
}

TEST_F(FuenfSechsLayoutsTest, TheFillOfTheThirdsChangesWithTheBlock) {
    const auto drei = Set({Zub(1), Zub(1), Zub(1)});
    struct Case {
        int serie, block;
        std::vector<int> halb;
    };
    // Case T without and with a block (block code 2: 600 high); case S tries from the left.
    for (const Case& c : {Case{63, 0, {3, 2, 1}}, Case{63, 2, {3, 1}}, Case{40, 18, {1, 3}}}) {
        SCOPED_TRACE(std::to_string(c.serie) + " " + std::to_string(c.block));
        const int breiteN = c.serie == 63 ? 271 : 272;
        const SchrankBuild b =
            Build(Body(22, c.serie, c.block, 2716, {{"BreiteN", breiteN}}), drei.get(), false);
        EXPECT_EQ(FachOf(b.record.Of("Fach 1")), c.halb);
    }
    // A lift in 2 stops a wide drawer there only under a block.
    const auto lifte = Set({Zub(26), Zub(26), Zub(38, 90, 20), Zub(38, 90, 20)});
    const SchrankBuild ohne = Build(Body(22, 63, 0, 2716, {{"BreiteN", 271}}), lifte.get(), false);
    EXPECT_EQ(FachOf(ohne.record.Of("Fach 4")), (std::vector<int>{1, 2}));
    const SchrankBuild mit = Build(Body(22, 63, 2, 2716, {{"BreiteN", 271}}), lifte.get(), false);
    EXPECT_EQ(FachOf(mit.record.Of("Fach 4")), (std::vector<int>{1, 3}));
}

TEST_F(FuenfSechsLayoutsTest, TheThirdsTakeNarrowDrawersOnlyInCaseT) {
    const auto zub = Set({Zub(38, 45, 20), Zub(38, 45, 20), Zub(38, 90, 20), Zub(9, 45), Zub(27, 45)});
    const SchrankBuild t = Build(Body(22, 63, 0, 2716, {{"BreiteN", 271}}), zub.get(), false);
    const auto schub = t.record.Of("Fach 4");
    EXPECT_EQ(FachOf(schub), (std::vector<int>{1, 3, 2}));
    std::vector<int> breiten;
    for (const RecordedPiece& p : schub) breiten.push_back(p.sizes[0]);
    EXPECT_EQ(breiten, (std::vector<int>{442, 443, 886}));
    // Case S leaves the 45s out, but places a 45 shelf and rail.
    const SchrankBuild s = Build(Body(22, 40, 18, 2716), zub.get(), false);
    EXPECT_EQ(FachOf(s.record.Of("Fach 4")), (std::vector<int>{1}));
    EXPECT_EQ(LeftOutOf(s.record, "Fach 4"), 2u);
    EXPECT_EQ(s.record.Of("Fach 15").size(), 1u);
    EXPECT_EQ(s.record.Of("Fach 17").size(), 1u);
}

}  // namespace
}  // namespace kv::test
