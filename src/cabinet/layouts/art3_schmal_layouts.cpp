// The sliding-door layouts with a 45-cm compartment beside the 90-cm ones, whatever the record width:
// A136 (90 and 45) and A225 (90, 45 and the rest). Narrow pieces go to the 45, wide ones to the 90s.
#include "cabinet/layouts/art3_layouts.h"

namespace kv {

namespace {

using enum FillSchritt;

// A136's compartments follow its side, which follows the right edge: fixed for 1366, at 1360 they ran 6
// into the side and into the right side.
constexpr FachSatz Faecher136(std::int32_t w) {
    return {.faecher = {FachMass{.xLinks = 16.0f, .breite = w - 482},
                        FachMass{.xLinks = static_cast<float>(w - 450), .breite = 434}},
            .anzahl = 2};
}
constexpr FachSatz Faecher225(std::int32_t w) {
    return {.faecher = {FachMass{.xLinks = 16.0f, .breite = 884}, FachMass{.xLinks = 916.0f, .breite = 434},
                        FachMass{.xLinks = 1366.0f, .breite = w - 1382}},
            .anzahl = 3};
}
// A136's side follows the right edge (900 for W = 1366); A225's first side is recessed.
constexpr MittelSeiten Seiten136(std::int32_t w) {
    return {.schritte = {static_cast<float>(w - 466)}, .anzahl = 1, .tiefeMinus = 48};
}
constexpr MittelSeiten Seiten225(std::int32_t) {
    return {.schritte = {900.0f, 450.0f}, .anzahl = 2, .tiefeMinus = 48, .zurueck = {true, false}};
}

// A136: a lift is 16 narrower than its compartment and brings one board and a rail; no reset before the
// rails, and the extra rails hang at the raster height itself, below the shelves and boards.
constexpr FillStep Lift136() {
    FillStep s = LiftSchritt({{.fach = 1, .lift = LiftExtra::EinBrett}});
    s.breitePlus = -16;
    return s;
}
constexpr FillStep ZusatzStangen136() {
    FillStep s = Schritt(ZusatzStangen, {1, 2});
    s.amRaster = true;
    return s;
}
constexpr FillStep kFill136[] = {
    Schritt(Halbteilung, {1}),
    Lift136(),
    Schritt(Schubkaesten, {Klasse({90, 91, 100}, {1})}),
    Schritt(KombiSchubkaesten, {Klasse({90, 91, 100}, {1})}),
    Schritt(SchrankEinteilung, {Klasse({90, 91, 100}, {1})}),
    Schritt(RasterReset),
    Schritt(Hosenauszug, {2, 1}),
    Schritt(Auszugsboden, {1}),
    Schritt(Waeschekorb, {1}),
    Schritt(SeitlAuszug, {1}),
    Schritt(KoerbeAuszug, {1}),
    Schritt(Schuhablage, {1}),
    Schritt(Krawattenhalter, {2, 1}),
    Schritt(Hakenleiste, {2, 1}),
    Schritt(Hosenhalter, {2, 1}),
    Schritt(Fachboeden, {Klasse({45}, {2}), Klasse({90, 91}, {1})}),
    Schritt(ZusatzBoeden, {1, 2}),
    Schritt(KatalogStangen, {Klasse({45}, {2}), Klasse({90, 91}, {1})}),
    ZusatzStangen136(),
};

// A225: no raster reset at all, lifts bring nothing, half divisions no rail; no extra rails.
constexpr FillStep kFill225[] = {
    MarkenSchritt(Halbteilung, {{.fach = 3, .marken = KeineStange}, {.fach = 1, .marken = KeineStange}}),
    LiftSchritt({{.fach = 3, .lift = LiftExtra::Keine}, {.fach = 1, .lift = LiftExtra::Keine}}),
    Schritt(Schubkaesten, {Schmal({45}, {2}), Klasse({90, 91}, {1})}),
    Schritt(KombiSchubkaesten, {Klasse({90, 91}, {1})}),
    Schritt(Hosenauszug, {3, 1}),
    Schritt(Auszugsboden, {3, 1}),
    Schritt(Waeschekorb, {3}),
    Schritt(SeitlAuszug, {3}),
    Schritt(KoerbeAuszug, {3}),
    Schritt(Schuhablage, {3}),
    Schritt(Fachboeden, {Klasse({45}, {2}), Klasse({90, 91}, {1, 3})}),
    Schritt(KatalogStangen, {Klasse({45}, {2}), Klasse({90, 91}, {1, 3})}),
};

}  // namespace

const Layout kA136{.name = "A136", .faecher = Faecher136, .mittelseiten = Seiten136, .fill = kFill136};
const Layout kA225{.name = "A225", .faecher = Faecher225, .mittelseiten = Seiten225, .fill = kFill225};

}  // namespace kv
