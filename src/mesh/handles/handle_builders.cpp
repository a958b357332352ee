// Handle builders of door leaves and fronts, and the handle height on a hinged leaf.
#include "mesh/handles/handle_builders.h"

#include <algorithm>

#include "base/checked.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/handles/handle_table.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"
#include "mesh/shapes/mesh_profiles.h"

namespace kv {

namespace {

// Colour codes of the decors the handles use by number.
constexpr int kAlpinweiss = 2;
constexpr int kArtisan = 12;
constexpr int kGraphit = 16;

// The side move of a finished handle: whenSet for Side::Right, whenClear for Side::Left.
void MoveToSide(TMeshData2& result, Side side, std::int32_t whenSet, std::int32_t whenClear) {
    // Shifts along x only and moves everything already in the mesh, so builders call it once,
    // after their last part. A part appended later would stay behind at the unshifted origin.
    MeshTranslate(result, side == Side::Right ? whenSet : whenClear, 0, 0);
}

// ---- Shapes shared by several handles -----------------------------------------------------------------

// Feet 5 x 15 x 15 at y 1 and 199 and the bowed 215 bar, all aluminium. The same mesh on every door that
// has it, and a plan rebuilds hundreds of doors at once: made once (per thread, for the aluminium texture
// in force) and copied.
void BuildGriff215Bogen(TMeshData2& result) {
    // The finished mesh is kept with the texture it was built for; that texture is the key that
    // tells whether the copy still fits.
    struct Vorlage {
        bool gemacht = false;
        TextureId texture;
        TMeshData2 mesh;
    };
    // One template per thread, so threads building doors at the same time need no lock. It lives
    // as long as the thread.
    thread_local Vorlage vorlage;
    if (!vorlage.gemacht || vorlage.texture != Aluminium()) {
        ScratchMesh bau;
        AppendBox(bau, 5, 15, 15, Aluminium(), Place(0, 1, 0));
        AppendBox(bau, 5, 15, 15, Aluminium(), Place(0, 199, 0));
        AppendBowedHandleBar(bau, 215);
        vorlage.mesh = bau.get();
        MeshKeepUsed(vorlage.mesh);
        // Texture and flag are set after the mesh, so an exception during the first build leaves
        // gemacht false and the next call builds again.
        vorlage.texture = Aluminium();
        vorlage.gemacht = true;
    }
    // The caller gets its own copy. The side move or the crosswise turn that follows changes that
    // copy and leaves the template at its origin for the next door.
    MeshClear(result);
    MeshAppend(result, vorlage.mesh);
}

// The plate 5 x 15 x 210 and the bar of two 25 long ends around a 165 middle piece at z 16.
void BuildGriff215Farbe(TMeshData2& result, TextureId plate, TextureId ends, TextureId middle) {
    MeshClear(result);
    AppendBox(result, 5, 15, 210, plate);
    // The three pieces join without a gap: 0..25, 25..190 and 190..215. If one length changes, the
    // y offsets of the pieces after it must change too.
    AppendUpright(result, 25, 10, 20, ends, Place(0, 0, 16));
    AppendUpright(result, 165, 10, 20, middle, Place(0, 25, 16));
    AppendUpright(result, 25, 10, 20, ends, Place(0, 190, 16));
}

// The two-material 215 handle laid crosswise.
void BuildGriff215Quer(TMeshData2& result, TextureId plate, TextureId ends, TextureId middle) {
    BuildGriff215Farbe(result, plate, ends, middle);
    // The turn comes before the move. Turning 90 about z takes y 0..215 to x -215..0 and x 0..20
    // to y 0..20; adding 105 and -20 then gives x -110..105 and y -20..0.
    MeshTransformF(result, 105.0f, -20.0f, 0.0f, 0.0f, 0.0f, 90.0f);
}

// The arc and its base; the arc leans toward the handle's side.
void BuildBogengriff(TMeshData2& result, Side side, TextureId arc, TextureId base) {
    MeshClear(result);
    MeshExtrudeProfile(result, {.height = 2,
                                .width = 48,
                                .topBulge = 8,
                                .bottomBulge = -8,
                                .segments = SegmentCount(5),
                                .depth = 200,
                                .texture = arc});
    // The two angles lie 45 to either side of -90, so the arc leans equally far both ways. The 90
    // stands the extruded depth up along y, below zero, and the 200 lifts it back to y 0..200.
    MeshTransform(result, 3, 200, 0, side == Side::Right ? -135.0f : -45.0f, 90.0f, 0.0f);
    // Appended after the transform so that the base stays upright and does not lean with the arc.
    AppendUpright(result, 200, 18, 2, base, Place(0, 0, -16));
}

// A handle material of the code table as a texture; no texture for None.
TextureId MaterialTexture(GriffMaterial material) {
    switch (material) {
        case GriffMaterial::None:
            // MakeBogengriff takes this result as the sign that the code has no arch and builds
            // nothing.
            return kNoTexture;
        case GriffMaterial::Aluminium:
            return Aluminium();
        case GriffMaterial::Alpinweiss:
            return ColourTexture(kAlpinweiss);
        case GriffMaterial::Graphit:
            return ColourTexture(kGraphit);
        case GriffMaterial::Artisan:
            return ColourTexture(kArtisan);
    }
    // Reached only by a value outside the enumerators; it is then treated like None.
    return kNoTexture;
}

// Feet 5 x 30 x 15 at y 25 and feetTop and a rod of radius 10 at z 40, moved -40/+25.
void BuildRoundRodHandle(TMeshData2& result, Side side, std::int32_t rodLength, std::int32_t feetTop,
                         TextureId texture) {
    MeshClear(result);
    AppendBox(result, 5, 30, 15, texture, Place(0, 25, 0));
    AppendBox(result, 5, 30, 15, texture, Place(0, feetTop, 0));
    // The rod's axis is at z 40 and its radius 10, so its back reaches z 30, just where the 30
    // deep feet end. Changing the radius or the foot depth alone opens a gap or makes them
    // overlap.
    AppendCylinder(result, rodLength, 10, 8, texture, Place(0, 0, 40));
    MoveToSide(result, side, -40, 25);
}

}  // namespace

void AppendBowedHandleBar(TMeshData2& mesh, std::int32_t length) {
    // The bar is made in its own scratch mesh and then appended, so parts already in the caller's
    // mesh, such as the feet, stay. Unlike the Make functions, this one does not clear its target.
    ScratchMesh bar;
    MeshMakeBowedBox(bar, {.height = length,
                           .width = 5,
                           .depth = 15,
                           .bulgeX0 = 5,
                           .bulgeXW = 5,
                           .bulgeZ0 = -22,
                           .bulgeZD = 12,
                           .segments = SegmentCount(7),
                           .texture = Aluminium()});
    MeshAppend(mesh, bar);
}

// ---- Upright handles ----------------------------------------------------------------------------------

void MakeGriff215(TMeshData2& result, Side side) {
    MeshClear(result);
    // AppendBox takes the x, z and y sizes in that order, AppendUpright the length along y, then
    // the z and x sizes. So the feet are 15 high and 20 deep: the upper one ends at 200 + 15 =
    // 215, level with the bar, which starts at their front, z 20.
    AppendBox(result, 12, 20, 15, Aluminium());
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
    // The decor goes to the plate and the middle piece; the two ends stay aluminium whatever the
    // colour.
    BuildGriff215Farbe(result, decor, Aluminium(), decor);
    MoveToSide(result, side, -30, 25);
}

void MakeGriff250(TMeshData2& result, Side side) {
    MeshClear(result);
    AppendBox(result, 10, 20, 10, Aluminium());
    // This foot is 10 high and covers y 235..245, so the bar stands 5 beyond it at the top, while
    // the lower foot is flush with the bar's end.
    AppendBox(result, 10, 20, 10, Aluminium(), Place(0, 235, 0));
    AppendUpright(result, 250, 10, 10, Aluminium(), Place(0, 0, 20));
    MoveToSide(result, side, -30, 25);
}

void MakeGriff430(TMeshData2& result, Side side) {
    MeshClear(result);
    AppendBox(result, 5, 40, 15, Aluminium());
    AppendBox(result, 5, 40, 15, Aluminium(), Place(0, 415, 0));
    AppendUpright(result, 430, 5, 5, Aluminium(), Place(0, 0, 40));
    MoveToSide(result, side, -30, 25);
}

void MakeStangengriff900(TMeshData2& result, Side side) {
    MeshClear(result);
    // Both plates are 4 wide, and the -2 centres them on the rod's axis at x 0. They are 40 deep
    // and so reach that axis. Between y 700 and 875 the rod runs free.
    AppendUpright(result, 700, 40, 4, Aluminium(), Place(-2, 0, 0));
    AppendUpright(result, 25, 40, 4, Aluminium(), Place(-2, 875, 0));
    AppendCylinder(result, 900, 6, 8, Aluminium(), Place(0, 0, 40));
    MoveToSide(result, side, -25, 25);
}

// ---- Crosswise handles --------------------------------------------------------------------------------

void MakeGriff215BogenQuer(TMeshData2& result, Side /*side*/) {
    BuildGriff215Bogen(result);
    // The template is 215 long, so half of it, 107.5, centres the bar on x 0 after the turn.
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
    const TextureId texture = MaterialTexture(GriffRowOf(code).coded.arch);
    if (!texture) {
        // The result must still be emptied here, or a mesh from an earlier call would remain. Code
        // 49 comes this way: its row names no arch material.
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
    // Relies on the table row of code 8 having an arch material; without one this handle would
    // come out empty.
    MakeBogengriff(result, Side::Right, HandleCode(8));
    // This turn about x takes the length from y 0..200 to z -200..0. The second call turns about
    // z, which leaves z alone, and the 100 centres the length at -100..100.
    MeshTransform(result, 0, 0, 0, 0.0f, -90.0f, 0.0f);
    MeshTransform(result, 0, 0, 100, 0.0f, 0.0f, 90.0f);
}

// ---- Door handles -------------------------------------------------------------------------------------

void MakeTuergriff900(TMeshData2& result, Side side, HandleCode code) {
    MeshClear(result);
    const CodedHandles& row = GriffRowOf(code).coded;
    switch (row.door900) {
        case Tuergriff900Form::None:
            return;
        case Tuergriff900Form::Flach:
            AppendBox(result, 5, 15, 900, Aluminium());
            AppendUpright(result, 900, 5, 20, Aluminium(), Place(0, 0, 16));
            MoveToSide(result, side, -30, 25);
            return;
        case Tuergriff900Form::FlachMitEnden:
            AppendBox(result, 5, 15, 900, Aluminium());
            AppendUpright(result, 25, 10, 20, Aluminium(), Place(0, 0, 16));
            AppendUpright(result, 900, 10, 20, Aluminium(), Place(0, 25, 16));
            AppendUpright(result, 25, 10, 20, Aluminium(), Place(0, 900, 16));
            MoveToSide(result, side, -30, 25);
            return;
        case Tuergriff900Form::Rundstange:
            // The rod's material comes from the same table row as the form, so a row with
            // Rundstange must name one too.
            BuildRoundRodHandle(result, side, 900, 875, MaterialTexture(row.rod));
            return;
    }
}

void MakeTuergriff250(TMeshData2& result, Side side, HandleCode code) {
    MeshClear(result);
    const CodedHandles& row = GriffRowOf(code).coded;
    // door250 is separate from the 900 form: codes 26 and 27 have the flat 900 handle but a short
    // rod, while codes 53 to 55 have the 900 rod and get nothing here.
    if (row.door250) BuildRoundRodHandle(result, side, 300, 275, MaterialTexture(row.rod));
}

// ---- Strips and knobs ---------------------------------------------------------------------------------

void MakeGriffleiste(TMeshData2& result, std::int32_t length, TextureId texture) {
    MeshClear(result);
    AppendBox(result, length, 40, 4, texture);
    // The lip covers z 36..40 and so ends flush with the 40 deep plate; it hangs below the plate,
    // at y -8..0.
    AppendBox(result, length, 4, 8, texture, Place(0, -8, 36));
}

void MakeKnopf(TMeshData2& result) {
    MeshClear(result);
    AppendCylinder(result, 1, 18, 10, Aluminium());
    AppendCylinder(result, 10, 4, 6, Aluminium(), Place(0, 1, -2));
    // Laid across the neck: its 6 thickness runs x -3..3, and with radius 18 around y 28 it starts
    // near y 10, just inside the neck, which ends at y 11.
    AppendCylinder(result, 6, 18, 10, Aluminium(), Place(3, 28, 0, 0.0f, 0.0f, 90.0f));
    // The knob is stacked along y; this turn about x points the stack toward +z, away from the
    // leaf.
    MeshTransform(result, 0, 0, 0, 0.0f, 90.0f, 0.0f);
}

// ---- Handle height ------------------------------------------------------------------------------------

std::int32_t GetGriffPosition(HandleCode code, std::int32_t leafTop, std::int32_t base) {
    // a: the leaf top, b: the base height.
    const std::int32_t a = leafTop, b = base;
    // The table row picks the rule. Most rules first ask for a minimum leaf top, and a top exactly
    // at the limit still gives -1.
    switch (GriffRowOf(code).height) {
        case GriffHoehe::None:
            return -1;
        case GriffHoehe::Standard:
            // With base 1000, a top of 2000 gives 1100 and a top of 1000 gives 975. Since a is
            // above 50 here, a - 25 cannot overflow.
            if (a > 50) return std::min(CheckedAdd(b, 100), a - 25);
            return -1;
        case GriffHoehe::Knopf:
            // The tested height is not the returned one, so the result jumps: with base 1000, top
            // 1176 gives 950 but top 1175 gives 1150.
            if (a > 50) return CheckedAdd(b, 150) < a - 25 ? CheckedSub(b, 50) : a - 25;
            return -1;
        case GriffHoehe::Griff215Bogen:
            // Another jump: with base 1000, top 1226 gives 800, while top 1225 gives 1000.
            if (a > 245) return b < a - 225 ? CheckedSub(b, 200) : a - 225;
            return -1;
        case GriffHoehe::Griff215:
            // Capped at 200 above half the leaf top, in whole numbers: with base 1000, top 1400
            // gives 900 and top 2000 gives 1000.
            if (a > 245) return std::min(b, a / 2 + 200);
            return -1;
        case GriffHoehe::Griff430:
            // The cap leaves 20 above a 430 long handle: top 1000 gives at most 550, and the
            // handle ends at 980.
            if (a > 490) return std::min(b, a - 450);
            return -1;
        case GriffHoehe::Bogengriff:
            if (a > 490) return std::min(b, 730);
            return -1;
        case GriffHoehe::BasisPlus100:
            // The leaf top plays no part here, so even a very low leaf gets a height instead of
            // -1.
            return CheckedAdd(b, 100);
        case GriffHoehe::Griff250:
            if (a > 345) return std::min(b, 730);
            return -1;
        case GriffHoehe::Stange60:
            if (a > 900) return 60;
            return -1;
        case GriffHoehe::Tuergriff100:
            if (a > 100) return 100;
            return -1;
        case GriffHoehe::Flach:
            // Not a plain cap: base 899 gives 989, while base 900 or more gives 900.
            if (a > 345) return b < 900 ? CheckedAdd(b, 90) : 900;
            return -1;
        case GriffHoehe::Quer:
            if (a > 345) return std::min(b, 900);
            return -1;
    }
    return -1;
}

}  // namespace kv
