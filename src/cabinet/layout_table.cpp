// The standard fill sequence, the road table of the compartment kinds and the layout each family
// stands for.
#include "cabinet/layout_table.h"

#include <algorithm>

namespace kv {

namespace {

// Steps without width classes run for every width over every compartment, so only the order
// carries meaning here. RasterReset stands twice: the raster steps after the stacked drawers begin
// at the top again, and so do the rails, which would otherwise hang below whatever the shelves and
// extra boards had used up.
constexpr FillStep kStandardSteps[] = {
    {.schritt = FillSchritt::Halbteilung},       {.schritt = FillSchritt::Kleiderlift},
    {.schritt = FillSchritt::SchubBlock},        {.schritt = FillSchritt::Schubkaesten},
    {.schritt = FillSchritt::KombiSchubkaesten}, {.schritt = FillSchritt::RasterReset},
    {.schritt = FillSchritt::Hosenauszug},       {.schritt = FillSchritt::Auszugsboden},
    {.schritt = FillSchritt::Waeschekorb},       {.schritt = FillSchritt::SeitlAuszug},
    {.schritt = FillSchritt::KoerbeAuszug},      {.schritt = FillSchritt::Schuhablage},
    {.schritt = FillSchritt::Krawattenhalter},   {.schritt = FillSchritt::Hakenleiste},
    {.schritt = FillSchritt::Hosenhalter},       {.schritt = FillSchritt::Fachboeden},
    {.schritt = FillSchritt::ZusatzBoeden},      {.schritt = FillSchritt::RasterReset},
    {.schritt = FillSchritt::Kleiderstangen},
};

// The hinged and folding door kinds, which choose their layout by the layout option +80.
constexpr std::array<std::uint8_t, 6> kTuerArten{1, 2, 4, 5, 6, 7};

// Only the first entry of each array counts; the zeros that fill the rest are cut off by the
// counts of 1.
constexpr Weg Offen(std::int16_t breiteN, LayoutFamilie familie) {
    return {.arten = {0},
            .artAnzahl = 1,
            .feld = Wahlfeld::BreiteN,
            .werte = {breiteN},
            .wertAnzahl = 1,
            .familie = familie};
}
// `anzahl` must equal the number of values given, because the array pads with zeros: {19} with a
// count of 2 would also take option 0.
constexpr Weg Option(std::array<std::int16_t, 6> werte, std::uint8_t anzahl, LayoutFamilie familie) {
    return {.arten = kTuerArten,
            .artAnzahl = 6,
            .feld = Wahlfeld::Option80,
            .werte = werte,
            .wertAnzahl = anzahl,
            .familie = familie};
}

// The first match wins, but no two roads overlap at present, so their order does not change a
// result. Kind 3 needs no values, as Jedes accepts the row on its kind alone.
constexpr Weg kWege[] = {
    Offen(50, LayoutFamilie::Offen50),
    Offen(100, LayoutFamilie::Offen100),
    Offen(150, LayoutFamilie::Offen150),
    Option({1, 2, 3, 12, 13, 14}, 6, LayoutFamilie::Einfach),
    Option({19}, 1, LayoutFamilie::Drittel),
    Option({20}, 1, LayoutFamilie::HalbViertel),
    Option({21, 22}, 2, LayoutFamilie::Option21und22),
    Option({23, 24}, 2, LayoutFamilie::Option23und24),
    {.arten = {3}, .artAnzahl = 1, .feld = Wahlfeld::Jedes, .familie = LayoutFamilie::Art3},
};

// Looks at the first `anzahl` entries only, which must not exceed the array's size. A count of 0
// finds nothing, the reverse of WerteSet::Nimmt, where an empty set takes every value.
bool Enthaelt(const auto& werte, std::size_t anzahl, std::int32_t wert) {
    return std::find(werte.begin(), werte.begin() + static_cast<std::ptrdiff_t>(anzahl), wert) !=
           werte.begin() + static_cast<std::ptrdiff_t>(anzahl);
}

}  // namespace

// The span points into the static table, so it stays valid for the whole run and owns nothing.
FillPlan StandardFill() {
    return kStandardSteps;
}

// Without a default label, compilers can warn when a new family has no name; the return after the
// switch covers values outside the enum.
std::string_view FamilienName(LayoutFamilie familie) {
    switch (familie) {
        case LayoutFamilie::Keine:
            return "keine";
        case LayoutFamilie::Offen50:
            return "offen 50";
        case LayoutFamilie::Offen100:
            return "offen 100";
        case LayoutFamilie::Offen150:
            return "offen 150";
        case LayoutFamilie::Einfach:
            return "einfach";
        case LayoutFamilie::Drittel:
            return "drittel";
        case LayoutFamilie::HalbViertel:
            return "halb viertel";
        case LayoutFamilie::Option21und22:
            return "option 21 22";
        case LayoutFamilie::Option23und24:
            return "option 23 24";
        case LayoutFamilie::Art3:
            return "art 3";
    }
    return "keine";
}

std::span<const Weg> Wege() {
    return kWege;
}

// A row of kind 4 with option 22 fails the three open roads on its kind, then the option roads for
// 1 to 14, 19 and 20 on their values, and ends at Option21und22. Kind 4 with option 15 matches
// nothing and gives Keine.
LayoutFamilie WegFamilie(const TDataElementArrayEntry& row) {
    for (const Weg& weg : kWege) {
        if (!Enthaelt(weg.arten, weg.artAnzahl, row.TuerenArt())) continue;
        // TuerenAnzahl() supplies the layout option here, not a door count. The 0 for Jedes is
        // never compared, since the test below accepts that road first.
        const std::int32_t wert = weg.feld == Wahlfeld::BreiteN    ? row.BreiteN()
                                  : weg.feld == Wahlfeld::Option80 ? row.TuerenAnzahl()
                                                                   : 0;
        if (weg.feld == Wahlfeld::Jedes || Enthaelt(weg.werte, weg.wertAnzahl, wert)) return weg.familie;
    }
    return LayoutFamilie::Keine;
}

std::span<const LayoutWahl> LayoutWahlen(LayoutFamilie familie) {
    switch (familie) {
        case LayoutFamilie::Einfach:
            return kEinfachWahl;
        case LayoutFamilie::Drittel:
            return kDrittelWahl;
        case LayoutFamilie::HalbViertel:
            return kHalbViertelWahl;
        case LayoutFamilie::Option21und22:
            return kFuenfSechsWahl;
        case LayoutFamilie::Option23und24:
            return kVierFaecherWahl;
        case LayoutFamilie::Offen50:
            return kOffen50Wahl;
        case LayoutFamilie::Offen100:
            return kOffen100Wahl;
        case LayoutFamilie::Offen150:
            return kOffen150Wahl;
        case LayoutFamilie::Art3:
            return kArt3Wahl;
        // Keine lands here; its empty table makes WahlOf and LayoutOf return null.
        default:
            return {};
    }
}

// All six sets must take the row, and an empty set takes anything, so a narrow entry has to stand
// before a general one or it is never reached. The pointer refers to the table's own element, not
// to the temporary span.
const LayoutWahl* WahlOf(LayoutFamilie familie, const TDataElementArrayEntry& row) {
    for (const LayoutWahl& w : LayoutWahlen(familie))
        if (w.serien.Nimmt(row.Modellreihe()) && w.block83.Nimmt(row.Schubkasten()) &&
            w.option80.Nimmt(row.TuerenAnzahl()) && w.breiteN.Nimmt(row.BreiteN()) &&
            w.modell.Nimmt(row.Beschreibung()) && w.typ.Nimmt(row.Artikelname()))
            return &w;
    return nullptr;
}

// Null has two causes: no entry takes the row, or the entry that does leads to no layout. Call
// WahlOf where the difference matters.
const Layout* LayoutOf(LayoutFamilie familie, const TDataElementArrayEntry& row) {
    const LayoutWahl* wahl = WahlOf(familie, row);
    return wahl ? wahl->layout : nullptr;
}

}  // namespace kv
