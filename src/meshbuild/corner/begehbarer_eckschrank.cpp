// The walk-in corner wardrobe.
#include "meshbuild/corner/begehbarer_eckschrank.h"

#include <algorithm>
#include <array>

#include "base/checked.h"
#include "base/code_set.h"
#include "catalogue/services/catalogue_services.h"
#include "catalogue/tesk3/dimension_tables.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/bodies/element_source.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/doors/door_leaf_builders.h"
#include "mesh/doors/front_builders.h"
#include "mesh/interior/accessory_builders.h"
#include "mesh/interior/holder_builders.h"
#include "mesh/interior/shelf_builders.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/builder_lookups.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"
#include "mesh/shapes/mesh_profiles.h"
#include "meshbuild/corner/eckschrank_zubehoer.h"

namespace kv {

namespace {

// Series whose rows lose 16 from S (and 35 from the height under a cornice): 7-9, 21, 24-30, 56, 63.
constexpr CodeSet kAnpassen{{7, 9}, 21, {24, 30}, 56, 63};
// Series with an end side on the second leg: 7-9, 21, 24-30, 40-45, 56, 63.
constexpr CodeSet kEndseite{{7, 9}, 21, {24, 30}, {40, 45}, 56, 63};
// Fixed interiors: group A 21, 24-28, 63; group B 40-45, 56, 70 (no accessory interior).
constexpr CodeSet kGruppeA{21, {24, 28}, 63};
constexpr CodeSet kGruppeB{{40, 45}, 56, 70};
// Group C runs the accessory interior in full: 13-18, 29, 30, 47-53, 59, 61, 62.
constexpr CodeSet kGruppeC{{13, 18}, 29, 30, {47, 53}, 59, 61, 62};
// Series with an end cornice side on the second leg.
constexpr CodeSet kKranzEndseite{{7, 9}};

constexpr int kSerieNurZweiterSchenkel = 70;  // one bottom and one plinth strip, along the second leg
constexpr int kTuerenArtZweiFluegel = 12;     // the only door kind that builds leaves
constexpr int kOhneGriffRechts = 2;           // door option +81: no handle on the right leaf

// Shelf accessories of group B, by class byte (+109).
constexpr int kKlasseZweiBoeden = 78;
constexpr int kKlasseDreiEckboeden = 79;
constexpr int kKlasseVierBoeden = 80;

// The one figure serves as the block's built height, its room test and the amount the floor rises
// afterwards, so a changed height stays consistent in AddSchubkastenblock.
constexpr std::int32_t kSchubkastenblockHoehe = 1482;

std::int32_t Rnd(double v) {
    return CheckedRound(v);
}

// The working measures of one build.
struct Begehbar {
    // Working measures that change during the build: AddSchreibplatte sets m.P to 900 and
    // AddSchubkastenblock raises it, so every later reader of m.P works from the higher floor.
    EckMasse m;
    std::int32_t t = 0;       // shelf pitch
    std::int32_t y0 = 0;      // height of the top shelf
    std::int32_t L = 0;       // shelf of the second leg up to its middle side
    std::int32_t L2 = 0;      // shelves of the second leg beyond its middle side
    std::int32_t zMitte = 0;  // rnd((S - D) x 0.5 + D)

    // Height of shelf i of a middle-side compartment.
    std::int32_t Y(std::int32_t i) const { return y0 - (i - 1) * t; }
};

// Derives the shelf grid from a row that must already be adjusted, since S and the height feed
// every value. With S = 1250 and D = 600, zMitte is 325 + 600 = 925, L is 921 and L2 is 325 - 16 =
// 309.
Begehbar BegehbarOf(const TDataElementArrayEntry& row) {
    Begehbar b;
    b.m = EckMasseOf(row);
    const std::int32_t S = b.m.S, D = b.m.D;
    b.t = GetHeightDimension(b.m.HC, 10);
    b.y0 = b.m.H - 44 - GetHeightDimension(b.m.HC, 11);
    b.zMitte = Rnd(static_cast<double>(S - D) * 0.5 + D);
    // Second-leg shelves start at z = 4, so taking 4 off makes them end exactly at zMitte.
    b.L = b.zMitte - 4;
    b.L2 = Rnd(static_cast<double>(S - D) * 0.5) - 16;
    return b;
}

// ---- Carcass -------------------------------------------------------------------------------------------

void AddKorpus(TMeshData2& mesh, const EckMasse& m) {
    const std::int32_t W = m.W, S = m.S, H = m.H, D = m.D, D2 = m.D2, P = m.P;
    const TextureId korpus = Teil(m, 1), innen = Teil(m, 2), sockel = Teil(m, 5);
    // Built straight into the mesh and then shifted by 16 to clear the end side. MeshTranslate
    // moves everything the mesh holds, so this has to stay ahead of the first append.
    MakeRueckwand(mesh, W - 16, H - 22, 74, Teil(m, 0));
    MeshTranslate(mesh, 16, 0, 0);
    ScratchMesh part;
    MakeRueckwand(part, S - 4, H - 22, 74, Teil(m, 0));
    PlaceAndAppend(mesh, part, Place(W, 0, 4, -90.0f));
    AppendUpright(mesh, H, D - 16, 16, korpus, {}, {{5, innen}});
    if (kEndseite.Contains(m.row.Modellreihe()))
        AppendUpright(mesh, H, D2 - 16, 16, korpus, Place(W, 0, S, -90.0f), {{4, innen}});
    // The top board is 22 thick and sits at H - 22, which puts its upper face at H. Interior
    // uprights subtract the same 22 to end at its underside.
    MeshMakeTrapezoidBoardWithEnd(part, W - 16, S, D2, D, 22, korpus);
    MeshSetGroupTextureId2(part, 2, innen);
    PlaceAndAppend(mesh, part, Place(16, H - 22, 0));

    if (m.row.Modellreihe() == kSerieNurZweiterSchenkel) {
        // Bottoms are 22 thick and placed at P - 22, so their upper faces lie at P, the level on
        // which the interiors stand.
        AppendBox(mesh, D2 - 16, S - 16, 22, innen, Place(W - D2 + 16, P - 22, 0));
        MakeBlende52(part, S + 16, 0, sockel);
        PlaceAndAppend(mesh, part, Place(W - D2 + 16, 0, 0, -90.0f));
    } else {
        // The first leg's bottom takes the full width and ends at z = D - 16. The second leg's
        // bottom starts there and is S - D + 16 long, so it ends at S without overlapping the
        // first.
        AppendBox(mesh, W - 16, D - 16, 22, innen, Place(16, P - 22, 0));
        AppendBox(mesh, D2 - 16, S - D + 16, 22, innen, Place(W - D2 + 16, P - 22, D - 16));
        MakeBlende52(part, W - D2 + 16, D - 16, sockel);
        PlaceAndAppend(mesh, part, Place(16, 0, 0));
        MakeBlende52(part, S - D + 16, 0, sockel);
        PlaceAndAppend(mesh, part, Place(W - D2 + 16, 0, D - 16, -90.0f));
    }

    // Height codes 1 and 4 both get a cornice, while only code 1, and only in the kAnpassen
    // series, had its height lowered by 35 before this point.
    const int code = m.row.Hoehenstufe();
    if (code != 1 && code != 4) return;
    const TextureId kranz = Teil(m, 6);
    // The cornice makers receive H themselves, so the corner piece and the first side are appended
    // without any placement. Only the second leg's side needs turning into position.
    MakeKranzEckstueck(part, D, S, W - D2 - 16, H, kranz);
    MeshAppend(mesh, part);
    MakeKranzSeite(part, D, H, kranz, IstBauartZwei(m.row));
    MeshAppend(mesh, part);
    if (kKranzEndseite.Contains(m.row.Modellreihe())) {
        MakeKranzSeite(part, D2, H, kranz, m.row.Ausfuehrung() == 2);
        PlaceAndAppend(mesh, part, Place(W, 0, S, -90.0f));
    }
}

// ---- Fixed interiors -----------------------------------------------------------------------------------

void AddGruppeA(TMeshData2& mesh, const Begehbar& b) {
    // The height H - P - 22 of the uprights is the clear space between the bottoms' upper face and
    // the underside of the top board.
    const EckMasse& m = b.m;
    const std::int32_t W = m.W, S = m.S, D = m.D, D2 = m.D2, P = m.P;
    const TextureId boden = Teil(m, 7);
    AppendUpright(mesh, m.H - P - 22, D - 20, 16, boden, Place(W - D2, P, 4));
    // The middle side keeps the unrounded half of S - D, whereas the shelves use the rounded
    // zMitte. For an odd difference the two are half a unit apart.
    AppendUpright(mesh, m.H - P - 22, D - 20, 16, boden,
                  Place(static_cast<float>(W - 4), static_cast<float>(P),
                        static_cast<float>(D) + static_cast<float>(S - D) * 0.5f, -90.0f));
    // The rear edge of the second leg's shelves. After the turn by -90 degrees their depth runs
    // towards smaller x; with D equal to D2 the edge lies at W - 4, just clear of the back panel.
    const std::int32_t x2 = W - D2 + D - 4;
    // Four shelves going down by the pitch: y0 = 2000 and t = 350 give 2000, 1650, 1300 and 950.
    for (std::int32_t k = 0; k < 4; ++k)
        AppendBox(mesh, W - D2 - 16, D - 20, 22, boden, Place(16, b.y0 - k * b.t, 4));
    AppendBox(mesh, b.L, D - 20, 22, boden, Place(x2, b.y0, 4, -90.0f));
    AppendRail(mesh, b.L, Place(x2 - D / 2, b.y0 - GetHeightDimension(m.HC, 8) - 100, 4, -90.0f));
    // These start at zMitte + 15 and stop just short of the leg's end: with S = 1250 and D = 600
    // they run from 940 over 309 to 1249.
    for (std::int32_t k = 0; k < 4; ++k)
        AppendBox(mesh, b.L2, D - 20, 22, boden, Place(x2, b.y0 - k * b.t, b.zMitte + 15, -90.0f));
}

void AddGruppeB(TMeshData2& mesh, const Begehbar& b, const CZubElement& zub) {
    const EckMasse& m = b.m;
    const std::int32_t W = m.W, S = m.S, D = m.D, D2 = m.D2, P = m.P;
    const TextureId boden = Teil(m, 7);
    ScratchMesh part;
    // Refills the shared scratch mesh for each board, so a caller gives only the height. The fixed
    // boards and the class 79 accessory both use it and therefore share shape and position.
    auto eckboden = [&](std::int32_t y) {
        MeshMakeTrapezoidBox(part, D - 32, D / 2, 418, 22, boden);
        PlaceAndAppend(mesh, part, Place(16, y, 4));
    };
    eckboden(b.y0);
    eckboden(b.y0 - b.t);
    AppendUpright(mesh, m.H - P - 22, D - 84, 16, boden, Place(W - 4, P, S / 2, -90.0f));
    const std::int32_t x2 = W - D2 + D - 4;
    for (const std::int32_t y : {b.y0, b.y0 - b.t})
        AppendBox(mesh, b.L, D - 20, 22, boden, Place(x2, y, 4, -90.0f));
    AppendRail(mesh, W - 16, Place(x2 - D / 2, b.y0 - b.t - 100, 4, -90.0f));
    for (const std::int32_t y : {b.y0, b.y0 - b.t})
        AppendBox(mesh, b.L2, D - 20, 22, boden, Place(x2, y, b.zMitte - 1, -90.0f));

    // Accessory lists count from 1. The classes checked below place boards at fixed heights that
    // depend neither on the shelf grid nor on H, unlike the fixed boards above.
    const std::int32_t n = zub.GetFachboedenCount();
    for (std::int32_t i = 1; i <= n; ++i) {
        const int klasse = ZubZeileNr(zub.GetFachBodenID(i)).Zubehoername();
        if (klasse == kKlasseZweiBoeden)
            for (const std::int32_t y : {1100, 800})
                AppendBox(mesh, D - 20, 600, 22, boden, Place(700, y, 616));
        if (klasse == kKlasseVierBoeden)
            for (const std::int32_t y : {1100, 850, 600, 350})
                AppendBox(mesh, D - 20, 600, 22, boden, Place(700, y, 616));
    }
    // A second pass over the same list, so that the class 79 corner boards are appended after all
    // class 78 and 80 boards, whatever order the entries have.
    for (std::int32_t i = 1; i <= n; ++i)
        if (ZubZeileNr(zub.GetFachBodenID(i)).Zubehoername() == kKlasseDreiEckboeden)
            for (const std::int32_t y : {1100, 800, 500}) eckboden(y);
}

// ---- Accessory interior --------------------------------------------------------------------------------

// What the accessory interior has built so far.
struct Innenraum {
    // Set by AddSchreibplatte; it rules out single middle sides, the drawer block and the rotating
    // basket.
    bool desk = false;      // a desk top
    // Suppresses the standard shelves and rail of the second leg. It is separate from side1 and
    // side2, which a pair does not set.
    bool twoSides = false;  // a pair of middle sides
    // Needed for the rail of width 100, which starts at this side, and it rules out the rotating
    // basket.
    bool side1 = false;     // the middle side of the first leg
    // Rules out the drawer block as well as shelves and rails that would run the whole second leg.
    bool side2 = false;     // the middle side of the second leg
    // With the block in place the second leg keeps its standard shelves but loses the standard
    // rail.
    bool half = false;      // the drawer block
    // Follows the counts alone, so it is true even if the room test drops every corner shelf. It
    // blocks the rail of width 100.
    bool corner = false;    // corner shelves counted by a middle-side block
    std::int32_t xm = 0;    // right of the first leg's middle side
    // Not a steadily falling value: AddZweiterSchenkel sets it from the raster again and again,
    // and AddHaengendes continues from whichever assignment came last.
    std::int32_t yr = 0;    // running height of the hanging accessories
};

// An L-shaped board over the inner corner, cut to the second leg's run and the first leg's width.
void EckTeilZuschneiden(TMeshData2& part, const EckMasse& m) {
    // The parts are modelled for S = 1307 and W = 1323. With S = 1250 the first 57 in z are
    // clamped away and the part is pulled back by 57 to start at 0 again, so the clamp must
    // precede the shift. With W = 1300, x is shortened by 23.
    MeshClampZMin(part, 1307 - m.S);
    MeshTranslate(part, 0, 0, m.S - 1307);
    MeshShortenX(part, 1323 - m.W);
}

// The shelves of a middle side by its code byte (+111); other codes have none.
struct BoedenCode {
    int code;
    std::int32_t boeden;
};
constexpr std::array<BoedenCode, 4> kBoedenNachCode{{{24, 5}, {25, 4}, {26, 2}, {27, 1}}};

// An unknown code gives 0 instead of failing; the compartment can still receive boards from the
// extra pool in AddMittelseiten.
std::int32_t BoedenNachCode(int code) {
    for (const BoedenCode& b : kBoedenNachCode)
        if (b.code == code) return b.boeden;
    return 0;
}

// Corner shelves beside a middle-side layout; those after the plain ones carry a diagonal rail.
void AddBlockK(TMeshData2& mesh, const Begehbar& b, const CZubElement& zub, Innenraum& in) {
    // Expects in.xm to be set already, because the shelves begin at the right of the first leg's
    // middle side.
    const EckMasse& m = b.m;
    const std::int32_t plain = zub.GetEckFachboedenCount();
    const std::int32_t c = plain + zub.GetEckFachboedenMKCount();
    in.corner = c > 0;
    const std::int32_t d = GetDepthDimension(m.row.TiefeN(), 30) - 4;
    for (std::int32_t i = 1; i <= c; ++i) {
        const std::int32_t y = b.Y(i);
        // Shelves without room are skipped, not moved, and the rest keep their grid height. With
        // y0 = 2000, t = 350 and P = 900 the fourth shelf at 950 is built, while a fifth at 600 is
        // dropped.
        if (!(m.H - 30 > y && y > m.P + 30)) continue;
        ScratchMesh part;
        MeshMakeTrapezoidBoardWithEnd(part, 1319 - in.xm, 1319 - in.xm, d, d, 22, Teil(m, 7));
        EckTeilZuschneiden(part, m);
        PlaceAndAppend(mesh, part, Place(in.xm, y, 4));
        // The plain shelves take the upper places. With one plain shelf and two of the other kind,
        // shelves 2 and 3 each get a rail 100 below them.
        if (i > plain) AppendRail(mesh, 785, Place(in.xm, y - 100, m.D - 180, -45.0f));
    }
}

void AddSchreibplatte(TMeshData2& mesh, Begehbar& b, const CZubElement& zub, Innenraum& in) {
    const std::int32_t id = zub.GetSchreibplattenID();
    if (id <= 0) return;
    EckMasse& m = b.m;
    const TDataZubArrayEntry& platte = ZubZeileNr(id);
    const TextureId textur = ZubBodenTextur(m, platte);
    in.desk = true;
    // Writes through the reference into b.m, so the middle sides and room tests that follow start
    // from the desk's height instead of the carcass bottom. This is why the desk is built first.
    m.P = 900;
    ScratchMesh desk;
    MeshMakeEckboden(desk, 1303, 400, 1303, 400, ZubStaerkeMM(platte.Beschreibung()), textur);
    EckTeilZuschneiden(desk, m);
    // The keyboard tray joins the desk after the trimming, so it keeps its own shape, and before
    // the placement, so its offset of -40 is relative to the desk.
    if (zub.GetTastaturAuszugCount() > 0) {
        ScratchMesh tastatur;
        MakeTastaturauszug(tastatur, textur);
        PlaceAndAppend(desk, tastatur, Place(0, -40, m.D - 490));
    }
    PlaceAndAppend(mesh, desk, Place(16, 900, 4));
}

void AddMittelseitenPaar(TMeshData2& mesh, const Begehbar& b, const CZubElement& zub, Innenraum& in) {
    if (zub.Get2MittelseitenCount() <= 0) return;
    const EckMasse& m = b.m;
    const TDataZubArrayEntry& paar = ZubZeileNr(zub.Get2MittelseitenID(1));
    // Both list values are multiplied by 10 before use, and the height is divided by 5 last to
    // keep precision. A width of 48 gives w = 480 and xm = 496; a height of 190 gives a step of
    // 380 and shelves at 380, 760, 1140 and 1520.
    const std::int32_t w = paar.BreiteN() * 10, schritt = paar.HoeheN() * 10 / 5;
    const TextureId boden = Teil(m, 7);
    in.twoSides = true;
    in.xm = w + 16;
    AppendUpright(mesh, m.H - m.P - 22, m.ZT - 4, 16, boden, Place(w, m.P, 4));
    for (std::int32_t k = 1; k <= 4; ++k)
        AppendBox(mesh, w - 16, m.ZT - 4, 22, boden, Place(16, k * schritt, 4));
    // Mirrors the first leg from the far end: the upright takes z from S - w to S - w + 16, and
    // the shelves fill the remaining w - 16 up to S.
    AppendUpright(mesh, m.H - m.P - 22, m.ZT2 - 4, 16, boden, Place(m.W - 4, m.P, m.S - w, -90.0f));
    for (std::int32_t k = 1; k <= 4; ++k)
        AppendBox(mesh, w - 16, m.ZT2 - 4, 22, boden, Place(m.W - 4, k * schritt, m.S - w + 16, -90.0f));
    AddBlockK(mesh, b, zub, in);
}

void AddMittelseiten(TMeshData2& mesh, const Begehbar& b, const CZubElement& zub, Innenraum& in) {
    // Drops the value a pair of sides left behind, which its own AddBlockK call has already used.
    // Later readers need side1, and by then xm has been set again.
    in.xm = 0;
    const EckMasse& m = b.m;
    if (zub.GetMittelseiteID1() <= 0 || in.desk) return;
    const TextureId boden = Teil(m, 7);
    const TDataZubArrayEntry& r1 = ZubZeileNr(zub.GetMittelseiteID1());
    const std::int32_t w1 = r1.BreiteN();
    in.side1 = true;
    in.xm = w1 * 10 + 16;
    // The extra boards of the list fill up both compartments, five shelves at most each.
    std::int32_t nz = zub.GetBoedenZwischenCount(w1 - 1);
    // Draws on one pool for both compartments by changing nz, so the first is served first. Codes
    // giving 2 and 1 shelves with 5 extra boards end with 5 and 3: three boards go to the first
    // and the remaining two to the second.
    auto auffuellen = [&nz](std::int32_t k) {
        while (nz > 0 && k < 5) --nz, ++k;
        return k;
    };
    const std::int32_t k1 = auffuellen(BoedenNachCode(r1.Beschreibung()));
    AppendUpright(mesh, m.H - m.P - 22, m.ZT - 4, 16, boden, Place(w1 * 10, m.P, 4));
    // Only the upper limit is tested here. Shelf heights come from the common grid, so shelves on
    // both legs and in the corner line up.
    for (std::int32_t i = 1; i <= k1; ++i)
        if (m.H - 30 > b.Y(i)) AppendBox(mesh, w1 * 10 - 16, m.ZT - 4, 22, boden, Place(16, b.Y(i), 4));

    // A second middle side counts only together with a first, and the corner shelves below need
    // both: with one side alone AddBlockK is not reached.
    if (zub.GetMittelseiteID2() <= 0) return;
    const TDataZubArrayEntry& r2 = ZubZeileNr(zub.GetMittelseiteID2());
    const std::int32_t w2 = r2.BreiteN();
    in.side2 = true;
    // Must follow the call for the first compartment, as it takes what that one left in the pool.
    const std::int32_t k2 = auffuellen(BoedenNachCode(r2.Beschreibung()));
    AppendUpright(mesh, m.H - m.P - 22, m.ZT2 - 4, 16, boden, Place(m.W - 4, m.P, m.S - w2 * 10, -90.0f));
    for (std::int32_t i = 1; i <= k2; ++i)
        if (m.H - 30 > b.Y(i))
            AppendBox(mesh, w2 * 10 - 16, m.ZT2 - 4, 22, boden,
                      Place(m.W - 4, b.Y(i), m.S - w2 * 10 + 16, -90.0f));
    AddBlockK(mesh, b, zub, in);
}

void AddSchubkastenblock(TMeshData2& mesh, Begehbar& b, const CZubElement& zub, Innenraum& in) {
    EckMasse& m = b.m;
    // The block needs more than 200 of height above its own, so H has to be at least 1683. It also
    // gives way to a desk or a second middle side, which makes this step depend on both having
    // been handled.
    if (zub.Get12EinteilungCount() <= 0 || in.desk || in.side2 || !(m.H - 200 > kSchubkastenblockHoehe))
        return;
    const TDataZubArrayEntry& block = ZubZeileNr(zub.Get12EinteilungID(1));
    in.half = true;
    ScratchMesh part;
    MakeSchubkastenblock(part, m.S - 4, m.ZT2 - 4, kSchubkastenblockHoehe, block.bytes[94],
                         zub.GetBoedenZwischenCount(48), zub.GetSchubkaestenCount() > 0);
    PlaceAndAppend(mesh, part, Place(m.W - 4, m.P, 4, -90.0f));
    // Raised only after the block has been placed on the old floor. From here on, shelves clamped
    // to P rest on top of the block and accessories at or below it are left out.
    m.P += kSchubkastenblockHoehe;
}

// Group C: the second leg's shelves and rails, the rotating basket, the garment holders and the hanging
// accessories down from the running height.
void AddZweiterSchenkel(TMeshData2& mesh, const Begehbar& b, const CZubElement& zub, Innenraum& in) {
    const EckMasse& m = b.m;
    const std::int32_t W = m.W, S = m.S, H = m.H, P = m.P;
    // Raster places 1 and 2 belong to the standard shelves; list accessories use i + 2 and so
    // begin at place 3.
    auto grh = [&](std::int32_t n) { return GetRasterHoehe(n, m.HC); };
    const TextureId boden = Teil(m, 7);
    // Set even when no standard shelf is built, so the hanging accessories have a starting height
    // in every layout.
    in.yr = grh(1);
    if (!in.side2 && !in.twoSides) {
        if (H - 30 > in.yr)
            AppendBox(mesh, S - 4, m.ZT2 - 4, 22, boden, Place(W - 4, std::max(in.yr, P), 4, -90.0f));
        // Above this height class a second standard shelf follows and the running height moves
        // down to it, whether or not the shelf passes the room test. The rail then hangs 100 below
        // the lower place.
        if (m.HC > 202) {
            in.yr = grh(2);
            if (H - 30 > in.yr)
                AppendBox(mesh, S - 4, m.ZT2 - 4, 22, boden, Place(W - 4, std::max(in.yr, P), 4, -90.0f));
        }
        if (H - 30 > in.yr && !in.half) AppendRail(mesh, S - 4, Place(W - m.ZT2 / 2, in.yr - 100, 4, -90.0f));
    }
    if (!in.side2) {
        // The place follows the position in the list, including entries of other classes. If entry
        // 1 is skipped and entry 2 is a shelf, that shelf takes raster place 4 and place 3 stays
        // empty.
        for (std::int32_t i = 1; i <= zub.GetFachboedenCount(); ++i) {
            const TDataZubArrayEntry& r = ZubZeileNr(zub.GetFachBodenID(i));
            if (!kFachbodenKlassen.Contains(r.Zubehoername())) continue;
            in.yr = grh(i + 2);
            // Unlike the standard shelves, which are lifted to P, an accessory shelf at or below
            // the floor is omitted, though the running height has already moved.
            if (in.yr > P)
                AppendBox(mesh, S - 4, m.ZT2 - 4, ZubStaerkeMM(r.Beschreibung()), ZubBodenTextur(m, r),
                          Place(W - 4, in.yr, 4, -90.0f));
        }
    }
    // Rails count from raster place 3 afresh, independent of the shelves above. Each rail that
    // fits the layout overwrites the running height, even if it is then too low to be built.
    for (std::int32_t i = 1; i <= zub.GetKleiderStangenCount(); ++i) {
        const int breite = ZubZeileNr(zub.GetKleiderStangenID(i)).BreiteN();
        if (breite == 100 && in.side1 && !in.corner) {
            in.yr = grh(i + 2);
            if (in.yr > P) AppendRail(mesh, W - 4 - in.xm, Place(in.xm, in.yr, m.D / 2));
        } else if (breite == 129 && !in.side2) {
            in.yr = grh(i + 2);
            if (in.yr > P) AppendRail(mesh, S - 4, Place(W - m.ZT2 / 2, in.yr - 100, 4, -90.0f));
        }
    }
    if (zub.GetFunktionsstangeID() > 0 && !in.desk && !in.side1) {
        ScratchMesh korb;
        // The basket's height is H less its base at 74 and the 22 of the top board, so it fills
        // the space exactly up to the underside.
        MakeDrehkorb(korb, H - 96, zub.GetDrehkreuzCount(), zub.GetDrehkorbCount());
        PlaceAndAppend(mesh, korb, Place(350, 74, 350));
    }
    AddGarderobenhalterKlein(mesh, m, zub);
}

// The hanging kinds on the running height, in their order.
enum class HaengeArt : std::uint8_t { Hosenhalter, KrawattenGuertel, Hakenleiste, Utensilienkorb };
// One row of the drop table. Row order matters, because each kind present lowers the height for
// all those after it.
struct HaengeZeile {
    HaengeArt art;
    std::int32_t senken;   // the running height drops by this first
    std::int32_t platz;    // room test: H - platz > yr
    std::int32_t zZweite;  // the first-leg unit's z
    float gierZweite;
    float rollZweite;
};
// Legend: kind, drop, room above, the second unit's z and turn (gier, roll).
constexpr std::array<HaengeZeile, 4> kHaengeArten{{
    {HaengeArt::Hosenhalter, 180, 50, 50, 0.0f, 180.0f},
    {HaengeArt::KrawattenGuertel, 100, 50, 50, 0.0f, 0.0f},
    {HaengeArt::Hakenleiste, 150, 50, 50, 0.0f, 0.0f},
    {HaengeArt::Utensilienkorb, 250, 250, 400, 180.0f, 0.0f},
}};

std::int32_t HaengeCount(const CZubElement& zub, HaengeArt art) {
    switch (art) {
        case HaengeArt::Hosenhalter:
            return zub.GetHosenauszugCount();
        case HaengeArt::KrawattenGuertel:
            return zub.GetKrawattenGuertelCount();
        case HaengeArt::Hakenleiste:
            return zub.GetHakenleistenCount();
        case HaengeArt::Utensilienkorb:
            return zub.GetUtensilienKorbCount();
    }
    return 0;
}

// The second unit differs only for the tie and belt holder, which is built with 4 instead of 5;
// the other kinds ignore the flag.
void MakeHaengeTeil(TMeshData2& part, HaengeArt art, bool zweite) {
    switch (art) {
        case HaengeArt::Hosenhalter:
            MakeHosenhalter(part);
            break;
        case HaengeArt::KrawattenGuertel:
            MakeKrawattenGuertelhalter(part, zweite ? 4 : 5);
            break;
        case HaengeArt::Hakenleiste:
            MakeHakenleiste(part);
            break;
        case HaengeArt::Utensilienkorb:
            MakeUtensilienkorb(part);
            break;
    }
}

void AddHaengendes(TMeshData2& mesh, const EckMasse& m, const CZubElement& zub, Innenraum& in) {
    for (const HaengeZeile& zeile : kHaengeArten) {
        const std::int32_t n = HaengeCount(zub, zeile.art);
        if (n <= 0) continue;
        // The drop is kept even when the room test then skips the unit, while an absent kind costs
        // no height. With all four present and a start of 1900, the units hang at 1720, 1620, 1470
        // and 1220.
        in.yr -= zeile.senken;
        if (!(m.H - zeile.platz > in.yr)) continue;
        ScratchMesh part;
        MakeHaengeTeil(part, zeile.art, false);
        PlaceAndAppend(mesh, part, Place(m.W - 50, in.yr, m.S - 6, -90.0f));
        // Two units are the maximum: the first goes to the end of the second leg, the second to
        // the first leg at the same height, and a higher count adds nothing.
        if (n <= 1) continue;
        MakeHaengeTeil(part, zeile.art, true);
        PlaceAndAppend(mesh, part, Place(18, in.yr, zeile.zZweite, zeile.gierZweite, 0.0f, zeile.rollZweite));
    }
}

void AddBefestigungsleisten(TMeshData2& mesh, const EckMasse& m, const CZubElement& zub, Innenraum& in) {
    constexpr std::int32_t kHoehe = 1300;
    ScratchMesh part;
    if (const std::int32_t n = zub.GetBefestigungsleiste129Count(); n > 0) {
        in.yr = kHoehe;
        if (m.H - 250 > kHoehe) {
            // One utensil tray goes to the first strip only; the second strip needs a count of
            // two. The A4 compartment has no such split and appears on both strips.
            const std::int32_t utensil = zub.GetUtensilieenAblageCount();
            const std::uint8_t a4 = zub.GetAblagefachA4Count() > 0 ? kMitAblagefachA4 : 0;
            MakeBefestigungsleisteMitAblagen(part, m.W - 20, (utensil > 0 ? kMitUtensilienablage : 0) | a4);
            PlaceAndAppend(mesh, part, Place(16, kHoehe, 6));
            if (n > 1) {
                MakeBefestigungsleisteMitAblagen(part, m.S - 4,
                                                 (utensil >= 2 ? kMitUtensilienablage : 0) | a4);
                PlaceAndAppend(mesh, part, Place(m.W - 6, kHoehe, 4, -90.0f));
            }
        }
    }
    if (const std::int32_t n = zub.GetBefestigungsleiste40Count(); n > 0) {
        in.yr = kHoehe;
        if (m.H - 250 > kHoehe) {
            // Shared out like the utensil trays: one set of hooks serves the first strip, and the
            // second carries hooks only from a count of two.
            const std::int32_t haken = zub.GetGardrobenhakenCount();
            MakeGarderobenhaken(part, m.D2 - 40, haken > 0 ? kMitGarderobenhaken : 0);
            PlaceAndAppend(mesh, part, Place(m.W - 10, kHoehe, m.S - 6, -90.0f));
            if (n > 1) {
                MakeGarderobenhaken(part, m.D - 122, haken >= 2 ? kMitGarderobenhaken : 0);
                PlaceAndAppend(mesh, part, Place(18, kHoehe, m.D - 120, 180.0f));
            }
        }
    }
}

// The call order carries meaning. The desk comes first because it raises the floor and excludes
// later parts, the middle sides decide on the drawer block, and the block raises the floor again
// before the second leg is filled.
void AddZubehoer(TMeshData2& mesh, Begehbar& b, const CZubElement& zub) {
    Innenraum in;
    AddSchreibplatte(mesh, b, zub, in);
    AddMittelseitenPaar(mesh, b, zub, in);
    AddMittelseiten(mesh, b, zub, in);
    AddSchubkastenblock(mesh, b, zub, in);
    // Series outside group C, among them those of group A, stop here with desk, middle sides and
    // drawer block.
    if (!kGruppeC.Contains(b.m.row.Modellreihe())) return;
    AddZweiterSchenkel(mesh, b, zub, in);
    AddHaengendes(mesh, b.m, zub, in);
    AddBefestigungsleisten(mesh, b.m, zub, in);
}

// ---- Leaves and lights ---------------------------------------------------------------------------------

void AddFluegel(TMeshData2& mesh, const EckMasse& m, const CZubElement& zub) {
    const TDataElementArrayEntry& row = m.row;
    // With S = 1250 and D = 600 the front is 650 x 1.4 = 910 long, and each leaf is 910 / 2 + 10 =
    // 465 wide.
    const std::int32_t DF = DiagonaleFront(m.S, m.D);
    // The arguments are the counts from which a leaf gets its part. The left leaf asks for (2, 1)
    // and the right for (1, 2), so a single swivel holder goes right, a single mirror goes left,
    // and two of a kind serve both leaves.
    auto flags = [&](std::int32_t schwenk, std::int32_t spiegel) {
        std::uint8_t f = 0;
        if (zub.GetKrawattenhalterschwenkCount() >= schwenk) f |= kLeafTieHolder;
        if (zub.GetGardrobenhalterschwenkCount() >= schwenk) f |= kLeafSwivelHolder;
        if (zub.GetInnenspiegelCount() >= spiegel) f |= kLeafInnerMirror1330;
        return f;
    };
    SchranktuerParams leaf{
        .series = row.Modellreihe(),
        .leafTop = GetTuerhoehe(row),
        .leafWidth = DF / 2 + 10,
        .openAngle = CurrentBuild().doorOpening / 2.0f,
        .frontTexture = GetFrontTextur(row, 1),
        .leafTexture = Teil(m, 12),
        .innerTexture = Teil(m, 11),
        .bandTexture = Teil(m, 15),
        .topStripTexture = Teil(m, 18),
        .frontStyle = row.Front(),
        .frontColour = row.Farbe(),
        .carcassColour = row.Aussenfarbe(),
        .handleCode = HandleCode(0),
        .handleBase = 789,
        .leafBottom = 0,
        .innerStrip = true,
        .glassLeaf = false,
        .accessoryFlags = flags(2, 1),
    };
    ScratchMesh part;
    MakeSchranktuerLinks(part, leaf);
    PlaceAndAppend(mesh, part, Place(19.0f, 0.0f, static_cast<float>(m.D), -45.0f));
    // The right leaf reuses the left one's parameters, so each field that differs must be
    // overwritten here; everything else, such as width and opening angle, carries over.
    leaf.frontTexture = GetFrontTextur(row, 2);
    leaf.handleCode = HandleCode(row.TuerenArt() == kOhneGriffRechts ? 0 : row.Griff());
    leaf.innerStrip = false;
    leaf.accessoryFlags = flags(1, 2);
    MakeSchranktuerRechts(part, leaf);
    PlaceAndAppend(mesh, part, Place(m.S - m.D + 16, 0, m.S, -45.0f));
}

void AddBeleuchtung(TMeshData2& mesh, const EckMasse& m, const CZubElement& zub) {
    if (!zub.HasBeleuchtung()) return;
    ScratchMesh lampe;
    const std::int32_t n = MakeBeleuchtung(lampe, zub, 700, GetHeightDimension(m.HC, 7) + 16,
                                           CurrentBuild().doorOpening == 0.0f);
    if (n <= 0) return;
    // The groups sit on the diagonal at a half, at thirds or at quarters.
    const float G = static_cast<float>(m.W - m.D2);
    // The spacing is measured along x, not along the diagonal. With W = 1250 and D2 = 600, two
    // groups give g = 650 / 3, about 216.7.
    const float g = n == 1 ? G / 2.0f : n == 2 ? G / 3.0f : G / 4.0f;
    // Shifted while still unturned, so the distance runs along the front; the factor 1.4 converts
    // the x spacing into diagonal length, here about 303.
    MeshTranslateF(lampe, 1.4f * g, 0.0f, 0.0f);
    PlaceAndAppend(mesh, lampe, Place(0, m.H, m.D, -45.0f));
    const std::int32_t schritt = Rnd(g);
    // Each further group is a step from where the last one was left, hence the y of 0 and the same
    // step in x and z, which follows the 45 degree line. No more than three groups are drawn.
    for (std::int32_t k = 2; k <= std::min(n, std::int32_t{3}); ++k)
        PlaceAndAppend(mesh, lampe, Place(schritt, 0, schritt));
}

void AddLichtkegel(TMeshData2& mesh, const EckMasse& m, const TLampenPos& lampen) {
    // The cones depend on the lamp list alone, not on the lighting accessory that AddBeleuchtung
    // asks for.
    if (lampen.Anzahl < 1 || CurrentBuild().doorOpening != 0.0f) return;
    ScratchMesh kegel;
    MakeLichtkegelVorne(kegel, 700, GetHeightDimension(m.HC, 7) + 16);
    ScratchMesh kopie;
    for (std::int32_t i = 1; i <= lampen.Anzahl; ++i) {
        // Each cone starts from a fresh copy, because shifting and placing alter the mesh they
        // work on and the next entry needs the unmoved original. The list entries count from 1.
        MeshClear(kopie);
        MeshAppend(kopie, kegel);
        MeshTranslateF(kopie, static_cast<float>(lampen.Eintrag[i].Position), 0.0f, 0.0f);
        PlaceAndAppend(mesh, kopie, Place(0, m.H, m.D, -45.0f));
    }
}

void AddDistanzleisten(TMeshData2& mesh, const EckMasse& m, std::uint8_t propertys) {
    const TextureId korpus = Teil(m, 1);
    if (propertys & kPropertyDistanzLinks)
        AppendUpright(mesh, m.H, 120, 16, korpus, Place(-16, 0, m.D - 136));
    // Has to be appended before the shift for the left strip, so that the right strip moves along
    // with the unit.
    if (propertys & kPropertyDistanzRechts)
        AppendUpright(mesh, m.H, 120, 16, korpus, Place(m.S - m.D + 152, 0, m.S + 16, -90.0f));
    // The unit moves clear of the left strip; the box keeps the unit where it was planned.
    if (propertys & kPropertyDistanzLinks) MeshTranslate(mesh, 16, 0, 0);
}

}  // namespace

std::int32_t DiagonaleFront(std::int32_t S, std::int32_t D) {
    return Rnd(static_cast<double>(S - D) * 1.4);
}

void BuildBegehbarerEckschrank(TMeshData2& mesh, const TDataElementArrayEntry& original,
                               const TLampenPos& lampen, const CZubElement& zub, std::uint8_t propertys,
                               TBoundingbox& box) {
    // A local copy, so the adjustments below do not touch the caller's row.
    TDataElementArrayEntry row = original;
    // The floor-plan points are taken before the adjustment and stored from index 1. A width of
    // 1250 and a depth of 600 put the first at z = 655 and the second at x = 705.
    box.extraCount = 2;
    box.extraPoints[1] = TVector{0.0f, static_cast<float>(row.Hoehe()), static_cast<float>(row.Tiefe() + 55)};
    box.extraPoints[2] = TVector{static_cast<float>(row.Breite() - row.Tiefe() + 55),
                                 static_cast<float>(row.Hoehe()), static_cast<float>(row.Breite2())};
    if (kAnpassen.Contains(row.Modellreihe())) {
        row.SetBreite2(CheckedNarrow<std::int16_t>(row.Breite2() - 16));
        if (row.Hoehenstufe() == 1) row.SetHoehe(CheckedNarrow<std::int16_t>(row.Hoehe() - 35));
    }
    // Must come after the adjustment, as all measures, including the shelf grid, derive from the
    // reduced row.
    Begehbar b = BegehbarOf(row);

    AddKorpus(mesh, b.m);
    // Measured while the mesh holds nothing but the carcass, so interiors, open leaves, lamps and
    // distance strips do not enlarge the box.
    MeshGetBoundingbox(box, mesh);
    const std::uint8_t series = row.Modellreihe();
    // Not an alternative to the next test: a group A series gets its fixed interior and then also
    // passes through AddZubehoer, while group B skips that step.
    if (kGruppeA.Contains(series)) AddGruppeA(mesh, b);
    if (kGruppeB.Contains(series))
        AddGruppeB(mesh, b, zub);
    else
        AddZubehoer(mesh, b, zub);

    if (CurrentBuild().doorsShown && row.TuerenAnzahl() == kTuerenArtZweiFluegel) AddFluegel(mesh, b.m, zub);
    AddBeleuchtung(mesh, b.m, zub);
    AddLichtkegel(mesh, b.m, lampen);
    // Stays last, since the left strip shifts everything built so far, and a part appended later
    // would miss that shift.
    AddDistanzleisten(mesh, b.m, propertys);
}

}  // namespace kv
