// Article sets: the component table, the candidates of a component, the search for the cheapest exact
// combination, and rewriting the list's lines.
#include "output/article_sets.h"

#include <vector>

#include "base/text_encoding.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue_texts.h"

namespace kv {
namespace {

constexpr std::string_view kSetText = "Set: ";
constexpr std::string_view kSetPictureFolder = "MINIATUREN\\SETS\\";

}  // namespace

std::string SetEntryKomponenteModellnummer(const TSetDataEntry& row) {
    return std::string(row.KomponenteModellnummer());
}

std::string SetEntryKomponenteArtikelnummer(const TSetDataEntry& row) {
    return std::string(row.KomponenteArtikelnummer());
}

std::string CatRecordModellnummer(const TSetDataEntry& row) {
    return std::string(row.Modellnummer());
}

std::string CatRecordArtikelnummer(const TSetDataEntry& row) {
    return std::string(row.Artikelnummer());
}

// Both numbers must match byte for byte. Two empty pairs are equal as well, so lines without
// numbers gather in one component.
bool SetKeyEqual(std::string_view mnrA, std::string_view anrA, std::string_view mnrB, std::string_view anrB) {
    return mnrA == mnrB && anrA == anrB;
}

// Entries start at 1, which leaves 0 free to mean "not found".
std::int32_t SetKomponenteFinden(const TSetKomponenten& table, std::string_view mnr, std::string_view anr) {
    for (std::int32_t k = 1; k <= table.count; ++k)
        if (SetKeyEqual(table.eintrag[k].mnr, table.eintrag[k].anr, mnr, anr)) return k;
    return 0;
}

// The first line of a component fixes its unit price and factor index; later lines with the same
// numbers add only their quantity.
std::int32_t SetKomponenteAdd(TSetKomponenten& table, const TArticleListItem& line) {
    std::int32_t k = SetKomponenteFinden(table, line.modelNumber, line.articleNumber);
    if (k == 0) {
        k = ++table.count;
        table.eintrag[k] = TSetKomponente{line.modelNumber, line.articleNumber, line.quantity, line.unitPrice,
                                          line.calcFactorIndex};
        return k;
    }
    table.eintrag[k].gesamtzahl = CheckedAdd(table.eintrag[k].gesamtzahl, line.quantity);
    return k;
}

void SetKandidatenSammeln(const TSetKomponente& komponente, TSetKandidaten& kandidaten) {
    kandidaten.count = 1;
    // Slot 1 is reserved for the single article, with row 0 because it has no row in the set
    // table. Real sets start at slot 2, so a count below 2 means that no set fits.
    kandidaten.kandidat[1] = TSetKandidat{0, 1, komponente.einzelpreis, komponente.CFI};
    for (std::int32_t r = 1; r <= SetDataArray.Count() && kandidaten.count < kSetKandidatenMax; ++r) {
        const TSetDataEntry& row = SetDataArray[r];
        if (!SetKeyEqual(row.KomponenteModellnummer(), row.KomponenteArtikelnummer(), komponente.mnr,
                         komponente.anr))
            continue;
        // A row without component keys packs nothing: it must not gather lines that have no numbers.
        if (komponente.mnr.empty() && komponente.anr.empty()) continue;
        // The search divides by the units and steps back by them in its table, so they must be
        // positive.
        if (row.Preis() <= 0 || row.Komponente() <= 0) continue;
        kandidaten.kandidat[++kandidaten.count] =
            TSetKandidat{r, row.Komponente(), row.Preis(), komponente.CFI};
    }
}

bool SetBesteLoesung(const TSetKomponente& komponente, const TSetKandidaten& kandidaten,
                     TSetLoesung& loesung) {
    const std::int32_t total = komponente.gesamtzahl;
    const std::int32_t n = kandidaten.count;
    // Nothing to gain without a set or with fewer than two units; the upper limit bounds the size
    // of the table below. `loesung` is left untouched on this exit.
    if (n < 2 || total < 2 || total > kSetGesamtzahlMax || komponente.einzelpreis <= 0) return false;
    // best[j][x]: the lowest price of exactly x units from candidates 1..j. Candidate 1 is one unit,
    // so every x can be made; prices stay far inside 64 bits (10,000 units of 32-bit prices).
    const std::size_t width = static_cast<std::size_t>(total) + 1;
    std::vector<std::int64_t> best(static_cast<std::size_t>(n + 1) * width);
    const auto at = [&](std::int32_t j, std::int32_t x) -> std::int64_t& {
        return best[static_cast<std::size_t>(j) * width + static_cast<std::size_t>(x)];
    };
    for (std::int32_t x = 0; x <= total; ++x) at(1, x) = std::int64_t{x} * kandidaten.kandidat[1].price;
    for (std::int32_t j = 2; j <= n; ++j) {
        const TSetKandidat& c = kandidaten.kandidat[j];
        for (std::int32_t x = 0; x <= total; ++x) {
            std::int64_t p = at(j - 1, x);
            // Looks back in the same row j, not in j - 1, so a set can be used several times; x
            // must therefore ascend. With singles at 100 and a set of 4 at 300, 4 units cost 300,
            // 6 cost 500 and 10 cost 800.
            if (x >= c.units) p = std::min(p, at(j, x - c.units) + c.price);
            at(j, x) = p;
        }
    }
    // Among the cheapest, as many of the highest candidate as possible, then of the next.
    loesung = TSetLoesung{};
    loesung.count = n;
    loesung.price = at(n, total);
    std::int32_t rest = total;
    bool mitSet = false;
    for (std::int32_t j = n; j >= 2; --j) {
        const TSetKandidat& c = kandidaten.kandidat[j];
        const std::int64_t target = at(j, rest);
        // Walks the table back from the largest possible count, and the first count that
        // reproduces the target wins, so a tie goes to the sets. In the example, 10 / 4 gives m =
        // 2, and 2 x 300 + 200 for two singles is 800, leaving a rest of 2.
        for (std::int32_t m = rest / c.units; m >= 0; --m)
            if (std::int64_t{m} * c.price + at(j - 1, rest - m * c.units) == target) {
                loesung.m[static_cast<std::size_t>(j)] = m;
                rest -= m * c.units;
                mitSet = mitSet || m > 0;
                break;
            }
    }
    loesung.m[1] = rest;
    // False when singles alone are the cheapest; the caller then leaves the list as it is.
    return mitSet;
}

// Turns the component's lines into unpriced members, then appends one line per set size used and,
// if needed, one for the remaining singles. No line total is set here, so pricing has to follow.
void SetManagerApply(TArticleList& list, const TSetKomponente& komponente, const TSetKandidaten& kandidaten,
                     const TSetLoesung& loesung) {
    std::int32_t einzeln = loesung.m[1];
    TArticleListItem vorlage;
    // Taken before anything is appended, so the loop sees only the lines that were there.
    const std::int32_t count = list.count;
    for (std::int32_t i = 1; i <= count; ++i) {
        TArticleListItem& line = list.lines[i];
        if (!SetKeyEqual(line.modelNumber, line.articleNumber, komponente.mnr, komponente.anr)) continue;
        // Copied before the numbers and the price are cleared below; the last matching line serves
        // as the template for the appended lines.
        vorlage = line;
        // Only lines of quantity 1 can stay as priced singles. With two singles left over, lines
        // of 1, 1 and 8 keep the first two, while one line of 10 becomes a member and the two
        // singles get a line of their own further down.
        if (einzeln > 0 && line.quantity == 1) {
            --einzeln;
            continue;
        }
        // Without its numbers the line no longer matches a component that has them, and
        // `notPriced` makes its total 0.
        line.modelNumber.clear();
        line.articleNumber.clear();
        line.unitPrice = 0;
        line.notPriced = true;
    }
    for (std::int32_t j = loesung.count; j >= 2; --j) {
        const std::int32_t anzahl = loesung.m[static_cast<std::size_t>(j)];
        if (anzahl <= 0) continue;
        const TSetDataEntry& row = SetDataArray[kandidaten.kandidat[j].row];
        TArticleListItem& line = ArticleListLine(list, ArticleListAdd(list));
        line.lineKind = 0;
        line.quantity = anzahl;
        line.unitPrice = row.Preis();
        // The set is priced with the factor index of the component it replaces.
        line.calcFactorIndex = komponente.CFI;
        line.modelNumber = CatRecordModellnummer(row);
        line.articleNumber = CatRecordArtikelnummer(row);
        line.depth = row.TiefeN();
        line.width = row.BreiteN();
        line.height = row.HoeheN();
        line.name = Cp1252ToUtf8(row.Text());
        line.colourCode = row.Code93();
        line.kindName = DeutschText(kSetKomponentenNamen, row.SetName());
        line.text = std::string(kSetText) + CodeText(kSetKomponentenNamen, row.SetName());
        line.pictureFile = std::string(kSetPictureFolder) + Cp1252ToUtf8(row.Artikelnummer()) + ".bmp";
        line.error = vorlage.error;
    }
    if (einzeln > 0) {
        TArticleListItem& line = ArticleListLine(list, ArticleListAdd(list));
        // The template brings back the numbers and the unit price that were cleared in the list;
        // only the quantity and the line kind differ.
        line = vorlage;
        line.quantity = einzeln;
        line.lineKind = 0;
    }
}

// All quantities are gathered before the first rewrite, so set lines appended for one component
// are not themselves treated as components in this run. The candidate and solution buffers are
// refilled for each component.
void SetManagerRun(TArticleList& list) {
    TSetKomponenten komponenten;
    for (std::int32_t i = 1; i <= list.count; ++i) SetKomponenteAdd(komponenten, list.lines[i]);
    TSetKandidaten kandidaten;
    TSetLoesung loesung;
    for (std::int32_t k = 1; k <= komponenten.count; ++k) {
        const TSetKomponente& komponente = komponenten.eintrag[k];
        if (komponente.gesamtzahl <= 1) continue;
        SetKandidatenSammeln(komponente, kandidaten);
        if (kandidaten.count < 2) continue;
        if (SetBesteLoesung(komponente, kandidaten, loesung))
            SetManagerApply(list, komponente, kandidaten, loesung);
    }
}

}  // namespace kv
