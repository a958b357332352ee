// The sliding-door layouts of 315 and 316 cm: A (series 7, 64, 77), B (type 123 of the series of C: a fixed
// interior), C (882, 434, 882 and the rest, its sides by series) and D (every other series).
#include "cabinet/layouts/art3_layouts.h"

namespace kv {

namespace {

using enum FillSchritt;

constexpr FachSatz FaecherA(std::int32_t w) {
    return Vier(w, 882, 884, 882);
}
constexpr FachSatz FaecherBC(std::int32_t w) {
    return Vier(w, 882, 434, 882);
}
constexpr FachSatz FaecherD(std::int32_t w) {
    return Vier(w, 896, 644, 644);
}

// One board moved on by each compartment's width plus 16; C of series 38, 39 and 69 three boards, the
// middle one recessed, 2 and 4 right of the boundaries.
constexpr MittelSeiten Seiten(float s1, float s2, float s3, bool zurueck = false) {
    return {.schritte = {s1, s2, s3},
            .anzahl = 3,
            .tiefeMinus = 48,
            .ganzeMm = true,
            .zurueck = {false, zurueck, false}};
}
constexpr MittelSeiten SeitenA(std::int32_t) {
    return Seiten(898.0f, 900.0f, 898.0f);
}
constexpr MittelSeiten SeitenBC(std::int32_t) {
    return Seiten(898.0f, 450.0f, 898.0f);
}
constexpr MittelSeiten SeitenCZurueck(std::int32_t) {
    return Seiten(900.0f, 450.0f, 900.0f, true);
}
constexpr MittelSeiten SeitenD(std::int32_t) {
    return Seiten(912.0f, 660.0f, 660.0f);
}

// B: a third-shelf unit and two mesh baskets in 1, a 500 drawer in 2 and 3, one in the right half of 4.
constexpr FestTeil Schub500(float x, std::int16_t breite, char buchstabe, std::uint8_t fach = 0) {
    return {.art = FestArt::Schubkasten,
            .x = x,
            .y = 74,
            .breite = breite,
            .fach = fach,
            .hoehe = 500,
            .farbe = 26,
            .buchstabe = buchstabe,
            .rechteHaelfte = fach != 0};
}
constexpr FesteTeile kFesteB{
    .teile =
        {FestTeil{.art = FestArt::DrittelLinks, .x = 16.0f, .y = 74, .breite = 882, .hoehe = 1082},
         FestTeil{
             .art = FestArt::Meshkorb, .x = 16.0f, .y = kMeshkorbY, .breite = 441, .kopien = 2, .dy = 500},
         Schub500(914.0f, 434, '3'), Schub500(1364.0f, 882, '2'), Schub500(2262.0f, 0, '3', 4)},
    .anzahl = 5};

// C's narrow drawers: 2, then 4 and 1 as 450-wide pieces, the count of drawers left kept.
constexpr BreitenKlasse SchmalC() {
    BreitenKlasse k = Schmal({45}, {2}, false);
    k.faecher[k.fachAnzahl++] = FachWahl{.fach = 4, .stueckBreite = 450};
    k.faecher[k.fachAnzahl++] = FachWahl{.fach = 1, .stueckBreite = 450};
    return k;
}

// The holders and pull-out units end alike in A, C and D.
constexpr void Mitte(PlanBau& p) {
    p << Schritt(Waeschekorb, {4}) << Schritt(SeitlAuszug, {4}) << Schritt(KoerbeAuszug, {4})
      << Schritt(Schuhablage, {4}) << Schritt(Krawattenhalter, {4, 3, 2, 1})
      << Schritt(Hakenleiste, {4, 3, 2, 1}) << Schritt(Hosenhalter, {4, 3, 2, 1});
}

// A: 3 takes the first half division bare; 50s find no class.
constexpr PlanBau PlanA() {
    PlanBau p;
    p << MarkenSchritt(Halbteilung,
                       {{.fach = 3, .marken = KeinSchub | KeineStange}, {.fach = 1}, {.fach = 2}})
      << Schritt(Kleiderlift, {3, 1, 2})
      << Schritt(Schubkaesten, {Schmal({45}, {2}), Klasse({90, 91, 100}, {1, 2, 3})})
      << Schritt(KombiSchubkaesten, {Klasse({90, 91, 100}, {1, 2, 3})})
      << Schritt(SchrankEinteilung, {Klasse({90, 91, 100}, {1})}) << Schritt(RasterReset)
      << Schritt(Hosenauszug, {4, 1, 2}) << Schritt(HosenauszugMitFB, {1, 3})
      << Schritt(Auszugsboden, {Klasse({45, 50}, {4}), Klasse({}, {1})})
      << Schritt(Glasfachboden, {Klasse({45, 50}, {4}), Klasse({}, {1})});
    Mitte(p);
    p << Schritt(Fachboeden, {Klasse({45}, {2}), Klasse({90, 91}, {4, 1, 3})})
      << Schritt(ZusatzBoeden, {4, 1, 2}) << Schritt(RasterReset) << Schritt(Kleiderstangen, {4, 1, 3});
    return p;
}

// C: everything wide tries 4, 1 and 3.
constexpr PlanBau PlanC() {
    PlanBau p;
    p << MarkenSchritt(Halbteilung, {{.fach = 4, .marken = KeinSchub}, {.fach = 1}, {.fach = 3}})
      << Schritt(Kleiderlift, {4, 1, 3})
      << Schritt(Schubkaesten, {SchmalC(), Klasse({90, 91, 100}, {4, 1, 3})})
      << Schritt(KombiSchubkaesten, {Klasse({90, 91, 100}, {4, 1, 3})}) << Schritt(RasterReset)
      << Schritt(Hosenauszug, {4, 1, 3}) << Schritt(Auszugsboden, {4, 1, 3});
    Mitte(p);
    p << Schritt(Fachboeden, {Klasse({45}, {2}), Klasse({90, 91}, {4, 1, 3})})
      << Schritt(ZusatzBoeden, {4, 1, 3}) << Schritt(RasterReset) << Schritt(Kleiderstangen, {4, 1, 3});
    return p;
}

// D: no narrow drawer pass; the 66s of the second pass and the shelves of 66 go to 2 and 3.
constexpr PlanBau PlanD() {
    PlanBau p;
    p << MarkenSchritt(Halbteilung, {{.fach = 4, .marken = KeinSchub}, {.fach = 1}})
      << Schritt(Kleiderlift, {4, 1}) << Schritt(Schubkaesten, {Klasse({90, 91, 100}, {1, 4})})
      << Schritt(KombiSchubkaesten, {Klasse({90, 91, 100}, {1, 4})})
      << Schritt(SchubkaestenZwei, {Klasse({66}, {2, 3})}) << Schritt(RasterReset)
      << Schritt(Hosenauszug, {4, 1}) << Schritt(Auszugsboden, {4, 1});
    Mitte(p);
    p << Schritt(Fachboeden, {Klasse({66}, {2, 3}), Klasse({90, 91}, {4, 1})})
      << Schritt(ZusatzBoeden, {4, 1}) << Schritt(RasterReset) << Schritt(Kleiderstangen, {4, 1});
    return p;
}
constexpr PlanBau kPlanA = PlanA();
constexpr PlanBau kPlanC = PlanC();
constexpr PlanBau kPlanD = PlanD();

}  // namespace

const Layout kW315A{.name = "W315 A", .faecher = FaecherA, .mittelseiten = SeitenA, .fill = kPlanA.Plan()};
const Layout kW315B{.name = "W315 B", .faecher = FaecherBC, .mittelseiten = SeitenBC, .feste = &kFesteB};
const Layout kW315C{.name = "W315 C", .faecher = FaecherBC, .mittelseiten = SeitenBC, .fill = kPlanC.Plan()};
const Layout kW315CZurueck{
    .name = "W315 C", .faecher = FaecherBC, .mittelseiten = SeitenCZurueck, .fill = kPlanC.Plan()};
const Layout kW315D{.name = "W315 D", .faecher = FaecherD, .mittelseiten = SeitenD, .fill = kPlanD.Plan()};

}  // namespace kv
