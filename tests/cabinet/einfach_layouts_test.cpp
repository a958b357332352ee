// The layout option switch and the one-compartment layouts: options 1-3 with one drawer set of 45/50
// under holders, shelves and rails; options 12-14 with the full fill.
#include <gtest/gtest.h>

#include "support/cabinet_kit.h"

namespace kv::test {
namespace {

using EinfachLayoutsTest = CabinetTest;

// A one-compartment hinged body of the option, 2000 x 2100, height code 210 (raster 3..6 at 1174, 852,
// 530 and 208), no drawer block unless the changes give one.
TDataElementArrayEntry Body(int option, const Fields& changes = {}) {
    Fields f{{"TuerenAnzahl", option}};
    f.insert(f.end(), changes.begin(), changes.end());
    return SchrankZeile(f);
}
const Fields kBlock2x600{{"Schubkasten", 2}};

TEST_F(EinfachLayoutsTest, OptionsOutsideTheSwitchBuildNoInterior) {
    const auto voll = Set(VollesSet());
    for (int option : {5, 15, 30}) {
        SCOPED_TRACE(option);
        const SchrankBuild b = Build(Body(option), voll.get());
        EXPECT_EQ(b.record.layout, "");
        for (const RecordedPiece& p : b.record.pieces) EXPECT_EQ(p.step.rfind("Fach", 0), std::string::npos);
        EXPECT_FALSE(b.record.Of("Oben").empty());  // the common end still runs
    }
}

TEST_F(EinfachLayoutsTest, Options1To3PutShelvesThenRailsDownTheRasterWithoutAReset) {
    const auto zub = Set({Zub(27), Zub(9), Zub(9)});
    for (int option : {1, 2, 3}) {
        SCOPED_TRACE(option);
        const SchrankBuild b = Build(Body(option), zub.get(), false);
        EXPECT_EQ(Ys(b.record.Of("Fach 15")), (std::vector<float>{1174, 852}));
        EXPECT_EQ(Ys(b.record.Of("Fach 17")), (std::vector<float>{530 - 122}));
    }
}

TEST_F(EinfachLayoutsTest, Options1To3TakeTheFirstDrawerOf45Or50AndNeverA90) {
    const auto zub = Set({Zub(38, 90, 20), Zub(38, 45, 20), Zub(38, 50, 30), Zub(1), Zub(26)});
    struct Case {
        Fields block;
        float y;
    };
    for (const Case& c : {Case{{}, 74}, Case{kBlock2x600, 674}}) {
        const SchrankBuild b = Build(Body(2, c.block), zub.get(), false);
        const auto schub = b.record.Of("Fach 4");
        ASSERT_EQ(schub.size(), 1u);
        EXPECT_EQ(schub[0].y, c.y);
        EXPECT_EQ(schub[0].sizes[1], 200);
        EXPECT_EQ(LeftOutOf(b.record, "Fach 4"), 2u);
        // Half divisions and lifts are not run.
        EXPECT_TRUE(b.record.Of("Fach 1").empty());
        EXPECT_TRUE(b.record.Of("Fach 2").empty());
    }
}

TEST_F(EinfachLayoutsTest, Options1To3HangHookRailsBeforeTrouserAndTieHolders) {
    const auto zub = Set({Zub(15), Zub(21), Zub(20)});
    const SchrankBuild b = Build(Body(1), zub.get(), false);
    EXPECT_EQ(Ys(b.record.Of("Fach 13")), (std::vector<float>{1174}));
    EXPECT_EQ(Ys(b.record.Of("Fach 14")), (std::vector<float>{852}));
    EXPECT_EQ(Ys(b.record.Of("Fach 12")), (std::vector<float>{530}));
}

TEST_F(EinfachLayoutsTest, Options12To14BuildOneHalfDivisionUnderTheDrawerBlockFloor) {
    const auto zub = Set({Zub(1), Zub(1)});
    const SchrankBuild b = Build(Body(12), zub.get(), false);
    EXPECT_EQ(Ys(b.record.Of("Fach 1")), (std::vector<float>{74}));
    EXPECT_EQ(LeftOutOf(b.record, "Fach 1"), 1u);
    EXPECT_EQ(b.record.faecher.at(0).Boden, 74 + 1540);
    // With a block both stand from 74, and the block sets the floor to its top.
    const SchrankBuild c = Build(Body(13, kBlock2x600), zub.get(), false);
    EXPECT_EQ(Ys(c.record.Of("Fach 1")), (std::vector<float>{74}));
    EXPECT_EQ(Ys(c.record.Of("Fach 3", "MakeFronten")), (std::vector<float>{74}));
    EXPECT_EQ(c.record.faecher.at(0).Boden, 674);
}

TEST_F(EinfachLayoutsTest, Options12To14ALiftRestartsTheRasterAtPosition4AndBringsOneMoreRail) {
    const auto zub = Set({Zub(26), Zub(9), Zub(27)});
    const SchrankBuild b = Build(Body(14), zub.get(), false);
    EXPECT_EQ(Ys(b.record.Of("Fach 2")), (std::vector<float>{2100 - 940}));
    EXPECT_EQ(Ys(b.record.Of("Fach 15")), (std::vector<float>{852}));
    EXPECT_EQ(Ys(b.record.Of("Fach 16")), (std::vector<float>{530, 208}));
    EXPECT_EQ(Ys(b.record.Of("Fach 17")), (std::vector<float>{852 - 122, 530 - 122}));
}

TEST_F(EinfachLayoutsTest, Options12To14TakeDrawersOf90To100AndTrouserPullOutsWithShelf) {
    const auto zub = Set({Zub(38, 45, 20), Zub(38, 91, 20), Zub(118, 90, 30), Zub(83), Zub(179)});
    const SchrankBuild b = Build(Body(12), zub.get(), false);
    ASSERT_EQ(b.record.Of("Fach 4").size(), 1u);
    EXPECT_EQ(b.record.Of("Fach 4")[0].item, 2);
    // The compartment holds a drawer set: the combination drawer is refused.
    EXPECT_TRUE(b.record.Of("Fach 5").empty());
    EXPECT_EQ(Ys(b.record.Of("Fach 6")), (std::vector<float>{1174}));
    EXPECT_EQ(Ys(b.record.Of("Fach 6b", "MakeHosenauszugMitFachboden")), (std::vector<float>{852}));

    const auto kombi = Set({Zub(118, 90, 30), Zub(118, 50, 30)});
    const SchrankBuild c = Build(Body(12), kombi.get(), false);
    EXPECT_EQ(Ys(c.record.Of("Fach 5")), (std::vector<float>{74}));
    EXPECT_EQ(LeftOutOf(c.record, "Fach 5"), 1u);
}

TEST_F(EinfachLayoutsTest, TheBlocksNominalWidthHangsTheTopRailUnderTheFirstShelf) {
    struct Case {
        int option;
        int breiteN;
        bool oben;
    };
    // Series 21 (top interior group A): a rail at h1 - 122 in place of the second shelf. Height code 210
    // puts raster positions 1 and 2 both at 1496, so without the rule the second shelf is left out too: one
    // board at 1496 and the rail 122 below it either way.
    for (const Case c : {Case{1, 47, true}, Case{1, 91, false}, Case{12, 91, true}, Case{12, 47, false}}) {
        SCOPED_TRACE(c.option * 1000 + c.breiteN);
        const SchrankBuild b =
            Build(Body(c.option, {{"Modellreihe", 21}, {"Schubkasten", 2}, {"BreiteN", c.breiteN}}), nullptr,
                  false);
        EXPECT_EQ(b.record.faecher.at(0).StangeOben, c.oben);
        const auto oben = b.record.Of("Oben");
        EXPECT_EQ(Ys(oben), (std::vector<float>{1496, 1496 - 122}));
    }
}

}  // namespace
}  // namespace kv::test
