// The sort orders of the stored catalogue tables: general full order by branch, Tesk3, Olvena, Tolva2.
#include "catalogue/search/catalogue_order.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/catalogue_fixture.h"

namespace kv {
namespace {

// A field as the order lists name it: "+98" ascending, "+82d" descending.
struct Key {
    // Index into the row's bytes array, where the field begins.
    int offset;
    bool descending;
};

// Splits the list at white space and strips a trailing d before reading the number: "82d" becomes
// offset 82 descending, "98" offset 98 ascending. An empty list gives no keys, which ExpectOrder
// can't take.
std::vector<Key> Keys(const std::string& list) {
    std::vector<Key> keys;
    std::istringstream in(list);
    for (std::string word; in >> word;) {
        const bool down = word.back() == 'd';
        keys.push_back({std::stoi(word.substr(0, word.size() - (down ? 1 : 0))), down});
    }
    return keys;
}

// The 16-bit fields of the rows; every other key is a Byte.
bool IsWide(int offset, const std::vector<int>& wide) {
    for (int w : wide)
        if (w == offset) return true;
    return false;
}

template <typename Row>
void SetKey(Row& row, int offset, int value, const std::vector<int>& wide) {
    // The low byte goes first, as the row stores its 16-bit fields. The second byte is written for
    // wide fields only, because 82, 83 and 84 are keys of one byte each and a wide write would
    // overwrite the neighbour.
    row.bytes[offset] = static_cast<std::uint8_t>(value);
    if (IsWide(offset, wide)) row.bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

// A wide field takes its offset and the next one: 73 covers 73 and 74, and 75 is a key of its own.
// An offset missing here gets its low byte set only.
const std::vector<int> kGeneralWide = {73, 78, 88, 90, 92, 94, 96, 98, 100, 102, 104};
const std::vector<int> kTesk3Wide = {90, 96, 98, 100};

// For every pair of neighbours in the list, the earlier field decides over the later one: a row that is
// greater in the earlier field and less in the later one sorts after the other row (before it when the
// earlier field is descending). Every other offset in candidates must not take part at all.
template <typename Row, typename Compare>
void ExpectOrder(const Row& base, const std::string& list, const std::vector<int>& wide,
                 const std::vector<int>& ignored, Compare compare, const std::string& what) {
    // The list needs at least one key, since keys.back() is read below.
    const std::vector<Key> keys = Keys(list);
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        // Both rows start from the same base, so only the two fields set here can decide.
        Row a = base, b = base;
        // For neighbours 78 and 75, a gets 78 = 2 and 75 = 1, and b the reverse. Greater shows
        // that 78 was asked first; an order with the two swapped would answer Less.
        SetKey(a, keys[i].offset, 2, wide);
        SetKey(a, keys[i + 1].offset, 1, wide);
        SetKey(b, keys[i].offset, 1, wide);
        SetKey(b, keys[i + 1].offset, 2, wide);
        const int expected = keys[i].descending ? kCompareLess : kCompareGreater;
        EXPECT_EQ(compare(a, b), expected)
            << what << ": +" << keys[i].offset << " before +" << keys[i + 1].offset;
        // The swapped call must give the mirrored answer, or a sort and a bisection could disagree
        // about the same two rows.
        EXPECT_EQ(compare(b, a), InvertCompareResult(expected)) << what << ": +" << keys[i].offset;
    }
    // The last field alone decides the way it sorts.
    Row a = base, b = base;
    // The pairs above would still pass if the compare forgot the last key, because there the
    // earlier field decides. So it gets a check of its own.
    SetKey(a, keys.back().offset, 2, wide);
    SetKey(b, keys.back().offset, 1, wide);
    EXPECT_EQ(compare(a, b), keys.back().descending ? kCompareLess : kCompareGreater) << what << ": last key";
    // Setting 7 in one row only must leave the two equal. This proves something only where the
    // base does not already hold 7.
    for (int offset : ignored) {
        Row c = base;
        SetKey(c, offset, 7, wide);
        EXPECT_EQ(compare(c, base), kCompareEqual) << what << ": +" << offset << " takes part";
    }
}

// Takes plain numbers so that loops can pass them. Two rows built from the same numbers compare
// equal until a test sets another field.
TDataElementArrayEntry General(int series, int type) {
    return test::CatalogueRow<TDataElementArrayEntry>("", {{"Modellreihe", series}, {"Artikelname", type}});
}

// Fields that no list of the full order compares.
const std::vector<int> kNeverCompared = {1, 12, 33, 49, 77, 86, 88, 90, 92, 94, 96, 104, 106, 194, 198, 200};

TEST(CatalogueOrderTest, CompareKeyValueAndItsInversion) {
    EXPECT_EQ(CompareKeyValue(1, 2), kCompareLess);
    EXPECT_EQ(CompareKeyValue(2, 2), kCompareEqual);
    EXPECT_EQ(CompareKeyValue(3, 2), kCompareGreater);
    EXPECT_EQ(CompareKeyValue(-1, 0), kCompareLess);
    EXPECT_EQ(InvertCompareResult(kCompareLess), kCompareGreater);
    EXPECT_EQ(InvertCompareResult(kCompareEqual), kCompareEqual);
    EXPECT_EQ(InvertCompareResult(kCompareGreater), kCompareLess);
}

TEST(CatalogueOrderTest, SeriesThenTypeComeFirst) {
    // Type, colour and width are all greater than or equal to those of the other row, yet series
    // 29 before 30 settles it.
    const auto low = test::CatalogueRow<TDataElementArrayEntry>(
        "Modellreihe=29 Artikelname=50 Aussenfarbe=60 BreiteN=300");
    EXPECT_EQ(CompareDataElementFull(low, General(30, 1)), kCompareLess);
    const auto t1 = test::CatalogueRow<TDataElementArrayEntry>("Modellreihe=29 Artikelname=1 Front=200");
    const TDataElementArrayEntry t2 = General(29, 2);
    EXPECT_EQ(CompareDataElementFull(t1, t2), kCompareLess);
    EXPECT_EQ(CompareDataElementFull(t2, t1), kCompareGreater);
}

struct Branch {
    // Each series is combined with each type of its entry, and all those combinations must follow
    // the one list.
    std::vector<int> series;
    std::vector<int> types;
    std::string list;              // after series and type
    std::vector<int> notCompared;  // fields of other lists this one leaves out
};

TEST(CatalogueOrderTest, FullOrderFollowsTheListOfEachBranch) {
    // The leading blank keeps the offsets apart when the tail is appended: without it "73" and
    // "82d" would run together into one number.
    const std::string tail = " 82d 83d 80 84";
    const std::vector<Branch> branches = {
        {{65, 71, 72}, {8, 9, 10, 114}, "78 75 76 98 85 100 102 87 70 81 72 73" + tail, {}},
        {{4, 40, 56}, {1, 33, 114}, "75 76 78 100 85 87 70 98 81 72 73" + tail, {102}},
        {{5, 16, 18, 55, 57}, {1, 33}, "75 76 98 85 78 100 102 87 70 81 72 73" + tail, {}},
        {{31, 32, 33, 35, 36, 61, 67, 73, 76}, {1, 33}, "75 76 78 85 102 87 98 100 70 81 72 73" + tail, {}},
        {{65, 71, 72}, {1, 11, 33, 113}, "75 76 78 100 85 87 70 73 81 72 98" + tail, {102}},
        {{0, 1, 29, 64, 66, 70, 77, 255},
         {0, 1, 32, 34, 141},
         "75 76 78 100 85 102 87 70 81 72 98 73" + tail,
         {}},
        {{29, 64, 66, 70}, {33}, "75 76 78 100 85 102 87 70 81 72 98d" + tail, {73}},
    };
    // Series and type choose the list together: 65 with type 8 starts at 78, 65 with type 1 starts
    // at 75, while 4 keeps one list for types 1, 33 and 114.
    for (const Branch& branch : branches)
        for (int series : branch.series)
            for (int type : branch.types) {
                // A fresh copy for each combination, so that one branch's left-out fields do not
                // carry over to the next, whose list may compare them.
                std::vector<int> ignored = kNeverCompared;
                ignored.insert(ignored.end(), branch.notCompared.begin(), branch.notCompared.end());
                TDataElementArrayEntry base = General(0, type);
                base.SetModellreihe(static_cast<std::uint8_t>(series));  // 255: beyond the source's series
                ExpectOrder(base, branch.list, kGeneralWide, ignored, CompareDataElementFull,
                            "series " + std::to_string(series) + " type " + std::to_string(type));
            }
}

TEST(CatalogueOrderTest, PalvoFamilyPutsTheNarrowerFirstWhateverItsFront) {
    auto narrow =
        test::CatalogueRow<TDataElementArrayEntry>("Modellreihe=5 Artikelname=20 BreiteN=50 Front=9");
    auto wide =
        test::CatalogueRow<TDataElementArrayEntry>("Modellreihe=5 Artikelname=20 BreiteN=100 Front=1");
    EXPECT_EQ(CompareDataElementFull(narrow, wide), kCompareLess);
    // An ordinary series sorts by the front first.
    narrow.SetModellreihe(29);
    // Both rows must change series. With only one changed, 29 against 5 would already give Greater
    // and the front would not be tested.
    wide.SetModellreihe(29);
    EXPECT_EQ(CompareDataElementFull(narrow, wide), kCompareGreater);
}

TEST(CatalogueOrderTest, NumbersCompareByTheirFieldsType) {
    // Smallint sizes are signed: -1 cm sorts before 0.
    TDataElementArrayEntry negative = General(29, 1), zero = General(29, 1);
    negative.SetHoeheN(-1);
    EXPECT_EQ(CompareDataElementFull(negative, zero), kCompareLess);
    // Back to equal heights, so that the width alone has to give the next answer.
    negative.SetHoeheN(0);
    negative.SetBreiteN(-200);
    EXPECT_EQ(CompareDataElementFull(negative, zero), kCompareLess);
    // Words are unsigned: front and description 0x8000 sort after 1.
    TDataElementArrayEntry big = General(29, 1), small = General(29, 1);
    // Read as a signed number, 0x8000 would be -32768 and sort before 1.
    big.SetFront(0x8000);
    small.SetFront(1);
    EXPECT_EQ(CompareDataElementFull(big, small), kCompareGreater);
    // The fronts are made equal, which passes the decision on to the description.
    big.SetFront(1);
    big.SetBeschreibung(0x8000);
    small.SetBeschreibung(1);
    EXPECT_EQ(CompareDataElementFull(big, small), kCompareGreater);
    // Bytes are unsigned.
    big.SetBeschreibung(1);
    // As a signed byte 200 would be -56 and come before 1.
    big.SetAussenfarbe(200);
    small.SetAussenfarbe(1);
    EXPECT_EQ(CompareDataElementFull(big, small), kCompareGreater);
    // In type 33 the widths run from the widest down, also across the sign.
    TDataElementArrayEntry w100 = General(29, 33), wNeg = General(29, 33);
    // Descending puts 100 before -5. Read as unsigned, -5 would be 65531 and would wrongly come
    // first.
    w100.SetBreiteN(100);
    wNeg.SetBreiteN(-5);
    EXPECT_EQ(CompareDataElementFull(w100, wNeg), kCompareLess);
}

TEST(CatalogueOrderTest, MirrorAndDrawerCodesSortDescending) {
    TDataElementArrayEntry two = General(29, 1), one = General(29, 1);
    two.SetSpiegel(13);
    one.SetSpiegel(12);
    EXPECT_EQ(CompareDataElementFull(two, one), kCompareLess);
    // With both mirror codes at 12, the drawer codes decide: 9 comes before 2.
    two.SetSpiegel(12);
    two.SetSchubkasten(9);
    one.SetSchubkasten(2);
    EXPECT_EQ(CompareDataElementFull(two, one), kCompareLess);
}

TEST(CatalogueOrderTest, No73LeavesTheDescriptionOutOfEveryList) {
    // One series from each group of the branch table, crossed with types that pick different lists
    // within a group.
    for (int series : {65, 4, 5, 31, 29})
        for (int type : {8, 1, 33}) {
            TDataElementArrayEntry a = General(series, type), b = General(series, type);
            a.SetBeschreibung(55);
            b.SetBeschreibung(58);
            EXPECT_EQ(CompareDataElementNo73(a, b), kCompareEqual) << series << "/" << type;
            // For series 29 with type 33 the full order leaves out the description as well, so
            // there both compares must call the rows equal. Elsewhere 55 before 58 gives Less.
            const bool type33Ordinary = type == 33 && series == 29;
            EXPECT_EQ(CompareDataElementFull(a, b), type33Ordinary ? kCompareEqual : kCompareLess)
                << series << "/" << type;
            // The rest of the list still decides.
            b.SetZusatz(1);
            // The descriptions still differ, but the equal result above shows they don't count
            // here, so this Less comes from the field just set.
            EXPECT_EQ(CompareDataElementNo73(a, b), kCompareLess) << series << "/" << type;
        }
}

TEST(CatalogueOrderTest, Tesk3SortsOnNineUnsignedKeys) {
    TTesk3DataEntry base;
    // The compare can also be given a number of keys, so a lambda narrows it to the two rows that
    // ExpectOrder passes.
    ExpectOrder(
        base, "108 110 92 93 90 117 118 113 95", kTesk3Wide,
        {0, 11, 32, 69, 94, 96, 98, 100, 102, 111, 112, 114, 115, 116, 119, 121, 129, 136, 139},
        [](const TTesk3DataEntry& r, const TTesk3DataEntry& k) { return Tesk3KeyCompare(r, k); }, "Tesk3");
    TTesk3DataEntry high, low;
    // 0x9000 is negative as a signed 16-bit number and would then sort before 2.
    high.SetFront(0x9000);
    low.SetFront(2);
    EXPECT_EQ(Tesk3KeyCompare(high, low), kCompareGreater);
}

TEST(CatalogueOrderTest, Tesk3PrefixComparesOnlyTheFirstKeys) {
    const auto a = test::CatalogueRow<TTesk3DataEntry>("Modellreihe=1 Aussenfarbe=3 Farbe=9");
    const auto b = test::CatalogueRow<TTesk3DataEntry>("Modellreihe=1 Aussenfarbe=3");
    // The rows differ only in Farbe, the fourth key: three keys see no difference, the fourth
    // finds 9 against nothing set.
    EXPECT_EQ(Tesk3KeyCompare(a, b, 3), kCompareEqual);
    EXPECT_EQ(Tesk3KeyCompare(a, b, 4), kCompareGreater);
    // The number of keys must lie in 1..9; 0 and 10, just outside on either side, throw instead of
    // being clamped.
    EXPECT_THROW(Tesk3KeyCompare(a, b, 0), ERangeError);
    EXPECT_THROW(Tesk3KeyCompare(a, b, 10), ERangeError);
}

TEST(CatalogueOrderTest, OlvenaAndTolva2Orders) {
    // Offsets 108 and 110 lead the Tesk3 and Tolva2 lists but must not count here, so a compare
    // borrowed from those tables would fail.
    ExpectOrder(
        TOlvenaDataEntry{}, "109 92 93 90 116 118 95", kTesk3Wide, {0, 11, 96, 98, 100, 102, 108, 110, 115},
        [](const TOlvenaDataEntry& r, const TOlvenaDataEntry& k) { return OlvenaKeyCompare(r, k); },
        "Olvena");
    // The reverse holds for 109: it is Olvena's first key and must be ignored here.
    ExpectOrder(
        TTolva2DataEntry{}, "108 110 92 93 90 122 114 95", kTesk3Wide,
        {0, 11, 69, 96, 98, 100, 102, 109, 111, 112, 121, 123, 124},
        [](const TTolva2DataEntry& r, const TTolva2DataEntry& k) { return Tolva2KeyCompare(r, k); },
        "Tolva2");
    // Sockel is the sixth key, so a prefix of five finds the rows equal and a prefix of six does
    // not.
    const auto a = test::CatalogueRow<TTolva2DataEntry>("Modellreihe=6 Sockel=3");
    const auto b = test::CatalogueRow<TTolva2DataEntry>("Modellreihe=6");
    EXPECT_EQ(Tolva2KeyCompare(a, b, 5), kCompareEqual);
    EXPECT_EQ(Tolva2KeyCompare(a, b, 6), kCompareGreater);
}

TEST(CatalogueOrderTest, FirstUnsortedRowNamesTheRowThatSortsBeforeItsPredecessor) {
    std::vector<TDataElementArrayEntry> rows = {General(29, 1), General(29, 2), General(29, 2),
                                                General(64, 1)};
    // The span is built anew on each call, because push_back may move the vector's storage and
    // leave an older span dangling.
    const auto first = [&] {
        return FirstUnsortedRow(std::span<const TDataElementArrayEntry>(rows), CompareDataElementFull);
    };
    EXPECT_EQ(first(), 0);  // equal neighbours are in order
    rows.push_back(General(30, 1));
    rows.push_back(General(1, 1));
    // Rows count from 1. Row 5 (series 30) sorts before row 4 (series 64); row 6 is out of order
    // too, but the first one is reported.
    EXPECT_EQ(first(), 5);
    // An empty table has no neighbours to compare and counts as sorted.
    EXPECT_EQ(FirstUnsortedRow(std::span<const TDataElementArrayEntry>(), CompareDataElementFull), 0);
}

}  // namespace
}  // namespace kv
