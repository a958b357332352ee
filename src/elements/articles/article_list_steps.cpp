// The steps the list builder runs over a filled article list.
#include "elements/articles/article_list_steps.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/runtime_error.h"
#include "base/text/text_helpers.h"
#include "catalogue/catalogue_tables.h"
#include "elements/articles/article_finder.h"
#include "elements/core/elements_hooks.h"

namespace kv {
namespace {

// Element types with a rank of their own within an Ambrix chain; every other type ranks 5.
struct TypRang {
    std::uint8_t elementType;
    std::int32_t rank;
};
// Searched from the top by element type, so the row order has no effect on the result; only the
// rank numbers decide the sorting.
constexpr TypRang kTypRang[] = {
    {68, 1},                                 // carcass
    {8, 2},   {10, 2},                       // hinged and sliding doors
    {116, 3}, {117, 3}, {118, 3}, {126, 3},  // handles
    {0, 4},
};
constexpr std::int32_t kRangSonstigerTyp = 5;
// Equal to the rank of type 0 and below kRangSonstigerTyp, so accessories come before elements of
// unlisted types.
constexpr std::int32_t kRangZubehoer = 4;    // a row of the accessory master table
constexpr std::int32_t kRangUnbekannt = 20;  // any other article, or none found

bool IsAmbrixSeries(TModellReihe series) {
    return series == TMRAmbrix || series == TMRAmbrixNeu || series == TMRAmbrixKK || series == TMRAmbrixBett;
}

std::int32_t AmbrixRang(const TArticleListItem& line) {
    TArticelFinderResult found;
    // A line whose numbers are not in the catalogue is no error; it just sorts to the end of the
    // range.
    if (!ArticelFinderFindByNumbers(TArticelFinder{}, line.modelNumber, line.articleNumber, found))
        return kRangUnbekannt;
    // Index counts within the table named by Tabelle, so the table must be checked before
    // DataElementArray is read with it.
    if (found.Tabelle == TArticelFinderTabelle::DataElement && IsAmbrixSeries(found.Modellreihe))
        return ArticleTypRang(DataElementArray[found.Index].Artikelname());
    if (found.Tabelle == TArticelFinderTabelle::DataZub) return kRangZubehoer;
    return kRangUnbekannt;
}

}  // namespace

std::int32_t ArticleTypRang(std::uint8_t elementType) {
    for (const TypRang& t : kTypRang)
        if (t.elementType == elementType) return t.rank;
    return kRangSonstigerTyp;
}

void ArticleListSortAmbrix(TArticleList& list, std::int32_t first, std::int32_t last, TModellReihe series) {
    if (!IsAmbrixSeries(series) || first > last) return;
    // Checked before any line is moved, so a bad range leaves the list unchanged.
    if (first < 1 || last > list.count) throw ERangeError();
    std::vector<std::pair<std::int32_t, TArticleListItem>> ranked;
    ranked.reserve(static_cast<std::size_t>(last - first + 1));
    // Each line is moved out and its slot must be refilled by the loop at the end; returning in
    // between would lose article lines.
    for (std::int32_t n = first; n <= last; ++n)
        ranked.emplace_back(AmbrixRang(list.lines[n]), std::move(list.lines[n]));
    // Stability keeps equal ranks in list order: ranks 20, 2, 1, 2 become 1, 2, 2, 20 with the two
    // doors in their former sequence.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::int32_t n = first;
    for (auto& [rank, line] : ranked) list.lines[n++] = std::move(line);
}

void ArticleListAnzahlPrefix(TArticleList& list) {
    for (std::int32_t n = 1; n <= list.count; ++n) {
        TArticleListItem& line = list.lines[n];
        // Quantities of 1 or less leave the text as it is. The quantity field keeps its value, so
        // the number is then both in the field and in the text.
        if (line.quantity > 1) line.text = IntToText(line.quantity) + " x " + line.text;
    }
}

bool ChainErrorRaummasse(TKettenFehlerSet fehler) {
    return fehler.Contains(TKettenFehler::TKFRaummasse);
}

bool ChainErrorKranz(TKettenFehlerSet fehler) {
    // Either error is enough to mark the cornice as faulty.
    return fehler.Contains(TKettenFehler::TKFZentaKranz) ||
           fehler.Contains(TKettenFehler::TKFLampenUeberschneidenSich);
}

void ArticleListKranzLampen(TArticleList& list, TArticleList_FlagSet flag) {
    for (TKette& kette : Kojen.Koje[Kojen.Aktuell].Ketten) {
        // Unused chain slots stay in the array, so they are skipped before their errors or cornice
        // are read.
        if (!kette.used) continue;
        const bool error = ChainErrorRaummasse(kette.Fehler) || ChainErrorKranz(kette.Fehler);
        ElementsHooks().KranzLampenFillArticleList(kette.Kranz, list, flag, error);
    }
}

}  // namespace kv
