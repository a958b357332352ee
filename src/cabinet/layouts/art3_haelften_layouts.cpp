// The two-half layouts of the sliding-door wardrobes: H136, H181 and H225 share the halves and the middle
// side and differ in a few steps of their fill.
#include "cabinet/layouts/art3_layouts.h"

namespace kv {

namespace {

using enum FillSchritt;

// V = W - 32 and m = V div 2; the middle side stands at V/2 + 9 in Single, so it need not meet the halves.
constexpr FachSatz Haelften(std::int32_t w) {
    const std::int32_t m = (w - 32) / 2;
    return {.faecher = {FachMass{.xLinks = 16.0f, .breite = m - 7},
                        FachMass{.xLinks = static_cast<float>(m + 25), .breite = m - 9}},
            .anzahl = 2};
}
constexpr MittelSeiten HalbSeite(std::int32_t w) {
    return {.schritte = {static_cast<float>(w - 32) / 2.0f + 9.0f}, .anzahl = 1, .tiefeMinus = 48};
}

// Where the three part: the widths of the drawer sets and of the combination drawers (H136 takes a 66 as a
// drawer set only), whether compartment 2's half division brings a rail, and the steps H181 alone runs;
// H136 hangs every rail in compartment 1.
struct HalbArt {
    BreitenSet schub;
    BreitenSet kombi;
    bool stangeRechts;
    bool mehr;
    bool auszugsboden;
    bool stangenNurLinks;
};

constexpr PlanBau HalbPlan(HalbArt art) {
    PlanBau p;
    const std::uint8_t rechts = art.stangeRechts ? 0 : KeineStange;
    p << MarkenSchritt(Halbteilung, {{.fach = 2, .marken = rechts}, {.fach = 1}})
      << Schritt(Kleiderlift, {2, 1}) << Schritt(Schubkaesten, {Klasse(art.schub, {1, 2})})
      << Schritt(KombiSchubkaesten, {Klasse(art.kombi, {1, 2})});
    if (art.mehr) p << Schritt(SchrankEinteilung, {Klasse({90, 91, 100}, {1})});
    p << Schritt(RasterReset) << Schritt(Hosenauszug, {2, 1});
    if (art.mehr) p << Schritt(HosenauszugMitFB, {2, 1});
    if (art.auszugsboden) p << Schritt(Auszugsboden, {2, 1});
    if (art.mehr) p << Schritt(Glasfachboden, {2, 1});
    p << Schritt(Waeschekorb, {2}) << Schritt(SeitlAuszug, {2}) << Schritt(KoerbeAuszug, {2})
      << Schritt(Schuhablage, {2}) << Schritt(Krawattenhalter, {2, 1}) << Schritt(Hakenleiste, {2, 1})
      << Schritt(Hosenhalter, {2, 1}) << Schritt(Fachboeden, {2, 1}) << Schritt(ZusatzBoeden, {2, 1})
      << Schritt(RasterReset);
    if (art.stangenNurLinks)
        p << Schritt(Kleiderstangen, {1});
    else
        p << Schritt(Kleiderstangen, {2, 1});
    return p;
}

constexpr PlanBau kPlan136 = HalbPlan({.schub = {66, 90, 91, 100},
                                       .kombi = {90, 91, 100},
                                       .stangeRechts = true,
                                       .mehr = false,
                                       .auszugsboden = true,
                                       .stangenNurLinks = true});
constexpr PlanBau kPlan181 = HalbPlan({.schub = {90, 91, 100},
                                       .kombi = {90, 91, 100},
                                       .stangeRechts = false,
                                       .mehr = true,
                                       .auszugsboden = true,
                                       .stangenNurLinks = false});
constexpr PlanBau kPlan225 = HalbPlan({.schub = {90, 91, 100, 112},
                                       .kombi = {90, 91, 100, 112},
                                       .stangeRechts = true,
                                       .mehr = false,
                                       .auszugsboden = false,
                                       .stangenNurLinks = false});

}  // namespace

const Layout kH136{.name = "H136", .faecher = Haelften, .mittelseiten = HalbSeite, .fill = kPlan136.Plan()};
const Layout kH181{.name = "H181", .faecher = Haelften, .mittelseiten = HalbSeite, .fill = kPlan181.Plan()};
const Layout kH225{.name = "H225", .faecher = Haelften, .mittelseiten = HalbSeite, .fill = kPlan225.Plan()};

}  // namespace kv
