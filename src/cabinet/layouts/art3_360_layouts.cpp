// The sliding-door layouts of 360 and 361 cm for six series: E (type 123: a fixed interior), F (types 105
// and 119 to 122) and G (five fixed compartments with recessed outer sides).
#include <algorithm>

#include "cabinet/layouts/art3_layouts.h"

namespace kv {

namespace {

using enum FillSchritt;

constexpr FachSatz FaecherEF(std::int32_t w) {
    return {.faecher = {FachMass{.xLinks = 16.0f, .breite = 882}, FachMass{.xLinks = 914.0f, .breite = 884},
                        FachMass{.xLinks = 1814.0f, .breite = 884},
                        FachMass{.xLinks = 2714.0f, .breite = w - 2730}},
            .anzahl = 4};
}
// G's compartments are fixed for 3616; the fifth ends at the right side, as in a body of 3600 (the
// narrowest that takes G), where at 434 its boards and rails ran 16 through the side to the outer face.
constexpr FachSatz FaecherG(std::int32_t w) {
    return {
        .faecher = {FachMass{.xLinks = 16.0f, .breite = 434}, FachMass{.xLinks = 466.0f, .breite = 884},
                    FachMass{.xLinks = 1366.0f, .breite = 884}, FachMass{.xLinks = 2266.0f, .breite = 884},
                    FachMass{.xLinks = 3166.0f, .breite = std::min(434, w - 3182)}},
        .anzahl = 5};
}
// E and F: the last two boards 2 right of the boundaries; G's outer boards recessed.
constexpr MittelSeiten SeitenEF(std::int32_t) {
    return {.schritte = {898.0f, 902.0f, 900.0f}, .anzahl = 3, .tiefeMinus = 48, .ganzeMm = true};
}
constexpr MittelSeiten SeitenG(std::int32_t) {
    return {.schritte = {450.0f, 900.0f, 900.0f, 900.0f},
            .anzahl = 4,
            .tiefeMinus = 48,
            .ganzeMm = true,
            .zurueck = {true, false, false, true}};
}

constexpr FestTeil Schub500(float x) {
    return {.art = FestArt::Schubkasten,
            .x = x,
            .y = 74,
            .breite = 884,
            .hoehe = 500,
            .farbe = 26,
            .buchstabe = '2'};
}
// E: third-shelf units left in 1 and right in 4, mesh baskets beside them, 500 drawers in 2 and 3.
constexpr FesteTeile kFesteE{
    .teile =
        {FestTeil{.art = FestArt::DrittelLinks, .x = 16.0f, .y = 74, .breite = 882, .hoehe = 1082},
         FestTeil{
             .art = FestArt::Meshkorb, .x = 16.0f, .y = kMeshkorbY, .breite = 409, .kopien = 2, .dy = 500},
         Schub500(914.0f), Schub500(1814.0f),
         FestTeil{.art = FestArt::DrittelRechts, .x = 2714.0f, .y = 74, .fach = 4, .hoehe = 1082},
         FestTeil{.art = FestArt::Meshkorb,
                  .x = 2714.0f,
                  .y = kMeshkorbY,
                  .fach = 4,
                  .breitePlus = -32,
                  .kopien = 2,
                  .dy = 500,
                  .rechteHaelfte = true}},
    .anzahl = 6};

constexpr FillStep kFillF[] = {
    Schritt(Halbteilung, {4, 1, 3}),
    Schritt(Kleiderlift, {4, 1, 3}),
    Schritt(Schubkaesten, {Klasse({90, 91, 100}, {1, 4})}),
    Schritt(KombiSchubkaesten, {Klasse({90, 91, 100}, {1, 4})}),
    Schritt(SchubEinsatzReLi, {Klasse({90, 91, 100}, {1, 4})}),
    Schritt(RasterReset),
    Schritt(Hosenauszug, {4, 1}),
    Schritt(Auszugsboden, {4, 1}),
    Schritt(Waeschekorb, {4}),
    Schritt(SeitlAuszug, {4}),
    Schritt(KoerbeAuszug, {4}),
    Schritt(Schuhablage, {4}),
    Schritt(Krawattenhalter, {4, 3, 2, 1}),
    Schritt(Hakenleiste, {4, 3, 2, 1}),
    Schritt(Hosenhalter, {4, 3, 2, 1}),
    Schritt(Fachboeden, {Klasse({45}, {2, 3}), Klasse({90, 91}, {1, 4})}),
    Schritt(ZusatzBoeden, {4, 1}),
    Schritt(RasterReset),
    Schritt(Kleiderstangen, {4, 1}),
};

constexpr FillStep kFillG[] = {
    Schritt(Halbteilung, {4, 3, 2}),
    Schritt(Kleiderlift, {4, 3, 2}),
    Schritt(Schubkaesten, {Klasse({90, 91, 100}, {2, 3, 4})}),
    Schritt(RasterReset),
    Schritt(Hosenauszug, {4, 3, 2}),
    Schritt(Auszugsboden, {4, 3, 2}),
    Schritt(Waeschekorb, {4}),
    Schritt(SeitlAuszug, {4}),
    Schritt(KoerbeAuszug, {4}),
    Schritt(Schuhablage, {4}),
    Schritt(Krawattenhalter, {5, 4, 3, 2, 1}),
    Schritt(Hakenleiste, {5, 4, 3, 2, 1}),
    Schritt(Hosenhalter, {5, 4, 3, 2, 1}),
    Schritt(Fachboeden, {Klasse({45}, {1, 5}), Klasse({90, 91}, {2, 3, 4})}),
    Schritt(ZusatzBoeden, {4, 3, 2}),
    Schritt(RasterReset),
    Schritt(Kleiderstangen, {4, 3, 2}),
};

}  // namespace

const Layout kW360E{.name = "W360 E", .faecher = FaecherEF, .mittelseiten = SeitenEF, .feste = &kFesteE};
const Layout kW360F{.name = "W360 F", .faecher = FaecherEF, .mittelseiten = SeitenEF, .fill = kFillF};
// A body narrower than 3600 would put compartment 5 outside the carcass.
const Layout kW360G{
    .name = "W360 G", .faecher = FaecherG, .mittelseiten = SeitenG, .fill = kFillG, .mindestW = 3600};

}  // namespace kv
