// The sliding-door layouts of six compartments: S (399 and 400 cm of series 38, 39, 69 and 77) and T, the
// default of every width no other layout takes. Both need a body of about 4 m: a narrower one would put
// the last compartments and sides outside the carcass.
#include "cabinet/layouts/art3_layouts.h"

namespace kv {

namespace {

using enum FillSchritt;

constexpr FachSatz Sechs(std::int32_t w) {
    return {
        .faecher = {FachMass{.xLinks = 16.0f, .breite = 884}, FachMass{.xLinks = 916.0f, .breite = 434},
                    FachMass{.xLinks = 1366.0f, .breite = 434}, FachMass{.xLinks = 1816.0f, .breite = 884},
                    FachMass{.xLinks = 2716.0f, .breite = 434},
                    FachMass{.xLinks = 3166.0f, .breite = w - 3182}},
        .anzahl = 6};
}
// Five boards, the first, third and fifth recessed, so each is built where it stands.
constexpr MittelSeiten SeitenSechs(std::int32_t) {
    return {.schritte = {900.0f, 450.0f, 450.0f, 900.0f, 450.0f},
            .anzahl = 5,
            .tiefeMinus = 48,
            .ganzeMm = true,
            .zurueck = {true, false, true, false, true}};
}

// The wide shelves in the board material, the 45s in their row's colour; other widths find no class.
constexpr FillStep Boeden(std::initializer_list<std::uint8_t> schmal,
                          std::initializer_list<std::uint8_t> breit) {
    BreitenKlasse b = Klasse({90, 91}, breit);
    b.teilMaterial = true;
    return Schritt(Fachboeden, {Klasse({45}, schmal), b});
}

constexpr FillStep kFillS[] = {
    Schritt(Halbteilung, {6, 4, 1}),
    Schritt(Kleiderlift, {6, 4, 1}),
    Schritt(Schubkaesten, {Klasse({90, 91, 100}, {1, 4, 6})}),
    Schritt(RasterReset),
    Schritt(Hosenauszug, {4, 6, 1}),
    Schritt(Auszugsboden, {4, 1, 6}),
    Schritt(Waeschekorb, {6}),
    Schritt(SeitlAuszug, {4}),
    Schritt(KoerbeAuszug, {4}),
    Schritt(Schuhablage, {4}),
    Schritt(Krawattenhalter, {6, 5, 4, 3, 2, 1}),
    Schritt(Hakenleiste, {6, 5, 4, 3, 2, 1}),
    Schritt(Hosenhalter, {6, 5, 4, 3, 2, 1}),
    Boeden({2, 3, 5}, {1, 4, 6}),
    Schritt(ZusatzBoeden, {2, 3}),
    Schritt(RasterReset),
    Schritt(Kleiderstangen, {1, 4}),
};

constexpr FillStep kFillT[] = {
    Schritt(Halbteilung, {6, 4, 1}),
    Schritt(Kleiderlift, {1, 4, 2}),
    Schritt(Schubkaesten, {Klasse({90, 91, 100}, {1, 4, 5})}),
    Schritt(RasterReset),
    Schritt(Hosenauszug, {4, 3, 2, 1}),
    Schritt(Auszugsboden, {4, 6, 1}),
    Schritt(Waeschekorb, {4}),
    Schritt(SeitlAuszug, {4}),
    Schritt(KoerbeAuszug, {4}),
    Schritt(Schuhablage, {4}),
    Schritt(Krawattenhalter, {6, 5, 4, 3, 2, 1}),
    Schritt(Hakenleiste, {6, 5, 4, 3, 2, 1}),
    Schritt(Hosenhalter, {6, 5, 4, 3, 2, 1}),
    Boeden({2, 3, 6}, {1, 4}),
    Schritt(ZusatzBoeden, {2, 3}),
    Schritt(RasterReset),
    Schritt(KatalogStangen, {Klasse({45, 50}, {2}), Klasse({90, 91, 100}, {4, 6, 1})}),
    Schritt(ZusatzStangen, {3, 2, 1}),
};

// The sixth compartment needs at least 16 mm.
constexpr std::int32_t kMindestW = 3198;

}  // namespace

const Layout kSechsS{
    .name = "Sechs S", .faecher = Sechs, .mittelseiten = SeitenSechs, .fill = kFillS, .mindestW = kMindestW};
const Layout kSechsT{
    .name = "Sechs T", .faecher = Sechs, .mittelseiten = SeitenSechs, .fill = kFillT, .mindestW = kMindestW};

}  // namespace kv
