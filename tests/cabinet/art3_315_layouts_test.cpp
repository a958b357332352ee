// The sliding-door layouts of 315 and 316 cm: the choice by series and type, the compartments and sides
// of A to D, B's fixed interior and the fills of A and C.
#include <gtest/gtest.h>

#include "cabinet/layout_table.h"
#include "support/cabinet_kit.h"

namespace kv::test {
namespace {

using Art3W315LayoutsTest = CabinetTest;

// Looks up the layout for a sliding-door row of 315 or 316 cm and checks what a build of it
// records. The first test only asks the table; the others pass a row, with or without an accessory
// set, through Build and read the recorded pieces back by step name. The row made here carries the
// width twice: in millimetres as Breite and, by integer division, as the nominal width, so 3160
// gives 316.
TDataElementArrayEntry Body(int serie, int typ, int breite = 3150) {
    return SchiebeZeile(serie, breite / 10, 0, {{"Artikelname", typ}, {"Breite", breite}});
}

TEST_F(Art3W315LayoutsTest, SeriesAndTypeChoose) {
    struct Fall {
        int serie, typ;
        const char* layout;
    };
    // Neither key decides alone: type 123 leads to A, B or D depending on the series, and series
    // 38 gets B with type 123 but C with 27.
    const Fall faelle[] = {{7, 123, "W315 A"}, {64, 28, "W315 A"},  {38, 123, "W315 B"}, {56, 123, "W315 B"},
                           {38, 27, "W315 C"}, {29, 105, "W315 C"}, {12, 123, "W315 D"}, {21, 28, "W315 D"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.serie << " type " << f.typ);
        for (int breiteN : {315, 316}) {
            const Layout* layout =
                LayoutOf(LayoutFamilie::Art3, SchiebeZeile(f.serie, breiteN, 0, {{"Artikelname", f.typ}}));
            ASSERT_NE(layout, nullptr);
            EXPECT_EQ(layout->name, f.layout);
        }
    }
}

TEST_F(Art3W315LayoutsTest, CompartmentsAndSides) {
    struct Fall {
        int serie, typ;
        std::vector<FachSoll> faecher;  // at W 3150; 3160 adds 10 to the last
        std::vector<float> seiten;
        std::vector<float> tiefen;  // the sides' depth from z = 4
    };
    // In the first row a compartment ends where the next side begins, and its neighbour starts 16
    // further on: 16 + 882 = 898, then 914. The last ends at 2712 + 422 = 3134, 16 short of 3150.
    const Fall faelle[] = {
        {7,
         28,
         {{16, 882, 74}, {914, 884, 74}, {1814, 882, 74}, {2712, 422, 74}},
         {898, 1798, 2696},
         {552, 552, 552}},
        {38,
         123,
         {{16, 882, 74}, {914, 434, 74}, {1364, 882, 74}, {2262, 872, 74}},
         {898, 1348, 2246},
         {552, 552, 552}},
        {38,
         27,
         {{16, 882, 74}, {914, 434, 74}, {1364, 882, 74}, {2262, 872, 74}},
         {900, 1350, 2250},
         {552, 352, 552}},
        {29,
         27,
         {{16, 882, 74}, {914, 434, 74}, {1364, 882, 74}, {2262, 872, 74}},
         {898, 1348, 2246},
         {552, 552, 552}},
        {12,
         28,
         {{16, 896, 74}, {928, 644, 74}, {1588, 644, 74}, {2248, 886, 74}},
         {912, 1572, 2232},
         {552, 552, 552}},
    };
    for (const Fall& f : faelle) {
        for (int breite : {3150, 3160}) {
            SCOPED_TRACE(::testing::Message() << f.serie << " type " << f.typ << " " << breite);
            const SchrankBuild b = Build(Body(f.serie, f.typ, breite), nullptr, false);
            std::vector<FachSoll> soll = f.faecher;
            // Only the last compartment takes up the extra width, 422 becoming 432 at 3160; the
            // sides are compared with one list for both widths, so they must not move.
            soll.back().breite += breite - 3150;
            ExpectFaecher(b.record, soll);
            const auto seiten = b.record.Of("Mitte");
            ExpectNear(LeftFaces(seiten), f.seiten);
            std::vector<float> tiefen;
            // A depth of 352 instead of 552 means a front set back by 200; only the middle one of
            // the three sides of series 38 with type 27 has it.
            for (const RecordedPiece& p : seiten) tiefen.push_back(p.box.maxZ - 4.0f);
            ExpectNear(tiefen, f.tiefen);
        }
    }
}

TEST_F(Art3W315LayoutsTest, BBuildsItsFixedInteriorWhateverTheList) {
    const auto zub = Set({Zub(1), Zub(38, 90, 20), Zub(9, 90), Zub(27, 90), Zub(26)});
    const SchrankBuild b = Build(Body(38, 123), zub.get(), false);
    const auto fest = b.record.Of("Fest");
    std::vector<std::string> builder;
    for (const RecordedPiece& p : fest) builder.push_back(p.builder);
    EXPECT_EQ(builder, (std::vector<std::string>{"MakeDrittelboedenLinks", "MakeMeshkorb", "MakeMeshkorb",
                                                 "MakeSchubkasten", "MakeSchubkasten", "MakeSchubkasten"}));
    // Guards the indexes up to 5 used below; the comparison of the builders reports a difference
    // but lets the test run on.
    ASSERT_EQ(fest.size(), 6u);
    EXPECT_EQ(fest[0].sizes[0], 882);
    EXPECT_EQ(fest[1].sizes[0], 441);
    // On the bottom board and 500 above; at 0 the first stood through the board and the plinth.
    ExpectNear({fest[1].box.minY, fest[2].box.minY}, {74, 574});
    // The last drawer: the right half of compartment 4 (872 wide).
    EXPECT_EQ(fest[5].sizes[0], 436);
    EXPECT_NEAR(fest[5].box.minX, 2262.0f + 436, kZehntelMm);
    ExpectNear({fest[3].box.minX, fest[4].box.minX}, {914, 1364});
    // With position 0 rfind can match only at the start, so this rejects every step whose name
    // begins with Fach, the steps that fill from the list.
    for (const RecordedPiece& p : b.record.pieces) EXPECT_NE(p.step.rfind("Fach", 0), 0u) << p.step;
    for (const TSchrankFach& f : b.record.faecher) EXPECT_EQ(f.Boden, 74);
}

TEST_F(Art3W315LayoutsTest, AFillsHalfDivisionBareAndDropsThe50) {
    const auto zub = Set({Zub(1), Zub(38, 50, 20)});
    const SchrankBuild b = Build(Body(7, 28), zub.get(), false);
    EXPECT_EQ(FachOf(b.record.Of("Fach 1")), (std::vector<int>{3}));
    EXPECT_TRUE(b.record.Of("Fach 4").empty());
    EXPECT_EQ(LeftOutOf(b.record, "Fach 4"), 1u);
    // The bare half division brings no rail.
    EXPECT_EQ(b.record.Of("Fach 17").size() + LeftOutOf(b.record, "Fach 17"), 0u);
}

TEST_F(Art3W315LayoutsTest, CPutsTheSecondNarrowDrawer450WideIntoFour) {
    const auto zub = Set({Zub(38, 45, 20), Zub(38, 45, 20)});
    const SchrankBuild b = Build(Body(38, 27), zub.get(), false);
    const auto schub = b.record.Of("Fach 4");
    // Compartment 2, 434 wide, takes the first 45. Compartment 4 is 872 wide, so the second piece
    // keeps a width of its own and stands at the left edge instead of filling it.
    EXPECT_EQ(FachOf(schub), (std::vector<int>{2, 4}));
    ASSERT_EQ(schub.size(), 2u);
    EXPECT_EQ(schub[1].sizes[0], 450);
    EXPECT_NEAR(schub[1].box.minX, 2262.0f, kZehntelMm);
    // Wide drawers try 4, 1 and 3.
    const auto breit = Set({Zub(38, 90, 20), Zub(38, 100, 20), Zub(38, 91, 20), Zub(38, 90, 20)});
    const SchrankBuild w = Build(Body(29, 27), breit.get(), false);
    // Widths 90, 91 and 100 share one order of compartments; with three places for four drawers,
    // one is left out.
    EXPECT_EQ(FachOf(w.record.Of("Fach 4")), (std::vector<int>{4, 1, 3}));
    EXPECT_EQ(LeftOutOf(w.record, "Fach 4"), 1u);
}

}  // namespace
}  // namespace kv::test
