// The four-compartment layouts: option 23, fixed for a carcass 3166 wide (90, 45, 90 and 90 cm), and
// option 24, any width in quarters.
#include "cabinet/layout_table.h"

namespace kv {

namespace {

using enum FillSchritt;

// Option 23 reads no width: a narrower row keeps the same compartments.
constexpr FachSatz Faecher23(std::int32_t) {
    return {
        .faecher = {FachMass{.xLinks = 16.0f, .breite = 884}, FachMass{.xLinks = 916.0f, .breite = 434},
                    FachMass{.xLinks = 1366.0f, .breite = 884}, FachMass{.xLinks = 2266.0f, .breite = 884}},
        .anzahl = 4};
}
// The sides at 900, 1350 and 2250, shallower than elsewhere, moved in whole millimetres.
constexpr MittelSeiten Seiten23(std::int32_t) {
    return {.schritte = {900.0f, 450.0f, 900.0f}, .anzahl = 3, .tiefeMinus = 48, .ganzeMm = true};
}

// Option 24: V = W - 32, q8 = V div 8, q4 = V div 4.
constexpr FachSatz Faecher24(std::int32_t w) {
    const std::int32_t q8 = (w - 32) / 8, q4 = (w - 32) / 4;
    return {.faecher = {FachMass{.xLinks = 16.0f, .breite = 2 * q8 - 10},
                        FachMass{.xLinks = static_cast<float>(q4 + 20), .breite = 2 * q8 - 8},
                        FachMass{.xLinks = static_cast<float>(2 * q4 + 27), .breite = 2 * q8 - 8},
                        FachMass{.xLinks = static_cast<float>(3 * q4 + 33), .breite = 2 * q8 - 14}},
            .anzahl = 4};
}
// One board at V/4 + 4, moved on twice by V/4 + 6.
constexpr MittelSeiten Seiten24(std::int32_t w) {
    const float v4 = static_cast<float>(w - 32) / 4.0f;
    return {.schritte = {v4 + 4.0f, v4 + 6.0f, v4 + 6.0f}, .anzahl = 3};
}

// Option 23: the 45-cm compartment 2 takes the drawers of 45 and 50 the half divisions left, and the
// shelves and rails of 45 and 50; the others the 90s and 100s. Baskets and pull-outs only in 4.
constexpr FillStep kFill23[] = {
    Schritt(Halbteilung, {1, 3, 4}),
    LiftSchritt({{.fach = 1}, {.fach = 3}, {.fach = 4}}),
    Schritt(Schubkaesten, {Klasse({45, 50}, {2}, FragtSchubkasten, true), Klasse({90, 100}, {1, 3, 4})}),
    Schritt(RasterReset),
    Schritt(Hosenauszug, {1, 3, 4}),
    Schritt(Auszugsboden, {1, 3, 4}),
    Schritt(Waeschekorb, {4}),
    Schritt(SeitlAuszug, {4}),
    Schritt(KoerbeAuszug, {4}),
    Schritt(Schuhablage, {4}),
    Schritt(Krawattenhalter, {1, 2, 3, 4}),
    Schritt(Hakenleiste, {1, 2, 3, 4}),
    Schritt(Hosenhalter, {1, 2, 3, 4}),
    Schritt(Fachboeden, {Klasse({45, 50}, {2}), Klasse({90, 100}, {1, 3, 4})}),
    Schritt(ZusatzBoeden, {1, 3, 4}),
    Schritt(RasterReset),
    Schritt(KatalogStangen, {Klasse({45, 50}, {2}), Klasse({90, 100}, {1, 3, 4})}),
    Schritt(ZusatzStangen, {1, 3, 4}),
};

// Option 24: every compartment alike, drawers of 90 and 100 only, baskets and pull-outs only in 4.
constexpr FillStep kFill24[] = {
    Schritt(Halbteilung),      Schritt(Kleiderlift),      Schritt(Schubkaesten, {Klasse({90, 100}, {})}),
    Schritt(RasterReset),      Schritt(Hosenauszug),      Schritt(Auszugsboden),
    Schritt(Waeschekorb, {4}), Schritt(SeitlAuszug, {4}), Schritt(KoerbeAuszug, {4}),
    Schritt(Schuhablage, {4}), Schritt(Krawattenhalter),  Schritt(Hakenleiste),
    Schritt(Hosenhalter),      Schritt(Fachboeden),       Schritt(ZusatzBoeden),
    Schritt(RasterReset),      Schritt(Kleiderstangen),
};

constexpr Layout k23{.name = "vier 23", .faecher = Faecher23, .mittelseiten = Seiten23, .fill = kFill23};
constexpr Layout k24{.name = "vier 24", .faecher = Faecher24, .mittelseiten = Seiten24, .fill = kFill24};

constexpr LayoutWahl kWahl[] = {
    {.option80 = {23}, .layout = &k23},
    {.option80 = {24}, .layout = &k24},
};

}  // namespace

const std::span<const LayoutWahl> kVierFaecherWahl = kWahl;

}  // namespace kv
