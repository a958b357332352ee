// The sliding-door layouts of 335 to 350 cm: three wide compartments and a narrow rest, one fill for both;
// only the third compartment's width (884 or 984) and the last move of the side differ.
#include "cabinet/layouts/art3_layouts.h"

namespace kv {

namespace {

using enum FillSchritt;

template <std::int32_t dritte>
constexpr FachSatz FaecherWeit(std::int32_t w) {
    constexpr std::int32_t x4 = 2016 + dritte + 16;
    return {.faecher = {FachMass{.xLinks = 16.0f, .breite = 984}, FachMass{.xLinks = 1016.0f, .breite = 984},
                        FachMass{.xLinks = 2016.0f, .breite = dritte},
                        FachMass{.xLinks = static_cast<float>(x4), .breite = w - x4 - 16}},
            .anzahl = 4};
}
template <std::int32_t letzterSchritt>
constexpr MittelSeiten SeitenWeit(std::int32_t) {
    return {.schritte = {1000.0f, 1000.0f, static_cast<float>(letzterSchritt)},
            .anzahl = 3,
            .tiefeMinus = 48,
            .ganzeMm = true};
}

// The narrow compartment 4 takes the narrow pieces and every holder; the wide ones the rest, the third
// first; the pull-out units the third alone.
constexpr FillStep kFillWeit[] = {
    Schritt(Halbteilung, {3, 2, 1}),
    Schritt(Kleiderlift, {3, 2, 1}),
    Schritt(Schubkaesten, {Schmal({45, 50}, {4}), Klasse({90, 91, 100}, {1, 2, 3})}),
    Schritt(RasterReset),
    Schritt(Hosenauszug, {3, 2, 1}),
    Schritt(Auszugsboden, {3, 2, 1}),
    Schritt(Waeschekorb, {3}),
    Schritt(SeitlAuszug, {3}),
    Schritt(KoerbeAuszug, {3}),
    Schritt(Schuhablage, {3}),
    Schritt(Krawattenhalter, {4, 3, 2, 1}),
    Schritt(Hakenleiste, {4, 3, 2, 1}),
    Schritt(Hosenhalter, {4, 3, 2, 1}),
    Schritt(Fachboeden, {Klasse({45, 50}, {4}), Klasse({90, 91, 100}, {3, 2, 1})}),
    Schritt(ZusatzBoeden, {3, 2, 1}),
    Schritt(RasterReset),
    Schritt(KatalogStangen, {Klasse({45, 50}, {4}), Klasse({90, 91, 100}, {3, 2, 1})}),
    Schritt(ZusatzStangen, {3, 2, 1}),
};

}  // namespace

const Layout kW335{
    .name = "W335", .faecher = FaecherWeit<884>, .mittelseiten = SeitenWeit<900>, .fill = kFillWeit};
const Layout kW349{
    .name = "W349", .faecher = FaecherWeit<984>, .mittelseiten = SeitenWeit<1000>, .fill = kFillWeit};

}  // namespace kv
