// The Tesk3 interior pieces, each assembled from boxes, boards, rods and pictures; where the general
// wardrobe interiors already have the same piece, the Tesk3 builder is that piece.
#include "seriesmesh/tesk3/interior/tesk3_einbauten.h"

#include <initializer_list>
#include <vector>

#include "base/checked.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/interior/accessory_builders.h"
#include "mesh/interior/shelf_builders.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"

namespace kv {

namespace {

// Callers widen the first operand to 64 bits, so the arithmetic is exact and only the finished
// value is narrowed to a mesh coordinate.
std::int32_t Sum(std::int64_t v) {
    return CheckedNarrow<std::int32_t>(v);
}

// The trim decor of the interior board ("texline_dunkel.bmp").
TextureId Aufleistung() {
    return EdgeTextureTable[26];
}

// A picture w x d lying on the floor plane, stood up (nick -90) and moved.
void StehendesBild(TMeshData2& mesh, std::int32_t w, std::int32_t d, TextureId texture, const Place& at) {
    ScratchMesh bild;
    MeshAddRectXZ(bild, w, d, 1.0f, 1.0f, texture);
    // The picture is tipped in its own frame first, so its depth d becomes height above y = 0 and
    // the angles in `at` apply to an already upright picture.
    MeshTransform(bild, 0, 0, 0, 0.0f, -90.0f, 0.0f);
    PlaceAndAppend(mesh, bild, at);
}

}  // namespace

// ---- Boards ----------------------------------------------------------------------------------------------

void MakeTesk3Fachboden(TMeshData2& mesh, std::int32_t w, std::int32_t d, std::int32_t t,
                        std::int32_t edgeKind, TextureId texture) {
    // Clearing before the switch is what leaves an empty mesh for a kind without a case, such as
    // 2.
    MeshClear(mesh);
    // w8 serves twice: as the board's width beside one strip and as the x of a strip at the right
    // end. With w = 984 it is 976, so that strip covers 976 to 984.
    const std::int32_t w8 = Sum(std::int64_t{w} - 8);
    // Board and strips all start at y = 0, so the extra 16 stands above the board: t = 22 gives
    // strips 38 high.
    const std::int32_t t16 = Sum(std::int64_t{t} + 16);
    switch (edgeKind) {
        case 0:
            AppendBox(mesh, w8, d, t, texture, Place(8, 0, 0));
            AppendBox(mesh, 8, d, t16, Aluminium());
            break;
        case 1:
            AppendBox(mesh, w8, d, t, texture);
            AppendBox(mesh, 8, d, t16, Aluminium(), Place(w8, 0, 0));
            break;
        case 3:
            AppendBox(mesh, Sum(std::int64_t{w} - 16), d, t, texture, Place(8, 0, 0));
            AppendBox(mesh, 8, d, t, texture);
            AppendBox(mesh, 8, d, t, texture, Place(w8, 0, 0));
            break;
        case 4: {
            // The front strip starts at z = d8 and x = 8 because the left strip keeps the full
            // depth d and already fills the corner.
            const std::int32_t d8 = Sum(std::int64_t{d} - 8);
            AppendBox(mesh, w8, d8, t, texture, Place(8, 0, 0));
            AppendBox(mesh, 8, d, t16, Aluminium());
            AppendBox(mesh, w8, 8, t16, Aluminium(), Place(8, 0, d8));
            break;
        }
        default:
            break;
    }
}

void MakeTesk3Auszugsboden(TMeshData2& mesh, std::int32_t w, std::int32_t d, TextureId texture) {
    MeshClear(mesh);
    AppendBox(mesh, w, d, 22, texture);
    // Built lying down, then tipped by 90 degrees: its 80 depth hangs from y = 50 to -30, and its
    // 16 thickness lies in front of the board, from z = d to d + 16.
    AppendBox(mesh, w, 80, 16, Aufleistung(), Place(0, 50, d, 0.0f, 90.0f));
    // The side rails stand on the board, so their y of 22 must follow the board thickness above.
    AppendUpright(mesh, 50, d, 16, Aufleistung(), Place(0, 22, 0));
    AppendUpright(mesh, 50, d, 16, Aufleistung(), Place(Sum(std::int64_t{w} - 16), 22, 0));
}

void MakeTesk3Glasfachboden(TMeshData2& mesh, std::int32_t w, std::int32_t d) {
    MeshClear(mesh);
    AppendBox(mesh, w, d, 16, GlasTexture, Place(0, -168, 0));
    MeshSetAllGlass(mesh);
}

void MakeTesk3Gitterboden(TMeshData2& mesh, std::int32_t w, std::int32_t d) {
    MeshClear(mesh);
    AppendGitterbodenFlaechen(mesh, w, d);
    // The tilt turns about the x axis through the origin, so the edge at z = 0 stays put and the
    // other sinks, by about 171 at d = 500.
    MeshTransform(mesh, 0, 0, 0, 0.0f, 20.0f, 0.0f);
}

// ---- Rails, lift, TV fittings
// -------------------------------------------------------------------------------

void MakeTesk3Kleiderlift(TMeshData2& mesh, std::int32_t width, std::int32_t height) {
    MakeKleiderlift(mesh, width, height, SchwarzGlattTexture);
}

void MakeTesk3RegalSetTv(TMeshData2& mesh, std::int32_t width) {
    MeshClear(mesh);
    const std::int32_t w = Sum(std::int64_t{width} - 16);
    for (const std::int32_t y : {100, 350, 600, 850})
        AppendBox(mesh, w, 150, 16, Aufleistung(), Place(0, y, -150));
    // From y = 100 the panel reaches 860, which is inside the top board (850 to 866), so it joins
    // all four boards. The 75 is half its width of 150.
    AppendUpright(mesh, 760, 16, 150, Aufleistung(), Place(Sum(std::int64_t{width} / 2 - 75), 100, -16));
}

void MakeTesk3TVHalterung(TMeshData2& mesh, std::int32_t width) {
    MeshClear(mesh);
    const TextureId schwarz = ColourTexture(23);
    // All x positions below are offsets from this centre line; an odd width is rounded down when
    // halved.
    const std::int64_t c = width / 2;
    const auto x = [&](std::int64_t d) { return Sum(c + d); };
    AppendUpright(mesh, 200, 16, 200, schwarz, Place(x(-100), 600, 0));
    AppendCylinder(mesh, 100, 15, 8, Aluminium(), Place(x(-50), 700, 100, 70.0f, 0.0f, -90.0f));
    AppendCylinder(mesh, 100, 15, 8, Aluminium(), Place(x(-70), 700, 95, -20.0f, 0.0f, -90.0f));
    // The frame is centred 30 to the right of c: its outer uprights span c - 100 to c + 160 and
    // its cross bars c - 120 to c + 180. The middle upright and the block must be moved along with
    // them.
    AppendUpright(mesh, 300, 16, 20, schwarz, Place(x(-100), 560, 140));
    AppendUpright(mesh, 300, 16, 20, schwarz, Place(x(140), 560, 140));
    AppendUpright(mesh, 240, 16, 20, schwarz, Place(x(30), 580, 140));
    AppendBox(mesh, 300, 16, 20, schwarz, Place(x(-120), 580, 140));
    AppendBox(mesh, 300, 16, 20, schwarz, Place(x(-120), 800, 140));
    AppendBox(mesh, 20, 40, 40, schwarz, Place(x(20), 675, 140));
}

// ---- Drawer insert, half division, rotating basket
// ---------------------------------------------------------

void MakeTesk3Einteilung(TMeshData2& mesh, std::int32_t railLength, std::int32_t depth, std::int32_t height,
                         std::uint8_t /*colour*/, const TTesk3Zubehoer& row) {
    const std::uint8_t art = row.Beschreibung();
    // This return comes before MeshClear, so an unlisted description keeps whatever the mesh
    // holds. Innen::Schubkasten clears its scratch piece beforehand and so gets an empty one.
    if (art != 46 && art != 64 && art != 65 && art != 75 && art != 66) return;
    MeshClear(mesh);
    // A row width of 100 gives W = 1000 and halb = 500; the drawer front fills the half from halb
    // onwards, while the inner boards mostly lie to the left of it.
    const std::int32_t W = Sum(std::int64_t{row.BreiteN()} * 10);
    const std::int32_t halb = W / 2;
    const std::int32_t D = depth;
    const TextureId C = ColourTexture(row.Farbe());
    const TextureId texline = ColourTexture(26);
    const TextureId grau = ColourTexture(18);
    const bool fest = art == 46 || art == 64;  // the 450-high inserts
    // hs is the height of the middle side and the y of the top board, whereas hf is the height of
    // the drawer front alone; they differ for 65 and 75.
    const std::int32_t hs = fest ? 450 : height;
    const TextureId seite = art == 46 ? texline : C;
    std::int32_t hf = 0;
    std::vector<std::int32_t> fugen, griffe;
    // Whole-number division: a height of 1000 gives 333 and 200. Only 65 and 75 use the thirds,
    // only 66 the fifths.
    const std::int32_t drittel = height / 3, fuenftel = height / 5;
    switch (art) {
        case 46:
            hf = 450;
            // Each handle lies 100 below the upper edge of its drawer: the joints at 150 and 300
            // and the top at 450 give 50, 200 and 350. The other descriptions follow the same
            // rule.
            fugen = {150, 300};
            griffe = {50, 200, 350};
            AppendBox(mesh, halb - 32, D, 22, texline, Place(0, 225, 0));
            break;
        case 64:
            hf = 450;
            fugen = {225};
            griffe = {125, 350};
            break;
        case 66:
            hf = height;
            // Five drawers need four joints but five handles, hence the inner test. At height 1000
            // the joints are at 200 to 800 and the handles at 100 to 900.
            for (std::int32_t k = 1; k <= 5; ++k) {
                if (k <= 4) fugen.push_back(Sum(std::int64_t{k} * fuenftel));
                griffe.push_back(Sum(std::int64_t{k} * fuenftel - 100));
            }
            AppendRail(mesh, railLength, Place(0, Sum(std::int64_t{height} - 100), D / 2));
            break;
        default:  // 65, 75
            // The joints, the handles and the board at 500 are fixed and suit a front 500 high,
            // which is what the height of 1000 passed by Innen::Schubkasten gives. Another height
            // changes hf but not them.
            hf = height / 2;
            fugen = {167, 334};
            griffe = {67, 234, 401};
            AppendBox(mesh, halb - 32, D, 22, C, Place(0, drittel, 0));
            AppendBox(mesh, halb - 32, D, 22, C, Place(0, Sum(2 * std::int64_t{drittel}), 0));
            AppendBox(mesh, halb - 32, D, 22, C, Place(halb, 500, 0));
            break;
    }
    AppendUpright(mesh, hs, D, 16, seite, Place(halb - 32, 0, 0));
    AppendBox(mesh, W - 32, D, 22, seite, Place(0, hs, 0));
    AppendUpright(mesh, hf, halb - 16, 22, TexlineHellTexture,
                  Place(halb, 0, Sum(std::int64_t{D} + 5), 90.0f));
    // Joints and handles sit 5 further forward than the front panel, so they show on it instead of
    // being hidden inside.
    const std::int32_t vorne = Sum(std::int64_t{D} + 10);
    for (const std::int32_t y : fugen)
        AppendUpright(mesh, 10, halb - 16, 22, grau, Place(halb, y, vorne, 90.0f));
    // Two thirds of W, multiplied before dividing to keep precision: a row width of 100 gives 666.
    const std::int32_t griffX = Sum(std::int64_t{row.BreiteN()} * 20 / 3);
    for (const std::int32_t y : griffe)
        AppendUpright(mesh, 10, railLength / 4 - 16, 10, grau, Place(griffX, y, vorne, 90.0f));
}

void MakeTesk3Einteilung12(TMeshData2& mesh, std::int32_t w, std::int32_t d, std::int32_t h,
                           std::uint8_t colour) {
    MakeStangeUndBoeden(mesh, w, d, h, ColourTexture(colour));
}

void MakeTesk3Drehteller(TMeshData2& mesh, std::int32_t r, std::int32_t /*height*/, std::int32_t n) {
    MakeRundschale(mesh, r, 20, SegmentCount(n), Aluminium(), true);
}

void MakeTesk3Drehkorb(TMeshData2& mesh, std::int32_t h, std::int32_t carousels, std::int32_t baskets) {
    MeshClear(mesh);
    const std::int32_t oben = Sum(std::int64_t{h} - 350);
    AppendDrehkreuz(mesh, oben, 10);
    AppendCylinder(mesh, 30, 30, 8, Aluminium(), Place(0, Sum(std::int64_t{h} - 355), 0));
    // Further crosses and the trays, one per 300 lower, while they stay above the floor.
    ScratchMesh teil;
    AppendDrehkreuz(teil, oben, 10);
    // Counting starts at 2 because the first cross is already in the mesh. The scratch piece keeps
    // its shift, so each pass drops it a further 300. With h = 1000 the levels are 650, 350 and
    // 50, and a fourth carousel is left out.
    for (std::int32_t k = 2; k <= carousels && std::int64_t{oben} - 300 * std::int64_t{k - 1} > 0; ++k) {
        MeshTranslate(teil, 0, -300, 0);
        MeshAppend(mesh, teil);
    }
    MakeTesk3Drehteller(teil, 250, 100, 32);
    // The scratch piece now holds a new tray at its own origin, so it has to be lifted to the
    // first level again.
    MeshTranslate(teil, 0, oben, 0);
    // Here the first piece is tested too: with h of 350 or less there is no tray, although the
    // first cross is still built.
    for (std::int32_t k = 1; k <= baskets && std::int64_t{oben} - 300 * std::int64_t{k - 1} > 0; ++k) {
        if (k > 1) MeshTranslate(teil, 0, -300, 0);
        MeshAppend(mesh, teil);
    }
    AppendCylinder(mesh, h, 20, 8, Aluminium());
}

// ---- Pull-outs
// ---------------------------------------------------------------------------------------------

void MakeTesk3Hosenauszug(TMeshData2& mesh, std::int32_t w, std::int32_t d) {
    MeshClear(mesh);
    // 32 is left free at either end of the depth. Side bars and rods share this length and start
    // at z = 32, where the cross bar ends, so they must change together.
    const std::int32_t lang = Sum(std::int64_t{d} - 64);
    AppendBox(mesh, w, 32, 15, Aluminium());
    AppendBox(mesh, 32, lang, 15, Aluminium(), Place(0, 0, 32));
    AppendBox(mesh, 32, lang, 15, Aluminium(), Place(Sum(std::int64_t{w} - 32), 0, 32));
    // The rods run from the bar toward the front.
    for (std::int64_t k = 1; k <= 7; ++k)
        AppendCylinder(mesh, lang, 11, 8, ChromTexture, Place(Sum(k * w / 8), 15, 32, 0.0f, 90.0f));
}

void MakeTesk3HosenauszugMitFachboden(TMeshData2& mesh, std::int32_t w, std::int32_t d) {
    // The order matters: the frame builder clears the mesh, and the shift must come before the
    // board is added or the board would sink too. The rods then reach up to -174, just under the
    // board's lower face at -168.
    MakeTesk3Hosenauszug(mesh, w, d);
    MeshTranslate(mesh, 0, -200, 0);
    AppendBox(mesh, w, Sum(std::int64_t{d} - 64), 16, Aufleistung(), Place(0, -168, 32));
}

// ---- Holders and pictures
// ------------------------------------------------------------------------------------

void MakeTesk3Kleiderbuegelhalter(TMeshData2& mesh) {
    MeshClear(mesh);
    AppendUpright(mesh, 10, 310, 20, Aluminium(), Place(-10, -10, -310));
    // The pins rise 25 from y = -35 and so end at the bar's underside, y = -10. The rod below runs
    // between them, from z = -10 to -300.
    AppendCylinder(mesh, 25, 4, 6, Aluminium(), Place(0, -35, -10));
    AppendCylinder(mesh, 25, 4, 6, Aluminium(), Place(0, -35, -300));
    AppendCylinder(mesh, 290, 4, 8, Aluminium(), Place(0, -31, -10, 0.0f, -90.0f));
}

void PlaceTesk3Kleiderbuegelhalter(TMeshData2& mesh, std::int32_t count, std::int32_t width, std::int32_t z) {
    ScratchMesh halter;
    // The mesh is not cleared, so the shelf can already be in it. Two holders under a width of 984
    // land at x = 328 and 656; a count of 0 or less adds nothing.
    for (std::int64_t k = 1; k <= count; ++k) {
        MakeTesk3Kleiderbuegelhalter(halter);
        PlaceAndAppend(mesh, halter, Place(Sum(k * width / (std::int64_t{count} + 1)), 0, z));
    }
}

void MakeTesk3GarderobenhalterGross(TMeshData2& mesh) {
    MeshClear(mesh);
    const TextureId alu = Aluminium();
    AppendCylinder(mesh, 4, 40, 16, alu, Place(0, 100, 1000, 0.0f, 90.0f));
    AppendCylinder(mesh, 50, 11, 8, alu, Place(0, 100, 1000, 0.0f, -90.0f));
    AppendCylinder(mesh, 1620, 11, 8, alu, Place(-54, 0, 0));
    // Starting at z = -140, the 280 long arm is centred on the pole's z = 0.
    AppendCylinder(mesh, 280, 11, 8, alu, Place(-50, 1600, -140, 0.0f, 90.0f));
    ScratchMesh bogen;
    MeshMakeBentTube(bogen, 70.0f, 180.0f, SweepSteps(8), 11.0f, SegmentCount(8), alu);
    PlaceAndAppend(mesh, bogen, Place(-330, 1530, 0, 0.0f, 90.0f, 180.0f));
}

void MakeTesk3InnenspiegelAusziehbar(TMeshData2& mesh) {
    MeshClear(mesh);
    StehendesBild(mesh, 450, 10, ChromTexture, Place(0, 500, 0));
    StehendesBild(mesh, 450, 10, ChromTexture, Place(40, -20, 800));
    // The 1200 becomes height, so the mirror spans y = 50 to 1250. The standard layout lowers its
    // L cursor by 1200 before placing this piece.
    StehendesBild(mesh, 250, 1200, SpiegelTexture, Place(40, 50, -30));
}

// The general pull-out pictures stand their fronts at the depth they are given (less their own offset).
void MakeTesk3Waeschekorb(TMeshData2& mesh) {
    // The split layout turns this basket by 180 degrees and sets it at z = 400, which relies on
    // the front standing near 400; changing the 650 would shift the turned basket the opposite
    // way.
    MakeWaeschekorb(mesh, 0, 650);
}

void MakeTesk3SeitlicherAuszug(TMeshData2& mesh) {
    MakeSeitlicherAuszug(mesh, 0, 640);
}

void MakeTesk3KoerbeAuszug(TMeshData2& mesh) {
    MakeKoerbeAuszug(mesh, 0, 400);
}

}  // namespace kv
