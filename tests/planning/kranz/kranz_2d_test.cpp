// The cornice plan: each piece's symbol against coordinates worked out by hand, the labels, the length
// texts, lamps up to the symbol's capacity, and the walk over a cornice's pieces.
#include "planning/kranz/kranz_2d.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "planning/kranz/kranz.h"
#include "planning/kranz/kranz_plan_text.h"
#include "support/golden.h"
#include "support/kranz_fixture.h"
#include "support/log_file.h"
#include "support/mesh2d_kit.h"

namespace kv {
namespace {

using E = TKranzEnde;
using T = TKranzTeilArt;
using test::Box2D;
using test::Text2D;
namespace Z = test::KranzZeile;

TEST(Kranz2DLaengeText, TenthsRoundedToEvenWithACommaWhateverTheLocale) {
    struct Case {
        double laenge;
        const char* text;
    };
    const Case cases[] = {
        {1516, "1516"}, {198.54, "198,5"}, {301.5, "301,5"}, {0.25, "0,2"},
        {2.25, "2,2"},  {397, "397"},      {0, "0"},         {-240.5, "-240,5"},
        {-0.5, "-0,5"}, {-0.04, "0"},      {-300, "-300"},   {1516.96, "1517"},
    };
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        if (!std::setlocale(LC_ALL, locale)) continue;  // the comma locale may not be installed
        for (const Case& c : cases)
            EXPECT_EQ(Kranz2DLaengeText(c.laenge), c.text) << c.laenge << " in " << locale;
    }
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(Kranz2DLaengeText, ALengthBeyondAnyDrawingIsARangeError) {
    EXPECT_THROW(Kranz2DLaengeText(1e300), ERangeError);
    EXPECT_THROW(Kranz2DLaengeText(std::numeric_limits<double>::quiet_NaN()), ERangeError);
}

TEST(Kranz2DBeschriftung, NamesTheEndsAndTheCutLength) {
    struct Case {
        TKranzTeilTyp typ;
        std::string text;
        float x;
    };
    const Case cases[] = {
        {{T::Gerade, E::Frei, E::Frei}, "Art. Z1:K Grund", 800},
        {{T::Gerade, E::Frei, E::Stoss}, "Art. Z1:K Anbau re", 800},
        {{T::Gerade, E::Stoss, E::Frei}, "Art. Z1:K Anbau li", 800},
        {{T::Gerade, E::Stoss, E::Stoss}, "Art. Z1:K Anbau", 800},
        {{T::Gerade, E::Keine, E::Frei}, "Art. Z1:K ", 800},
        {{T::Eck578, E::EckstueckFrei, E::EckstueckFrei}, "Art. Z1:K Grundelement 578,4", 800},
        {{T::Eck578, E::EckstueckFrei, E::Gehrung}, "Art. Z1:K Anbau re 567,1", 800},
        {{T::Eck578, E::Gehrung, E::Gehrung}, "Art. Z1:K Anbauelement 555,8", 800},
        {{T::Eck1052, E::Gehrung, E::EckstueckFrei}, "Art. Z1:K Anbau li 1063,5", 800},
        {{T::Eck1052, E::EckstueckFrei, E::EckstueckFrei}, "Art. Z1:K Grundelement 1074,8", 800},
        {{T::Eck1052, E::Gehrung, E::Gehrung}, "Art. Z1:K Anbauelement 1052,2", 800},
        {{T::Winkel30, E::Frei, E::Stoss}, "Art. Z1:K Anbau re 530,8", 800},
        {{T::Winkel30, E::Stoss, E::Frei}, "Art. Z1:K Anbau li 534,2", 800},
        {{T::Winkel31, E::Frei, E::Stoss}, "Art. Z1:K Anbau re 534,2", 800},
        {{T::Winkel31, E::Stoss, E::Stoss}, "Art. Z1:K Anbauelement 516,8", 800},
        {{T::Winkel31, E::Frei, E::Gehrung}, "Art. Z1:K Anbau re", 800},  // no cut length for that pair
        {{T::BettbrueckeEnde, E::Frei, E::Stoss}, "Art. Z1:K Anbau re", 600},
    };
    for (const Case& c : cases) {
        TMesh2DKranz symbol;
        Mesh2DSetText(symbol.Texts[TTTBreite6], "old", 0, 0);
        Kranz2DBeschriftung(symbol, "Z1:K", c.typ);
        EXPECT_EQ(test::UsedTexts(symbol), (std::vector<Text2D>{{TTTArtiklennummer, c.text, c.x, 110}}))
            << c.text;
        EXPECT_EQ(symbol.QuadCount, 0);
    }
}

TEST(Kranz2DBeschriftung, AReturnPairIsTitledWithItsTextBelow) {
    TMesh2DKranz symbol;
    Kranz2DBeschriftung(symbol, "Z1:RL", {T::Rueckspruenge, E::Keine, E::Keine});
    EXPECT_EQ(test::UsedTexts(symbol), (std::vector<Text2D>{{TTTModellnummer, "Z1:RL", 300, 310},
                                                            {TTTArtiklennummer, "Rückläufer", 300, 110}}));
    Kranz2DBeschriftung(symbol, "", {T::Rueckspruenge, E::Keine, E::Keine});
    EXPECT_EQ(test::UsedTexts(symbol), (std::vector<Text2D>{{TTTArtiklennummer, "Rückläufer", 300, 110}}));
}

TEST(Kranz2DUmrissBettenbruecke, TheMirroredOutlineIsThePlainOneWithEndsExchangedTurnedOver) {
    TMesh2DKranz plain, mirrored;
    Kranz2DUmrissBettenbruecke(plain, false, {T::BettbrueckeEnde, E::Stoss, E::Frei}, 390);
    Kranz2DUmrissBettenbruecke(mirrored, true, {T::BettbrueckeEnde, E::Frei, E::Stoss}, 390);
    // Base 6 shapes, a butt joint of 3 bars on the left, one slant on the right; F = 1170.
    ASSERT_EQ(plain.QuadCount, 10);
    ASSERT_EQ(mirrored.QuadCount, 10);
    EXPECT_EQ(plain.Quads[1][3], (TAPoint{960, 5}));
    EXPECT_EQ(mirrored.Quads[1][3], (TAPoint{210, 5}));
    EXPECT_EQ(plain.Quads[2][1], (TAPoint{960.75f, 0}));  // slant (F - 209.25, 0; 16, 7, 38)
    EXPECT_EQ(mirrored.Quads[2][3], (TAPoint{193.25f, 45}));
    EXPECT_EQ(plain.Quads[10][3], (TAPoint{1120, 205}));  // slant (F - 145, 17; 95, 7, 181)
    EXPECT_EQ(mirrored.Quads[10][3], (TAPoint{50, 205}));
    EXPECT_EQ(test::QuadBox(plain), (Box2D{0, 0, 1170, 205}));
    EXPECT_EQ(test::QuadBox(mirrored), (Box2D{0, 0, 1170, 205}));
}

// A cornice of the given pieces on chain 2, with the model's accessory rows in the catalogue.
class Kranz2D : public ::testing::Test {
protected:
    void SetUp() override { catalogue.Publish(test::kZentaKranzZeilen, test::RowOrder::AsGiven); }

    TKranzObject Kranz(const std::vector<TKranzP>& teile) {
        TKranzObject kranz;
        kranz.KojeNr = 1;
        kranz.KettenNr = 2;
        for (const TKranzP& teil : teile) AddKranz(kranz.Teile, teil)->Lampen = teil.Lampen;
        return kranz;
    }
    // The symbol of the only piece, and its height.
    TMesh2DKranz Symbol(const TKranzP& teil, std::int32_t& hoehe) {
        TKranzObject kranz = Kranz({teil});
        TMesh2DKranz symbol;
        EXPECT_TRUE(KranzGetNextTeil2D(kranz, symbol, hoehe));
        return symbol;
    }

    test::LogFileScope log;
    test::CatalogueScope catalogue;
};

TKranzP Teil(T art, double laenge, E links, E rechts, std::int32_t zub = 0, double laenge2 = 0) {
    return {.EndeLinks = links,
            .EndeRechts = rechts,
            .Laenge = laenge,
            .Laenge2 = laenge2,
            .ZubIndex = zub,
            .Art = art};
}

TKranzP MitLampen(TKranzP teil, const std::vector<double>& positionen) {
    for (const double p : positionen) teil.Lampen.Eintrag[++teil.Lampen.Anzahl].Position = p;
    return teil;
}

TEST_F(Kranz2D, AStraightPieceOf1516WithFreeEnds) {
    std::int32_t hoehe = 0;
    const TMesh2DKranz s = Symbol(Teil(T::Gerade, 1516, E::Frei, E::Frei, Z::k2000), hoehe);
    EXPECT_EQ(hoehe, 420);
    EXPECT_EQ(test::UsedTexts(s),
              (std::vector<Text2D>{{TTTModellnummer, "1516", 2274, 0},
                                   {TTTArtiklennummer, "Art. Z1:Z1-K200 Grund", 800, 310}}));
    // The dimension line: bar and two ticks; then the outline at y 420: long edges, square ends, end bars.
    ASSERT_EQ(s.QuadCount, 9);
    EXPECT_EQ(test::QuadBox(s.Quads[1]), (Box2D{0, 80, 4548, 85}));
    EXPECT_EQ(s.Quads[3][1], (TAPoint{4548, -10}));
    EXPECT_EQ(s.Quads[4][1], (TAPoint{0, 420}));
    EXPECT_EQ(s.Quads[4][3], (TAPoint{4548, 425}));
    EXPECT_EQ(s.Quads[5][2], (TAPoint{0, 625}));
    EXPECT_EQ(s.Quads[8][1], (TAPoint{80, 420}));
    EXPECT_EQ(s.Quads[9][1], (TAPoint{4463, 420}));
    EXPECT_EQ(s.Quads[9][3], (TAPoint{4468, 620}));
}

TEST_F(Kranz2D, APieceOf1000WithOneLampShowsTheLampRow) {
    std::int32_t hoehe = 0;
    const TMesh2DKranz s = Symbol(MitLampen(Teil(T::Gerade, 1000, E::Frei, E::Frei), {500}), hoehe);
    EXPECT_EQ(hoehe, 670);
    // Gap 301.5 at x 0, the lamp 397 from 904.5, the rest 301.5 from 2095.5, each text at its middle.
    EXPECT_EQ(test::UsedTexts(s), (std::vector<Text2D>{{TTTBreite1, "301,5", 452.25f, 250},
                                                       {TTTBreite2, "397", 1500, 250},
                                                       {TTTBreite3, "301,5", 2547.75f, 250},
                                                       {TTTModellnummer, "1000", 1500, 0},
                                                       {TTTArtiklennummer, "Art.  Grund", 800, 560}}));
    // Four dimension lines, the outline of free ends at y 670, the lamp last.
    ASSERT_EQ(s.QuadCount, 4 * 3 + 6 + 1);
    EXPECT_EQ(test::QuadBox(s.Quads[19]), (Box2D{904.5f, 670 + 400.0f / 7, 2095.5f, 756 + 400.0f / 7}));
    EXPECT_EQ(test::QuadBox(s), (Box2D{0, -10, 3005, 875}));
}

struct SymbolCase {
    const char* name;
    TKranzP teil;
    long quads;
    Box2D box;
    std::vector<Text2D> texts;
};

class Kranz2DSymbols : public Kranz2D, public ::testing::WithParamInterface<SymbolCase> {};

TEST_P(Kranz2DSymbols, MatchTheHandWorkedLayout) {
    const SymbolCase& c = GetParam();
    std::int32_t hoehe = 0;
    const TMesh2DKranz s = Symbol(c.teil, hoehe);
    EXPECT_EQ(hoehe, 420);
    EXPECT_EQ(s.QuadCount, c.quads);
    EXPECT_EQ(test::QuadBox(s), c.box);
    EXPECT_EQ(test::UsedTexts(s), c.texts);
}

// Without lamps every piece is 420 high: dimension row at y 0 (bar 80..85, ticks -10..170), label at
// y 200, outline at y 420 (up to 625, or 627 where a slant reaches 207). Straight and corner pieces
// have their dimension text in Modellnummer at 1.5 L; F = 3 L rounded.
INSTANTIATE_TEST_SUITE_P(
    Cases, Kranz2DSymbols,
    ::testing::Values(
        // 3 + 4 edges + 3 + 3 butt-joint bars.
        SymbolCase{
            "StraightJoinedBothSides",
            Teil(T::Gerade, 1000, E::Stoss, E::Stoss, Z::k1000),
            13,
            {0, -10, 3005, 625},
            {{TTTModellnummer, "1000", 1500, 0}, {TTTArtiklennummer, "Art. Z1:Z1-K100 Anbau", 800, 310}}},
        // 3 + 4 edges + 1 free bar + 3 butt-joint bars.
        SymbolCase{"StraightJoinedRight",
                   Teil(T::Gerade, 1000, E::Frei, E::Stoss),
                   11,
                   {0, -10, 3005, 625},
                   {{TTTModellnummer, "1000", 1500, 0}, {TTTArtiklennummer, "Art.  Anbau re", 800, 310}}},
        // F = 1734: 3 + 2 edges + 2 + 2 corner slants reaching y 207.
        SymbolCase{"Corner578WithFreeCornerEnds",
                   Teil(T::Eck578, 578, E::EckstueckFrei, E::EckstueckFrei, Z::kS32),
                   9,
                   {0, -10, 1739, 627},
                   {{TTTModellnummer, "578", 867, 0},
                    {TTTArtiklennummer, "Art. Z1:Z1-S32 Grundelement 578,4", 800, 310}}},
        // F = 3156: 3 + 2 edges + 4 + 4 mitre shapes.
        SymbolCase{"Corner1052Mitred",
                   Teil(T::Eck1052, 1052, E::Gehrung, E::Gehrung, Z::kS36),
                   13,
                   {0, -10, 3161, 627},
                   {{TTTModellnummer, "1052", 1578, 0},
                    {TTTArtiklennummer, "Art. Z1:Z1-S36 Anbauelement 1052,2", 800, 310}}},
        // A mitre on the left: 3 + 3 edges + 4 mitre shapes + 1 free bar.
        SymbolCase{"StraightMitredLeft",
                   Teil(T::Gerade, 600, E::Gehrung, E::Frei),
                   11,
                   {0, -10, 1805, 627},
                   {{TTTModellnummer, "600", 900, 0}, {TTTArtiklennummer, "Art.  Anbau li", 800, 310}}},
        // F = 1593: 3 + 4 + 1 + 1 + 1 slants and bars.
        SymbolCase{"Angled30FreeEnds",
                   Teil(T::Winkel30, 531, E::Frei, E::Frei, Z::kS30),
                   10,
                   {0, -10, 1598, 627},
                   {{TTTModellnummer, "531", 796.5f, 0},
                    {TTTArtiklennummer, "Art. Z1:Z1-S30 Grundelement 548,2", 800, 310}}},
        // 3 + 3 + 3 + 2 + 3.
        SymbolCase{"Angled31Joined",
                   Teil(T::Winkel31, 531, E::Stoss, E::Stoss, Z::kS31),
                   14,
                   {0, -10, 1598, 627},
                   {{TTTModellnummer, "531", 796.5f, 0},
                    {TTTArtiklennummer, "Art. Z1:Z1-S31 Anbauelement 516,8", 800, 310}}},
        // Returns of 200 and 374 side by side at x 800 and 1600 (3 x 200 + 1000), plain rectangles even
        // with end kinds set; the title at x 300 and three copies of the label.
        SymbolCase{"ReturnPair",
                   Teil(T::Rueckspruenge, 200, E::Frei, E::Gehrung, Z::kRuecklaeufer, 374),
                   14,
                   {800, -10, 2727, 625},
                   {{TTTBreite1, "200", 1100, 0},
                    {TTTBreite2, "374", 2161, 0},
                    {TTTBreite3, "Rückläufer", 300, 310},
                    {TTTBreite4, "Rückläufer", 1100, 310},
                    {TTTBreite5, "Rückläufer", 1100, 310},
                    {TTTBreite6, "Rückläufer", 1900, 310},
                    {TTTBreite7, "Rückläufer", 1900, 310},
                    {TTTModellnummer, "Z1:Z1-RL", 300, 510},
                    {TTTArtiklennummer, "Rückläufer", 300, 310}}},
        // Both ends of 390 at x 800 (mirrored, joined on its right) and 2170 (joined on its left): 6
        // dimension quads and 10 outline quads each; labels at x + 600.
        SymbolCase{"BedBridgeEndPiece",
                   Teil(T::BettbrueckeEnde, 390, E::Frei, E::Frei, Z::kS53, 390),
                   26,
                   {800, -10, 3345, 625},
                   {{TTTBreite1, "390", 1385, 0},
                    {TTTBreite2, "390", 2755, 0},
                    {TTTBreite3, "Art. Z1:Z1-S53 Anbau li", 2770, 310},
                    {TTTBreite4, "Art. Z1:Z1-S53 Anbau re", 1400, 310},
                    {TTTBreite5, "Art. Z1:Z1-S53 Anbau li", 2770, 310},
                    {TTTArtiklennummer, "Art. Z1:Z1-S53 Anbau re", 1400, 310}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Kranz2D, APieceWithoutItsArticleRowHasNoText) {
    // A loaded plan may keep a return pair or special piece whose article is no longer in the catalogue.
    for (const std::int32_t zub : {0, 99}) {
        std::int32_t hoehe = 0;
        const TMesh2DKranz s = Symbol(Teil(T::Rueckspruenge, 200, E::Keine, E::Keine, zub, 200), hoehe);
        EXPECT_EQ(s.Texts[TTTModellnummer].Text, "");
        EXPECT_EQ(s.Texts[TTTArtiklennummer].Text, "Rückläufer");
        const TMesh2DKranz w = Symbol(Teil(T::Winkel30, 531, E::Frei, E::Frei, zub), hoehe);
        EXPECT_EQ(w.Texts[TTTArtiklennummer].Text, "Art.  Grundelement 548,2");
    }
}

TEST_F(Kranz2D, FromSixLampsTheLabelFindsNoSlot) {
    for (const std::int32_t n : {5, 6}) {
        std::vector<double> positionen;
        for (std::int32_t l = 0; l < n; ++l) positionen.push_back(300 + 450 * l);
        std::int32_t hoehe = 0;
        const TMesh2DKranz s = Symbol(MitLampen(Teil(T::Gerade, 3000, E::Frei, E::Frei), positionen), hoehe);
        const std::vector<Text2D> texts = test::UsedTexts(s);
        std::size_t labels = 0;
        for (const Text2D& t : texts) labels += t.text.starts_with("Art. ");
        EXPECT_EQ(labels, n == 5 ? 1u : 0u) << n << " lamps";
        // 2n + 2 dimension texts, all of them while they find a slot.
        EXPECT_EQ(texts.size(), n == 5 ? 13u : 14u);
        EXPECT_EQ(s.QuadCount, 3 * (2 * n + 2) + 6 + n);
        EXPECT_EQ(hoehe, 670);
    }
}

TEST_F(Kranz2D, FortyLampsAreDrawnUpToTheSymbolsQuadsAndLoggedOnce) {
    std::vector<double> positionen;
    for (std::int32_t l = 1; l <= kMaxLampenPos; ++l) positionen.push_back(75.0 * l);
    TKranzObject kranz = Kranz({MitLampen(Teil(T::Gerade, 3000, E::Frei, E::Frei), positionen),
                                Teil(T::Gerade, 1000, E::Stoss, E::Frei)});
    TMesh2DKranz s;
    std::int32_t hoehe = 0;
    ASSERT_TRUE(KranzGetNextTeil2D(kranz, s, hoehe));
    // 82 dimension lines of 3 quads, the outline's 6, then 3 of the 40 lamps fit (the third at 225).
    EXPECT_EQ(s.QuadCount, 255);
    EXPECT_EQ(test::QuadBox(s.Quads[255]), (Box2D{79.5f, 670 + 400.0f / 7, 1270.5f, 756 + 400.0f / 7}));
    EXPECT_EQ(hoehe, 670);
    const std::string zeile =
        "UKranzObject.KranzGetNextTeil2D: Kranzteil 1 der Kette 2 hat mehr Flächen, als ein Symbol fasst; "
        "der Rest "
        "fehlt in der Zeichnung!";
    EXPECT_EQ(log.TakeLines(zeile), 1);
    ASSERT_TRUE(KranzGetNextTeil2D(kranz, s, hoehe));
    EXPECT_EQ(s.QuadCount, 3 + 4 + 3 + 1);
    EXPECT_EQ(log.Lines(zeile), 0);
}

TEST_F(Kranz2D, TheWalkHandsOutThePiecesInOrderUntilReset) {
    TKranzObject kranz = Kranz({Teil(T::Rueckspruenge, 200, E::Keine, E::Keine, Z::kRuecklaeufer, 200),
                                Teil(T::Gerade, 1516, E::Frei, E::Frei, Z::k2000)});
    TMesh2DKranz s;
    std::int32_t hoehe = -1;
    KranzTeil2DReset(kranz);
    ASSERT_TRUE(KranzGetNextTeil2D(kranz, s, hoehe));
    EXPECT_EQ(kranz.Teil2DIndex, 1);
    EXPECT_EQ(s.Texts[TTTBreite1].Text, "200");
    ASSERT_TRUE(KranzGetNextTeil2D(kranz, s, hoehe));
    EXPECT_EQ(kranz.Teil2DIndex, 2);
    EXPECT_EQ(s.Texts[TTTModellnummer].Text, "1516");
    for (int call = 0; call < 3; ++call) {
        EXPECT_FALSE(KranzGetNextTeil2D(kranz, s, hoehe));
        EXPECT_EQ(s.QuadCount, 0);
        EXPECT_TRUE(test::UsedTexts(s).empty());
        EXPECT_EQ(hoehe, 0);
        EXPECT_EQ(kranz.Teil2DIndex, 2);
    }
    KranzTeil2DReset(kranz);
    EXPECT_EQ(kranz.Teil2DIndex, 0);
    ASSERT_TRUE(KranzGetNextTeil2D(kranz, s, hoehe));
    EXPECT_EQ(s.Texts[TTTBreite1].Text, "200");
}

TEST_F(Kranz2D, ACorniceWithoutPiecesAnswersFalseAtOnce) {
    TKranzObject kranz = Kranz({});
    TMesh2DKranz s;
    Mesh2DRect(s, 5, 5);
    Mesh2DSetText(s.Texts[TTTText1], "old", 0, 0);
    std::int32_t hoehe = 99;
    EXPECT_FALSE(KranzGetNextTeil2D(kranz, s, hoehe));
    EXPECT_EQ(s.QuadCount, 0);
    EXPECT_TRUE(test::UsedTexts(s).empty());
    EXPECT_EQ(hoehe, 0);
    EXPECT_EQ(kranz.Teil2DIndex, 0);
}

// A computed cornice of a fixture chain as the plan tool lists it: two straight pieces (the first with a
// lamp), a mitred corner of 578 with a lamp, the return pair and the straight piece after the corner.
TEST(KranzPlanText, AFixtureCorniceMatchesItsGolden) {
    test::LogFileScope log;
    test::KranzPlan plan;
    plan.Chain(
        {test::Tuerschrank(1500), test::Tuerschrank(1500), test::Eckschrank(2), test::Tuerschrank(1000)}, 2);
    KranzUpdate(plan.Kranz());
    EXPECT_TRUE(test::MatchesGolden(KranzPlanText(plan.Kranz()), "kranz/golden/kranz_plan_text.txt"));

    // The picture draws every quad of the five pieces: 21 + 13 + 23 + 14 + 11.
    Mesh2DSvg svg;
    KranzPlanSvg(plan.Kranz(), svg);
    const std::string doc = svg.Document();
    std::size_t polygons = 0;
    for (std::size_t at = doc.find("<polygon"); at != std::string::npos; at = doc.find("<polygon", at + 1))
        ++polygons;
    EXPECT_EQ(polygons, 82u);
}

}  // namespace
}  // namespace kv
