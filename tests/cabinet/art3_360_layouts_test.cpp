// The sliding-door layouts of 360 and 361 cm: the choice by series and type, E's fixed interior, F and G.
#include <gtest/gtest.h>

#include "support/cabinet_kit.h"

namespace kv::test {
namespace {

using Art3W360LayoutsTest = CabinetTest;

// Builds sliding-door wardrobes of nominal width 360 and compares the record: the layout's name,
// its compartments, the middle sides and the pieces of each step. The row made here keeps the
// nominal width at 360 whatever Breite says, so a test can vary the real width alone. Builds
// without accessories show the bare layout; those with a set show what the layout places or
// ignores.
TDataElementArrayEntry Body(int serie, int typ, int breite = 3616) {
    return SchiebeZeile(serie, 360, 0, {{"Artikelname", typ}, {"Breite", breite}});
}

TEST_F(Art3W360LayoutsTest, SeriesAndTypeChooseAndGNeedsItsWidth) {
    struct Fall {
        int serie, typ, breite;
        const char* layout;  // "": no compartments
        std::size_t faecher;
    };
    // At 3616 series 56 gets E, F or G by type alone, but the last row shows that type 27 at 3200
    // yields neither a layout name nor compartments.
    const Fall faelle[] = {{29, 27, 3616, "", 0},        {56, 123, 3616, "W360 E", 4},
                           {56, 120, 3616, "W360 F", 4}, {56, 27, 3616, "W360 G", 5},
                           {77, 28, 3600, "W360 G", 5},  {56, 27, 3200, "", 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.serie << " type " << f.typ << " " << f.breite);
        const SchrankBuild b = Build(Body(f.serie, f.typ, f.breite), nullptr, false);
        EXPECT_EQ(b.record.layout, f.layout);
        EXPECT_EQ(b.record.faecher.size(), f.faecher);
    }
}

TEST_F(Art3W360LayoutsTest, GStandsFixedWithRecessedOuterSides) {
    const SchrankBuild b = Build(Body(56, 27), nullptr, false);
    // The outer compartments match at 434, since 3166 + 434 = 3600 is 16 short of 3616. At 3600
    // the same start leaves 3584 - 3166 = 418.
    ExpectFaecher(b.record,
                  {{16, 434, 74}, {466, 884, 74}, {1366, 884, 74}, {2266, 884, 74}, {3166, 434, 74}});
    const auto seiten = b.record.Of("Mitte");
    ExpectNear(LeftFaces(seiten), {450, 1350, 2250, 3150});
    std::vector<float> tiefen;
    for (const RecordedPiece& p : seiten) tiefen.push_back(p.box.maxZ - 4.0f);
    ExpectNear(tiefen, {352, 552, 552, 352});
    // In the narrowest body that takes G the fifth compartment ends at the right side: 434 wide it ran
    // through it to the outer face.
    ExpectFaecher(Build(Body(56, 27, 3600), nullptr, false).record,
                  {{16, 434, 74}, {466, 884, 74}, {1366, 884, 74}, {2266, 884, 74}, {3166, 418, 74}});
}

TEST_F(Art3W360LayoutsTest, EBuildsItsFixedInteriorWhateverTheList) {
    const auto zub = Set({Zub(1), Zub(38, 90, 20), Zub(9, 90), Zub(27, 90)});
    const SchrankBuild b = Build(Body(56, 123), zub.get(), false);
    const auto fest = b.record.Of("Fest");
    std::vector<std::string> builder;
    for (const RecordedPiece& p : fest) builder.push_back(p.builder);
    EXPECT_EQ(builder, (std::vector<std::string>{"MakeDrittelboedenLinks", "MakeMeshkorb", "MakeMeshkorb",
                                                 "MakeSchubkasten", "MakeSchubkasten",
                                                 "MakeDrittelboedenRechts", "MakeMeshkorb", "MakeMeshkorb"}));
    ASSERT_EQ(fest.size(), 8u);
    EXPECT_EQ(fest[1].sizes[0], 409);
    EXPECT_EQ(fest[5].sizes[0], 886);
    // Compartment 4 is 886 wide at W 3616: its baskets 443 - 32 in the right half.
    EXPECT_EQ(fest[6].sizes[0], 411);
    // The right half starts at 2714 + 443 = 3157, and the compartment ends at 2714 + 886 = 3600,
    // 16 inside the outer width.
    EXPECT_NEAR(fest[6].box.minX, 2714.0f + 443, kZehntelMm);
    for (const RecordedPiece& p : b.record.pieces) EXPECT_NE(p.step.rfind("Fach", 0), 0u) << p.step;
}

TEST_F(Art3W360LayoutsTest, FLiftsAndGHolders) {
    const auto lifts = Set({Zub(26), Zub(26), Zub(26)});
    const SchrankBuild f = Build(Body(56, 120), lifts.get(), false);
    EXPECT_EQ(FachOf(f.record.Of("Fach 2")), (std::vector<int>{4, 1, 3}));
    // Steps Fach 16 and Fach 17 record the boards and rails that come with a lift; the lift in 3
    // must add none to its own compartment.
    for (const int fach : FachOf(f.record.Of("Fach 16"))) EXPECT_TRUE(fach == 4 || fach == 1) << fach;
    for (const int fach : FachOf(f.record.Of("Fach 17"))) EXPECT_TRUE(fach == 4 || fach == 1) << fach;
    const auto halter = Set(std::vector<ZubZeile>(5, Zub(15)));
    const SchrankBuild g = Build(Body(56, 27), halter.get(), false);
    // At two holders to a compartment, five holders need three compartments, taken from the last
    // one backwards.
    EXPECT_EQ(FachOf(g.record.Of("Fach 12")), (std::vector<int>{5, 4, 3}));
}

}  // namespace
}  // namespace kv::test
