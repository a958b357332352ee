// Handle builders of door leaves and fronts, and the handle height on a hinged leaf.
#include "mesh/handle_builders.h"

#include <algorithm>

#include "base/checked.h"
#include "mesh/mesh_parts.h"
#include "mesh/mesh_primitives.h"
#include "mesh/mesh_profiles.h"
#include "mesh/scratch_mesh.h"
#include "mesh/texture_tables.h"

namespace kv {

namespace {

// Colour codes of the decors the handles use by number.
constexpr int kAlpinweiss = 2;
// The values are row numbers for ColourTexture, so changing one recolours each handle that uses
// it; kAluminium alone reaches nearly all the builders below through Aluminium().
constexpr int kAluminium = 3;  // "alugebuerstet.bmp": the metal of all fittings
constexpr int kArtisan = 12;
constexpr int kGraphit = 16;

// The texture is looked up at each call, when a handle is being built, and not once at program
// start, so no handle depends on a value fetched before the tables are ready.
TextureId Aluminium() {
    return ColourTexture(kAluminium);
}

// The side move of a finished handle: whenSet for Side::Right, whenClear for Side::Left.
void MoveToSide(TMeshData2& result, Side side, std::int32_t whenSet, std::int32_t whenClear) {
    // Only x changes, and the whole mesh moves at once. Callers therefore use this as their last
    // step: a part appended afterwards would stay at the unshifted place. With -30 and 25, a right
    // handle goes 30 toward -x and a left one 25 toward +x.
    MeshTranslate(result, side == Side::Right ? whenSet : whenClear, 0, 0);
}

// ---- Shapes shared by several handles -----------------------------------------------------------------

// Feet 5 x 15 x 15 at y 1 and 199 and the bowed 215 bar, all aluminium.
void BuildGriff215Bogen(TMeshData2& result) {
    // The shape is left at its origin, without a side move, because the upright and the crosswise
    // handle both start from it and each applies its own final placement.
    MeshClear(result);
    AppendBox(result, 5, 15, 15, Aluminium(), Place(0, 1, 0));
    AppendBox(result, 5, 15, 15, Aluminium(), Place(0, 199, 0));
    // The bowed bar is made in a mesh of its own and then appended, which keeps its construction
    // apart from the feet already standing in the result.
    ScratchMesh bar;
    MeshMakeBowedBox(bar, 215, 5, 15, 5, 5, -22, 12, SegmentCount(7), Aluminium());
    MeshAppend(result, bar);
}

// The plate 5 x 15 x 210 and the bar of two 25 long ends around a 165 middle piece at z 16.
void BuildGriff215Farbe(TMeshData2& result, TextureId plate, TextureId ends, TextureId middle) {
    MeshClear(result);
    AppendBox(result, 5, 15, 210, plate);
    // The three pieces meet without a gap: 0..25, 25..190 and 190..215. A change to one length
    // must be carried into the y of the pieces above it. The plate behind them is 210 high, 5
    // shorter than the bar.
    AppendUpright(result, 25, 10, 20, ends, Place(0, 0, 16));
    AppendUpright(result, 165, 10, 20, middle, Place(0, 25, 16));
    AppendUpright(result, 25, 10, 20, ends, Place(0, 190, 16));
}

// The two-material 215 handle laid crosswise.
void BuildGriff215Quer(TMeshData2& result, TextureId plate, TextureId ends, TextureId middle) {
    // This starts from the unmoved shape, not from MakeGriff215Farbe, whose side move would be
    // turned along with the handle and put it off centre.
    BuildGriff215Farbe(result, plate, ends, middle);
    // The quarter turn lays the height along x. 105 is half of the 210 plate, so the plate ends up
    // centred on x 0 while the 215 bar runs from -110 to 105. The shift of -20 equals the bar's
    // width and brings the bar to y -20..0.
    MeshTransformF(result, 105.0f, -20.0f, 0.0f, 0.0f, 0.0f, 90.0f);
}

// The arc and its base; the arc leans toward the handle's side.
void BuildBogengriff(TMeshData2& result, Side side, TextureId arc, TextureId base) {
    MeshClear(result);
    MeshExtrudeProfile(result, 2, 48, 8, -8, SegmentCount(5), 200, arc);
    // Only the first angle depends on the side: -135 and -45 lie 45 to either side of -90, which
    // makes the two arcs lean opposite ways. The turn has to come before the base is appended,
    // since it acts on everything in the mesh and would tip the base over too.
    MeshTransform(result, 3, 200, 0, side == Side::Right ? -135.0f : -45.0f, 90.0f, 0.0f);
    // The base is 18 deep and starts at z -16, so it covers a 16 thick board's edge and stands 2
    // proud of the face at z 0.
    AppendUpright(result, 200, 18, 2, base, Place(0, 0, -16));
}

// The texture of the round-rod door handles by code; no texture (no handle) for other codes.
TextureId RoundRodTexture(HandleCode code, bool withAluminiumRods) {
    // Callers test the result as a condition and build nothing for kNoTexture, so a new rod colour
    // needs only a new case here. The flag exists because codes 53 to 55 are valid for the 900
    // handle but give no 250 handle.
    switch (code.value) {
        case 34:
        case 47:
        case 76:
            return ColourTexture(kAlpinweiss);
        case 36:
        case 37:
        case 48:
        case 75:
            return ColourTexture(kGraphit);
        case 53:
        case 54:
        case 55:
            return withAluminiumRods ? Aluminium() : kNoTexture;
        default:
            return kNoTexture;
    }
}

// Feet 5 x 30 x 15 at y 25 and feetTop and a rod of radius 10 at z 40, moved -40/+25.
void BuildRoundRodHandle(TMeshData2& result, Side side, std::int32_t rodLength, std::int32_t feetTop,
                         TextureId texture) {
    MeshClear(result);
    // The feet are 30 deep and the rod of radius 10 is centred at z 40, so its back touches their
    // fronts at z 30. Changing the radius or the depth alone opens a gap or sinks the rod into the
    // feet. Both callers pass a feetTop 25 below the rod length: 875 for 900, 275 for 300.
    AppendBox(result, 5, 30, 15, texture, Place(0, 25, 0));
    AppendBox(result, 5, 30, 15, texture, Place(0, feetTop, 0));
    AppendCylinder(result, rodLength, 10, 8, texture, Place(0, 0, 40));
    MoveToSide(result, side, -40, 25);
}

}  // namespace

// ---- Upright handles ----------------------------------------------------------------------------------

void MakeGriff215(TMeshData2& result, Side side) {
    MeshClear(result);
    AppendBox(result, 12, 20, 15, Aluminium());
    // The upper foot is 15 high and ends at 215, flush with the bar's top. The feet are 20 deep,
    // which is where the bar begins in z.
    AppendBox(result, 12, 20, 15, Aluminium(), Place(0, 200, 0));
    AppendUpright(result, 215, 12, 12, Aluminium(), Place(0, 0, 20));
    MoveToSide(result, side, -30, 25);
}

void MakeGriff215Flach(TMeshData2& result, Side side) {
    MeshClear(result);
    AppendBox(result, 5, 15, 210, Aluminium());
    AppendUpright(result, 215, 5, 20, Aluminium(), Place(0, 0, 16));
    MoveToSide(result, side, -30, 25);
}

void MakeGriff215Bogen(TMeshData2& result, Side side) {
    BuildGriff215Bogen(result);
    MoveToSide(result, side, -30, 25);
}

void MakeGriff215Farbe(TMeshData2& result, Side side, std::uint8_t colour) {
    const TextureId decor = ColourTexture(colour);
    BuildGriff215Farbe(result, decor, Aluminium(), decor);
    MoveToSide(result, side, -30, 25);
}

void MakeGriff250(TMeshData2& result, Side side) {
    MeshClear(result);
    AppendBox(result, 10, 20, 10, Aluminium());
    AppendBox(result, 10, 20, 10, Aluminium(), Place(0, 235, 0));
    AppendUpright(result, 250, 10, 10, Aluminium(), Place(0, 0, 20));
    MoveToSide(result, side, -30, 25);
}

void MakeGriff430(TMeshData2& result, Side side) {
    MeshClear(result);
    AppendBox(result, 5, 40, 15, Aluminium());
    // 415 plus the foot's height of 15 gives the bar's 430, and the depth of 40 reaches the bar at
    // z 40. A different length needs the upper foot moved with it.
    AppendBox(result, 5, 40, 15, Aluminium(), Place(0, 415, 0));
    AppendUpright(result, 430, 5, 5, Aluminium(), Place(0, 0, 40));
    MoveToSide(result, side, -30, 25);
}

void MakeStangengriff900(TMeshData2& result, Side side) {
    MeshClear(result);
    // The supports are 4 thick and start at x -2, which centres them on the rod's axis at x 0.
    // They are 40 deep and so reach that axis at z 40, leaving no gap behind the rod of radius 6.
    AppendUpright(result, 700, 40, 4, Aluminium(), Place(-2, 0, 0));
    AppendUpright(result, 25, 40, 4, Aluminium(), Place(-2, 875, 0));
    AppendCylinder(result, 900, 6, 8, Aluminium(), Place(0, 0, 40));
    MoveToSide(result, side, -25, 25);
}

// ---- Crosswise handles --------------------------------------------------------------------------------

void MakeGriff215BogenQuer(TMeshData2& result, Side /*side*/) {
    BuildGriff215Bogen(result);
    // 107.5 is half of the 215 bar, so the turned handle is centred on x 0. That is why the side
    // has no influence here.
    MeshTransformF(result, 107.5f, 0.0f, 0.0f, 0.0f, 0.0f, 90.0f);
}

void MakeGriff215FarbeQuer(TMeshData2& result, Side /*side*/, TextureId texture) {
    BuildGriff215Quer(result, texture, Aluminium(), texture);
}

void MakeGriff215AluQuer(TMeshData2& result, Side /*side*/) {
    BuildGriff215Quer(result, Aluminium(), Aluminium(), Aluminium());
}

void MakeGriff215ChromQuer(TMeshData2& result, Side /*side*/) {
    BuildGriff215Quer(result, ChromTexture, ChromTexture, ChromTexture);
}

void MakeGriff215SchwarzQuer(TMeshData2& result, Side /*side*/) {
    BuildGriff215Quer(result, SchwarzTexture, SchwarzTexture, SchwarzTexture);
}

void MakeGriff115Quer(TMeshData2& result) {
    MeshClear(result);
    AppendUpright(result, 115, 5, 5, Aluminium(), Place(0, 0, 20));
    AppendBox(result, 5, 20, 15, Aluminium());
    AppendBox(result, 5, 20, 15, Aluminium(), Place(0, 100, 0));
    // The parts are placed as for an upright handle and turned together at the end. 57.5 is half
    // of 115, which centres the bar on x 0.
    MeshTransformF(result, 57.5f, -2.0f, 0.0f, 0.0f, 0.0f, 90.0f);
}

void MakeGriff250Quer(TMeshData2& result) {
    MeshClear(result);
    AppendUpright(result, 250, 10, 10, Aluminium(), Place(0, 0, 20));
    AppendBox(result, 10, 20, 10, Aluminium());
    AppendBox(result, 10, 20, 10, Aluminium(), Place(0, 235, 0));
    MeshTransformF(result, 125.0f, -2.0f, 0.0f, 0.0f, 0.0f, 90.0f);
}

// ---- Arched handles -----------------------------------------------------------------------------------

void MakeBogengriff(TMeshData2& result, Side side, HandleCode code) {
    TextureId texture;
    switch (code.value) {
        case 7:  // the same aluminium arch as code 8
        case 8:
            texture = Aluminium();
            break;
        case 56:
            texture = ColourTexture(kArtisan);
            break;
        default:
            // An unknown code still clears the mesh, so the caller gets an empty handle and not
            // the contents of an earlier build.
            MeshClear(result);
            return;
    }
    BuildBogengriff(result, side, texture, texture);
}

void MakeBogengriffChrom(TMeshData2& result, Side side) {
    BuildBogengriff(result, side, ChromTexture, ChromTexture);
}

void MakeBogengriffStandard(TMeshData2& result, Side side) {
    BuildBogengriff(result, side, Aluminium(), Aluminium());
}

void MakeBogengriffStandardChrom(TMeshData2& result, Side side) {
    BuildBogengriff(result, side, ChromTexture, Aluminium());
}

void MakeBogengriffQuer(TMeshData2& result) {
    // Code 8 selects the aluminium arch, and the side is fixed to Right because it decides the
    // lean of the arc that the following turns start from.
    MakeBogengriff(result, Side::Right, HandleCode(8));
    // The two turns stay separate calls because turns about different axes cannot be swapped: the
    // second one, with its shift, acts on the arch as the first has left it.
    MeshTransform(result, 0, 0, 0, 0.0f, -90.0f, 0.0f);
    MeshTransform(result, 0, 0, 100, 0.0f, 0.0f, 90.0f);
}

// ---- Door handles -------------------------------------------------------------------------------------

void MakeTuergriff900(TMeshData2& result, Side side, HandleCode code) {
    // Clearing first means that a code matched neither by the switch nor by RoundRodTexture leaves
    // an empty mesh.
    MeshClear(result);
    switch (code.value) {
        case 26:
        case 27:
        case 43:
            AppendBox(result, 5, 15, 900, Aluminium());
            AppendUpright(result, 900, 5, 20, Aluminium(), Place(0, 0, 16));
            MoveToSide(result, side, -30, 25);
            return;
        case 44:
            AppendBox(result, 5, 15, 900, Aluminium());
            AppendUpright(result, 25, 10, 20, Aluminium(), Place(0, 0, 16));
            AppendUpright(result, 900, 10, 20, Aluminium(), Place(0, 25, 16));
            AppendUpright(result, 25, 10, 20, Aluminium(), Place(0, 900, 16));
            MoveToSide(result, side, -30, 25);
            return;
        default:
            break;
    }
    // Codes that get here are the round rods. 26, 27, 43 and 44 have already returned with a flat
    // bar on a plate.
    const TextureId texture = RoundRodTexture(code, true);
    if (texture) BuildRoundRodHandle(result, side, 900, 875, texture);
}

void MakeTuergriff250(TMeshData2& result, Side side, HandleCode code) {
    MeshClear(result);
    // Codes 26 and 27 are aluminium round rods at this size, unlike the flat bars they give in
    // MakeTuergriff900. Codes 43, 44 and 53 to 55 find no texture here and leave the mesh empty.
    const TextureId texture =
        code.value == 26 || code.value == 27 ? Aluminium() : RoundRodTexture(code, false);
    if (texture) BuildRoundRodHandle(result, side, 300, 275, texture);
}

// ---- Strips and knobs ---------------------------------------------------------------------------------

void MakeGriffleiste(TMeshData2& result, std::int32_t length, TextureId texture) {
    MeshClear(result);
    AppendBox(result, length, 40, 4, texture);
    // The lip hangs from the front edge of the strip: it spans z 36..40, ending flush with the 40
    // deep strip, and y -8..0, directly below it.
    AppendBox(result, length, 4, 8, texture, Place(0, -8, 36));
}

void MakeKnopf(TMeshData2& result) {
    MeshClear(result);
    AppendCylinder(result, 1, 18, 10, Aluminium());
    AppendCylinder(result, 10, 4, 6, Aluminium(), Place(0, 1, -2));
    // The head is a disc turned on its edge. The shift of 3 is half its thickness of 6 and centres
    // it on the neck, and with radius 18 around y 28 it starts at y 10, just inside the neck's end
    // at y 11.
    AppendCylinder(result, 6, 18, 10, Aluminium(), Place(3, 28, 0, 0.0f, 0.0f, 90.0f));
    MeshTransform(result, 0, 0, 0, 0.0f, 90.0f, 0.0f);
}

// ---- Handle height ------------------------------------------------------------------------------------

std::int32_t GetGriffPosition(HandleCode code, std::int32_t leafTop, std::int32_t base) {
    // Cases with a height limit return -1 when the leaf is too low, as unknown codes do, so
    // callers must test for -1 before placing a handle. Those limits also keep plain terms such as
    // a - 25 from overflowing. Nothing here bounds b, so sums and differences on it use the
    // checked helpers.
    const std::int32_t a = leafTop, b = base;
    switch (code.value) {
        case 0:
            // The handle goes 100 above the base but stays at least 25 below the leaf's top: with
            // a = 1000, b = 800 gives 900, while b = 950 gives 975 and not 1050.
            if (a > 50) return std::min(CheckedAdd(b, 100), a - 25);
            return -1;
        case 2:
            if (a > 50) return CheckedAdd(b, 150) < a - 25 ? CheckedSub(b, 50) : a - 25;
            return -1;
        case 3:
            if (a > 245) return b < a - 225 ? CheckedSub(b, 200) : a - 225;
            return -1;
        case 4:
            // The cap follows the leaf at 200 above its middle, with the half rounded down: a =
            // 1000 allows at most 700, a = 901 at most 650.
            if (a > 245) return std::min(b, a / 2 + 200);
            return -1;
        case 6:
            // The limit of 490 keeps a - 450 above 40. For a = 1000 a base of 700 is lowered to
            // 550.
            if (a > 490) return std::min(b, a - 450);
            return -1;
        case 7:
        case 49:
        case 50:
        case 56:
            if (a > 490) return std::min(b, 730);
            return -1;
        case 8:
        case 9:
            // These two codes have no height limit: leafTop is not read and -1 is not used to
            // reject a low leaf.
            return CheckedAdd(b, 100);
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
        case 16:
        case 17:
        case 18:
        case 45:
        case 46:
        case 51:
        case 52:
            if (a > 345) return std::min(b, 730);
            return -1;
        case 20:
        case 22:
        case 25:
        case 37:
        case 47:
        case 48:
        case 53:
        case 54:
        case 55:
        case 75:
        case 76:
            // The height is fixed and the base plays no part. The comparison is strict, so a leaf
            // top of exactly 900 still gives -1.
            if (a > 900) return 60;
            return -1;
        case 26:
        case 27:
        case 43:
        case 44:
            if (a > 100) return 100;
            return -1;
        case 29:
        case 30:
        case 31:
        case 39:
        case 40:
        case 41:
        case 42:
        case 59:
        case 60:
        case 61:
        case 62:
        case 64:
        case 65:
        case 73:
        case 74:
        case 78:
        case 79:
        case 80:
        case 81:
            if (a > 345) return b < 900 ? CheckedAdd(b, 90) : 900;
            return -1;
        case 38:
            if (a > 345) return std::min(b, 900);
            return -1;
        default:
            return -1;
    }
}

}  // namespace kv
