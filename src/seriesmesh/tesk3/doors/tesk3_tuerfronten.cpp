// Tesk3 hinged door leaves: body, face and strips by series and front, plinth, handle, accessory pictures.
#include "seriesmesh/tesk3/doors/tesk3_tuerfronten.h"

#include <array>
#include <cmath>
#include <span>

#include "base/checked.h"
#include "base/code_set.h"
#include "catalogue/modellreihe.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/handles/handle_builders.h"
#include "mesh/interior/holder_builders.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"
#include "seriesmesh/tesk3/doors/tesk3_leisten.h"

namespace kv {

namespace {

// Callers widen the first operand to 64 bits before adding, so the sum itself cannot overflow and
// an out-of-range place is caught here instead of wrapping.
std::int32_t Sum(std::int64_t v) {
    return CheckedNarrow<std::int32_t>(v);
}

// Series 20 shows these fronts as their siblings.
struct FrontTausch {
    // A leaf with front `von` is built from here on as if it had front `nach`.
    std::uint16_t von, nach;
};
// No target is itself a source, so a front is exchanged once at most. The exchange comes before
// the body is built: a glass leaf with front 178 becomes front 1 and gets a single pane instead of
// posts around one.
constexpr FrontTausch kSerie20Fronten[] = {{85, 84}, {96, 95}, {107, 104}, {115, 112}, {178, 1}};

// ---- Strip designs (x from the leaf's left edge, y from its lower edge; V the width) --------------------

using L = TLeistenStoff;
// H0 runs an upright over the full leaf height.
constexpr LeistenMass H0 = HoehePlus(0);
// Counts from the right edge of a left leaf, whose x runs 0..V: at V 500, V_(-48) is 452. As a
// board length it means the width less a margin.
constexpr LeistenMass V_(std::int32_t c) {
    return BreitePlus(c);
}
// Counts from the left edge of a right leaf, whose x runs -V..0: at V 500, MV(0) is -500 and
// MV(20) is -480.
constexpr LeistenMass MV(std::int32_t c) {
    return MinusBreitePlus(c);
}

// Left leaf.
constexpr Leiste kS36_48[] = {Stab(Mm(0), H0, 4, 36), Stab(V_(-48), H0, 4, 36)};
constexpr Leiste kS36_50Grau[] = {Stab(Mm(0), H0, 4, 36), Stab(V_(-50), H0, 4, 36),
                                  Stab(Mm(38), H0, 3, 3, L::Grau), Stab(V_(0), H0, 3, 3, L::Grau)};
constexpr Leiste kS36_36Grau[] = {Stab(Mm(0), H0, 4, 36), Stab(V_(-36), H0, 4, 36),
                                  Stab(Mm(38), H0, 3, 3, L::Grau), Stab(V_(-38), H0, 3, 3, L::Grau)};
constexpr Leiste kS36_36[] = {Stab(Mm(0), H0, 4, 36), Stab(V_(-36), H0, 4, 36)};
// A frame: two rails at the lower and upper edge and an upright at either side. Rails are 16
// shorter than the width and uprights 16 shorter than the height.
constexpr Leiste kR36[] = {Brett(Mm(0), Mm(0), V_(-16), 4, 36), Brett(Mm(0), HoehePlus(-36), V_(-16), 4, 36),
                           Stab(Mm(0), HoehePlus(-16), 4, 36), Stab(V_(-42), HoehePlus(-16), 4, 36)};
// The same frame with a cross board 150 high that starts 240 below the middle: on a 2000 leaf it
// covers y 760 to 910.
constexpr Leiste kR36Kreuz[] = {Brett(Mm(0), Mm(0), V_(-16), 4, 36),
                                Brett(Mm(0), HoehePlus(-36), V_(-16), 4, 36),
                                Stab(Mm(0), HoehePlus(-16), 4, 36), Stab(V_(-42), HoehePlus(-16), 4, 36),
                                Brett(Mm(0), HalbeHoehePlus(-240), V_(-36), 4, 150)};
// abzug equals the board height, so the last board ends flush with the top: at height 2032 the six
// start at 0, 400, 800, 1200, 1600 and 2000.
constexpr Leiste kR32x6[] = {Reihe(Brett(Mm(0), Mm(0), V_(-16), 4, 32), 6, 0, 32, 5),
                             Stab(Mm(0), HoehePlus(-16), 4, 48), Stab(V_(-48), HoehePlus(-16), 4, 48)};
// Here the spacing is rounded before it is multiplied, so the top board can end up to 2 below the
// leaf's upper edge: at height 1000 it covers 966 to 998.
constexpr Leiste kR32x4[] = {Reihe(Brett(Mm(0), Mm(0), V_(-16), 4, 32), 4, 0, 32, 3, true),
                             Stab(Mm(0), HoehePlus(-16), 4, 48), Stab(V_(-48), HoehePlus(-16), 4, 48)};
constexpr Leiste kR20x5[] = {Reihe(Brett(Mm(0), Mm(0), V_(-16), 4, 20), 5, 0, 20, 4), Stab(Mm(0), H0, 4, 20),
                             Stab(V_(-32), H0, 4, 20)};
constexpr Leiste kF157[] = {
    Brett(Mm(20), Mm(0), V_(-40), 4, 20),
    Brett(Mm(20), HoehePlus(-20), V_(-40), 4, 20),
    Brett(Mm(20), Mm(20), V_(-40), 4, 3, L::Grau),
    Brett(Mm(20), HoehePlus(-21), V_(-40), 4, 3, L::Grau),
    Stab(Mm(0), H0, 4, 20),
    Stab(V_(-20), H0, 4, 20),
    Stab(Mm(21), HoehePlus(-40), 4, 3, L::Grau, Mm(20)),
    Stab(V_(-21), HoehePlus(-40), 4, 3, L::Grau, Mm(20)),
};
constexpr Leiste kS3Spiegel1[] = {Stab(Mm(0), H0, 3, 36), Stab(V_(-36), H0, 3, 36)};
constexpr Leiste kS3Spiegel199[] = {Stab(Mm(0), H0, 4, 36), Stab(V_(-36), H0, 4, 36)};
// The row starts at k = 1, so no board lies on the lower edge; the five go from (H - 32) / 5 up to
// H - 32.
constexpr Leiste kS3Bild199[] = {Reihe(Brett(Mm(0), Mm(0), V_(-16), 5, 32), 5, 1, 32, 5),
                                 Stab(Mm(0), HoehePlus(-16), 5, 48), Stab(V_(-64), HoehePlus(-16), 5, 48)};
// Series 3 after its front's strips: with A on an overlap leaf one upright and inlay, else two each (the
// second inlay against the inner edge of the second upright).
constexpr Leiste kS3ZusatzA[] = {Stab(Mm(0), H0, 5, 48), Stab(Mm(48), H0, 5, 16, L::Weiss)};
// At V 500 the uprights cover x 0..48 and 448..496 and the inlays 48..64 and 432..448, so each
// inlay touches its upright.
constexpr Leiste kS3Zusatz[] = {Stab(Mm(0), H0, 5, 48), Stab(V_(-52), H0, 5, 48),
                                Stab(Mm(48), H0, 5, 16, L::Weiss), Stab(V_(-68), H0, 5, 16, L::Weiss)};

// Right leaf (x from -V to 0).
constexpr Leiste kU48_4[] = {Stab(MV(0), H0, 4, 48), Stab(Mm(-48), H0, 4, 48)};
constexpr Leiste kU48_5[] = {Stab(MV(0), H0, 5, 48), Stab(Mm(-48), H0, 5, 48)};
constexpr Leiste kU48_5Grau[] = {Stab(MV(0), H0, 5, 48), Stab(Mm(-48), H0, 5, 48),
                                 Stab(MV(51), H0, 3, 3, L::Grau), Stab(Mm(-55), H0, 3, 3, L::Grau)};
// The left frame moved to x -V..0: only the x positions count from another edge, while the rails
// keep their V - 16 length.
constexpr Leiste kR36r[] = {Brett(MV(0), Mm(0), V_(-16), 4, 36), Brett(MV(0), HoehePlus(-36), V_(-16), 4, 36),
                            Stab(MV(0), HoehePlus(-16), 4, 36), Stab(Mm(-36), HoehePlus(-16), 4, 36)};
constexpr Leiste kR36rKreuz[] = {Brett(MV(0), Mm(0), V_(-16), 4, 36),
                                 Brett(MV(0), HoehePlus(-36), V_(-16), 4, 36),
                                 Stab(MV(0), HoehePlus(-16), 4, 36), Stab(Mm(-36), HoehePlus(-16), 4, 36),
                                 Brett(MV(0), HalbeHoehePlus(-240), V_(-36), 4, 150)};
constexpr Leiste kR32x6r[] = {Reihe(Brett(MV(0), Mm(0), V_(-16), 5, 32), 6, 0, 32, 5), Stab(MV(0), H0, 5, 48),
                              Stab(Mm(-48), H0, 5, 48)};
constexpr Leiste kR32x4r[] = {Reihe(Brett(MV(0), Mm(0), V_(-16), 5, 32), 4, 0, 32, 3, true),
                              Stab(MV(0), H0, 5, 48), Stab(Mm(-48), H0, 5, 48)};
// The second upright inside the leaf's right edge, as front 158 has it.
constexpr Leiste kR20x5r[] = {Reihe(Brett(MV(0), Mm(0), V_(-16), 4, 20), 5, 0, 20, 4), Stab(MV(0), H0, 4, 20),
                              Stab(Mm(-20), H0, 4, 20)};
constexpr Leiste kF157r[] = {
    Brett(MV(20), Mm(0), V_(-40), 4, 20),
    Brett(MV(20), HoehePlus(-20), V_(-40), 4, 20),
    Brett(MV(20), Mm(20), V_(-40), 4, 3, L::Grau),
    Brett(MV(20), HoehePlus(-21), V_(-40), 4, 3, L::Grau),
    Stab(MV(0), H0, 4, 20),
    Stab(Mm(-20), H0, 4, 20),
    Stab(MV(20), HoehePlus(-40), 4, 3, L::Grau, Mm(20)),
    Stab(Mm(-22), HoehePlus(-40), 4, 3, L::Grau, Mm(20)),
};
constexpr Leiste kS3Bild199r[] = {Reihe(Brett(MV(0), Mm(0), V_(-16), 5, 32), 6, 0, 32, 5),
                                  Stab(MV(0), HoehePlus(-16), 5, 48), Stab(Mm(-64), HoehePlus(-16), 5, 48)};
// The single upright stays on the hinge side, which is near x 0 on the right leaf as it is on the
// left one: it covers -52..-4, with the inlay at -68..-52 beside it.
constexpr Leiste kS3ZusatzAr[] = {Stab(Mm(-52), H0, 5, 48), Stab(Mm(-68), H0, 5, 16, L::Weiss)};
constexpr Leiste kS3Zusatzr[] = {Stab(MV(0), H0, 5, 48), Stab(Mm(-52), H0, 5, 48),
                                 Stab(MV(48), H0, 5, 16, L::Weiss), Stab(Mm(-68), H0, 5, 16, L::Weiss)};

// ---- Face and strip tables --------------------------------------------------------------------------------

enum class TFace : std::uint8_t {
    // Gesicht returns at once and the front keeps the texture the body was built with.
    Unveraendert,
    SpiegelOderBild,         // mirror with the mirror flag, else the picture
    Bild,                    // the picture
    Spiegel,                 // the mirror
    SpiegelSonstNichts,      // the mirror with the flag, else unchanged
    GrauSpiegelSonstNichts,  // the grey mirror (front 157) with the flag, else unchanged
    GrauSpiegelSonstBild,    // the grey mirror with the flag, else the picture
};

// The strips by mirror flag and flag A.
struct LeistenWahl {
    // The table rows fill these four by position, so their order is part of the tables. A row {a,
    // b, c, d} gives a and b to a mirror leaf, with and without flag A, and c and d to a picture
    // leaf.
    LeistenDesign spiegelA, spiegel, bildA, bild;
};
// The same strips whatever the mirror flag and flag A say.
constexpr LeistenWahl Immer(LeistenDesign d) {
    return {d, d, d, d};
}
// Flag A makes no difference; only the mirror flag chooses.
constexpr LeistenWahl NachSpiegel(LeistenDesign spiegel, LeistenDesign bild) {
    return {spiegel, spiegel, bild, bild};
}
// The mirror flag makes no difference; only flag A chooses.
constexpr LeistenWahl NachA(LeistenDesign mitA, LeistenDesign ohneA) {
    return {mitA, ohneA, mitA, ohneA};
}

// A row applies when both the series and the front code are in its sets.
struct FrontZeile {
    CodeSet series;
    CodeSet codes;
    TFace face;
    // These are spans that do not own their strips, so a design must be an array that lives as
    // long as the table, like the constants above.
    LeistenWahl leisten;
};

// Modern and TMRTESK4_7 belong to this set although they also have rows of their own for
// kFronten109; the row order keeps the two apart.
constexpr CodeSet kSerien1{TMRTesk3Classic, TMRTesk3Modern, TMRZenta1,  TMRTESK4_2,
                           TMRTESK4_3,      TMRTESK4_5,     TMRTESK4_6, TMRTESK4_7};
constexpr CodeSet kFronten1{1, 160, 161, 163, 164, 169, 170, 171, 248, 249, 250};
constexpr CodeSet kFronten104{104, 107, 119, 122, 127, 130, 178};
constexpr CodeSet kFronten108{108, 123, 131, 179};
constexpr CodeSet kFronten109{109, 124, 133, 199};
// Contains the four codes of kFronten109 as well, but is used with other series, so the two sets
// do not compete for a leaf.
constexpr CodeSet kFronten90{90, 101, 109, 124, 133, 139, 199};
constexpr CodeSet kSerie3{TMRTesk3Elegant};
constexpr CodeSet kSerie47{TMRTESK4_1};
constexpr CodeSet kSerie70{TMRTESK5};
// An empty span: AppendLeisten loops over nothing and the leaf gets its face only.
constexpr LeistenDesign kKeine{};

// Tuerfront takes the first matching row, so a row for one series must stand above the kSerien1
// row with the same fronts. Modern with front 199 stops at its own row: uprights on a mirror, four
// boards on a picture with A, six without. A front without a row keeps the plain body.
constexpr FrontZeile kFrontenLinks[] = {
    {kSerien1, kFronten1, TFace::SpiegelOderBild, NachSpiegel(kS36_48, kKeine)},
    {kSerien1, kFronten104, TFace::SpiegelOderBild, NachSpiegel(kS36_50Grau, kS36_36Grau)},
    {kSerien1, kFronten108, TFace::SpiegelOderBild, NachA(kR36, kR36Kreuz)},
    {{TMRTesk3Modern}, kFronten109, TFace::SpiegelOderBild, {kS36_36, kS36_36, kR32x4, kR32x6}},
    {{TMRTESK4_7}, kFronten109, TFace::SpiegelOderBild, NachA(kS36_36, kR32x6)},
    {kSerien1, kFronten109, TFace::SpiegelOderBild, {kKeine, kR32x6, kR32x4, kR32x6}},
    {kSerie3, {1}, TFace::SpiegelOderBild, NachSpiegel(kS3Spiegel1, kKeine)},
    {kSerie3, {95, 104, 127, 180}, TFace::SpiegelOderBild, Immer(kKeine)},
    {kSerie3, {199}, TFace::SpiegelSonstNichts, NachSpiegel(kS3Spiegel199, kS3Bild199)},
    {{TMRZenta2, TMRTESK4_4, TMRZenta5, TMRTESK4_8},
     {1, 84, 95, 104, 119, 145, 148, {160, 161}, {163, 164}, {169, 171}, 192, 257},
     TFace::SpiegelOderBild,
     Immer(kKeine)},
    {{TMRZenta2, TMRTESK4_4, TMRZenta5, TMRTESK4_8}, kFronten90, TFace::SpiegelOderBild, Immer(kR20x5)},
    {{TMRZenta2, TMRTESK4_4, TMRZenta5, TMRTESK4_8},
     {157},
     TFace::GrauSpiegelSonstNichts,
     NachSpiegel(kF157, kKeine)},
    {{TMRZenta2, TMRTESK4_4, TMRZenta5, TMRTESK4_8}, {158}, TFace::GrauSpiegelSonstBild, Immer(kR20x5)},
    {{TMRZenta2, TMRTESK4_4, TMRZenta5, TMRTESK4_8}, {178, 258}, TFace::SpiegelOderBild, Immer(kF157)},
    {kSerie47, {1}, TFace::SpiegelOderBild, Immer(kKeine)},
    {kSerie70, {1, 84, 104, 142, 161, 164, 169, 171, 257}, TFace::Bild, Immer(kKeine)},
    {kSerie70, {258}, TFace::Spiegel, Immer(kF157)},
};

// Searched like the left table, but it is no mirror image of it: front 84 of TMRZenta2 has no
// strips on the left leaf and kF157r on the right. A change to one side has to be checked against
// the other.
constexpr FrontZeile kFrontenRechts[] = {
    {kSerien1, kFronten1, TFace::SpiegelOderBild, NachSpiegel(kU48_4, kKeine)},
    {kSerien1, kFronten104, TFace::SpiegelOderBild, Immer(kU48_5Grau)},
    {kSerien1, kFronten108, TFace::SpiegelOderBild, NachA(kR36r, kR36rKreuz)},
    {{TMRTesk3Modern}, kFronten109, TFace::SpiegelOderBild, {kU48_5, kU48_5, kR32x4r, kR32x6r}},
    {{TMRTESK4_7}, kFronten109, TFace::SpiegelOderBild, NachA(kU48_5, kR32x6r)},
    {kSerien1, kFronten109, TFace::SpiegelOderBild, {kKeine, kR32x6r, kR32x4r, kR32x6r}},
    {kSerie3, {1}, TFace::SpiegelOderBild, NachSpiegel(kU48_4, kKeine)},
    {kSerie3, {95, 104, 127, 180}, TFace::SpiegelOderBild, Immer(kKeine)},
    {kSerie3, {199}, TFace::SpiegelSonstNichts, NachSpiegel(kU48_5, kS3Bild199r)},
    {{TMRZenta2, TMRTESK4_4, TMRTESK4_8},
     {1, {160, 161}, {163, 164}, {169, 171}},
     TFace::SpiegelOderBild,
     Immer(kKeine)},
    {{TMRZenta2, TMRTESK4_4, TMRTESK4_8}, kFronten90, TFace::SpiegelOderBild, Immer(kR20x5r)},
    {{TMRZenta2, TMRTESK4_4, TMRTESK4_8}, {157}, TFace::GrauSpiegelSonstNichts, NachSpiegel(kF157r, kKeine)},
    {{TMRZenta2, TMRTESK4_4, TMRTESK4_8}, {158}, TFace::GrauSpiegelSonstBild, Immer(kR20x5r)},
    {{TMRZenta2, TMRTESK4_4, TMRTESK4_8},
     {84, 95, 104, 119, 178, 258},
     TFace::SpiegelOderBild,
     Immer(kF157r)},
    {{TMRZenta5},
     {1, 84, 104, 145, 148, 161, 164, 169, 170, 171, 192},
     TFace::SpiegelOderBild,
     Immer(kKeine)},
    {kSerie47, {1}, TFace::SpiegelOderBild, Immer(kKeine)},
    {kSerie70, {1, 84, 104, 142, 161, 164, 169, 171, 192, 257}, TFace::Bild, Immer(kKeine)},
    {kSerie70, {258}, TFace::Spiegel, Immer(kF157r)},
};

// ---- Handles ----------------------------------------------------------------------------------------------

enum class TDrehGriff : std::uint8_t {
    // It must stay the first value, zero: GriffTafel starts from a zeroed array, so codes without
    // a row come out as Keiner.
    Keiner,
    Knopf,    // right leaf, glass only
    Muschel,  // not on an overlap leaf (left)
    Bogen215,
    Stange215,
    Bogengriff,  // the arched handle (code 8), not on an overlap leaf (left)
    Bogen8,      // arc series: the arched handle; others as Bogen215
    Bogen9,      // arc series: the chrome arched handle; others as Bogen215
    Griff215,    // series 59: MakeGriff215; others as Bogen215
    // A leaf below kLangerFluegel takes the short bar too, even without A (see KurzerGriff).
    Lang,        // series 62 and 70: short with A, long without
    Leiste29,    // the flat bar unless an overlap leaf with certain fronts
    Drei30,      // the three-part bar (the flat bar on series other than 70 with front 258)
    Tuer900,     // the 900 rod, or the 250 one with any flag
    Leiste,      // the flat bar, not on an overlap leaf (left)
    Lang75,      // the long handle, not on an overlap leaf and not with A (left)
};

struct DrehGriffZeile {
    // Unused places are zero-filled, which ends a shorter list; code 0 itself therefore cannot be
    // listed.
    std::array<std::uint8_t, 6> codes;  // 0 closes the list
    TDrehGriff griff;
};

// A new code also needs a height rule in Tesk3GriffPosition. Tuerfront looks for a design only
// when that returns 0 or more, so a row here alone shows nothing.
constexpr DrehGriffZeile kGriffeLinks[] = {
    {{2}, TDrehGriff::Muschel},
    {{3}, TDrehGriff::Bogen215},
    {{4}, TDrehGriff::Stange215},
    {{7}, TDrehGriff::Bogengriff},
    {{8, 49}, TDrehGriff::Bogen8},
    {{9, 50}, TDrehGriff::Bogen9},
    {{11, 12, 45, 46}, TDrehGriff::Griff215},
    {{26, 27, 34, 35, 43, 44}, TDrehGriff::Lang},
    {{29}, TDrehGriff::Leiste29},
    {{30, 31}, TDrehGriff::Drei30},
    {{47, 48}, TDrehGriff::Tuer900},
    {{73, 74}, TDrehGriff::Leiste},
    {{75, 76}, TDrehGriff::Lang75},
};
// Codes can take another design than on the left leaf: 29 is a plain flat bar here, and 75 and 76
// follow the Lang rules with their series test.
constexpr DrehGriffZeile kGriffeRechts[] = {
    {{1}, TDrehGriff::Knopf},
    {{2}, TDrehGriff::Muschel},
    {{3}, TDrehGriff::Bogen215},
    {{4}, TDrehGriff::Stange215},
    {{29, 73, 74}, TDrehGriff::Leiste},
    {{30, 31}, TDrehGriff::Drei30},
    {{7}, TDrehGriff::Bogengriff},
    {{8, 49}, TDrehGriff::Bogen8},
    {{9, 50}, TDrehGriff::Bogen9},
    {{11, 12, 45, 46}, TDrehGriff::Griff215},
    {{26, 27, 43, 44, 75, 76}, TDrehGriff::Lang},
    {{47, 48}, TDrehGriff::Tuer900},
};

// Spreads the rows over one entry per possible 8-bit code at compile time, so the handle functions
// look a code up directly. A code listed in two rows would keep the later one.
template <std::size_t N>
constexpr std::array<TDrehGriff, 256> GriffTafel(const DrehGriffZeile (&zeilen)[N]) {
    std::array<TDrehGriff, 256> t{};
    for (const DrehGriffZeile& z : zeilen)
        for (std::uint8_t c : z.codes) {
            // The first zero is padding, so the rest of the row holds no codes.
            if (c == 0) break;
            t[c] = z.griff;
        }
    return t;
}
constexpr std::array<TDrehGriff, 256> kGriffTafelLinks = GriffTafel(kGriffeLinks);
constexpr std::array<TDrehGriff, 256> kGriffTafelRechts = GriffTafel(kGriffeRechts);

// The series whose codes 8, 9, 49 and 50 give arched handles; in other series those codes fall
// back to the bowed 215 bar.
constexpr CodeSet kBogenSerien{TMRZenta2, TMRZenta22, TMRZenta5};

// The 900 bars need a leaf of 1000: a lower leaf (a 570 leaf of a stacked pair, the leaves over a drawer
// block or of a shelf unit) takes the design's short bar, as a leaf over drawers does.
constexpr std::int32_t kLangerFluegel = 1000;
// The limit is exclusive: a leaf of exactly 1000 without A keeps the long bar. With code 26, pos
// is 50, the left leaf places the bar at 100, and its 900 length ends right at 1000.
bool KurzerGriff(const Tesk3DrehtuerParams& d) {
    return d.flags.A || d.H < kLangerFluegel;
}
// Fronts on which an overlap leaf goes without its Lang handle, and in TMRTESK5 also without the
// flat bar of code 29.
constexpr CodeSet kFrontenLangGriff{84, 104, 142, 192, 257};

// The left leaf's handle into `griff` and its place; false for none.
bool GriffLinks(TMeshData2& griff, const Tesk3DrehtuerParams& d, std::uint16_t front, std::int32_t pos,
                Place& at) {
    // The builders move a handle back from the free edge for this side: a flat bar moves by -30,
    // so placed at V = 500 it stands at x 470.
    const Side side = Side::Right;
    const std::int32_t V = d.V;
    // An overlap leaf is not `frei`, and for many designs that means no handle at all.
    const bool frei = !d.stripLeaf;
    const bool bogen = kBogenSerien.Contains(d.series);
    // The usual place, the leaf's free edge at the rule's height. Cases that need another one
    // overwrite it after building.
    at = Place{V, pos, 0};
    const Place lang{Sum(std::int64_t{V} - 16), Sum(std::int64_t{pos} + 50), 0};
    // Leaving a case by `break` and by `return false` are different results: break reaches the
    // bowed 215 bar below the switch, while false leaves the leaf without a handle.
    switch (kGriffTafelLinks[d.handleCode]) {
        case TDrehGriff::Muschel:
            if (!frei) return false;
            MakeTesk3Muschelgriff(griff);
            // MakeTesk3Muschelgriff takes no side and does not move itself, so the distance of 35
            // from the free edge is added here.
            at = Place{Sum(std::int64_t{V} - 35), pos, 0};
            return true;
        case TDrehGriff::Bogengriff:
            if (!frei) return false;
            MakeBogengriff(griff, side, HandleCode(8));
            return true;
        case TDrehGriff::Bogen8:
            // The series is tested before the overlap, so outside the arc series an overlap leaf
            // still gets the bowed bar.
            if (!bogen) break;
            if (!frei) return false;
            MakeBogengriff(griff, side, HandleCode(8));
            return true;
        case TDrehGriff::Bogen9:
            if (!bogen) break;
            if (!frei) return false;
            MakeBogengriffChrom(griff, side);
            return true;
        case TDrehGriff::Griff215:
            if (d.series != TMRZenta5) break;
            if (!frei) return false;
            MakeGriff215(griff, side);
            return true;
        case TDrehGriff::Lang:
            // Other series get no handle here, not the bowed bar that Griff215 falls back to.
            if (d.series != TMRTESK4_8 && d.series != TMRTESK5) return false;
            if (kFrontenLangGriff.Contains(front) && !frei) return false;
            if (KurzerGriff(d)) {
                MakeTesk3GriffKurz(griff, side, d.frontColour, d.handleCode);
            } else {
                MakeTesk3GriffLang(griff, side, d.frontColour, d.handleCode);
                // Only the long bar takes the shifted place; the short one stays at the free edge
                // at pos.
                at = lang;
            }
            return true;
        case TDrehGriff::Leiste29: {
            // What hides the bar on an overlap leaf depends on the series: the kFrontenLangGriff
            // fronts in TMRTESK5, front 258 in the others.
            const bool aus = d.series == TMRTESK5 ? kFrontenLangGriff.Contains(front) : front == 258;
            if (!frei && aus) return false;
            MakeTesk3GriffLeiste215(griff, side);
            return true;
        }
        case TDrehGriff::Drei30:
            // Outside TMRTESK5, front 258 swaps the three-part bar for the flat one, and that one
            // is left off an overlap leaf. The three-part bar itself has no overlap test.
            if (d.series != TMRTESK5 && front == 258) {
                if (!frei) return false;
                MakeTesk3GriffLeiste215(griff, side);
            } else {
                MakeTesk3GriffDreiteilig(griff, side, d.frontColour);
            }
            return true;
        case TDrehGriff::Tuer900:
            if (!frei) return false;
            // Each of the four flags is enough for the 250 handle, unlike KurzerGriff, which looks
            // at A only.
            if (d.flags.A || d.flags.B || d.flags.C || d.flags.D || d.H < kLangerFluegel) {
                MakeTuergriff250(griff, side, HandleCode(d.handleCode));
                // The 250 handle is placed 150 below the rule's height. For codes 47 and 48, flag
                // A gives 230 and so y 80. A low leaf without flags gives 50 and so y -100, which
                // AufDenFluegel corrects if the handle then hangs below the leaf.
                at = Place{V, Sum(std::int64_t{pos} - 150), 0};
            } else {
                MakeTuergriff900(griff, side, HandleCode(d.handleCode));
            }
            return true;
        case TDrehGriff::Leiste:
            if (!frei) return false;
            MakeTesk3GriffLeiste215(griff, side);
            return true;
        case TDrehGriff::Lang75:
            // Where the other long designs change to a short bar, this one gives the leaf no
            // handle.
            if (!frei || KurzerGriff(d)) return false;
            MakeTesk3GriffLang(griff, side, d.frontColour, d.handleCode);
            at = lang;
            return true;
        case TDrehGriff::Bogen215:
            break;
        case TDrehGriff::Stange215:
            MakeTesk3GriffStange215(griff, side);
            return true;
        case TDrehGriff::Knopf:
        case TDrehGriff::Keiner:
            return false;
    }
    // Reached by code 3 and by the cases whose series test failed. No overlap test applies, so an
    // overlap leaf keeps this bar.
    MakeTesk3GriffBogen215(griff, side);
    return true;
}

// The right leaf's handle (side flag clear) into `griff` and its place; false for none.
bool GriffRechts(TMeshData2& griff, const Tesk3DrehtuerParams& d, std::int32_t pos, Place& at) {
    const Side side = Side::Left;
    const std::int64_t mv = -std::int64_t{d.V};
    const bool bogen = kBogenSerien.Contains(d.series);
    at = Place{Sum(mv), pos, 0};
    // The arched handles and MakeGriff215 are placed 2 beyond the free edge: x -502 for V 500.
    const Place aussen{Sum(mv - 2), pos, 0};
    switch (kGriffTafelRechts[d.handleCode]) {
        case TDrehGriff::Knopf:
            if (!d.glass) return false;
            MakeTesk3Knopf(griff);
            at = Place{Sum(mv + 25), pos, 0};
            return true;
        case TDrehGriff::Muschel:
            MakeTesk3Muschelgriff(griff);
            at = Place{Sum(mv + 35), pos, 0};
            return true;
        case TDrehGriff::Stange215:
            MakeTesk3GriffStange215(griff, side);
            return true;
        case TDrehGriff::Leiste:
            MakeTesk3GriffLeiste215(griff, side);
            return true;
        case TDrehGriff::Drei30:
            MakeTesk3GriffDreiteilig(griff, side, d.frontColour);
            return true;
        case TDrehGriff::Bogengriff:
            MakeBogengriff(griff, side, HandleCode(8));
            at = aussen;
            return true;
        case TDrehGriff::Bogen8:
            if (!bogen) break;
            MakeBogengriff(griff, side, HandleCode(8));
            at = aussen;
            return true;
        case TDrehGriff::Bogen9:
            if (!bogen) break;
            MakeBogengriffChrom(griff, side);
            at = aussen;
            return true;
        case TDrehGriff::Griff215:
            if (d.series != TMRZenta5) break;
            MakeGriff215(griff, side);
            at = aussen;
            return true;
        case TDrehGriff::Lang:
            if (d.series != TMRTESK4_8 && d.series != TMRTESK5) return false;
            // The same length test as on the left leaf, so the two leaves of a pair with equal
            // height and flags change to the short bar together.
            if (KurzerGriff(d)) {
                MakeTesk3GriffKurz(griff, side, d.frontColour, d.handleCode);
            } else {
                MakeTesk3GriffLang(griff, side, d.frontColour, d.handleCode);
                // With the fixed height of 50 that the rule gives codes such as 26 without flags,
                // this is y 100, the same as on the left leaf.
                at = Place{Sum(mv), Sum(std::int64_t{pos} * 2), 0};
            }
            return true;
        case TDrehGriff::Tuer900:
            if (d.flags.A || d.flags.B || d.flags.C || d.flags.D || d.H < kLangerFluegel) {
                // The side flag and the 60 in the place belong together, as do `side` and the 30
                // of the long handle below; changing one alone moves the handle across the leaf.
                MakeTuergriff250(griff, Side::Right, HandleCode(d.handleCode));
                at = Place{Sum(mv + 60), Sum(std::int64_t{pos} - 150), 0};
            } else {
                MakeTuergriff900(griff, side, HandleCode(d.handleCode));
                at = Place{Sum(mv + 30), pos, 0};
            }
            return true;
        case TDrehGriff::Bogen215:
            break;
        case TDrehGriff::Leiste29:
        case TDrehGriff::Lang75:
        case TDrehGriff::Keiner:
            return false;
    }
    MakeTesk3GriffBogen215(griff, side);
    return true;
}

// ---- The leaf -------------------------------------------------------------------------------------------

// A handle stays on its leaf (y unten..oben): the height rules place some handles by fixed heights that a
// low leaf does not reach, so one that would stand out past the top is lowered to end 10 below it (as the
// 215 bars of codes 3 and 4 do), then one that would reach below the lower edge is raised onto it.
void AufDenFluegel(TMeshData2& griff, std::int32_t unten, std::int32_t oben) {
    // Without vertices there is no extent to measure, and nothing to move.
    if (griff.vertexCount == 0) return;
    TBoundingbox box;
    MeshGetBoundingbox(box, griff);
    float dy = 0.0f;
    // On a 570 leaf a 215 bar placed at 780 would end at 995; dy becomes 560 - 995 = -435 and the
    // bar covers 345 to 560.
    if (box.maxY > static_cast<float>(oben)) dy = static_cast<float>(oben - 10) - box.maxY;
    // Tests the lower end as already lowered, then replaces dy instead of adding to it, because
    // box still holds the unmoved handle. A handle longer than its leaf therefore stands on the
    // lower edge and sticks out at the top.
    if (box.minY + dy < static_cast<float>(unten)) dy = static_cast<float>(unten) - box.minY;
    // The shift is rounded to whole millimetres.
    if (dy != 0.0f) MeshTranslateF(griff, 0.0f, std::nearbyint(dy), 0.0f);
}

constexpr int kVorne = 4;  // the front face: polygon 2 of the leaf's body
constexpr int kInnen = 5;  // the inner face: polygon 1

// Chooses the front face's texture from the row's rule and the mirror flag. The two SonstNichts
// rules return early without the flag, so the body's own colour stays visible.
void Gesicht(TMeshData2& leaf, TFace face, const Tesk3DrehtuerParams& d, std::uint16_t front) {
    const TextureId bild = FrontTexture(d.frontColour, front);
    // The grey mirror is always the picture of front 157 in the leaf's colour, also when front 158
    // asks for it.
    const TextureId grau = FrontTexture(d.frontColour, 157);
    TextureId t = kNoTexture;
    switch (face) {
        case TFace::SpiegelOderBild:
            t = d.mirror ? SpiegelTexture : bild;
            break;
        case TFace::Bild:
            t = bild;
            break;
        case TFace::Spiegel:
            t = SpiegelTexture;
            break;
        case TFace::SpiegelSonstNichts:
            if (!d.mirror) return;
            t = SpiegelTexture;
            break;
        case TFace::GrauSpiegelSonstNichts:
            if (!d.mirror) return;
            t = grau;
            break;
        case TFace::GrauSpiegelSonstBild:
            t = d.mirror ? grau : bild;
            break;
        case TFace::Unveraendert:
            return;
    }
    MeshSetGroupTextureUV(leaf, kVorne, t);
}

// Builds the leaf standing in the side plane, its width along z and its 16 thickness along x;
// Tuerfront turns it to the front later. It expects the mesh already cleared, because the front
// 178 branch only appends.
void Koerper(TMeshData2& mesh, const Tesk3DrehtuerParams& d, std::uint16_t front) {
    const TextureId farbe = ColourTexture(d.frontColour);
    if (d.glass && front == 1) {
        // The whole leaf is one pane, so all of the mesh may be marked as glass.
        MeshMakeBoxUpright(mesh, d.H, d.V, 16, GlasTexture);
        MeshSetAllGlass(mesh);
    } else if (d.glass && front == 178) {
        // Two 50 wide posts with a pane between them: at V 500 the posts cover z 0..50 and
        // 450..500 and the pane 50..450.
        AppendUpright(mesh, d.H, 50, 16, farbe);
        AppendUpright(mesh, d.H, 50, 16, farbe, {0, 0, Sum(std::int64_t{d.V} - 50)});
        ScratchMesh scheibe;
        // The pane is made apart because MeshSetAllGlass marks a whole mesh and would turn the
        // posts to glass too. A leaf of 100 or less leaves no width for a pane.
        if (MakeUprightPart(scheibe, d.H, Sum(std::int64_t{d.V} - 100), 16, farbe)) {
            MeshSetAllGlass(scheibe);
            PlaceAndAppend(mesh, scheibe, {0, 0, 50});
        }
    } else {
        MeshMakeBoxUpright(mesh, d.H, d.V, 16, farbe);
        // Glass leaves with other fronts skip this and keep the front colour on the inside as
        // well.
        if (!d.glass) MeshSetTextureByCode(mesh, kInnen, ColourTexture(d.innerColour));
    }
}

// The picture is built in a scratch mesh, so its builder cannot disturb the leaf and only the
// picture is moved to its place.
void Bild(TMeshData2& mesh, void (*make)(TMeshData2&), const Place& at) {
    ScratchMesh part;
    make(part);
    PlaceAndAppend(mesh, part, at);
}

// Builds either leaf; `links` picks the tables, signs and edges. The order counts: strips and
// handle are placed in the turned leaf's coordinates, before the hinge shift, and the opening turn
// comes last so that everything swings together about the origin. The shift of 8 in z puts the
// hinge line in the middle of the 16 thick body. A height or width of 0 or less gives an empty
// mesh.
void Tuerfront(TMeshData2& mesh, const Tesk3DrehtuerParams& d, bool links) {
    MeshClear(mesh);
    if (d.H <= 0 || d.V <= 0) return;
    const std::int32_t H = d.H;
    const std::int32_t V = d.V;

    // 1. Series 20 shows some fronts as their siblings.
    std::uint16_t front = d.frontCode;
    if (d.series == TMRHolmby)
        for (const FrontTausch& t : kSerie20Fronten)
            if (t.von == front) front = t.nach;

    // 2., 3. Body, inner picture and overlap strip.
    Koerper(mesh, d, front);
    // Front 181 shows its picture on the inner face too, over the inner colour set by Koerper.
    if (front == 181) MeshSetTextureByCode(mesh, kInnen, FrontTexture(d.frontColour, 181));
    // The strip is 20 wide and starts 6 inside the free edge, so it covers 14 of the neighbouring
    // leaf: at V 500 it runs from 494 to 514. Its x of 16 puts it on the back of the body.
    if (links && d.stripLeaf)
        AppendUpright(mesh, H, 20, 4, ColourTexture(d.frontColour), {16, 0, Sum(std::int64_t{V} - 6)},
                      {{kInnen, ColourTexture(d.innerColour)}});

    // 4. Turned into the front: x 0..V (left) or -V..0 (right), the front face at z 0.
    MeshTransform(mesh, links ? 0 : -V, 0, 0, 90.0f, 0.0f, 0.0f);

    // 5. Face and strips.
    const std::span<const FrontZeile> zeilen =
        links ? std::span<const FrontZeile>(kFrontenLinks) : std::span<const FrontZeile>(kFrontenRechts);
    for (const FrontZeile& z : zeilen) {
        if (!z.series.Contains(d.series) || !z.codes.Contains(front)) continue;
        // The face comes from the exchanged front, as does the row match; d.frontCode is not used
        // after step 1.
        Gesicht(mesh, z.face, d, front);
        const LeistenWahl& w = z.leisten;
        AppendLeisten(mesh, d.mirror ? (d.flags.A ? w.spiegelA : w.spiegel) : (d.flags.A ? w.bildA : w.bild),
                      V, H, d.frontColour);
        // Without this stop a Modern leaf with front 109 would also match the kSerien1 row and get
        // a second set of strips.
        break;
    }
    // Added whether or not a row matched, so a front of this series without a row still gets its
    // uprights and inlays.
    if (d.series == TMRTesk3Elegant) {
        const bool nurEine = d.flags.A && d.stripLeaf;
        const LeistenDesign zusatz = links
                                         ? (nurEine ? LeistenDesign(kS3ZusatzA) : LeistenDesign(kS3Zusatz))
                                         : (nurEine ? LeistenDesign(kS3ZusatzAr) : LeistenDesign(kS3Zusatzr));
        AppendLeisten(mesh, zusatz, V, H, d.frontColour);
    }

    // 6. Plinth.
    if (d.plinth) {
        // What has been built so far moves up to make room. The plinth is appended afterwards and
        // so starts at y 0; being 96 high, it overlaps the lowest 22 of the leaf.
        MeshTranslate(mesh, 0, 74, 0);
        // On an overlap leaf the plinth follows the strip part of the way: 510 for a width of 500.
        const std::int32_t breite = links && d.stripLeaf ? Sum(std::int64_t{V} + 10) : V;
        ScratchMesh sockel;
        MeshMakeBox(sockel, breite, 96, 4, ColourTexture(d.innerColour));
        MeshSetPolygonTexture(sockel, 2, ColourTexture(d.frontColour));
        PlaceAndAppend(mesh, sockel, {links ? 0 : -V, 0, -16, 0.0f, -90.0f});
    }

    // 7. Handle.
    const std::int32_t pos = Tesk3GriffPosition(d.handleCode, H, d.ref, d.flags);
    // Besides -1, a rule can give other negative heights: code 29 on a 400 leaf gives 200 - 250 =
    // -50. They all mean no handle.
    if (pos >= 0) {
        ScratchMesh griff;
        Place at;
        if (links ? GriffLinks(griff, d, front, pos, at) : GriffRechts(griff, d, pos, at)) {
            // The place is applied first because AufDenFluegel compares the handle's extent with
            // the leaf's.
            at.Apply(griff);
            // With a plinth the leaf occupies 74 to 74 + H, so these are the limits for the
            // handle.
            const std::int32_t unten = d.plinth ? 74 : 0;
            AufDenFluegel(griff, unten, Sum(std::int64_t{unten} + H));
            MeshAppend(mesh, griff);
        }
    }

    // 8. The hinge line to the origin.
    MeshTranslate(mesh, links ? -8 : 8, 0, 8);

    // 9. Accessory pictures on the inner face.
    const std::int32_t x = links ? 1 : -1;
    // After the hinge shift the inner face lies at z -8, so pictures at -9 and -10 stand just
    // behind it. The right leaf mirrors them with the sign of x and this half turn.
    const float gier = links ? 0.0f : 180.0f;
    // The heights count from ref, not from the leaf's edge, so the accessories follow the
    // reference height that the handle rules also use.
    if (d.tieHolder)
        Bild(mesh, MakeTesk3KrawattenhalterBild, {20 * x, Sum(std::int64_t{d.ref} + 500), -10, gier});
    if (d.innerMirror) Bild(mesh, MakeTesk3InnenspiegelBild, {100 * x, d.ref, -9, gier});
    if (d.garmentHolder)
        Bild(mesh, MakeTesk3GarderobenhalterBild, {20 * x, Sum(std::int64_t{d.ref} + 800), -10, gier});

    // 10. Open by the door value.
    if (d.offenheit != 0.0f)
        MeshTransformF(mesh, 0.0f, 0.0f, 0.0f, links ? -d.offenheit : d.offenheit, 0.0f, 0.0f);
}

}  // namespace

void MakeTesk3TuerfrontLinks(TMeshData2& mesh, const Tesk3DrehtuerParams& leaf) {
    Tuerfront(mesh, leaf, true);
}

void MakeTesk3TuerfrontRechts(TMeshData2& mesh, const Tesk3DrehtuerParams& leaf) {
    Tuerfront(mesh, leaf, false);
}

// The door-mounted pictures are those of the general wardrobe doors.
void MakeTesk3KrawattenhalterBild(TMeshData2& mesh) {
    // Bild takes a plain function pointer, so this and the two builders below must keep the single
    // mesh parameter.
    MakeKrawattenhalterTuer(mesh);
}

void MakeTesk3GarderobenhalterBild(TMeshData2& mesh) {
    MakeGarderobenhalterSchwenkTuer(mesh);
}

void MakeTesk3InnenspiegelBild(TMeshData2& mesh) {
    MakeInnenspiegel1330(mesh);
}

}  // namespace kv
