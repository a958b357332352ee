// Tests of the catalogue-driven element's article lines: the text and factor tables against copies of
// the rules as the dealer's price lists state them, one golden main line per text rule, merged accessory
// lines, shortening lines, set members, sub-elements and a full list.
#include "elements/general/data_element_lines.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue_texts.h"
#include "elements/articles/article_lines.h"
#include "elements/core/article_list.h"
#include "elements/core/zub_basis.h"
#include "elements/general/data_element.h"
#include "elements/zubehoer/sonder_anf.h"
#include "support/catalogue_fixture.h"
#include "support/golden.h"
#include "support/hooks_scope.h"
#include "support/options_scope.h"
#include "support/plan_fixture.h"
#include "support/test_data_element.h"

namespace kv {
namespace {

using test::Fields;
using test::Ref;
using test::TestDataElement;
using R = DataTextRegel;

// ---- The tables, copied from the rules -----------------------------------------------------------------

bool In(int code, std::initializer_list<int> codes) {
    // An empty list gives false, so a rule with no codes would match nothing.
    for (const int c : codes)
        if (c == code) return true;
    return false;
}
// Both ends belong to the range: Between(series, 10, 12) accepts 10, 11 and 12. A range with lo
// above hi matches nothing.
bool Between(int code, int lo, int hi) {
    return code >= lo && code <= hi;
}

// The rules are written out a second time here, on plain ints and independently of
// DataTextRegelOf, so a wrong entry on either side shows as a difference. The series groups don't
// overlap, so the order of the blocks doesn't matter. Within a block the first matching kind wins
// and the last return catches the rest.
DataTextRegel ExpectedTextRegel(int series, int art) {
    const bool gruppe1 = Between(series, 10, 12) || Between(series, 21, 28) || Between(series, 38, 45) ||
                         In(series, {56, 63, 68, 69, 77});
    const bool gruppe5 = Between(series, 31, 37) || In(series, {66, 67}) || Between(series, 73, 76);
    if (gruppe1) {
        if (art == 114) return R::G1Korpus;
        if (In(art, {115, 133})) return R::G1Anbau;
        if (art == 107) return R::G1Masshoehe;
        if (art == 23) return R::G1Massbreite;
        if (art == 113) return R::G1Blende;
        return R::G1Sonst;
    }
    if (series == 61) {
        // The ranges leave two gaps on purpose: 83 has a rule of its own in the next line, and 88
        // falls through to PirrelSonst.
        if (Between(art, 79, 82) || Between(art, 84, 87) || Between(art, 89, 94)) return R::PirrelFuss;
        return art == 83 ? R::PirrelBett : R::PirrelSonst;
    }
    if (In(series, {29, 30})) return art == 68 ? R::FennorKorpus : R::FennorSonst;
    if (In(series, {65, 71, 72})) {
        // The same kind number leads to different rules depending on the series: 114 is G1Korpus
        // in group 1, AmbrixTuer here and G5Schrank in group 5. The series must therefore be
        // settled before the kind is looked at.
        if (In(art, {8, 10, 114})) return R::AmbrixTuer;
        if (art == 68) return R::AmbrixKorpus;
        if (In(art, {116, 117, 124})) return R::AmbrixGriff;
        if (art == 126) return R::AmbrixKnopf;
        if (art == 118) return R::AmbrixLeiste;
        return R::AmbrixSonst;
    }
    if (gruppe5) {
        if (In(art, {4, 5, 114})) return R::G5Schrank;
        if (In(art, {72, 73})) return R::G5Bett;
        if (In(art, {83, 125})) return R::G5Bettzubehoer;
        if (In(art, {84, 93})) return R::G5Rahmen;
        if (In(art, {85, 90, 91})) return R::G5RahmenOhneText;
        if (art == 140) return R::G5Ohne;
        return R::G5Sonst;
    }
    // Series in no group above end here whatever their kind, for example 8, 9, 20 and 47.
    return R::G0;
}

TEST(DataElementLineTables, TheTextRuleFollowsTheGroupOfTheSeriesAndTheKind) {
    // The loops cover the full range of both bytes, 65536 pairs, so unlisted series and kinds are
    // checked too. ASSERT_EQ stops at the first difference, because one wrong range would
    // otherwise report hundreds of pairs.
    for (int series = 0; series <= 255; ++series)
        for (int art = 0; art <= 255; ++art)
            ASSERT_EQ(DataTextRegelOf(static_cast<std::uint8_t>(series), static_cast<std::uint8_t>(art)),
                      ExpectedTextRegel(series, art))
                << "series " << series << " kind " << art;
}

// Gives the factor index of the main line and whether the line is priced at all. An unpriced entry
// still has an index; its line then shows price 0. Most series need no more than their number,
// while a few also look at the kind, the group byte sortfeld or, for 63, the front.
DataFaktor ExpectedFaktor(int series, int sortfeld, int art, int front) {
    // Chooses between a bed factor and the factor for the remaining kinds. Both outcomes are
    // priced, so series that go through this helper have no unpriced kinds.
    const auto bett = [&](bool istBett, TCalcFactorIndex b, TCalcFactorIndex rest) {
        return DataFaktor{istBett ? b : rest, true};
    };
    // Kinds 85 and 88 are not in this list, so they get the factor of the remaining kinds. Series
    // 61 and 73 have bed lists of their own further down.
    const bool betten = In(art, {72, 73, 83, 84, 86, 87, 140}) || Between(art, 89, 94);
    // Series 33 and 34 don't count kind 73 as a bed, but series 32 does: 32 with kind 73 gives
    // CF_TelvaBetten, 33 with kind 73 gives CF_TelvaPlusBeimoebel.
    const bool telvaBetten = betten && art != 73;
    switch (series) {
        case 8:
        case 9: {
            // Starts unpriced and is overwritten by the group byte. Kind 34 comes last and
            // replaces only the index, so the priced flag of the group survives: group 1 with kind
            // 34 gives CF_Zub priced, group 5 with kind 34 gives CF_Zub unpriced.
            DataFaktor f{CF_Quenta_Schraenke, false};
            if (Between(sortfeld, 1, 3) || sortfeld == 14) f = {CF_Quenta_Schraenke, true};
            if (Between(sortfeld, 8, 9)) f = {CF_Quenta_Betten, true};
            if (sortfeld == 12) f = {CF_Quenta_Kommoden, true};
            if (art == 34) f.index = CF_Zub;
            return f;
        }
        case 21:
            return {CF_VantroSchraenke, true};
        case 22:
            return {CF_VantroBeimoebel, true};
        case 23:
            return {CF_VantroBetten, true};
        case 24:
            if (In(art, {4, 5, 33, 106})) return {CF_TuvikABetten, true};
            if (In(art, {7, 13, 15, 114})) return {CF_TuvikABeimoebel, true};
            if (In(art, {20, 21, 25, 28, 29, 34, 138, 139})) return {CF_TuvikASchraenke, true};
            // A kind in none of the three lists shares the index of the line above but isn't
            // priced, so comparing the index alone would not tell the two apart.
            return {CF_TuvikASchraenke, false};
        case 25:
            return {CF_TuvikB, true};
        case 26:
            return {CF_TuvikC, true};
        case 27:
            return {CF_TuvikD, true};
        case 28:
            return {CF_TuvikE, true};
        case 29:
        case 30:
            // The index is the same for every kind; the kind decides only whether the line is
            // priced.
            return {CF_FennorSchraenke, In(art, {4, 5, 7, 10, 13, 15, 17, 68, 106, 114, 133})};
        case 31:
            return bett(betten, CF_JastelPlusBetten, CF_JastelPlusBeimoebel);
        case 32:
            return bett(betten, CF_TelvaBetten, CF_TelvaBeimoebel);
        case 33:
            return bett(telvaBetten, CF_TelvaPlusBetten, CF_TelvaPlusBeimoebel);
        case 34:
            return bett(telvaBetten, CF_TelvaNeuBetten, CF_TelvaNeuBeimoebel);
        case 35:
            return bett(betten, CF_DonsaBaseBetten, CF_DonsaBaseBeimoebel);
        case 36:
            return bett(betten, CF_DonsaPlusBetten, CF_DonsaPlusBeimoebel);
        case 37:
            return bett(betten, CF_DonsaExtraBetten, CF_DonsaExtraBeimoebel);
        case 38:
            return {CF_SkarnoBase, true};
        case 39:
            return {CF_SkarnoPlus, true};
        case 69:
            return {CF_SkarnoExtra, true};
        case 40:
        case 41:
        case 42:
        case 43:
        case 44:
        case 45:
            // The group byte alone decides here: 9 and 12 give the Beimoebel factor, every other
            // value the Schraenke factor. The kind plays no part.
            return {In(sortfeld, {9, 12}) ? CF_IvettaBeimoebel : CF_IvettaSchraenke, true};
        case 56:
            return {CF_Crella, true};
        case 61:
            // This bed list differs from the shared one: 85 is a bed here, while 86, 87, 89 and 92
            // to 94 are not.
            return bett(Between(art, 71, 73) || Between(art, 79, 85) || In(art, {90, 91, 140}),
                        CF_PirrelBetten, CF_PirrelBeimoebel);
        case 63:
            // The ranges join without a gap from 237 to 247. Any front outside them, including 0
            // for no front, ends at type A.
            if (Between(front, 237, 240)) return {CF_Olvast_TypB, true};
            if (front == 241) return {CF_Olvast_TypD, true};
            if (Between(front, 242, 244)) return {CF_Olvast_TypE, true};
            if (Between(front, 245, 247)) return {CF_Olvast_TypF, true};
            return {CF_Olvast_TypA, true};
        case 65:
            return {CF_Ambrix, true};
        case 71:
            return {CF_AmbrixNeu, true};
        case 72:
            return {CF_AmbrixKK, true};
        case 73:
            // Kinds 74 to 81 count as beds in this series, but 73 doesn't. Kinds that are not beds
            // share CF_AmbrixNeu with series 71.
            return bett(In(art, {72, 83, 84, 86, 87, 140}) || Between(art, 74, 81) || Between(art, 89, 94),
                        CF_AmbrixBett, CF_AmbrixNeu);
        case 66:
            return {CF_Sarvel, true};
        case 67:
            return {CF_SarvelBeds, true};
        case 68:
            return {CF_Kolpin, true};
        case 74:
            return {CF_Virlo, true};
        case 75:
            return {CF_VirloDel, true};
        case 76:
            return {CF_Barsko, true};
        case 77:
            return {CF_Ulmora, true};
        default:
            // The index is given as a bare number, and the last loop of the next test expects
            // CF_VantroSchraenke for the same series. Both hold only while that enumerator has the
            // value 39, so renumbering the enum breaks one of them.
            return {static_cast<TCalcFactorIndex>(39), false};
    }
}

TEST(DataElementLineTables, TheMainLinesFactorFollowsTheSeriesWithItsKindGroupByteOrFront) {
    // Returns whether both sides agree, so the loops can leave at the first mismatch. It uses
    // EXPECT_EQ because ASSERT_EQ returns without a value and can't stand in a lambda that returns
    // bool.
    const auto check = [](int series, int sortfeld, int art, int front) {
        const DataFaktor got =
            DataHauptFaktor(static_cast<std::uint8_t>(series), static_cast<std::uint8_t>(sortfeld),
                            static_cast<std::uint8_t>(art), static_cast<std::uint16_t>(front));
        const DataFaktor want = ExpectedFaktor(series, sortfeld, art, front);
        EXPECT_EQ(got.index, want.index) << series << "/" << sortfeld << "/" << art << "/" << front;
        EXPECT_EQ(got.bepreist, want.bepreist) << series << "/" << sortfeld << "/" << art << "/" << front;
        return got == want;
    };
    // Trying all combinations of four inputs would take far too long, so each series is swept
    // along one input at a time while the others stay fixed. A rule that depended on a new pair of
    // inputs would need a sweep of its own.
    for (int series = 0; series <= 255; ++series) {
        for (int art = 0; art <= 255; ++art)
            if (!check(series, 1, art, 17)) return;
        // Kind 34 is swept as well as the ordinary kind 29 because series 8 and 9 combine it with
        // the group byte: the index comes from the kind, the priced flag from the group.
        for (int sortfeld = 0; sortfeld <= 255; ++sortfeld)
            if (!check(series, sortfeld, 34, 17) || !check(series, sortfeld, 29, 0)) return;
        // The sweep starts at 0, no front, and runs well past 247, the last front with a type of
        // its own, so both edges of each range are crossed.
        for (int front = 0; front <= 300; ++front)
            if (!check(series, 1, 29, front)) return;
    }
    // The series the rules leave out: 10 to 12 among them.
    for (const int series : {0, 10, 11, 12, 46, 70, 78})
        EXPECT_EQ(DataHauptFaktor(static_cast<std::uint8_t>(series), 1, 29, 0),
                  (DataFaktor{CF_VantroSchraenke, false}))
            << series;
}

TEST(DataElementLineTables, AccessoryFactorsPicturesAndShorteningPieces) {
    for (int series = 0; series <= 255; ++series) {
        for (int name = 0; name <= 255; ++name) {
            // The general rule comes first and the exceptions below overwrite it. The exceptions
            // name series 35 to 37 and 67, which the CF_ZubMontiert line doesn't touch, so no pair
            // is changed twice.
            TCalcFactorIndex want = CF_ZubZerlegt;
            if (In(series, {8, 9, 61}) || Between(series, 74, 77)) want = CF_ZubMontiert;
            if (name == 172 && series == 35) want = CF_DonsaBaseBetten;
            if (name == 172 && series == 36) want = CF_DonsaPlusBetten;
            if (name == 172 && series == 37) want = CF_DonsaExtraBetten;
            if (name == 228 && series == 67) want = CF_SarvelBeds;
            const auto s = static_cast<std::uint8_t>(series);
            const auto z = static_cast<std::uint8_t>(name);
            // Name 172 counts as the function drawer only in series 35 to 37, the same three pairs
            // that take a bed factor above. Name 228 in series 67 has a bed factor too, yet is not
            // a function drawer.
            ASSERT_EQ(DataZubFaktor(s, z), want) << series << "/" << name;
            ASSERT_EQ(DataZubFunktionsschubkasten(s, z), name == 172 && Between(series, 35, 37))
                << series << "/" << name;
        }
    }
    // The number is how many pieces one accessory adds to a shortening line. A name that isn't
    // listed stays at 0 and so gets no such line. Name 79 counts 3, which is why two packs later
    // give a quantity of 6.
    for (int name = 0; name <= 255; ++name) {
        std::int32_t want = 0;
        if (In(name, {9, 10, 47, 48})) want = 1;
        if (name == 78) want = 2;
        if (In(name, {79, 82, 141})) want = 3;
        if (In(name, {80, 142})) want = 4;
        if (In(name, {81, 143})) want = 5;
        EXPECT_EQ(DataKuerzungsStuecke(static_cast<std::uint8_t>(name)), want) << name;
    }
}

// ---- The lines of an element ---------------------------------------------------------------------------

// Options: 1 height and 2 depth reduction, 3 a shortening, 4 the angle cut-out, 5 its shortening, 6 the
// last shortening of kind 3 (the one a depth reduction is priced from).
constexpr std::string_view kSonderRows =
    "sonder Modellnummer=S01 Artikelnummer=HK Kennung=Hoehe Name=1 Art=1 Minimum=1800 Preis=4900\n"
    "sonder Modellnummer=S02 Artikelnummer=TK Kennung=Tiefe Name=1 Art=2 Minimum=400 Preis=3900\n"
    "sonder Modellnummer=S03 Artikelnummer=FK-ALT Kennung=FB-alt Name=2 Art=3 Preis=1000\n"
    "sonder Modellnummer=S05 Artikelnummer=WA Kennung=Winkel Name=1 Art=6 Preis=5900\n"
    "sonder Modellnummer=S07 Artikelnummer=WK Kennung=WB-kurz Name=3 Art=7 Preis=2100\n"
    "sonder Modellnummer=S04 Artikelnummer=FK Kennung=FB-kurz Name=2 Art=3 Preis=1900\n";
// Accessories: 1 a shelf, 2 a drawer, 3 a pack of three shelves, 4 the function drawer, 5 a lamp.
constexpr std::string_view kZubRows =
    "zub Modellnummer=Z1 Artikelnummer=FB-100 Text=Fachboden Modellreihe=37 Zubehoername=9 Farbe=2 "
    "BreiteN=100 HoeheN=2 TiefeN=54 Mass=50 Preis=2690\n"
    "zub Modellnummer=Z2 Artikelnummer=SK-100 Text=Schubkasten Modellreihe=37 Zubehoername=5 Farbe=2 "
    "BreiteN=100 HoeheN=18 TiefeN=50 Preis=8900\n"
    "zub Modellnummer=Z3 Artikelnummer=FB3-100 Text=Fachbodenpaket Modellreihe=37 Zubehoername=79 Farbe=2 "
    "BreiteN=100 HoeheN=2 TiefeN=54 Preis=6900\n"
    "zub Modellnummer=Z4 Artikelnummer=FSK-160 Text=Funktionsschubkasten Modellreihe=35 Zubehoername=172 "
    "BreiteN=160 HoeheN=20 TiefeN=60 Preis=19900\n"
    "zub Modellnummer=Z5 Artikelnummer=LED Text=Leuchte Modellreihe=37 Zubehoername=38 BreiteN=100 "
    "Preis=4900\n";

// A wardrobe of the series with the kind, with every text code set.
std::string Schrank(int series, int art, const Fields& changes = {}) {
    // The text below holds neither series nor kind, so both are passed as fields along with the
    // changes a test asks for.
    Fields fields{{"Modellreihe", series}, {"Artikelname", art}};
    fields.insert(fields.end(), changes.begin(), changes.end());
    // Sizes appear twice, in millimetres (Breite=1000) and in centimetres (BreiteN=100); the
    // width, height and depth of a line come from the second set. SonderNr1 to SonderNr3 name
    // options 1, 2 and 4 of the rows above.
    return test::WithFields(
        "Modellnummer=M100 Artikelnummer=M100-2T Kennung=Schrank Bildname=m100.bmp Sortfeld=1 Beschreibung=3 "
        "Aussenfarbe=11 Farbe=2 Front=17 TuerenAnzahl=4 Spiegel=0 Schubkasten=2 Zusatz=3 Griff=8 Breite=1000 "
        "Hoehe=2100 Tiefe=580 BreiteN=100 HoeheN=210 TiefeN=58 Preis=34900 SonderNr1=1 SonderNr2=2 "
        "SonderNr3=4 SonderAnzahl=3",
        fields);
}

// A test first publishes its rows, then builds the element, adds accessories, requests or
// sub-elements, and reads the lines last. Rows must come before Element, which reads the series
// from the published row. Googletest makes a new fixture for each test, so the scopes and the list
// start afresh, and the members are destroyed in reverse order of declaration.
class DataElementLinesTest : public ::testing::Test {
protected:
    // The option and accessory rows above, then the general rows, row n the n-th.
    void Rows(const std::vector<std::string>& general) {
        // The two constants already end in a line break, so the general rows can be appended
        // directly.
        std::string lines = std::string(kSonderRows) + std::string(kZubRows);
        for (const std::string& row : general) lines += "general " + row + "\n";
        // The tests address rows by position, so the order must stay as written. Sorted by
        // Modellnummer, S04 would move from row 6 to row 4, and the option numbers used below
        // would mean other rows.
        plan.catalogue.Publish(lines, test::RowOrder::AsGiven);
    }
    // The element of row n as the chain's only element.
    TestDataElement& Element(std::int32_t row = 1, std::int32_t customBreite = 0) {
        // The chain takes over the element; the reference returned points into the chain. Elements
        // counts from 1, and the cast holds because the only element was created as a
        // TestDataElement just above.
        std::vector<std::unique_ptr<TMorvelElement>> elements;
        elements.push_back(std::make_unique<TestDataElement>(row, TElement{}, customBreite));
        // The chain gets the series of the row itself, so chain and element can't disagree.
        const auto series = static_cast<TModellReihe>(DataElementArray[row].Modellreihe());
        TKette& chain = plan.Chain(1, 1, series, std::move(elements));
        return static_cast<TestDataElement&>(*chain.Elements[1]);
    }
    TestDataElement& Sub(int n, std::int32_t row) {
        // Element must have run first, since the sub-element is attached to the chain and element
        // at 1, 1, 1. Here n is its place below that element, counted from 1.
        return static_cast<TestDataElement&>(
            plan.Sub(Ref(1, 1, 1, n), std::make_unique<TestDataElement>(row, TElement{}, 0)));
    }
    void Zub(TestDataElement& element, std::initializer_list<std::int32_t> rows) {
        // Each number makes its own AddZub call, so a repeated row is entered again rather than
        // counted up. The merging tests depend on that.
        for (const std::int32_t row : rows) element.theZubehoer->AddZub(row, 1, element.Modellreihe);
    }
    // The lines a fresh list gets.
    std::vector<TArticleListItem> Lines(TestDataElement& element, TArticleList_FlagSet flag = {},
                                        bool haserror = false, std::int32_t anzahl = 1) {
        // Clearing first keeps a second call in the same test from adding to the earlier lines.
        // The list stays in the fixture afterwards, so tests can still read specialManufacture.
        ArticleListClear(list);
        element.FillArticleList(list, flag, haserror, anzahl);
        std::vector<TArticleListItem> lines;
        // The list counts its lines from 1 and the vector from 0, so the main line ends up at
        // index 0. The overflow line is not copied.
        for (std::int32_t n = 1; n <= list.count; ++n) lines.push_back(list.lines[n]);
        return lines;
    }
    static std::vector<std::string> ArticleNumbers(const std::vector<TArticleListItem>& lines) {
        std::vector<std::string> out;
        for (const TArticleListItem& line : lines) out.push_back(line.articleNumber);
        return out;
    }

    test::HooksScope hooks;
    test::OptionsScope options;
    test::PlanScope plan;
    TArticleList list;
};

// One main line per row of the text table, with the flag that asks for the description.
TEST_F(DataElementLinesTest, EveryTextRuleGivesItsGoldenMainLine) {
    struct Case {
        const char* label;
        int series;
        int art;
        Fields changes;
        TArticleList_FlagSet flag;
    };
    // The series change from case to case so that a rule is not tried on one member of its group
    // only. The labels become part of the golden text, so rewording or reordering a case changes
    // the expected file too.
    const std::vector<Case> cases = {
        {"group 1 kind 114", 21, 114, {}, {}},
        {"group 1 kind 115", 56, 115, {}, {}},
        {"group 1 kind 107 (custom height 2150 mm)", 63, 107, {}, {}},
        {"group 1 kind 23 (custom width 1200 mm)", 10, 23, {}, {}},
        {"group 1 kind 113", 77, 113, {}, {}},
        {"group 1 other kind with a mirror", 38, 29, {{"Spiegel", 1}}, {}},
        {"group 1 other kind without a mirror", 38, 29, {}, {}},
        {"61 kind 80", 61, 80, {}, {}},
        {"61 kind 83", 61, 83, {}, {}},
        {"61 other kind", 61, 29, {}, {}},
        {"29 kind 68", 29, 68, {}, {}},
        {"30 other kind", 30, 29, {}, {}},
        {"65 kind 8", 65, 8, {}, {}},
        {"71 kind 68", 71, 68, {}, {}},
        {"72 kind 116", 72, 116, {}, {}},
        {"65 kind 126", 65, 126, {}, {}},
        {"71 kind 118", 71, 118, {}, {}},
        {"72 other kind", 72, 29, {}, {}},
        {"group 5 kind 4", 31, 4, {}, {}},
        {"group 5 kind 72", 35, 72, {}, {}},
        {"group 5 kind 83", 66, 83, {}, {}},
        {"group 5 kind 84", 67, 84, {}, {}},
        {"group 5 kind 85", 73, 85, {}, {}},
        {"group 5 kind 140", 76, 140, {}, {}},
        {"group 5 other kind", 37, 29, {}, {}},
        {"group 0 with the description flag", 20, 29, {}, {ALF_Descr}},
        {"group 0 without a front", 47, 29, {{"Front", 0}}, {}},
    };
    std::string out;
    for (const Case& c : cases) {
        // Each case publishes a new catalogue with its own row as general row 1, which Element
        // then picks up.
        Rows({Schrank(c.series, c.art, c.changes)});
        TestDataElement& element = Element(1, 1200);
        // The height is set in tenths of a millimetre, 21500 for the 2150 mm of the label, while
        // the width passed above is in whole millimetres. Both are set for every case, including
        // rules that have no custom size in their label.
        element.customhoehe = 21500;
        const std::vector<TArticleListItem> lines = Lines(element, c.flag, false, 2);
        // Without accessories or requests there must be exactly one line. The check has to stop
        // the test, because lines[0] is read next.
        ASSERT_EQ(lines.size(), 1u) << c.label;
        out += std::string(c.label) + ": " + ArticleLineText(lines[0]) + "\n";
    }
    // The comparison comes after the loop, so one run shows the differences of all rules together.
    EXPECT_TRUE(test::MatchesGolden(out, "general/golden/data_element_main_lines.txt"));
}

TEST_F(DataElementLinesTest, TheMainLineCarriesTheRowsFieldsAndTheKindNameStaysGerman) {
    // Series 29 prices only some kinds. The carcass is one of them; with kind 29 the unit price
    // below would be 0.
    Rows({Schrank(29, DataArt::kKorpus)});
    TestDataElement& element = Element();
    // The language is switched before the lines are filled, so the long text comes out in English.
    // The kind name is still expected from the German table.
    Option.LANGUAGE = TLanguage::English;
    const std::vector<TArticleListItem> lines = Lines(element, {ALF_Print}, true, 2);
    ASSERT_EQ(lines.size(), 1u);
    const TArticleListItem& line = lines[0];
    EXPECT_EQ(line.quantity, 2);
    EXPECT_EQ(line.modelNumber, "M100");
    EXPECT_EQ(line.articleNumber, "M100-2T");
    EXPECT_EQ(line.series, TMRFennor);
    EXPECT_EQ(line.unitPrice, 34900);
    EXPECT_EQ(line.name, "Schrank");
    EXPECT_EQ(line.colourCode, 2);
    EXPECT_EQ(line.pictureFile, "TEST\\m100.bmp");
    EXPECT_TRUE(line.error);
    // Main lines have kind 0; the tests below expect 1 for an accessory line and 2 for a
    // shortening line.
    EXPECT_EQ(line.lineKind, 0);
    EXPECT_EQ(line.kindName, DeutschText(kElementArten, DataArt::kKorpus));
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the text and leaves the rest open.
    EXPECT_EQ(line.longText.rfind("With hinged door; Height: ", 0), 0u) << line.longText;
    // These are the centimetre values TiefeN, BreiteN and HoeheN, not the 580, 1000 and 2100 of
    // the millimetre fields.
    EXPECT_EQ((std::vector{line.depth, line.width, line.height}), (std::vector{58, 100, 210}));
}

TEST_F(DataElementLinesTest, PriceAndFactorOfTheMainLineFollowTheSeries) {
    struct Case {
        int series;
        int art;
        std::int32_t price;
        TCalcFactorIndex factor;
    };
    // An unpriced line keeps its factor and loses only its price, so both are checked in every
    // case. Series 73 with kind 140 reaches the bed factor through that series' own list.
    const Case cases[] = {
        {10, 29, 0, CF_VantroSchraenke},      // outside the factor table
        {29, 68, 34900, CF_FennorSchraenke},  // a carcass of the kinds that are priced
        {29, 29, 0, CF_FennorSchraenke},      // every other Fennor kind
        {65, 29, 34900, CF_Ambrix},          {73, 140, 34900, CF_AmbrixBett},
    };
    for (const Case& c : cases) {
        Rows({Schrank(c.series, c.art)});
        const std::vector<TArticleListItem> lines = Lines(Element());
        ASSERT_EQ(lines.size(), 1u) << c.series;
        EXPECT_EQ(lines[0].unitPrice, c.price) << c.series << "/" << c.art;
        EXPECT_EQ(lines[0].calcFactorIndex, c.factor) << c.series << "/" << c.art;
    }
}

TEST_F(DataElementLinesTest, AnAmbrixKnobIsListedThreeTimesWhateverTheCallerAsks) {
    Rows({Schrank(TMRAmbrix, DataArt::kGriffSchubkasten)});
    // Two counts are needed to show that the quantity is fixed: if 3 were multiplied by the count,
    // 5 would give 15.
    for (const std::int32_t anzahl : {1, 5}) {
        const std::vector<TArticleListItem> lines = Lines(Element(), {}, false, anzahl);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].quantity, 3) << anzahl;
    }
}

TEST_F(DataElementLinesTest, EqualAccessoriesMergeInTheOrderOfTheirFirstEntry) {
    Rows({Schrank(37, 29)});
    TestDataElement& element = Element();
    // Row 1 is entered three times with row 2 in between. The merged line stays where row 1 first
    // appeared, so FB-100 with quantity 3 comes before SK-100 with quantity 1.
    Zub(element, {1, 2, 1, 1});
    const std::vector<TArticleListItem> lines = Lines(element, {}, true);
    ASSERT_EQ(ArticleNumbers(lines), (std::vector<std::string>{"M100-2T", "FB-100", "SK-100"}));
    EXPECT_EQ(lines[1].quantity, 3);
    EXPECT_EQ(lines[2].quantity, 1);
    // The caller's error flag reaches the accessory lines as well as the main line. In the full
    // line below, the row's centimetres become millimetres: HoeheN=2, BreiteN=100, TiefeN=54 and
    // Mass=50 give 20-1000-540/500.
    EXPECT_TRUE(lines[1].error && lines[2].error);
    // An accessory line in full: the master row's numbers, texts, sizes, price and picture.
    EXPECT_EQ(
        ArticleLineText(lines[1]),
        "quantity=3 | model=Z1 | article=FB-100 | series=37 | unitPrice=2690 | factor=91 | name=Fachboden | "
        "text=Fachboden | dimension=" +
            DataZubBeschreibung(DataZubArray[1], "; ") +
            "; Alpinweiß | extra=Höhe/Breite/Tiefe:20-1000-540/500 mm | lineKind=1 | error=1 | "
            "notPriced=0 | picture=TEST\\FB-100.bmp | colour=2 | kindName=Fachboden | long=" +
            DataZubLangtext(DataZubArray[1]) + " | depth=54 | width=100 | height=2");
}

TEST_F(DataElementLinesTest, AccessoryFactorAndPictureFollowTheElementsSeries) {
    struct Case {
        int series;
        TCalcFactorIndex factor;
        const char* picture;
    };
    // All cases use accessory row 4, which is itself listed under series 35. Series 37 still gets
    // CF_DonsaExtraBetten, so it is the element's series that counts. Outside 35 to 37 the picture
    // is named after the article number.
    const Case cases[] = {
        {35, CF_DonsaBaseBetten, "TEST\\Funktionsschubkasten.bmp"},
        {37, CF_DonsaExtraBetten, "TEST\\Funktionsschubkasten.bmp"},
        {61, CF_ZubMontiert, "TEST\\FSK-160.bmp"},
        {29, CF_ZubZerlegt, "TEST\\FSK-160.bmp"},
    };
    for (const Case& c : cases) {
        Rows({Schrank(c.series, 29)});
        TestDataElement& element = Element();
        Zub(element, {4});
        const std::vector<TArticleListItem> lines = Lines(element);
        ASSERT_EQ(lines.size(), 2u) << c.series;
        EXPECT_EQ(lines[1].calcFactorIndex, c.factor) << c.series;
        EXPECT_EQ(lines[1].pictureFile, c.picture) << c.series;
    }
}

TEST_F(DataElementLinesTest, ADepthReducedCarcassGetsOneShorteningLinePerShelfGroup) {
    Rows({Schrank(37, 29)});
    TestDataElement& element = Element();
    // Two packs of name 79 surround a lamp of name 38. The packs merge first, then 2 packs of 3
    // shelves give 6 pieces to shorten. The lamp counts 0 pieces and gets no shortening line.
    Zub(element, {3, 5, 3});
    std::string error;
    // The call enters the depth request itself, which is where the TK line below comes from. On
    // failure the message it filled in is printed.
    ASSERT_EQ(element.Tiefekuerzen(100, error), 100) << error;
    const std::vector<TArticleListItem> lines = Lines(element, {}, true);

    // The main line, its request, the pack of shelves and its shortening, the lamp.
    ASSERT_EQ(ArticleNumbers(lines), (std::vector<std::string>{"M100-2T", "TK", "FB3-100", "FK", "LED"}));
    EXPECT_TRUE(list.specialManufacture);
    // The whole line is compared, so fields not named here, such as series, picture and sizes,
    // must keep their defaults. Model S04 at 1900 shows that the last option of kind 3 is used and
    // not S03 at 1000. The text code 2 is the option's Name, not its Art.
    const TArticleListItem expected{
        .quantity = 6,
        .modelNumber = "S04",
        .articleNumber = "FK",
        .unitPrice = 1900,
        .calcFactorIndex = CF_Sonder,
        .name = "FB-kurz",
        .text = CodeText(kSonderOptionen, 2),
        .lineKind = 2,
        .error = true,
        .kindName = DeutschText(kSonderOptionen, 2),
    };
    EXPECT_EQ(lines[3], expected) << ArticleLineText(lines[3]);
}

TEST_F(DataElementLinesTest, ShorteningLinesFollowEachRequestThatCallsForOne) {
    struct Case {
        const char* label;
        std::vector<std::int32_t> options;  // the requests, in order
        std::vector<std::string> lines;
    };
    // Request lines stand directly after the main line, shortening lines directly after the shelf
    // they belong to. The last case enters the angle cut-out before the depth reduction, and both
    // groups keep that order: WA, TK and then WK, FK.
    const Case cases[] = {
        {"no request", {}, {"M100-2T", "FB-100"}},
        {"a height reduction shortens nothing", {1}, {"M100-2T", "HK", "FB-100"}},
        {"the angle cut-out takes the last option of kind 7", {4}, {"M100-2T", "WA", "FB-100", "WK"}},
        {"both, in the order of the requests", {4, 2}, {"M100-2T", "WA", "TK", "FB-100", "WK", "FK"}},
    };
    for (const Case& c : cases) {
        Rows({Schrank(37, 29)});
        TestDataElement& element = Element();
        Zub(element, {1});
        // The requests are entered directly with zero values, so the lines depend on the kind of
        // option and not on an amount.
        for (const std::int32_t option : c.options) ASSERT_TRUE(AddSonder(element.Sonder, option, 0, 0));
        const std::vector<TArticleListItem> lines = Lines(element);
        EXPECT_EQ(ArticleNumbers(lines), c.lines) << c.label;
        EXPECT_EQ(list.specialManufacture, !c.options.empty()) << c.label;
    }
}

TEST_F(DataElementLinesTest, ASetMemberListsItsAccessoriesAndSubElementsButNoMainLine) {
    // The second row gets its own article number so that sub-element lines can be told from a main
    // line of the parent, which would read M100-2T.
    Rows({Schrank(37, 29), Schrank(37, 8, {{"Artikelnummer", "TUER"}})});
    TestDataElement& element = Element(1);
    Zub(element, {1});
    // The request is there to show what is left out: a set member lists no HK line for it and
    // doesn't set specialManufacture.
    ASSERT_TRUE(AddSonder(element.Sonder, 1, 100, 2000));
    // Both sub-elements use the same row, yet two TUER lines are expected. Merging applies to
    // accessories, not to sub-elements.
    Sub(1, 2);
    Sub(2, 2);
    element.memberOfSet = true;
    const std::vector<TArticleListItem> lines = Lines(element, {}, true, 4);
    ASSERT_EQ(ArticleNumbers(lines), (std::vector<std::string>{"FB-100", "TUER", "TUER"}));
    // Index 0 is the shelf, 1 and 2 are the sub-elements. The count of 4 isn't passed on to them,
    // but the error flag is.
    for (const std::size_t n : {1u, 2u}) {
        EXPECT_EQ(lines[n].quantity, 1) << "a sub-element is listed once";
        EXPECT_TRUE(lines[n].error);
    }
    EXPECT_FALSE(list.specialManufacture) << "the set's line holds the requests";
}

TEST_F(DataElementLinesTest, ARequestTheCatalogueLacksStopsTheElementBeforeItAddsALine) {
    Rows({Schrank(37, 29)});
    TestDataElement& element = Element();
    Zub(element, {1});
    // The catalogue here has six options. AddSonder accepts 150 all the same, and the missing row
    // is noticed only when the lines are filled.
    ASSERT_TRUE(AddSonder(element.Sonder, 150, 0, 0));
    ArticleListClear(list);
    EXPECT_THROW(element.FillArticleList(list, {}, false, 1), ERangeError);
    // A count of 0 shows that the request is looked up before the main line is added, so the
    // exception leaves no partly listed element behind.
    EXPECT_EQ(list.count, 0);
    EXPECT_FALSE(list.specialManufacture);
}

TEST_F(DataElementLinesTest, LinesBeyondAFullListGoToTheOverflowLine) {
    Rows({Schrank(37, 29)});
    TestDataElement& element = Element();
    Zub(element, {3});
    std::string error;
    ASSERT_EQ(element.Tiefekuerzen(100, error), 100) << error;
    ArticleListClear(list);
    // Adds kArticleListMaxLines - 2 empty lines and so leaves exactly two places free. The element
    // needs four lines: M100-2T, TK, FB3-100 and FK.
    for (int n = 1; n < kArticleListMaxLines - 1; ++n) ArticleListAdd(list);
    element.FillArticleList(list, {}, false, 1);

    // The first two lines take the free places and the count stops at the maximum. FB3-100 and FK
    // both go to the single overflow line, where the later one replaces the earlier.
    EXPECT_EQ(list.count, kArticleListMaxLines);
    EXPECT_EQ(list.lines[kArticleListMaxLines - 1].articleNumber, "M100-2T");
    EXPECT_EQ(list.lines[kArticleListMaxLines].articleNumber, "TK");
    EXPECT_TRUE(list.overflow);
    EXPECT_EQ(list.overflowLine.articleNumber, "FK") << "the last line that did not fit";
}

}  // namespace
}  // namespace kv
