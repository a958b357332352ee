// The compartment fill over one compartment with the standard sequence: raster, stacking, counted and
// paired steps, and what is left out.
#include <gtest/gtest.h>

#include "mesh/core/scratch_mesh.h"
#include "mesh/interior/accessory_builders.h"
#include "support/cabinet_kit.h"
#include "support/mesh_kit.h"

namespace kv::test {
namespace {

using FillFaecherTest = CabinetTest;
constexpr float kEps = 1e-3f;

// The body of the fill tests: hinged, height code 210, no drawer block; built with the standard fill
// over one compartment.
TDataElementArrayEntry Body(const Fields& changes = {}) {
    return SchrankZeile(changes);
}

TEST_F(FillFaecherTest, ShelvesFillTheRasterFromPosition3Down) {
    const auto zub = Set({Zub(9), Zub(80)});  // one shelf and a pack of four
    const SchrankBuild b = BuildMit(Body(), *zub, EinFachStandard());
    // Height code 210: positions 3..6 at 1174, 852, 530, 208; the fifth shelf would lie below the floor.
    EXPECT_EQ(Ys(b.record.Of("Fach 15")), (std::vector<float>{1174, 852, 530, 208}));
    ASSERT_EQ(b.record.leftOut.size(), 1u);
    EXPECT_EQ(b.record.leftOut[0].step, "Fach 15");
    EXPECT_EQ(b.record.leftOut[0].item, 5);
}

TEST_F(FillFaecherTest, WithoutARasterOnlyStackedPiecesAndLiftsAppear) {
    const auto zub = Set(VollesSet());
    const SchrankBuild b = BuildMit(Body({{"HoeheN", 0}}), *zub, EinFachStandard());
    EXPECT_EQ(b.record.Of("Fach 1").size(), 1u);  // half division
    EXPECT_EQ(b.record.Of("Fach 2").size(), 0u);  // the lift is refused over the half division
    for (const char* step : {"Fach 6", "Fach 7", "Fach 8", "Fach 12", "Fach 15", "Fach 16", "Fach 17"})
        EXPECT_TRUE(b.record.Of(step).empty()) << step;
    // Of the top interior only the shelf on the half division, which takes no raster.
    const auto oben = b.record.Of("Oben");
    ASSERT_EQ(oben.size(), 1u);
    EXPECT_EQ(oben[0].y, 74.0f + 1540.0f);
}

TEST_F(FillFaecherTest, DrawersStackOnTheFloorAndBlockTheHalfDivision) {
    const auto zub = Set({Zub(38, 100, 20), Zub(38, 100, 30), Zub(1)});
    const SchrankBuild b = BuildMit(Body(), *zub, EinFachStandard());
    // Half divisions come first: the first drawer then finds the compartment divided.
    const auto halb = b.record.Of("Fach 1", "Make12Einteilung");
    ASSERT_EQ(halb.size(), 1u);
    EXPECT_EQ(halb[0].y, 74.0f);
    EXPECT_TRUE(b.record.Of("Fach 4").empty());
    EXPECT_EQ(b.record.faecher.at(0).Boden, 74 + 1540);

    const auto nurSchub = Set({Zub(38, 100, 20), Zub(38, 100, 30)});
    const SchrankBuild c = BuildMit(Body(), *nurSchub, EinFachStandard());
    // One drawer set a compartment: the second is left out.
    ASSERT_EQ(c.record.Of("Fach 4").size(), 1u);
    EXPECT_EQ(c.record.Of("Fach 4")[0].sizes[1], 200);
    EXPECT_EQ(c.record.faecher.at(0).Boden, 274);
    EXPECT_EQ(c.record.leftOut.at(0).step, "Fach 4");
}

TEST_F(FillFaecherTest, AHalfDivisionTakesNoDrawerOfWidth45) {
    const auto zub = Set({Zub(38, 45, 20), Zub(1)});
    const SchrankBuild b = BuildMit(Body(), *zub, EinFachStandard());
    ASSERT_EQ(b.record.Of("Fach 1").size(), 1u);
    // The drawer of 45 is counted for the half divisions, yet only a width of exactly 50 goes into one:
    // the half division stands alone (as built with no drawer), the drawer is left out.
    ScratchMesh allein;
    Make12Einteilung(allein, 1968, 2, 0);
    TBoundingbox box = b.record.Of("Fach 1")[0].box;
    EXPECT_NEAR(box.maxX - box.minX, BoxOf(allein).maxX - BoxOf(allein).minX, kEps);
    EXPECT_EQ(b.record.leftOut.at(0).step, "Fach 4");
}

TEST_F(FillFaecherTest, ALiftHangs940BelowTheTopAndMovesTheRasterDownOne) {
    const auto zub = Set({Zub(26), Zub(9)});
    const SchrankBuild b = BuildMit(Body(), *zub, EinFachStandard());
    const auto lift = b.record.Of("Fach 2", "MakeKleiderlift");
    ASSERT_EQ(lift.size(), 1u);
    EXPECT_EQ(lift[0].y, 1160.0f);
    EXPECT_EQ(lift[0].z, 517.0f / 2.0f);
    // Its two boards and the shelf fill positions 4, 5 and 6; its rail goes after the reset.
    EXPECT_EQ(Ys(b.record.Of("Fach 15")), (std::vector<float>{852}));
    EXPECT_EQ(Ys(b.record.Of("Fach 16")), (std::vector<float>{530, 208}));
    EXPECT_EQ(Ys(b.record.Of("Fach 17")), (std::vector<float>{852 - 122}));
    // A compartment with a lift gets no top interior.
    EXPECT_TRUE(b.record.Of("Oben").empty());
}

TEST_F(FillFaecherTest, PairedHoldersTakeOneCallPerCompartment) {
    struct Case {
        int count;
        std::size_t leftOut;
    };
    for (const Case c : {Case{1, 0}, Case{2, 0}, Case{4, 2}}) {
        SCOPED_TRACE(c.count);
        const auto zub = Set(std::vector<ZubZeile>(static_cast<std::size_t>(c.count), Zub(21)));
        const SchrankBuild b = BuildMit(Body(), *zub, EinFachStandard());
        const auto halter = b.record.Of("Fach 14", "PlaceHosenhalter");
        ASSERT_EQ(halter.size(), 1u);
        EXPECT_EQ(halter[0].sizes[1], c.count);  // the count handed to the builder
        EXPECT_EQ(halter[0].y, 1174.0f);
        EXPECT_EQ(b.record.leftOut.size(), c.leftOut);
        EXPECT_TRUE(b.record.faecher.at(0).HatHosenhalter);
    }
}

TEST_F(FillFaecherTest, OnlyTwoLaundryBasketsAreConsidered) {
    const auto zub = Set({Zub(185), Zub(185), Zub(185)});
    const SchrankBuild b = BuildMit(Body(), *zub, EinFachStandard());
    const auto korb = b.record.Of("Fach 8");
    ASSERT_EQ(korb.size(), 1u);
    EXPECT_EQ(korb[0].sizes[1], 2);
    EXPECT_EQ(korb[0].y, 200.0f);
    EXPECT_TRUE(b.record.leftOut.empty());
}

TEST_F(FillFaecherTest, PullOutsStandAt200RightOfTheCompartment) {
    const auto zub = Set({Zub(154), Zub(186), Zub(187)});
    const SchrankBuild b = BuildMit(Body(), *zub, EinFachStandard());
    for (const char* step : {"Fach 9", "Fach 10", "Fach 11"}) {
        const auto teile = b.record.Of(step);
        ASSERT_EQ(teile.size(), 1u) << step;
        EXPECT_EQ(teile[0].y, 200.0f);
        EXPECT_LE(teile[0].box.maxX, 16.0f + 1968.0f + kZehntelMm) << step;
    }
    EXPECT_EQ(b.record.Of("Fach 9").at(0).x, 16.0f + 1968.0f);
    // The basket and shoe-rack pull-outs reach 12 past their origin: they are set 12 further left, to end
    // at the compartment's right face instead of in the side.
    for (const char* step : {"Fach 10", "Fach 11"})
        EXPECT_NEAR(b.record.Of(step).at(0).box.maxX, 16.0f + 1968.0f, kZehntelMm) << step;
}

TEST_F(FillFaecherTest, RailsOfHalfDivisionsJoinTheRailsAndHang122BelowTheRaster) {
    std::vector<ZubZeile> zeilen(4, Zub(27));
    zeilen.push_back(Zub(1));
    zeilen.push_back(Zub(26));
    const auto zub = Set(zeilen);
    const SchrankBuild b = BuildMit(Body({{"HoeheN", 223}, {"Hoehe", 2230}}), *zub, EinFachStandard());
    EXPECT_TRUE(b.record.Of("Fach 2").empty());  // the lift is refused by the half division
    // Five rails are tried (four and the half division's); none fits above the division's top at 1614.
    EXPECT_TRUE(b.record.Of("Fach 17").empty());
    EXPECT_EQ(LeftOutOf(b.record, "Fach 17"), 5u);
    // The top interior: its shelf at h1, which lies above the division, and a shelf on the division.
    const auto oben = b.record.Of("Oben");
    ASSERT_EQ(oben.size(), 2u);
    EXPECT_EQ(oben[0].y, 1848.0f);
    EXPECT_EQ(oben[1].y, 1614.0f);
}

}  // namespace
}  // namespace kv::test
