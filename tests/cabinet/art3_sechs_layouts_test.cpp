// The sliding-door layouts of six compartments: S (399 and 400 cm of four series) and T, the default.
#include <gtest/gtest.h>

#include "mesh/lookups/builder_lookups.h"
#include "mesh/lookups/texture_tables.h"
#include "support/cabinet_kit.h"

namespace kv::test {
namespace {

using Art3SechsLayoutsTest = CabinetTest;

// The first five compartments are the same in both layouts; only the sixth follows the body width.
// It starts at 3166 and ends 16 before the body's right edge, so 4000 gives 4000 - 16 - 3166 =
// 818.
TEST_F(Art3SechsLayoutsTest, SixCompartmentsOnlyOnABodyOfFourMetres) {
    struct Fall {
        int serie, breiteN, breite;
        const char* layout;  // "": no compartments
        int sechste;
    };
    // The rows of 3198 and 3197 mark the lower limit of T: the first leaves the sixth compartment
    // 16 and is still built, the second would leave 15 and gets no layout.
    const Fall faelle[] = {
        {38, 400, 4000, "Sechs S", 818}, {77, 399, 3990, "Sechs S", 808}, {12, 399, 3990, "", 0},
        {12, 405, 4066, "Sechs T", 884}, {38, 405, 3198, "Sechs T", 16},  {12, 150, 1500, "", 0},
        {12, 405, 3197, "", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.serie << " " << f.breiteN << " " << f.breite);
        const SchrankBuild b =
            Build(SchiebeZeile(f.serie, f.breiteN, 0, {{"Breite", f.breite}}), nullptr, false);
        EXPECT_EQ(b.record.layout, f.layout);
        if (*f.layout == '\0') {
            EXPECT_TRUE(b.record.faecher.empty());
            EXPECT_TRUE(b.record.Of("Mitte").empty());
            continue;
        }
        ExpectFaecher(b.record, {{16, 884, 74},
                                 {916, 434, 74},
                                 {1366, 434, 74},
                                 {1816, 884, 74},
                                 {2716, 434, 74},
                                 {3166, f.sechste, 74}});
        // Each compartment begins 16 right of a side's left face, so 900 here belongs to the 916
        // above.
        const auto seiten = b.record.Of("Mitte");
        ExpectNear(LeftFaces(seiten), {900, 1350, 1800, 2700, 3150});
        std::vector<float> tiefen;
        // Depth is counted from the sides' back at z = 4. The sides alternate between 352 and 552,
        // in the left-to-right order checked just before.
        for (const RecordedPiece& p : seiten) tiefen.push_back(p.box.maxZ - 4.0f);
        ExpectNear(tiefen, {352, 552, 352, 552, 352});
    }
}

TEST_F(Art3SechsLayoutsTest, SPutsHalfDivisionAndDrawersFromTheOuterCompartments) {
    const auto zub = Set({Zub(1), Zub(38, 90, 20), Zub(38, 90, 20)});
    const SchrankBuild b = Build(SchiebeZeile(38, 400), zub.get(), false);
    // The half division takes 6, so the two drawers of 90 are left with the other wide
    // compartments, 1 and 4.
    EXPECT_EQ(FachOf(b.record.Of("Fach 1")), (std::vector<int>{6}));
    ExpectNear(Xs(b.record.Of("Fach 1")), {3166});
    EXPECT_EQ(FachOf(b.record.Of("Fach 4")), (std::vector<int>{1, 4}));
    // at() counts from 0, so 0 and 3 are compartments 1 and 4; a drawer of height 20 lifts the
    // floor by 200.
    EXPECT_EQ(b.record.faecher.at(0).Boden, 74 + 200);
    EXPECT_EQ(b.record.faecher.at(3).Boden, 74 + 200);
}

TEST_F(Art3SechsLayoutsTest, TShelvesTakeTheirTextureByClass) {
    const auto zub = Set({Zub(9, 45, 0, 5), Zub(9, 91, 0, 5), Zub(9, 50), Zub(9, 100)});
    const TDataElementArrayEntry row = SchiebeZeile(12, 405);
    const SchrankBuild b = Build(row, zub.get(), false);
    const auto boeden = b.record.Of("Fach 15");
    EXPECT_EQ(FachOf(boeden), (std::vector<int>{2, 1}));
    EXPECT_EQ(LeftOutOf(b.record, "Fach 15"), 2u);
    // Stops the test before the indexing below could run past the end.
    ASSERT_EQ(boeden.size(), 2u);
    EXPECT_EQ(boeden[0].texture, ColourTextureTable[5]);
    // The wide shelf takes the row's own shelf material, although the 91 was given colour 5 just
    // like the 45.
    EXPECT_EQ(boeden[1].texture, GetTeilMaterial(row, TTeilArt::Fachboden));
}

TEST_F(Art3SechsLayoutsTest, TLiftGoesToOneItsBoardsToTwoAndNarrowRailsOnlyToTwo) {
    const auto zub = Set({Zub(26), Zub(27, 50), Zub(27, 50), Zub(27, 60)});
    const SchrankBuild b = Build(SchiebeZeile(12, 405), zub.get(), false);
    EXPECT_EQ(FachOf(b.record.Of("Fach 2")), (std::vector<int>{1}));
    EXPECT_EQ(FachOf(b.record.Of("Fach 16")), (std::vector<int>{2, 2}));
    // The two 50s both try 2 alone; the 60 finds no class; the lift's rail goes to 3.
    const auto stangen = b.record.Of("Fach 17");
    EXPECT_EQ(FachOf(stangen), (std::vector<int>{2, 2, 3}));
    // Four rails are tried, three from the set and one from the lift; three are built, so one is
    // missing.
    EXPECT_EQ(LeftOutOf(b.record, "Fach 17"), 1u);
}

}  // namespace
}  // namespace kv::test
