// The Fennor wardrobes over a small catalogue: the composition block, the pattern matrices, the door search
// and the chain's door assignment, the closed doors and the door fronts.
#include "elements/fennor/fennor_element.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/little_endian.h"
#include "cabinet/schrank_element.h"
#include "elements/core/article_list.h"
#include "elements/core/element_factory.h"
#include "elements/core/elements_hooks.h"
#include "meshbuild/element_mesh.h"
#include "support/catalogue_fixture.h"
#include "support/element_classes_scope.h"
#include "support/hooks_scope.h"
#include "support/options_scope.h"
#include "support/plan_fixture.h"
#include "support/ram_blocks.h"

namespace kv {
namespace {

using test::Bytes;
using test::GeneralRowOf;

// Carcasses of 181 cm (two doors, code 12) and 316 cm (three doors, code 19); doors of series 29 in
// colour 2 with an insert of glass 49 at position 1 and 2, doors of series 30 for 181 cm.
constexpr std::string_view kKatalog =
    "general Modellreihe=29 Modellnummer=K181 Artikelnummer=KORPUS-181 Artikelname=68 Aussenfarbe=3 "
    "HoeheN=229 Griff=19 BreiteN=181 Breite=1810 Tiefe=650 Hoehe=2290 TuerenAnzahl=12 Bildname=k181.bmp "
    "Preis=39900\n"
    "general Modellreihe=29 Modellnummer=K316 Artikelnummer=KORPUS-316 Artikelname=68 Aussenfarbe=3 "
    "HoeheN=229 Griff=19 BreiteN=316 Breite=3160 Tiefe=650 Hoehe=2290 TuerenAnzahl=19 Preis=64900\n"
    "general Modellreihe=29 Modellnummer=T1 Artikelnummer=TUER-2-43 Artikelname=10 Ausfuehrung=29 Farbe=2 "
    "Front=43 HoeheN=229\n"
    "general Modellreihe=29 Modellnummer=T1 Artikelnummer=TUER-2-54 Artikelname=10 Ausfuehrung=27 Farbe=2 "
    "Front=54 HoeheN=229\n"
    "general Modellreihe=29 Modellnummer=T1 Artikelnummer=TUER-2-0 Artikelname=10 Ausfuehrung=24 Farbe=2 "
    "HoeheN=229 Preis=14900\n"
    "general Modellreihe=29 Modellnummer=T1 Artikelnummer=TUER-2-0-MITTE Artikelname=10 Ausfuehrung=28 "
    "Farbe=2 HoeheN=229 Preis=17900\n"
    "general Modellreihe=29 Modellnummer=T1 Artikelnummer=TUER-49-0 Artikelname=10 Ausfuehrung=24 Farbe=49 "
    "HoeheN=229\n"
    "general Modellreihe=29 Modellnummer=T1 Artikelnummer=TUER-3-208 Artikelname=10 Ausfuehrung=29 Farbe=3 "
    "Front=208 HoeheN=229\n"
    "general Modellreihe=30 Modellnummer=X1 Artikelnummer=EXTRA-181 Artikelname=10 Ausfuehrung=24 "
    "Aussenfarbe=2 Farbe=21 HoeheN=229\n"
    "general Modellreihe=30 Modellnummer=X2 Artikelnummer=EXTRA-225 Artikelname=10 Ausfuehrung=25 "
    "Aussenfarbe=2 Farbe=21 HoeheN=229\n";

// Checks the wardrobes from selection to finished order, over a small catalogue. A selection holds
// series, width, colours, pattern and handle; Auswahl fixes height 229, carcass colour 3 and
// handle 19 to suit the catalogue's carcasses. The rule tests ask which patterns a selection
// allows and which door rows it finds. The fixture tests put a carcass with door places into chain
// 1 of slot 1, set SchrankDaten and let FennorOptionenAnpassen exchange the doors, before meshes,
// article lines or stored bytes are examined.
TFennorElementSchrank Auswahl(TModellReihe reihe, std::int32_t breite, std::uint8_t f1, std::uint8_t f2,
                              std::uint8_t muster = 0) {
    return {reihe, breite, 229, TFarbe(3), TFarbe(f1), TFarbe(f2), muster, 19};
}

class FennorTest : public ::testing::Test {
protected:
    FennorTest() { plan.catalogue.Publish(kKatalog, test::RowOrder::AsGiven); }

    // Looks the article up in the published catalogue and lets the factory build it with an empty
    // parent element, so the result belongs to no chain until it is moved into one.
    static std::unique_ptr<TMorvelElement> Make(std::string_view artikelnummer) {
        return NewElementOfKlasse(TElementKlasse::Fennor, TElement{}, GeneralRowOf(artikelnummer), 0, 0);
    }
    // A carcass in chain 1 of slot 1 with the doors as sub-elements.
    TFennorElement& Korpus(std::string_view korpus, const std::vector<std::string_view>& tueren,
                           TModellReihe reihe = TMRFennor) {
        // The chain takes ownership of the carcass, so the returned reference lasts only as long
        // as the chain keeps that element. Elements count from 1. The cast to a reference throws
        // if the factory made another class, instead of leaving a null pointer for later.
        std::vector<std::unique_ptr<TMorvelElement>> elements;
        elements.push_back(Make(korpus));
        TKette& chain = plan.Chain(1, 1, reihe, std::move(elements));
        auto& element = dynamic_cast<TFennorElement&>(*chain.Elements[1]);
        for (std::string_view tuer : tueren) element.AddSubElement(GeneralRowOf(tuer), 0, 0);
        return element;
    }
    // The patterns FennorOptionenPruefen offers in turn, and the colours each leaves.
    static std::vector<std::pair<int, std::pair<int, int>>> Angebot(TFennorElementSchrank s) {
        // The selection is its own cursor: each successful call moves Muster on to the next valid
        // pattern and may swap the two front colours; false ends the series. Taking the selection
        // by value leaves the caller's pattern and colours untouched.
        std::vector<std::pair<int, std::pair<int, int>>> angebot;
        while (FennorOptionenPruefen(s)) angebot.push_back({s.Muster, {s.FarbeFront1, s.FarbeFront2}});
        return angebot;
    }

    test::HooksScope hooks;
    test::PlanScope plan;
    test::RamDriveScope drive;
    test::ElementClassesScope classes;
};

// ---- Small tables --------------------------------------------------------------------------------------

TEST(FennorRules, HandleSubKindsDoorWidthsMenuCodesAndInserts) {
    // Each row is width, start and result. The result is the next sub-kind above the start that
    // the width allows, and 0 when there is none: 136 goes 22, 23, end. At 316 the step from 25
    // leads to 27, so adding one to the start would be wrong. A width without a list, such as 200,
    // gives 0 at once.
    const std::array<std::array<int, 3>, 12> griff = {{
        {136, 22, 23},
        {136, 23, 0},
        {181, 23, 24},
        {225, 24, 25},
        {226, 25, 26},
        {271, 26, 27},
        {271, 27, 0},
        {316, 23, 24},
        {316, 25, 27},
        {316, 28, 29},
        {316, 29, 0},
        {200, 0, 0},
    }};
    for (const auto& [breite, start, erwartet] : griff)
        EXPECT_EQ(FennorGriffZulaessig(breite, start), erwartet) << breite << " " << start;

    // Door number, carcass width and door width in millimetres. Closed doors overlap: two of 920
    // make 1840 on a carcass of 1810. At 316 the middle door is the wide one, 1370 against 920
    // outside, and a door number that does not exist gives 0.
    const std::array<std::array<int, 3>, 8> tueren = {{
        {1, 136, 670},
        {2, 181, 920},
        {1, 225, 1140},
        {2, 226, 1140},
        {1, 271, 1370},
        {1, 316, 920},
        {2, 316, 1370},
        {4, 316, 0},
    }};
    for (const auto& [tuer, breite, mm] : tueren) EXPECT_EQ(FennorTuerBreite(tuer, breite), mm) << tuer;

    // Several menu codes can lead to one option, as 42 and 53 both do to 21; a menu code without
    // an option gives 0.
    for (const auto& [menu, code] : {std::pair{22, 2}, {42, 21}, {53, 21}, {64, 63}, {216, 62}, {25, 0}})
        EXPECT_EQ(FennorOptionCode(menu), code) << menu;
    // The insert depends on colour and position together: 63 has a code at position 4 but none at
    // 0 or 3, and colour 2 has none at position 1.
    for (const auto& [farbe, pos, code] :
         {std::array{49, 1, 43}, {56, 2, 57}, {63, 4, 64}, {63, 0, 0}, {63, 3, 0}, {2, 1, 0}})
        EXPECT_EQ(FennorEinlageOption(static_cast<std::uint8_t>(farbe), pos), code) << farbe << " " << pos;
}

// ---- The validity matrices, as the catalogue department wrote them --------------------------------------

// "1-5, 7", "-" or "none": the set of patterns.
std::vector<int> Muster(const std::string& text) {
    // Splits at the commas and expands each range, so "9, 10, 12-15" becomes 9, 10, 12, 13, 14,
    // 15. The space after a comma does no harm, because std::stoi skips leading blanks.
    std::vector<int> out;
    std::stringstream in(text);
    for (std::string teil; std::getline(in, teil, ',');) {
        // Has to come before the conversion: std::stoi throws on a part without digits, as in "-"
        // and "none".
        if (teil.find_first_of("0123456789") == std::string::npos) continue;
        const auto strich = teil.find('-');
        const int von = std::stoi(teil.substr(0, strich));
        // Without a dash the part is a single number, so the range starts and ends with the same
        // pattern.
        const int bis = strich == std::string::npos ? von : std::stoi(teil.substr(strich + 1));
        for (int p = von; p <= bis; ++p) out.push_back(p);
    }
    return out;
}

// A colour of each class D, M, H, G, S, O.
constexpr std::array<std::uint8_t, 6> kVertreter = {2, 21, 40, 49, 63, 1};
// Another colour of the same class (M and S have one).
constexpr std::array<std::uint8_t, 6> kZweiter = {3, 21, 43, 50, 63, 4};

using Tafel = std::array<std::array<const char*, 6>, 6>;
// The row is the class of the first front colour and the column that of the second, both in the
// order D, M, H, G, S, O. The table is not symmetric: D with G allows 1-5 and 7, while G with D
// allows 1-7. Swapping the indices would therefore go wrong in some cells only.
constexpr Tafel kTafel = {{
    {"1-5", "5, 7", "1-5", "1-5, 7", "1-5, 7", "1-5, 7"},
    {"5, 7", "-", "5", "5", "5", "5, 7"},
    {"1-6", "5", "1-6", "1-6", "1-7", "1-7"},
    {"1-7", "5", "1-6", "1-6", "1-6", "1-7"},
    {"1-5, 7", "5", "1-5, 7", "1-5", "", "1-5, 7"},
    {"1-5, 7", "5, 7", "1-5, 7", "1-5, 7", "1-5, 7", "1-5, 7"},
}};
// The same layout for the 316 carcass, whose patterns lie between 8 and 15; the table above stays
// between 1 and 7.
constexpr Tafel kTafel316 = {{
    {"8, 12, 14", "9, 10, 12-15", "8, 12, 14", "8-15", "8-15", "8-15"},
    {"9, 10, 12-15", "-", "9, 10, 12-15", "none", "none", "9-15"},
    {"8, 12, 14", "9, 10, 12-15", "8, 12, 14", "8, 12, 14", "8, 9, 10, 12-15", "8-15"},
    {"8-15", "none", "8, 14", "8", "8", "8-15"},
    {"8-15", "none", "8, 13, 14, 15", "8", "", "8-15"},
    {"8-15", "9-15", "8-15", "8-15", "8-15", "8-15"},
}};

TEST(FennorRules, PatternsOfTwoColoursFollowTheMatrices) {
    for (const auto& [breite, tafel] : {std::pair{181, &kTafel}, {316, &kTafel316}})
        for (std::size_t a = 0; a < 6; ++a)
            for (std::size_t b = 0; b < 6; ++b) {
                // Two colours of class S are the same colour.
                if (a == 4 && b == 4) continue;
                // Cells on the diagonal need two different colours of one class, since two equal
                // colours follow a rule of their own.
                const std::uint8_t zweite = a == b ? kZweiter[b] : kVertreter[b];
                const auto s = Auswahl(TMRFennor, breite, kVertreter[a], zweite);
                const std::vector<int> erwartet = Muster((*tafel)[a][b]);
                std::vector<int> gueltig;
                // Tries all fifteen patterns at both widths, so a pattern that belongs to the
                // other table must be refused as well.
                for (std::uint8_t p = 1; p <= 15; ++p)
                    if (FennorMusterGueltig(s, p)) gueltig.push_back(p);
                if (a == 1 && b == 1) continue;  // frosted glass has one colour: equal colours decide
                EXPECT_EQ(gueltig, erwartet) << breite << " " << a << " " << b;
            }
}

TEST(FennorRules, OfferedPatternsPutFrostedGlassSecondAndEqualColoursOfferOne) {
    using Angebot = std::vector<std::pair<int, std::pair<int, int>>>;
    struct Case {
        std::string_view name;
        TFennorElementSchrank auswahl;
        Angebot erwartet;
    };
    // Each offer lists the pattern and the colours as the call left them. Frosted glass 21 ends up
    // second whichever way round it was passed, so both orders give 5 and 7 with 2 and 21. Two
    // equal colours offer one pattern: 1 at 181 and 8 at 316. Series 30 also needs a fitting door
    // in the catalogue: at 181 the row EXTRA-181 has colours 2 and 21, so 2 with 21 offers pattern
    // 7 while 2 with 3 offers nothing.
    const Case cases[] = {
        {"decor, frosted", Auswahl(TMRFennor, 181, 2, 21), {{5, {2, 21}}, {7, {2, 21}}}},
        {"frosted, decor", Auswahl(TMRFennor, 181, 21, 2), {{5, {2, 21}}, {7, {2, 21}}}},
        {"coloured glass, frosted at 316", Auswahl(TMRFennor, 316, 49, 21), {}},
        {"frosted, coloured glass at 316", Auswahl(TMRFennor, 316, 21, 49), {}},
        {"equal", Auswahl(TMRFennor, 181, 2, 2), {{1, {2, 2}}}},
        {"equal at 316", Auswahl(TMRFennor, 316, 2, 2), {{8, {2, 2}}}},
        // Glass comes second for pattern 7 and stays there.
        {"glass, decor",
         Auswahl(TMRFennor, 181, 49, 2),
         {{1, {49, 2}}, {2, {49, 2}}, {3, {49, 2}}, {4, {49, 2}}, {5, {49, 2}}, {6, {49, 2}}, {7, {2, 49}}}},
        {"series 30 at 181", Auswahl(TMRFennorExtra, 181, 2, 21), {{7, {2, 21}}}},
        {"series 30 without a door", Auswahl(TMRFennorExtra, 181, 2, 3), {}},
        {"series 30 at 316 without a door", Auswahl(TMRFennorExtra, 316, 2, 3), {}},
    };
    for (const Case& c : cases) {
        test::CatalogueScope katalog(kKatalog);
        Angebot angebot;
        // Works on a copy because the offer call changes pattern and colours as it goes.
        TFennorElementSchrank s = c.auswahl;
        while (FennorOptionenPruefen(s)) angebot.push_back({s.Muster, {s.FarbeFront1, s.FarbeFront2}});
        EXPECT_EQ(angebot, c.erwartet) << c.name;
    }
}

TEST_F(FennorTest, ASeries30SelectionAbove300CmOffersPattern9WhenItsDoorExists) {
    plan.catalogue.Publish(std::string(kKatalog) +
                           "general Modellreihe=30 Modellnummer=X3 Artikelnummer=EXTRA-316 Artikelname=10 "
                           "Ausfuehrung=24 Aussenfarbe=2 Farbe=21 HoeheN=229\n");
    // The decltype expression only names the return type of Angebot; its operand is not evaluated,
    // so no second run of offers takes place.
    EXPECT_EQ(Angebot(Auswahl(TMRFennorExtra, 316, 2, 21)), (decltype(Angebot({})){{9, {2, 21}}}));
}

// ---- Carcass and doors -------------------------------------------------------------------------------

TEST_F(FennorTest, CarcassAndDoorSearches) {
    EXPECT_EQ(FennorSchrankSuchen(Auswahl(TMRFennor, 181, 2, 2)), GeneralRowOf("KORPUS-181"));
    auto anders = Auswahl(TMRFennor, 181, 2, 2);
    // The handle is part of the carcass search: the row has Griff=19, so the same selection with
    // 20 finds nothing, and 0 stands for no row.
    anders.Griff = 20;
    EXPECT_EQ(FennorSchrankSuchen(anders), 0);

    struct Case {
        TFennorElementSchrank s;
        int tuer, position;
        std::string_view zeile;  // "" none
    };
    // The search turns colour and position into an insert code and then looks for a door with that
    // front. Glass 49 at position 1 has code 43, so pattern 8 with 49 and 2 finds the door in
    // colour 2 with Front=43. The door number counts too: with the same colour and no insert, an
    // outer door gets TUER-2-0 and door 2 of the 316 carcass gets TUER-2-0-MITTE.
    const Case cases[] = {
        {Auswahl(TMRFennor, 181, 2, 2, 1), 1, 0, "TUER-2-0"},
        {Auswahl(TMRFennor, 181, 2, 2, 1), 3, 0, ""},  // two-door patterns have no door 3
        {Auswahl(TMRFennor, 316, 49, 2, 8), 1, 1, "TUER-2-43"},
        {Auswahl(TMRFennor, 316, 49, 2, 8), 2, 2, "TUER-2-54"},
        {Auswahl(TMRFennor, 316, 2, 2, 8), 2, 0, "TUER-2-0-MITTE"},  // sub-kind 24 is not door 2's
        {Auswahl(TMRFennor, 316, 2, 49, 12), 3, 2, ""},
        {Auswahl(TMRFennor, 316, 2, 2, 12), 2, 0, "TUER-2-0-MITTE"},
        {Auswahl(TMRFennorExtra, 181, 2, 21, 7), 1, 0, "EXTRA-181"},
        {Auswahl(TMRFennorExtra, 225, 2, 21, 7), 1, 0, ""},
        {Auswahl(TMRFennorExtra, 225, 2, 21, 7), 2, 4, ""},
    };
    for (const Case& c : cases) {
        // An empty name stands for no match and is turned into row 0 here, without looking it up
        // in the catalogue.
        const std::int32_t erwartet = c.zeile.empty() ? 0 : GeneralRowOf(c.zeile);
        EXPECT_EQ(FennorTuerSuchen(c.s, c.tuer, c.position), erwartet)
            << int{c.s.Muster} << " " << c.tuer << " " << c.position;
    }
}

TEST_F(FennorTest, Pattern12WhoseFirstChoiceLeavesDoorsWithoutArticleTakesItsSecondChoice) {
    // Pattern 12 in 2 and glass 49: T(1,2) and T(3,2) both want front 54 in colour 2 at sub-kind 24 or 29,
    // which no door has. The second choice T(1,0), T(2,0), T(3,4) finds glass 49, the middle door in 2 and
    // the glass insert 208 in the carcass colour.
    TFennorElement& korpus = Korpus("KORPUS-316", {"TUER-2-0", "TUER-2-0", "TUER-2-0"});
    korpus.SchrankDaten = Auswahl(TMRFennor, 316, 2, 49, 12);
    // Confirms that the first choice really has no article; otherwise the rows below could not
    // show that the second choice was taken.
    ASSERT_EQ(FennorTuerSuchen(korpus.SchrankDaten, 3, 2), 0);
    FennorOptionenAnpassen(1, 1);
    // The three places began with the same door, so each new row comes from the search. Door 3
    // takes the carcass colour 3 and not a front colour.
    EXPECT_EQ(korpus.SubElements[1]->indexID, GeneralRowOf("TUER-49-0"));
    EXPECT_EQ(korpus.SubElements[2]->indexID, GeneralRowOf("TUER-2-0-MITTE"));
    EXPECT_EQ(korpus.SubElements[3]->indexID, GeneralRowOf("TUER-3-208"));
}

TEST_F(FennorTest, ACarcassWhoseDoorArticleIsGoneKeepsItsRows) {
    TFennorElement& korpus = Korpus("KORPUS-181", {"TUER-2-0", "TUER-2-0"});
    // The catalogue has no door in colour 60, so the search fails for both places.
    korpus.SchrankDaten = Auswahl(TMRFennor, 181, 60, 60, 1);
    // A missing door article is not reported as a chain error: the returned set is empty and the
    // places keep the rows they had.
    EXPECT_EQ(FennorOptionenAnpassen(1, 1), TKettenFehlerSet{});
    EXPECT_EQ(korpus.SubElements[1]->indexID, GeneralRowOf("TUER-2-0"));
    EXPECT_EQ(korpus.SubElements[2]->indexID, GeneralRowOf("TUER-2-0"));
}

TEST_F(FennorTest, ACarcassWithFewerDoorsThanItsPatternGetsTheDoorsItHas) {
    // Starts with a door in glass 49, so the change to colour 2 is visible. Pattern 8 describes
    // three doors, but the carcass has one place; the two missing ones are neither created nor
    // accessed.
    TFennorElement& korpus = Korpus("KORPUS-316", {"TUER-49-0"});
    korpus.SchrankDaten = Auswahl(TMRFennor, 316, 2, 2, 8);
    FennorOptionenAnpassen(1, 1);
    ASSERT_EQ(korpus.SubElementCount, 1);
    EXPECT_EQ(korpus.SubElements[1]->indexID, GeneralRowOf("TUER-2-0"));
}

TEST_F(FennorTest, ClosedDoorsStandByTheDoorCode) {
    struct Case {
        std::string_view korpus;
        int tueren;
        std::vector<std::array<float, 3>> pos;
    };
    // The last door is aligned with the right edge: 1810 - 920 = 890 and 3160 - 920 = 2240. The
    // middle door of the 316 carcass starts at 920 - 9 = 911, so it overlaps the first by 9; being
    // 1370 wide it ends at 2281, which is 41 past the start of the third. Overlapping neighbours
    // lie 16 apart in z, 634 against 650, and so do not share a plane.
    const Case cases[] = {
        {"KORPUS-181", 2, {{0, 52, 634}, {1810 - 920, 52, 650}}},
        {"KORPUS-316", 3, {{0, 52, 634}, {920 - 9, 52, 650}, {3160 - 920, 52, 634}}},
    };
    for (const Case& c : cases) {
        TFennorElement& korpus = Korpus(c.korpus, std::vector<std::string_view>(c.tueren, "TUER-2-0"));
        // Turns the first door beforehand, so the zero found afterwards shows that closing resets
        // the angle as well as the place.
        korpus.SubElementPos[1].gier = 1.0f;
        korpus.SetGeschlosseneTuerenPosition();
        for (int i = 1; i <= c.tueren; ++i) {
            const T3DObject& p = korpus.SubElementPos[i];
            // Positions count from 1 like the sub-elements, while the expected list counts from 0,
            // hence the i - 1.
            EXPECT_EQ((std::array{p.Coord.x, p.Coord.y, p.Coord.z}), c.pos[static_cast<std::size_t>(i - 1)])
                << c.korpus << " " << i;
            EXPECT_EQ(p.gier, 0.0f);
        }
    }
}

TEST_F(FennorTest, ACarcassBuildsItsDoorFrontsAndADoorAloneNothing) {
    TFennorElement& korpus = Korpus("KORPUS-181", {"TUER-2-0", "TUER-2-0"});
    korpus.SchrankDaten = Auswahl(TMRFennor, 181, 2, 2, 1);
    const std::int32_t vorher = ElementsHooks().lastFennorTuerfront.count;
    korpus.BuildMeshes();
    // A reference to the live record, not a copy: later builds change what it shows. That is why
    // the counts to compare with are copied into variables of their own.
    const FennorTuerCall& call = ElementsHooks().lastFennorTuerfront;
    EXPECT_EQ(call.count, vorher + 2);
    // The record keeps the latest call, so position 2 means that the doors were built in ascending
    // order.
    EXPECT_EQ(call.position, 2);
    // The front is shorter than the carcass by the 52 at which the closed doors stand: 2290 - 52 =
    // 2238.
    EXPECT_EQ(call.hoehe, 2290 - 52);
    EXPECT_EQ(call.schrank, korpus.SchrankDaten);
    // The carcass body is requested without doors because the fronts are built by their own calls;
    // with both, the doors would appear twice.
    EXPECT_FALSE(ElementsHooks().lastElementMesh.args.doorsShown);
    // The door's bounding box follows its computed width at 181, 920, since the door rows of the
    // catalogue give no Breite.
    EXPECT_EQ(korpus.SubElements[2]->BBoxMesh.maxX, 920.0f);
    EXPECT_EQ(ElementsHooks().lastFennorTuer2D.anzahl, 2);
    EXPECT_EQ(ElementsHooks().lastFennorTuer2D.artikelnummer, "TUER-2-0");

    auto tuer = Make("TUER-2-0");
    const std::int32_t fronten = call.count;
    const std::int32_t meshes = ElementsHooks().lastElementMesh.count;
    // Built on its own, a door has no carcass to take width and pattern from, so neither the front
    // count nor the element mesh count may move.
    tuer->BuildMeshes();
    EXPECT_EQ(ElementsHooks().lastFennorTuerfront.count, fronten);
    EXPECT_EQ(ElementsHooks().lastElementMesh.count, meshes);
    EXPECT_FALSE(tuer->Pointable());
    EXPECT_FALSE(tuer->PinselFunktionVerfuegbar());
    EXPECT_FALSE(korpus.PinselFunktionVerfuegbar());
    EXPECT_EQ(korpus.SPictureFilename(), "MINIATUREN\\PACKS\\k181.bmp");
}

// Placing gives a carcass door places of its own article, which the chain's door search then fills; a place
// left without a door article (no pattern, or no door of the colour) shows nothing, never a second carcass.
TEST_F(FennorTest, ADoorPlaceWithoutADoorArticleShowsNothing) {
    // Polygon counts are compared below, so the builders that produce geometry are needed here;
    // the tests before this one need only the calls the hooks record.
    RegisterElementMeshBuilders();
    RegisterCabinetBodyBuilder();
    // Place 1 holds the carcass's own article and place 2 a door. With pattern 0 no search
    // replaces the first, which leaves exactly the mixed state to be checked.
    TFennorElement& korpus = Korpus("KORPUS-181", {"KORPUS-181", "TUER-2-0"});
    korpus.SchrankDaten = Auswahl(TMRFennor, 181, 2, 2, 0);
    korpus.BuildMeshes();
    EXPECT_GT(korpus.ElementMesh->polygonCount, 0);
    EXPECT_EQ(korpus.SubElements[1]->ElementMesh->polygonCount, 0);
    // The bounding box stays empty too, so the place without a door adds no extent.
    EXPECT_EQ(korpus.SubElements[1]->BBoxMesh.maxX, 0.0f);
    EXPECT_EQ(korpus.SubElements[2]->BBoxMesh.maxX, 920.0f) << "the door beside it keeps its front";
}

// ---- Article lines -------------------------------------------------------------------------------------

// The order prices what is built. A door place that the chain's door search leaves without a door article
// (no pattern, or no door in the colours) still holds the carcass it was placed with and adds no line, never
// a second carcass; the doors found add theirs, with the carcass's error flag.
TEST_F(FennorTest, TheArticleLinesPriceTheCarcassAndTheDoorsItHolds) {
    struct Case {
        std::string_view korpus;
        int plaetze;
        TFennorElementSchrank auswahl;
        std::vector<std::pair<std::string, int>> zeilen;
    };
    // The first three cases end with the carcass line alone: twice because pattern 0 asks for no
    // doors, once because colour 60 has no door article. The other two add a line per door in door
    // order, and in the 316 carcass the middle door has its own article at 17900 instead of 14900.
    const Case cases[] = {
        {"KORPUS-181", 2, Auswahl(TMRFennor, 181, 2, 2, 0), {{"KORPUS-181", 39900}}},
        {"KORPUS-316", 3, Auswahl(TMRFennor, 316, 2, 2, 0), {{"KORPUS-316", 64900}}},
        {"KORPUS-181", 2, Auswahl(TMRFennor, 181, 60, 60, 1), {{"KORPUS-181", 39900}}},
        {"KORPUS-181",
         2,
         Auswahl(TMRFennor, 181, 2, 2, 1),
         {{"KORPUS-181", 39900}, {"TUER-2-0", 14900}, {"TUER-2-0", 14900}}},
        {"KORPUS-316",
         3,
         Auswahl(TMRFennor, 316, 2, 2, 8),
         {{"KORPUS-316", 64900}, {"TUER-2-0", 14900}, {"TUER-2-0-MITTE", 17900}, {"TUER-2-0", 14900}}},
    };
    const test::OptionsScope options;  // the line texts write lengths in the display unit
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.korpus) + " pattern " + std::to_string(c.auswahl.Muster) + " in " +
                     std::to_string(c.auswahl.FarbeFront1));
        // Placed as the planner places it: every door place of the carcass's own article.
        TFennorElement& korpus = Korpus(c.korpus, std::vector<std::string_view>(c.plaetze, c.korpus));
        korpus.SchrankDaten = c.auswahl;
        // Has to run before the list is filled, since it exchanges the carcass rows in the places
        // for door rows; places still holding a carcass row add no line.
        FennorOptionenAnpassen(1, 1);
        auto list = std::make_unique<TArticleList>();
        ArticleListClear(*list);
        // The true passed here is the error flag that the loop below expects on the carcass line
        // and on the door lines alike.
        korpus.FillArticleList(*list, {ALF_Screen}, true, 1);
        std::vector<std::pair<std::string, int>> zeilen;
        // Article lines count from 1 up to and including count.
        for (std::int32_t n = 1; n <= list->count; ++n) {
            zeilen.emplace_back(list->lines[n].articleNumber, list->lines[n].unitPrice);
            EXPECT_TRUE(list->lines[n].error) << n;
        }
        EXPECT_EQ(zeilen, c.zeilen);
    }
}

// ---- Records -----------------------------------------------------------------------------------------

TEST_F(FennorTest, AnElementRoundTripsByteIdentical) {
    auto leer = Make("KORPUS-181");
    const Bytes bytes = test::Saved(*leer);
    // Pins the size of the record for a carcass without doors, so a field added to or dropped from
    // the stored form shows up here; the first byte is the record's version.
    ASSERT_EQ(bytes.size(), 305u);
    EXPECT_EQ(bytes[0], 1);

    TFennorElement& korpus = Korpus("KORPUS-316", {"TUER-2-0", "TUER-2-0", "TUER-2-0"});
    korpus.SchrankDaten = Auswahl(TMRFennor, 316, 49, 2, 15);
    const Bytes voll = test::Saved(korpus);
    // A fresh element of the same article still has its initial selection, so the values compared
    // next must come from the bytes.
    auto frisch = Make("KORPUS-316");
    ASSERT_TRUE(test::LoadInto(*frisch, voll));
    EXPECT_EQ(dynamic_cast<TFennorElement&>(*frisch).SchrankDaten, korpus.SchrankDaten);
    // Saving the loaded element again compares the whole record, including the fields that have no
    // check of their own.
    EXPECT_EQ(test::Saved(*frisch), voll);
    EXPECT_TRUE(
        test::AcceptedTruncations(bytes, [&](TFile& f) { return Make("KORPUS-181")->load(f); }).empty());
    Bytes andere = voll;
    // Only the version byte differs from the block accepted above, so the refusal is due to the
    // version and nothing else.
    andere[0] = 2;
    EXPECT_FALSE(test::LoadInto(*Make("KORPUS-316"), andere));
}

// A block of a version, field by field.
Bytes Block(std::uint8_t version, bool reihe, bool hoehe, bool griff, std::uint8_t musterVersion,
            std::int32_t muster) {
    Bytes b{version};
    // Series, colours, handle and pattern are small blocks with a version byte before the value;
    // width and height are plain integers. The pattern's version is passed in separately because
    // it does not move in step with that of the outer block.
    auto integer = [&](std::uint8_t v, std::int32_t value) {
        b.push_back(v);
        le::Append<std::int32_t>(b, value);
    };
    if (reihe) integer(kModellReiheVersion, TMRFennorExtra);
    le::Append<std::int32_t>(b, 271);
    if (hoehe) le::Append<std::int32_t>(b, 200);
    // Carcass colour first, then the two front colours, matching the order in which the expected
    // selection is built.
    for (int farbe : {3, 49, 2}) integer(kFarbeVersion, farbe);
    if (griff) integer(kFennorSchrankCodeVersion, 25);
    integer(musterVersion, muster);
    return b;
}

TEST_F(FennorTest, OlderBlocksReadWithTheirDefaults) {
    struct Case {
        std::string_view name;
        Bytes bytes;
        bool ok;
        TFennorElementSchrank erwartet;
    };
    // Takes the fields that vary between versions; width 271 and the colours 3, 49 and 2 are the
    // ones Block writes.
    const auto s = [](TModellReihe reihe, std::int32_t hoehe, std::uint8_t griff, std::uint8_t muster) {
        return TFennorElementSchrank{reihe, 271, hoehe, TFarbe(3), TFarbe(49), TFarbe(2), muster, griff};
    };
    // A missing series becomes TMRFennor, a missing height 229 and a missing handle 19. The
    // pattern follows its own version: in version 1 the stored 9 means 10 while 8 stays 8, and
    // from version 3 on 9 is kept. The limit grows as well: 13 is refused in version 1 but valid
    // in 2, 14 is refused in 3, and version 4 accepts 15 but not 16.
    const Case cases[] = {
        {"v1", Block(1, false, false, false, 1, 9), true, s(TMRFennor, 229, 19, 10)},
        {"v1 pattern 8", Block(1, false, false, false, 1, 8), true, s(TMRFennor, 229, 19, 8)},
        {"v1 pattern 13", Block(1, false, false, false, 1, 13), false, {}},
        {"v2", Block(2, true, false, false, 2, 13), true, s(TMRFennorExtra, 229, 19, 13)},
        {"v3", Block(3, true, false, false, 3, 9), true, s(TMRFennorExtra, 229, 19, 9)},
        {"v3 pattern 14", Block(3, true, false, false, 3, 14), false, {}},
        {"v4", Block(4, true, true, false, 4, 15), true, s(TMRFennorExtra, 200, 19, 15)},
        {"v5", Block(5, true, true, true, 4, 15), true, s(TMRFennorExtra, 200, 25, 15)},
        {"v5 pattern 16", Block(5, true, true, true, 4, 16), false, {}},
        {"v5 pattern version 5", Block(5, true, true, true, 5, 1), false, {}},
        {"v6", Block(6, true, true, true, 4, 1), false, {}},
    };
    for (const Case& c : cases) {
        TFennorElementSchrank gelesen{};
        // A width that no case contains, so a failed read that had already written into the target
        // would be noticed.
        gelesen.Breite = -1;
        const TFennorElementSchrank vorher = gelesen;
        const auto lesen = [&](TFile& f) { return LoadFennorElementSchrank(f, gelesen); };
        ASSERT_EQ(test::RamRead(c.bytes, lesen), c.ok) << c.name;
        // A read either fills the whole selection or leaves the target as it was; a refused
        // pattern at the end of the block must not leave the earlier fields behind.
        EXPECT_EQ(gelesen, c.ok ? c.erwartet : vorher) << c.name;
        // Runs after the comparison because these reads go into the same target.
        EXPECT_TRUE(test::AcceptedTruncations(c.bytes, lesen).empty()) << c.name;
        // Version 5 is the form the writer produces, so it is the one case whose bytes can be
        // compared with a fresh save.
        if (c.name == "v5")
            EXPECT_EQ(test::RamWritten([&](TFile& f) { return SaveFennorElementSchrank(f, c.erwartet); }),
                      c.bytes);
    }
}

}  // namespace
}  // namespace kv
