// Tests of the catalogue accessory list: the queries against its table of kinds, shelves and lamps, the
// door fields, the conversion of the Tesk3 and Palvo lists, its stored block, and the lighting the
// whole-element builders read from it.
#include "elements/zubehoer/zub_element.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/little_endian.h"
#include "base/runtime_error.h"
#include "base/tfile.h"
#include "catalogue/catalogue_tables.h"
#include "mesh/bodies/element_meshes.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/interior/accessory_builders.h"
#include "mesh/lookups/build_context.h"
#include "support/block_roundtrip.h"
#include "support/catalogue_fixture.h"
#include "support/mesh_kit.h"
#include "support/ram_blocks.h"
#include "support/texture_fixture.h"

namespace kv {
namespace {

using test::Bytes;
using test::Fields;

// Save and load of the accessory list as one value, used by the round trip and truncation checks
// at the end.
const test::BlockCodec<CZubElement> kCodec{ZubListSave<CZubElement>, ZubListLoad<CZubElement>};

// Source lines of master rows: row n is the n-th.
std::string ZubLines(const std::vector<Fields>& rows) {
    std::string lines;
    for (const Fields& row : rows) lines += "zub " + test::FieldsText(row) + "\n";
    return lines;
}

// A master row of a kind, with a description code and a width.
Fields Kind(int kind, int beschreibung = 0, int breite = 0) {
    // The width is the row's BreiteN in centimetres. Codes left out are 0.
    return {{"Zubehoername", kind}, {"Beschreibung", beschreibung}, {"BreiteN", breite}};
}

// One entry of each row, in this order.
void AddRows(CZubElement& list, std::initializer_list<std::int32_t> rows, TModellReihe series = TMRNix) {
    // Adds one entry per row number, with no position given. The order of the arguments is the
    // order of the list, which the searches for the n-th entry depend on.
    for (const std::int32_t row : rows) list.AddZub(row, 1, series);
}

// The first code 0..255 of a set; -1 when it holds none.
int FirstCode(const CodeSet& set) {
    for (int c = 0; c <= 255; ++c)
        if (set.Contains(c)) return c;
    // No valid code is negative, so -1 cannot be mistaken for one; the test below asserts that
    // each rule yields a real code.
    return -1;
}

// ---- The table of kinds ---------------------------------------------------------------------------------

TEST(ZubElementKinds, AnEntryMeetingARuleWeighsItsWeightInItsGroupAndNothingOutsideIt) {
    // A row of every rule, then rows of a rule's kind that miss its description or width. Kind 0 is an
    // accessory of no group.
    std::vector<Fields> rows;
    // What one entry of a row must weigh in a group when the query asks for width breiteN: the
    // rule's weight, or 0 if the row misses the rule.
    struct Expect {
        ZubGruppe gruppe;
        std::int32_t row, breiteN, gewicht;
    };
    std::vector<Expect> expects;
    // Each rule yields a row that meets it, a row of the wrong width if the rule looks at widths,
    // and a row with a description that no rule of the group takes for this kind.
    for (const ZubRegel& regel : kZubRegeln) {
        const int kind = FirstCode(regel.arten);
        const int beschreibung = FirstCode(regel.beschreibungen);
        // Three sorts of width: a rule for any width gets a row of width 0, a rule with a width of
        // its own gets that width, and the remaining ones get 60, the width the queries below ask
        // for.
        const int breite = regel.breite == kJedeBreite ? 0 : 60;
        ASSERT_GE(kind, 0);
        ASSERT_GE(beschreibung, 0);
        rows.push_back(Kind(kind, beschreibung, regel.breite > 0 ? regel.breite : breite));
        // Row numbers count from one, so the size just after adding is the number of the new row.
        const auto row = static_cast<std::int32_t>(rows.size());
        expects.push_back({regel.gruppe, row, 60, regel.gewicht});
        if (regel.breite != kJedeBreite) {
            // A near miss: 5 cm less than the rule's own width, or 45 where the query asks for 60.
            // The weight must be 0 although kind and description fit.
            rows.push_back(Kind(kind, beschreibung, regel.breite > 0 ? regel.breite - 5 : 45));
            expects.push_back({regel.gruppe, static_cast<std::int32_t>(rows.size()), 60, 0});
        }
        // A description of the kind that no rule of the group takes.
        for (int d = 0; d <= 255; ++d) {
            // The other rules of the group have to be searched too. One of them may take this kind
            // with this description, and the entry would then rightly weigh something.
            bool taken = false;
            for (const ZubRegel& other : kZubRegeln)
                taken |= other.gruppe == regel.gruppe && other.arten.Contains(kind) &&
                         other.beschreibungen.Contains(d);
            if (taken) continue;
            rows.push_back(Kind(kind, d, regel.breite > 0 ? regel.breite : breite));
            expects.push_back({regel.gruppe, static_cast<std::int32_t>(rows.size()), 60, 0});
            // One such description per rule is enough. If the group takes all 256 codes, no row is
            // added.
            break;
        }
    }
    rows.push_back(Kind(0));
    const auto none = static_cast<std::int32_t>(rows.size());
    // Loaded only now that the rows are complete; the row numbers noted above refer to this final
    // order.
    const test::CatalogueScope catalogue(ZubLines(rows));

    for (const Expect& e : expects) {
        SCOPED_TRACE("group " + std::to_string(static_cast<int>(e.gruppe)) + ", row " +
                     std::to_string(e.row));
        CZubElement list;
        AddRows(list, {e.row});
        // The same weight is asked for in three ways: for the row itself, as the sum over a list
        // of one entry, and by a search, which answers the row if it weighs something and 0 if
        // not.
        EXPECT_EQ(CZubElement::Gewicht(e.gruppe, e.row, e.breiteN), e.gewicht);
        EXPECT_EQ(list.Count(e.gruppe, e.breiteN), e.gewicht);
        EXPECT_EQ(list.ID(e.gruppe, 1, e.breiteN), e.gewicht > 0 ? e.row : 0);
        // Two more entries of the same row make three, so a weight of 2 would count 6. Equal
        // entries are not merged.
        AddRows(list, {e.row, e.row});
        EXPECT_EQ(list.Count(e.gruppe, e.breiteN), 3 * e.gewicht) << "every entry counts";
    }
    CZubElement list;
    AddRows(list, {none});
    // An entry of kind 0 must stay out of each group, so none of them takes in a kind it has no
    // rule for.
    for (std::size_t g = 0; g < kZubGruppeCount; ++g) EXPECT_EQ(list.Count(static_cast<ZubGruppe>(g), 60), 0);
}

TEST(ZubElementKinds, EveryGroupHasARuleAndEveryLampKindIsLighting) {
    for (std::size_t g = 0; g < kZubGruppeCount; ++g) {
        int rules = 0;
        // The comparison adds 1 for each rule of the group. A group left at 0 could never count
        // anything.
        for (const ZubRegel& regel : kZubRegeln) rules += regel.gruppe == static_cast<ZubGruppe>(g);
        EXPECT_GT(rules, 0) << "group " << g;
    }
    for (const ZubGruppe gruppe : kLampGruppen) {
        bool lighting = false;
        for (const ZubRegel& regel : kZubRegeln) {
            if (regel.gruppe != gruppe) continue;
            for (const ZubRegel& licht : kZubRegeln)
                lighting |=
                    licht.gruppe == ZubGruppe::Beleuchtung && licht.arten.Contains(FirstCode(regel.arten));
        }
        EXPECT_TRUE(lighting) << "every lamp kind is lighting, group " << static_cast<int>(gruppe);
    }
}

// ---- Queries by name ------------------------------------------------------------------------------------

TEST(ZubElementQueries, ShelvesCountByTheirWeightAndAreFoundByTheShelfTheyHold) {
    // The three rows hold 1, 2 and 5 shelves, which gives the 8 counted below.
    const test::CatalogueScope catalogue(ZubLines({Kind(9), Kind(78), Kind(81)}));
    CZubElement list;
    AddRows(list, {1, 2, 3});
    EXPECT_EQ(list.GetFachboedenCount(), 8);
    struct Case {
        std::int32_t nr, row;
    };
    // The search runs through the shelves, not the entries: shelf 1 is in row 1, shelves 2 and 3
    // in row 2, shelves 4 to 8 in row 3. Shelf 9 is past the last and gives 0, while 0 is taken as
    // the first.
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{3, 2}, Case{4, 3}, Case{8, 3}, Case{9, 0}})
        EXPECT_EQ(list.GetFachBodenID(c.nr), c.row) << "shelf " << c.nr;
}

TEST(ZubElementQueries, TheNthFormTakesOneOrLessAsTheFirstAndAnswers0BeyondTheLast) {
    const test::CatalogueScope catalogue(ZubLines({Kind(27), Kind(96), Kind(1), Kind(51), Kind(51)}));
    CZubElement list;
    AddRows(list, {1, 2, 3, 4, 5});
    // Rows 2 and 3 are of different kinds, 96 and 1, but belong to one group. The n-th form counts
    // only entries of the group, so its first is entry 2 of the list.
    EXPECT_EQ(list.Get12EinteilungCount(), 2);
    EXPECT_EQ(list.Get12EinteilungID(0), 2);
    EXPECT_EQ(list.Get12EinteilungID(1), 2);
    EXPECT_EQ(list.Get12EinteilungID(2), 3);
    EXPECT_EQ(list.Get12EinteilungID(3), 0);
    // Rows 4 and 5 are of the same kind, and the two queries tell them apart only by their order
    // in the list.
    EXPECT_EQ(list.GetMittelseiteID1(), 4);
    EXPECT_EQ(list.GetMittelseiteID2(), 5);
    EXPECT_EQ(list.GetKleiderStangenID(-5), 1);
    // No entry of this group is in the list, so even the first is 0.
    EXPECT_EQ(list.GetSchreibplattenID(), 0);
}

TEST(ZubElementQueries, KindsSharedByGroupsAnswerEachGroupByItsOwnRule) {
    const test::CatalogueScope catalogue(ZubLines({
        Kind(184),         // 1 cabinet division
        Kind(38, 0, 50),   // 2 drawer, 50 cm
        Kind(178, 0, 45),  // 3 drawer insert, 45 cm
        Kind(29, 60),      // 4 tie rack, description 60
        Kind(29, 59),      // 5 tie rack, description 59
        Kind(29, 7),       // 6 tie rack, another description
        Kind(213, 146),    // 7 L divider with a shelf on the right
        Kind(214, 146),    // 8 T divider
        Kind(50, 0, 60),   // 9 shelf of a 60 cm division
    }));
    struct Case {
        const char* name;
        std::initializer_list<std::int32_t> rows;
        // A pointer to the member function, so that one loop can run different queries over
        // different lists.
        std::int32_t (CZubElement::*query)() const;
        std::int32_t expected;
    };
    // Several queries read the same rows with different answers. Of the rows 4, 5 and 6, all of
    // kind 29, one query counts three, the next two because it leaves out description 60, and the
    // last only the one with description 59.
    const Case cases[] = {
        {"drawers leave the division out", {1, 2, 3}, &CZubElement::GetSchubkaestenCount, 2},
        {"the division alone", {1, 2, 3}, &CZubElement::GetSchrankEinteilungCount, 1},
        {"tie and belt racks", {4, 5, 6}, &CZubElement::GetKrawattenGuertelCount, 3},
        {"tie racks but description 60", {4, 5, 6}, &CZubElement::GetKrawattenhalterCount, 2},
        {"swivel tie racks: description 59", {4, 5, 6}, &CZubElement::GetKrawattenhalterschwenkCount, 1},
        {"L and T dividers", {7, 8}, &CZubElement::GetTLEinteilungLinksCount, 2},
        {"L dividers with a shelf on the right", {7, 8}, &CZubElement::GetTLEinteilungRechtsCount, 1},
        {"inserts", {1, 2, 3}, &CZubElement::GetSchubkasteneinsatz_reliCount, 1},
    };
    for (const Case& c : cases) {
        CZubElement list;
        AddRows(list, c.rows);
        // The parentheses around list.*c.query are required, because a call binds more tightly
        // than the .* operator.
        EXPECT_EQ((list.*c.query)(), c.expected) << c.name;
    }
    CZubElement list;
    // Row 3 stands before row 2, so the answers show that the search follows the list and not the
    // row numbers. The numbers of the drawer search do not match the drawer count: the search also
    // finds the division, which the count leaves out.
    AddRows(list, {1, 3, 2, 9});
    EXPECT_EQ(list.GetSchubkaestenID(1), 1) << "the drawer search finds the division";
    EXPECT_EQ(list.GetSchubkaestenID(2), 3);
    // Row 3 is skipped for its width of 45 and row 1 for its kind, so row 2 is the first match
    // although it is third in the list.
    EXPECT_EQ(list.GetSchubkaestenID50(1), 2) << "only the 50 cm drawer";
    EXPECT_EQ(list.GetSchubkaestenID50(2), 0);
    // The argument is compared with the row's width: the 60 cm shelf counts for 60 and not for 45.
    EXPECT_EQ(list.GetBoedenZwischenCount(60), 1);
    EXPECT_EQ(list.GetBoedenZwischenCount(45), 0);
}

TEST(ZubElementQueries, LampsCountBySetAndAnyLightingKindIsLighting) {
    const test::CatalogueScope catalogue(ZubLines({
        Kind(54, 17),   // 1 lamp set of two
        Kind(34),       // 2 cornice light
        Kind(194, 53),  // 3 LED set S of two
        Kind(194, 30),  // 4 LED set S of three
        Kind(32, 99),   // 5 clip-on set of a description without lamps
        Kind(27),       // 6 clothes rail
    }));
    struct Case {
        const char* name;
        std::initializer_list<std::int32_t> rows;
        LampKind kind;
        std::int32_t lamps;
        bool lighting;
    };
    // The description decides how many lamps a set holds: 53 stands for two and 30 for three,
    // which makes the 5 of the S sets. Lighting depends on less: row 5 adds no lamp, yet its kind
    // is still lighting.
    const Case cases[] = {
        {"a set of two", {1}, LampKind::Lampenset, 2, true},
        {"the cornice light", {2, 6}, LampKind::Oberkranz, 1, true},
        {"two S sets", {3, 4}, LampKind::LampeSSetLED, 5, true},
        {"the S sets are no T sets", {3, 4}, LampKind::LampeTSetLED, 0, true},
        {"lighting without lamps", {5}, LampKind::AufsteckLampenset, 0, true},
        {"no lighting", {6}, LampKind::Lampenset, 0, false},
    };
    for (const Case& c : cases) {
        CZubElement list;
        AddRows(list, c.rows);
        // Asked through the interface that the list shares with other accessory sources, since
        // this is how code that does not know the list class reads it.
        const AccessorySource& source = list;
        EXPECT_EQ(source.LampCount(c.kind), c.lamps) << c.name;
        EXPECT_EQ(source.HasBeleuchtung(), c.lighting) << c.name;
    }
    CZubElement list;
    AddRows(list, {3, 4});
    // The query by name must agree with LampCount for the same entries.
    EXPECT_EQ(list.GetLampeSSetLED(), 5);
}

TEST(ZubElementQueries, AnEntryWithoutAMasterRowIsARangeError) {
    const test::CatalogueScope catalogue(ZubLines({Kind(27)}));
    // Row 0 is no row, 2 is just past the only one, and 13001 is far beyond the table.
    for (const std::int32_t row : {0, 2, 13001}) {
        CZubElement list;
        // The good entry comes first and is a clothes rail, so neither query may stop there: both
        // have to reach the second entry and throw, not skip it.
        AddRows(list, {1, row});
        EXPECT_THROW(list.GetKleiderStangenCount(), ERangeError) << row;
        EXPECT_THROW(list.HasBeleuchtung(), ERangeError) << row;
    }
}

// ---- The whole-element builders read the list -------------------------------------------------------------

TEST(ZubElementLighting, TheBuildersDrawTheLampsOfTheRealList) {
    const test::TextureTablesScope textures;
    // Builds depend on the build context, so the test starts from its defaults whatever ran
    // before, and resets it again at the end.
    ResetBuildContext();
    // Rows for one, two and three lamps, matching the cases below in order.
    const test::CatalogueScope catalogue(ZubLines({Kind(54, 16), Kind(54, 17), Kind(102, 38)}));
    struct Case {
        std::int32_t row;
        LampKind kind;
        std::int32_t lamps;
    };
    for (const Case& c : {Case{1, LampKind::Lampenset, 1}, Case{2, LampKind::Lampenset, 2},
                          Case{3, LampKind::SchrankbeleuchtungKesp, 3}}) {
        CZubElement list;
        AddRows(list, {c.row});
        // The same number of lamps stated directly, without a list or a table. If both sources
        // give the same mesh, the builder has read the list correctly.
        const FixedAccessories same = FixedAccessories().SetLamps(c.kind, c.lamps);
        ScratchMesh fromList, fromFixed;
        EXPECT_EQ(MakeBeleuchtung(fromList, list, 700, 1900, true), c.lamps);
        MakeBeleuchtung(fromFixed, same, 700, 1900, true);
        EXPECT_EQ(test::CountsOf(fromList), test::CountsOf(fromFixed)) << "row " << c.row;
        EXPECT_EQ(test::BoxOf(fromList), test::BoxOf(fromFixed)) << "row " << c.row;
    }

    // The trapezoid body draws its single lamp from the element's list.
    const auto row = test::CatalogueRow<TDataElementArrayEntry>(
        "Artikelname=1 Modellreihe=10 Ausfuehrung=3 Breite=800 Breite2=400 Hoehe=2003 Tiefe=350 Tiefe2=600 "
        "HoeheN=197");
    CZubElement list;
    // Row 1 is the set with a single lamp.
    AddRows(list, {1});
    ScratchMesh fromList, fromFixed, plain;
    TBoundingbox box;
    BuildTrapezkorpus(fromList, row, list, box);
    BuildTrapezkorpus(fromFixed, row, FixedAccessories().SetLamps(LampKind::Lampenset, 1), box);
    BuildTrapezkorpus(plain, row, FixedAccessories(), box);
    EXPECT_EQ(test::CountsOf(fromList), test::CountsOf(fromFixed));
    // Equal counts would also come out if neither body had drawn a lamp. Having more polygons than
    // the body without accessories proves that one was drawn.
    EXPECT_GT(fromList->polygonCount, plain->polygonCount);
    ResetBuildContext();
}

// ---- Door fields ------------------------------------------------------------------------------------------

class ZubElementTuerfelder : public ::testing::Test {
protected:
    // Master rows: 1 a door field, 2 a shelf. Palvo rows: 1 a door field, 2 another Palvo accessory.
    const test::CatalogueScope catalogue{ZubLines({Kind(kZubArtTuerfeld), Kind(9)}) +
                                         "palvozub Zubehoername=28\npalvozub Zubehoername=20\n"};

    // Door fields (row 1) with these numbers, a shelf (row 2) numbered 3 between the first two.
    void AddFields(CZubElement& list, const std::vector<std::int32_t>& numbers) {
        // With the numbers 2, 5, 5 the list becomes: entry 1 field 2, entry 2 the shelf, entries 3
        // and 4 both field 5. From the second number on, a field's entry number is therefore one
        // higher than its place among the fields.
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            list.AddZub(1, 1, numbers[i], TMRAmbrix);
            if (i == 0) list.AddZub(2, 1, 3, TMRAmbrix);
        }
    }
    // A door field keeps its number in yPos. Fields are recognised by index 1, their master row,
    // which leaves the shelf out.
    static std::vector<std::int32_t> Numbers(const CZubElement& list) {
        std::vector<std::int32_t> numbers;
        for (std::int32_t i = 1; i <= list.zubCount; ++i)
            if (list.Entry(i).zIndex == 1) numbers.push_back(list.Entry(i).yPos);
        return numbers;
    }
};

// Numbers above zero are replaced by their rank, equal ones staying equal. Fields numbered 0 then
// get numbers of their own after the highest, and negative numbers are left alone.
TEST_F(ZubElementTuerfelder, SortClosesTheGapsAndNumbersTheUnnumberedLast) {
    struct Case {
        std::vector<std::int32_t> before, after;
    };
    // In the first case 2 becomes 1, both 5s become 2, and the 0 becomes 3. In the last case the 0
    // has to be numbered after the gaps are closed: one more than 2147483647 would overflow, while
    // one more than the closed-up 2 is 3.
    const Case cases[] = {
        {{2, 5, 0, 5}, {1, 2, 3, 2}},
        {{0, 0}, {1, 2}},
        {{-1, 3, 0}, {-1, 1, 2}},
        {{1, 2, 3}, {1, 2, 3}},
        {{2147483647, 0, 1000000}, {2, 3, 1}},
    };
    for (const Case& c : cases) {
        CZubElement list;
        AddFields(list, c.before);
        list.SortTuerfelder();
        EXPECT_EQ(Numbers(list), c.after) << ::testing::PrintToString(c.before);
        EXPECT_EQ(list.Entry(2).yPos, 3) << "the shelf keeps its position";
    }
}

TEST_F(ZubElementTuerfelder, EntryFindsTheFirstFieldOfANumberAndElseAnswers1) {
    CZubElement list;
    AddFields(list, {2, 5, 5});
    // Entries 3 and 4 both carry number 5, and the first is answered.
    EXPECT_EQ(list.GetTuerfeldEntry(5), 3);
    EXPECT_EQ(list.GetTuerfeldEntry(2), 1);
    EXPECT_EQ(list.GetTuerfeldEntry(3), 1) << "the shelf numbered 3 is no door field";
    // The answer 1 for a number that is not there is also the entry of field 2, so a caller cannot
    // tell the two apart from the result.
    EXPECT_EQ(list.GetTuerfeldEntry(4), 1);
}

// The series of an entry decides which table its index is read in. Index 1 is a door field in both
// tables here, whereas index 2 is a shelf in one and an accessory of another kind in the other.
TEST_F(ZubElementTuerfelder, PalvoEntriesCountByThePalvoTable) {
    CZubElement list;
    AddFields(list, {1, 2});
    // The second argument is a number of pieces: this adds two entries, each counting as one
    // field.
    list.AddZub(1, 2, TMRPalvo);    // Palvo door fields
    list.AddZub(2, 1, TMRWennsby);  // a Palvo accessory of another kind
    list.AddZub(1, 1, TMRZenta4);   // a series of the family whose entries count by the master table
    EXPECT_EQ(list.GetTuerfeldCount(), 2 + 2 + 1);
    // The Palvo table has two rows, so index 3 has none, and the count throws rather than pass
    // over the entry.
    list.AddZub(3, 1, TMRZenta3);
    EXPECT_THROW(list.GetTuerfeldCount(), ERangeError) << "a Palvo row the table does not hold";
}

TEST(ZubElementTuerfelderAusPalvo, AConvertedPalvoListCountsItsFieldsByTheirMasterRows) {
    // Master row 1 is the Palvo door field (old index 6); Palvo rows 1..5 are shelves, 6 the door field.
    std::string palvo;
    for (int i = 1; i <= 5; ++i) palvo += "palvozub Zubehoername=4\n";
    palvo += "palvozub Zubehoername=28\n";
    // The master row carries the old index 6 and a Palvo series, and this pair is what Convert
    // searches for. Its own row number is 1, deliberately different from 6.
    const test::CatalogueScope catalogue(
        ZubLines({{{"AltNummer", 6}, {"Modellreihe", 5}, {"Zubehoername", kZubArtTuerfeld}}}) + palvo);
    CZubBasis felder;
    // Two door fields under their Palvo index, both still without a number.
    felder.AddZub(6, 2, 0, TMRPalvo);
    CZubElement list;
    list.Convert(felder, ZubTabelle::PalvoZubehoer);
    ASSERT_EQ(list.Entry(1).zIndex, 1);
    // Read through the Palvo table, index 1 would be a shelf and the fields would not count.
    EXPECT_EQ(list.GetTuerfeldCount(), 2);
    // Both fields had number 0, so they become 1 and 2 in list order, and field 2 is entry 2.
    list.SortTuerfelder();
    EXPECT_EQ(list.GetTuerfeldEntry(2), 2);
}

// ---- Conversion -------------------------------------------------------------------------------------------

TEST(ZubElementConvert, Tesk3EntriesOfSeries1To3TakeTheFirstRowOfTheirOldIndex) {
    const test::CatalogueScope catalogue(ZubLines({
        {{"AltNummer", 5}},
        {{"AltNummer", 7}},
        {{"AltNummer", 7}},
    }));
    // Four entries for the four outcomes: two of series in the Tesk3 table, one of another series,
    // and one whose old index has no master row.
    CZubBasis tesk3;
    tesk3.AddZub(7, 1, 4, TMRTesk3Classic);
    tesk3.AddZub(7, 1, TMRTesk3Elegant);
    tesk3.AddZub(7, 1, TMRFennor);       // not of the Tesk3 table
    tesk3.AddZub(8, 1, TMRTesk3Modern);  // no row of that old index
    // Position and box are set on the first entry to show that conversion changes the index and
    // carries the rest over.
    tesk3.Entry(1).boundingbox = test::MakeBox(1, 2, 3, 4, 5, 6);
    CZubElement list;
    // Three entries from before. The count of 4 afterwards shows that Convert replaces the
    // contents and does not append.
    list.AddZub(1, 3, TMRNix);
    list.Convert(tesk3, ZubTabelle::Tesk3Zubehoer);
    ASSERT_EQ(list.zubCount, 4);
    // Old index 7 is found in rows 2 and 3, and the first of them is taken. The Fennor entry and
    // the one without a row keep their old index, 7 and 8.
    const std::int32_t expected[] = {2, 2, 7, 8};
    for (std::int32_t i = 1; i <= 4; ++i) EXPECT_EQ(list.Entry(i).zIndex, expected[i - 1]) << "entry " << i;
    EXPECT_EQ(list.Entry(1).yPos, 4);
    EXPECT_EQ(list.Entry(1).boundingbox, tesk3.Entry(1).boundingbox);
    EXPECT_EQ(tesk3.Entry(1).zIndex, 7) << "the source list is left as it was";
}

// Here the series of the master row restricts the search, not that of the entry: the first entry
// carries TMRNix and is converted all the same.
TEST(ZubElementConvert, PalvoEntriesTakeTheFirstRowOfTheirOldIndexOfAPalvoSeries) {
    const test::CatalogueScope catalogue(ZubLines({
        {{"AltNummer", 7}, {"Modellreihe", 29}},
        {{"AltNummer", 7}, {"Modellreihe", 16}},
        {{"AltNummer", 7}, {"Modellreihe", 5}},
        {{"AltNummer", 9}, {"Modellreihe", 65}},
    }));
    CZubBasis palvo;
    palvo.AddZub(7, 1, TMRNix);
    palvo.AddZub(9, 1, TMRPalvo);
    CZubElement list;
    list.Convert(palvo, ZubTabelle::PalvoZubehoer);
    // Row 1 has the old index 7 but series 29, which is not of the Palvo family. Row 2 is the
    // first that fits, so row 3 is not reached.
    EXPECT_EQ(list.Entry(1).zIndex, 2);
    // The only row with old index 9 is of series 65, so the index stays as it was.
    EXPECT_EQ(list.Entry(2).zIndex, 9) << "only a row of a Palvo series";
}

// ---- Stored block -----------------------------------------------------------------------------------------

class ZubElementBlock : public ::testing::Test {
protected:
    static bool Load(CZubElement& list, const Bytes& bytes) {
        return test::RamRead(bytes, [&](TFile& f) { return list.load(f); });
    }
    // A version-1 block of entries given by their two texts.
    static Bytes Version1(const std::vector<std::pair<std::string, std::string>>& texts) {
        // The block is the version byte, then a base block, then two texts per entry. The base
        // block must hold as many entries as there are pairs of texts, because the texts carry no
        // count of their own. The entries have index 0, so an index after loading can only come
        // from the texts.
        CZubBasis base;
        base.AddZub(0, static_cast<std::int32_t>(texts.size()), 7, TMRFennor);
        Bytes bytes{1};
        const Bytes baseBlock = test::RamWritten([&](TFile& f) { return base.save(f); });
        bytes.insert(bytes.end(), baseBlock.begin(), baseBlock.end());
        for (const auto& [modell, artikel] : texts)
            for (const std::string& text : {modell, artikel}) {
                // A ShortString is one length byte followed by its characters, so a text given
                // here may have at most 255 bytes.
                bytes.push_back(static_cast<std::uint8_t>(text.size()));
                bytes.insert(bytes.end(), text.begin(), text.end());
            }
        return bytes;
    }

    test::RamDriveScope drive_;
    // Rows 1 and 3 have the same two texts, to show which one is found again. Row 4 has a letter
    // outside ASCII in its model number, to test the stored form of the texts.
    const test::CatalogueScope catalogue{
        "zub Modellnummer=F1 Artikelnummer=KS-100 Zubehoername=27\n"
        "zub Modellnummer=F1 Artikelnummer=FB Zubehoername=9\n"
        "zub Modellnummer=F1 Artikelnummer=KS-100 Zubehoername=27\n"
        "zub Modellnummer=Höhe Artikelnummer=\"B 1\" Zubehoername=23\n"};
};

TEST_F(ZubElementBlock, EntriesRoundTripByteIdenticallyAndAreFoundByTheirTexts) {
    CZubElement list;
    // Row 3 is used rather than row 1, because of the two equal rows the search returns the
    // higher: an entry of row 1 would come back as 3.
    AddRows(list, {2, 4, 3}, TMRFennor);
    list.Entry(2).boundingbox = test::MakeBox(0, 1, 2, 3, 4, 5);
    Bytes bytes;
    ASSERT_TRUE(test::RoundTripsByteIdentical(list, kCodec, &bytes));
    EXPECT_EQ(bytes[0], kZubElementVersion);

    CZubElement read;
    ASSERT_TRUE(Load(read, bytes));
    ASSERT_EQ(read.zubCount, 3);
    EXPECT_EQ(read.Entry(1).zIndex, 2);
    EXPECT_EQ(read.Entry(2).zIndex, 4) << "Windows-1252 texts found again through their stored form";
    EXPECT_EQ(read.Entry(2).boundingbox, list.Entry(2).boundingbox);
    EXPECT_EQ(read.Entry(3).zIndex, 3) << "of two rows with equal texts, the higher";
    EXPECT_EQ(read.Entry(3).Modellreihe, TMRFennor);

    // The texts follow the base block as UnicodeStrings: "F1" is two UTF-16 units.
    Bytes tail;
    // Each text is its length in UTF-16 units as 32 bits, then the units with 16 bits each. The
    // two texts of the last entry take 4 + 4 + 4 + 12 = 24 bytes and close the block.
    le::Append<std::int32_t>(tail, 2);
    le::Append<std::uint16_t>(tail, 'F');
    le::Append<std::uint16_t>(tail, '1');
    le::Append<std::int32_t>(tail, 6);
    for (const char c : std::string("KS-100")) le::Append<std::uint16_t>(tail, static_cast<std::uint16_t>(c));
    // Guards the subtraction below, which would otherwise step before the start of the block.
    ASSERT_GT(bytes.size(), tail.size());
    EXPECT_EQ(Bytes(bytes.end() - static_cast<std::ptrdiff_t>(tail.size()), bytes.end()), tail);
}

TEST_F(ZubElementBlock, Version1ReadsShortStringsAndTextsNoLongerThereGiveIndex0) {
    CZubElement list;
    // F6 is the Windows-1252 code of the letter ö. The escape ends there because the h after it is
    // no hexadecimal digit.
    ASSERT_TRUE(Load(list, Version1({{"F1", "FB"}, {"F1", "GONE"}, {"H\xF6he", "B 1"}})));
    ASSERT_EQ(list.zubCount, 3);
    EXPECT_EQ(list.Entry(1).zIndex, 2);
    EXPECT_EQ(list.Entry(2).zIndex, 0) << "not found again, left for the element's load to drop";
    EXPECT_EQ(list.Entry(3).zIndex, 4) << "ShortStrings hold the stored bytes";
    // The position comes from the base block and does not depend on finding the texts.
    EXPECT_EQ(list.Entry(1).yPos, 7);

    CZubElement found;
    // The same block through the function an element uses: the entry with index 0 is taken out,
    // and the third moves up to second place.
    ASSERT_TRUE(test::RamRead(Version1({{"F1", "FB"}, {"F1", "GONE"}, {"H\xF6he", "B 1"}}),
                              [&](TFile& f) { return ZubElementLoad(found, f); }));
    ASSERT_EQ(found.zubCount, 2) << "an element's load drops what was not found again";
    EXPECT_EQ(found.Entry(2).zIndex, 4);
}

TEST_F(ZubElementBlock, AnUnknownVersionFailsAndEveryTruncationFailsCleanly) {
    for (const std::uint8_t version : {0, 3, 4}) {
        Bytes bytes{version};
        // A valid, empty base block follows the version byte, so that nothing but the version can
        // make the load fail.
        const Bytes empty = test::RamWritten([](TFile& f) { return CZubBasis().save(f); });
        bytes.insert(bytes.end(), empty.begin(), empty.end());
        CZubElement list;
        EXPECT_FALSE(Load(list, bytes)) << int{version};
    }
    CZubElement list;
    AddRows(list, {1, 4});
    // Both stored forms are cut at each shorter length: the current one with UTF-16 texts and
    // version 1 with ShortStrings.
    const Bytes blocks[] = {test::RamWritten([&](TFile& f) { return list.save(f); }),
                            Version1({{"F1", "FB"}, {"H\xF6he", "B 1"}})};
    for (const Bytes& bytes : blocks) {
        // The whole block has to load first. Otherwise a loader that refused everything would pass
        // the truncation check.
        EXPECT_TRUE(test::RamRead(bytes, kCodec.ReadFresh())) << "version " << int{bytes[0]};
        EXPECT_EQ(test::AcceptedTruncations(bytes, kCodec.ReadFresh()), std::vector<std::size_t>{})
            << "version " << int{bytes[0]};
    }
}

TEST_F(ZubElementBlock, AnEntryWithoutARowIsARangeErrorBeforeAnythingIsWritten) {
    CZubElement list;
    // The entry without a row comes second, behind a good one. Saving must therefore look up the
    // texts of the whole list before it writes the first byte, or half a block would be left in
    // the file.
    AddRows(list, {1, 0});
    EXPECT_TRUE(test::RangeErrorBeforeWriting([&](TFile& f) { return list.save(f); }));
}

}  // namespace
}  // namespace kv
