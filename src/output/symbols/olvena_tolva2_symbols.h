// The plan symbols of the Olvena and Tolva2 series: each series' dispatcher by the kind byte of its own
// catalogue row, the builders, and the tables of kinds and cupboard doors that choose what they draw.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "catalogue/catalogue_rows.h"
#include "elements/core/mesh2d.h"

namespace kv {

// ---- Tables --------------------------------------------------------------------------------------------

namespace symbols {

enum class OlvenaSymbol : std::uint8_t {
    None,
    Bett,
    Aufsatzschrank,
    Eckkonsole,
    Kommode,
    Boden,
    Haengespiegel
};
enum class Tolva2Symbol : std::uint8_t {
    None,
    Futonbett,
    KomfortBett,
    Kopfteil,
    Bettbank,
    Kommode,
    Wandbord,
    Haengespiegel,
};

template <typename Builder>
struct SeriesKindRange {
    std::uint8_t from = 0, to = 0;
    Builder builder = Builder::None;
};

template <typename Builder, std::size_t N>
constexpr std::array<Builder, 256> KindTable(const SeriesKindRange<Builder> (&ranges)[N]) {
    std::array<Builder, 256> table{};
    for (const SeriesKindRange<Builder>& r : ranges)
        for (int k = r.from; k <= r.to; ++k) table[static_cast<std::size_t>(k)] = r.builder;
    return table;
}

// Olvena kind byte (+109) -> builder; kinds 0 and 21.. draw nothing.
inline constexpr SeriesKindRange<OlvenaSymbol> kOlvenaKindRanges[] = {
    {1, 7, OlvenaSymbol::Bett},            // beds
    {8, 8, OlvenaSymbol::Aufsatzschrank},  // stacking unit on a cupboard
    {9, 9, OlvenaSymbol::Eckkonsole},      // corner console
    {10, 17, OlvenaSymbol::Kommode},       // cupboards, bedside table, consoles
    {18, 19, OlvenaSymbol::Boden},         // glass shelf, shelf board
    {20, 20, OlvenaSymbol::Haengespiegel},
};
inline constexpr std::array<OlvenaSymbol, 256> kOlvenaSymbolKinds = KindTable(kOlvenaKindRanges);

// Tolva2 kind byte (+110) -> builder; kinds 0 and 22.. (the placeholder 27 among them) draw nothing.
inline constexpr SeriesKindRange<Tolva2Symbol> kTolva2KindRanges[] = {
    {1, 4, Tolva2Symbol::Futonbett},    // futon beds, bed frames
    {5, 7, Tolva2Symbol::KomfortBett},  // comfort beds
    {8, 8, Tolva2Symbol::Kopfteil},     // head panel
    {9, 9, Tolva2Symbol::Bettbank},     // bed bench
    {10, 18, Tolva2Symbol::Kommode},    // cupboards, stacking unit, drawer chest, bedside tables
    {19, 20, Tolva2Symbol::Wandbord},   // wall shelf, glass shelf
    {21, 21, Tolva2Symbol::Haengespiegel},
};
inline constexpr std::array<Tolva2Symbol, 256> kTolva2SymbolKinds = KindTable(kTolva2KindRanges);

// The hinged leaves of a cupboard front. L(a) opens from the left end, R(a) from the right end.
enum class Tuerblaetter : std::uint8_t {
    Keine,
    LinksGanz,   // L(W)
    LinksHalb,   // L(W/2)
    RechtsGanz,  // R(W)
    PaarHalb,    // L(W/2), R(W/2)
    PaarSchmal,  // L(n), R(n): Olvena n = round(nominal width x 3.3), Tolva2 n = 3 x nominal width
};

// A door code with a range of sub-codes; the first matching rule of a table holds, none draws no leaf.
struct TuerRegel {
    std::uint8_t code = 0;
    std::uint8_t subVon = 0, subBis = 0;
    Tuerblaetter blaetter = Tuerblaetter::Keine;
};

// Olvena cupboards: door code +110, sub-code +111.
inline constexpr TuerRegel kOlvenaTuerRegeln[] = {
    {1, 0, 1, Tuerblaetter::LinksGanz},    {1, 5, 6, Tuerblaetter::LinksHalb},
    {2, 0, 255, Tuerblaetter::RechtsGanz}, {3, 0, 1, Tuerblaetter::PaarHalb},
    {3, 5, 5, Tuerblaetter::PaarSchmal},
};
// Tolva2 cupboards: door code +121, sub-code +123.
inline constexpr TuerRegel kTolva2TuerRegeln[] = {
    {1, 0, 0, Tuerblaetter::LinksGanz},
    {1, 1, 255, Tuerblaetter::LinksHalb},
    {2, 3, 4, Tuerblaetter::PaarSchmal},
    {2, 0, 255, Tuerblaetter::PaarHalb},
};

constexpr Tuerblaetter FindTuerRegel(std::span<const TuerRegel> regeln, std::uint8_t code, std::uint8_t sub) {
    for (const TuerRegel& r : regeln)
        if (r.code == code && sub >= r.subVon && sub <= r.subBis) return r.blaetter;
    return Tuerblaetter::Keine;
}

// The width label of a Tolva2 row: the field the row names for the placing step, read as signed cm.
inline std::int32_t Tolva2Breite(const TTolva2DataEntry& row) {
    return row.Get<std::int16_t, 115>();
}

}  // namespace symbols

// ---- Dispatchers -----------------------------------------------------------------------------------------

// Clears the symbol and draws the row's kind with the given article number (stored bytes, cut to 20) in a
// copy of the row. A kind without a builder leaves the symbol empty.
void Mesh2DOlvenaArticle(TMesh2D& symbol, const TOlvenaDataEntry& row, std::string_view artikelnummer);
void Mesh2DTolva2Article(TMesh2D& symbol, const TTolva2DataEntry& row, std::string_view artikelnummer);

// ---- Builders: each clears the symbol
// ----------------------------------------------------------------------

void Mesh2DOlvenaBett(TMesh2D& symbol, const TOlvenaDataEntry& row);
void Mesh2DOlvenaKommode(TMesh2D& symbol, const TOlvenaDataEntry& row);
// The cupboard's symbol moved half the width to the left, its numbers 300 further to the front.
void Mesh2DOlvenaAufsatzschrank(TMesh2D& symbol, const TOlvenaDataEntry& row);
// A corner console with a cut-off front and its leaf (door code 1 or 2).
void Mesh2DOlvenaEckkonsole(TMesh2D& symbol, const TOlvenaDataEntry& row);
void Mesh2DOlvenaBoden(TMesh2D& symbol, const TOlvenaDataEntry& row);
void Mesh2DOlvenaHaengespiegel(TMesh2D& symbol, const TOlvenaDataEntry& row);

// Futon and comfort beds.
void Mesh2DTolva2Bett(TMesh2D& symbol, const TTolva2DataEntry& row);
// Only its numbers; nothing at all while they are off.
void Mesh2DTolva2Kopfteil(TMesh2D& symbol, const TTolva2DataEntry& row);
// Bed bench and wall shelves: the frame with the width label.
void Mesh2DTolva2Bettbank(TMesh2D& symbol, const TTolva2DataEntry& row);
void Mesh2DTolva2Kommode(TMesh2D& symbol, const TTolva2DataEntry& row);
void Mesh2DTolva2Haengespiegel(TMesh2D& symbol, const TTolva2DataEntry& row);

}  // namespace kv
