// Layouts as data: the compartments a layout sets up, its fixed pieces, and the fill plan its compartment
// fill runs; and the road table that leads a row to its layout family by compartment kind and selector.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "catalogue/catalogue_rows.h"

namespace kv {

struct SchrankBau;

// ---- Fill plans --------------------------------------------------------------------------------------

// The steps of the compartment fill, each one accessory kind (or the raster reset between them).
enum class FillSchritt : std::uint8_t {
    Halbteilung,        // half divisions, stacked on the floor
    Kleiderlift,        // clothes lifts, 940 below the top
    SchubBlock,         // the drawer block of the row's block code, under compartment 1
    Schubkaesten,       // drawer sets, stacked
    KombiSchubkaesten,  // combination drawers, stacked
    RasterReset,        // every compartment back to the top of its raster
    Hosenauszug,        // trouser pull-outs, counted, raster
    Auszugsboden,       // pull-out shelves, counted, raster
    Waeschekorb,        // laundry baskets, paired (at most two), at 200
    SeitlAuszug,        // side pull-outs, paired, at 200 right of the compartment
    KoerbeAuszug,       // basket pull-outs, paired, at 200 right of the compartment
    Schuhablage,        // shoe-rack pull-outs, paired, at 200 right of the compartment
    Krawattenhalter,    // tie holders, paired, raster
    Hakenleiste,        // hook rails, paired, raster
    Hosenhalter,        // trouser holders, paired, raster
    Fachboeden,         // shelves, counted, raster
    ZusatzBoeden,       // the boards clothes lifts bring, counted, raster
    Kleiderstangen,     // clothes rails (with those half divisions and lifts bring), 122 below the raster
};

// A set of nominal widths (cm) an item may have; empty: every width.
struct BreitenSet {
    std::array<std::int16_t, 6> breiten{};
    std::uint8_t anzahl = 0;
    constexpr bool Nimmt(std::int32_t breiteN) const {
        if (anzahl == 0) return true;
        for (std::uint8_t i = 0; i < anzahl; ++i)
            if (breiten[i] == breiteN) return true;
        return false;
    }
};

// A compartment a step tries, with the item widths it takes there.
struct FachWahl {
    std::uint8_t fach = 1;
    BreitenSet breiten{};
};

// One step of a fill plan: the accessory kind and the compartments it tries, in order (none given: every
// compartment 1..FachAnzahl, each taking every width).
struct FillStep {
    FillSchritt schritt{};
    std::array<FachWahl, 6> faecher{};
    std::uint8_t fachAnzahl = 0;
    // Drawers of width 45 or 50 are taken only while drawers are left for the half divisions.
    bool schub50Vorbehalt = false;
};

// The steps in order.
using FillPlan = std::span<const FillStep>;

// The standard sequence of the compartment fill: every kind in its order, every compartment, every width.
FillPlan StandardFill();

// ---- Layouts -----------------------------------------------------------------------------------------

// A compartment a layout sets up: its left inner edge, inner width and floor.
struct FachMass {
    float xLinks = 0.0f;
    std::int32_t breite = 0;
    std::int32_t boden = 74;
};

// The compartments of a layout as a function of the adjusted width W.
using FachTeilung = std::array<FachMass, 6> (*)(std::int32_t w, std::uint8_t& anzahl);

struct Layout {
    std::string_view name;
    FachTeilung faecher = nullptr;
    // Middle sides and fixed pieces, drawn before the fill (null: none).
    void (*festeTeile)(SchrankBau& bau) = nullptr;
    FillPlan (*fill)() = nullptr;
    // The nominal width (+98) at which the drawer block step hangs compartment 1's rail under its top
    // shelf; 0: never.
    std::int16_t stangeObenBreiteN = 0;
};

// ---- Roads -------------------------------------------------------------------------------------------

// The layout families a road can lead to.
enum class LayoutFamilie : std::uint8_t {
    Keine,          // no interior from a layout: straight to the common end
    Offen50,        // kind 0, nominal width 50
    Offen100,       // kind 0, nominal width 100
    Offen150,       // kind 0, nominal width 150
    Einfach,        // kinds 1, 2, 4-7: the one-compartment options 1-3, 12-14
    Drittel,        // option 19
    HalbViertel,    // option 20
    Option21und22,  // options 21 and 22
    Option23und24,  // options 23 and 24
    Art3,           // kind 3, the sliding-door wardrobes
};
std::string_view FamilienName(LayoutFamilie familie);

// The selector a road reads beyond the compartment kind.
enum class Wahlfeld : std::uint8_t { Jedes, BreiteN, Option80 };

struct Weg {
    std::array<std::uint8_t, 6> arten{};  // compartment kinds (+81)
    std::uint8_t artAnzahl = 0;
    Wahlfeld feld = Wahlfeld::Jedes;
    std::array<std::int16_t, 6> werte{};  // selector values
    std::uint8_t wertAnzahl = 0;
    LayoutFamilie familie = LayoutFamilie::Keine;
};

// Every road, in the order they are tried; a row no road takes has no layout.
std::span<const Weg> Wege();
// The family of a row's road.
LayoutFamilie WegFamilie(const TDataElementArrayEntry& row);
// The layout that stands for a family now (null for Keine): the built layout, or the fallback.
const Layout* LayoutOf(LayoutFamilie familie);

// The fallback layout: one compartment over the whole inner width, the standard fill with the drawer block.
extern const Layout kFallbackLayout;

}  // namespace kv
