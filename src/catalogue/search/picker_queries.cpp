// Picker queries: each family is one generic search over a list of fields, with a thin named
// wrapper per member. All searches go through the shared catalogue bisection.
#include "catalogue/search/picker_queries.h"

#include <initializer_list>
#include <span>

#include "catalogue/catalogue_tables.h"
#include "catalogue/search/catalogue_bisect.h"
#include "catalogue/search/catalogue_order.h"

namespace kv {

// Both matrices start with every flag false, since they are value-initialised. The Init functions
// below fill them from the rows as they stand at that call, so the flags don't follow a later
// table change by themselves.
TOlvenaKatMatrix OlvenaKatMatrix{};
TTolva2KatMatrix Tolva2KatMatrix{};

// Ties the total of the index ranges and the one-byte flag type to fixed sizes, so widening a
// range or changing the flag type stops the build here.
static_assert(sizeof(TOlvenaKatMatrix) == 132 && sizeof(TTolva2KatMatrix) == 13272, "one byte per flag");

namespace {

using Fields = std::span<const OrderField>;

// Candidate ranges of the next-value queries (top values).
constexpr std::int32_t kColourTop = 64;
// Goes past 255, so this field is handled as a 16-bit value: its queries return through AsWord,
// the others through AsByte.
constexpr std::int32_t kFrontTop = 258;
// The plinth limit differs by table, while the colour, front, depth and handle limits serve both.
// A code above its limit is never tried by a next-value query, though the Find queries would still
// match it; a catalogue with higher codes needs the limit raised.
constexpr std::int32_t kOlvenaPlinthTop = 2;
constexpr std::int32_t kTolva2PlinthTop = 10;
constexpr std::int32_t kDepthTop = 5;
constexpr std::int32_t kHandleTop = 81;

// ---- Generic searches over a table and a field list --------------------------------------------------

template <typename Row>
void PutField(Row& row, const OrderField& field, std::int32_t value) {
    // Writes into the raw record bytes at the place the field describes, so one helper serves
    // every row type that exposes bytes.
    PutOrderField(row.bytes.data(), field, value);
}

// A key record, all zero but the leading fields of order, which hold values.
template <typename Row>
Row KeyRow(Fields order, std::initializer_list<std::int32_t> values) {
    // Values go in by position: {8, 3} puts 8 in order[0] and 3 in order[1]. The list must not be
    // longer than order, because the subscript is not checked.
    Row key{};
    std::size_t i = 0;
    for (const std::int32_t value : values) PutField(key, order[i++], value);
    return key;
}

template <typename Table>
int CompareRow(const Table& table, std::int32_t r, const typename Table::RowType& key, Fields fields) {
    // The row is the left operand, so kCompareLess means the row lies below the key. FirstNotBelow
    // relies on that direction.
    return CompareFields(table[r].bytes.data(), key.bytes.data(), fields);
}

// Some loaded row equals key in every field of fields.
template <typename Table>
bool KeyExists(const Table& table, const typename Table::RowType& key, Fields fields) {
    // Rows count from 1, which leaves 0 free as the answer for no match. The bisection needs the
    // table sorted by these fields in this order, so they have to be leading fields of its sort
    // order.
    return CatalogueFind(table.Count(), [&](std::int32_t r) { return CompareRow(table, r, key, fields); }) !=
           0;
}

// The first row not below key in fields; count + 1 when all are below.
template <typename Table>
std::int32_t FirstNotBelow(const Table& table, const typename Table::RowType& key, Fields fields) {
    // The test must be false for a leading run of rows and true from there on. With row keys 3, 5,
    // 5, 9, key 5 gives row 2, key 6 gives row 4 and key 10 gives 5, one past the end. The result
    // may therefore be no valid row, or a row that differs from the key.
    return CatalogueLowerBound(
        table.Count(), [&](std::int32_t r) { return CompareRow(table, r, key, fields) != kCompareLess; });
}

// The last row equal to key in fields, searching downwards; 0 when none.
template <typename Table>
std::int32_t LastMatch(const Table& table, const typename Table::RowType& key, Fields fields) {
    // A full scan, so the fields need not follow the table's sort order. Going down from the last
    // row makes the highest row win among equals.
    for (std::int32_t r = table.Count(); r >= 1; --r)
        if (CompareRow(table, r, key, fields) == kCompareEqual) return r;
    return 0;
}

// The existence query over the leading values.size() fields of order.
template <typename Table>
bool PrefixExists(const Table& table, Fields order, std::initializer_list<std::int32_t> values) {
    // The fields after the prefix stay zero in the key, and order.first keeps them out of the
    // comparison. A zero passed within the prefix is compared like any other value; it is not a
    // wildcard.
    const auto key = KeyRow<typename Table::RowType>(order, values);
    return KeyExists(table, key, order.first(values.size()));
}

// The n-th smallest value 0..top of the field after the prefix whose one-longer prefix exists.
template <typename Table>
std::int32_t NextKeyValue(const Table& table, Fields order, std::initializer_list<std::int32_t> prefix,
                          std::int32_t top, std::int32_t n) {
    // The prefix must be shorter than order, since the field right after it is the one being
    // varied. One key record is reused for every candidate.
    auto key = KeyRow<typename Table::RowType>(order, prefix);
    const OrderField& field = order[prefix.size()];
    const Fields fields = order.first(prefix.size() + 1);
    // With prefix {8} and top 64, a candidate v asks whether some row starts with {8, v}; the
    // range is 0 to 64. Each test is a bisection, so the cost grows with the range and not with
    // the number of matching rows.
    return NthExistingValue(0, top, n, [&](std::int32_t v) {
        PutField(key, field, v);
        return KeyExists(table, key, fields);
    });
}

// Used for fields whose candidates end at 81 or lower, so a candidate fits in a byte.
std::uint8_t AsByte(std::int32_t v) {
    return CheckedNarrow<std::uint8_t>(v);
}
// Needed for the front field, whose candidates 256 to 258 would not fit in a byte.
std::uint16_t AsWord(std::int32_t v) {
    return CheckedNarrow<std::uint16_t>(v);
}

// ---- Field lists ---------------------------------------------------------------------------------------

// Olvena attributes; the description (last) counts only for kinds 8..20.
constexpr OrderField kOlvenaAttributes[] = {Byte(109), Word(90),  Byte(92),  Byte(93),  Word(96),
                                            Word(98),  Byte(118), Byte(116), Byte(95),  Byte(110),
                                            Byte(111), Byte(112), Byte(113), Byte(114), Byte(115)};
// Tolva2 attributes; the description (last) counts only for kind 8 and kinds 10..17.
constexpr OrderField kTolva2Attributes[] = {Byte(108), Byte(110), Word(90),  Byte(92),  Byte(93),
                                            Word(96),  Word(98),  Byte(114), Byte(122), Byte(95),
                                            Byte(121), Byte(123), Byte(124), Byte(111), Byte(112)};

// General table fields.
using general_field::S, general_field::K, general_field::C, general_field::D, general_field::F,
    general_field::H, general_field::O, general_field::T, general_field::B, general_field::P;

// In these lists the position is the rank in the comparison: a later field counts only when all
// earlier ones are equal. Reordering a list changes the row order that its bisection expects.
constexpr OrderField kSKCDFOTP[] = {S, K, C, D, F, O, T, P};
constexpr OrderField kSKCDFHTP[] = {S, K, C, D, F, H, T, P};
constexpr OrderField kSKCDFHTB[] = {S, K, C, D, F, H, T, B};
// A leading part of the two lists above, so a table sorted by either of them is also in order for
// this one.
constexpr OrderField kSKCDFHT[] = {S, K, C, D, F, H, T};
constexpr OrderField kSKCDF[] = {S, K, C, D, F};
constexpr OrderField kSKCDHO[] = {S, K, C, D, H, O};
constexpr OrderField kSerieArtKey[] = {S, K, C, H};
// Skips C and D, so the bisection needs the rows with equal S and K to be in order of F.
constexpr OrderField kSKF[] = {S, K, F};
// Every general list above begins with these two fields, so any of those orders suits this search.
constexpr OrderField kSerieArt[] = {S, K};

// The result is a position and not proof of a match: the caller has to check it against the row
// count and compare the row itself.
std::int32_t GeneralPosition(const TDataElementArrayEntry& key, Fields fields) {
    return FirstNotBelow(DataElementArray, key, fields);
}

}  // namespace

// ---- Presence matrices --------------------------------------------------------------------------------

void OlvenaKatMatrixInit(TOlvenaKatMatrix& matrix) {
    // Clearing first lets the function run again after the table changes, without flags left over
    // from rows that are gone.
    for (auto& kinds : matrix) kinds.Fill(false);
    for (const TOlvenaDataEntry& row : OlvenaDataArray.Rows()) {
        const int group = row.Gruppe(), kind = row.Artikelname();
        // The group is tested before it is used as a subscript, and the short circuit keeps
        // matrix[group] from being reached with a bad one. Rows outside the matrix leave no flag.
        if (!TOlvenaKatMatrix::InRange(group) || !matrix[group].InRange(kind)) continue;
        matrix[group][kind] = true;
    }
}

void Tolva2KatMatrixInit(TTolva2KatMatrix& matrix) {
    for (auto& groups : matrix)
        for (auto& kinds : groups) kinds.Fill(false);
    // Several rows may share one series, group and kind; they set the same flag, so the matrix
    // tells presence and not a count.
    for (const TTolva2DataEntry& row : Tolva2DataArray.Rows()) {
        const int series = row.Modellreihe(), group = row.Gruppe(), kind = row.Artikelname();
        // Each index is checked before the next level is reached through it, so the order of the
        // three tests matters.
        if (!TTolva2KatMatrix::InRange(series) || !matrix[series].InRange(group) ||
            !matrix[series][group].InRange(kind))
            continue;
        matrix[series][group][kind] = true;
    }
}

// ---- Olvena -------------------------------------------------------------------------------------------

bool FindOlvenaKey1(std::uint8_t kind) {
    // The number in these names is how many leading key fields are compared. If a shorter key
    // finds nothing, no longer key that extends it can.
    return PrefixExists(OlvenaDataArray, OlvenaKeyFields(), {kind});
}
bool FindOlvenaKey2(std::uint8_t kind, std::uint8_t colour1) {
    return PrefixExists(OlvenaDataArray, OlvenaKeyFields(), {kind, colour1});
}
bool FindOlvenaKey3(std::uint8_t kind, std::uint8_t colour1, std::uint8_t colour2) {
    return PrefixExists(OlvenaDataArray, OlvenaKeyFields(), {kind, colour1, colour2});
}
bool FindOlvenaKey4(std::uint8_t kind, std::uint8_t colour1, std::uint8_t colour2, std::uint16_t front) {
    return PrefixExists(OlvenaDataArray, OlvenaKeyFields(), {kind, colour1, colour2, front});
}
bool FindOlvenaKey5(std::uint8_t kind, std::uint8_t colour1, std::uint8_t colour2, std::uint16_t front,
                    std::uint8_t plinth) {
    return PrefixExists(OlvenaDataArray, OlvenaKeyFields(), {kind, colour1, colour2, front, plinth});
}
bool FindOlvenaKey6(std::uint8_t kind, std::uint8_t colour1, std::uint8_t colour2, std::uint16_t front,
                    std::uint8_t plinth, std::uint8_t depth) {
    return PrefixExists(OlvenaDataArray, OlvenaKeyFields(), {kind, colour1, colour2, front, plinth, depth});
}
// Compares seven key fields, the longest prefix asked of this table here.
bool FindOlvenaKey7(std::uint8_t kind, std::uint8_t colour1, std::uint8_t colour2, std::uint16_t front,
                    std::uint8_t plinth, std::uint8_t depth, std::uint8_t handle) {
    return PrefixExists(OlvenaDataArray, OlvenaKeyFields(),
                        {kind, colour1, colour2, front, plinth, depth, handle});
}

// The number names the key field being listed, so the prefix holds one field fewer.
std::uint8_t NextOlvenaKeyValue2(std::uint8_t kind, std::int32_t n) {
    return AsByte(NextKeyValue(OlvenaDataArray, OlvenaKeyFields(), {kind}, kColourTop, n));
}
std::uint8_t NextOlvenaKeyValue3(std::uint8_t kind, std::uint8_t colour1, std::int32_t n) {
    return AsByte(NextKeyValue(OlvenaDataArray, OlvenaKeyFields(), {kind, colour1}, kColourTop, n));
}
// For prefix {8, 3, 5} the tested keys are {8, 3, 5, v}, with v from 0 to 258.
std::uint16_t NextOlvenaKeyValue4(std::uint8_t kind, std::uint8_t colour1, std::uint8_t colour2,
                                  std::int32_t n) {
    return AsWord(NextKeyValue(OlvenaDataArray, OlvenaKeyFields(), {kind, colour1, colour2}, kFrontTop, n));
}
// Tries just the values 0, 1 and 2.
std::uint8_t NextOlvenaKeyValue5(std::uint8_t kind, std::uint8_t colour1, std::uint8_t colour2,
                                 std::uint16_t front, std::int32_t n) {
    return AsByte(NextKeyValue(OlvenaDataArray, OlvenaKeyFields(), {kind, colour1, colour2, front},
                               kOlvenaPlinthTop, n));
}
std::uint8_t NextOlvenaKeyValue6(std::uint8_t kind, std::uint8_t colour1, std::uint8_t colour2,
                                 std::uint16_t front, std::uint8_t plinth, std::int32_t n) {
    return AsByte(NextKeyValue(OlvenaDataArray, OlvenaKeyFields(), {kind, colour1, colour2, front, plinth},
                               kDepthTop, n));
}
std::uint8_t NextOlvenaKeyValue7(std::uint8_t kind, std::uint8_t colour1, std::uint8_t colour2,
                                 std::uint16_t front, std::uint8_t plinth, std::uint8_t depth,
                                 std::int32_t n) {
    return AsByte(NextKeyValue(OlvenaDataArray, OlvenaKeyFields(),
                               {kind, colour1, colour2, front, plinth, depth}, kHandleTop, n));
}

// Gives the place where the key stands or would be inserted, count + 1 at the end, so the caller
// must compare the row to know whether it is there.
std::int32_t FindOlvenaArtikelPos(const TOlvenaDataEntry& key) {
    return FirstNotBelow(OlvenaDataArray, key, OlvenaKeyFields());
}

std::int32_t OlvenaFindArtikelByAttributes(const TOlvenaDataEntry& row) {
    const int kind = row.Artikelname();
    // The kind comes from the row passed in. Kind 20 compares all 15 fields and kind 21 the first
    // 14, so the description must stay last in the list.
    const Fields fields(kOlvenaAttributes);
    return LastMatch(OlvenaDataArray, row,
                     kind >= 8 && kind <= 20 ? fields : fields.first(fields.size() - 1));
}

// ---- Tolva2 -------------------------------------------------------------------------------------------

bool FindTolva2Key2(std::uint8_t series, std::uint8_t kind) {
    // Series and kind together form the shortest prefix offered for this table, so the field
    // numbers run one higher than in the Olvena queries: colour1 is field 3 here and field 2
    // there.
    return PrefixExists(Tolva2DataArray, Tolva2KeyFields(), {series, kind});
}
bool FindTolva2Key3(std::uint8_t series, std::uint8_t kind, std::uint8_t colour1) {
    return PrefixExists(Tolva2DataArray, Tolva2KeyFields(), {series, kind, colour1});
}
bool FindTolva2Key4(std::uint8_t series, std::uint8_t kind, std::uint8_t colour1, std::uint8_t colour2) {
    return PrefixExists(Tolva2DataArray, Tolva2KeyFields(), {series, kind, colour1, colour2});
}
bool FindTolva2Key5(std::uint8_t series, std::uint8_t kind, std::uint8_t colour1, std::uint8_t colour2,
                    std::uint16_t front) {
    return PrefixExists(Tolva2DataArray, Tolva2KeyFields(), {series, kind, colour1, colour2, front});
}
bool FindTolva2Key6(std::uint8_t series, std::uint8_t kind, std::uint8_t colour1, std::uint8_t colour2,
                    std::uint16_t front, std::uint8_t plinth) {
    return PrefixExists(Tolva2DataArray, Tolva2KeyFields(), {series, kind, colour1, colour2, front, plinth});
}
bool FindTolva2Key7(std::uint8_t series, std::uint8_t kind, std::uint8_t colour1, std::uint8_t colour2,
                    std::uint16_t front, std::uint8_t plinth, std::uint8_t depth) {
    return PrefixExists(Tolva2DataArray, Tolva2KeyFields(),
                        {series, kind, colour1, colour2, front, plinth, depth});
}
// Compares eight key fields: the seven of the longest Olvena query with the series in front.
bool FindTolva2Key8(std::uint8_t series, std::uint8_t kind, std::uint8_t colour1, std::uint8_t colour2,
                    std::uint16_t front, std::uint8_t plinth, std::uint8_t depth, std::uint8_t handle) {
    return PrefixExists(Tolva2DataArray, Tolva2KeyFields(),
                        {series, kind, colour1, colour2, front, plinth, depth, handle});
}

std::uint8_t NextTolva2KeyValue3(std::uint8_t series, std::uint8_t kind, std::int32_t n) {
    return AsByte(NextKeyValue(Tolva2DataArray, Tolva2KeyFields(), {series, kind}, kColourTop, n));
}
std::uint8_t NextTolva2KeyValue4(std::uint8_t series, std::uint8_t kind, std::uint8_t colour1,
                                 std::int32_t n) {
    return AsByte(NextKeyValue(Tolva2DataArray, Tolva2KeyFields(), {series, kind, colour1}, kColourTop, n));
}
std::uint16_t NextTolva2KeyValue5(std::uint8_t series, std::uint8_t kind, std::uint8_t colour1,
                                  std::uint8_t colour2, std::int32_t n) {
    return AsWord(
        NextKeyValue(Tolva2DataArray, Tolva2KeyFields(), {series, kind, colour1, colour2}, kFrontTop, n));
}
// Tries the values 0 to 10, a wider range than the Olvena plinth.
std::uint8_t NextTolva2KeyValue6(std::uint8_t series, std::uint8_t kind, std::uint8_t colour1,
                                 std::uint8_t colour2, std::uint16_t front, std::int32_t n) {
    return AsByte(NextKeyValue(Tolva2DataArray, Tolva2KeyFields(), {series, kind, colour1, colour2, front},
                               kTolva2PlinthTop, n));
}
std::uint8_t NextTolva2KeyValue7(std::uint8_t series, std::uint8_t kind, std::uint8_t colour1,
                                 std::uint8_t colour2, std::uint16_t front, std::uint8_t plinth,
                                 std::int32_t n) {
    return AsByte(NextKeyValue(Tolva2DataArray, Tolva2KeyFields(),
                               {series, kind, colour1, colour2, front, plinth}, kDepthTop, n));
}
std::uint8_t NextTolva2KeyValue8(std::uint8_t series, std::uint8_t kind, std::uint8_t colour1,
                                 std::uint8_t colour2, std::uint16_t front, std::uint8_t plinth,
                                 std::uint8_t depth, std::int32_t n) {
    return AsByte(NextKeyValue(Tolva2DataArray, Tolva2KeyFields(),
                               {series, kind, colour1, colour2, front, plinth, depth}, kHandleTop, n));
}

std::int32_t FindTolva2ArtikelPos(const TTolva2DataEntry& key) {
    return FirstNotBelow(Tolva2DataArray, key, Tolva2KeyFields());
}

std::int32_t Tolva2FindArtikelByAttributes(const TTolva2DataEntry& row) {
    const int kind = row.Artikelname();
    const Fields fields(kTolva2Attributes);
    // Kind 9 falls in the gap: kinds 8 and 10 compare all 15 fields, kind 9 the first 14.
    const bool withDescription = kind == 8 || (kind >= 10 && kind <= 17);
    return LastMatch(Tolva2DataArray, row, withDescription ? fields : fields.first(fields.size() - 1));
}

// ---- Positions in the general table ---------------------------------------------------------------------

std::int32_t ArtikelTabelleFindSKCDFOTP(const TDataElementArrayEntry& key) {
    // These position queries read just the fields of their list from the key, so the rest of the
    // record may hold anything.
    return GeneralPosition(key, kSKCDFOTP);
}
std::int32_t ArtikelTabelleFindSKCDFHTP(const TDataElementArrayEntry& key) {
    return GeneralPosition(key, kSKCDFHTP);
}
std::int32_t ArtikelTabelleFindSKCDFHTB(const TDataElementArrayEntry& key) {
    return GeneralPosition(key, kSKCDFHTB);
}
std::int32_t ArtikelTabelleFindSKCDFHT(const TDataElementArrayEntry& key) {
    return GeneralPosition(key, kSKCDFHT);
}
std::int32_t ArtikelTabelleFindSKCDF(const TDataElementArrayEntry& key) {
    return GeneralPosition(key, kSKCDF);
}
// Leaves out F and goes from D straight to H, so it needs rows with equal S, K, C and D to be in
// order of H, then O.
std::int32_t ArtikelTabelleFindSKCDHO(const TDataElementArrayEntry& key) {
    return GeneralPosition(key, kSKCDHO);
}
std::int32_t ArtikelTabelleFindSerieArtKey(const TDataElementArrayEntry& key) {
    return GeneralPosition(key, kSerieArtKey);
}
std::int32_t ArtikelTabelleFindSKF(const TDataElementArrayEntry& key) {
    return GeneralPosition(key, kSKF);
}
// When rows with this S and K exist, the result is the first of their run; otherwise it is the
// place where the run would begin.
std::int32_t ArtikelTabelleFindSerieArt(const TDataElementArrayEntry& key) {
    return GeneralPosition(key, kSerieArt);
}

}  // namespace kv
