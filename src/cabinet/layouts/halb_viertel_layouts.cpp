// The layouts of option 20, chosen by series and block code: halves E (block under the right half) and
// G (no block), quarters F (block in the middle by code 18) and H (block in the middle).
#include "cabinet/layout_table.h"

namespace kv {

namespace {

using enum FillSchritt;

// V = W - 32; V div 2, V div 4 and (W - 16) div 2 truncate; V/2, V/4, (W - 16)/2 and (W - 16)/4 in Single.
constexpr float V(std::int32_t w) {
    return static_cast<float>(w - 32);
}
constexpr float W16(std::int32_t w) {
    return static_cast<float>(w - 16);
}

constexpr FachSatz Haelften(std::int32_t w, bool obenRechts) {
    const std::int32_t h = (w - 32) / 2;
    return {.faecher = {FachMass{.xLinks = 16.0f, .breite = h - 7},
                        FachMass{
                            .xLinks = static_cast<float>(h + 25), .breite = h - 9, .stangeOben = obenRechts}},
            .anzahl = 2};
}
constexpr FachSatz FaecherE(std::int32_t w) {
    return Haelften(w, true);
}
constexpr FachSatz FaecherG(std::int32_t w) {
    return Haelften(w, false);
}
constexpr FachSatz Viertel(std::int32_t w) {
    const std::int32_t q = (w - 32) / 4;
    return {
        .faecher = {FachMass{.xLinks = 16.0f, .breite = q - 16},
                    FachMass{.xLinks = V(w) / 4.0f + 16.0f, .breite = (w - 16) / 2 - 8, .stangeOben = true},
                    FachMass{.xLinks = 3.0f * V(w) / 4.0f + 32.0f, .breite = q - 16}},
        .anzahl = 3};
}

constexpr MittelSeiten HalbSeite(std::int32_t w) {
    return {.schritte = {V(w) / 2.0f + 9.0f}, .anzahl = 1};
}
// One board at V/4, moved on to 3V/4 + 16.
constexpr MittelSeiten ViertelSeiten(std::int32_t w) {
    return {.schritte = {V(w) / 4.0f, V(w) / 2.0f + 16.0f}, .anzahl = 2};
}

// The block is half the inner width, right (E) or in the middle (F, H), and raises compartment 2's floor.
constexpr SchubBlockMass Block(std::int32_t w, float ab) {
    return {.brettX = ab + 16.0f,
            .brettBreite = (w - 16) / 2 - 16,
            .frontX = ab + 8.0f,
            .frontBreite = (w - 16) / 2 - 2,
            .bodenFach = 2,
            .hebt = true};
}
constexpr SchubBlockMass BlockRechts(std::int32_t w) {
    return Block(w, W16(w) / 2.0f);
}
constexpr SchubBlockMass BlockMitte(std::int32_t w) {
    return Block(w, W16(w) / 4.0f);
}

// The halves: a lift in the right half brings its boards and rail in G, nothing in E.
constexpr PlanBau HalbPlan(LiftExtra rechts, bool block) {
    PlanBau p;
    if (block) p << Schritt(SchubBlock);
    p << Schritt(Halbteilung, {1, 2}) << LiftSchritt({{.fach = 1}, {.fach = 2, .lift = rechts}})
      << Schritt(Schubkaesten, {Klasse({90, 100}, {1, 2})})
      << Schritt(KombiSchubkaesten, {Klasse({90, 100}, {1})}) << Schritt(RasterReset)
      << Schritt(Hosenauszug, {1, 2}) << Schritt(Auszugsboden, {1, 2}) << Schritt(Waeschekorb, {2})
      << Schritt(SeitlAuszug, {2}) << Schritt(KoerbeAuszug, {2}) << Schritt(Schuhablage, {2})
      << Schritt(Krawattenhalter, {1, 2}) << Schritt(Hakenleiste, {1, 2}) << Schritt(Hosenhalter, {1, 2})
      << Schritt(Fachboeden, {1, 2}) << Schritt(ZusatzBoeden, {1, 2}) << Schritt(RasterReset)
      << Schritt(Kleiderstangen, {1, 2});
    return p;
}

// The quarters: the outer quarters take 45 and 50, the middle half 90 and 100 (a drawer there asks for
// no lift, though a half division does not block it); H stacks combination drawers in the middle with no
// test, F has none, and F's lift brings nothing.
constexpr PlanBau ViertelPlan(LiftExtra lift, bool kombi) {
    PlanBau p;
    p << Schritt(SchubBlock) << Schritt(Halbteilung, {2}) << LiftSchritt({{.fach = 2, .lift = lift}})
      << Schritt(Schubkaesten, {Klasse({45, 50}, {1, 3}, FragtSchubkasten),
                                Klasse({90, 100}, {2}, FragtSchubkasten | FragtKleiderlift)});
    if (kombi) p << Schritt(KombiSchubkaesten, {Klasse({}, {2}, 0)});
    p << Schritt(RasterReset) << Schritt(Hosenauszug, {2}) << Schritt(Auszugsboden, {1})
      << Schritt(Waeschekorb, {2}) << Schritt(SeitlAuszug, {2}) << Schritt(KoerbeAuszug, {2})
      << Schritt(Schuhablage, {2}) << Schritt(Krawattenhalter, {1, 3}) << Schritt(Hakenleiste, {1, 3})
      << Schritt(Hosenhalter, {1, 3})
      << Schritt(Fachboeden, {Klasse({45, 50}, {1, 3}), Klasse({90, 100}, {2})}) << Schritt(ZusatzBoeden, {2})
      << Schritt(RasterReset) << Schritt(KatalogStangen, {Klasse({45, 50}, {1, 3}), Klasse({90, 100}, {2})})
      << Schritt(ZusatzStangen, {2});
    return p;
}

constexpr PlanBau kPlanE = HalbPlan(LiftExtra::Keine, true);
constexpr PlanBau kPlanG = HalbPlan(LiftExtra::Zusatz, false);
constexpr PlanBau kPlanF = ViertelPlan(LiftExtra::Keine, false);
constexpr PlanBau kPlanH = ViertelPlan(LiftExtra::Zusatz, true);

constexpr Layout kE{.name = "halb E",
                    .faecher = FaecherE,
                    .mittelseiten = HalbSeite,
                    .block = BlockRechts,
                    .fill = kPlanE.Plan()};
constexpr Layout kG{.name = "halb G", .faecher = FaecherG, .mittelseiten = HalbSeite, .fill = kPlanG.Plan()};
constexpr Layout kF{.name = "viertel F",
                    .faecher = Viertel,
                    .mittelseiten = ViertelSeiten,
                    .block = BlockMitte,
                    .fill = kPlanF.Plan()};
constexpr Layout kH{.name = "viertel H",
                    .faecher = Viertel,
                    .mittelseiten = ViertelSeiten,
                    .block = BlockMitte,
                    .fill = kPlanH.Plan()};

// Series 40 to 45 and 56 choose by the block codes 0/18 and 19, every other series by 0 and the codes of
// a two- or three-front block; any other code has no layout.
constexpr WerteSet kSerien40{40, 41, 42, 43, 44, 45, 56};
constexpr LayoutWahl kWahl[] = {
    {.serien = kSerien40, .block83 = {0, 18}, .layout = &kF},
    {.serien = kSerien40, .block83 = {19}, .layout = &kE},
    {.serien = kSerien40, .layout = nullptr},
    {.block83 = {0}, .layout = &kG},
    {.block83 = {2, 3, 8, 9, 22}, .layout = &kH},
    {.layout = nullptr},
};

}  // namespace

const std::span<const LayoutWahl> kHalbViertelWahl = kWahl;

}  // namespace kv
