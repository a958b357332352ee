// The four-compartment layouts: option 23 fixed for 3166 and option 24 in quarters of any width, their
// middle sides and fills.
#include <gtest/gtest.h>

#include "support/cabinet_kit.h"

namespace kv::test {
namespace {

using VierFaecherLayoutsTest = CabinetTest;

// The changes go in behind the three base fields. BreiteN is a whole-number tenth of the width, so
// 3166 gives 316 and 2000 gives 200.
TDataElementArrayEntry Body(int option, int breite, const Fields& changes = {}) {
    Fields f{{"TuerenAnzahl", option}, {"Breite", breite}, {"BreiteN", breite / 10}};
    f.insert(f.end(), changes.begin(), changes.end());
    return SchrankZeile(f);
}

TEST_F(VierFaecherLayoutsTest, Option23KeepsItsFixedCompartmentsAtAnyWidth) {
    // Both widths expect the same four compartments. They add up with boards of 16 between them:
    // 16 + 884 = 900, 916 + 434 = 1350, 1366 + 884 = 2250, 2266 + 884 = 3150. The compartments
    // therefore end at 3150 even when the row says 2000.
    for (int breite : {3166, 2000}) {
        SCOPED_TRACE(breite);
        const SchrankBuild b = Build(Body(23, breite), nullptr, false);
        ExpectFaecher(b.record, {{16, 884, 74}, {916, 434, 74}, {1366, 884, 74}, {2266, 884, 74}});
        const auto seiten = b.record.Of("Mitte");
        // Each face is the left edge of a compartment plus its width, so these three numbers must
        // change together with the boxes above.
        ExpectNear(LeftFaces(seiten), {900, 1350, 2250});
        for (const RecordedPiece& p : seiten) EXPECT_NEAR(p.box.maxZ, 4.0f + 600 - 48, kZehntelMm);
    }
}

TEST_F(VierFaecherLayoutsTest, Option24InQuartersOfOneBoardMovedOnTwice) {
    const SchrankBuild b = Build(Body(24, 2000), nullptr, false);
    // The compartments are not simply the gaps between the sides: the first ends at 16 + 482 =
    // 498, the side behind it begins at 496. The widths therefore stand as literals and cannot be
    // worked out from the faces below.
    ExpectFaecher(b.record, {{16, 482, 74}, {512, 484, 74}, {1011, 484, 74}, {1509, 478, 74}});
    const auto seiten = b.record.Of("Mitte");
    // The sides stand 498 apart: 496, 994, 1492.
    ExpectNear(LeftFaces(seiten), {496, 994, 1492});
    for (const RecordedPiece& p : seiten) EXPECT_NEAR(p.box.maxZ, 4.0f + 600 - 20, kZehntelMm);
}

TEST_F(VierFaecherLayoutsTest, Option23HalfDivisionsAndDrawers) {
    struct Case {
        std::vector<ZubZeile> zub;
        std::vector<int> halb;
        std::vector<int> schub;
    };
    // The last row is used again after the loop as cases[4], so a row added in front of it would
    // change what that part tests.
    const Case cases[] = {
        // Three half divisions into 1, 3 and 4; a fourth finds none.
        {{Zub(1), Zub(1), Zub(1), Zub(1)}, {1, 3, 4}, {}},
        // Two 90s into 1 and 3, one drawer set a compartment.
        {{Zub(38, 90, 20), Zub(38, 90, 20)}, {}, {1, 3}},
        // The half division takes the only 45 away from compartment 2.
        {{Zub(1), Zub(38, 45, 20)}, {1}, {}},
        {{Zub(38, 45, 20), Zub(38, 50, 20)}, {}, {2}},
        {{Zub(38, 60, 20), Zub(9, 60), Zub(27, 60)}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zub.size());
        const auto zub = Set(c.zub);
        const SchrankBuild b = Build(Body(23, 3166), zub.get(), false);
        // An empty expectation is a check too: no piece of that step may have been recorded.
        EXPECT_EQ(FachOf(b.record.Of("Fach 1")), c.halb);
        EXPECT_EQ(FachOf(b.record.Of("Fach 4")), c.schub);
    }
    // Nothing of 60 finds a compartment.
    const auto sechzig = Set(cases[4].zub);
    const SchrankBuild s = Build(Body(23, 3166), sechzig.get(), false);
    // All three accessories of the set must be reported, none dropped silently.
    EXPECT_EQ(s.record.leftOut.size(), 3u);
    const auto drei = Set({Zub(1), Zub(1), Zub(1)});
    const SchrankBuild b = Build(Body(23, 3166), drei.get(), false);
    // The list counts from 0, so 0, 2 and 3 are compartments 1, 3 and 4, the ones that took a half
    // division. Their floor rises from 74 to 1614.
    for (int i : {0, 2, 3}) EXPECT_EQ(b.record.faecher.at(static_cast<std::size_t>(i)).Boden, 74 + 1540);
}

TEST_F(VierFaecherLayoutsTest, Option23ShelvesAndRailsByWidthThenTheExtraRails) {
    const auto zub = Set({Zub(9, 45), Zub(9, 100), Zub(27, 50), Zub(27, 90), Zub(26)});
    const SchrankBuild b = Build(Body(23, 3166), zub.get(), false);
    // The order counts: the 45 goes to the narrow compartment 2 (434 wide) and is recorded before
    // the 100 in compartment 1.
    EXPECT_EQ(FachOf(b.record.Of("Fach 15")), (std::vector<int>{2, 1}));
    // The element's rails by width, then the lift's rail in 1, 3, 4.
    EXPECT_EQ(FachOf(b.record.Of("Fach 17")), (std::vector<int>{2, 1, 1}));
}

TEST_F(VierFaecherLayoutsTest, Option24TakesEveryWidthButDrawersOf45And50) {
    const auto zub = Set({Zub(38, 45, 20), Zub(38, 100, 20), Zub(9, 60), Zub(27, 60)});
    const SchrankBuild b = Build(Body(24, 2000), zub.get(), false);
    EXPECT_EQ(FachOf(b.record.Of("Fach 4")), (std::vector<int>{1}));
    // Item 2 is the second accessory of the set, the 100, which shows that the drawer found is not
    // the 45.
    EXPECT_EQ(b.record.Of("Fach 4").at(0).item, 2);
    // Shelf and rail of 60 are placed here, while option 23 leaves the same two out.
    EXPECT_EQ(FachOf(b.record.Of("Fach 15")), (std::vector<int>{1}));
    EXPECT_EQ(FachOf(b.record.Of("Fach 17")), (std::vector<int>{1}));
}

TEST_F(VierFaecherLayoutsTest, ALaundryBasketStandsOnlyInCompartment4) {
    for (int option : {23, 24}) {
        SCOPED_TRACE(option);
        const auto zub = Set({Zub(185), Zub(154)});
        const SchrankBuild b = Build(Body(option, option == 23 ? 3166 : 2000), zub.get(), false);
        const auto korb = b.record.Of("Fach 8");
        // The assertion ends the test here, so korb[0] is not read from an empty list.
        ASSERT_EQ(korb.size(), 1u);
        EXPECT_EQ(korb[0].fach, 4);
        EXPECT_EQ(korb[0].y, 200.0f);
        EXPECT_EQ(korb[0].x, b.record.faecher.at(3).XLinks);
        EXPECT_EQ(FachOf(b.record.Of("Fach 9")), (std::vector<int>{4}));
    }
}

TEST_F(VierFaecherLayoutsTest, WithoutARasterOnlyStackedPiecesAndLifts) {
    const auto voll = Set(VollesSet());
    const SchrankBuild b = Build(Body(23, 3166, {{"HoeheN", 0}}), voll.get(), false);
    // The rfind call asks whether the step begins with "Fach"; other steps, such as "Mitte", are
    // passed over.
    for (const RecordedPiece& p : b.record.pieces)
        if (p.step.rfind("Fach", 0) == 0)
            EXPECT_TRUE(p.step == "Fach 1" || p.step == "Fach 2" || p.step == "Fach 4") << p.step;
    // The loop would also pass with nothing recorded, so the two stacked steps are asked for by
    // name. "Fach 4" is allowed but not required.
    EXPECT_FALSE(b.record.Of("Fach 1").empty());
    EXPECT_FALSE(b.record.Of("Fach 2").empty());
}

}  // namespace
}  // namespace kv::test
