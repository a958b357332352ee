// The sliding-door layouts of two 90-cm compartments and the rest: B225 with its own step order and no
// raster resets, and B234, which places its combination drawers and nothing else.
#include "cabinet/layouts/art3_layouts.h"

namespace kv {

namespace {

using enum FillSchritt;

constexpr FachSatz Faecher(std::int32_t w) {
    return {.faecher = {FachMass{.xLinks = 16.0f, .breite = 884}, FachMass{.xLinks = 916.0f, .breite = 884},
                        FachMass{.xLinks = 1816.0f, .breite = w - 1832}},
            .anzahl = 3};
}
// One board at 900, moved on by 900.
constexpr MittelSeiten Seiten(std::int32_t) {
    return {.schritte = {900.0f, 900.0f}, .anzahl = 2, .tiefeMinus = 48, .ganzeMm = true};
}

// The rest compartment 3 takes the narrow pieces (45, and 50 for pull-out and glass shelves), 1 and 2 the
// wide ones. The trouser pull-outs with shelf come before the plain ones; the rails continue below the
// shelves and boards of their compartment.
constexpr FillStep kFill225[] = {
    MarkenSchritt(Halbteilung,
                  {{.fach = 2, .marken = KeinSchub | KeineStange}, {.fach = 1, .marken = KeineStange}}),
    LiftSchritt({{.fach = 2, .lift = LiftExtra::ZweiBoeden}, {.fach = 1}}),
    Schritt(Schubkaesten, {Schmal({45}, {3}), Klasse({90, 91}, {1})}),
    Schritt(KombiSchubkaesten, {Klasse({90, 91}, {1})}),
    Schritt(SchrankEinteilung, {Klasse({90, 91, 100}, {1})}),
    Schritt(HosenauszugMitFB, {1, 2}),
    Schritt(Hosenauszug, {1, 2}),
    Schritt(Auszugsboden, {Klasse({45, 50}, {3}), Klasse({}, {1})}),
    Schritt(Glasfachboden, {Klasse({45, 50}, {3}), Klasse({}, {1})}),
    Schritt(Waeschekorb, {2}),
    Schritt(SeitlAuszug, {2}),
    Schritt(KoerbeAuszug, {2}),
    Schritt(Schuhablage, {1}),
    Schritt(Fachboeden, {Klasse({45}, {3}), Klasse({90, 91}, {1, 2})}),
    Schritt(ZusatzBoeden, {1, 2}),
    Schritt(KatalogStangen, {Klasse({45}, {3}), Klasse({90, 91}, {1, 2})}),
    Schritt(ZusatzStangen, {2, 1}),
};

constexpr FillStep kFill234[] = {Schritt(KombiSchubkaesten, {Klasse({90, 91}, {1, 2})})};

}  // namespace

const Layout kB225{.name = "B225", .faecher = Faecher, .mittelseiten = Seiten, .fill = kFill225};
const Layout kB234{.name = "B234", .faecher = Faecher, .mittelseiten = Seiten, .fill = kFill234};

}  // namespace kv
