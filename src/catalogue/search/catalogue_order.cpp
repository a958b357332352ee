// The sort orders of the catalogue tables, as lists of fields compared one after the other.
#include "catalogue/search/catalogue_order.h"

#include <algorithm>
#include <array>

#include "base/little_endian.h"
#include "base/runtime_error.h"

namespace kv {
namespace {

// ---- General articles --------------------------------------------------------------------------------

constexpr OrderField kSeries = Byte(0);
// Offsets are byte positions in the stored row, so these constants have to follow the row layout;
// the order in which fields are compared comes from the lists below, not from this block.
constexpr OrderField kSortfeld = Byte(70);
constexpr OrderField kType = Byte(71);
constexpr OrderField kAusfuehrung = Byte(72);
constexpr OrderField kBeschreibung = Word(73);
constexpr OrderField kAussenfarbe = Byte(75);
constexpr OrderField kFarbe = Byte(76);
constexpr OrderField kFront = Word(78);
constexpr OrderField kTuerenAnzahl = Byte(80);
constexpr OrderField kTuerenArt = Byte(81);
// A descending field puts the larger value first: a row with 3 against a key with 1 compares as
// greater, is inverted to less, and so sorts ahead of it.
constexpr OrderField kSpiegelDown = Descending(Byte(82));
constexpr OrderField kSchubkastenDown = Descending(Byte(83));
constexpr OrderField kZusatz = Byte(84);
constexpr OrderField kSockel = Byte(85);
constexpr OrderField kGriff = Byte(87);
// The sizes are signed: the bytes FF FF read as -1 here and sort before 0, while a Word would read
// 65535 and sort last.
constexpr OrderField kBreiteN = Smallint(98);
constexpr OrderField kBreiteNDown = Descending(kBreiteN);
constexpr OrderField kHoeheN = Smallint(100);
constexpr OrderField kTiefeN = Smallint(102);

// These two fields lead the order for every row. They also select the list for the remaining
// fields, so they must be equal before such a list can be applied to both sides.
constexpr OrderField kHead[] = {kSeries, kType};

// Bodies of the Ambrix series: the front before the colours.
constexpr OrderField kAmbrixBodyOrder[] = {kFront,       kAussenfarbe,     kFarbe,        kBreiteN,
                                           kSockel,      kHoeheN,          kTiefeN,       kGriff,
                                           kSortfeld,    kTuerenArt,       kAusfuehrung,  kBeschreibung,
                                           kSpiegelDown, kSchubkastenDown, kTuerenAnzahl, kZusatz};
// Series without a depth key.
constexpr OrderField kNoDepthOrder[] = {kAussenfarbe,     kFarbe,        kFront,        kHoeheN,
                                        kSockel,          kGriff,        kSortfeld,     kBreiteN,
                                        kTuerenArt,       kAusfuehrung,  kBeschreibung, kSpiegelDown,
                                        kSchubkastenDown, kTuerenAnzahl, kZusatz};
// The Palvo family: the width before the front.
constexpr OrderField kPalvoOrder[] = {kAussenfarbe, kFarbe,           kBreiteN,      kSockel,
                                      kFront,       kHoeheN,          kTiefeN,       kGriff,
                                      kSortfeld,    kTuerenArt,       kAusfuehrung,  kBeschreibung,
                                      kSpiegelDown, kSchubkastenDown, kTuerenAnzahl, kZusatz};
// Series chosen by plinth and depth before the sizes.
constexpr OrderField kPlinthFirstOrder[] = {kAussenfarbe, kFarbe,           kFront,        kSockel,
                                            kTiefeN,      kGriff,           kBreiteN,      kHoeheN,
                                            kSortfeld,    kTuerenArt,       kAusfuehrung,  kBeschreibung,
                                            kSpiegelDown, kSchubkastenDown, kTuerenAnzahl, kZusatz};
// The Ambrix series' other types: the description before the door kind, the width late.
constexpr OrderField kAmbrixOtherOrder[] = {kAussenfarbe,     kFarbe,        kFront,    kHoeheN,
                                            kSockel,          kGriff,        kSortfeld, kBeschreibung,
                                            kTuerenArt,       kAusfuehrung,  kBreiteN,  kSpiegelDown,
                                            kSchubkastenDown, kTuerenAnzahl, kZusatz};
// Type 33 of the ordinary series: widths descending, no description.
constexpr OrderField kType33Order[] = {kAussenfarbe,     kFarbe,        kFront,       kHoeheN,
                                       kSockel,          kTiefeN,       kGriff,       kSortfeld,
                                       kTuerenArt,       kAusfuehrung,  kBreiteNDown, kSpiegelDown,
                                       kSchubkastenDown, kTuerenAnzahl, kZusatz};
// Used when no narrower branch applies. Unlike kType33Order it sorts the widths ascending and
// compares kBeschreibung right after them.
constexpr OrderField kOrdinaryOrder[] = {kAussenfarbe, kFarbe,           kFront,        kHoeheN,
                                         kSockel,      kTiefeN,          kGriff,        kSortfeld,
                                         kTuerenArt,   kAusfuehrung,     kBreiteN,      kBeschreibung,
                                         kSpiegelDown, kSchubkastenDown, kTuerenAnzahl, kZusatz};

// This set appears in two branches: first together with kAmbrixBodyTypes, later with every type.
constexpr std::uint8_t kAmbrixSeries[] = {65, 71, 72};
constexpr std::uint8_t kAmbrixBodyTypes[] = {8, 9, 10, 114};
constexpr std::uint8_t kNoDepthSeries[] = {4, 40, 56};
constexpr std::uint8_t kPalvoSeries[] = {5, 16, 18, 55, 57};
// The 33 in this set is a series number; the 33 in kType33 is an element type.
constexpr std::uint8_t kPlinthFirstSeries[] = {31, 32, 33, 35, 36, 61, 67, 73, 76};
constexpr std::uint8_t kType33[] = {33};

// The first branch whose series and types hold the row's applies; an empty set holds every value.
struct OrderBranch {
    // The spans only view the constant arrays above, which live as long as the program.
    std::span<const std::uint8_t> series;
    std::span<const std::uint8_t> types;
    std::span<const OrderField> fields;
};
// The sequence decides between overlapping branches. Series 65 with type 9 takes kAmbrixBodyOrder,
// series 65 with type 33 takes kAmbrixOtherOrder, and series 1 with type 33 gets as far as
// kType33Order. Moving a general branch up would hide the narrower ones after it, and the table
// would no longer match the order it is searched by.
constexpr OrderBranch kBranches[] = {
    {kAmbrixSeries, kAmbrixBodyTypes, kAmbrixBodyOrder},
    {kNoDepthSeries, {}, kNoDepthOrder},
    {kPalvoSeries, {}, kPalvoOrder},
    {kPlinthFirstSeries, {}, kPlinthFirstOrder},
    {kAmbrixSeries, {}, kAmbrixOtherOrder},
    {{}, kType33, kType33Order},
    {{}, {}, kOrdinaryOrder},
};

// The empty test comes first because a plain find in an empty set would fail, and the {} entries
// of kBranches would then hold nothing.
bool Holds(std::span<const std::uint8_t> set, std::uint8_t value) {
    return set.empty() || std::find(set.begin(), set.end(), value) != set.end();
}

// The list is looked up from the row alone. That is enough because the lookup is reached only when
// series and type are equal, so the key would give the same list. skipOffset does not affect the
// two head fields.
int CompareDataElement(const TDataElementArrayEntry& row, const TDataElementArrayEntry& key, int skipOffset) {
    const int head = CompareFields(row.bytes.data(), key.bytes.data(), kHead);
    if (head != kCompareEqual) return head;
    return CompareFields(row.bytes.data(), key.bytes.data(),
                         DataElementOrderFields(row.Modellreihe(), row.Artikelname()), skipOffset);
}

// ---- Tesk3, Olvena and Tolva2 articles ------------------------------------------------------------------

constexpr OrderField kTesk3Keys[kTesk3KeyCount] = {Byte(108), Byte(110), Byte(92),  Byte(93), Word(90),
                                                   Byte(117), Byte(118), Byte(113), Byte(95)};
// The array bound comes from the header. With too few initialisers this still compiles and leaves
// zero-filled fields at the end, so the list and its count must be changed together.
constexpr OrderField kOlvenaKeys[kOlvenaKeyCount] = {Byte(109), Byte(92),  Byte(93), Word(90),
                                                     Byte(116), Byte(118), Byte(95)};
constexpr OrderField kTolva2Keys[kTolva2KeyCount] = {Byte(108), Byte(110), Byte(92),  Byte(93),
                                                     Word(90),  Byte(122), Byte(114), Byte(95)};

// Accepts 1 up to the full length and throws ERangeError otherwise. Testing for values below 1
// first keeps a negative count out of the unsigned cast.
std::span<const OrderField> Prefix(std::span<const OrderField> keys, int keyCount) {
    if (keyCount < 1 || static_cast<std::size_t>(keyCount) > keys.size()) throw ERangeError();
    return keys.first(static_cast<std::size_t>(keyCount));
}

}  // namespace

// Compares instead of subtracting, so no pair of values can overflow. The results are 0, 1 and 2,
// so callers must test against the constants and not the sign.
int CompareKeyValue(std::int32_t rowValue, std::int32_t keyValue) {
    if (rowValue < keyValue) return kCompareLess;
    return rowValue == keyValue ? kCompareEqual : kCompareGreater;
}

int InvertCompareResult(int result) {
    if (result == kCompareLess) return kCompareGreater;
    if (result == kCompareGreater) return kCompareLess;
    return result;
}

// Keeps only the low bits: 300 in a Byte field becomes 44. Call OrderFieldFits first where
// wrapping would matter. A Smallint needs no case of its own, since -1 is stored as FF FF and read
// back as -1.
void PutOrderField(std::uint8_t* row, const OrderField& field, std::int32_t value) {
    if (field.width == 1)
        row[field.offset] = static_cast<std::uint8_t>(value);
    else
        le::Put<std::uint16_t>(row + field.offset, static_cast<std::uint16_t>(value));
}

// 300 does not fit a Byte; 40000 fits a Word but not a Smallint, and -1 the other way round.
bool OrderFieldFits(const OrderField& field, std::int32_t value) {
    if (field.width == 1) return value >= 0 && value <= 0xFF;
    if (field.isSigned) return value >= -32768 && value <= 32767;
    return value >= 0 && value <= 0xFFFF;
}

// Widening to 32 bits lets one comparison serve unsigned bytes, unsigned words and signed words
// alike.
std::int32_t OrderFieldValue(const std::uint8_t* row, const OrderField& field) {
    if (field.width == 1) return row[field.offset];
    if (field.isSigned) return le::Get<std::int16_t>(row + field.offset);
    return le::Get<std::uint16_t>(row + field.offset);
}

int CompareFields(const std::uint8_t* row, const std::uint8_t* key, std::span<const OrderField> fields,
                  int skipOffset) {
    for (const OrderField& field : fields) {
        // Offsets are unsigned, so the default of -1 equals none of them and every field is
        // compared.
        if (field.offset == skipOffset) continue;
        int result = CompareKeyValue(OrderFieldValue(row, field), OrderFieldValue(key, field));
        // Inverting leaves equal results alone, so ties in a descending field still pass on to the
        // next field.
        if (field.descending) result = InvertCompareResult(result);
        if (result != kCompareEqual) return result;
    }
    // Also the result for an empty field list, which makes every row equal to the key.
    return kCompareEqual;
}

// Takes the first matching branch of kBranches. The returned span refers to a constant array and
// stays valid.
std::span<const OrderField> DataElementOrderFields(std::uint8_t series, std::uint8_t type) {
    for (const OrderBranch& branch : kBranches)
        if (Holds(branch.series, series) && Holds(branch.types, type)) return branch.fields;
    return kOrdinaryOrder;  // the last branch holds every row
}

int CompareDataElementFull(const TDataElementArrayEntry& row, const TDataElementArrayEntry& key) {
    return CompareDataElement(row, key, -1);
}

// The table as a whole is not sorted by this comparison, so it can test rows but not steer a
// bisection over them. For kType33Order, which has no +73, it agrees with CompareDataElementFull.
int CompareDataElementNo73(const TDataElementArrayEntry& row, const TDataElementArrayEntry& key) {
    return CompareDataElement(row, key, kBeschreibung.offset);
}

std::span<const OrderField> Tesk3KeyFields() {
    return kTesk3Keys;
}
std::span<const OrderField> OlvenaKeyFields() {
    return kOlvenaKeys;
}
std::span<const OrderField> Tolva2KeyFields() {
    return kTolva2Keys;
}

// Rows sorted by all keys are also sorted by any leading part of them, so a shorter keyCount can
// still be used for bisection. Key bytes behind the prefix are not read.
int Tesk3KeyCompare(const TTesk3DataEntry& row, const TTesk3DataEntry& key, int keyCount) {
    return CompareFields(row.bytes.data(), key.bytes.data(), Prefix(kTesk3Keys, keyCount));
}

// With keyCount 2 only +109 and +92 are compared, and all rows sharing them count as equal.
int OlvenaKeyCompare(const TOlvenaDataEntry& row, const TOlvenaDataEntry& key, int keyCount) {
    return CompareFields(row.bytes.data(), key.bytes.data(), Prefix(kOlvenaKeys, keyCount));
}

int Tolva2KeyCompare(const TTolva2DataEntry& row, const TTolva2DataEntry& key, int keyCount) {
    return CompareFields(row.bytes.data(), key.bytes.data(), Prefix(kTolva2Keys, keyCount));
}

}  // namespace kv
