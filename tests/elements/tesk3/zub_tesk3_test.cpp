// Tests of the Tesk3 accessory list: its counts by name code against the table of counters, the n-th and
// first entry lookups, the board thickness, and its stored block with the entries found again by texts
// and kind.
#include "elements/tesk3/zub_tesk3.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "base/little_endian.h"
#include "base/runtime_error.h"
#include "base/tfile.h"
#include "catalogue/catalogue_tables.h"
#include "support/block_roundtrip.h"
#include "support/catalogue_fixture.h"
#include "support/ram_blocks.h"

namespace kv {
namespace {

using test::Bytes;
using test::Fields;
using Getter = std::int32_t (CZubehoerTesk3::*)() const;

// Pairs the free save and load functions for the round-trip and truncation helpers. Tests that
// need to look into the list after reading a block call load or ZubListElementLoad themselves.
const test::BlockCodec<CZubehoerTesk3> kCodec{ZubListSave<CZubehoerTesk3>, ZubListLoad<CZubehoerTesk3>};

// Source lines of Tesk3 accessory rows: row n is the n-th.
std::string Tesk3ZubLines(const std::vector<Fields>& rows) {
    // One text line per row, each closed by a newline, so an element at index i becomes catalogue
    // row i + 1. The row numbers passed to AddZub depend on this order.
    std::string lines;
    for (const Fields& row : rows) lines += "tesk3zub " + test::FieldsText(row) + "\n";
    return lines;
}

// A Tesk3 accessory row of a name code with a description code.
Fields Name(int zubehoername, int beschreibung = 0) {
    return {{"Zubehoername", zubehoername}, {"Beschreibung", beschreibung}};
}

// One entry of each row, in this order, of series 1.
void AddRows(CZubehoerTesk3& list, std::initializer_list<std::int32_t> rows) {
    // The list keeps the order of the call, not of the catalogue: rows 4, 2 make row 4 the first
    // entry. A row named twice becomes two separate entries.
    for (const std::int32_t row : rows) list.AddZub(row, 1, TMRTesk3Classic);
}

// ---- The counters, as the table of counters states them ---------------------------------------------------

// A counter and the name codes that add 1 to it; no codes: nothing counts it.
struct PlainCounter {
    // Only shown when a comparison fails; Expected recognises a counter by its getter.
    const char* name;
    Getter getter;
    std::vector<int> codes;
};
// A counter with no codes is still checked: its getter must answer 0 for every row of the
// exhaustive test. Within a list the codes are alternatives, so one piece of code 34, 72 or 86
// adds 1 to the same drawer count.
const PlainCounter kPlainCounters[] = {
    {"its12Einteilungen", &CZubehoerTesk3::Get12EinteilungCount, {1}},
    {"itsFachboeden", &CZubehoerTesk3::GetBoedenCount, {5, 9, 16, 31}},
    {"itsFunktionsStangen", &CZubehoerTesk3::GetFunktionsStangenCount, {11}},
    {"itsSchubkaesten", &CZubehoerTesk3::GetSchubkaestenCount, {34, 72, 86}},
    {"itsEinteilerHoch", &CZubehoerTesk3::GetEinteilerHochCount, {}},
    {"itsKleiderstangen", &CZubehoerTesk3::GetKleiderStangeCount, {24}},
    {"itsEckfachboeden", &CZubehoerTesk3::GetEckfachboedenCount, {44}},
    {"itsEckfachboedenMKleiderstange", &CZubehoerTesk3::GetEckfachboedenMKCount, {43}},
    {"itsDrehkreuz", &CZubehoerTesk3::GetDrehkreuzCount, {41}},
    {"itsDrehkorb", &CZubehoerTesk3::GetDrehkorbCount, {42}},
    {"itsOberkranz", &CZubehoerTesk3::GetOberkranzCount, {29}},
    {"itsGardrobenKleinCount", &CZubehoerTesk3::GetGardrobenKleinCount, {14}},
    {"itsGardrobenGrossCount", &CZubehoerTesk3::GetGardrobenGrossCount, {13}},
    {"itsKrawattenhalterSchwenkCount", &CZubehoerTesk3::GetKrawattenhalterSchwenkCount, {26}},
    {"itsInnenspiegelCount", &CZubehoerTesk3::GetInnenspiegelCount, {20}},
    {"itsAblagefaecherCount", &CZubehoerTesk3::GetAblagenfaecherCount, {3}},
    {"itsGardrobenhalterSchwenkCount", &CZubehoerTesk3::GetGadrobenhalterSchwenkCount, {15}},
    {"itsHosenhalterCount", &CZubehoerTesk3::GetHosenhalterCount, {18}},
    {"itsKrawattenGuertelHalterCount", &CZubehoerTesk3::GetKrawattenGuertelHalterCount, {25}},
    {"itsHakenleistenCount", &CZubehoerTesk3::GetHakenleistenCount, {17}},
    {"itsUtensilienKorbCount", &CZubehoerTesk3::GetUtensilienKorbCount, {38}},
    {"itsWaescheKorbCount", &CZubehoerTesk3::GetWaescheKorbCount, {87}},
    {"itsKoerbeAuszugCount", &CZubehoerTesk3::GetKoerbeAuszugCount, {}},
    {"itsSeitlicherAuszugCount", &CZubehoerTesk3::GetSeitlicherAuszugCount, {88, 89}},
    {"itsSchrankeinteilungCount", &CZubehoerTesk3::GetSchrankEinteilungCount, {}},
    {"itsKleiderbuegelhalterCount", &CZubehoerTesk3::GetKleiderbuegelhalterCount, {22}},
    {"itsHosenauszug", &CZubehoerTesk3::GetHosenAuszugCount, {71}},
    {"itsHosenauszugMitFB", &CZubehoerTesk3::GetHosenAuszugMitFBCount, {79}},
    {"itsAuszugsboden", &CZubehoerTesk3::GetAuszugsbodenCount, {}},
    {"itsRegalSetTV", &CZubehoerTesk3::GetRegalSetTVCount, {}},
    {"itsRegalSetTV (TV bracket)", &CZubehoerTesk3::GetTVHalterungCount, {}},
    {"itsGlasfachboden", &CZubehoerTesk3::GetGlasfachbodenCount, {90}},
    {"itsInnenspiegelausziehbarCount", &CZubehoerTesk3::GetInnenspiegelausziehbarCount, {78}},
};

// A lamp counter, the name codes that add to it, and the lamps each description code adds (no
// descriptions: every description adds 1); a colour other than -1 is the only colour that counts.
struct LampCounter {
    const char* name;
    Getter getter;
    std::vector<int> codes;
    // With a map given, a description that is not a key adds nothing at all, not 1. Under
    // kLedSets, description 26 adds 3 and description 99 adds 0.
    std::map<int, int> lampen;
    int farbe = -1;
};
const std::map<int, int> kLedSets{{27, 1}, {25, 2}, {67, 2}, {26, 3}, {68, 3}};
// GetLampeTSet stands here twice because its two name codes read the description differently: code
// 53 takes 13, 15 and 16, code 94 takes the LED descriptions. The same description can also mean
// different numbers: 13 is one lamp under code 53 but two under 49 or 28. Code 95 is split by
// colour, so with colour 0 it adds to neither of its two counters.
const LampCounter kLampCounters[] = {
    {"itsLampeTSet halogen", &CZubehoerTesk3::GetLampeTSet, {53}, {{13, 1}, {15, 2}, {16, 3}}},
    {"itsLampeTSet", &CZubehoerTesk3::GetLampeTSet, {94}, kLedSets},
    {"itsLEDLeuchteSchwarz", &CZubehoerTesk3::GetLEDLeuchteSchwarz, {95}, {}, 23},
    {"itsLEDLeuchteWeiss", &CZubehoerTesk3::GetLEDLeuchteWeiss, {95}, {}, 27},
    {"itsLampeTSetLED", &CZubehoerTesk3::GetLampeTSetLED, {54, 92}, kLedSets},
    {"itsLampeUSetLED", &CZubehoerTesk3::GetLampeUSetLED, {93}, kLedSets},
    {"itsLampeSSetLED", &CZubehoerTesk3::GetLampeSSetLED, {91}, kLedSets},
    {"itsLampeOberkranz", &CZubehoerTesk3::GetLampeOberkranz, {30}, {}},
    {"itsLampeSet", &CZubehoerTesk3::GetLampeSet, {49}, {{12, 1}, {13, 2}, {67, 2}, {14, 3}, {68, 3}}},
    {"itsLampeAufsteck", &CZubehoerTesk3::GetLampeAufsteck, {28}, {{12, 1}, {13, 2}, {14, 3}}},
};

// An empty code list gives false, which is what makes counters without codes expect 0.
bool Holds(const std::vector<int>& codes, int code) {
    for (const int c : codes)
        if (c == code) return true;
    return false;
}

// What one entry of this row adds to the counter of the getter, by the tables above.
int Expected(Getter getter, int code, int beschreibung, int farbe) {
    // Sums over all table lines with this getter instead of stopping at the first, since a getter
    // may have several lines. For GetLampeTSet with code 53 and description 15, the first line
    // adds 2 and the line of code 94 is skipped, giving 2.
    int added = 0;
    for (const PlainCounter& counter : kPlainCounters)
        if (counter.getter == getter && Holds(counter.codes, code)) added += 1;
    for (const LampCounter& counter : kLampCounters) {
        if (counter.getter != getter || !Holds(counter.codes, code)) continue;
        // The colour is tested before the lamps are looked up, so code 95 with colour 23 adds to
        // the black counter and leaves the white one at 0.
        if (counter.farbe != -1 && counter.farbe != farbe) continue;
        // An empty map has to be asked for first: a lookup in it would find nothing and the
        // counter would expect 0 instead of 1.
        if (counter.lampen.empty())
            added += 1;
        else if (const auto it = counter.lampen.find(beschreibung); it != counter.lampen.end())
            added += it->second;
    }
    return added;
}

// Crosses 111 codes with 13 descriptions and 3 colours, 4329 rows in all, and analyses each row
// alone in a fresh list. Every getter of both tables is compared for every row, so a code that
// adds to a wrong counter fails just as one that is not counted does. A new counting rule needs
// its line in the tables above, and its descriptions and colours in the arrays here.
TEST(ZubehoerTesk3Analyse, EveryNameCodeDescriptionAndColourCountsAsTheTableOfCountersSays) {
    // Every name code up to beyond the table's, with the descriptions and colours the lamp rules name
    // and some they do not.
    const int beschreibungen[] = {0, 12, 13, 14, 15, 16, 17, 25, 26, 27, 67, 68, 99};
    const int farben[] = {0, 23, 27};
    struct Row {
        int code, beschreibung, farbe;
    };
    // Filled in step with lines, so that rows[r] describes catalogue row r + 1. Pushing to one
    // without the other would compare every later row with the wrong expectation.
    std::vector<Row> rows;
    std::vector<Fields> lines;
    for (int code = 0; code <= 110; ++code)
        for (const int beschreibung : beschreibungen)
            for (const int farbe : farben) {
                rows.push_back({code, beschreibung, farbe});
                Fields fields = Name(code, beschreibung);
                fields.emplace_back("Farbe", farbe);
                lines.push_back(fields);
            }
    const test::CatalogueScope catalogue(Tesk3ZubLines(lines));

    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        SCOPED_TRACE("code " + std::to_string(row.code) + ", description " +
                     std::to_string(row.beschreibung) + ", colour " + std::to_string(row.farbe));
        CZubehoerTesk3 list;
        // Three pieces in one entry show that the counters add the number of pieces and not 1 per
        // entry, hence the factor 3 in the expectations below.
        list.AddZub(static_cast<std::int32_t>(r + 1), 3, TMRTesk3Classic);
        list.Analyse();
        // Lighting is expected exactly when at least one lamp counter is above 0; the plain
        // counters have no say. Code 95 with colour 0 therefore expects no lighting although its
        // name code is in the lamp table.
        bool licht = false;
        for (const PlainCounter& counter : kPlainCounters)
            EXPECT_EQ((list.*counter.getter)(),
                      3 * Expected(counter.getter, row.code, row.beschreibung, row.farbe))
                << counter.name;
        for (const LampCounter& counter : kLampCounters) {
            const int lampen = Expected(counter.getter, row.code, row.beschreibung, row.farbe);
            // Pieces and lamps per set multiply: code 54 with description 26 is 3 lamps a set, so
            // three pieces give 9.
            EXPECT_EQ((list.*counter.getter)(), 3 * lampen) << counter.name;
            licht |= lampen > 0;
        }
        EXPECT_EQ(list.HasBeleuchtung(), licht);
    }
}

TEST(ZubehoerTesk3Analyse, ShelvesAndLampSetsOfAMixedList) {
    const test::CatalogueScope catalogue(Tesk3ZubLines({
        Name(1),       // 1 half division
        Name(9),       // 2 shelf
        Name(16),      // 3 wire shelf
        Name(90),      // 4 glass shelf
        Name(49, 13),  // 5 lamp set of two
    }));
    CZubehoerTesk3 list;
    // The lamp set, row 5, is held back so that the list can first be analysed without lighting.
    AddRows(list, {1, 2, 3, 4});
    list.Analyse();
    EXPECT_EQ(list.Get12EinteilungCount(), 1);
    // Codes 9 and 16 both count as shelves, while the glass shelf of code 90 goes to its own
    // counter and is missing here.
    EXPECT_EQ(list.GetBoedenCount(), 2);
    EXPECT_EQ(list.GetGlasfachbodenCount(), 1);
    EXPECT_EQ(list.GetBoden(1), 3) << "the wire shelf is searched before the shelf";
    EXPECT_EQ(list.GetBoden(2), 2);
    // The answer 1 is the fallback, and row 1 is the half division here. A caller has to keep n
    // within GetBoedenCount, as the result alone does not tell a shelf from the fallback.
    EXPECT_EQ(list.GetBoden(3), 1) << "beyond the shelf count";
    EXPECT_FALSE(list.HasBeleuchtung());

    AddRows(list, {5});
    EXPECT_EQ(list.GetLampeSet(), 0) << "the counts are those of the last Analyse";
    list.Analyse();
    // Code 49 with description 13 is a set of two lamps, so one piece gives 2.
    EXPECT_EQ(list.GetLampeSet(), 2);
    EXPECT_TRUE(list.HasBeleuchtung());
    EXPECT_EQ(list.GetBoedenCount(), 2) << "counted afresh, not added to";
}

TEST(ZubehoerTesk3Analyse, TheFirstTwoMiddleSidesAreKeptAndANewAnalyseStartsAgain) {
    const test::CatalogueScope catalogue(Tesk3ZubLines({Name(76), Name(46), Name(46), Name(9)}));
    CZubehoerTesk3 list;
    // The entries are, in order, the shelf, a middle side of code 46, one of code 76 and another
    // of 46. The IDs hold row numbers in entry order, so they become 2 and 1, and row 3 comes too
    // late to be kept.
    AddRows(list, {4, 2, 1, 3});
    list.Analyse();
    EXPECT_EQ(list.mittelseite1ID, 2);
    EXPECT_EQ(list.mittelseite2ID, 1);

    // DeleteZub takes the position in the list. The first call removes row 1, row 3 moves up to
    // position 3, and the second call removes that, leaving rows 4 and 2.
    list.DeleteZub(3);
    list.DeleteZub(3);
    list.Analyse();
    EXPECT_EQ(list.mittelseite1ID, 2);
    EXPECT_EQ(list.mittelseite2ID, 0) << "no second middle side left over from the last run";

    CZubehoerTesk3 copy;
    // The copy must run its own Analyse before its counters can be read.
    copy.GetCopy(&list);
    EXPECT_EQ(copy.GetBoedenCount(), 0) << "a copy takes the entries, not the counts";
    copy.Analyse();
    EXPECT_EQ(copy.GetBoedenCount(), 1);
}

// ---- Lookups ---------------------------------------------------------------------------------------------

TEST(ZubehoerTesk3Lookups, TheNthEntryFollowsTheSearchOrderAndElseAnswers1) {
    const test::CatalogueScope catalogue(Tesk3ZubLines({
        Name(34, 17),  // 1 drawer insert, glass front
        Name(34, 5),   // 2 drawer insert
        Name(86),      // 3 cabinet division
        Name(72),      // 4 combination drawer insert
        Name(43),      // 5 corner shelf with rail
        Name(44),      // 6 corner shelf
        Name(24),      // 7 clothes rail
        Name(11),      // 8 function rod
        Name(1),       // 9 half division
        Name(24),      // 10 clothes rail
    }));
    CZubehoerTesk3 list;
    // Row 2 is entered before row 1 on purpose: the drawer lookup still has to answer the glass
    // front of row 1 first, which proves that the search order wins over the entry order. Entries
    // of equal rank, such as clothes rails 7 and 10, keep their list order.
    AddRows(list, {2, 1, 3, 4, 5, 6, 7, 8, 9, 10});
    list.Analyse();
    struct Case {
        const char* name;
        std::int32_t (CZubehoerTesk3::*lookup)(std::int32_t) const;
        std::vector<std::int32_t> rows;  // for n = 1, 2, ...; then 1 for the next n
    };
    // For the drawers, n = 1 is row 4 (code 72), n = 2 row 3 (code 86), n = 3 row 1 (code 34 with
    // description 17) and n = 4 row 2 (the other 34).
    const Case cases[] = {
        {"drawers: 72, 86, 34 with 17, 34", &CZubehoerTesk3::GetSchubkaesten, {4, 3, 1, 2}},
        {"corner shelves: 44, then 43", &CZubehoerTesk3::GetEckBoden, {6, 5}},
        {"clothes rails", &CZubehoerTesk3::GetKleiderstange, {7, 10}},
        {"function rod", &CZubehoerTesk3::GetFunktionsStange, {8}},
        {"half division", &CZubehoerTesk3::Get12Einteilung, {9}},
    };
    for (const Case& c : cases) {
        const auto count = static_cast<std::int32_t>(c.rows.size());
        for (std::int32_t n = 1; n <= count; ++n)
            EXPECT_EQ((list.*c.lookup)(n), c.rows[n - 1]) << c.name << " " << n;
        // One past the end and 0 both give the fallback 1. For the drawers 1 is also the true
        // answer for n = 3, so the value does not mark a miss.
        EXPECT_EQ((list.*c.lookup)(count + 1), 1) << c.name;
        EXPECT_EQ((list.*c.lookup)(0), 1) << c.name;
    }
}

TEST(ZubehoerTesk3Lookups, CornerShelvesAndShelvesStopAtTheirCountsFromTheLastAnalyse) {
    const test::CatalogueScope catalogue(Tesk3ZubLines({Name(44), Name(71), Name(9)}));
    CZubehoerTesk3 list;
    AddRows(list, {1, 2, 3});
    EXPECT_EQ(list.GetEckBoden(1), 1) << "no Analyse yet: no corner shelf counted";
    list.Analyse();
    EXPECT_EQ(list.GetEckBoden(1), 1);
    EXPECT_EQ(list.GetBoedenCount(), 1) << "a trouser pull-out is no shelf";
    EXPECT_EQ(list.GetBoden(1), 3);
    // Only one shelf was counted, so n = 2 gets the fallback.
    EXPECT_EQ(list.GetBoden(2), 1);
}

TEST(ZubehoerTesk3Lookups, FirstEntriesAndIntermediateShelvesByWidth) {
    const test::CatalogueScope catalogue(Tesk3ZubLines({
        Name(81),                                  // 1 TV shelf set
        Name(23),                                  // 2 clothes lift
        Name(80),                                  // 3 TV bracket
        Name(23),                                  // 4 clothes lift
        {{"Zubehoername", 45}, {"BreiteN", 50}},   // 5 intermediate shelf, 50 cm
        {{"Zubehoername", 45}, {"BreiteN", 100}},  // 6 intermediate shelf, 100 cm
        Name(33),                                  // 7 desk top
    }));
    CZubehoerTesk3 list;
    // No Analyse follows: the lookups here read the entries directly. Row 5 is entered twice,
    // which makes two intermediate shelves of width 50.
    AddRows(list, {4, 2, 1, 3, 5, 6, 5});
    EXPECT_EQ(list.GetKleiderliftID(), 4) << "the first entry, not the first row";
    EXPECT_EQ(list.GetRegalSetTvID(), 1);
    EXPECT_EQ(list.GetTVHalterungID(), 3);
    // These first-entry lookups answer 0 when nothing matches, unlike the n-th lookups with their
    // 1.
    EXPECT_EQ(list.GetSchreibplattenID(), 0);
    EXPECT_EQ(list.GetBoedenZwischenCount(50), 2);
    EXPECT_EQ(list.GetBoedenZwischenCount(100), 1);
    // Width 0 is compared like any other width and does not stand for all intermediate shelves.
    EXPECT_EQ(list.GetBoedenZwischenCount(0), 0);
    AddRows(list, {7});
    EXPECT_EQ(list.GetSchreibplattenID(), 7);
}

TEST(ZubehoerTesk3Lookups, AnEntryOutsideTheTableIsARangeError) {
    const test::CatalogueScope catalogue(Tesk3ZubLines({Name(9)}));
    // With a single row in the table, 0 and 2 lie just outside its range on either side and 13001
    // far beyond it.
    for (const std::int32_t row : {0, 2, 13001}) {
        CZubehoerTesk3 list;
        // AddZub takes the bad row without complaint; the error comes when a method looks the row
        // up. The valid row 1 stands first, so each method has to reach the second entry to throw.
        AddRows(list, {1, row});
        EXPECT_THROW(list.Analyse(), ERangeError) << row;
        EXPECT_THROW(list.GetSchubkaesten(1), ERangeError) << row;
        EXPECT_THROW(list.GetKleiderliftID(), ERangeError) << row;
        EXPECT_THROW(list.GetBoedenZwischenCount(50), ERangeError) << row;
    }
}

TEST(ZubehoerTesk3Lookups, ConvertStaerkeKnowsOnly22And18) {
    // The codes are kept as int so that bare numbers such as 7 and 255 can be tried as well. Every
    // code but the two thicknesses gives 0, TZBStaerke16 included.
    const std::pair<int, std::int32_t> cases[] = {{TZBStaerke22, 22},
                                                  {TZBStaerke18, 18},
                                                  {TZBStaerke16, 0},
                                                  {TZBNotSet, 0},
                                                  {TZBBettbreite160, 0},
                                                  {7, 0},
                                                  {255, 0}};
    for (const auto& [code, mm] : cases)
        EXPECT_EQ(CZubehoerTesk3::ConvertStaerke(static_cast<TTesk3ZubehoerBeschreibung>(code)), mm) << code;
}

// ---- Stored block ----------------------------------------------------------------------------------------

class ZubehoerTesk3Block : public ::testing::Test {
protected:
    // Calls the member load, which keeps entries whose row is not found, so that the tests can see
    // their zIndex of 0.
    static bool Load(CZubehoerTesk3& list, const Bytes& bytes) {
        return test::RamRead(bytes, [&](TFile& f) { return list.load(f); });
    }
    // One stored entry of an older block: its series, texts and kind.
    struct Stored {
        TModellReihe series;
        std::string modell, artikel;
        std::int32_t art;
    };
    // A block of version 2 or 3: the base block, then ShortStrings and the kind block of each entry.
    static Bytes Older(std::uint8_t version, const std::vector<Stored>& entries) {
        // The base entries carry row 0, so any row number seen after loading was found through the
        // texts. The 7 is the yPos, checked after loading to show that the base block was read
        // too.
        CZubBasis base;
        for (const Stored& e : entries) base.AddZub(0, 1, 7, e.series);
        return test::RamWritten([&](TFile& f) {
            // The order is fixed: version byte, the whole base block with all entries, and only
            // then the texts and kinds, entry by entry in the same order.
            bool ok = f.PutByte(version) && base.save(f);
            for (const Stored& e : entries)
                ok = ok && f.PutShortStringBytes(e.modell) && f.PutShortStringBytes(e.artikel) &&
                     f.SaveEnumBlock(1, e.art);
            return ok;
        });
    }

    // Tesk3 rows 1, 2 and 4 share their texts; the kind singles out row 2, and rows 1 and 4 are
    // equal even in that. Shared row 1 repeats the same texts, so a search in the wrong table
    // finds a row too, but a different one.
    void SetUp() override { catalogue.Publish(kRows); }

    // Tesk3 rows 1 to 4, shared rows 1 to 3.
    static constexpr const char* kRows =
        "tesk3zub Modellnummer=T9 Artikelnummer=FB-50 Zubehoername=9 Art=6 BreiteN=50\n"
        "tesk3zub Modellnummer=T9 Artikelnummer=FB-50 Zubehoername=9 Art=19 BreiteN=50\n"
        "tesk3zub Modellnummer=Höhe Artikelnummer=\"K 1\" Zubehoername=24 Art=6\n"
        "tesk3zub Modellnummer=T9 Artikelnummer=FB-50 Zubehoername=9 Art=6 BreiteN=50\n"
        "zub Modellnummer=T9 Artikelnummer=FB-50 Zubehoername=9\n"
        "zub Modellnummer=M1 Artikelnummer=LED Zubehoername=54\n"
        "zub Modellnummer=M1 Artikelnummer=LED Zubehoername=54\n";

    test::RamDriveScope drive_;
    test::CatalogueScope catalogue;
};

TEST_F(ZubehoerTesk3Block, EntriesRoundTripByteIdenticallyAndAreFoundByTextsAndKind) {
    CZubehoerTesk3 list;
    list.AddZub(2, 1, TMRTesk3Modern);
    list.AddZub(3, 1, 5, TMRTesk3Elegant);
    list.AddZub(1, 1, TMRMirek);  // a shared row, of a series outside 1 to 3
    list.AddZub(1, 1, TMRTesk3Classic);
    Bytes bytes;
    // Has to succeed before bytes is used, as the checks below index into it.
    ASSERT_TRUE(test::RoundTripsByteIdentical(list, kCodec, &bytes));
    EXPECT_EQ(bytes[0], kZubehoerTesk3Version);

    CZubehoerTesk3 read;
    ASSERT_TRUE(Load(read, bytes));
    ASSERT_EQ(read.zubCount, 4);
    EXPECT_EQ(read.Entry(1).zIndex, 2) << "the texts of rows 1, 2 and 4, and the kind of row 2";
    EXPECT_EQ(read.Entry(2).zIndex, 3) << "Windows-1252 texts found again through their stored form";
    EXPECT_EQ(read.Entry(2).yPos, 5);
    EXPECT_EQ(read.Entry(3).zIndex, 1) << "the shared row";
    EXPECT_EQ(read.Entry(4).zIndex, 4) << "of two Tesk3 rows with equal keys, the later";
    EXPECT_EQ(read.Entry(4).Modellreihe, TMRTesk3Classic);

    // The last entry: "T9" and "FB-50" as UnicodeStrings, then the kind block of row 4.
    Bytes tail;
    // Each string is its length in characters as four bytes, then two bytes per character without
    // a terminator. The tail is thus 8 bytes for T9, 14 for FB-50 and 5 for the kind, 27 in all.
    le::Append<std::int32_t>(tail, 2);
    for (const char c : std::string("T9")) le::Append<std::uint16_t>(tail, static_cast<std::uint16_t>(c));
    le::Append<std::int32_t>(tail, 5);
    for (const char c : std::string("FB-50")) le::Append<std::uint16_t>(tail, static_cast<std::uint16_t>(c));
    tail.push_back(1);
    le::Append<std::int32_t>(tail, 6);
    // Keeps the start of the slice below inside the block.
    ASSERT_GT(bytes.size(), tail.size());
    EXPECT_EQ(Bytes(bytes.end() - static_cast<std::ptrdiff_t>(tail.size()), bytes.end()), tail);
}

TEST_F(ZubehoerTesk3Block, AChangedKindLosesATesk3EntryWhileASharedOneIsFoundByItsTexts) {
    CZubehoerTesk3 list;
    list.AddZub(4, 1, TMRTesk3Classic);
    list.AddZub(3, 1, TMRTesk3Classic);
    list.AddZub(3, 1, TMRZenta6);  // shared row 3
    // The block must be written before the catalogue is published anew, because save takes the
    // texts and kinds from the rows as they are now.
    const Bytes bytes = test::RamWritten([&](TFile& f) { return list.save(f); });

    // The catalogue changes: the shelves of kind 6 become kind 7, the shared lamp changes its name code.
    catalogue.Publish(
        "tesk3zub Modellnummer=T9 Artikelnummer=FB-50 Zubehoername=9 Art=7 BreiteN=50\n"
        "tesk3zub Modellnummer=Höhe Artikelnummer=\"K 1\" Zubehoername=24 Art=6\n"
        "zub Modellnummer=M1 Artikelnummer=LED Zubehoername=92\n");
    CZubehoerTesk3 read;
    ASSERT_TRUE(Load(read, bytes));
    ASSERT_EQ(read.zubCount, 3) << "an entry not found again stays in the list";
    // The texts of the first entry still exist, but only with kind 7, and a Tesk3 entry needs the
    // kind to match as well.
    EXPECT_EQ(read.Entry(1).zIndex, 0);
    // The row moved from 3 to 2 in the new catalogue; the stored texts and kind lead to its new
    // place.
    EXPECT_EQ(read.Entry(2).zIndex, 2);
    // Shared row 3 is now row 1. Its name code went from 54 to 92, which plays no part in the
    // search.
    EXPECT_EQ(read.Entry(3).zIndex, 1);

    CZubehoerTesk3 loaded;
    ASSERT_TRUE(test::RamRead(bytes, [&](TFile& f) { return ZubListElementLoad(loaded, f); }));
    // The lost first entry is removed and the rest move up, so row 2 now stands at position 1
    // instead of 2.
    ASSERT_EQ(loaded.zubCount, 2) << "an element's load drops it";
    EXPECT_EQ(loaded.Entry(1).zIndex, 2);
}

TEST_F(ZubehoerTesk3Block, OlderVersionsReadShortStrings) {
    // The second entry tells the versions apart: its texts are in both tables, so version 2 finds
    // Tesk3 row 4, the later of the equal rows 1 and 4, and version 3 finds shared row 1. The last
    // entry matches nowhere and keeps row 0 without failing the load.
    const std::vector<Stored> entries = {
        {TMRTesk3Classic, "T9", "FB-50", 19},
        {TMRZenta6, "T9", "FB-50", 6},  // a shared row's texts
        {TMRTesk3Elegant, "H\xF6he", "K 1", 6},
        {TMRTesk3Classic, "T9", "GONE", 6},
    };
    struct Case {
        std::uint8_t version;
        std::vector<std::int32_t> rows;
    };
    const Case cases[] = {
        // Version 2 kept Tesk3 accessories only: every entry is searched in the Tesk3 table.
        {2, {2, 4, 3, 0}},
        {3, {2, 1, 3, 0}},
    };
    for (const Case& c : cases) {
        CZubehoerTesk3 list;
        ASSERT_TRUE(Load(list, Older(c.version, entries))) << int{c.version};
        ASSERT_EQ(list.zubCount, 4);
        for (std::int32_t i = 1; i <= 4; ++i)
            EXPECT_EQ(list.Entry(i).zIndex, c.rows[static_cast<std::size_t>(i - 1)])
                << "version " << int{c.version} << ", entry " << i;
        EXPECT_EQ(list.Entry(1).yPos, 7);
    }
}

TEST_F(ZubehoerTesk3Block, UnknownVersionsARefusedCountAndEveryTruncationFailCleanly) {
    // A complete base block without entries, so that the version byte in front is the only reason
    // for refusal.
    const Bytes base = test::RamWritten([](TFile& f) { return CZubBasis().save(f); });
    for (const std::uint8_t version : {0, 1, 5}) {
        Bytes bytes{version};
        bytes.insert(bytes.end(), base.begin(), base.end());
        CZubehoerTesk3 list;
        EXPECT_FALSE(Load(list, bytes)) << int{version};
    }
    for (const std::int32_t count : {-1, 41}) {
        Bytes bytes{kZubehoerTesk3Version, 4};
        le::Append<std::int32_t>(bytes, count);
        CZubehoerTesk3 list;
        EXPECT_FALSE(Load(list, bytes)) << count;
        // A refused count must not be left behind in the list, where later loops over the entries
        // would use it.
        EXPECT_EQ(list.zubCount, 0) << count;
    }

    // One Tesk3 entry and one shared entry, so that the cuts fall into the stored data of both
    // sorts.
    CZubehoerTesk3 list;
    list.AddZub(3, 1, TMRTesk3Classic);
    list.AddZub(1, 1, TMRZenta6);
    const std::vector<Stored> entries = {{TMRTesk3Classic, "T9", "FB-50", 6}, {TMRZenta6, "M1", "LED", 0}};
    const Bytes blocks[] = {test::RamWritten([&](TFile& f) { return list.save(f); }), Older(2, entries),
                            Older(3, entries)};
    for (const Bytes& bytes : blocks) {
        // The whole block has to be accepted first; otherwise a reader that refuses everything
        // would pass the truncation check below.
        EXPECT_TRUE(test::RamRead(bytes, kCodec.ReadFresh())) << "version " << int{bytes[0]};
        // Lists the shortened lengths that still load; none may, whichever field the cut falls
        // into.
        EXPECT_EQ(test::AcceptedTruncations(bytes, kCodec.ReadFresh()), std::vector<std::size_t>{})
            << "version " << int{bytes[0]};
    }
}

TEST_F(ZubehoerTesk3Block, AnEntryWithoutItsRowIsARangeErrorBeforeAnythingIsWritten) {
    struct Case {
        std::int32_t row;
        TModellReihe series;
    };
    // Row 0, Tesk3 row 5 and shared row 4: no such rows.
    for (const Case c : {Case{0, TMRTesk3Classic}, Case{5, TMRTesk3Modern}, Case{4, TMRZenta6}}) {
        CZubehoerTesk3 list;
        // A valid entry comes first, so save can only pass by checking all entries before it
        // writes the first one.
        list.AddZub(1, 1, TMRTesk3Classic);
        // Row 4 exists in the Tesk3 table but not in the shared one, which shows that the series
        // decides which table sets the limit.
        list.AddZub(c.row, 1, c.series);
        EXPECT_TRUE(test::RangeErrorBeforeWriting([&](TFile& f) { return list.save(f); })) << c.row;
    }
}

}  // namespace
}  // namespace kv
