// Re-finding a stored article by its series and texts. The tables are sorted on codes, not on these
// texts: the search scans, or looks the article number up in an index built after each catalogue load.
#include "catalogue/search/find_article_index.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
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

// The rows of a table by article number, and its last row of the default kind, for the table generation
// they were built from. The rows of one number lie together in `zeilen`, ascending; an open-addressed table
// of the numbers' hashes finds the group. Built without an allocation per row: an index of the whole
// general table is a few flat arrays.
struct ArtikelIndex {
    bool gebaut = false;
    std::uint64_t generation = 0;
    std::vector<std::int32_t> zeilen;   // grouped by article number, each group ascending
    std::vector<std::int32_t> anfang;   // group g is zeilen[anfang[g] .. anfang[g + 1]), g from 0
    std::vector<std::int32_t> plaetze;  // hash slots: group + 1, 0 free
    // The article number of each group, copied: group g's is text[nummer[g] .. nummer[g + 1]).
    std::string text;
    std::vector<std::size_t> nummer{0};
    std::int32_t standardZeile = 1;

    std::size_t Gruppen() const { return nummer.size() - 1; }
    std::string_view Nummer(std::size_t g) const {
        return std::string_view(text).substr(nummer[g], nummer[g + 1] - nummer[g]);
    }
};

std::uint64_t Streuwert(std::string_view text) {
    // FNV-1a: short texts, no seed needed.
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : text) h = (h ^ static_cast<std::uint8_t>(c)) * 1099511628211ull;
    return h;
}

// The slot of the article number: its group's, or the free one where it would go.
std::size_t Platz(const ArtikelIndex& index, std::string_view article) {
    const std::size_t maske = index.plaetze.size() - 1;
    std::size_t p = static_cast<std::size_t>(Streuwert(article)) & maske;
    while (index.plaetze[p] != 0 && index.Nummer(static_cast<std::size_t>(index.plaetze[p] - 1)) != article)
        p = (p + 1) & maske;
    return p;
}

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

// The indexed rows with the article number, ascending (none when no row has it).
std::span<const std::int32_t> ZeilenMit(const ArtikelIndex& index, std::string_view article) {
    if (index.plaetze.empty()) return {};
    const std::int32_t gruppe = index.plaetze[Platz(index, article)];
    if (gruppe == 0) return {};
    const auto g = static_cast<std::size_t>(gruppe - 1);
    return std::span<const std::int32_t>(index.zeilen)
        .subspan(static_cast<std::size_t>(index.anfang[g]),
                 static_cast<std::size_t>(index.anfang[g + 1] - index.anfang[g]));
}

template <typename Table, typename IstStandard>
void Aufbauen(const Table& table, IstStandard istStandard) {
    ArtikelIndex& index = IndexOf(table);
    const auto n = static_cast<std::size_t>(table.Count());
    std::size_t groesse = 16;
    while (groesse < 2 * n) groesse *= 2;
    index.plaetze.assign(groesse, 0);
    index.text.clear();
    index.nummer.assign(1, 0);
    index.standardZeile = 1;
    // Each row's group, the groups numbered as their numbers first occur.
    std::vector<std::int32_t> gruppeVon(n);
    for (std::size_t i = 1; i <= n; ++i) {
        const auto& row = table[static_cast<std::int32_t>(i)];
        const std::string_view article = row.Artikelnummer();
        const std::size_t p = Platz(index, article);
        if (index.plaetze[p] == 0) {
            index.text.append(article);
            index.nummer.push_back(index.text.size());
            index.plaetze[p] = static_cast<std::int32_t>(index.Gruppen());
        }
        gruppeVon[i - 1] = index.plaetze[p] - 1;
        if (istStandard(row)) index.standardZeile = static_cast<std::int32_t>(i);
    }
    // The groups' places in `zeilen`, then the rows in ascending order into them.
    index.anfang.assign(index.Gruppen() + 1, 0);
    for (const std::int32_t g : gruppeVon) ++index.anfang[static_cast<std::size_t>(g) + 1];
    for (std::size_t g = 1; g < index.anfang.size(); ++g) index.anfang[g] += index.anfang[g - 1];
    std::vector<std::int32_t> naechste(index.anfang.begin(), index.anfang.end() - 1);
    index.zeilen.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        index.zeilen[static_cast<std::size_t>(naechste[static_cast<std::size_t>(gruppeVon[i])]++)] =
            static_cast<std::int32_t>(i + 1);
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
        const std::span<const std::int32_t> kandidaten = ZeilenMit(index, article);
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

std::optional<std::span<const std::int32_t>> Tesk3ZubehoerZeilenMitArtikel(std::string_view artikelnummer) {
    const ArtikelIndex& index = IndexOf(Tesk3ZubehoerArray);
    if (!Gilt(index, Tesk3ZubehoerArray)) return std::nullopt;
    return ZeilenMit(index, artikelnummer);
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
