// Searches of the Tesk3 article table and the compartment split of a Tesk3 carcass width.
#include "catalogue/tesk3/tesk3_search.h"

#include <initializer_list>

#include "base/runtime_error.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/search/catalogue_bisect.h"
#include "catalogue/search/catalogue_order.h"

namespace kv {
namespace {

// Looks up rows of the sorted Tesk3 article table. The prefix searches build a key from the first
// few sort fields and test whether some row agrees with it, and the n-th value searches step
// through a value range with those tests. The exact search takes the lower bound on the nine sort
// keys, then walks the run of equal rows and compares the remaining fields; on a miss it can retry
// in other series and with the other handle. All of this depends on the table staying in
// Tesk3KeyCompare order. The width split at the end is a plain table lookup.
constexpr std::int32_t kColourTop = 64, kFrontTop = 258, kTiefeCodeTop = 9, kTuerenArtTop = 7, kGriffTop = 81;
constexpr std::uint8_t kLastSeries = 78;

bool Prefix(std::initializer_list<std::int32_t> values) {
    return FindTesk3KeyPrefix(std::span<const std::int32_t>(values.begin(), values.size()));
}

// Equal on the fields the exact search compares besides the sort keys.
bool ExtraFieldsEqual(const TTesk3DataEntry& row, const TTesk3DataEntry& key) {
    return row.Ausfuehrung() == key.Ausfuehrung() && row.TuerenAnzahl() == key.TuerenAnzahl() &&
           row.Beschreibung() == key.Beschreibung() && row.Schubkasten() == key.Schubkasten() &&
           row.Spiegel() == key.Spiegel() && row.BreiteN() == key.BreiteN();
}

// Rows equal on the sort keys lie together from the lower bound on; the wanted one is among them.
std::int32_t FindInSeries(const TTesk3DataEntry& key) {
    // The count test comes first, so a lower bound of count + 1 ends the loop before any row is
    // read. The walk also ends at the first row with different sort keys, and the first full match
    // wins.
    const std::int32_t count = Tesk3DataArray.Count();
    for (std::int32_t j = FindTesk3ArtikelPos(key);
         j <= count && Tesk3KeyCompare(Tesk3DataArray[j], key) == kCompareEqual; ++j)
        if (ExtraFieldsEqual(Tesk3DataArray[j], key)) return j;
    return 0;
}

// The compartment split of a carcass width; flag -1 holds for both drawer states.
struct BreiteSplit {
    std::int32_t breite;
    int withDrawer;
    std::int32_t first, second;
};
// Only 200 cm depends on the drawer: 50 + 100 with one, 100 and no second compartment without. A
// second width of 0 means a single compartment.
constexpr BreiteSplit kBreiteSplits[] = {
    {180, -1, 90, 0},  {190, -1, 45, 100}, {200, 1, 50, 100}, {200, 0, 100, 0},   {225, -1, 90, 45},
    {230, -1, 90, 50}, {250, -1, 100, 50}, {270, -1, 90, 90}, {280, -1, 90, 100}, {300, -1, 100, 100},
};

}  // namespace

// ---- Prefix searches on the sort keys --------------------------------------------------------------------

bool FindTesk3KeyPrefix(std::span<const std::int32_t> values) {
    const std::span<const OrderField> fields = Tesk3KeyFields();
    // Between one and nine values are accepted; an empty prefix is an error, not a match on
    // everything.
    if (values.empty() || values.size() > fields.size()) throw ERangeError();
    TTesk3DataEntry key;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The test must precede the write into the key bytes. A value too large for its field is
        // an ordinary miss, not an error.
        if (!OrderFieldFits(fields[i], values[i])) return false;
        PutOrderField(key.bytes.data(), fields[i], values[i]);
    }
    // Comparing only the given number of keys makes rows that differ in later keys count as equal:
    // three values test series, type and outer colour alone.
    const int keyCount = static_cast<int>(values.size());
    return CatalogueFind(Tesk3DataArray.Count(), [&](std::int32_t r) {
               return Tesk3KeyCompare(Tesk3DataArray[r], key, keyCount);
           }) != 0;
}

using I = std::int32_t;
using S = std::uint8_t;

bool FindTesk3Key3(S s, S k, I c) {
    return Prefix({s, k, c});
}
bool FindTesk3Key4(S s, S k, I c, I d) {
    return Prefix({s, k, c, d});
}
bool FindTesk3Key5(S s, S k, I c, I d, I f) {
    return Prefix({s, k, c, d, f});
}
bool FindTesk3Key6(S s, S k, I c, I d, I f, I h) {
    return Prefix({s, k, c, d, f, h});
}
bool FindTesk3Key7(S s, S k, I c, I d, I f, I h, I t) {
    return Prefix({s, k, c, d, f, h, t});
}
bool FindTesk3Key8(S s, S k, I c, I d, I f, I h, I t, I a) {
    return Prefix({s, k, c, d, f, h, t, a});
}
bool FindTesk3Key9(S s, S k, I c, I d, I f, I h, I t, I a, I g) {
    return Prefix({s, k, c, d, f, h, t, a, g});
}

// ---- n-th existing key value ---------------------------------------------------------------------------

I NextTesk3KeyValue3(S s, S k, I n) {
    // Counts existing values upwards from 0: if colours 3, 7 and 12 exist for this series and
    // type, n = 1 gives 7.
    return NthExistingValue(0, kColourTop, n, [&](I v) { return FindTesk3Key3(s, k, v); });
}
I NextTesk3KeyValue4(S s, S k, I c, I n) {
    return NthExistingValue(0, kColourTop, n, [&](I v) { return FindTesk3Key4(s, k, c, v); });
}
I NextTesk3KeyValue5(S s, S k, I c, I d, I n) {
    return NthExistingValue(0, kFrontTop, n, [&](I v) { return FindTesk3Key5(s, k, c, d, v); });
}
I NextTesk3KeyValue7(S s, S k, I c, I d, I f, I h, I n) {
    return NthExistingValue(0, kTiefeCodeTop, n, [&](I v) { return FindTesk3Key7(s, k, c, d, f, h, v); });
}
I NextTesk3KeyValue8(S s, S k, I c, I d, I f, I h, I t, I n) {
    return NthExistingValue(0, kTuerenArtTop, n, [&](I v) { return FindTesk3Key8(s, k, c, d, f, h, t, v); });
}
I NextTesk3KeyValue9(S s, S k, I c, I d, I f, I h, I t, I a, I n) {
    return NthExistingValue(0, kGriffTop, n, [&](I v) { return FindTesk3Key9(s, k, c, d, f, h, t, a, v); });
}

// ---- Exact article search ----------------------------------------------------------------------------

bool Tesk3KeyLess(I row, const TTesk3DataEntry& key) {
    // Over the sorted table this is false up to the lower bound and true from there on, which is
    // the shape the bisection in FindTesk3ArtikelPos needs.
    return Tesk3KeyCompare(Tesk3DataArray[row], key) != kCompareLess;
}

I FindTesk3ArtikelPos(const TTesk3DataEntry& key) {
    return CatalogueLowerBound(Tesk3DataArray.Count(), [&](I r) { return Tesk3KeyLess(r, key); });
}

I FindTesk3Artikel(const TTesk3DataEntry& key, bool tryOtherSeries) {
    TTesk3DataEntry copy = key;
    const I found = FindInSeries(copy);
    if (found != 0 || !tryOtherSeries) return found;
    // The key's own series has already been searched above, so it is skipped here. Only the series
    // changes in the copy; the other fields must still match.
    for (S series = 1; series <= kLastSeries; ++series) {
        if (series == key.Modellreihe()) continue;
        copy.SetModellreihe(series);
        if (const I r = FindInSeries(copy); r != 0) return r;
    }
    return 0;
}

I FindTesk3ArtikelIndex(const TTesk3DataEntry& key, bool tryOtherSeries, bool noHandleSwap) {
    const I found = FindTesk3Artikel(key, tryOtherSeries);
    // A miss with another handle ends here, since only 2 and 3 stand in for each other.
    if (found != 0 || noHandleSwap || (key.Griff() != 2 && key.Griff() != 3)) return found;
    TTesk3DataEntry swapped = key;
    swapped.SetGriff(key.Griff() == 2 ? 3 : 2);
    // The swap comes after the whole first search, so with tryOtherSeries the wanted handle in
    // another series beats the swapped handle in the key's own series.
    return FindTesk3Artikel(swapped, tryOtherSeries);
}

I FirstTesk3Artikel(S series, S type) {
    // Rows() counts from 0 while row numbers start at 1, hence the + 1 on return.
    const auto& rows = Tesk3DataArray.Rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Modellreihe() == series && rows[i].Artikelname() == type) return static_cast<I>(i + 1);
    return 0;
}

void SplitTesk3Breite(I breite, bool withDrawer, I& first, I& second) {
    for (const BreiteSplit& split : kBreiteSplits) {
        // A negative withDrawer in the table skips the drawer test, so 180 cm gives 90 and 0
        // either way.
        if (split.breite != breite || (split.withDrawer >= 0 && (split.withDrawer == 1) != withDrawer))
            continue;
        first = split.first;
        second = split.second;
        return;
    }
}

}  // namespace kv
