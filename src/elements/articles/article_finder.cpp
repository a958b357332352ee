// The article finder: which catalogue row a model number and an article number name.
#include "elements/articles/article_finder.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/checked.h"
#include "base/runtime_error.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/tesk3/tesk3_sonder_table.h"

namespace kv {
namespace {

// Below this many rows a table is scanned; above it a search goes through a key index, since a typed
// text searches the big tables a few hundred times.
constexpr std::int32_t kScanRows = 256;

// The rows of a table by a hash of both keys, ascending by (hash, row), so that among rows with equal
// keys the first in table order is met first.
struct KeyIndex {
    bool built = false;
    std::uint64_t generation = 0;
    std::vector<std::pair<std::uint64_t, std::int32_t>> rows;
};

std::uint64_t KeyHash(std::string_view model, std::string_view article) {
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    const auto add = [&h](unsigned char c) {
        h ^= c;
        h *= 1099511628211ull;
    };
    for (const char c : model) add(static_cast<unsigned char>(c));
    add(static_cast<unsigned char>(model.size()));  // keeps "AB"+"C" apart from "A"+"BC"
    for (const char c : article) add(static_cast<unsigned char>(c));
    return h;
}

template <typename Table>
const KeyIndex& IndexOf(const Table& table) {
    static KeyIndex index;  // one global table of each row type
    if (!index.built || index.generation != table.Generation()) {
        index.rows.clear();
        index.rows.reserve(static_cast<std::size_t>(table.Count()));
        for (std::int32_t i = 1; i <= table.Count(); ++i)
            index.rows.emplace_back(KeyHash(table[i].Modellnummer(), table[i].Artikelnummer()), i);
        std::sort(index.rows.begin(), index.rows.end());
        index.generation = table.Generation();
        index.built = true;
    }
    return index;
}

// The first row of the table with both keys, 0 when none.
template <typename Table>
std::int32_t FindRow(const Table& table, std::string_view model, std::string_view article) {
    const auto matches = [&](std::int32_t i) {
        return table[i].Modellnummer() == model && table[i].Artikelnummer() == article;
    };
    if (table.Count() <= kScanRows) {
        for (std::int32_t i = 1; i <= table.Count(); ++i)
            if (matches(i)) return i;
        return 0;
    }
    const KeyIndex& index = IndexOf(table);
    const std::uint64_t h = KeyHash(model, article);
    auto it = std::lower_bound(index.rows.begin(), index.rows.end(), std::pair{h, std::int32_t{0}});
    for (; it != index.rows.end() && it->first == h; ++it)
        if (table.HasRow(it->second) && matches(it->second)) return it->second;
    return 0;
}

// Special-manufacture options by their first row k: rows k.. up to the next entry's first row.
struct SonderCategory {
    std::int32_t firstRow;
    std::uint8_t category;
};
constexpr SonderCategory kSonderCategories[] = {{0, 4}, {4, 2}, {12, 1}, {22, 5}, {23, 3}, {34, 5}};

// The search over the article tables; setsFollowed holds the set rows already followed on this way.
bool FindByNumbers(std::string_view model, std::string_view article, TArticelFinderResult& result,
                   std::vector<std::int32_t>& setsFollowed) {
    using enum TArticelFinderTabelle;
    result.Modellreihe = TMRNix;
    result.Kind = kArticelKindElement;
    result.Tabelle = None;
    const auto found = [&](TArticelFinderTabelle tabelle, std::uint8_t kind, std::int32_t index) {
        result.Kind = kind;
        result.Tabelle = tabelle;
        result.Index = index;
        return true;
    };
    // The series of a found row: its own byte, the table's series, or none for accessories.
    const auto rowSeries = [](const auto& row) { return static_cast<TModellReihe>(row.Modellreihe()); };
    const auto olvena = [](const auto&) { return TMROlvena; };
    const auto noSeries = [](const auto&) { return TMRNix; };
    const auto inTable = [&](const auto& table, TArticelFinderTabelle tabelle, std::uint8_t kind,
                             auto seriesOf) {
        const std::int32_t i = FindRow(table, model, article);
        if (i == 0) return false;
        result.Modellreihe = seriesOf(table[i]);
        return found(tabelle, kind, i);
    };

    if (inTable(Tesk3DataArray, Tesk3Artikel, kArticelKindElement, rowSeries) ||
        inTable(Tesk3ZubehoerArray, Tesk3Zubehoer, kArticelKindTesk3Zubehoer, noSeries))
        return true;
    for (std::int32_t k = 0; k < kTesk3SonderCount; ++k) {
        const TTesk3SonderEntry& sonder = Tesk3Sonder(k);
        if (sonder.modellnummer == model && sonder.artikelnummer == article) {
            result.Category = ArticelFinderCategory(k);
            return found(Sonder, kArticelKindSonder, k);
        }
    }
    if (inTable(OlvenaDataArray, Olvena, kArticelKindElement, olvena) ||
        inTable(Tolva2DataArray, Tolva2, kArticelKindElement, rowSeries) ||
        inTable(DataElementArray, DataElement, kArticelKindElement, rowSeries) ||
        inTable(DataZubArray, DataZub, kArticelKindZubehoer, noSeries))
        return true;

    // Only the first set row with the keys decides; a set that leads back to itself finds nothing.
    const std::int32_t set = FindRow(SetDataArray, model, article);
    if (set == 0 || std::find(setsFollowed.begin(), setsFollowed.end(), set) != setsFollowed.end())
        return false;
    setsFollowed.push_back(set);
    const TSetDataEntry& row = SetDataArray[set];
    if (!FindByNumbers(row.KomponenteModellnummer(), row.KomponenteArtikelnummer(), result, setsFollowed))
        return false;
    result.Quantity = CheckedMul(result.Quantity, row.Komponente());
    return true;
}

}  // namespace

TArticelFinder ArticelFinder;

std::uint8_t ArticelFinderCategory(std::int32_t k) {
    if (k < 0 || k >= kTesk3SonderCount) throw ERangeError();
    std::uint8_t category = 0;
    for (const SonderCategory& c : kSonderCategories)
        if (k >= c.firstRow) category = c.category;
    return category;
}

bool ArticelFinderFindByNumbers(const TArticelFinder& /*finder*/, std::string_view model,
                                std::string_view article, TArticelFinderResult& result) {
    std::vector<std::int32_t> setsFollowed;
    return FindByNumbers(model, article, result, setsFollowed);
}

namespace {

// A text field of the row a result points at; empty when it points at none.
template <typename Field>
std::string FoundText(const TArticelFinderResult& result, Field field) {
    using enum TArticelFinderTabelle;
    const auto text = [&](const auto& table) {
        return table.HasRow(result.Index) ? std::string(field(table[result.Index])) : std::string();
    };
    switch (result.Tabelle) {
        case Tesk3Artikel:
            return text(Tesk3DataArray);
        case Tesk3Zubehoer:
            return text(Tesk3ZubehoerArray);
        case Sonder:
            return result.Index >= 0 && result.Index < kTesk3SonderCount
                       ? std::string(field(Tesk3Sonder(result.Index)))
                       : std::string();
        case Olvena:
            return text(OlvenaDataArray);
        case Tolva2:
            return text(Tolva2DataArray);
        case DataElement:
            return text(DataElementArray);
        case DataZub:
            return text(DataZubArray);
        case None:
            break;
    }
    return {};
}

struct ModelOf {
    std::string_view operator()(const TTesk3SonderEntry& row) const { return row.modellnummer; }
    template <typename Row>
    std::string_view operator()(const Row& row) const {
        return row.Modellnummer();
    }
};
struct ArticleOf {
    std::string_view operator()(const TTesk3SonderEntry& row) const { return row.artikelnummer; }
    template <typename Row>
    std::string_view operator()(const Row& row) const {
        return row.Artikelnummer();
    }
};

}  // namespace

std::string ArticelFinderModellnummer(const TArticelFinderResult& result) {
    return FoundText(result, ModelOf{});
}

std::string ArticelFinderArtikelnummer(const TArticelFinderResult& result) {
    return FoundText(result, ArticleOf{});
}

}  // namespace kv
