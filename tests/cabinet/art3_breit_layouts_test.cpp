// The sliding-door layouts of 250 cm and of 300 and 309 cm: compartments, middle sides and fills.
#include <gtest/gtest.h>

#include "support/cabinet_kit.h"

namespace kv::test {
namespace {

using Art3BreitLayoutsTest = CabinetTest;

TEST_F(Art3BreitLayoutsTest, CompartmentsAndSidesFollowTheWidthOrStay) {
    struct Fall {
        int serie, breiteN, breite;
        const char* layout;
        std::vector<FachSoll> faecher;
        std::vector<float> seiten;
    };
    const Fall faelle[] = {
        {12, 250, 2500, "W250", {{16, 984, 74}, {1016, 984, 74}, {2016, 468, 74}}, {1000, 2000}},
        {12, 250, 2520, "W250", {{16, 984, 74}, {1016, 984, 74}, {2016, 488, 74}}, {1000, 2000}},
        {29,
         300,
         3000,
         "W300 A",
         {{16, 500, 74}, {532, 984, 74}, {1532, 984, 74}, {2532, 452, 74}},
         {516, 1516, 2516}},
        // The sides stay where they stand for 3000, and the compartments between them: sized by W they
        // ran 45 and 75 into the sides.
        {29,
         309,
         3090,
         "W300 A",
         {{16, 500, 74}, {532, 984, 74}, {1532, 984, 74}, {2532, 542, 74}},
         {516, 1516, 2516}},
        // B's third compartment ends at the right side (984 wide it ran through it); it is no wider than 984.
        {38, 300, 3000, "W300 B", {{16, 984, 74}, {1016, 984, 74}, {2016, 968, 74}}, {1000, 2000}},
        {38, 309, 3090, "W300 B", {{16, 984, 74}, {1016, 984, 74}, {2016, 984, 74}}, {1000, 2000}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.layout << " " << f.breite);
        const SchrankBuild b =
            Build(SchiebeZeile(f.serie, f.breiteN, 0, {{"Breite", f.breite}}), nullptr, false);
        EXPECT_EQ(b.record.layout, f.layout);
        ExpectFaecher(b.record, f.faecher);
        const auto seiten = b.record.Of("Mitte");
        ExpectNear(LeftFaces(seiten), f.seiten);
        for (const RecordedPiece& p : seiten) EXPECT_NEAR(p.box.maxZ, 4.0f + 600 - 48, kZehntelMm);
    }
}

TEST_F(Art3BreitLayoutsTest, DrawersByClassAndTheHalfDivisionsDrawersLeft) {
    struct Fall {
        int serie, breiteN;
        std::vector<ZubZeile> zub;
        std::vector<int> schub;
    };
    const Fall faelle[] = {
        // 250: the half division takes 2, the 90 goes to 1; a second 90 finds none.
        {12, 250, {Zub(1), Zub(38, 90, 20), Zub(38, 90, 20)}, {1}},
        // Two 45s: one in 3, which then holds a drawer.
        {12, 250, {Zub(38, 45, 20), Zub(38, 45, 20)}, {3}},
        // The half division took the only 50.
        {12, 250, {Zub(38, 50, 20), Zub(1)}, {}},
        // 300 A: the narrow ones to 1, then 4; a third finds none left.
        {29, 300, {Zub(38, 45, 20), Zub(38, 45, 20), Zub(38, 50, 20)}, {1, 4}},
        // 300 B: no narrow class; the wide ones left to right.
        {38, 300, {Zub(38, 45, 20), Zub(38, 100, 20), Zub(38, 91, 20)}, {1, 2}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.breiteN << " series " << f.serie << " " << f.zub.size());
        const auto zub = Set(f.zub);
        const SchrankBuild b = Build(SchiebeZeile(f.serie, f.breiteN), zub.get(), false);
        const auto schub = b.record.Of("Fach 4");
        EXPECT_EQ(FachOf(schub), f.schub);
        for (const RecordedPiece& p : schub) EXPECT_EQ(p.y, 74.0f);
    }
}

TEST_F(Art3BreitLayoutsTest, BasketsAndPullOutsStandInTheirOneCompartment) {
    struct Fall {
        int serie, breiteN;
        float korbX, seitlX;
    };
    for (const Fall f : {Fall{12, 250, 1016, 2000}, Fall{29, 300, 16, 516}, Fall{38, 300, 16, 1000}}) {
        SCOPED_TRACE(f.breiteN);
        const auto zub = Set({Zub(185), Zub(154)});
        const SchrankBuild b = Build(SchiebeZeile(f.serie, f.breiteN), zub.get(), false);
        ExpectNear(Xs(b.record.Of("Fach 8")), {f.korbX});
        ExpectNear(Xs(b.record.Of("Fach 9")), {f.seitlX});
        EXPECT_EQ(Ys(b.record.Of("Fach 8")), (std::vector<float>{200}));
    }
}

TEST_F(Art3BreitLayoutsTest, W250DropsShelvesAndRailsOf60AndHangsExtraRailsIn2First) {
    const auto zub = Set({Zub(9, 60), Zub(9, 45), Zub(27, 60), Zub(27, 100), Zub(26)});
    const SchrankBuild b = Build(SchiebeZeile(12, 250), zub.get(), false);
    EXPECT_EQ(FachOf(b.record.Of("Fach 15")), (std::vector<int>{3}));
    EXPECT_EQ(LeftOutOf(b.record, "Fach 15"), 1u);
    const auto stangen = b.record.Of("Fach 17");
    // The 100 to 2 (right first), the lift's rail to 2 as well; the 60 is dropped.
    EXPECT_EQ(FachOf(stangen), (std::vector<int>{2, 2}));
    EXPECT_EQ(stangen.at(1).item, 3);
    EXPECT_EQ(LeftOutOf(b.record, "Fach 17"), 1u);
}

TEST_F(Art3BreitLayoutsTest, HoldersTryEveryCompartmentTheLastFirst) {
    const auto zub = Set(std::vector<ZubZeile>(8, Zub(15)));
    const SchrankBuild a = Build(SchiebeZeile(29, 300), zub.get(), false);
    EXPECT_EQ(FachOf(a.record.Of("Fach 12")), (std::vector<int>{4, 3, 2, 1}));
    const SchrankBuild w = Build(SchiebeZeile(12, 250), zub.get(), false);
    EXPECT_EQ(FachOf(w.record.Of("Fach 12")), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(LeftOutOf(w.record, "Fach 12"), 2u);
}

}  // namespace
}  // namespace kv::test
