// The type menus, the cornice menu, the colour menus and the colour resolvers of the series panels, on
// small catalogues that show each rule.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "catalogue/catalogue_text.h"
#include "catalogue_texts.h"
#include "support/catalogue_fixture.h"
#include "ui/model/panels/pickers/colour_menus.h"
#include "ui/model/panels/pickers/colour_resolvers.h"
#include "ui/model/panels/pickers/type_menus.h"

namespace kv {
namespace {

// Expected captions are looked up in the colour name table by code, so the tests follow the
// table's wording instead of repeating it.
std::string Farbe(int code) {
    return CodeText(kFarbNamen, code);
}

// Captions and Tags of the menu's top items and, after "|", of each submenu's items.
std::vector<std::string> Shape(const MenuModel& menu) {
    std::vector<std::string> out;
    for (const MenuItem& item : menu.Items()) {
        // The bar marks an item that cannot be clicked and only opens a submenu. A heading for
        // colour 9 holding first colour 3 reads as the name of 9, "=0| ", the name of 3 and
        // "=10903".
        std::string line = item.caption + "=" + std::to_string(item.Tag) + (item.clickable ? "" : "|");
        for (const MenuItem& sub : item.items) line += " " + sub.caption + "=" + std::to_string(sub.Tag);
        out.push_back(line);
    }
    return out;
}

class SeriesMenusTest : public ::testing::Test {
protected:
    // Each test starts from the values of KatPickerStateReset. Tests that loop over several panels
    // call it again themselves, since the state is shared by the whole loop.
    void SetUp() override { KatPickerStateReset(state); }
    // A later Load replaces the rows of the one before. The resolver tests rely on this when they
    // make a remembered pair disappear.
    test::CatalogueScope catalogue;
    TKatPickerState state;
    MenuModel menu;
};

// ---- Type menus --------------------------------------------------------------------------------------

TEST_F(SeriesMenusTest, TypeMenusListTheAvailableCodesByGroup) {
    // The rows are out of order on purpose of the check: group 8 stands before 7 and type 3 before
    // 1, while the expected menus are ascending. The rows of other series must not show up.
    catalogue.Load(
        "tesk3 Modellreihe=1 Tesk3Gruppe=8 Artikelname=3\n"
        "tesk3 Modellreihe=1 Tesk3Gruppe=8 Artikelname=1\n"
        "tesk3 Modellreihe=1 Tesk3Gruppe=7 Artikelname=8\n"
        "tesk3 Modellreihe=2 Tesk3Gruppe=1 Artikelname=2\n"
        "olvena Gruppe=3 Artikelname=11\n"
        "tolva2 Modellreihe=6 Gruppe=2 Artikelname=4\n"
        "general Modellreihe=63 Sortfeld=6 Artikelname=28\n"
        "general Modellreihe=6 Sortfeld=1 Artikelname=1\n");
    // A group heading has Tag 0 and is not clickable, hence the "=0|" that Shape writes for it.
    const auto group = [](const SixLanguageTable& t, int g) { return CodeText(t, g) + "=0|"; };
    const auto code = [](const SixLanguageTable& t, int c, int tag) {
        return " " + CodeText(t, c) + "=" + std::to_string(tag);
    };

    FillTesk3TypeMenu(1, menu);
    EXPECT_EQ(Shape(menu),
              (std::vector<std::string>{group(kKatalogHauptgruppen, 7) + code(kTesk3ElementArten, 8, 8),
                                        group(kKatalogHauptgruppen, 8) + code(kTesk3ElementArten, 1, 1) +
                                            code(kTesk3ElementArten, 3, 3)}));
    // FindTag also reaches items inside submenus; in this menu the Tag and the code are the same
    // number.
    EXPECT_EQ(menu.FindTag(3)->code, 3);

    FillOlvenaKindMenu(4, menu);
    EXPECT_EQ(Shape(menu),
              (std::vector<std::string>{group(kOlvenaGruppen, 3) + code(kOlvenaElementArten, 11, 11)}));

    // Series 6 is listed from the tolva2 table with its own group names, so its row in the general
    // table, type 1 in group 6/1, is left out. Series 63 is listed from the general table, where
    // Sortfeld is the group.
    FillTolva2PanelKindMenu(6, menu);
    EXPECT_EQ(Shape(menu),
              (std::vector<std::string>{group(kTolva2Gruppen, 2) + code(kTolva2ElementArten, 4, 4)}));
    FillTolva2PanelKindMenu(63, menu);
    EXPECT_EQ(Shape(menu),
              (std::vector<std::string>{group(kArtikelGruppen, 6) + code(kElementArten, 28, 28)}));

    // The Quenta menu stays empty for the Tolva2-table series, whatever the general table holds.
    FillQuentaTypeMenu(6, menu);
    EXPECT_TRUE(menu.Empty());
    FillQuentaTypeMenu(63, menu);
    EXPECT_EQ(Shape(menu).size(), 1u);
    FillAmbrixTypeMenu(63, menu);
    EXPECT_EQ(Shape(menu).size(), 1u);
    // No row was loaded for series 65, so the refilled menu must be empty and keep nothing of
    // series 63.
    FillAmbrixTypeMenu(65, menu);
    EXPECT_TRUE(menu.Empty());
}

TEST_F(SeriesMenusTest, PalvoSeries16ListsTheTesk3TypesOf17AfterItsGroupsFromTag1000) {
    // Series 16 has rows of its own in the general table and takes its Tesk3 types from the rows
    // of series 17. The rows of 58 are there to be left out now and used for series 57 further
    // down.
    catalogue.Load(
        "general Modellreihe=16 Sortfeld=3 Artikelname=5\n"
        "general Modellreihe=16 Sortfeld=12 Artikelname=40\n"
        "tesk3 Modellreihe=17 Tesk3Gruppe=1 Artikelname=4\n"
        "tesk3 Modellreihe=17 Tesk3Gruppe=1 Artikelname=0\n"
        "tesk3 Modellreihe=58 Tesk3Gruppe=2 Artikelname=9\n");
    FillPalvoTypeMenu(16, menu);
    ASSERT_EQ(menu.Items().size(), 3u);
    EXPECT_EQ(menu.Items()[0].caption, CodeText(kArtikelGruppen, 3));
    EXPECT_EQ(menu.Items()[1].caption, CodeText(kArtikelGruppen, 12));
    const MenuItem& tesk3 = menu.Items()[2];
    EXPECT_EQ(tesk3.caption, CodeText(kKatalogHauptgruppen, 1));
    ASSERT_EQ(tesk3.items.size(), 2u);
    // The Tag is 1000 plus the type, so type 0 gives 1000 and type 4 gives 1004, which keeps them
    // apart from the general types 5 and 40. The item's code stays the plain type.
    EXPECT_EQ(tesk3.items[0].Tag, 1000);
    EXPECT_EQ(tesk3.items[0].caption, CodeText(kTesk3ElementArten, 0));
    EXPECT_EQ(tesk3.items[1].Tag, 1004);
    EXPECT_EQ(tesk3.items[1].code, 4);

    FillPalvoTypeMenu(57, menu);  // the Tesk3 types of 58
    // Series 57 has no general rows here, so the Tesk3 group is the only top item.
    ASSERT_EQ(menu.Items().size(), 1u);
    EXPECT_EQ(menu.Items()[0].items[0].Tag, 1009);
    FillPalvoTypeMenu(5, menu);  // no Tesk3 types for the other Palvo series
    EXPECT_TRUE(menu.Empty());
}

TEST_F(SeriesMenusTest, CorniceMenu) {
    // The cornice menu needs no catalogue rows. Its Tag tells the choices apart: -1 for none, 0
    // for a cornice alone, and 1 to 12 for a cornice with lamps, equal to the number in the
    // caption.
    FillCorniceMenu(menu);
    ASSERT_EQ(menu.Items().size(), 3u);
    EXPECT_EQ(menu.Items()[0].caption, "ohne Kranz");
    EXPECT_EQ(menu.Items()[0].Tag, -1);
    EXPECT_EQ(menu.Items()[1].caption, "Kranz");
    EXPECT_EQ(menu.Items()[1].Tag, 0);
    const MenuItem& lamps = menu.Items()[2];
    EXPECT_EQ(lamps.caption, "Kranz+Leuchten");
    EXPECT_FALSE(lamps.clickable);
    ASSERT_EQ(lamps.items.size(), 12u);
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(lamps.items[static_cast<std::size_t>(n - 1)].caption, std::to_string(n));
        EXPECT_EQ(lamps.items[static_cast<std::size_t>(n - 1)].Tag, n);
    }
}

// ---- Colour menus and resolvers, the same rows in each panel's table ---------------------------------

struct ColourPanelCase {
    const char* name;
    std::string line;  // one row; "{f}" and "{s}" stand for the first and second colour
    std::uint8_t series, type;
    // The pair of this colour with itself is what a resolver takes when the remembered pair no
    // longer exists, provided the catalogue has it.
    std::uint8_t defaultColour;
    // Tells whether the menu offers the pair (0, 0) as a top item; it is false for both Tolva2
    // cases.
    bool colour0AtTop;
    // The type is passed to fill together with a state it may change, while choose and recheck get
    // no type. The tests therefore call fill before either of them.
    std::function<void(TKatPickerState&, std::uint8_t, std::uint8_t, MenuModel&)> fill;
    // Takes over a chosen pair, writes the caption and returns the second colour, so first colour
    // 5 under 11 returns 11.
    std::function<std::uint8_t(TKatPickerState&, std::uint8_t, const TColourChoice&, std::string&)> choose;
    // The resolver without a chosen item: it starts from the pair in the state and falls back when
    // that pair is gone.
    std::function<std::uint8_t(TKatPickerState&, std::uint8_t, std::string&)> recheck;
    std::function<TColourChoice(const TKatPickerState&)> pair;
};

// A template because each panel keeps its colours in its own group of the state; the group only
// needs Farbe1 and Farbe2.
template <typename Group>
TColourChoice PairOf(const Group& g) {
    return {g.Farbe1, g.Farbe2, false};
}

std::vector<ColourPanelCase> ColourPanels() {
    using R1 = std::uint8_t (*)(TKatPickerState&, std::uint8_t, const TColourChoice&, std::string&);
    using R0 = std::uint8_t (*)(TKatPickerState&, std::uint8_t, std::string&);
    // The R1 and R0 casts pick one overload of each resolver, as a std::function cannot be made
    // from an overloaded name alone. Tolva2 appears twice because series 6 reads the tolva2 table
    // and series 31 the general one.
    return {
        {"Tesk3", "tesk3 Modellreihe=1 Artikelname=1 Aussenfarbe={f} Farbe={s}", 1, 1, 2, true,
         FillTesk3ColourMenu, R1(ResolveTesk3Colours), R0(ResolveTesk3Colours),
         [](const TKatPickerState& s) { return PairOf(s.Tesk3); }},
        {"Olvena", "olvena Artikelname=3 Aussenfarbe={f} Farbe={s}", 4, 3, 11, true, FillOlvenaColourMenu,
         R1(ResolveOlvenaColours), R0(ResolveOlvenaColours),
         [](const TKatPickerState& s) { return PairOf(s.Olvena); }},
        {"Tolva2", "tolva2 Modellreihe=6 Artikelname=4 Aussenfarbe={f} Farbe={s}", 6, 4, 2, false,
         FillTolva2PanelColourMenu, R1(ResolveTolva2PanelColours), R0(ResolveTolva2PanelColours),
         [](const TKatPickerState& s) { return PairOf(s.Tolva2); }},
        {"Tolva2General", "general Modellreihe=31 Artikelname=4 Aussenfarbe={f} Farbe={s}", 31, 4, 2, false,
         FillTolva2PanelColourMenu, R1(ResolveTolva2PanelColours), R0(ResolveTolva2PanelColours),
         [](const TKatPickerState& s) { return PairOf(s.Tolva2); }},
        {"Palvo", "general Modellreihe=5 Artikelname=20 Aussenfarbe={f} Farbe={s}", 5, 20, 11, true,
         FillPalvoColourMenu, R1(ResolvePalvoColours), R0(ResolvePalvoColours),
         [](const TKatPickerState& s) { return PairOf(s.Palvo); }},
        {"Quenta", "general Modellreihe=63 Artikelname=28 Aussenfarbe={f} Farbe={s}", 63, 28, 14, true,
         FillQuentaColourMenu, R1(ResolveQuentaColours), R0(ResolveQuentaColours),
         [](const TKatPickerState& s) { return PairOf(s.Quenta); }},
    };
}

// Builds one catalogue row per pair, first colour before second: {3, 9} gives Aussenfarbe=3 and
// Farbe=9. The panel's line must hold both placeholders, because replace throws when find returns
// npos.
std::string Rows(const ColourPanelCase& panel, const std::vector<std::pair<int, int>>& pairs) {
    std::string lines;
    for (const auto& [f, s] : pairs) {
        std::string line = panel.line;
        line.replace(line.find("{f}"), 3, std::to_string(f));
        line.replace(line.find("{s}"), 3, std::to_string(s));
        lines += line + "\n";
    }
    return lines;
}

TEST_F(SeriesMenusTest, ColourMenusGiveOneItemPerSecondColourAndSubmenusForSeveralFirstColours) {
    for (const ColourPanelCase& panel : ColourPanels()) {
        SCOPED_TRACE(panel.name);
        // (0, 0) alone; 7 only with itself; 9 only with 3; 11 with 2 and 5.
        catalogue.Load(Rows(panel, {{0, 0}, {7, 7}, {3, 9}, {2, 11}, {5, 11}}));
        KatPickerStateReset(state);
        panel.fill(state, panel.series, panel.type, menu);

        // A top item's Tag is 100 times the second colour plus the first, so 7 with itself gives
        // 707. Submenu items add 10000, so 3 under 9 gives 10903. Colour 9 gets a submenu although
        // it has a single first colour, because that colour differs from it.
        std::vector<std::string> expected;
        if (panel.colour0AtTop) expected.push_back(Farbe(0) + "=0");
        expected.push_back(Farbe(7) + "=" + std::to_string(7 * 101));
        expected.push_back(Farbe(9) + "=0| " + Farbe(3) + "=10903");
        expected.push_back(Farbe(11) + "=0| " + Farbe(2) + "=11102 " + Farbe(5) + "=11105");
        EXPECT_EQ(Shape(menu), expected);

        // Choosing first colour 5 under 11.
        const MenuItem* item = menu.FindTag(10000 + 100 * 11 + 5);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->colours.has_value());
        std::string caption;
        EXPECT_EQ(panel.choose(state, panel.series, *item->colours, caption), 11);
        // The caption names the second colour first, the reverse of the order in TColourChoice.
        EXPECT_EQ(caption, Farbe(11) + "/" + Farbe(5));
        EXPECT_EQ(panel.pair(state), (TColourChoice{5, 11, false}));
        // A single top item shows its colour's name alone.
        EXPECT_EQ(panel.choose(state, panel.series, *menu.FindTag(707)->colours, caption), 7);
        EXPECT_EQ(caption, Farbe(7));
        // The Tag alone says the same as the item.
        EXPECT_EQ(ColourChoiceOfTag(11105), *item->colours);
    }
}

TEST_F(SeriesMenusTest, ThePair00ChosenFromTheMenuIsThePairInTheState) {
    for (const ColourPanelCase& panel : ColourPanels()) {
        // Panels without the (0, 0) top item have nothing to choose here.
        if (!panel.colour0AtTop) continue;
        SCOPED_TRACE(panel.name);
        catalogue.Load(Rows(panel, {{0, 0}, {2, 11}, {5, 11}}));
        KatPickerStateReset(state);
        panel.fill(state, panel.series, panel.type, menu);
        std::string caption;
        // Choosing (5, 11) first makes sure that (0, 0) has to replace something, so the check
        // below cannot pass on the values of the reset.
        panel.choose(state, panel.series, *menu.FindTag(11105)->colours, caption);
        // The top item of (0, 0) has Tag 0, yet choosing it selects (0, 0).
        const MenuItem& zero = menu.Items().front();
        // Submenu headings have Tag 0 too, so the Tag cannot identify this item; its colours carry
        // the choice.
        ASSERT_EQ(zero.Tag, 0);
        EXPECT_EQ(panel.choose(state, panel.series, *zero.colours, caption), 0);
        EXPECT_EQ(panel.pair(state), (TColourChoice{0, 0, false}));
        EXPECT_EQ(caption, Farbe(0));
        // Resolving without an item keeps the remembered pair while it exists.
        panel.choose(state, panel.series, *menu.FindTag(11105)->colours, caption);
        EXPECT_EQ(panel.recheck(state, panel.series, caption), 11);
        EXPECT_EQ(panel.pair(state), (TColourChoice{5, 11, false}));
        EXPECT_EQ(caption, Farbe(11) + "/" + Farbe(5));
    }
}

TEST_F(SeriesMenusTest, WithoutAnItemTheRememberedPairThenTheDefaultPairThenTheSmallestPair) {
    for (const ColourPanelCase& panel : ColourPanels()) {
        SCOPED_TRACE(panel.name);
        const int d = panel.defaultColour;
        // The pair (6, 40) differs from every panel's default pair and from the smallest pair (1,
        // 9), so getting it back shows that the remembered pair comes first.
        const std::vector<std::pair<int, int>> withDefault = {{1, 9}, {3, 9}, {d, d}, {6, 40}};
        catalogue.Load(Rows(panel, withDefault));
        KatPickerStateReset(state);
        panel.fill(state, panel.series, panel.type, menu);
        std::string caption;
        panel.choose(state, panel.series, TColourChoice{6, 40, false}, caption);
        EXPECT_EQ(panel.recheck(state, panel.series, caption), 40);
        EXPECT_EQ(panel.pair(state), (TColourChoice{6, 40, false}));

        // The remembered pair gone: the default pair.
        catalogue.Load(Rows(panel, {{1, 9}, {3, 9}, {d, d}}));
        // The smaller pair (1, 9) is still in the catalogue, so landing on the default shows that
        // the default goes before the smallest pair.
        EXPECT_EQ(panel.recheck(state, panel.series, caption), d);
        EXPECT_EQ(panel.pair(state),
                  (TColourChoice{static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(d)}));
        EXPECT_EQ(caption, Farbe(d));

        // Neither: the smallest first colour and its smallest second colour, from a submenu.
        catalogue.Load(Rows(panel, {{3, 9}, {1, 9}, {1, 12}}));
        // The remembered pair is now the default pair, which is gone as well. First colour 1 beats
        // 3, then 9 beats 12 among its second colours, although (3, 9) is loaded first.
        EXPECT_EQ(panel.recheck(state, panel.series, caption), 9);
        EXPECT_EQ(panel.pair(state), (TColourChoice{1, 9, false}));
        EXPECT_EQ(caption, Farbe(9) + "/" + Farbe(1));
    }
}

TEST_F(SeriesMenusTest, PanelRulesOfTheSmallestAndTheDefaultPair) {
    std::string caption;
    // The Tolva2 panel's general series pass over first colour 0.
    catalogue.Load(
        "general Modellreihe=31 Artikelname=4 Aussenfarbe=0 Farbe=4\n"
        "general Modellreihe=31 Artikelname=4 Aussenfarbe=3 Farbe=6\n"
        "general Modellreihe=31 Artikelname=4 Aussenfarbe=3 Farbe=8\n");
    state.Tolva2.DataArtikel = 4;
    // Taking the smallest first colour without the rule would give (0, 4). With 0 passed over,
    // first colour 3 remains, and 6 is the smaller of its second colours.
    EXPECT_EQ(ResolveTolva2PanelColours(state, 31, caption), 6);
    EXPECT_EQ(PairOf(state.Tolva2), (TColourChoice{3, 6, false}));

    // Quenta series 67 keeps its remembered first colour under second colour 22.
    catalogue.Load(
        "general Modellreihe=67 Artikelname=4 Aussenfarbe=1 Farbe=2\n"
        "general Modellreihe=67 Artikelname=4 Aussenfarbe=5 Farbe=22\n"
        "general Modellreihe=67 Artikelname=4 Aussenfarbe=14 Farbe=14\n");
    state.Quenta = {};
    state.Quenta.Artikel = 4;
    state.Quenta.Farbe1 = 5;
    state.Quenta.Farbe2 = 9;
    // The remembered pair (5, 9) has no row, yet neither the pair (14, 14) nor the smallest pair
    // (1, 2) is taken: first colour 5 is kept and the second becomes 22.
    EXPECT_EQ(ResolveQuentaColours(state, 67, caption), 22);
    EXPECT_EQ(PairOf(state.Quenta), (TColourChoice{5, 22, false}));

    // Quenta keeps the remembered pair of a Tolva2-table series unchecked.
    state.Quenta.Farbe1 = 40;
    state.Quenta.Farbe2 = 41;
    // The catalogue still holds only rows of series 67, so nothing backs (40, 41) for series 19.
    // The pair stays as it is, and the caption names the second colour alone although the two
    // differ.
    EXPECT_EQ(ResolveQuentaColours(state, 19, caption), 41);
    EXPECT_EQ(PairOf(state.Quenta), (TColourChoice{40, 41, false}));
    EXPECT_EQ(caption, Farbe(41));
    FillQuentaColourMenu(state, 19, 4, menu);
    EXPECT_TRUE(menu.Empty());

    // Tesk3 defaults by series: 26 for 58, 16 for 59.
    for (const auto& [series, d] : {std::pair<int, int>{58, 26}, {59, 16}}) {
        // Each series also gets the smaller pair (1, 1), so a result of 26 or 16 must come from
        // the default and not from the smallest pair.
        catalogue.Load(
            "tesk3 Modellreihe=" + std::to_string(series) + " Artikelname=1 Aussenfarbe=1 Farbe=1\n" +
            "tesk3 Modellreihe=" + std::to_string(series) +
            " Artikelname=1 Aussenfarbe=" + std::to_string(d) + " Farbe=" + std::to_string(d) + "\n");
        state.Tesk3.Artikel = 1;
        // The remembered pair (2, 2) has no row in either series, which forces the resolver on to
        // the default.
        state.Tesk3.Farbe1 = state.Tesk3.Farbe2 = 2;
        EXPECT_EQ(ResolveTesk3Colours(state, static_cast<std::uint8_t>(series), caption), d);
    }
}

}  // namespace
}  // namespace kv
