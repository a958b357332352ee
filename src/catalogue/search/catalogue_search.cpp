// Searches of the general article table and the availability matrix.
#include "catalogue/search/catalogue_search.h"

#include <algorithm>
#include <array>

#include "base/runtime_error.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/search/catalogue_bisect.h"

namespace kv {
namespace {

// Must stay equal to the offset of kBeschreibung in the sort lists, because
// FindDataElementEntryNo73 cuts the list at this field.
constexpr std::uint16_t kBeschreibungOffset = 73;
// The same two leading fields as in the full order; the prefix searches compare them before
// anything else.
constexpr OrderField kHead[] = {Byte(0), Byte(71)};

using general_field::C, general_field::D, general_field::F, general_field::H, general_field::O,
    general_field::T, general_field::B, general_field::P, general_field::U;

// Inclusive tops of the ranges tried by NthExistingValue. The top itself is returned without being
// tested, so getting 64 for a colour does not prove that a row has it.
constexpr std::int32_t kColourTop = 64, kFrontTop = 258, kSockelTop = 45, kGriffTop = 81, kSizeTop = 32767;

std::int32_t RowCount() {
    return DataElementArray.Count();
}

// The prefix search behind the named members; the field count is fixed by the caller's list.
template <std::size_t N>
bool Prefix(std::uint8_t s, std::uint8_t k, const std::array<OrderField, N>& fields,
            const std::array<std::int32_t, N>& values) {
    // Both arrays share N, so the length check in FindDataElemPrefix cannot fail for the named
    // searches.
    return FindDataElemPrefix(s, k, fields, values);
}

// Reads the flags of exactly this series, without the sharing within triples that
// IsAvailableInGroup applies.
bool AvailableAnywhere(std::uint8_t series, int code) {
    for (int group = 0; group < 15; ++group)
        if (VerfuegbarkeitsMatrix.Available(series, group, code)) return true;
    return false;
}

// The first series of the triple that shares its availability flags with series, 0 for none.
std::uint8_t TripleStart(std::uint8_t series) {
    // 11 gives 10, 23 gives 21 and 13 gives 0. Zero is free to mean none because series 0 belongs
    // to no triple.
    if (series >= 10 && series <= 12) return 10;
    if (series >= 21 && series <= 23) return 21;
    return 0;
}

// The first row r of 1..count with match(row r), 0 when none.
template <typename Match>
std::int32_t FirstRow(Match match, std::int32_t from = 1) {
    // Rows() is indexed from 0 while row numbers start at 1, hence the r - 1 below. A from under 1
    // is raised to 1, and one past the last row finds nothing. The scan does not depend on the
    // sort order.
    const auto& rows = DataElementArray.Rows();
    for (std::int32_t r = std::max<std::int32_t>(from, 1); r <= RowCount(); ++r)
        if (match(rows[static_cast<std::size_t>(r - 1)])) return r;
    return 0;
}

}  // namespace

// ---- Full-key searches ---------------------------------------------------------------------------------

std::int32_t FindDataElementEntry(const TDataElementArrayEntry& key) {
    // Bisects to the first row not less than the key, then checks it for equality, so the
    // comparison must be the one the table is sorted by.
    return CatalogueFind(RowCount(),
                         [&](std::int32_t r) { return CompareDataElementFull(DataElementArray[r], key); });
}

std::int32_t FindDataElementEntryNo73(const TDataElementArrayEntry& key) {
    // Rows that agree up to +73 lie together, but behind it they are ordered with +73 first, so the
    // rest is no order of its own: find the group by its prefix, then test each row of it.
    const std::span<const OrderField> fields = DataElementOrderFields(key.Modellreihe(), key.Artikelname());
    // When the list has no +73, cut is its end: the prefix is then the whole order and the group
    // holds only fully equal rows.
    const auto cut = std::find_if(fields.begin(), fields.end(),
                                  [](const OrderField& f) { return f.offset == kBeschreibungOffset; });
    const std::span<const OrderField> before = fields.first(static_cast<std::size_t>(cut - fields.begin()));
    // Unlike the comparison without +73, this one agrees with the table order, so it can both
    // steer the bisection and mark the end of the group.
    const auto comparePrefix = [&](std::int32_t r) {
        const std::uint8_t* row = DataElementArray[r].bytes.data();
        const int head = CompareFields(row, key.bytes.data(), kHead);
        return head != kCompareEqual ? head : CompareFields(row, key.bytes.data(), before);
    };
    const std::int32_t count = RowCount();
    // Suppose a group holds the +73 and +82 values (1, 0) and (2, 3). Without +73 the second row
    // would belong first, as +82 is descending, so bisecting inside the group could miss it;
    // walking the group tests both rows. The walk ends at the first row whose prefix differs.
    for (std::int32_t r =
             CatalogueLowerBound(count, [&](std::int32_t row) { return comparePrefix(row) != kCompareLess; });
         r <= count && comparePrefix(r) == kCompareEqual; ++r)
        if (CompareDataElementNo73(DataElementArray[r], key) == kCompareEqual) return r;
    return 0;
}

// ---- Availability matrix -------------------------------------------------------------------------------

bool IsAvailableInGroup(std::uint8_t series, int group, int code) {
    // For series 11 the flags of 10, 11 and 12 are tried with the same group and code, and one set
    // flag is enough.
    const std::uint8_t first = TripleStart(series);
    if (first == 0) return VerfuegbarkeitsMatrix.Available(series, group, code);
    for (int s = first; s < first + 3; ++s)
        if (VerfuegbarkeitsMatrix.Available(s, group, code)) return true;
    return false;
}

// For a series of a triple this takes up to 45 lookups, 15 groups times 3 series, and stops at the
// first set flag.
bool IsAvailableInAnyGroup(std::uint8_t series, int code) {
    for (int group = 0; group < 15; ++group)
        if (IsAvailableInGroup(series, group, code)) return true;
    return false;
}

std::uint8_t FirstAvailableSubSeries(std::uint8_t series, int code) {
    const std::uint8_t first = TripleStart(series);
    if (first == 0) return series;
    // Only the first two series are tested. For series 12 with the code set only in 11, the answer
    // is 11. The third is returned without a test, so it does not show that the code is available
    // there.
    for (std::uint8_t s = first; s < first + 2; ++s)
        if (AvailableAnywhere(s, code)) return s;
    return static_cast<std::uint8_t>(first + 2);
}

// ---- Prefix searches ---------------------------------------------------------------------------------

bool FindDataElemPrefix(std::uint8_t series, std::uint8_t type, std::span<const OrderField> fields,
                        std::span<const std::int32_t> values) {
    if (fields.size() != values.size()) throw ERangeError();
    // Only series, type and the listed fields are ever compared, so the other bytes of the key
    // have no influence.
    TDataElementArrayEntry key;
    key.SetModellreihe(series);
    key.SetArtikelname(type);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Without this test a colour of 300 would be stored as 44 and the search would report the
        // rows of colour 44.
        if (!OrderFieldFits(fields[i], values[i])) return false;
        PutOrderField(key.bytes.data(), fields[i], values[i]);
    }
    // The fields are compared as the caller lists them, not as DataElementOrderFields would. A
    // list that departs from the stored order of this series and type can send the bisection the
    // wrong way and miss existing rows. With an empty list the search only asks whether the series
    // and type have a row.
    return CatalogueFind(RowCount(), [&](std::int32_t r) {
               const std::uint8_t* row = DataElementArray[r].bytes.data();
               const int head = CompareFields(row, key.bytes.data(), kHead);
               return head != kCompareEqual ? head : CompareFields(row, key.bytes.data(), fields);
           }) != 0;
}

using I = std::int32_t;
using S = std::uint8_t;

DataElemRows DataElemRowsOf(S series, S type) {
    TDataElementArrayEntry key;
    key.SetModellreihe(series);
    key.SetArtikelname(type);
    const auto head = [&](I r) {
        return CompareFields(DataElementArray[r].bytes.data(), key.bytes.data(), kHead);
    };
    // The first bound is the first row not below the head, the second the first row above it.
    // Matches in rows 5 to 9 give 5 and 10. With no match both bounds land on the same row, and an
    // empty table gives 1 and 1.
    return {CatalogueLowerBound(RowCount(), [&](I r) { return head(r) != kCompareLess; }),
            CatalogueLowerBound(RowCount(), [&](I r) { return head(r) == kCompareGreater; })};
}

bool FindDataElemSKC(S s, S k, I c) {
    return Prefix<1>(s, k, {C}, {c});
}
// Front comes straight after the type only in kAmbrixBodyOrder; in the other lists the colours
// precede it, so they must not vary among the rows searched.
bool FindDataElemSKF(S s, S k, I f) {
    return Prefix<1>(s, k, {F}, {f});
}
bool FindDataElemSKCD(S s, S k, I c, I d) {
    return Prefix<2>(s, k, {C, D}, {c, d});
}
bool FindDataElemSKCDF(S s, S k, I c, I d, I f) {
    return Prefix<3>(s, k, {C, D, F}, {c, d, f});
}
// Colours, front and height lead kOrdinaryOrder, kType33Order, kNoDepthOrder and kAmbrixOtherOrder
// in just this sequence.
bool FindDataElemSKCDFH(S s, S k, I c, I d, I f, I h) {
    return Prefix<4>(s, k, {C, D, F, H}, {c, d, f, h});
}
bool FindDataElemSKCDFO(S s, S k, I c, I d, I f, I o) {
    return Prefix<4>(s, k, {C, D, F, O}, {c, d, f, o});
}
bool FindDataElemSKCDHO(S s, S k, I c, I d, I h, I o) {
    return Prefix<4>(s, k, {C, D, H, O}, {c, d, h, o});
}
bool FindDataElemSKCDFOT(S s, S k, I c, I d, I f, I o, I t) {
    return Prefix<5>(s, k, {C, D, F, O, T}, {c, d, f, o, t});
}
// kOrdinaryOrder has the plinth between height and depth. It is left out here, so the search
// relies on the plinth not disturbing the depth order within one height.
bool FindDataElemSKCDFHT(S s, S k, I c, I d, I f, I h, I t) {
    return Prefix<5>(s, k, {C, D, F, H, T}, {c, d, f, h, t});
}
bool FindDataElemSKCDFHTB(S s, S k, I c, I d, I f, I h, I t, I b) {
    return Prefix<6>(s, k, {C, D, F, H, T, B}, {c, d, f, h, t, b});
}
bool FindDataElemSKCDFHB(S s, S k, I c, I d, I f, I h, I b) {
    return Prefix<5>(s, k, {C, D, F, H, B}, {c, d, f, h, b});
}
// Follows the first six fields of kPlinthFirstOrder: colours, front, plinth, depth, handle.
bool FindDataElemSKCDFOTP(S s, S k, I c, I d, I f, I o, I t, I p) {
    return Prefix<6>(s, k, {C, D, F, O, T, P}, {c, d, f, o, t, p});
}
bool FindDataElemSKCDFHTP(S s, S k, I c, I d, I f, I h, I t, I p) {
    return Prefix<6>(s, k, {C, D, F, H, T, P}, {c, d, f, h, t, p});
}
bool FindDataElemSKCDFHBP(S s, S k, I c, I d, I f, I h, I b, I p) {
    return Prefix<6>(s, k, {C, D, F, H, B, P}, {c, d, f, h, b, p});
}
bool FindDataElemSKCDH(S s, S k, I c, I d, I h) {
    return Prefix<3>(s, k, {C, D, H}, {c, d, h});
}
bool FindDataElemSKCH(S s, S k, I c, I h) {
    return Prefix<2>(s, k, {C, H}, {c, h});
}
bool FindDataElemSKHB(S s, S k, I h, I b) {
    return Prefix<2>(s, k, {H, B}, {h, b});
}
// Skips colours and front, so the heights must already be in order across all rows of the series
// and type.
bool FindDataElemSKH(S s, S k, I h) {
    return Prefix<1>(s, k, {H}, {h});
}
bool FindDataElemSKCHB(S s, S k, I c, I h, I b) {
    return Prefix<3>(s, k, {C, H, B}, {c, h, b});
}
// The handle is compared before the width, as in kNoDepthOrder, where the width comes later.
bool FindDataElemSKCHPB(S s, S k, I c, I h, I p, I b) {
    return Prefix<4>(s, k, {C, H, P, B}, {c, h, p, b});
}
bool FindDataElemSKDU(S s, S k, I d, I u) {
    return Prefix<2>(s, k, {D, U}, {d, u});
}
bool FindDataElemSKCDU(S s, S k, I c, I d, I u) {
    return Prefix<3>(s, k, {C, D, U}, {c, d, u});
}
bool FindDataElemSKFU(S s, S k, I f, I u) {
    return Prefix<2>(s, k, {F, U}, {f, u});
}

// ---- n-th existing value -------------------------------------------------------------------------------

I NthColour1ForSK(S s, S k, I n) {
    // Each candidate from 0 up is one bisection. With colours 2, 5 and 9 present, n = 1 first
    // stops at 2, then moves on past 3 and 4 and returns 5.
    return NthExistingValue(0, kColourTop, n, [&](I v) { return FindDataElemSKC(s, k, v); });
}
I NthColour2ForSKC(S s, S k, I c, I n) {
    return NthExistingValue(0, kColourTop, n, [&](I v) { return FindDataElemSKCD(s, k, c, v); });
}
I NthFrontForSKCD(S s, S k, I c, I d, I n) {
    return NthExistingValue(0, kFrontTop, n, [&](I v) { return FindDataElemSKCDF(s, k, c, d, v); });
}
I NthOpt85ForSKCDF(S s, S k, I c, I d, I f, I n) {
    return NthExistingValue(0, kSockelTop, n, [&](I v) { return FindDataElemSKCDFO(s, k, c, d, f, v); });
}
// The same plinth range as NthOpt85ForSKCDF, but with the height fixed in place of the front.
I NthOpt85ForSKCDH(S s, S k, I c, I d, I h, I n) {
    return NthExistingValue(0, kSockelTop, n, [&](I v) { return FindDataElemSKCDHO(s, k, c, d, h, v); });
}
I NthOpt87ForSKCDFOT(S s, S k, I c, I d, I f, I o, I t, I n) {
    return NthExistingValue(0, kGriffTop, n,
                            [&](I v) { return FindDataElemSKCDFOTP(s, k, c, d, f, o, t, v); });
}
I NthOpt87ForSKCDFHT(S s, S k, I c, I d, I f, I h, I t, I n) {
    return NthExistingValue(0, kGriffTop, n,
                            [&](I v) { return FindDataElemSKCDFHTP(s, k, c, d, f, h, t, v); });
}
// Tries every width from 0 up, so a call for a width that does not exist runs through the whole
// range with a bisection for each value. Negative widths are never tried.
I NthWidthForSKCDFHT(S s, S k, I c, I d, I f, I h, I t, I n) {
    return NthExistingValue(0, kSizeTop, n,
                            [&](I v) { return FindDataElemSKCDFHTB(s, k, c, d, f, h, t, v); });
}
I NthHeightForSKCD(S s, S k, I c, I d, I n) {
    return NthExistingValue(0, kSizeTop, n, [&](I v) { return FindDataElemSKCDH(s, k, c, d, v); });
}
I NthHeightForSKC(S s, S k, I c, I n) {
    return NthExistingValue(0, kSizeTop, n, [&](I v) { return FindDataElemSKCH(s, k, c, v); });
}
// Here the colour varies while height and width stay fixed, so only colours that come in that size
// are counted.
I NthColour1ForSKHB(S s, S k, I h, I b, I n) {
    return NthExistingValue(0, kColourTop, n, [&](I v) { return FindDataElemSKCHB(s, k, v, h, b); });
}
I NthFrontForSK(S s, S k, I n) {
    return NthExistingValue(0, kFrontTop, n, [&](I v) { return FindDataElemSKF(s, k, v); });
}

// ---- Linear scans ------------------------------------------------------------------------------------

I FindDataElemSKDLinear(S s, S k, I d) {
    // The colour is not the leading field behind the type, so matches need not lie together and
    // each row is tested.
    const I exact = FirstRow([&](const TDataElementArrayEntry& row) {
        return row.Modellreihe() == s && row.Artikelname() == k && row.Farbe() == d;
    });
    // The fallback is a second scan from row 1. A nonzero result therefore does not prove that the
    // colour exists; callers that need to know must look at the row.
    return exact != 0 ? exact : FindDataElemSKLinear(s, k);
}

I FindDataElemSKLinear(S s, S k) {
    return FirstRow(
        [&](const TDataElementArrayEntry& row) { return row.Modellreihe() == s && row.Artikelname() == k; });
}

// Without a type the matches can be spread over several type blocks of the series; the lowest row
// number wins.
I FindDataElemBy73DH(S s, I beschreibung, I d, I h) {
    return FirstRow([&](const TDataElementArrayEntry& row) {
        return row.Modellreihe() == s && row.Beschreibung() == beschreibung && row.Farbe() == d &&
               row.HoeheN() == h;
    });
}

I FindDataElemBySK73BH(S s, S k, I beschreibung, I b, I h) {
    return FirstRow([&](const TDataElementArrayEntry& row) {
        return row.Modellreihe() == s && row.Artikelname() == k && row.Beschreibung() == beschreibung &&
               row.BreiteN() == b && row.HoeheN() == h;
    });
}

// Ignores the sizes, so of several rows with this description the first in table order is
// returned.
I FindDataElemBySK73(S s, S k, I beschreibung) {
    return FirstRow([&](const TDataElementArrayEntry& row) {
        return row.Modellreihe() == s && row.Artikelname() == k && row.Beschreibung() == beschreibung;
    });
}

I NextElemArtSKC(I start, S s, S k, I c) {
    // Ends the walk after the last row, and also keeps start + 1 below from overflowing for a very
    // large start.
    if (start >= RowCount()) return 0;
    return FirstRow(
        [&](const TDataElementArrayEntry& row) {
            // Passing each result back as start visits all matches in turn, beginning with start
            // 0. The caller must stop at a result of 0, since passing that back would begin again
            // at row 1.
            return row.Modellreihe() == s && row.Artikelname() == k && row.Aussenfarbe() == c;
        },
        start + 1);
}

}  // namespace kv
