// The one-compartment layouts of the hinged and folding wardrobes: options 1-3 (drawer block, one drawer
// set of 45 or 50, holders, shelves and rails) and options 12-14 (the full fill).
#include "cabinet/layout_table.h"

namespace kv {

namespace {

using enum FillSchritt;

constexpr FachSatz EinFach(std::int32_t w) {
    return {.faecher = {FachMass{.xLinks = 16.0f, .breite = w - 32}}, .anzahl = 1};
}

// Options 1-3: one drawer set of 45 or 50 at most; hook rails before trouser and tie holders; the rails
// go on below the last shelf, with no reset before them.
constexpr FillStep kSchmalSchritte[] = {
    Schritt(SchubBlock),  Schritt(Schubkaesten, {Klasse({45, 50}, {1}, FragtSchubkasten)}),
    Schritt(RasterReset), Schritt(Hakenleiste),
    Schritt(Hosenhalter), Schritt(Krawattenhalter),
    Schritt(Fachboeden),  Schritt(KatalogStangen),
};

// Options 12-14: a lift brings one more of the element's own rails; the drawer block follows the half
// divisions and sets the floor over them.
constexpr FillStep kVollSchritte[] = {
    Schritt(Halbteilung),
    LiftSchritt({{.fach = 1, .lift = LiftExtra::Stange}}),
    Schritt(SchubBlock),
    Schritt(Schubkaesten, {Klasse({90, 91, 100}, {1})}),
    Schritt(KombiSchubkaesten, {Klasse({90, 100}, {1})}),
    Schritt(RasterReset),
    Schritt(Hosenauszug),
    Schritt(HosenauszugMitFB),
    Schritt(Auszugsboden),
    Schritt(Waeschekorb),
    Schritt(SeitlAuszug),
    Schritt(KoerbeAuszug),
    Schritt(Schuhablage),
    Schritt(Krawattenhalter),
    Schritt(Hakenleiste),
    Schritt(Hosenhalter),
    Schritt(Fachboeden),
    Schritt(ZusatzBoeden),
    Schritt(RasterReset),
    Schritt(Kleiderstangen),
};

constexpr Layout kSchmal{
    .name = "einfach 1-3", .faecher = EinFach, .fill = kSchmalSchritte, .stangeObenBreiteN = 47};
constexpr Layout kVoll{
    .name = "einfach 12-14", .faecher = EinFach, .fill = kVollSchritte, .stangeObenBreiteN = 91};

constexpr LayoutWahl kWahl[] = {
    {.option80 = {1, 2, 3}, .layout = &kSchmal},
    {.option80 = {12, 13, 14}, .layout = &kVoll},
};

}  // namespace

const std::span<const LayoutWahl> kEinfachWahl = kWahl;

}  // namespace kv
