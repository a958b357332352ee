// What the loader asks of a catalogue's tables before it takes them.
#include "catalogue/file/catalogue_check.h"

#include <span>
#include <vector>

#include "catalogue/modellreihe.h"
#include "catalogue/search/catalogue_order.h"

namespace kv {
namespace {

// The range a size field must keep, by its unit.
struct Bereich {
    std::int32_t min, max;
};
constexpr Bereich kZentimeter{0, 3000};
constexpr Bereich kMillimeter{0, 30000};
constexpr Bereich kVersatz{-30000, 30000};

// One checked field of a row kind: its name as the row names it, its value, its range.
template <typename Row>
struct Feld {
    const char* name;
    std::int32_t (*wert)(const Row&);
    Bereich bereich;
};
#define KV_FELD(Row, Name, Bereich)                                           \
    Feld<Row> {                                                               \
#Name, [](const Row& r) -> std::int32_t { return r.Name(); }, Bereich \
    }

// clang-format off
constexpr Feld<TTesk3DataEntry> kTesk3Felder[] = {
    KV_FELD(TTesk3DataEntry, BreiteN, kZentimeter),   KV_FELD(TTesk3DataEntry, HoeheN, kZentimeter),
    KV_FELD(TTesk3DataEntry, TiefeN, kZentimeter),    KV_FELD(TTesk3DataEntry, BreiteN2, kZentimeter),
    KV_FELD(TTesk3DataEntry, TiefeOverride, kZentimeter),
    KV_FELD(TTesk3DataEntry, Breite, kMillimeter),    KV_FELD(TTesk3DataEntry, Breite2, kMillimeter),
    KV_FELD(TTesk3DataEntry, Tiefe, kMillimeter),     KV_FELD(TTesk3DataEntry, Tiefe2, kMillimeter)};
constexpr Feld<TTesk3Zubehoer> kTesk3ZubehoerFelder[] = {
    KV_FELD(TTesk3Zubehoer, BreiteN, kZentimeter),    KV_FELD(TTesk3Zubehoer, HoeheN, kZentimeter),
    KV_FELD(TTesk3Zubehoer, TiefeN, kZentimeter),     KV_FELD(TTesk3Zubehoer, Tiefe2, kMillimeter),
    KV_FELD(TTesk3Zubehoer, Mass, kMillimeter),       KV_FELD(TTesk3Zubehoer, Mass2, kMillimeter)};
constexpr Feld<TDataElementArrayEntry> kDataElementFelder[] = {
    KV_FELD(TDataElementArrayEntry, Breite, kMillimeter), KV_FELD(TDataElementArrayEntry, Breite2, kMillimeter),
    KV_FELD(TDataElementArrayEntry, Hoehe, kMillimeter),  KV_FELD(TDataElementArrayEntry, Tiefe, kMillimeter),
    KV_FELD(TDataElementArrayEntry, Tiefe2, kMillimeter), KV_FELD(TDataElementArrayEntry, BreiteN, kZentimeter),
    KV_FELD(TDataElementArrayEntry, HoeheN, kZentimeter), KV_FELD(TDataElementArrayEntry, TiefeN, kZentimeter)};
constexpr Feld<TOlvenaDataEntry> kOlvenaFelder[] = {
    KV_FELD(TOlvenaDataEntry, BreiteN, kZentimeter),  KV_FELD(TOlvenaDataEntry, HoeheN, kZentimeter),
    KV_FELD(TOlvenaDataEntry, TiefeN, kZentimeter),   KV_FELD(TOlvenaDataEntry, Offset119, kVersatz),
    KV_FELD(TOlvenaDataEntry, Offset123, kVersatz),   KV_FELD(TOlvenaDataEntry, Offset127, kVersatz)};
constexpr Feld<TTolva2DataEntry> kTolva2Felder[] = {
    KV_FELD(TTolva2DataEntry, BreiteN, kZentimeter),  KV_FELD(TTolva2DataEntry, HoeheN, kZentimeter),
    KV_FELD(TTolva2DataEntry, TiefeN, kZentimeter),   KV_FELD(TTolva2DataEntry, Laenge, kZentimeter)};
// clang-format on
#undef KV_FELD

std::optional<TCatalogueFault> Fehler(std::int32_t block, std::size_t index, std::string text) {
    return TCatalogueFault{block, static_cast<std::int32_t>(index + 1), std::move(text)};
}

template <typename Row, std::size_t N>
std::optional<TCatalogueFault> FelderPruefen(std::int32_t block, std::span<const Row> rows,
                                             const Feld<Row> (&felder)[N]) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (const Feld<Row>& feld : felder) {
            const std::int32_t wert = feld.wert(rows[i]);
            if (wert < feld.bereich.min || wert > feld.bereich.max)
                return Fehler(block, i,
                              std::string(feld.name) + " " + std::to_string(wert) + " liegt außerhalb " +
                                  std::to_string(feld.bereich.min) + ".." + std::to_string(feld.bereich.max));
        }
    return std::nullopt;
}

template <typename Row, typename Compare>
std::optional<TCatalogueFault> OrdnungPruefen(std::int32_t block, std::span<const Row> rows,
                                              Compare compare) {
    const std::int32_t row = FirstUnsortedRow(rows, compare);
    if (row == 0) return std::nullopt;
    return TCatalogueFault{block, row,
                           "steht vor Zeile " + std::to_string(row - 1) + " in der Suchreihenfolge"};
}

template <typename Row>
std::optional<TCatalogueFault> ListenPruefen(std::int32_t block, std::span<const Row> rows,
                                             const DataMemRows& c) {
    const std::int64_t pool = static_cast<std::int64_t>(c.Wortpool.size());
    const std::int64_t zub = static_cast<std::int64_t>(c.DataZub.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::int64_t start = rows[i].ZubListeStart(), count = rows[i].ZubListeCount();
        if (count == 0) continue;
        if (start < 1 || start + count - 1 > pool)
            return Fehler(block, i,
                          "die Zubehörliste " + std::to_string(start) + "+" + std::to_string(count) +
                              " liegt außerhalb des Wortpools von " + std::to_string(pool) + " Einträgen");
        for (std::int64_t e = start; e < start + count; ++e) {
            const std::int64_t zeile = c.Wortpool[static_cast<std::size_t>(e - 1)];
            if (zeile < 1 || zeile > zub)
                return Fehler(block, i,
                              "Wortpool-Eintrag " + std::to_string(e) + " nennt die Zubehörzeile " +
                                  std::to_string(zeile) + ", Block 3 hat " + std::to_string(zub));
        }
    }
    return std::nullopt;
}

}  // namespace

std::string CatalogueFaultText(const TCatalogueFault& fault) {
    std::string text = "Block " + std::to_string(fault.block);
    if (fault.row != 0) text += " Zeile " + std::to_string(fault.row);
    return text + ": " + fault.text;
}

std::optional<TCatalogueFault> CatalogueFirstFault(const DataMemContents& c) {
    return CatalogueFirstFault(DataMemRows{c.Tesk3Data, c.Tesk3Zubehoer, c.DataElements, c.DataZub,
                                           c.OlvenaData, c.Tolva2Data, c.Wortpool, c.SerienStartartikel});
}

std::optional<TCatalogueFault> CatalogueFirstFault(const DataMemRows& c) {
    using Result = std::optional<TCatalogueFault>;
    const auto tesk3Order = [](const TTesk3DataEntry& r, const TTesk3DataEntry& k) {
        return Tesk3KeyCompare(r, k);
    };
    const auto olvenaOrder = [](const TOlvenaDataEntry& r, const TOlvenaDataEntry& k) {
        return OlvenaKeyCompare(r, k);
    };
    const auto tolva2Order = [](const TTolva2DataEntry& r, const TTolva2DataEntry& k) {
        return Tolva2KeyCompare(r, k);
    };
    for (const Result& fault : {FelderPruefen(kBlockTesk3Data, c.Tesk3Data, kTesk3Felder),
                                OrdnungPruefen(kBlockTesk3Data, c.Tesk3Data, tesk3Order),
                                ListenPruefen(kBlockTesk3Data, c.Tesk3Data, c),
                                FelderPruefen(kBlockTesk3Zubehoer, c.Tesk3Zubehoer, kTesk3ZubehoerFelder),
                                FelderPruefen(kBlockDataElement, c.DataElements, kDataElementFelder),
                                OrdnungPruefen(kBlockDataElement, c.DataElements, CompareDataElementFull),
                                ListenPruefen(kBlockDataElement, c.DataElements, c),
                                FelderPruefen(kBlockOlvenaData, c.OlvenaData, kOlvenaFelder),
                                OrdnungPruefen(kBlockOlvenaData, c.OlvenaData, olvenaOrder),
                                FelderPruefen(kBlockTolva2Data, c.Tolva2Data, kTolva2Felder),
                                OrdnungPruefen(kBlockTolva2Data, c.Tolva2Data, tolva2Order)})
        if (fault) return fault;
    // A series' placeholder is a row of the table its elements are made of.
    struct Tabelle {
        DataMemBlock block;
        std::size_t rows;
    };
    const auto tabelle = [&c](int series) -> Tabelle {
        switch (ArtikelTabelleDerReihe(series)) {
            case TArtikelTabelle::Tesk3:
                return {kBlockTesk3Data, c.Tesk3Data.size()};
            case TArtikelTabelle::Olvena:
                return {kBlockOlvenaData, c.OlvenaData.size()};
            case TArtikelTabelle::Tolva2:
                return {kBlockTolva2Data, c.Tolva2Data.size()};
            case TArtikelTabelle::Allgemein:
            case TArtikelTabelle::Keine:
                break;
        }
        return {kBlockDataElement, c.DataElements.size()};
    };
    for (int s = 0; s < kSeriesCount; ++s) {
        const std::int32_t row = c.SerienStartartikel.Startartikel(s);
        const Tabelle t = tabelle(s);
        if (row < 0 || static_cast<std::size_t>(row) > t.rows)
            return TCatalogueFault{kBlockSerienStartartikel, 0,
                                   "der Startartikel der Serie " + std::to_string(s) + " ist die Zeile " +
                                       std::to_string(row) + ", Block " +
                                       std::to_string(static_cast<int>(t.block)) + " hat " +
                                       std::to_string(t.rows)};
    }
    return std::nullopt;
}

}  // namespace kv
