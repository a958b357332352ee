// The sliding-door layouts of 335 to 350 cm: three wide compartments and a narrow rest under one fill.
#include <gtest/gtest.h>

#include "support/cabinet_kit.h"

namespace kv::test {
namespace {

using Art3WeitLayoutsTest = CabinetTest;

// The rest is what remains up to 16 before the body's right edge: 3350 - 16 - 2916 = 418. In W349
// the third compartment is 984 instead of 884, which moves the last side from 2900 to 3000 and the
// start of the rest from 2916 to 3016.
TEST_F(Art3WeitLayoutsTest, TheRestReachesTheRightSideAndTheSidesMoveOn) {
    struct Fall {
        int breiteN, breite;
        const char* layout;
        std::vector<FachSoll> faecher;
        std::vector<float> seiten;
    };
    const Fall faelle[] = {
        {335,
         3350,
         "W335",
         {{16, 984, 74}, {1016, 984, 74}, {2016, 884, 74}, {2916, 418, 74}},
         {1000, 2000, 2900}},
        {344,
         3440,
         "W335",
         {{16, 984, 74}, {1016, 984, 74}, {2016, 884, 74}, {2916, 508, 74}},
         {1000, 2000, 2900}},
        {349,
         3490,
         "W349",
         {{16, 984, 74}, {1016, 984, 74}, {2016, 984, 74}, {3016, 458, 74}},
         {1000, 2000, 3000}},
        {350,
         3500,
         "W349",
         {{16, 984, 74}, {1016, 984, 74}, {2016, 984, 74}, {3016, 468, 74}},
         {1000, 2000, 3000}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.breite);
        const SchrankBuild b = Build(SchiebeZeile(12, f.breiteN, 0, {{"Breite", f.breite}}), nullptr, false);
        EXPECT_EQ(b.record.layout, f.layout);
        ExpectFaecher(b.record, f.faecher);
        const auto seiten = b.record.Of("Mitte");
        ExpectNear(LeftFaces(seiten), f.seiten);
        // All three sides have the same depth, 600 - 48 = 552 from z = 4; none is shortened as in
        // the layouts of six compartments.
        for (const RecordedPiece& p : seiten) EXPECT_NEAR(p.box.maxZ, 4.0f + 600 - 48, kZehntelMm);
    }
}

TEST_F(Art3WeitLayoutsTest, HalfDivisionsTakeTheNarrowDrawersAndWideDrawersGoLeftToRight) {
    struct Fall {
        int breiteN;
        std::vector<ZubZeile> zub;
        // Compartment numbers in the order of building, not sorted: {3, 2, 1} means that the third
        // is filled first.
        std::vector<int> halb, schub;
        // In each row the drawers built and those left out add up to the drawers in zub. This
        // holds for the first row too, where both 50s count as left out of the drawer step.
        std::size_t schubFehlt;
    };
    const Fall faelle[] = {
        // The two 50s go with the half divisions in 3 and 2; none is left for the drawer step.
        {335, {Zub(1), Zub(1), Zub(1), Zub(38, 50, 20), Zub(38, 50, 20)}, {3, 2, 1}, {}, 2},
        // A narrow drawer without half division goes to 4, a second finds 4 taken.
        {350, {Zub(38, 45, 20), Zub(38, 50, 20)}, {}, {4}, 1},
        // The half division holds 3: wide drawers take 1 and 2, a third is dropped.
        {344, {Zub(1), Zub(38, 90, 20), Zub(38, 100, 20), Zub(38, 91, 20)}, {3}, {1, 2}, 1},
        {349, {Zub(38, 90, 20), Zub(38, 100, 20), Zub(38, 91, 20)}, {}, {1, 2, 3}, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.breiteN << " " << f.zub.size());
        const auto zub = Set(f.zub);
        const SchrankBuild b = Build(SchiebeZeile(12, f.breiteN), zub.get(), false);
        EXPECT_EQ(FachOf(b.record.Of("Fach 1")), f.halb);
        EXPECT_EQ(FachOf(b.record.Of("Fach 4")), f.schub);
        EXPECT_EQ(LeftOutOf(b.record, "Fach 4"), f.schubFehlt);
    }
}

// The set mixes three width classes: 45 and 50 belong in the rest, 90 and 100 in a wide
// compartment, and 60 and 66 in neither, so one shelf and one rail are left out.
TEST_F(Art3WeitLayoutsTest, NarrowPiecesGoToTheRestWideOnesToTheThirdFirst) {
    const auto zub =
        Set({Zub(9, 45), Zub(9, 90), Zub(9, 66), Zub(27, 50), Zub(27, 100), Zub(27, 60), Zub(185), Zub(154)});
    const SchrankBuild b = Build(SchiebeZeile(12, 335), zub.get(), false);
    EXPECT_EQ(FachOf(b.record.Of("Fach 15")), (std::vector<int>{4, 3}));
    EXPECT_EQ(LeftOutOf(b.record, "Fach 15"), 1u);
    // Catalogue rails by class, the 60 dropped.
    EXPECT_EQ(FachOf(b.record.Of("Fach 17")), (std::vector<int>{4, 3}));
    EXPECT_EQ(LeftOutOf(b.record, "Fach 17"), 1u);
    // Both pieces stand in compartment 3 but are placed from different edges: 2016 is its left
    // face, 2900 its right one (2016 + 884).
    ExpectNear(Xs(b.record.Of("Fach 8")), {2016});
    ExpectNear(Xs(b.record.Of("Fach 9")), {2900});
}

TEST_F(Art3WeitLayoutsTest, HoldersTryTheRestFirst) {
    // Ten holders are enough to reach every compartment, so the result shows the whole order of
    // tries, from the rest back to the left; one piece is expected in each.
    const auto zub = Set(std::vector<ZubZeile>(10, Zub(15)));
    const SchrankBuild b = Build(SchiebeZeile(12, 350), zub.get(), false);
    EXPECT_EQ(FachOf(b.record.Of("Fach 12")), (std::vector<int>{4, 3, 2, 1}));
}

}  // namespace
}  // namespace kv::test
