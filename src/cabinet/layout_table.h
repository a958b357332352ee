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
    SchubBlock,         // the drawer block of the row's block code, as the layout draws it
    Schubkaesten,       // drawer sets, stacked
    KombiSchubkaesten,  // combination drawers, stacked
    RasterReset,        // every compartment back to the top of its raster
    Hosenauszug,        // trouser pull-outs, counted, raster
    HosenauszugMitFB,   // trouser pull-outs with shelf, counted, raster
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
    Kleiderstangen,     // clothes rails with those half divisions and lifts bring, one loop, 122 below the
                        // raster
    KatalogStangen,     // only the element's own rails, each by the width of its row
    ZusatzStangen,      // only the rails half divisions and lifts bring
    SchubkaestenZwei,   // the drawer sets once more, with the classes of this pass, stacked
    SchubEinsatzReLi,   // drawer inserts right/left, stacked
    SchrankEinteilung,  // cabinet divisions, stacked
    Glasfachboden,      // glass shelves, counted, raster
};

// A set of small codes (nominal widths in cm, series, block codes, options); empty: every value.
struct WerteSet {
    std::array<std::int16_t, 12> werte{};
    std::uint8_t anzahl = 0;
    constexpr WerteSet() = default;
    constexpr WerteSet(std::initializer_list<std::int16_t> liste) {
        for (const std::int16_t w : liste) werte[anzahl++] = w;
    }
    constexpr bool Nimmt(std::int32_t wert) const {
        if (anzahl == 0) return true;
        for (std::uint8_t i = 0; i < anzahl; ++i)
            if (werte[i] == wert) return true;
        return false;
    }
};
using BreitenSet = WerteSet;

// What a clothes lift in a compartment brings: two extra boards and an extra rail (the standard), nothing,
// two extra boards and one more of the element's own rails, two extra boards alone, or one extra board
// and an extra rail.
enum class LiftExtra : std::uint8_t { Zusatz, Keine, Stange, ZweiBoeden, EinBrett };

// Markers of a candidate that change its step's rule for it alone.
enum FachMarke : std::uint8_t {
    KeinSchub = 1,    // half divisions: no drawer in it, and the drawers left for them stay as they are
    KeineStange = 2,  // half divisions: brings no extra rail
    HalbeBreite = 4,  // drawer sets: built half as wide as the compartment (rounded down), at its left edge
    OhneBlock = 8,    // half divisions: only while the row's drawer block has no height
    // Drawer sets: a clothes lift in it stops one only under a drawer block of some height.
    LiftMitBlock = 16,
};

// A compartment a step tries.
struct FachWahl {
    std::uint8_t fach = 1;
    LiftExtra lift = LiftExtra::Zusatz;  // the lift step only
    std::uint8_t marken = 0;             // FachMarke bits
    // Drawer steps: the piece is this wide (not the compartment's width) and asks the compartment for
    // neither a drawer nor a half division; 0: the compartment's width.
    std::int16_t stueckBreite = 0;
};

// The flags of a compartment a drawer class asks to be clear.
enum SchubFrage : std::uint8_t {
    FragtSchubkasten = 1,
    FragtHalbteilung = 2,
    FragtKleiderlift = 4,
    FragtStandard = FragtSchubkasten | FragtHalbteilung,
};

// A width class of a step: the items of these widths and the compartments they try, in order (none
// given: every compartment 1..FachAnzahl). The drawer steps add what they ask of a compartment and
// whether the class is gated by the drawers left for the half divisions (and lowers that count).
struct BreitenKlasse {
    BreitenSet breiten{};
    std::array<FachWahl, 6> faecher{};
    std::uint8_t fachAnzahl = 0;
    std::uint8_t fragen = FragtStandard;
    bool schub50 = false;
    bool haelt50 = false;       // a gated class that leaves the count of drawers left as it is
    bool teilMaterial = false;  // shelves: built in the board material, not the row's colour
};

// One step of a fill plan: the accessory kind and its width classes, the first class that takes an item's
// width giving its compartments (none given: one class of every width over every compartment). An item
// whose width no class takes is left out.
struct FillStep {
    FillSchritt schritt{};
    std::array<BreitenKlasse, 3> klassen{};
    std::uint8_t klassenAnzahl = 0;
    // Where a layout moves the standard pieces: added to the raster height (tested and used), added to
    // the place of a raster piece, and the height of the pull-outs that stand on the floor (0: 200).
    std::int16_t rasterPlus = 0;
    std::int16_t xPlus = 0;
    std::int16_t yPlus = 0;
    std::int16_t bodenY = 0;
    // Added to the width a lift is built with (the compartment keeps its own).
    std::int16_t breitePlus = 0;
    // Rails hang at the raster height itself, not 122 below it.
    bool amRaster = false;
    // A paired step that runs a second time places only what its earlier run left: the count less two
    // for each call that run made.
    bool rest = false;
};

// The steps in order.
using FillPlan = std::span<const FillStep>;

// The standard sequence of the compartment fill: every kind in its order, every compartment, every width.
FillPlan StandardFill();

// Table helpers: a class of widths over compartments, a step of every width over compartments, a step of
// width classes.
constexpr BreitenKlasse Klasse(BreitenSet breiten, std::initializer_list<std::uint8_t> faecher,
                               std::uint8_t fragen = FragtStandard, bool schub50 = false) {
    BreitenKlasse k{.breiten = breiten, .fragen = fragen, .schub50 = schub50};
    for (const std::uint8_t f : faecher) k.faecher[k.fachAnzahl++] = FachWahl{.fach = f};
    return k;
}
constexpr FillStep Schritt(FillSchritt schritt, std::initializer_list<std::uint8_t> faecher = {}) {
    return {.schritt = schritt, .klassen = {Klasse({}, faecher)}, .klassenAnzahl = 1};
}
constexpr FillStep Schritt(FillSchritt schritt, std::initializer_list<BreitenKlasse> klassen) {
    FillStep s{.schritt = schritt};
    for (const BreitenKlasse& k : klassen) s.klassen[s.klassenAnzahl++] = k;
    return s;
}
// A class over candidates that carry markers.
constexpr BreitenKlasse MarkenKlasse(BreitenSet breiten, std::initializer_list<FachWahl> faecher,
                                     std::uint8_t fragen = FragtStandard) {
    BreitenKlasse k{.breiten = breiten, .fragen = fragen};
    for (const FachWahl& f : faecher) k.faecher[k.fachAnzahl++] = f;
    return k;
}
// A narrow drawer class: runs while drawers are left for the half divisions, asks a compartment only for
// no drawer, and lowers the count unless it keeps it.
constexpr BreitenKlasse Schmal(BreitenSet breiten, std::initializer_list<std::uint8_t> faecher,
                               bool senkt = true) {
    BreitenKlasse k = Klasse(breiten, faecher, FragtSchubkasten, true);
    k.haelt50 = !senkt;
    return k;
}
// A step over candidates that carry markers (and, for the lift, what a lift brings), every width.
constexpr FillStep MarkenSchritt(FillSchritt schritt, std::initializer_list<FachWahl> faecher) {
    FillStep s{.schritt = schritt, .klassenAnzahl = 1};
    for (const FachWahl& f : faecher) s.klassen[0].faecher[s.klassen[0].fachAnzahl++] = f;
    return s;
}
// The lift step with what a lift brings in each compartment.
constexpr FillStep LiftSchritt(std::initializer_list<FachWahl> faecher) {
    return MarkenSchritt(FillSchritt::Kleiderlift, faecher);
}

// A plan put together at compile time, for layouts whose plans differ in a step or a marker.
struct PlanBau {
    std::array<FillStep, 24> steps{};
    std::size_t anzahl = 0;
    constexpr PlanBau& operator<<(const FillStep& step) {
        steps[anzahl++] = step;
        return *this;
    }
    constexpr FillPlan Plan() const { return {steps.data(), anzahl}; }
};

// ---- Layouts -----------------------------------------------------------------------------------------

// A compartment a layout sets up: its left inner edge, inner width and floor, and whether its rail hangs
// right under its top shelf (false: the series decides).
struct FachMass {
    float xLinks = 0.0f;
    std::int32_t breite = 0;
    std::int32_t boden = 74;
    bool stangeOben = false;
};
struct FachSatz {
    std::array<FachMass, 6> faecher{};
    std::uint8_t anzahl = 0;
};
// The compartments of a layout as a function of the adjusted width W.
using FachTeilung = FachSatz (*)(std::int32_t w);

// The middle sides: one board, D - tiefeMinus deep, moved to the first x (and z 4 plus the first z step)
// and appended, then moved on by each further step and appended again, so the later places are running
// float sums; whole millimetres truncate every move as an integer move does. A recessed board (D - 248 deep,
// its front 200 further back) is built anew where it stands, and so is the next board after it.
struct MittelSeiten {
    std::array<float, 5> schritte{};
    std::array<float, 5> zSchritte{};  // the same moves along the depth
    std::uint8_t anzahl = 0;
    std::int32_t tiefeMinus = 20;
    bool ganzeMm = false;
    std::array<bool, 5> zurueck{};
};
using SeitenTeilung = MittelSeiten (*)(std::int32_t w);

// The drawer block of a layout: cover board and fronts (width and x), a short side under the block's
// left edge where the layout has one, and the compartment whose floor the block sets to its top (or
// raises by its height), with those after it up to `bodenFachBis` when the block stands over several.
struct SchubBlockMass {
    float brettX = 16.0f;
    std::int32_t brettBreite = 0;
    float frontX = 16.0f;
    std::int32_t frontBreite = 0;
    bool kurzeSeite = false;
    float seiteX = 0.0f;
    std::uint8_t bodenFach = 1;
    bool hebt = false;
    std::uint8_t bodenFachBis = 0;
};
using BlockTeilung = SchubBlockMass (*)(std::int32_t w);

// A piece a layout builds after its middle sides, before (or in place of) the fill, reading no accessory
// and changing no compartment: a drawer, a board or a mesh-basket pull-out, at (x, y, 4), repeated
// `kopien` times each `dy` higher.
enum class FestArt : std::uint8_t {
    Schubkasten,    // height `hoehe`; colour `farbe` (0: the row's third colour +77); the front the
                    // three-drawer-set picture of letter code `buchstabe` in colour 26
    BrettHolz,      // 22 thick, in the wood of colour 26
    BrettFach,      // 22 thick, in the row's shelf material
    Meshkorb,       // a mesh-basket pull-out
    DrittelLinks,   // a middle panel with boards at a third and two thirds of `hoehe` to its left
    DrittelRechts,  // the same with the boards to its right
};
struct FestTeil {
    FestArt art{};
    float x = 0.0f;
    std::int16_t y = 0;
    std::int16_t breite = 0;  // 0: the width of compartment `fach` plus `breitePlus`
    std::uint8_t fach = 0;
    std::int16_t breitePlus = 0;
    std::int16_t hoehe = 0;
    std::uint8_t farbe = 0;
    char buchstabe = 0;
    std::uint8_t kopien = 1;
    std::int16_t dy = 0;
    // The compartment whose floor the piece raises to its top (0: none); its flags stay clear.
    std::uint8_t bodenFach = 0;
    // Half the width of compartment `fach` (rounded down, then `breitePlus`), standing in its right half: x
    // plus that half.
    bool rechteHaelfte = false;
};
// The fixed pieces of a layout, built only for the block codes (+83) the set takes.
struct FesteTeile {
    std::array<FestTeil, 8> teile{};
    std::uint8_t anzahl = 0;
    WerteSet block83{};
};

struct Layout {
    std::string_view name;
    FachTeilung faecher = nullptr;
    SeitenTeilung mittelseiten = nullptr;  // null: none
    BlockTeilung block = nullptr;  // null: the whole inner width under compartment 1, setting its floor
    FillPlan fill{};
    const FesteTeile* feste = nullptr;  // null: none
    // A layout whose steps carry formulas of their own runs this routine in place of the plan; it runs
    // the standard steps through FillSchrittLaufen.
    void (*eigen)(SchrankBau& bau, const Layout& layout) = nullptr;
    // The nominal width (+98) at which the drawer block step hangs compartment 1's rail under its top
    // shelf; 0: never.
    std::int16_t stangeObenBreiteN = 0;
    // A body narrower than this (adjusted width W) would put compartments outside the carcass: it sets up
    // none and takes the common end's default interior.
    std::int32_t mindestW = 0;
};

// One row of a family's layout choice: the series, block codes (+83), options (+80), nominal widths
// (+98), models (+73) and element types (+71) it takes (empty: every one) and the layout it leads to
// (null: none, straight to the common end). The first row that takes the row decides.
struct LayoutWahl {
    WerteSet serien{};
    WerteSet block83{};
    WerteSet option80{};
    WerteSet breiteN{};
    WerteSet modell{};
    WerteSet typ{};
    const Layout* layout = nullptr;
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
// The choice table of a family (empty for the road to no layout).
std::span<const LayoutWahl> LayoutWahlen(LayoutFamilie familie);
// The row of the family's choice table that takes the row (null: none takes it).
const LayoutWahl* WahlOf(LayoutFamilie familie, const TDataElementArrayEntry& row);
// The layout a row's family chooses for it from the family's choice table (null: none).
const Layout* LayoutOf(LayoutFamilie familie, const TDataElementArrayEntry& row);

// The choice tables of the families: options 1-3 and 12-14, option 19, option 20, options 21 and 22,
// options 23 and 24.
extern const std::span<const LayoutWahl> kEinfachWahl;
extern const std::span<const LayoutWahl> kDrittelWahl;
extern const std::span<const LayoutWahl> kHalbViertelWahl;
extern const std::span<const LayoutWahl> kFuenfSechsWahl;
extern const std::span<const LayoutWahl> kVierFaecherWahl;
// The sliding-door wardrobes of kind 3, by nominal width.
extern const std::span<const LayoutWahl> kArt3Wahl;
// The open cabinets of kind 0: 50, 100 and 150 cm.
extern const std::span<const LayoutWahl> kOffen50Wahl;
extern const std::span<const LayoutWahl> kOffen100Wahl;
extern const std::span<const LayoutWahl> kOffen150Wahl;

}  // namespace kv
