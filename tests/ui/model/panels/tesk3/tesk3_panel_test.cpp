// The Tesk3 panel's rules: the neighbour role of a new element, the walk with its role, bed and sloped rules
// and depth swaps, both text layouts, the defaults, and the cornice choice on the marked chain.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue_texts.h"
#include "elements/core/marked_elements.h"
#include "storage/length_format.h"
#include "storage/options.h"
#include "support/catalogue_fixture.h"
#include "support/planning_fake.h"
#include "support/tesk3_plan.h"
#include "ui/model/panels/dispatch/series_panels.h"
#include "ui/model/panels/pickers/kat_picker_state.h"
#include "ui/model/panels/tesk3/tesk3_panel.h"

namespace kv {
namespace {

using test::Fields;

// A series-1 wardrobe; every row and key of a test is this one with changes.
constexpr std::string_view kRow =
    "Modellreihe=1 Artikelname=1 Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=3 TiefeCode=4 TuerenArt=1 Griff=9 "
    "Ausfuehrung=2 TuerenAnzahl=12 BreiteN=100 HoeheN=236 TiefeN=59";

TTesk3DataEntry Row(const Fields& changes = {}) {
    return test::CatalogueRow<TTesk3DataEntry>(kRow, changes);
}

// A neighbour of a Tesk3 series with the row's changes.
TTesk3Nachbar Nachbar(const Fields& changes = {}) {
    TTesk3Nachbar n;
    n.row = Row(changes);
    n.series = n.row.Modellreihe();
    n.tesk3 = true;
    n.Tiefe2N = n.row.TiefeN();
    return n;
}

// Something marked: a wardrobe like the key, with one wardrobe to its left.
TMarkedView Marked(const Fields& changes = {}) {
    TMarkedView m;
    m.count = 1;
    m.present = true;
    m.tesk3 = Nachbar(changes);
    m.series = m.tesk3.series;
    m.TiefeN = m.tesk3.row.TiefeN();
    m.Tiefe2N = m.tesk3.Tiefe2N;
    m.links = {Nachbar()};
    return m;
}

class Tesk3PanelTest : public ::testing::Test {
protected:
    // Publishes rows (each kRow with changes and its article number) in the stored order.
    void Publish(const std::vector<std::pair<std::string, Fields>>& rows) {
        std::string lines;
        for (const auto& [nummer, changes] : rows) {
            Fields f = changes;
            f.emplace_back("Artikelnummer", std::string_view(nummer));
            lines += "tesk3 " + test::WithFields(kRow, f) + "\n";
        }
        catalogue.Publish(lines);
    }
    // The article numbers of the candidates, in gallery order.
    static std::vector<std::string> Nummern(const std::vector<TGalerieKandidat>& kandidaten) {
        std::vector<std::string> out;
        for (const TGalerieKandidat& k : kandidaten)
            out.emplace_back(Tesk3DataArray[k.index].Artikelnummer());
        return out;
    }
    test::CatalogueScope catalogue;
};

using Names = std::vector<std::string>;

TEST_F(Tesk3PanelTest, NeighbourRoleIsStartUnderEachConditionAndAttachOtherwise) {
    const TTesk3DataEntry key = Row();
    const struct Case {
        const char* what;
        TMarkedView marked;
        std::uint8_t insertion;
        TTesk3Rolle role;
    } base{"a wardrobe like the key", Marked(), 1, TTesk3Rolle::Anbau};
    std::vector<Case> cases = {base, {"nothing marked", TMarkedView{}, 1, TTesk3Rolle::Start}};
    const auto with = [&](const char* what, std::uint8_t insertion, auto change) {
        Case c = base;
        c.what = what;
        c.insertion = insertion;
        change(c.marked);
        c.role = TTesk3Rolle::Start;
        cases.push_back(c);
    };
    with("before the first element", 0, [](TMarkedView& m) { m.links.clear(); });
    with("only end panels to the left", 0, [](TMarkedView& m) {
        m.links = {Nachbar({{"Artikelname", 29}}), Nachbar({{"Artikelname", 34}})};
    });
    for (const int code : {35, 36, 39})
        with("column-free code", 1, [code](TMarkedView& m) { m.tesk3 = Nachbar({{"Artikelname", code}}); });
    for (const int role : {3, 4, 7, 8, 10})
        with("column-free role", 1, [role](TMarkedView& m) { m.tesk3 = Nachbar({{"Ausfuehrung", role}}); });
    with("column-free description", 1, [](TMarkedView& m) { m.tesk3 = Nachbar({{"Beschreibung", 8}}); });
    with("a neighbour of a series that cannot share the chain", 1, [](TMarkedView& m) {
        m.tesk3 = Nachbar({{"Modellreihe", 13}});
    });
    with("a neighbour of another family", 1, [](TMarkedView& m) { m.tesk3.tesk3 = false; });
    with("another height code", 1, [](TMarkedView& m) { m.tesk3 = Nachbar({{"HoeheCode", 2}}); });
    with("another depth code", 1, [](TMarkedView& m) { m.tesk3.Tiefe2N = 45; });
    with("the left neighbour of another height", 0, [](TMarkedView& m) {
        m.links = {Nachbar({{"Artikelname", 29}}), Nachbar({{"HoeheCode", 2}})};
    });
    with("height cut", 1, [](TMarkedView& m) { m.hoehenkuerzung = 100; });
    with("depth cut", 1, [](TMarkedView& m) { m.tiefenkuerzung = 50; });
    with("plinth cut", 1, [](TMarkedView& m) { m.sockelkuerzung = 20; });
    // Attach: a bed bridge with towers of role 3 is never a column of its own; end panels are skipped.
    Case bridge = base;
    bridge.what = "a bridge with towers of role 3";
    bridge.marked.tesk3 = Nachbar({{"Artikelname", 12}, {"Ausfuehrung", 3}});
    cases.push_back(bridge);
    Case panels = base;
    panels.what = "a wardrobe left of an end panel";
    panels.insertion = 0;
    panels.marked.links = {Nachbar({{"Artikelname", 30}}), Nachbar()};
    cases.push_back(panels);
    Case modern = base;
    modern.what = "series 2 beside series 1";
    modern.marked.tesk3 = Nachbar({{"Modellreihe", 2}});
    cases.push_back(modern);

    for (const Case& c : cases) EXPECT_EQ(Tesk3NeighbourCheck(key, c.marked, c.insertion), c.role) << c.what;
}

TEST_F(Tesk3PanelTest, NothingMarkedOffersStartAndFreeStandingRowsAndTheAddOnsOnlyWhenAlone) {
    Publish({{"AE", {{"Ausfuehrung", 1}}},
             {"ST", {{"Ausfuehrung", 2}}},
             {"FS", {{"Ausfuehrung", 4}}},
             {"AE-45", {{"Ausfuehrung", 1}, {"TiefeCode", 1}}}});
    EXPECT_EQ(Nummern(Tesk3GalleryCandidates(Row(), TMarkedView{}, 1)), (Names{"ST", "FS"}));
    // Only add-ons for the choice: the second attempt drops the role rule.
    EXPECT_EQ(Nummern(Tesk3GalleryCandidates(Row({{"TiefeCode", 1}}), TMarkedView{}, 1)), (Names{"AE-45"}));
    // Attached to a wardrobe like the key: the add-ons and the free-standing row, no start element.
    EXPECT_EQ(Nummern(Tesk3GalleryCandidates(Row(), Marked(), 1)), (Names{"AE", "FS"}));
    // After a marked wardrobe of another height: start elements only.
    EXPECT_EQ(Nummern(Tesk3GalleryCandidates(Row(), Marked({{"HoeheCode", 2}}), 1)), (Names{"ST", "FS"}));
}

TEST_F(Tesk3PanelTest, RoleRuleNeverRejectsCode38AndAlwaysRejectsBridgesWithTowersOfRole3Or4) {
    Publish({{"EK-AE", {{"Artikelname", 38}, {"Ausfuehrung", 1}}},
             {"EK-ST", {{"Artikelname", 38}, {"Ausfuehrung", 2}}},
             {"BR-3", {{"Artikelname", 12}, {"Ausfuehrung", 3}}},
             {"BR-4", {{"Artikelname", 12}, {"Ausfuehrung", 4}}},
             {"BR-9", {{"Artikelname", 12}, {"Ausfuehrung", 9}}}});
    const TTesk3Rolle roles[] = {TTesk3Rolle::Start, TTesk3Rolle::Anbau};
    for (const TTesk3Rolle role : roles) {
        EXPECT_EQ(Nummern(Tesk3GalleryWalk(Row({{"Artikelname", 38}}), role, true, TMarkedView{}, 1)),
                  (Names{"EK-AE", "EK-ST"}));
        EXPECT_EQ(Nummern(Tesk3GalleryWalk(Row({{"Artikelname", 12}}), role, true, TMarkedView{}, 1)),
                  (Names{"BR-9"}));
    }
    // Without the role rule (later attempts) the bridges of role 3 and 4 come back.
    EXPECT_EQ(
        Nummern(Tesk3GalleryWalk(Row({{"Artikelname", 12}}), TTesk3Rolle::Start, false, TMarkedView{}, 1))
            .size(),
        3u);
}

TEST_F(Tesk3PanelTest, SlopedPiecesListTheSwappedDepthAfterTheirOwnAndMatchTheMarkedDepth) {
    // Sloped cabinets of series 1: depth code 1 (45 cm, second depth 64) and 2 (64 cm, second depth 45).
    Publish({{"S45", {{"Artikelname", 4}, {"TiefeCode", 1}, {"TiefeN", 45}, {"TiefeOverride", 64}}},
             {"S64", {{"Artikelname", 4}, {"TiefeCode", 2}, {"TiefeN", 64}, {"TiefeOverride", 45}}},
             {"S41", {{"Artikelname", 4}, {"TiefeCode", 5}, {"TiefeN", 41}}}});
    const TTesk3DataEntry key = Row({{"Artikelname", 4}, {"TiefeCode", 1}});
    EXPECT_EQ(Nummern(Tesk3GalleryCandidates(key, TMarkedView{}, 1)), (Names{"S45", "S64"}));
    // Marked, insertion after: the marked element's right depth must be the row's depth.
    TMarkedView m = Marked({{"TiefeN", 64}, {"TiefeCode", 2}});
    EXPECT_EQ(Nummern(Tesk3GalleryCandidates(key, m, 1)), (Names{"S64"}));
    // Insertion before: its left depth must be the row's second depth.
    m.TiefeN = 45;
    EXPECT_EQ(Nummern(Tesk3GalleryCandidates(key, m, 0)), (Names{"S64"}));
    // Beside a sliding-door wardrobe (47) any depth goes.
    EXPECT_EQ(Nummern(Tesk3GalleryCandidates(key, Marked({{"Artikelname", 47}, {"TiefeN", 70}}), 1)),
              (Names{"S45", "S64"}));
    // A marked element of another family: as with nothing marked.
    m.tesk3.tesk3 = false;
    m.links.clear();
    EXPECT_EQ(Nummern(Tesk3GalleryCandidates(key, m, 1)), (Names{"S45", "S64"}));
    // A depth code without a partner is walked once.
    EXPECT_EQ(Nummern(Tesk3GalleryCandidates(Row({{"Artikelname", 4}, {"TiefeCode", 5}}), TMarkedView{}, 1)),
              (Names{"S41"}));
}

TEST_F(Tesk3PanelTest, DepthSwapsOfBothSeriesGroupsAndOfTheSlopedWardrobeAndShelfParts) {
    const struct {
        int series, code, depth, swapped;
    } cases[] = {
        {1, 4, 1, 2},   {2, 37, 2, 1},  {47, 4, 3, 4},  {70, 37, 4, 3}, {62, 4, 5, 5}, {13, 4, 3, 4},
        {17, 37, 4, 3}, {59, 4, 5, 6},  {58, 37, 6, 5}, {20, 4, 1, 1},  {7, 4, 1, 1},  {64, 37, 3, 3},
        {1, 43, 0, 2},  {13, 44, 2, 0}, {1, 43, 1, 1},  {1, 1, 1, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            Tesk3SwappedDepthCode(static_cast<std::uint8_t>(c.series), static_cast<std::uint8_t>(c.code),
                                  static_cast<std::uint8_t>(c.depth)),
            c.swapped)
            << c.series << " " << c.code << " " << c.depth;
}

TEST_F(Tesk3PanelTest, BedsBesideAMarkedBridgeFollowItsBedWidthAndItsSubElement) {
    Publish({{"B180-5", {{"Artikelname", 14}, {"Ausfuehrung", 5}, {"BreiteN", 180}}},
             {"B180-6", {{"Artikelname", 14}, {"Ausfuehrung", 6}, {"BreiteN", 180}}},
             {"B200-6", {{"Artikelname", 14}, {"Ausfuehrung", 6}, {"BreiteN", 200}}},
             {"KF-4", {{"Artikelname", 20}, {"Beschreibung", 4}, {"Ausfuehrung", 4}}},
             {"KF-5", {{"Artikelname", 20}, {"Beschreibung", 5}, {"Ausfuehrung", 4}}},
             {"KB", {{"Artikelname", 21}, {"Ausfuehrung", 4}, {"BreiteN", 90}}}});
    const TTesk3DataEntry bed = Row({{"Artikelname", 14}});
    // A bridge for 180 cm beds (description 11): only 180 cm beds, of role 6 without a sub-element.
    const TMarkedView bridge = Marked({{"Artikelname", 12}, {"Beschreibung", 11}});
    EXPECT_EQ(Nummern(Tesk3GalleryCandidates(bed, bridge, 1)), (Names{"B180-6"}));
    TMarkedView withSub = bridge;
    withSub.subElement = true;
    EXPECT_EQ(Nummern(Tesk3GalleryCandidates(bed, withSub, 1)), (Names{"B180-5"}));
    // Nothing marked: every bed.
    EXPECT_EQ(Nummern(Tesk3GalleryCandidates(bed, TMarkedView{}, 1)).size(), 3u);
    // A marked bed (code 14) narrows nothing by its description.
    EXPECT_EQ(Nummern(Tesk3GalleryCandidates(bed, Marked({{"Artikelname", 14}, {"Beschreibung", 11}}), 1)),
              (Names{"B180-6", "B200-6"}));
    // The suitcase compartment by the marked bridge: description 4 beside one with towers, and beside one
    // without towers by its depth (45 cm: 4, 64 cm: 5); the head panel is always offered.
    const TTesk3DataEntry koffer = Row({{"Artikelname", 20}});
    EXPECT_EQ(Nummern(Tesk3GalleryCandidates(koffer, Marked({{"Artikelname", 12}}), 1)), (Names{"KF-4"}));
    EXPECT_EQ(Nummern(Tesk3GalleryCandidates(koffer, Marked({{"Artikelname", 13}, {"TiefeN", 64}}), 1)),
              (Names{"KF-5"}));
    EXPECT_EQ(Nummern(Tesk3GalleryCandidates(Row({{"Artikelname", 21}}), bridge, 1)), (Names{}));
    EXPECT_EQ(Nummern(Tesk3GalleryCandidates(Row({{"Artikelname", 21}}), Marked({{"Artikelname", 12}}), 1)),
              (Names{"KB"}));
}

TEST_F(Tesk3PanelTest, TextLayoutsOfTheFullSeriesAndOfTheBedSeries) {
    const TTesk3DataEntry wardrobe = Row({{"Beschreibung", 2}, {"Schubkasten", 1}, {"Front", 17}});
    const auto full = Tesk3GalleryTexts(wardrobe);
    EXPECT_EQ(full[0], "100x59x236 cm");
    EXPECT_EQ(full[1], CodeText(kTesk3TuerenAnzahlen, 12) + ";" + CodeText(kElementPositionen, 2));
    EXPECT_EQ(full[2], CodeText(kTesk3Beschreibungen, 2) + ";" + CodeText(kFrontNamen, 17) + ";" +
                           CodeText(kTesk3SchubkastenArten, 1));

    // Codes without a text (no role, no description, no drawers) leave no empty fields behind.
    const auto plain = Tesk3GalleryTexts(Row(
        {{"Modellreihe", 70}, {"TuerenAnzahl", 2}, {"Ausfuehrung", 0}, {"Beschreibung", 0}, {"Front", 2}}));
    EXPECT_EQ(plain[1], CodeText(kTesk3TuerenAnzahlen, 2));
    EXPECT_EQ(plain[2], CodeText(kFrontNamen, 2));

    const auto cabinet17 = Tesk3GalleryTexts(Row({{"Modellreihe", 17}, {"Schubkasten", 1}}));
    EXPECT_EQ(cabinet17[0], "100 cm;" + Tesk3TypKuerzel(2, true));
    EXPECT_EQ(cabinet17[1], CodeText(kTesk3TuerenAnzahlen, 12) + "; " + CodeText(kTesk3SchubkastenArten, 1));
    EXPECT_EQ(cabinet17[2], "");
    const auto bed17 = Tesk3GalleryTexts(
        Row({{"Modellreihe", 17}, {"Artikelname", 15}, {"BreiteN2", 200}, {"TuerenAnzahl", 0}}));
    EXPECT_EQ(bed17[0], "100x200 cm");
    EXPECT_EQ(bed17[1], "");
}

TEST(Tesk3PanelDefaults, ArticleCodeAndStartSeriesFallback) {
    EXPECT_EQ(Tesk3DefaultArticle(7), 63);
    EXPECT_EQ(Tesk3DefaultArticle(64), 63);
    EXPECT_EQ(Tesk3DefaultArticle(1), 1);
    EXPECT_EQ(Tesk3DefaultArticle(13), 1);
    const auto offering = [](std::initializer_list<int> series) {
        TSeriesAvailability a;
        for (const int s : series) a.available[s] = true;
        return a;
    };
    EXPECT_EQ(Tesk3StartSeries(1, offering({1, 2})), 1);
    EXPECT_EQ(Tesk3StartSeries(1, offering({2, 3})), 2);
    EXPECT_EQ(Tesk3StartSeries(1, offering({3})), 3);
    EXPECT_EQ(Tesk3StartSeries(2, offering({1, 3})), 1);
    EXPECT_EQ(Tesk3StartSeries(2, offering({3})), 3);
    EXPECT_EQ(Tesk3StartSeries(3, offering({2})), 2);
    EXPECT_EQ(Tesk3StartSeries(3, offering({})), 3);
    EXPECT_EQ(Tesk3StartSeries(13, offering({1})), 13);
}

TEST(Tesk3PanelCornice, AMarkedChainTakesTheCorniceOfTheChoiceAndItsPiecesAreComputedAgain) {
    test::Tesk3Plan plan;
    test::PlanningFake planning;
    int updates = 0;
    PlanningSeams().KranzUpdate = [&updates](TKranzObject&) { ++updates; };
    plan.Rows({{}});
    TKette& chain = plan.Chain({1, 1});
    ASSERT_FALSE(chain.hatKranz);
    // Nothing marked: the chain keeps its setting.
    Tesk3KranzApply(4);
    EXPECT_FALSE(chain.hatKranz);
    EXPECT_EQ(Tesk3MarkedChainKranz(), std::nullopt);

    MarkedListSet(TElement{1, 1, 2, 0, 0});
    EXPECT_EQ(Tesk3MarkedChainKranz(), -1);
    Tesk3KranzApply(4);
    EXPECT_TRUE(chain.hatKranz);
    EXPECT_EQ(chain.kranzArt, 4);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Tesk3KranzCaption(4), CodeText(kKranzMenu, 2) + " (4)");
    EXPECT_EQ(Tesk3KranzCaption(4), "Kranz+Leuchten (4)");
    // The same choice again changes nothing to compute.
    Tesk3KranzApply(4);
    EXPECT_EQ(updates, 1);
    Tesk3KranzApply(-1);
    EXPECT_FALSE(chain.hatKranz);
    EXPECT_EQ(chain.kranzArt, 0);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(Tesk3KranzCaption(-1), "ohne Kranz");
    EXPECT_EQ(Tesk3KranzCaption(0), "Kranz");
    MarkedListClear();
}

TEST(Tesk3PanelUpdateList, MarkingMovesTheDepthToTheElementsSecondDepthAndTheCorniceToItsChain) {
    test::Tesk3Plan plan;
    // In the table's order: depth code 3 before 4.
    plan.Rows({{{"Artikelnummer", "W40"}, {"TiefeCode", 3}, {"TiefeN", 40}}, {{"Artikelnummer", "W59"}}});
    TKette& chain = plan.Chain({2});
    chain.hatKranz = true;
    chain.kranzArt = 3;
    KatPickerStateReset(KatPickerState);
    AktModellReihe = 1;
    Option.INSERTION = 1;
    TSeriesPanels panels;
    panels.Tesk3MenuChange(std::nullopt);
    ASSERT_EQ(panels.tesk3.depths.Count(), 2);
    ASSERT_EQ(panels.tesk3.depths.SelectedCode(), 3);

    MarkedListSet(TElement{1, 1, 1, 0, 0});
    panels.UpdateList();
    EXPECT_EQ(panels.tesk3.depths.SelectedCode(), 4);
    EXPECT_EQ(KatPickerState.Tesk3.TiefeCodeGewaehlt, 6);  // followed, not chosen
    EXPECT_EQ(panels.tesk3.kranzCaption, "Kranz+Leuchten (3)");
    EXPECT_TRUE(chain.hatKranz);
    EXPECT_EQ(chain.kranzArt, 3);
    MarkedListClear();
    AktModellReihe = 0;
}

TEST(Tesk3PanelUpdateList, SwitchingToACorniceSeriesLeavesTheMarkedChainsCorniceAlone) {
    test::Tesk3Plan plan;
    plan.Rows({{}});
    TKette& chain = plan.Chain({1});
    MarkedListSet(TElement{1, 1, 1, 0, 0});
    TSeriesAvailability zenta;
    zenta.available[TMRZenta1] = true;
    zenta.deliveryForm[TMRZenta1] = kDeliveryMontiert;
    TSeriesPanels panels;
    panels.combo = BuildSeriesCombo(zenta, true, true);
    panels.CB_ReiheChange(panels.combo.ModellReiheID[TMRZenta1]);
    ASSERT_EQ(AktModellReihe, TMRZenta1);
    EXPECT_FALSE(chain.hatKranz);  // no cornice slipped in by the switch
    EXPECT_EQ(panels.tesk3.kranzCaption, "ohne Kranz");
    MarkedListClear();
    AktModellReihe = 0;
}

TEST(Tesk3PanelMarkedView, ThePlansFirstMarkedElementWithItsRowDepthsAndLeftNeighbours) {
    test::Tesk3Plan plan;
    plan.Rows({{{"Artikelname", 29}, {"Artikelnummer", "AS"}},
               {{"Artikelnummer", "W1"}},
               {{"Artikelnummer", "W2"}, {"HoeheCode", 2}}});
    plan.Chain({1, 2, 3});
    MarkedListSet(TElement{1, 1, 3, 0, 0});
    const TMarkedView m = MarkedViewOfPlan();
    ASSERT_TRUE(m.present);
    EXPECT_TRUE(m.tesk3.tesk3);
    EXPECT_EQ(m.tesk3.row.Artikelnummer(), "W2");
    EXPECT_EQ(m.TiefeN, 59);
    EXPECT_EQ(m.Tiefe2N, 59);
    EXPECT_FALSE(m.subElement);
    ASSERT_EQ(m.links.size(), 2u);
    EXPECT_EQ(m.links[0].row.Artikelnummer(), "W1");
    EXPECT_EQ(m.links[1].row.Artikelnummer(), "AS");
    MarkedListClear();
}

}  // namespace
}  // namespace kv
