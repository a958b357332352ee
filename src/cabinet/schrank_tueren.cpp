// The doors of the wardrobe body: hinged leaves (kind 1), folding doors with single leaves (kinds 2 and
// 4 to 7) and sliding field fronts (kind 3), each arrangement a row of data by the layout option +80.
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/runtime_error.h"
#include "cabinet/schrank_stages.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/doors/door_leaf_builders.h"
#include "mesh/doors/field_door_builders.h"
#include "mesh/doors/front_builders.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/builder_lookups.h"
#include "meshbuild/shelves/regal.h"

namespace kv {

namespace {

// ---- Arrangements of hinged and folding doors ------------------------------------------------------------

enum class Teil : std::uint8_t { L, R, F, G };  // hinged left, hinged right, folding left, folding right

// A width: q(n) x mult + plus with q(n) = (W - 16) div n; n = 0: W - 16.
struct Mass {
    // The quotient is an integer and is taken before mult, so a two-part width loses the remainder
    // twice. With W = 1002, Q(3, -8, 2) gives 986 / 3 = 328, times 2 = 656, less 8 = 648.
    std::uint8_t n = 0;
    std::uint8_t mult = 1;
    std::int8_t plus = 0;
};
// An x: the integer part wFaktor x W + plus, and basis / den x num in Single, basis V = W - 32 or W.
struct XPos {
    // W enters here as a whole number, added to plus before any fraction of the basis comes in.
    std::int8_t wFaktor = 0;
    std::int16_t plus = 0;
    std::uint8_t basisW = 0;  // 0 none, 1 V, 2 W
    std::uint8_t den = 1;
    // The sign selects the operation: a positive num adds its share of the basis to the integer
    // part, a negative one subtracts it. With basisW 0 neither den nor num is read.
    std::int8_t num = 0;
};
// One leaf or one folding door of an arrangement. Widths and positions stay formulas in W, so one
// row of data serves every carcass width; Baue resolves them when the door is built.
struct TuerTeil {
    Teil teil{};
    Mass breite{};
    // Both numbers select a texture through GetFrontTextur. A hinged leaf never reads front2.
    std::uint8_t front = 1, front2 = 0;   // F(n); a folding door's second leaf
    // For folding doors the handle resolved from this slot reaches only the piece record, since
    // their builder parameters have no handle field.
    std::uint8_t griff = 0;               // handle slot 1..8; 0: the row's handle +87
    // A set flag lifts the lower edge of that leaf by the height of the drawer block. blockB is
    // read for folding doors only.
    bool blockA = false, blockB = false;  // the (first, second) leaf stands over the drawer block
    // Read for a left leaf only, where it switches on the inner strip.
    bool paar = false;
    XPos x{};
};

// In an arrangement the two Schub83 conditions compare +83 with the row's wert; in a handle rule
// they test a fixed set of codes instead. The two block conditions look at the count of drawer
// fronts and have no effect in a handle rule.
enum class Bedingung : std::uint8_t { Immer, Schub83Gleich, Schub83Anders, MitBlock, OhneBlock };

// One door arrangement for one value of +80. Several rows may share the option as long as their
// conditions exclude each other, because the search stops at the first row that fits.
struct Anordnung {
    std::uint8_t option80 = 0;
    Bedingung bedingung = Bedingung::Immer;
    std::uint8_t wert = 0;
    // Eight places match the highest handle slot, 8; anzahl tells how many are filled, and the
    // rest stay default and are not built.
    std::array<TuerTeil, 8> teile{};
    std::uint8_t anzahl = 0;
};

// The left margin of 16 and the right one in XRand belong together with the width W - 16 of a
// single leaf: at W = 1000 a left leaf of 984 is placed at x = 16, a right one at x = 984.
constexpr XPos X16{.plus = 16};
constexpr XPos XRand{.wFaktor = 1, .plus = -16};  // W - 16
// A share of the inner width W - 32 plus an offset. With W = 1000, XV(3, 2, 10) is 968 / 3 x 2 +
// 10, about 655.33.
constexpr XPos XV(std::uint8_t den, std::int8_t num, std::int16_t plus) {
    return {.plus = plus, .basisW = 1, .den = den, .num = num};
}
// Measured back from the right: num is stored negated so that X subtracts the share. With W =
// 1000, XW(0, 5, 2) is 1000 - 200 x 2 = 600.
constexpr XPos XW(std::int16_t plus, std::uint8_t den, std::int8_t num) {  // (W + plus) - W/den x num
    return {.wFaktor = 1, .plus = plus, .basisW = 2, .den = den, .num = static_cast<std::int8_t>(-num)};
}
// The arguments run divisor, offset, multiplier, which differs from the field order n, mult, plus.
constexpr Mass Q(std::uint8_t n, std::int8_t plus, std::uint8_t mult = 1) {
    return {.n = n, .mult = mult, .plus = plus};
}
// The default n = 0 stands for the whole width W - 16 and keeps the division by n from being
// reached.
constexpr Mass Voll{};

// Only the left leaf has the paar argument; R below lacks it, so the argument lists of the two
// differ in length.
constexpr TuerTeil L(Mass b, std::uint8_t f, std::uint8_t h, bool block, bool paar, XPos x) {
    return {.teil = Teil::L, .breite = b, .front = f, .griff = h, .blockA = block, .paar = paar, .x = x};
}
constexpr TuerTeil R(Mass b, std::uint8_t f, std::uint8_t h, bool block, XPos x) {
    return {.teil = Teil::R, .breite = b, .front = f, .griff = h, .blockA = block, .x = x};
}
// The two flags follow the leaves in the order of f1 and f2: a goes with the first leaf's bottom,
// bb with the second's.
constexpr TuerTeil Falt(Teil t, Mass b, std::uint8_t f1, std::uint8_t f2, std::uint8_t h, bool a, bool bb,
                        XPos x) {
    return {.teil = t, .breite = b, .front = f1, .front2 = f2, .griff = h, .blockA = a, .blockB = bb, .x = x};
}

// Short names for true and false that keep the flag columns of the tables narrow: B sets a flag, o
// leaves it clear.
constexpr bool B = true;
constexpr bool o = false;
using enum Bedingung;

// Kind 1: hinged leaves, left to right.
constexpr Anordnung kFluegel[] = {
    {2, Immer, 0, {L(Voll, 1, 1, B, o, X16)}, 1},
    {3, Immer, 0, {R(Voll, 1, 1, B, XRand)}, 1},
    {12, Immer, 0, {L(Q(2, -2), 1, 1, B, B, X16), R(Q(2, -2), 1, 2, B, XRand)}, 2},
    {19,
     Immer,
     0,
     {L(Q(3, -2), 1, 1, o, B, X16), R(Q(3, -2), 2, 2, B, XV(3, 2, 10)), R(Q(3, -2), 3, 3, o, XRand)},
     3},
    {20,
     MitBlock,
     0,
     {L(Q(4, -4), 1, 1, o, o, X16), L(Q(4, -4), 3, 2, B, B, XV(4, 1, 21)), R(Q(4, -4), 2, 3, B, XV(4, 3, 11)),
      R(Q(4, -4), 4, 4, o, XRand)},
     4},
    {20,
     OhneBlock,
     0,
     {L(Q(4, -4), 1, 1, o, B, X16), R(Q(4, -4), 2, 2, o, XV(4, 2, 7)), L(Q(4, -4), 3, 3, o, B, XV(4, 2, 27)),
      R(Q(4, -4), 4, 4, o, XRand)},
     4},
    {21,
     Schub83Gleich,
     6,
     {L(Q(5, -6), 1, 1, o, o, X16), R(Q(5, -6), 2, 2, B, XV(5, 2, 2)), R(Q(5, -6), 3, 3, B, XV(5, 3, 8)),
      L(Q(5, -6), 4, 4, B, o, XV(5, 3, 32)), R(Q(5, -6), 5, 5, o, XRand)},
     5},
    {21,
     Schub83Anders,
     6,
     {L(Q(5, -6), 1, 1, o, B, X16), R(Q(5, -6), 2, 2, o, XV(5, 2, 5)), R(Q(5, -6), 3, 3, B, XV(5, 3, 8)),
      L(Q(5, -6), 4, 4, o, B, XV(5, 3, 29)), R(Q(5, -6), 5, 5, o, XRand)},
     5},
    {22,
     Schub83Gleich,
     7,
     {L(Q(6, -7), 1, 1, o, o, X16), L(Q(6, -7), 2, 2, B, B, XV(6, 1, 18)), R(Q(6, -6), 3, 3, B, XV(6, 3, 4)),
      L(Q(6, -7), 4, 4, B, B, XV(6, 3, 24)), R(Q(6, -6), 5, 5, B, XV(6, 5, 8)), R(Q(6, -7), 6, 6, o, XRand)},
     6},
    {22,
     Schub83Anders,
     7,
     {L(Q(6, -7), 1, 1, o, B, X16), R(Q(6, -7), 2, 2, o, XV(6, 2, 3)), L(Q(6, -7), 3, 3, B, B, XV(6, 2, 22)),
      R(Q(6, -7), 4, 4, B, XV(6, 4, 8)), L(Q(6, -7), 5, 5, o, B, XV(6, 4, 29)), R(Q(6, -7), 6, 6, o, XRand)},
     6},
    {23,
     Immer,
     0,
     {L(Q(7, -7), 1, 0, o, B, X16), R(Q(7, -7), 2, 0, o, XV(7, 2, 3)), L(Q(7, -7), 3, 0, o, B, XV(7, 2, 22)),
      R(Q(7, -7), 4, 0, o, XV(7, 4, 8)), R(Q(7, -7), 5, 0, o, XV(7, 5, 8)),
      L(Q(7, -7), 6, 0, o, B, XV(7, 5, 29)), R(Q(7, -7), 7, 0, o, XRand)},
     7},
    {24,
     Immer,
     0,
     {L(Q(8, -7), 1, 0, o, B, X16), R(Q(8, -7), 2, 0, o, XV(8, 2, 3)), L(Q(8, -7), 3, 0, o, B, XV(8, 2, 22)),
      R(Q(8, -7), 4, 0, o, XV(8, 4, 8)), L(Q(8, -7), 5, 0, o, B, XV(8, 4, 29)),
      R(Q(8, -7), 6, 0, o, XV(8, 6, 8)), L(Q(8, -7), 7, 0, o, B, XV(8, 6, 29)), R(Q(8, -7), 8, 0, o, XRand)},
     8},
};

// Kinds 2, 4 to 7: folding doors (F hinged left, G right) with single leaves, left to right.
constexpr Anordnung kFalt[] = {
    {13, Immer, 0, {Falt(Teil::F, Voll, 1, 1, 1, B, B, X16)}, 1},
    {14, Immer, 0, {Falt(Teil::G, Voll, 1, 1, 2, B, B, XRand)}, 1},
    {19,
     Schub83Gleich,
     19,
     {Falt(Teil::F, Q(3, -8, 2), 1, 2, 1, o, o, {.plus = 24}),
      R(Q(3, -8), 3, 1, B, {.wFaktor = 1, .plus = -24})},
     2},
    {19,
     Schub83Anders,
     19,
     {L(Q(3, -2), 1, 1, o, o, {.plus = 24}),
      Falt(Teil::G, Q(3, -8, 2), 2, 3, 1, B, o, {.wFaktor = 1, .plus = -24})},
     2},
    {20,
     Schub83Gleich,
     19,
     {Falt(Teil::F, Q(2, -2), 1, 2, 1, o, o, X16), Falt(Teil::G, Q(2, -2), 3, 4, 2, B, B, XRand)},
     2},
    {20,
     Schub83Anders,
     19,
     {Falt(Teil::F, Q(2, -2), 1, 2, 1, o, B, X16), Falt(Teil::G, Q(2, -2), 3, 4, 2, B, o, XRand)},
     2},
    {21,
     Immer,
     0,
     {Falt(Teil::F, Q(5, 0, 2), 1, 2, 1, o, o, X16), R(Q(5, 0), 3, 2, B, XW(0, 5, 2)),
      Falt(Teil::G, Q(5, -1, 2), 4, 5, 2, o, o, XRand)},
     3},
    {22,
     Immer,
     0,
     {Falt(Teil::F, Q(6, 0, 2), 1, 2, 1, o, o, X16), Falt(Teil::G, Q(6, -1, 2), 3, 4, 2, B, B, XW(0, 6, 2)),
      Falt(Teil::G, Q(6, -1, 2), 5, 6, 2, o, o, XRand)},
     3},
    {23,
     Immer,
     0,
     {Falt(Teil::F, Q(7, 0, 2), 1, 2, 1, o, o, X16), L(Q(7, -6), 3, 1, o, B, XW(16, 7, 5)),
      Falt(Teil::G, Q(7, -1, 2), 4, 5, 2, o, B, XW(-16, 7, 2)),
      Falt(Teil::G, Q(7, -1, 2), 6, 7, 2, o, B, XRand)},
     4},
};

// ---- Handle slots -----------------------------------------------------------------------------------------

// The rows of handle-slot overrides: series range, the option-byte condition of the group, +80, an
// optional +83 condition, and the slots set.
enum class GriffBedingung : std::uint8_t { S21, S40, S56, S63Spiegel, S63Sonst };
// Slot 0 marks an unused place of the rule and is passed over. A wert of 0 is a real override: it
// puts handle code 0 into the slot and does not fall back to the row's handle.
struct GriffSetzen {
    std::uint8_t slot = 0;
    std::uint8_t wert = 0;
};
// A rule applies when its group, one of its options and its +83 condition all hold; it then
// replaces just the slots it names.
struct GriffRegel {
    GriffBedingung gruppe{};
    std::array<std::uint8_t, 2> option80{};  // one or two options (0: unused)
    Bedingung schub = Immer;                 // Immer, or +83 in / not in {2, 3, 8, 9, 22}
    std::array<GriffSetzen, 4> setzen{};
};
// The groups exclude each other by series, and series 63 is split by its mirror code. For an
// option named here at most one rule therefore fits a row, and the order of the rules does not
// matter. A new rule that overlaps another would make the later one win.
constexpr GriffRegel kGriffRegeln[] = {
    {GriffBedingung::S21, {3}, Immer, {{{1, 0}}}},
    {GriffBedingung::S21, {12}, Immer, {{{1, 0}, {2, 0}}}},
    {GriffBedingung::S21, {19}, Immer, {{{1, 20}, {2, 0}, {3, 20}}}},
    {GriffBedingung::S21, {20}, Immer, {{{2, 0}, {3, 0}}}},
    {GriffBedingung::S21, {22}, Schub83Gleich, {{{3, 0}, {4, 0}}}},
    {GriffBedingung::S21, {22}, Schub83Anders, {{{1, 25}, {3, 0}, {4, 0}}}},
    {GriffBedingung::S40, {19}, Immer, {{{1, 25}}}},
    {GriffBedingung::S56, {2, 3}, Immer, {{{1, 11}}}},
    {GriffBedingung::S56, {12}, Immer, {{{1, 11}, {2, 11}}}},
    {GriffBedingung::S56, {19}, Immer, {{{2, 11}}}},
    {GriffBedingung::S56, {20}, Immer, {{{2, 11}, {3, 11}}}},
    {GriffBedingung::S63Spiegel, {2, 3}, Immer, {{{1, 0}}}},
    {GriffBedingung::S63Spiegel, {12}, Immer, {{{1, 0}, {2, 0}}}},
    {GriffBedingung::S63Spiegel, {19}, Immer, {{{2, 0}}}},
    {GriffBedingung::S63Spiegel, {20}, Immer, {{{2, 0}, {3, 0}}}},
    {GriffBedingung::S63Spiegel, {21}, Immer, {{{2, 0}, {4, 0}}}},
    {GriffBedingung::S63Spiegel, {22}, Immer, {{{2, 0}, {3, 0}, {4, 0}, {5, 0}}}},
    {GriffBedingung::S63Sonst, {12}, Immer, {{{1, 0}}}},
    {GriffBedingung::S63Sonst, {19}, Immer, {{{2, 0}}}},
    {GriffBedingung::S63Sonst, {20}, Immer, {{{2, 0}, {3, 0}}}},
    {GriffBedingung::S63Sonst, {21}, Immer, {{{2, 0}, {4, 0}}}},
    {GriffBedingung::S63Sonst, {22}, Immer, {{{2, 0}, {3, 0}, {5, 0}}}},
};

// Tests everything about a group except the option and +83 rule of the single GriffRegel. The
// codes of handle, mirror and drawer box each count only within the series named beside them.
bool GruppeGilt(GriffBedingung g, const TDataElementArrayEntry& r) {
    const std::uint8_t s = r.Modellreihe(), griff = r.Griff(), spiegel = r.Spiegel(), schub = r.Schubkasten();
    switch (g) {
        case GriffBedingung::S21:
            return s == 21 && CodeSet{8, 20, 25}.Contains(griff) && CodeSet{12, 13}.Contains(spiegel);
        case GriffBedingung::S40:
            return s >= 40 && s <= 45 && CodeSet{53, 54, 55}.Contains(griff) &&
                   CodeSet{12, 13, 14}.Contains(spiegel);
        case GriffBedingung::S56:
            return s == 56 && CodeSet{25, 26, 27, 36, 37, 75, 76}.Contains(griff) &&
                   CodeSet{10, 18, 19}.Contains(schub);
        case GriffBedingung::S63Spiegel:
            return s == 63 && CodeSet{12, 13}.Contains(spiegel);
        // The exact complement of the case above, so a row of series 63 belongs to one of the two
        // groups and never to both.
        case GriffBedingung::S63Sonst:
            return s == 63 && !CodeSet{12, 13}.Contains(spiegel);
    }
    return false;
}

// Gives the handle code of each slot. All slots start with the row's own handle and the fitting
// rule overwrites some: a row of group S21 with option 22 and +83 outside the block set gets 25 in
// slot 1 and 0 in slots 3 and 4, while 2, 5 and 6 keep the row's handle. Nine entries let slots 1
// to 8 be used as indexes directly.
std::array<std::uint8_t, 9> GriffSlots(const TDataElementArrayEntry& r) {
    std::array<std::uint8_t, 9> h;
    h.fill(r.Griff());
    // This set stands in for wert here, so Schub83Gleich means membership in it and not equality
    // with one code.
    const bool block83 = CodeSet{2, 3, 8, 9, 22}.Contains(r.Schubkasten());
    for (const GriffRegel& regel : kGriffRegeln) {
        if (!GruppeGilt(regel.gruppe, r)) continue;
        if (regel.option80[0] != r.TuerenAnzahl() && regel.option80[1] != r.TuerenAnzahl()) continue;
        if ((regel.schub == Schub83Gleich && !block83) || (regel.schub == Schub83Anders && block83)) continue;
        for (const GriffSetzen& g : regel.setzen)
            if (g.slot != 0) h[g.slot] = g.wert;
    }
    return h;
}

// The base height of the handle on a hinged leaf. Only series 63 follows the body, with half its
// height rounded down, so 2201 gives 1100; the others have fixed heights, and 789 serves a series
// not listed.
std::int32_t GriffHoehe(const TDataElementArrayEntry& r) {
    const std::uint8_t s = r.Modellreihe();
    if (CodeSet{12, 21, 24, 25, 26, 27, 28}.Contains(s)) return 965;
    if (CodeSet{40, 41, 42, 44, 45, 56}.Contains(s)) return 800;
    if (s == 43) return 730;
    return s == 63 ? r.Hoehe() / 2 : 789;
}

// Decides whether the constructor asks the accessory set for door accessories. For other series
// the distribution state stays default constructed.
bool ZubehoerSerie(std::uint8_t s) {
    return s == 12 || s == 21 || (s >= 24 && s <= 28) || (s >= 40 && s <= 45) || s == 56 || s == 63;
}

// A sliding position in Single truncated to the integer the move takes.
float Abschneiden(float x) {
    // Written as a negated comparison so that NaN also raises the error. As a Single the limit
    // rounds up to 2147483648, and whatever lies strictly below it in magnitude can be converted
    // to 32 bits without undefined behaviour.
    if (!(std::fabs(x) < static_cast<float>(std::numeric_limits<std::int32_t>::max()))) throw ERangeError();
    return static_cast<float>(static_cast<std::int32_t>(x));
}

// Builds the doors of one body. The constructor reads the sizes, door angle and handle slots once,
// so all leaves share them; Run picks the kind, and each door is then made in the scratch mesh and
// put in place by Baue or FeldFront.
class Tueren {
public:
    // The drawer block's height is copied here, so it must be settled before the object is made; a
    // later change would not reach the leaves standing on the block.
    explicit Tueren(SchrankBau& bau)
        : bau_(bau),
          r_(bau.row),
          w_(bau.W()),
          t_(GetTuerhoehe(bau.row)),
          a_(CurrentBuild().doorOpening),
          b_(bau.SchubBlockHoehe),
          hh_(GriffHoehe(bau.row)),
          h_(GriffSlots(bau.row)) {
        if (ZubehoerSerie(r_.Modellreihe())) ausgabe_ = TuerZubehoerAusgabeOf(bau.zub);
    }

    // A kind outside 1 to 7 builds no doors and raises no error.
    void Run() {
        bau_.At("Tueren");
        switch (r_.TuerenArt()) {
            case 1:
                Anordnen(kFluegel);
                break;
            case 2:
            case 4:
            case 5:
            case 6:
            case 7:
                Anordnen(kFalt);
                break;
            case 3:
                Schiebefronten();
                break;
            default:
                break;
        }
    }

private:
    // The option is checked first, then the extra condition. MitBlock and OhneBlock need the count
    // of block fronts to be set by now; a negative count would fit neither.
    bool Gilt(const Anordnung& a) const {
        if (a.option80 != r_.TuerenAnzahl()) return false;
        switch (a.bedingung) {
            case Immer:
                return true;
            case Schub83Gleich:
                return r_.Schubkasten() == a.wert;
            case Schub83Anders:
                return r_.Schubkasten() != a.wert;
            case MitBlock:
                return bau_.SchubBlockAnzahl > 0;
            case OhneBlock:
                return bau_.SchubBlockAnzahl == 0;
        }
        return false;
    }
    // Builds the parts of the first row that fits, in table order, and stops. An option without a
    // fitting row gives a body without doors. The table order is also the order in which the
    // leaves ask for their accessories.
    template <std::size_t N>
    void Anordnen(const Anordnung (&tabelle)[N]) {
        for (const Anordnung& a : tabelle)
            if (Gilt(a)) {
                for (std::uint8_t i = 0; i < a.anzahl; ++i) Baue(a.teile[i]);
                return;
            }
    }

    // The division comes before the multiplication, as the table offsets expect; multiplying first
    // would change widths whenever W - 16 is not a multiple of n.
    std::int32_t Breite(const Mass& m) const {
        if (m.n == 0) return w_ - 16;
        return (w_ - 16) / m.n * m.mult + m.plus;
    }
    // Stays in Single without truncation, unlike most sliding positions, so hinged and folding
    // doors may stand at fractions such as 655.33.
    float X(const XPos& p) const {
        const std::int32_t ganz = p.wFaktor * w_ + p.plus;
        if (p.basisW == 0) return static_cast<float>(ganz);
        const float basis = static_cast<float>(p.basisW == 1 ? w_ - 32 : w_);
        // The share is computed from the absolute value of num and its sign is applied in the
        // return below. Dividing before multiplying fixes the rounding in Single.
        const float teil = basis / static_cast<float>(p.den) * static_cast<float>(p.num < 0 ? -p.num : p.num);
        return p.num < 0 ? static_cast<float>(ganz) - teil : teil + static_cast<float>(ganz);
    }

    // Builds one leaf or folding door and places it. The flags turn into bottoms of b_ or 0, the
    // part's slot into a handle code, and the part type chooses among the four builders.
    void Baue(const TuerTeil& teil) {
        const std::int32_t breite = Breite(teil.breite);
        const std::uint8_t griff = teil.griff == 0 ? r_.Griff() : h_[teil.griff];
        const std::int32_t blockA = teil.blockA ? b_ : 0, blockB = teil.blockB ? b_ : 0;
        // A folding door takes its set for the block height B whatever its leaves stand on.
        const bool falt = teil.teil == Teil::F || teil.teil == Teil::G;
        // Asked before the size test, so a leaf dropped for its size has still made its request,
        // and the sequence of requests depends on the table alone.
        const std::uint8_t set = TakeInnenspiegelKrawattenhalter(falt ? b_ : blockA, ausgabe_);
        if (!HatGroesse(breite, t_)) return;
        const char* name = "";
        if (falt) {
            // Both leaves hang in one mesh and share height, width and angle; they differ only in
            // front texture and bottom.
            const FalttuerParams door{.height = t_,
                                      .width = breite,
                                      .openAngle = a_,
                                      .faceTextureA = GetFrontTextur(r_, teil.front),
                                      .faceTextureB = GetFrontTextur(r_, teil.front2),
                                      .bodyTexture = GetTeilMaterial(r_, TTeilArt::Tuer),
                                      .innerTexture = GetTeilMaterial(r_, TTeilArt::TuerInnen),
                                      .bandTexture = GetTeilMaterial(r_, TTeilArt::Band),
                                      .bottomA = blockA,
                                      .bottomB = blockB};
            if (teil.teil == Teil::F)
                MakeFalttuer(bau_.scratch, door), name = "MakeFalttuer";
            else
                MakeFalttuerGespiegelt(bau_.scratch, door), name = "MakeFalttuerGespiegelt";
        } else {
            // leafTop stays the full door height even over a drawer block; only leafBottom rises,
            // so the leaf gets shorter from below.
            const SchranktuerParams leaf{.series = r_.Modellreihe(),
                                         .leafTop = t_,
                                         .leafWidth = breite,
                                         .openAngle = a_,
                                         .frontTexture = GetFrontTextur(r_, teil.front),
                                         .leafTexture = GetTeilMaterial(r_, TTeilArt::Tuer),
                                         .innerTexture = GetTeilMaterial(r_, TTeilArt::TuerInnen),
                                         .bandTexture = GetTeilMaterial(r_, TTeilArt::Band),
                                         .topStripTexture = kNoTexture,
                                         .frontStyle = r_.Front(),
                                         .frontColour = r_.Farbe(),
                                         .carcassColour = r_.Aussenfarbe(),
                                         .handleCode = HandleCode(griff),
                                         .handleBase = hh_,
                                         .leafBottom = blockA,
                                         .innerStrip = teil.teil == Teil::L && teil.paar,
                                         .glassLeaf = false,
                                         .accessoryFlags = set};
            if (teil.teil == Teil::L)
                MakeSchranktuerLinks(bau_.scratch, leaf), name = "MakeSchranktuerLinks";
            else
                MakeSchranktuerRechts(bau_.scratch, leaf), name = "MakeSchranktuerRechts";
        }
        // The doors start at the same height as the carcass interior, kBodenStart, and 8 behind
        // the depth D. Put comes after the builder because it places what the scratch mesh now
        // holds.
        bau_.Put(X(teil.x), static_cast<float>(kBodenStart), static_cast<float>(bau_.D() - 8), name, breite,
                 t_, 16, GetFrontTextur(r_, teil.front));
        // The record keeps the handle code before HandleCode translates it. For a folding door
        // blockHoehe is the bottom of the first leaf, which can be 0 although zubSet was taken for
        // the full block height.
        if (RecordedPiece* p = bau_.Last()) {
            p->handle = griff;
            p->zubSet = set;
            p->blockHoehe = blockA;
        }
    }

    // ---- Kind 3 ----
    enum class Feld : std::uint8_t { Feldertuer, Feldertuer2, Feldertuer3, Versetzt, Versetzt2 };
    // The builder of each kind of field front, in the order of Feld.
    struct FeldBauer {
        // All five builders share this signature, which lets FeldFront call them through one
        // table.
        void (*build)(TMeshData2&, const FeldertuerParams&);
        const char* name;
    };
    // Indexed by the numeric value of Feld: a new kind must be added at the same position in both
    // lists.
    static constexpr FeldBauer kFeldBauer[] = {{MakeFeldertuer, "MakeFeldertuer"},
                                               {MakeFeldertuer2, "MakeFeldertuer2"},
                                               {MakeFeldertuer3, "MakeFeldertuer3"},
                                               {MakeFeldertuerVersetzt, "MakeFeldertuerVersetzt"},
                                               {MakeFeldertuerVersetzt2, "MakeFeldertuerVersetzt2"}};
    // How a front moves with the door angle: it stands, slides closed-to-open, or slides half again.
    enum class Lauf : std::uint8_t { Fest, Zu, Halb };
    // One sliding front: n selects its front texture, seite is passed on as the handle side, and
    // its closed position is wMult widths from the left. A moving front in the plane D + 16 can
    // pass in front of a standing one at D.
    struct Front {
        Feld feld;
        std::uint8_t n;
        std::uint8_t seite;
        std::uint8_t wMult;
        Lauf lauf;
        bool single;  // the position stays a Single
        bool vorne;   // the front plane, D + 16
    };

    // Chooses the set of fronts by model and option. Model 289 exists with two fronts only, 146
    // and 147 with two or three, any other model with two, three or four; other combinations build
    // nothing.
    void Schiebefronten() {
        const std::int32_t modell = r_.Beschreibung(), opt = r_.TuerenAnzahl();
        const bool zwei = opt == 12, drei = opt == 19;
        Feld feld = Feld::Feldertuer;
        if (modell == 289) {
            if (!zwei) return;
            Front f[] = {{Feld::Versetzt, 1, 4, 0, Lauf::Fest, false, false},
                         {Feld::Versetzt2, 1, 5, 1, Lauf::Zu, false, true}};
            // Sliding fronts divide the full width W, not W - 16, in whole numbers: W = 1001 gives
            // two fronts of 500.
            Fronten(f, w_ / 2);
            return;
        }
        if (modell == 147 || modell == 146) {
            if (!zwei && !drei) return;
            feld = modell == 147 ? Feld::Feldertuer3 : Feld::Feldertuer2;
        }
        const bool eigen = feld != Feld::Feldertuer;  // models 146 and 147: the second of two is F1
        if (zwei) {
            Front f[] = {{feld, 1, 4, 0, Lauf::Fest, false, false},
                         {feld, static_cast<std::uint8_t>(eigen ? 1 : 2), 5, 1, Lauf::Zu, false, true}};
            Fronten(f, w_ / 2);
        } else if (drei) {
            Front f[] = {{feld, 1, 4, 0, Lauf::Fest, false, false},
                         {feld, 2, 4, 1, Lauf::Zu, false, true},
                         {feld, 1, 5, 2, Lauf::Zu, true, false}};
            // With W = 1000 each front is 333 wide, and the closed positions are 0, 333 and 666.
            Fronten(f, w_ / 3);
        } else if (opt == 20 && !eigen) {
            // The outer two stand still. The second slides left over the first, the third right
            // over the fourth: with W = 1000 they go from 250 to 0 and from 500 to 750 as the
            // angle grows from 0 to 90.
            Front f[] = {{feld, 1, 4, 0, Lauf::Fest, false, false},
                         {feld, 2, 4, 1, Lauf::Zu, false, true},
                         {feld, 3, 4, 2, Lauf::Halb, false, true},
                         {feld, 1, 5, 3, Lauf::Fest, true, false}};
            Fronten(f, w_ / 4);
        }
    }

    // Turns the door angle into sliding positions. Zu scales the closed position down to 0 at 90
    // degrees, Halb scales it up to one and a half times. At 45 degrees a front of width 333 in
    // the second place comes to 166.5.
    template <std::size_t N>
    void Fronten(const Front (&fronten)[N], std::int32_t w) {
        for (const Front& f : fronten) {
            float x = static_cast<float>(f.wMult * w);
            if (f.lauf == Lauf::Zu)
                x = x * (90.0f - a_) / 90.0f;
            else if (f.lauf == Lauf::Halb)
                x = x * (90.0f + a_ / 2.0f) / 90.0f;
            // The 166.5 above becomes 166 here; a front marked single would keep the fraction.
            if (!f.single) x = Abschneiden(x);
            FeldFront(f, w, x);
        }
    }

    // Builds and places one sliding front. It starts at kBodenStart with the full door height;
    // neither the drawer block nor the accessory set has a part in it.
    void FeldFront(const Front& f, std::int32_t w, float x) {
        if (!HatGroesse(w, t_)) return;
        const FeldertuerParams door{.series = r_.Modellreihe(),
                                    .subCode = r_.Artikelname(),
                                    .height = t_,
                                    .width = w,
                                    .faceTexture = GetFrontTextur(r_, f.n),
                                    .bodyTexture = GetTeilMaterial(r_, TTeilArt::Tuer),
                                    .innerTexture = GetTeilMaterial(r_, TTeilArt::TuerInnen),
                                    .fieldTexture = GetTeilMaterial(r_, TTeilArt::Feld),
                                    .lowFieldTexture = GetTeilMaterial(r_, TTeilArt::Fuellung),
                                    .bandTexture = GetTeilMaterial(r_, TTeilArt::FeldBand),
                                    .handleKind = HandleCode(r_.Griff()),
                                    .handleSide = f.seite,
                                    .style = r_.Front(),
                                    .frontColour = r_.Farbe(),
                                    .carcassColour = r_.Aussenfarbe()};
        const FeldBauer& bauer = kFeldBauer[static_cast<std::size_t>(f.feld)];
        bauer.build(bau_.scratch, door);
        // The two planes lie 16 apart, the same as the thickness given to Put, so overlapping
        // fronts do not share a plane.
        const std::int32_t z = bau_.D() + (f.vorne ? 16 : 0);
        bau_.Put(x, static_cast<float>(kBodenStart), static_cast<float>(z), bauer.name, w, t_, 16,
                 GetFrontTextur(r_, f.n));
        // Sliding fronts use the row's handle directly; the slot overrides apply to hinged and
        // folding doors only.
        if (RecordedPiece* p = bau_.Last()) p->handle = r_.Griff();
    }

    // Held by reference: the object works on the caller's build state and must not outlive it.
    SchrankBau& bau_;
    const TDataElementArrayEntry& r_;
    const std::int32_t w_, t_;
    const float a_;
    const std::int32_t b_, hh_;
    const std::array<std::uint8_t, 9> h_;
    // One state for the whole body, handed to every request for a leaf's accessories, so it must
    // not be recreated per leaf.
    TTuerZubehoerAusgabe ausgabe_{};
};

}  // namespace

// The object lives for this one call, so a second body reads its sizes, angle and accessories
// afresh.
void SchrankTueren(SchrankBau& bau) {
    Tueren(bau).Run();
}

}  // namespace kv
