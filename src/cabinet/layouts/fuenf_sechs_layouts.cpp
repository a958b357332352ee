// The five- and six-door wardrobes of options 21 and 22: the fixed 45/90/45/45 and 45/90/45/90 layouts,
// three compartments in fifths (cases S and O), four in sixths with a drawer block across the middle two,
// and three in sixths of W - 80 (cases T and S); and the choice between them by series, block code and
// nominal width.
#include "cabinet/layouts/art3_layouts.h"

namespace kv {

namespace {

using enum FillSchritt;

// V = W - 32, in Single where the places are fractions of it.
constexpr float V(std::int32_t w) {
    return static_cast<float>(w - 32);
}

// The raster reset and the raster steps up to the holders, each over its compartments: trouser pull-outs,
// pull-out shelves, the laundry baskets with the side, basket and shoe-rack pull-outs, and the tie
// holders, hook rails and trouser holders.
using Faecher = std::initializer_list<std::uint8_t>;
constexpr void RasterMitte(PlanBau& p, Faecher hosen, Faecher boden, Faecher koerbe, Faecher halter) {
    p << Schritt(RasterReset) << Schritt(Hosenauszug, hosen) << Schritt(Auszugsboden, boden);
    for (const FillSchritt s : {Waeschekorb, SeitlAuszug, KoerbeAuszug, Schuhablage}) p << Schritt(s, koerbe);
    for (const FillSchritt s : {Krawattenhalter, Hakenleiste, Hosenhalter}) p << Schritt(s, halter);
}

// ---- Fixed 45/90/45/45 and 45/90/45/90 ----------------------------------------------------------------

// These read no width: the compartments and sides stand where a carcass of 2266 or 2716 has them.
constexpr FachSatz Fest21(std::int32_t) {
    return Vier(2266, 434, 884, 434);
}
constexpr FachSatz Fest22(std::int32_t) {
    return Vier(2716, 434, 884, 434);
}
constexpr MittelSeiten FestSeiten(std::int32_t) {
    return {.schritte = {450.0f, 900.0f, 450.0f}, .anzahl = 3, .tiefeMinus = 48, .ganzeMm = true};
}

// The 45s take the narrow drawers, holders and 45/50 shelves and rails; the 90 of compartment 2 the rest.
// Compartment 4 takes nothing, and a lift brings neither a board nor a rail.
constexpr PlanBau FestPlan() {
    PlanBau p;
    p << Schritt(Halbteilung, {2}) << LiftSchritt({{.fach = 2, .lift = LiftExtra::Keine}})
      << Schritt(Schubkaesten, {Klasse({45, 50}, {1, 3}, FragtSchubkasten),
                                Klasse({90, 100}, {2}, FragtSchubkasten | FragtKleiderlift)});
    RasterMitte(p, {2}, {1}, {2}, {1, 3});
    p << Schritt(Fachboeden, {Klasse({45, 50}, {1, 3}), Klasse({90, 100}, {2})}) << Schritt(ZusatzBoeden, {2})
      << Schritt(RasterReset) << Schritt(KatalogStangen, {Klasse({45, 50}, {1, 3}), Klasse({90, 100}, {2})})
      << Schritt(ZusatzStangen, {2});
    return p;
}
constexpr PlanBau kFestPlan = FestPlan();

// ---- Fifths: two fifths, one, two ------------------------------------------------------------------

// q = (W - 32) div 5.
constexpr std::int32_t Q5(std::int32_t w) {
    return (w - 32) / 5;
}
constexpr FachSatz Fuenftel(std::int32_t w) {
    const std::int32_t q = Q5(w);
    return {.faecher = {FachMass{.xLinks = 16.0f, .breite = 2 * q - 7},
                        FachMass{.xLinks = static_cast<float>(2 * q + 24), .breite = q - 10},
                        FachMass{.xLinks = static_cast<float>(3 * q + 28), .breite = 2 * q - 8}},
            .anzahl = 3};
}
// One board at 2V/5 + 8, moved on by V/5 + 3.
constexpr MittelSeiten FuenftelSeiten(std::int32_t w) {
    return {.schritte = {2.0f * V(w) / 5.0f + 8.0f, V(w) / 5.0f + 3.0f}, .anzahl = 2};
}
// The block fills the narrow middle compartment and raises its floor.
constexpr SchubBlockMass FuenftelBlock(std::int32_t w) {
    const std::int32_t q = Q5(w);
    return {.brettX = static_cast<float>(2 * q + 24),
            .brettBreite = q - 10,
            .frontX = static_cast<float>(2 * q + 24),
            .frontBreite = q - 10,
            .bodenFach = 2,
            .hebt = true};
}

// The middle fifth holds the block, the narrow drawers, shelves and rails; the outer fifths the wide ones.
// Case O builds its narrow drawers at half width in compartment 3 and places combination drawers; no
// drawer set asks for more than a compartment without one.
constexpr PlanBau FuenftelPlan(bool fallO) {
    PlanBau p;
    p << Schritt(SchubBlock) << Schritt(Halbteilung, {3, 1}) << Schritt(Kleiderlift, {1, 3});
    p << Schritt(Schubkaesten,
                 {fallO ? MarkenKlasse({45, 50}, {{.fach = 3, .marken = HalbeBreite}}, FragtSchubkasten)
                        : Klasse({45, 50}, {2}, FragtSchubkasten),
                  Klasse({90, 100}, {1, 3}, FragtSchubkasten)});
    if (fallO) p << Schritt(KombiSchubkaesten, {Klasse({}, {1, 3}, FragtSchubkasten)});
    RasterMitte(p, {1, 3}, {1, 3}, {3}, {1, 2, 3});
    p << Schritt(Fachboeden, {Klasse({45, 50}, {2}), Klasse({90, 100}, {1, 3})})
      << Schritt(ZusatzBoeden, {1, 3}) << Schritt(RasterReset)
      << Schritt(KatalogStangen, {Klasse({45, 50}, {2}), Klasse({90, 100}, {1, 3})})
      << Schritt(ZusatzStangen, {1, 3});
    return p;
}
constexpr PlanBau kFuenftelS = FuenftelPlan(false);
constexpr PlanBau kFuenftelO = FuenftelPlan(true);

// ---- Sixths with a middle drawer block -----------------------------------------------------------------

// q = (W - 32) div 6 and p = (W - 16) div 6.
constexpr std::int32_t P6(std::int32_t w) {
    return (w - 16) / 6;
}
constexpr FachSatz Sechstel(std::int32_t w) {
    const std::int32_t q = (w - 32) / 6, p = P6(w);
    const float x3 = 3.0f * V(w) / 6.0f + 22.0f;
    return {.faecher = {FachMass{.xLinks = 16.0f, .breite = q - 18},
                        FachMass{.xLinks = V(w) / 6.0f + 14.0f, .breite = 2 * p - 12},
                        FachMass{.xLinks = x3, .breite = 2 * p - 12},
                        FachMass{.xLinks = x3 + static_cast<float>(2 * p - 12 + 16), .breite = q - 14}},
            .anzahl = 4};
}
// One board at V/6 - 2, moved on twice by 2V/6 + 8; the middle one stands 2 further back.
constexpr MittelSeiten SechstelSeiten(std::int32_t w) {
    const float schritt = 2.0f * V(w) / 6.0f + 8.0f;
    return {
        .schritte = {V(w) / 6.0f - 2.0f, schritt, schritt}, .zSchritte = {0.0f, -2.0f, 2.0f}, .anzahl = 3};
}
// One cover board and one row of fronts across compartments 2 and 3, raising both floors.
constexpr SchubBlockMass SechstelBlock(std::int32_t w) {
    return {.brettX = V(w) / 6.0f + 14.0f,
            .brettBreite = 4 * P6(w) - 10,
            .frontX = V(w) / 6.0f + 10.0f,
            .frontBreite = 4 * P6(w),
            .bodenFach = 2,
            .hebt = true,
            .bodenFachBis = 3};
}

// No half divisions; the narrow end compartments take the narrow drawers and the holders, the middle two
// everything else, shelves and rails of every width.
constexpr PlanBau SechstelPlan() {
    PlanBau p;
    p << Schritt(SchubBlock) << Schritt(Kleiderlift, {2, 3})
      << Schritt(Schubkaesten, {Klasse({45, 50}, {1, 4}, FragtSchubkasten),
                                Klasse({90, 100}, {2, 3}, FragtSchubkasten | FragtKleiderlift)});
    RasterMitte(p, {2, 3}, {2, 3}, {3}, {1, 2, 3, 4});
    p << Schritt(Fachboeden, {2, 3}) << Schritt(ZusatzBoeden, {2, 3}) << Schritt(RasterReset)
      << Schritt(Kleiderstangen, {2, 3});
    return p;
}
constexpr PlanBau kSechstelPlan = SechstelPlan();

// ---- Thirds of W - 80 ----------------------------------------------------------------------------------

// s = (W - 80) div 6.
constexpr FachSatz Drittel80(std::int32_t w) {
    const std::int32_t s = (w - 80) / 6;
    return {.faecher = {FachMass{.xLinks = 16.0f, .breite = 2 * s + 6},
                        FachMass{.xLinks = static_cast<float>(2 * s + 37), .breite = 2 * s + 8},
                        FachMass{.xLinks = static_cast<float>(4 * s + 60), .breite = 2 * s + 8}},
            .anzahl = 3};
}
// One board at 2V/6 + 4, moved on by 2V/6 + 6.
constexpr MittelSeiten Drittel80Seiten(std::int32_t w) {
    return {.schritte = {2.0f * V(w) / 6.0f + 4.0f, 2.0f * V(w) / 6.0f + 6.0f}, .anzahl = 2};
}
constexpr SchubBlockMass Drittel80Block(std::int32_t w) {
    return {.brettX = 2.0f * V(w) / 6.0f + 20.0f,
            .brettBreite = 2 * P6(w) - 15,
            .frontX = 2.0f * V(w) / 6.0f + 16.0f,
            .frontBreite = 2 * P6(w) - 4,
            .bodenFach = 2,
            .hebt = true};
}

// Compartment 2 takes a half division only without a block, and its clothes lift stops a wide drawer only
// with one. Case T places half-width narrow drawers and combination drawers; case S leaves both out and
// tries the half divisions from the left.
constexpr PlanBau Drittel80Plan(bool fallT) {
    constexpr FachWahl mitte{.fach = 2, .marken = OhneBlock};
    PlanBau p;
    p << Schritt(SchubBlock)
      << (fallT ? MarkenSchritt(Halbteilung, {{.fach = 3}, mitte, {.fach = 1}})
                : MarkenSchritt(Halbteilung, {{.fach = 1}, mitte, {.fach = 3}}))
      << Schritt(Kleiderlift, {1, 2, 3});
    const BreitenKlasse breit =
        MarkenKlasse({90, 100}, {{.fach = 1}, {.fach = 2, .marken = LiftMitBlock}, {.fach = 3}},
                     FragtSchubkasten | FragtHalbteilung);
    if (fallT) {
        p << Schritt(Schubkaesten,
                     {MarkenKlasse({45, 50},
                                   {{.fach = 1, .marken = HalbeBreite}, {.fach = 3, .marken = HalbeBreite}},
                                   FragtSchubkasten),
                      breit})
          << Schritt(KombiSchubkaesten, {Klasse({}, {1, 3}, FragtSchubkasten)});
    } else {
        p << Schritt(Schubkaesten, {breit});
    }
    RasterMitte(p, {1, 2, 3}, {1, 2, 3}, {3}, {1, 2, 3});
    p << Schritt(Fachboeden, {1, 2, 3}) << Schritt(ZusatzBoeden, {1, 2, 3}) << Schritt(RasterReset)
      << Schritt(Kleiderstangen, {1, 2, 3});
    return p;
}
constexpr PlanBau kDrittel80T = Drittel80Plan(true);
constexpr PlanBau kDrittel80S = Drittel80Plan(false);

// ---- The layouts and the choice ------------------------------------------------------------------------

constexpr Layout kFest21{
    .name = "fest 45/90/45/45", .faecher = Fest21, .mittelseiten = FestSeiten, .fill = kFestPlan.Plan()};
constexpr Layout kFest22{
    .name = "fest 45/90/45/90", .faecher = Fest22, .mittelseiten = FestSeiten, .fill = kFestPlan.Plan()};
constexpr Layout kFuenftelSLayout{.name = "fuenftel S",
                                  .faecher = Fuenftel,
                                  .mittelseiten = FuenftelSeiten,
                                  .block = FuenftelBlock,
                                  .fill = kFuenftelS.Plan()};
constexpr Layout kFuenftelOLayout{.name = "fuenftel O",
                                  .faecher = Fuenftel,
                                  .mittelseiten = FuenftelSeiten,
                                  .block = FuenftelBlock,
                                  .fill = kFuenftelO.Plan()};
constexpr Layout kSechstelLayout{.name = "sechstel block",
                                 .faecher = Sechstel,
                                 .mittelseiten = SechstelSeiten,
                                 .block = SechstelBlock,
                                 .fill = kSechstelPlan.Plan()};
constexpr Layout kDrittel80TLayout{.name = "drittel 80 T",
                                   .faecher = Drittel80,
                                   .mittelseiten = Drittel80Seiten,
                                   .block = Drittel80Block,
                                   .fill = kDrittel80T.Plan()};
constexpr Layout kDrittel80SLayout{.name = "drittel 80 S",
                                   .faecher = Drittel80,
                                   .mittelseiten = Drittel80Seiten,
                                   .block = Drittel80Block,
                                   .fill = kDrittel80S.Plan()};

// Series 40 to 45 and 56; series 7, 8, 9 and 63.
constexpr WerteSet kSerienS{40, 41, 42, 43, 44, 45, 56};
constexpr WerteSet kSerienT{7, 8, 9, 63};

// First match; for option 22 the block code 7 goes before the series.
constexpr LayoutWahl kWahl[] = {
    {.serien = kSerienS, .block83 = {0}, .option80 = {21}, .layout = &kFest21},
    {.serien = kSerienS, .block83 = {18}, .option80 = {21}, .layout = &kFuenftelSLayout},
    {.serien = kSerienS, .option80 = {21}, .layout = nullptr},
    {.block83 = {0, 2}, .option80 = {21}, .layout = &kFuenftelOLayout},
    {.option80 = {21}, .layout = nullptr},
    {.block83 = {7}, .option80 = {22}, .layout = &kSechstelLayout},
    {.serien = kSerienT, .option80 = {22}, .breiteN = {271, 300}, .layout = &kDrittel80TLayout},
    {.serien = kSerienT, .option80 = {22}, .layout = nullptr},
    {.serien = kSerienS, .block83 = {0}, .option80 = {22}, .layout = &kFest22},
    {.serien = kSerienS, .block83 = {18}, .option80 = {22}, .layout = &kDrittel80SLayout},
    {.option80 = {22}, .layout = nullptr},
};

}  // namespace

const std::span<const LayoutWahl> kFuenfSechsWahl = kWahl;

}  // namespace kv
