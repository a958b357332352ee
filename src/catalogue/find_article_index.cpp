// Re-finding a stored article by its series and texts. The tables are sorted on codes, not on these
// texts: the search scans, or looks the article number up in an index built after each catalogue load.
#include "catalogue/find_article_index.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "catalogue/catalogue_tables.h"

namespace kv {
namespace {

// The series kept in the Tesk3 table besides the Tesk3 series themselves.
constexpr TModellReihe kTesk3TableSeries[] = {
    TMRTesk3Classic, TMRTesk3Modern, TMRTesk3Elegant, TMRMirek,   TMRZenta1,  TMRZenta2,  TMRZenta22,
    TMRZenta3AZ,     TMRHolmby,      TMRTESK4_1,      TMRTESK4_2, TMRTESK4_3, TMRTESK4_4, TMRTESK4_5,
    TMRTESK4_6,      TMRTESK4_7,     TMRWennsbyAZ,    TMRZenta5,  TMRTESK4_8, TMRZenta6,  TMRTESK5,
};
constexpr TModellReihe kTolva2TableSeries[] = {TMRTolva2, TMRBrisal, TMRHamor, TMRBrisal5};

template <std::size_t N>
constexpr bool Contains(const TModellReihe (&list)[N], TModellReihe series) {
    for (const TModellReihe s : list)
        if (s == series) return true;
    return false;
}

// What differs between the tables: the series test, the third text, the near match by both numbers
// and the default kind.
template <typename Row>
struct Rules;

template <>
struct Rules<TTesk3DataEntry> {
    static constexpr bool kSeriesTest = true;
    static constexpr bool kModelRow = true;
    static TModellReihe Series(const TTesk3DataEntry& row) { return TModellReihe(row.Modellreihe()); }
    static bool ThirdMatches(const TTesk3DataEntry& row, std::string_view third) {
        return row.Kennung() == third;
    }
    static bool IsDefault(const TTesk3DataEntry& row) {
        return row.Artikelname() == 1 || row.Artikelname() == 42;
    }
};
template <>
struct Rules<TOlvenaDataEntry> {
    static constexpr bool kSeriesTest = false;  // the rows carry no series
    static constexpr bool kModelRow = false;
    static TModellReihe Series(const TOlvenaDataEntry&) { return TMROlvena; }
    static bool ThirdMatches(const TOlvenaDataEntry&, std::string_view) { return true; }
    static bool IsDefault(const TOlvenaDataEntry& row) { return row.Artikelname() == 11; }
};
// The Tolva2 and general rows: series and both numbers, no third text.
template <typename Row, std::uint8_t DefaultKind>
struct SeriesRowRules {
    static constexpr bool kSeriesTest = true;
    static constexpr bool kModelRow = true;
    static TModellReihe Series(const Row& row) { return TModellReihe(row.Modellreihe()); }
    static bool ThirdMatches(const Row&, std::string_view) { return true; }
    static bool IsDefault(const Row& row) { return row.Artikelname() == DefaultKind; }
};
template <>
struct Rules<TTolva2DataEntry> : SeriesRowRules<TTolva2DataEntry, 16> {};
template <>
struct Rules<TDataElementArrayEntry> : SeriesRowRules<TDataElementArrayEntry, 29> {};

// The rows of a table by article number (ascending), and its last row of the default kind, for the table
// generation they were built from.
struct ArtikelIndex {
    bool gebaut = false;
    std::uint64_t generation = 0;
    std::unordered_map<std::string, std::vector<std::int32_t>> zeilen;
    std::int32_t standardZeile = 1;
};

template <typename Table>
ArtikelIndex& IndexOf(const Table&) {
    static ArtikelIndex index;
    return index;
}

// Whether the index stands for the table as it is now.
template <typename Table>
bool Gilt(const ArtikelIndex& index, const Table& table) {
    return index.gebaut && index.generation == table.Generation();
}

// The indexed rows with the article number (none when no row has it).
const std::vector<std::int32_t>& ZeilenMit(const ArtikelIndex& index, std::string_view article) {
    static const std::vector<std::int32_t> kKeine;
    const auto it = index.zeilen.find(std::string(article));
    return it == index.zeilen.end() ? kKeine : it->second;
}

template <typename Table, typename IstStandard>
void Aufbauen(const Table& table, IstStandard istStandard) {
    ArtikelIndex& index = IndexOf(table);
    index.zeilen.clear();
    index.standardZeile = 1;
    for (std::int32_t i = 1; i <= table.Count(); ++i) {
        index.zeilen[std::string(table[i].Artikelnummer())].push_back(i);
        if (istStandard(table[i])) index.standardZeile = i;
    }
    index.generation = table.Generation();
    index.gebaut = true;
}

template <typename Table>
void Aufbauen(const Table& table) {
    Aufbauen(table, Rules<typename Table::RowType>::IsDefault);
}

template <typename Table>
TFoundArticle Search(const Table& table, TModellReihe series, std::string_view model,
                     std::string_view article, std::string_view third) {
    using R = Rules<typename Table::RowType>;
    if (table.Count() == 0) return {};
    const auto found = [&](std::uint8_t status, std::int32_t i) {
        return TFoundArticle{status, i, R::Series(table[i])};
    };
    const ArtikelIndex& index = IndexOf(table);
    const bool mitIndex = Gilt(index, table);
    std::int32_t modelRow = 0, articleRow = 0, mirekRow = 0;
    const auto pruefen = [&](std::int32_t i) -> bool {
        const auto& row = table[i];
        if (row.Artikelnummer() != article) return false;
        articleRow = i;
        if (row.Modellnummer() != model) return false;
        if (R::kModelRow) modelRow = i;
        if (!R::ThirdMatches(row, third)) return false;
        if (!R::kSeriesTest || R::Series(row) == series) return true;
        if (series == TMRZenta6 && R::Series(row) == TMRMirek && mirekRow == 0) mirekRow = i;
        return false;
    };
    if (mitIndex) {
        // Only rows with the article number take part in the matches: from the last such row down.
        const std::vector<std::int32_t>& kandidaten = ZeilenMit(index, article);
        for (auto it = kandidaten.rbegin(); it != kandidaten.rend(); ++it)
            if (pruefen(*it)) return found(kArticleFoundExact, *it);
    } else {
        for (std::int32_t i = table.Count(); i >= 1; --i)
            if (pruefen(i)) return found(kArticleFoundExact, i);
    }
    if (mirekRow != 0) return found(kArticleFoundExact, mirekRow);
    if (modelRow != 0) return found(kArticleFoundNear, modelRow);
    if (articleRow != 0) return found(kArticleFoundNear, articleRow);
    if (mitIndex) return found(kArticleFoundDefault, index.standardZeile);
    for (std::int32_t i = table.Count(); i >= 1; --i)
        if (R::IsDefault(table[i])) return found(kArticleFoundDefault, i);
    return found(kArticleFoundDefault, 1);
}

}  // namespace

TArticleTable ArticleTableOfSeries(TModellReihe series) {
    if (series == TMRNix || series >= TMRPlannerIntern) return TArticleTable::None;
    if (Contains(kTesk3TableSeries, series)) return TArticleTable::Tesk3;
    if (series == TMROlvena) return TArticleTable::Olvena;
    if (Contains(kTolva2TableSeries, series)) return TArticleTable::Tolva2;
    return TArticleTable::General;
}

TFoundArticle FindArticleIndex(TModellReihe series, std::string_view model, std::string_view article,
                               std::string_view third) {
    if (series == TMRWerbemittel) return {};
    switch (ArticleTableOfSeries(series)) {
        case TArticleTable::Tesk3:
            return Search(Tesk3DataArray, series, model, article, third);
        case TArticleTable::Olvena:
            return Search(OlvenaDataArray, series, model, article, third);
        case TArticleTable::Tolva2:
            return Search(Tolva2DataArray, series, model, article, third);
        case TArticleTable::General:
            return Search(DataElementArray, series, model, article, third);
        case TArticleTable::None:
            break;
    }
    return {};
}

const std::vector<std::int32_t>* Tesk3ZubehoerZeilenMitArtikel(std::string_view artikelnummer) {
    const ArtikelIndex& index = IndexOf(Tesk3ZubehoerArray);
    return Gilt(index, Tesk3ZubehoerArray) ? &ZeilenMit(index, artikelnummer) : nullptr;
}

void FindArticleIndexAufbauen() {
    // The accessory table has no default row: only its rows by article number are used.
    Aufbauen(Tesk3ZubehoerArray, [](const TTesk3Zubehoer&) { return false; });
    Aufbauen(Tesk3DataArray);
    Aufbauen(OlvenaDataArray);
    Aufbauen(Tolva2DataArray);
    Aufbauen(DataElementArray);
}

void FindArticleIndexVerwerfen() {
    IndexOf(Tesk3ZubehoerArray) = ArtikelIndex{};
    IndexOf(Tesk3DataArray) = ArtikelIndex{};
    IndexOf(OlvenaDataArray) = ArtikelIndex{};
    IndexOf(Tolva2DataArray) = ArtikelIndex{};
    IndexOf(DataElementArray) = ArtikelIndex{};
}

}  // namespace kv
