// The article finder: which catalogue row a model number and an article number name.
#include "elements/article_finder.h"

#include "base/runtime_error.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/tesk3_sonder_table.h"

namespace kv {
namespace {

// The first row of the table with both keys, 0 when none.
template <typename Table>
std::int32_t FindRow(const Table& table, std::string_view model, std::string_view article) {
    // Rows count from 1, which leaves 0 free to mean no match and lets callers test the result
    // directly in an if. With duplicate keys the lowest row wins.
    for (std::int32_t i = 1; i <= table.Count(); ++i)
        if (table[i].Modellnummer() == model && table[i].Artikelnummer() == article) return i;
    return 0;
}

// Special-manufacture options by their first row k: rows k.. up to the next entry's first row.
struct SonderCategory {
    std::int32_t firstRow;
    std::uint8_t category;
};
// Entries must stay ascending by firstRow, because the lookup keeps the last one that k reaches.
// The final entry has no upper end and covers every option from 34 on.
constexpr SonderCategory kSonderCategories[] = {{0, 4}, {4, 2}, {12, 1}, {22, 5}, {23, 3}, {34, 5}};

}  // namespace

std::uint8_t ArticelFinderCategory(std::int32_t k) {
    if (k < 0 || k >= kTesk3SonderCount) throw ERangeError();
    std::uint8_t category = 0;
    // The loop runs on without a break, so later matches overwrite earlier ones: k = 13 takes 4,
    // then 2, then 1, and fails at 22, giving 1.
    for (const SonderCategory& c : kSonderCategories)
        if (k >= c.firstRow) category = c.category;
    return category;
}

bool ArticelFinderFindByNumbers(const TArticelFinder& /*finder*/, std::string_view model,
                                std::string_view article, TArticelFinderResult& result) {
    // Index and Category are not reset, so after a miss they still hold what the caller passed in;
    // check the return value or Tabelle before using them.
    result.Modellreihe = TMRNix;
    result.Kind = kArticelKindElement;
    result.Tabelle = TArticelFinderTabelle::None;
    const auto found = [&](TArticelFinderTabelle tabelle, std::int32_t index) {
        result.Tabelle = tabelle;
        result.Index = index;
        return true;
    };

    // The order of the searches is part of the result: when two tables hold the same key pair, the
    // earlier one decides.
    if (const std::int32_t i = FindRow(Tesk3DataArray, model, article)) {
        result.Modellreihe = static_cast<TModellReihe>(Tesk3DataArray[i].Modellreihe());
        return found(TArticelFinderTabelle::Tesk3Artikel, i);
    }
    if (const std::int32_t i = FindRow(Tesk3ZubehoerArray, model, article)) {
        result.Kind = kArticelKindTesk3Zubehoer;
        return found(TArticelFinderTabelle::Tesk3Zubehoer, i);
    }
    // Options count from 0, unlike the table rows, so Index 0 is a valid find here.
    for (std::int32_t k = 0; k < kTesk3SonderCount; ++k) {
        const TTesk3SonderEntry& sonder = Tesk3Sonder(k);
        if (sonder.modellnummer == model && sonder.artikelnummer == article) {
            result.Kind = kArticelKindSonder;
            result.Category = ArticelFinderCategory(k);
            return found(TArticelFinderTabelle::Sonder, k);
        }
    }
    if (const std::int32_t i = FindRow(OlvenaDataArray, model, article)) {
        result.Modellreihe = TMROlvena;
        return found(TArticelFinderTabelle::Olvena, i);
    }
    if (const std::int32_t i = FindRow(Tolva2DataArray, model, article)) {
        result.Modellreihe = static_cast<TModellReihe>(Tolva2DataArray[i].Modellreihe());
        return found(TArticelFinderTabelle::Tolva2, i);
    }
    if (const std::int32_t i = FindRow(DataElementArray, model, article)) {
        result.Modellreihe = static_cast<TModellReihe>(DataElementArray[i].Modellreihe());
        return found(TArticelFinderTabelle::DataElement, i);
    }
    // Modellreihe stays TMRNix for accessories, as set at the start.
    if (const std::int32_t i = FindRow(DataZubArray, model, article)) {
        result.Kind = kArticelKindZubehoer;
        return found(TArticelFinderTabelle::DataZub, i);
    }
    return false;
}

}  // namespace kv
