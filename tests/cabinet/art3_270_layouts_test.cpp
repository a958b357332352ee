// The sliding-door layouts of 270, 271 and 279 cm: the choice by series and type, A with its fixed pieces
// under block code 8, B, C's fixed interior, D and E.
#include <gtest/gtest.h>

#include "cabinet/layout_table.h"
#include "support/cabinet_kit.h"

namespace kv::test {
namespace {

using Art3W270LayoutsTest = CabinetTest;

// Builds a row with width code 270 and puts the type into Artikelname; further fields follow it in
// the list. The code is not the built width: tests that want 2790 pass Breite as a change.
TDataElementArrayEntry Body(int serie, int typ, const Fields& changes = {}) {
    Fields f{{"Artikelname", typ}};
    f.insert(f.end(), changes.begin(), changes.end());
    return SchiebeZeile(serie, 270, 0, f);
}

TEST_F(Art3W270LayoutsTest, SeriesTypeAndOptionChoose) {
    struct Fall {
        int serie, typ, option;
        const char* layout;  // "": none
    };
    // Neither series nor type decides alone: type 123 gives A in series 77 but C in 63, and type
    // 27 gives A in 64 but no layout in 29.
    const Fall faelle[] = {
        {64, 27, 12, "W270 A"},  {77, 123, 12, "W270 A"}, {29, 105, 12, "W270 B"}, {69, 122, 12, "W270 B"},
        {63, 123, 12, "W270 C"}, {68, 99, 12, "W270 D"},  {69, 28, 20, "W270 D"},  {69, 104, 12, "W270 E"},
        {30, 68, 12, "W270 D"},  {29, 27, 12, ""},        {12, 28, 12, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.serie << " type " << f.typ << " option " << f.option);
        // The three width codes must lead to the same layout, so the choice may not depend on the
        // exact one.
        for (int breiteN : {270, 271, 279}) {
            const Layout* layout = LayoutOf(
                LayoutFamilie::Art3,
                SchiebeZeile(f.serie, breiteN, 0, {{"Artikelname", f.typ}, {"TuerenAnzahl", f.option}}));
            if (*f.layout == '\0') {
                EXPECT_EQ(layout, nullptr);
            } else {
                // Stops the test on a null layout, since the next check reads its name.
                ASSERT_NE(layout, nullptr);
                EXPECT_EQ(layout->name, f.layout);
            }
        }
    }
}

TEST_F(Art3W270LayoutsTest, CompartmentsAndSides) {
    struct Fall {
        // Here the width is the body's real one in millimetres, not the three-digit code used for
        // choosing the layout.
        int serie, typ, breite;
        std::vector<FachSoll> faecher;
        std::vector<float> seiten;
        std::vector<float> tiefen;  // the sides' depth from z = 4
    };
    // Extra width goes into the last compartment alone. In series 64 it starts at 2264 either way
    // and ends 16 short of the body: 2264 + 420 = 2684 for 2700, 2264 + 510 = 2774 for 2790. The
    // sides stay where they are. In the last case the outer two sides are 352 deep, 200 less than
    // the middle one.
    const Fall faelle[] = {
        {64,
         28,
         2700,
         {{16, 432, 74}, {464, 884, 74}, {1364, 884, 74}, {2264, 420, 74}},
         {448, 1350, 2250},
         {552, 552, 552}},
        {64,
         28,
         2790,
         {{16, 432, 74}, {464, 884, 74}, {1364, 884, 74}, {2264, 510, 74}},
         {448, 1350, 2250},
         {552, 552, 552}},
        {29,
         105,
         2790,
         {{16, 642, 74}, {674, 644, 74}, {1334, 644, 74}, {1994, 780, 74}},
         {658, 1320, 1980},
         {552, 552, 552}},
        {68, 99, 2700, {{16, 884, 74}, {916, 884, 74}, {1816, 868, 74}}, {900, 1800}, {552, 552}},
        {69,
         28,
         2700,
         {{16, 882, 74}, {914, 434, 74}, {1364, 434, 74}, {1814, 870, 74}},
         {898, 1350, 1800},
         {352, 552, 352}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.serie << " type " << f.typ << " " << f.breite);
        // Without an interior list the record shows the bare body, so no accessory can shift a
        // compartment or add a side.
        const SchrankBuild b = Build(Body(f.serie, f.typ, {{"Breite", f.breite}}), nullptr, false);
        ExpectFaecher(b.record, f.faecher);
        const auto seiten = b.record.Of("Mitte");
        ExpectNear(LeftFaces(seiten), f.seiten);
        std::vector<float> tiefen;
        for (const RecordedPiece& p : seiten) tiefen.push_back(p.box.maxZ - 4.0f);
        ExpectNear(tiefen, f.tiefen);
    }
}

TEST_F(Art3W270LayoutsTest, AUnderBlockCode8HasAFixedDrawerAndThreeBoards) {
    // The list is filled on purpose, because the fixed pieces have to come on top of it and the
    // loose ones have to make room for them.
    const auto zub = Set({Zub(5, 45), Zub(9, 45), Zub(9, 45), Zub(9, 45)});
    const SchrankBuild b = Build(Body(64, 28, {{"Schubkasten", 8}}), zub.get(), false);
    const auto fest = b.record.Of("Fest");
    // Stops here on a wrong count, as the entries are read by index below. The drawer comes first
    // and the boards follow.
    ASSERT_EQ(fest.size(), 4u);
    EXPECT_EQ(fest[0].builder, "MakeSchubkasten");
    // The drawer takes the full width of compartment 1, 432, and its height of 600 on the floor at
    // 74 gives the new floor of 674 checked below.
    EXPECT_EQ(fest[0].sizes[0], 432);
    EXPECT_EQ(fest[0].sizes[1], 600);
    EXPECT_NEAR(fest[0].box.minY, 74.0f, kZehntelMm);
    std::vector<float> boeden;
    for (std::size_t i = 1; i < 4; ++i) {
        // 2264 is the left edge of compartment 4, so the boards belong there although the drawer
        // stands in compartment 1.
        EXPECT_NEAR(fest[i].box.minX, 2264.0f, kZehntelMm);
        boeden.push_back(fest[i].box.minY);
    }
    ExpectNear(boeden, {650, 950, 1250});
    // Compartment 1 stands on the drawer, its flags clear: nothing of the raster at 704 or lower.
    EXPECT_EQ(b.record.faecher.at(0).Boden, 674);
    EXPECT_FALSE(b.record.faecher.at(0).HatSchubkasten);
    EXPECT_EQ(FachOf(b.record.Of("Fach 7")), (std::vector<int>{1}));
    EXPECT_EQ(FachOf(b.record.Of("Fach 15")), (std::vector<int>{1, 4, 4}));
    // Looks at the steps whose name begins with Fach. The fixed drawer is recorded under Fest and
    // reaches below 704 itself, so it must stay out of this check.
    for (const RecordedPiece& p : b.record.pieces)
        if (p.fach == 1 && p.step.rfind("Fach", 0) == 0) EXPECT_GT(p.y, 704.0f) << p.step;
    // Another block code: none.
    EXPECT_TRUE(Build(Body(64, 28, {{"Schubkasten", 9}}), nullptr, false).record.Of("Fest").empty());
}

TEST_F(Art3W270LayoutsTest, AFill) {
    // Two half divisions: 3 without a rail, 2 with one; a third is dropped.
    const auto halb = Set({Zub(1), Zub(1), Zub(1)});
    const SchrankBuild h = Build(Body(64, 28), halb.get(), false);
    EXPECT_EQ(FachOf(h.record.Of("Fach 1")), (std::vector<int>{3, 2}));
    // The single rail may have been placed or recorded as left out; the sum accepts both but
    // demands that it was tried once.
    EXPECT_EQ(h.record.Of("Fach 17").size() + LeftOutOf(h.record, "Fach 17"), 1u);
    // Drawers and shelves of widths in no class are dropped; the tie holders run twice.
    const auto zub = Set({Zub(38, 91, 20), Zub(118, 100, 20), Zub(9, 50), Zub(9, 100), Zub(15), Zub(15)});
    const SchrankBuild b = Build(Body(64, 28), zub.get(), false);
    EXPECT_TRUE(b.record.Of("Fach 4").empty());
    EXPECT_TRUE(b.record.Of("Fach 5").empty());
    EXPECT_TRUE(b.record.Of("Fach 15").empty());
    // One tie-holder pair: one call, in compartment 4; the second run has nothing left.
    const auto halter = b.record.Of("Fach 12");
    EXPECT_EQ(FachOf(halter), (std::vector<int>{4}));
    // The one call carries both holders as its count, which is why a single piece stands for two
    // list entries.
    EXPECT_EQ(halter.at(0).sizes[1], 2);
    // Glass shelves of 45 and 50 try compartment 1 alone, any other width 2.
    const auto glas = Set({Zub(191, 45), Zub(191, 90)});
    const SchrankBuild g = Build(Body(64, 28), glas.get(), false);
    EXPECT_EQ(FachOf(g.record.Of("Fach 7gl")), (std::vector<int>{1, 2}));
}

TEST_F(Art3W270LayoutsTest, CBuildsItsFixedInteriorWhateverTheList) {
    // Every interior kind, without the lamps the common end lights.
    std::vector<ZubZeile> zeilen;
    for (const ZubZeile& z : VollesSet())
        if (z.klasse != 54) zeilen.push_back(z);
    const auto voll = Set(zeilen);
    // The same body is built with a rich list and with none. Equal polygon and piece counts show
    // that the list contributed nothing to this layout.
    const SchrankBuild b = Build(Body(63, 123, {{"Breite", 2790}}), voll.get(), false);
    const SchrankBuild leer = Build(Body(63, 123, {{"Breite", 2790}}), nullptr, false);
    EXPECT_EQ(b.mesh->polygonCount, leer.mesh->polygonCount);
    EXPECT_EQ(b.record.pieces.size(), leer.record.pieces.size());
    std::vector<std::string> builder;
    for (const RecordedPiece& p : b.record.Of("Fest")) builder.push_back(p.builder);
    EXPECT_EQ(builder, (std::vector<std::string>{"MakeSchubkasten", "MakeSchubkasten", "MeshMakeBox",
                                                 "MeshMakeBox", "MakeMeshkorb", "MakeMeshkorb"}));
    const auto fest = b.record.Of("Fest");
    // The second drawer is 644 wide from x = 1334, and the first mesh basket 680 wide. Order
    // matters here, since the pieces are addressed by their position in the builder list checked
    // above.
    EXPECT_EQ(fest[1].sizes[0], 644);
    EXPECT_NEAR(fest[1].box.minX, 1334.0f, kZehntelMm);
    EXPECT_EQ(fest[4].sizes[0], 680);
    // No fill step may leave a piece, and the fixed drawers must not set the compartments' drawer
    // flag either.
    for (const RecordedPiece& p : b.record.pieces) EXPECT_NE(p.step.rfind("Fach", 0), 0u) << p.step;
    for (const TSchrankFach& f : b.record.faecher) EXPECT_FALSE(f.HatSchubkasten);
}

TEST_F(Art3W270LayoutsTest, BDAndEFills) {
    // B: three half divisions into 2, 3 and 4, then the lift finds none; shelves to 1 while it takes them,
    // then 4; drawers of 66 only.
    const auto halb = Set({Zub(1), Zub(1), Zub(1), Zub(1), Zub(26)});
    // Four half divisions are offered and three are placed, so the fourth has to disappear without
    // a piece.
    const SchrankBuild b = Build(Body(29, 105), halb.get(), false);
    EXPECT_EQ(FachOf(b.record.Of("Fach 1")), (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(b.record.Of("Fach 2").empty());
    const auto boeden = Set({Zub(80), Zub(81)});
    const SchrankBuild bb = Build(Body(29, 105), boeden.get(), false);
    // Two list entries yield eight boards, four in compartment 1 before four in compartment 4.
    EXPECT_EQ(FachOf(bb.record.Of("Fach 15")), (std::vector<int>{1, 1, 1, 1, 4, 4, 4, 4}));
    const auto schub = Set({Zub(38, 66, 20), Zub(38, 90, 20)});
    EXPECT_EQ(FachOf(Build(Body(29, 105), schub.get(), false).record.Of("Fach 4")), (std::vector<int>{2}));

    // D: drawers only into 1 and 3, combination drawers into 2 as well; tie holders 1, 2, 3; rails right
    // first.
    const auto d = Set({Zub(38, 90, 20), Zub(38, 91, 20), Zub(38, 90, 20), Zub(118, 90, 20), Zub(118, 90, 20),
                        Zub(118, 90, 20)});
    const SchrankBuild ds = Build(Body(68, 99), d.get(), false);
    // Three drawers are offered for two places. The third is not moved to compartment 2, which
    // goes to one of the three combination drawers.
    EXPECT_EQ(FachOf(ds.record.Of("Fach 4")), (std::vector<int>{1, 3}));
    EXPECT_EQ(FachOf(ds.record.Of("Fach 5")), (std::vector<int>{2}));
    // Six holders just fit, two for each of the three compartments. With eight, the first call
    // still carries the full count of 8 and the surplus of 8 - 6 = 2 is recorded as left out.
    for (const int anzahl : {6, 8}) {
        const auto halter = Set(std::vector<ZubZeile>(static_cast<std::size_t>(anzahl), Zub(15)));
        const SchrankBuild h = Build(Body(68, 99), halter.get(), false);
        const auto calls = h.record.Of("Fach 12");
        EXPECT_EQ(FachOf(calls), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(calls.at(0).sizes[1], anzahl);
        EXPECT_EQ(LeftOutOf(h.record, "Fach 12"), static_cast<std::size_t>(anzahl - 6));
    }
    // Compartment 3 takes three rails before the fourth moves on to 2.
    const auto stangen = Set(std::vector<ZubZeile>(4, Zub(27)));
    EXPECT_EQ(FachOf(Build(Body(68, 99), stangen.get(), false).record.Of("Fach 17")),
              (std::vector<int>{3, 3, 3, 2}));

    // E: shelves of 45 to the narrow 2 and 3, of 90 and 91 to 1 and 4, of 50 and 100 none; three half
    // divisions into 4, 1 and 3.
    const auto e = Set({Zub(9, 45), Zub(9, 91), Zub(9, 50), Zub(9, 100), Zub(1), Zub(1), Zub(1), Zub(26)});
    const SchrankBuild es = Build(Body(69, 28), e.get(), false);
    // The order shows the preference: compartment 4, then 1, then 3. Compartment 2 gets no half
    // division and is where the shelf of 45 ends up.
    EXPECT_EQ(FachOf(es.record.Of("Fach 1")), (std::vector<int>{4, 1, 3}));
    EXPECT_TRUE(es.record.Of("Fach 2").empty());
    EXPECT_EQ(FachOf(es.record.Of("Fach 15")), (std::vector<int>{2}));
    // Of the four shelves three stay out: 50 and 100 fit no compartment, and 91 is meant for 1 and
    // 4, which both hold a half division in this build.
    EXPECT_EQ(LeftOutOf(es.record, "Fach 15"), 3u);
}

}  // namespace
}  // namespace kv::test
