// The sliding-door wardrobes of compartment kind 3 up to 234 cm: the choice by nominal width, the fill
// additions of their layouts, and the layouts of two halves, of a 45-cm compartment and of two 90s.
#include <gtest/gtest.h>

#include "cabinet/layout_table.h"
#include "support/cabinet_kit.h"

namespace kv::test {
namespace {

using Art3LayoutsTest = CabinetTest;

// Height code 210: the raster positions 3 to 6 lie at 1174, 852, 530 and 208.

TEST_F(Art3LayoutsTest, TheNominalWidthChoosesTheLayoutByExactValue) {
    struct Fall {
        int breiteN, serie, modell;
        const char* layout;  // "": none; "default": the table's last row, the default layout
    };
    const Fall faelle[] = {
        {136, 64, 0, "A136"},    {137, 38, 0, "A136"},    {136, 21, 0, "H136"},    {137, 29, 303, "H136"},
        {181, 29, 0, "H181"},    {190, 12, 0, "H181"},    {200, 69, 0, "H181"},    {201, 38, 0, "H181"},
        {210, 63, 0, "H181"},    {225, 29, 303, "H225"},  {226, 63, 303, "H225"},  {225, 29, 300, "B225"},
        {226, 63, 0, "B225"},    {225, 38, 0, "A225"},    {226, 56, 0, "A225"},    {225, 69, 303, "A225"},
        {225, 12, 0, ""},        {226, 64, 0, ""},        {234, 12, 0, "B234"},    {227, 38, 0, "default"},
        {333, 38, 0, "default"}, {398, 38, 0, "default"}, {182, 29, 0, "default"}, {399, 12, 0, ""},
        {400, 64, 0, ""},        {250, 12, 0, "W250"},    {309, 29, 0, "W300 A"},  {300, 63, 0, "W300 A"},
        {309, 38, 0, "W300 B"},
    };
    const std::span<const LayoutWahl> tabelle = LayoutWahlen(LayoutFamilie::Art3);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.breiteN << " series " << f.serie << " model " << f.modell);
        const TDataElementArrayEntry row = SchiebeZeile(f.serie, f.breiteN, f.modell);
        ASSERT_EQ(WegFamilie(row), LayoutFamilie::Art3);
        const Layout* layout = LayoutOf(LayoutFamilie::Art3, row);
        const std::string soll = f.layout;
        if (soll.empty()) {
            EXPECT_EQ(layout, nullptr);
        } else if (soll == "default") {
            EXPECT_EQ(WahlOf(LayoutFamilie::Art3, row), &tabelle.back());
        } else {
            ASSERT_NE(layout, nullptr);
            EXPECT_EQ(layout->name, soll);
        }
    }
    // 399 of series 38 has a layout of its own, not the default one.
    const TDataElementArrayEntry sechs = SchiebeZeile(38, 399);
    EXPECT_NE(WahlOf(LayoutFamilie::Art3, sechs), &tabelle.back());
    EXPECT_NE(LayoutOf(LayoutFamilie::Art3, sechs), nullptr);
}

TEST_F(Art3LayoutsTest, NoLayoutLeavesTheCommonEndItsDefaultInteriorAndTheFronts) {
    const auto zub = Set({Zub(9), Zub(27)});
    const SchrankBuild b = Build(SchiebeZeile(12, 225), zub.get(), true);
    EXPECT_EQ(b.record.road, "art 3");
    EXPECT_EQ(b.record.layout, "");
    EXPECT_TRUE(b.record.faecher.empty());
    for (const RecordedPiece& p : b.record.pieces) EXPECT_NE(p.step.rfind("Fach", 0), 0u) << p.step;
    // A shelf and a rail: height code 210 gives raster positions 1 and 2 one height, one board stands there.
    const auto oben = b.record.Of("Oben");
    ASSERT_EQ(oben.size(), 2u);
    for (const RecordedPiece& p : oben) {
        EXPECT_EQ(p.x, 16.0f);
        EXPECT_EQ(p.sizes[0], 2250 - 32);
    }
    EXPECT_FALSE(b.record.Of("Tueren").empty());
}

TEST_F(Art3LayoutsTest, TheFixedCompartmentsStayWhateverTheRecordWidth) {
    // A136's side follows the right edge, and its compartments follow the side: fixed for 1366, they ran
    // into both sides of a narrower body.
    const SchrankBuild a = Build(SchiebeZeile(64, 136, 0, {{"Breite", 1200}}), nullptr, false);
    EXPECT_EQ(a.record.layout, "A136");
    ExpectFaecher(a.record, {{16, 1200 - 482, 74}, {1200 - 450, 434, 74}});
    ExpectNear(LeftFaces(a.record.Of("Mitte")), {1200 - 466});
    ExpectFaecher(Build(SchiebeZeile(64, 136, 0, {{"Breite", 1366}}), nullptr, false).record,
                  {{16, 884, 74}, {916, 434, 74}});

    const SchrankBuild h = Build(SchiebeZeile(29, 181, 0, {{"Breite", 1810}}), nullptr, false);
    ExpectFaecher(h.record, {{16, 882, 74}, {914, 880, 74}});
    const auto seite = h.record.Of("Mitte");
    ExpectNear(LeftFaces(seite), {898});
    EXPECT_NEAR(seite.at(0).box.maxZ, 4.0f + 600 - 48, kZehntelMm);

    const SchrankBuild a225 = Build(SchiebeZeile(38, 225), nullptr, false);
    ExpectFaecher(a225.record, {{16, 884, 74}, {916, 434, 74}, {1366, 868, 74}});
    const auto seiten = a225.record.Of("Mitte");
    ExpectNear(LeftFaces(seiten), {900, 1350});
    // The first side is recessed: its front stands 200 behind the other's.
    EXPECT_NEAR(seiten.at(0).box.maxZ, 4.0f + 600 - 248, kZehntelMm);
    EXPECT_NEAR(seiten.at(1).box.maxZ, 4.0f + 600 - 48, kZehntelMm);

    const SchrankBuild b = Build(SchiebeZeile(29, 226), nullptr, false);
    EXPECT_EQ(b.record.layout, "B225");
    ExpectFaecher(b.record, {{16, 884, 74}, {916, 884, 74}, {1816, 428, 74}});
    ExpectNear(LeftFaces(b.record.Of("Mitte")), {900, 1800});
}

// ---- Fill additions ----

constexpr FachSatz ZweiFaecher(std::int32_t) {
    return {.faecher = {FachMass{.xLinks = 16.0f, .breite = 984}, FachMass{.xLinks = 1016.0f, .breite = 968}},
            .anzahl = 2};
}
using enum FillSchritt;
constexpr FillStep kSchmalSenkt[] = {Schritt(Halbteilung, {1}),
                                     Schritt(Schubkaesten, {Schmal({45}, {1, 2})})};
constexpr FillStep kSchmalHaelt[] = {Schritt(Halbteilung, {1}),
                                     Schritt(Schubkaesten, {Schmal({45}, {1, 2}, false)})};
// A drawer piece of its own width, after a half division in compartment 1.
constexpr BreitenKlasse FesteBreite() {
    BreitenKlasse k = Klasse({90}, {1, 2}, FragtSchubkasten);
    for (FachWahl& f : k.faecher) f.stueckBreite = 432;
    return k;
}
constexpr FillStep kFesteBreite[] = {Schritt(Halbteilung, {1}), Schritt(Schubkaesten, {FesteBreite()})};

TEST_F(Art3LayoutsTest, NarrowDrawersRunOnTheDrawersLeftForHalfDivisions) {
    const Layout senkt{.name = "senkt", .faecher = ZweiFaecher, .fill = kSchmalSenkt};
    const Layout haelt{.name = "haelt", .faecher = ZweiFaecher, .fill = kSchmalHaelt};
    const Layout fest{.name = "fest", .faecher = ZweiFaecher, .fill = kFesteBreite};
    struct Fall {
        const Layout* layout;
        std::vector<ZubZeile> zub;
        std::vector<int> faecher;
        std::vector<float> ys;
    };
    const Fall faelle[] = {
        // Two 45s: the half division uses one up; the first narrow piece stands on the half division.
        {&senkt, {Zub(1), Zub(38, 45, 20), Zub(38, 45, 20)}, {1}, {1614}},
        // The class that keeps the count places both.
        {&haelt, {Zub(1), Zub(38, 45, 20), Zub(38, 45, 20)}, {1, 2}, {1614, 74}},
        // The half division took the only one: no narrow piece.
        {&senkt, {Zub(1), Zub(38, 45, 20)}, {}, {}},
        // A piece of its own width asks for no half division too.
        {&fest, {Zub(1), Zub(38, 90, 20)}, {2}, {74}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.layout->name << " " << f.zub.size());
        const auto zub = Set(f.zub);
        const SchrankBuild b = BuildMit(SchrankZeile(), *zub, *f.layout);
        const auto schub = b.record.Of("Fach 4");
        EXPECT_EQ(FachOf(schub), f.faecher);
        EXPECT_EQ(Ys(schub), f.ys);
        if (f.layout == &fest) EXPECT_EQ(schub.at(0).sizes[0], 432);
    }
}

TEST_F(Art3LayoutsTest, DrawerLikeStepsShareOneDrawerPerCompartment) {
    // H181: drawer sets and cabinet divisions of 90 both go only to compartment 1 once the half division
    // holds 2; the first step's piece wins.
    const auto beide = Set({Zub(1), Zub(38, 90, 20), Zub(184, 90, 40, 2, 81)});
    const SchrankBuild b = Build(SchiebeZeile(29, 181), beide.get(), false);
    EXPECT_EQ(FachOf(b.record.Of("Fach 4")), (std::vector<int>{1}));
    EXPECT_TRUE(b.record.Of("Fach 5t").empty());
    EXPECT_EQ(LeftOutOf(b.record, "Fach 5t"), 1u);

    const auto einteilung = Set({Zub(184, 90, 40, 2, 81)});
    const SchrankBuild e = Build(SchiebeZeile(29, 181), einteilung.get(), false);
    const auto teile = e.record.Of("Fach 5t", "MakeSchrankeinteilung");
    ASSERT_EQ(teile.size(), 1u);
    EXPECT_EQ(teile[0].fach, 1);
    EXPECT_EQ(teile[0].y, 74.0f);
    EXPECT_EQ(e.record.faecher.at(0).Boden, 74 + 400);
}

TEST_F(Art3LayoutsTest, SplitRailsDropAWidthOfNoClassAndExtraRailsReadNone) {
    // A136: its lift is 16 narrower and brings one board and one rail; the extra rail hangs at the raster
    // height itself, below the board and the element's rail (no reset before the rails).
    const auto zub = Set({Zub(26), Zub(27, 60), Zub(27, 90)});
    const SchrankBuild b = Build(SchiebeZeile(64, 136), zub.get(), false);
    EXPECT_EQ(b.record.Of("Fach 2").at(0).sizes[0], 1360 - 482 - 16);
    EXPECT_EQ(Ys(b.record.Of("Fach 16")), (std::vector<float>{852}));
    const auto stangen = b.record.Of("Fach 17");
    EXPECT_EQ(FachOf(stangen), (std::vector<int>{1, 1}));
    EXPECT_EQ(Ys(stangen), (std::vector<float>{530 - 122, 208}));
    ASSERT_EQ(b.record.leftOut.size(), 1u);
    EXPECT_EQ(b.record.leftOut[0].step, "Fach 17");
    EXPECT_EQ(b.record.leftOut[0].item, 1);
}

// ---- Two halves ----

// The rails a build tried: those it hung and those it left out.
std::size_t Versucht(const PieceRecord& r, const std::string& step) {
    return r.Of(step).size() + LeftOutOf(r, step);
}

TEST_F(Art3LayoutsTest, HalvesTakeHalfDivisionsRightFirstAndTheirRailsByLayout) {
    struct Fall {
        int serie, breiteN, modell;
        std::size_t zusatzStangen;
    };
    for (const Fall f : {Fall{21, 136, 0, 2}, Fall{29, 181, 0, 1}, Fall{29, 225, 303, 2}}) {
        SCOPED_TRACE(f.breiteN);
        const auto zub = Set({Zub(1), Zub(1), Zub(1)});
        const SchrankBuild b = Build(SchiebeZeile(f.serie, f.breiteN, f.modell), zub.get(), false);
        EXPECT_EQ(FachOf(b.record.Of("Fach 1")), (std::vector<int>{2, 1}));
        EXPECT_EQ(LeftOutOf(b.record, "Fach 1"), 1u);
        EXPECT_EQ(Versucht(b.record, "Fach 17"), f.zusatzStangen);
    }
}

TEST_F(Art3LayoutsTest, HalvesPlaceRailsHoldersAndDrawersByTheirLists) {
    struct Fall {
        int serie, breiteN, modell;
        std::vector<int> stangen;   // five rails
        std::vector<int> schub66;   // a drawer set of 66
        std::vector<int> schub112;  // a drawer set of 112
        std::vector<int> kombi66;   // a combination drawer of 66
        std::vector<int> kombi112;  // a combination drawer of 112
    };
    // A 66 is a drawer set only in H136, never a combination drawer.
    const Fall faelle[] = {
        {21, 136, 0, {1, 1, 1}, {1}, {}, {}, {}},
        {29, 181, 0, {2, 2, 2, 1, 1}, {}, {}, {}, {}},
        {29, 225, 303, {2, 2, 2, 1, 1}, {}, {1}, {}, {1}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.breiteN);
        const TDataElementArrayEntry row = SchiebeZeile(f.serie, f.breiteN, f.modell);
        const auto stangen = Set(std::vector<ZubZeile>(5, Zub(27)));
        const SchrankBuild s = Build(row, stangen.get(), false);
        EXPECT_EQ(FachOf(s.record.Of("Fach 17")), f.stangen);
        EXPECT_EQ(LeftOutOf(s.record, "Fach 17"), 5 - f.stangen.size());
        const auto s66 = Set({Zub(38, 66, 20)});
        EXPECT_EQ(FachOf(Build(row, s66.get(), false).record.Of("Fach 4")), f.schub66);
        const auto s112 = Set({Zub(38, 112, 20)});
        EXPECT_EQ(FachOf(Build(row, s112.get(), false).record.Of("Fach 4")), f.schub112);
        const auto k66 = Set({Zub(118, 66, 20)});
        const SchrankBuild b66 = Build(row, k66.get(), false);
        EXPECT_EQ(FachOf(b66.record.Of("Fach 5")), f.kombi66);
        EXPECT_EQ(LeftOutOf(b66.record, "Fach 5"), 1 - f.kombi66.size());
        const auto k112 = Set({Zub(118, 112, 20)});
        EXPECT_EQ(FachOf(Build(row, k112.get(), false).record.Of("Fach 5")), f.kombi112);
        // Four tie holders: a call of 4 in compartment 2, one of 2 in 1; six leave the last two out.
        for (const int anzahl : {4, 6}) {
            const auto halter = Set(std::vector<ZubZeile>(static_cast<std::size_t>(anzahl), Zub(15)));
            const SchrankBuild h = Build(row, halter.get(), false);
            const auto calls = h.record.Of("Fach 12");
            ASSERT_EQ(calls.size(), 2u);
            EXPECT_EQ(FachOf(calls), (std::vector<int>{2, 1}));
            EXPECT_EQ(calls[0].sizes[1], anzahl);
            EXPECT_EQ(calls[1].sizes[1], anzahl - 2);
            EXPECT_EQ(LeftOutOf(h.record, "Fach 12"), static_cast<std::size_t>(anzahl - 4));
        }
    }
}

TEST_F(Art3LayoutsTest, OnlyH181RunsDivisionsTrouserShelvesAndGlassShelves) {
    const auto zub = Set({Zub(184, 90, 40, 2, 81), Zub(179), Zub(191, 50), Zub(5)});
    const SchrankBuild h181 = Build(SchiebeZeile(29, 181), zub.get(), false);
    EXPECT_EQ(FachOf(h181.record.Of("Fach 5t")), (std::vector<int>{1}));
    EXPECT_EQ(FachOf(h181.record.Of("Fach 6b")), (std::vector<int>{2}));
    EXPECT_EQ(FachOf(h181.record.Of("Fach 7gl", "MakeGlasfachboden")), (std::vector<int>{2}));
    EXPECT_EQ(FachOf(h181.record.Of("Fach 7")), (std::vector<int>{2}));
    const SchrankBuild h225 = Build(SchiebeZeile(29, 225, 303), zub.get(), false);
    for (const char* step : {"Fach 5t", "Fach 6b", "Fach 7gl", "Fach 7"}) {
        EXPECT_TRUE(h225.record.Of(step).empty()) << step;
        EXPECT_EQ(LeftOutOf(h225.record, step), 0u) << step;
    }
}

// ---- A 45-cm compartment ----

TEST_F(Art3LayoutsTest, A225FillsCompartment1ThenTheRestAndKeepsNarrowPiecesIn2) {
    const auto boeden = Set({Zub(81, 90), Zub(9, 45), Zub(9, 50)});
    const SchrankBuild b = Build(SchiebeZeile(38, 225), boeden.get(), false);
    // Five 90s: the raster of compartment 1 takes four (no reset), the fifth goes to 3; the 45 to 2, the
    // 50 to none.
    EXPECT_EQ(FachOf(b.record.Of("Fach 15")), (std::vector<int>{1, 1, 1, 1, 3, 2}));
    EXPECT_EQ(LeftOutOf(b.record, "Fach 15"), 1u);

    // Two 45 drawers: one in 2; none when the half divisions used them up. Lifts bring nothing there.
    const auto schub = Set({Zub(38, 45, 20), Zub(38, 45, 20), Zub(26)});
    const SchrankBuild s = Build(SchiebeZeile(38, 225), schub.get(), false);
    EXPECT_EQ(FachOf(s.record.Of("Fach 4")), (std::vector<int>{2}));
    EXPECT_EQ(FachOf(s.record.Of("Fach 2")), (std::vector<int>{3}));
    EXPECT_EQ(Versucht(s.record, "Fach 16"), 0u);
    EXPECT_EQ(Versucht(s.record, "Fach 17"), 0u);
    const auto geteilt = Set({Zub(38, 45, 20), Zub(38, 45, 20), Zub(1), Zub(1)});
    const SchrankBuild g = Build(SchiebeZeile(38, 225), geteilt.get(), false);
    EXPECT_EQ(FachOf(g.record.Of("Fach 1")), (std::vector<int>{3, 1}));
    EXPECT_TRUE(g.record.Of("Fach 4").empty());
    EXPECT_EQ(Versucht(g.record, "Fach 17"), 0u);
}

TEST_F(Art3LayoutsTest, A136KeepsNarrowDrawersHalfDivisionsAndLiftsOutOfThe45) {
    const auto zub =
        Set({Zub(38, 45, 20), Zub(38, 50, 20), Zub(1), Zub(1), Zub(26), Zub(9, 50), Zub(9, 100)});
    const SchrankBuild b = Build(SchiebeZeile(64, 136), zub.get(), false);
    EXPECT_TRUE(b.record.Of("Fach 4").empty());
    EXPECT_EQ(FachOf(b.record.Of("Fach 1")), (std::vector<int>{1}));
    EXPECT_TRUE(b.record.Of("Fach 2").empty());
    EXPECT_TRUE(b.record.Of("Fach 15").empty());
    EXPECT_EQ(LeftOutOf(b.record, "Fach 15"), 2u);
}

// ---- Two 90s and the rest ----

TEST_F(Art3LayoutsTest, B225HalfDivisionsLiftsAndNarrowPieces) {
    // The half division in 2 keeps the drawers for 1's; the one in 1 uses one up; the 45 still goes to 3.
    const auto zub = Set({Zub(38, 50, 20), Zub(38, 45, 20), Zub(1), Zub(1)});
    const SchrankBuild b = Build(SchiebeZeile(29, 225, 300), zub.get(), false);
    EXPECT_EQ(FachOf(b.record.Of("Fach 1")), (std::vector<int>{2, 1}));
    EXPECT_EQ(FachOf(b.record.Of("Fach 4")), (std::vector<int>{3}));
    EXPECT_EQ(Versucht(b.record, "Fach 17"), 0u);

    // A lift in 2 brings two boards, the one in 1 two boards and a rail.
    const auto lifte = Set({Zub(26), Zub(26)});
    const SchrankBuild l = Build(SchiebeZeile(29, 225, 300), lifte.get(), false);
    EXPECT_EQ(FachOf(l.record.Of("Fach 2")), (std::vector<int>{2, 1}));
    EXPECT_EQ(Versucht(l.record, "Fach 16"), 4u);
    EXPECT_EQ(Versucht(l.record, "Fach 17"), 1u);

    // Pull-out and glass shelves of 45 and 50 go to 3, any other width to 1 alone.
    const auto boeden = Set({Zub(5, 60), Zub(5, 45), Zub(191, 50), Zub(191, 100)});
    const SchrankBuild p = Build(SchiebeZeile(29, 225, 300), boeden.get(), false);
    EXPECT_EQ(FachOf(p.record.Of("Fach 7")), (std::vector<int>{1, 3}));
    EXPECT_EQ(FachOf(p.record.Of("Fach 7gl")), (std::vector<int>{3, 1}));
}

TEST_F(Art3LayoutsTest, B234PlacesItsCombinationDrawersAndNothingElse) {
    std::vector<ZubZeile> zeilen = VollesSet();
    zeilen.push_back(Zub(118, 90, 20));
    zeilen.push_back(Zub(118, 91, 20));
    zeilen.push_back(Zub(118, 100, 20));
    const auto zub = Set(zeilen);
    const SchrankBuild b = Build(SchiebeZeile(12, 234), zub.get(), false);
    ExpectFaecher(b.record, {{16, 884, 274}, {916, 884, 274}, {1816, 508, 74}});
    EXPECT_EQ(b.record.Of("Mitte").size(), 2u);
    for (const RecordedPiece& p : b.record.pieces)
        if (p.step.rfind("Fach", 0) == 0) EXPECT_EQ(p.step, "Fach 5");
    EXPECT_EQ(FachOf(b.record.Of("Fach 5")), (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace kv::test
