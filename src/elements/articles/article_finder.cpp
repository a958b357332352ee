// The article finder: which catalogue row a model number and an article number name.
#include "elements/articles/article_finder.h"

#include "base/runtime_error.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/tesk3_sonder_table.h"

namespace kv {
namespace {

// The first row of the table with both keys, 0 when none.
template <typename Table>
std::int32_t FindRow(const Table& table, std::string_view model, std::string_view article) {
    for (std::int32_t i = 1; i <= table.Count(); ++i)
        if (table[i].Modellnummer() == model && table[i].Artikelnummer() == article) return i;
    return 0;
}

// Special-manufacture options by their first row k: rows k.. up to the next entry's first row.
struct SonderCategory {
    std::int32_t firstRow;
    std::uint8_t category;
};
constexpr SonderCategory kSonderCategories[] = {{0, 4}, {4, 2}, {12, 1}, {22, 5}, {23, 3}, {34, 5}};

}  // namespace

std::uint8_t ArticelFinderCategory(std::int32_t k) {
    if (k < 0 || k >= kTesk3SonderCount) throw ERangeError();
    std::uint8_t category = 0;
    for (const SonderCategory& c : kSonderCategories)
        if (k >= c.firstRow) category = c.category;
    return category;
}

bool ArticelFinderFindByNumbers(const TArticelFinder& /*finder*/, std::string_view model,
                                std::string_view article, TArticelFinderResult& result) {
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
    return inTable(OlvenaDataArray, Olvena, kArticelKindElement, olvena) ||
           inTable(Tolva2DataArray, Tolva2, kArticelKindElement, rowSeries) ||
           inTable(DataElementArray, DataElement, kArticelKindElement, rowSeries) ||
           inTable(DataZubArray, DataZub, kArticelKindZubehoer, noSeries);
}

}  // namespace kv
