// The sliding-door layouts of 270, 271 and 279 cm: A (series 64 and 77: 432, two 884s and the rest, with a
// fixed drawer and boards under block code 8), B and C (types 105 and 119 to 123: 642, two 644s and the
// rest; C a fixed interior alone), D (two 884s and the rest) and E (series 69, option 12: 882, two 434s and
// the rest).
#include "cabinet/layouts/art3_layouts.h"

namespace kv {

namespace {

using enum FillSchritt;

constexpr FachSatz FaecherA(std::int32_t w) {
    return Vier(w, 432, 884, 884);
}
constexpr FachSatz FaecherBC(std::int32_t w) {
    return Vier(w, 642, 644, 644);
}
constexpr FachSatz FaecherE(std::int32_t w) {
    return Vier(w, 882, 434, 434);
}
constexpr FachSatz FaecherD(std::int32_t w) {
    return {.faecher = {FachMass{.xLinks = 16.0f, .breite = 884}, FachMass{.xLinks = 916.0f, .breite = 884},
                        FachMass{.xLinks = 1816.0f, .breite = w - 1832}},
            .anzahl = 3};
}

// The sides of A, B and C stand 2 right of the last two boundaries; E's outer two are recessed.
constexpr MittelSeiten SeitenA(std::int32_t) {
    return {.schritte = {448.0f, 902.0f, 900.0f}, .anzahl = 3, .tiefeMinus = 48, .ganzeMm = true};
}
constexpr MittelSeiten SeitenBC(std::int32_t) {
    return {.schritte = {658.0f, 662.0f, 660.0f}, .anzahl = 3, .tiefeMinus = 48, .ganzeMm = true};
}
constexpr MittelSeiten SeitenD(std::int32_t) {
    return {.schritte = {900.0f, 900.0f}, .anzahl = 2, .tiefeMinus = 48, .ganzeMm = true};
}
constexpr MittelSeiten SeitenE(std::int32_t) {
    return {.schritte = {898.0f, 452.0f, 450.0f},
            .anzahl = 3,
            .tiefeMinus = 48,
            .ganzeMm = true,
            .zurueck = {true, false, true}};
}

// A under block code 8: a 600 drawer at the bottom of compartment 1, which the fill then stands on, and
// three boards in compartment 4.
constexpr FesteTeile kFesteA{
    .teile = {FestTeil{.art = FestArt::Schubkasten,
                       .x = 16.0f,
                       .y = 74,
                       .breite = 432,
                       .hoehe = 600,
                       .buchstabe = '3',
                       .bodenFach = 1},
              FestTeil{.art = FestArt::BrettHolz, .x = 2264.0f, .y = 650, .fach = 4, .kopien = 3, .dy = 300}},
    .anzahl = 2,
    .block83 = {8}};
// C: two 500 drawers in compartments 1 and 3, two boards and two mesh baskets in compartment 4.
constexpr FesteTeile kFesteC{
    .teile = {FestTeil{.art = FestArt::Schubkasten,
                       .x = 16.0f,
                       .y = 74,
                       .breite = 642,
                       .hoehe = 500,
                       .farbe = 26,
                       .buchstabe = '2'},
              FestTeil{.art = FestArt::Schubkasten,
                       .x = 1334.0f,
                       .y = 74,
                       .breite = 644,
                       .hoehe = 500,
                       .farbe = 26,
                       .buchstabe = '2'},
              FestTeil{.art = FestArt::BrettFach, .x = 1994.0f, .y = 400, .fach = 4, .kopien = 2, .dy = 400},
              FestTeil{.art = FestArt::Meshkorb,
                       .x = 2058.0f,
                       .y = kMeshkorbY,
                       .fach = 4,
                       .breitePlus = -100,
                       .kopien = 2,
                       .dy = 500}},
    .anzahl = 4};

// The second run of the tie holders places what the first left.
constexpr FillStep Rest(FillStep s) {
    s.rest = true;
    return s;
}

// A: the tie holders run twice, the cabinet divisions after the hook rails.
constexpr FillStep kFillA[] = {
    MarkenSchritt(Halbteilung, {{.fach = 3, .marken = KeineStange}, {.fach = 2}}),
    Schritt(Kleiderlift, {2, 3, 4}),
    Schritt(Schubkaesten, {Klasse({90}, {2, 3})}),
    Schritt(KombiSchubkaesten, {Klasse({90}, {2, 3})}),
    Schritt(RasterReset),
    Schritt(Hosenauszug, {4, 1}),
    Schritt(HosenauszugMitFB, {2, 3}),
    Schritt(Krawattenhalter, {4, 3, 2, 1}),
    Schritt(Auszugsboden, {Klasse({45, 50}, {1}), Klasse({}, {2})}),
    Schritt(Glasfachboden, {Klasse({45, 50}, {1}), Klasse({}, {2})}),
    Schritt(Waeschekorb, {4}),
    Schritt(SeitlAuszug, {4}),
    Schritt(KoerbeAuszug, {4}),
    Schritt(Schuhablage, {4}),
    Rest(Schritt(Krawattenhalter, {4, 3, 2, 1})),
    Schritt(Hakenleiste, {4, 3, 2, 1}),
    Schritt(SchrankEinteilung, {Klasse({90, 91, 100}, {2, 3})}),
    Schritt(Hosenhalter, {4, 3, 2, 1}),
    Schritt(Fachboeden, {Klasse({45}, {1, 4}), Klasse({90}, {2, 3})}),
    Schritt(ZusatzBoeden, {4, 1}),
    Schritt(RasterReset),
    Schritt(Kleiderstangen, {4, 1}),
};

// B and E end alike from the baskets on: pull-outs in 4, holders from the right, boards and rails in 4 and
// 1; their shelves differ.
constexpr void EndeVier(PlanBau& p, const FillStep& fachboeden, bool rest) {
    p << Schritt(Waeschekorb, {4}) << Schritt(SeitlAuszug, {4}) << Schritt(KoerbeAuszug, {4})
      << Schritt(Schuhablage, {4})
      << (rest ? Rest(Schritt(Krawattenhalter, {4, 3, 2, 1})) : Schritt(Krawattenhalter, {4, 3, 2, 1}))
      << Schritt(Hakenleiste, {4, 3, 2, 1}) << Schritt(Hosenhalter, {4, 3, 2, 1}) << fachboeden
      << Schritt(ZusatzBoeden, {4, 1}) << Schritt(RasterReset) << Schritt(Kleiderstangen, {4, 1});
}

// B: drawers of 66 only, the tie holders twice; shelves of every width in 1, then 4.
constexpr PlanBau PlanB() {
    PlanBau p;
    p << Schritt(Halbteilung, {2, 3, 4}) << Schritt(Kleiderlift, {2, 3, 4})
      << Schritt(Schubkaesten, {Klasse({66}, {2, 3})}) << Schritt(KombiSchubkaesten, {Klasse({66}, {2, 3})})
      << Schritt(RasterReset) << Schritt(Hosenauszug, {4, 1}) << Schritt(Krawattenhalter, {4, 3, 2, 1})
      << Schritt(Auszugsboden, {4, 1});
    EndeVier(p, Schritt(Fachboeden, {1, 4}), true);
    return p;
}

// E: the narrow compartments 2 and 3 take the shelves of 45 alone.
constexpr PlanBau PlanE() {
    PlanBau p;
    p << Schritt(Halbteilung, {4, 1, 3}) << Schritt(Kleiderlift, {4, 1, 3})
      << Schritt(Schubkaesten, {Klasse({90, 91, 100}, {1, 4})})
      << Schritt(KombiSchubkaesten, {Klasse({90, 91, 100}, {1, 4})}) << Schritt(RasterReset)
      << Schritt(Hosenauszug, {4, 1}) << Schritt(Auszugsboden, {4, 1});
    EndeVier(p, Schritt(Fachboeden, {Klasse({45}, {2, 3}), Klasse({90, 91}, {1, 4})}), false);
    return p;
}
constexpr PlanBau kPlanB = PlanB();
constexpr PlanBau kPlanE = PlanE();

constexpr FillStep kFillD[] = {
    Schritt(Halbteilung, {2, 1}),
    Schritt(Kleiderlift, {2, 1}),
    Schritt(Schubkaesten, {Klasse({90, 91}, {1, 3})}),
    Schritt(KombiSchubkaesten, {Klasse({90, 91}, {1, 2, 3})}),
    Schritt(RasterReset),
    Schritt(Hosenauszug, {1, 2, 3}),
    Schritt(Auszugsboden, {1, 2, 3}),
    Schritt(Glasfachboden, {1, 2, 3}),
    Schritt(Waeschekorb, {3}),
    Schritt(SeitlAuszug, {3}),
    Schritt(KoerbeAuszug, {3}),
    Schritt(Schuhablage, {3}),
    Schritt(Krawattenhalter, {1, 2, 3}),
    Schritt(Hakenleiste, {1, 2, 3}),
    Schritt(Hosenhalter, {1, 2, 3}),
    Schritt(Fachboeden, {1, 2, 3}),
    Schritt(ZusatzBoeden, {1, 2, 3}),
    Schritt(RasterReset),
    Schritt(Kleiderstangen, {3, 2, 1}),
};

}  // namespace

const Layout kW270A{
    .name = "W270 A", .faecher = FaecherA, .mittelseiten = SeitenA, .fill = kFillA, .feste = &kFesteA};
const Layout kW270B{.name = "W270 B", .faecher = FaecherBC, .mittelseiten = SeitenBC, .fill = kPlanB.Plan()};
const Layout kW270C{.name = "W270 C", .faecher = FaecherBC, .mittelseiten = SeitenBC, .feste = &kFesteC};
const Layout kW270D{.name = "W270 D", .faecher = FaecherD, .mittelseiten = SeitenD, .fill = kFillD};
const Layout kW270E{.name = "W270 E", .faecher = FaecherE, .mittelseiten = SeitenE, .fill = kPlanE.Plan()};

}  // namespace kv
