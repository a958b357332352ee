// Part builders of single accessories: lighting, mounting rails, drawers, divisions, rails and feet.
#include "mesh/interior/accessory_builders.h"

#include <algorithm>
#include <array>

#include "catalogue/catalogue_enums.h"
#include "catalogue/catalogue_tables.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/builder_lookups.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"

namespace kv {

namespace {

// The colour code of the default interior board.
constexpr int kInteriorBoard = TFarbe::Texline;

// ---- Parts that are left out when a size is not positive ----------------------------------------------

// Upright cylinder L long, or an empty part.
void MakeCylinderPart(TMeshData2& part, std::int32_t length, float radius, std::int32_t segments,
                      TextureId texture) {
    // The else branch matters when a caller builds into the same part twice, as MakeHaengestange
    // does: without the clear, a length of 0 or less would leave the earlier cylinder in the part
    // and it would be appended again.
    if (length > 0)
        MeshMakeCylinder(part, static_cast<float>(length), radius, SegmentCount(segments), texture);
    else
        MeshClear(part);
}

// ---- Lighting ----------------------------------------------------------------------------------------

enum class LampBody : std::uint8_t { None, RodA, BoxB, BoxC, BarD, LampE };

// AppendCone applies these in two ways: Middle is a flag of the cone builder itself, while Lower
// builds the ordinary cone and then gives its group 5 another texture rectangle.
enum class ConePicture : std::uint8_t {
    Whole,   // the whole light-cone picture
    Middle,  // its middle band, v 0.3..0.7
    Lower,   // v 0.25..1
};

// Where a cone's origin goes, in the lamp's coordinates before any final move of the whole lamp.
struct ConeAt {
    std::int32_t x, y, z;
};

// How one lighting kind is drawn.
struct LampKindRule {
    // Must equal the row's index in kLampKinds; the static_assert below the table checks it.
    LampKind kind;
    LampBody body;
    std::int32_t coneExtra;  // added to the caller's cone length
    ConePicture picture;
    bool needsConesVisible;  // false: the cones show with open doors too
    // How many entries of cones are in use. The array has two places in each row and an unset one
    // is zero, so looping over its full size would add a stray cone at the origin.
    int coneCount;
    std::array<ConeAt, 2> cones;
};

// The kinds in the order they are asked; the first with lamps is drawn.
// clang-format off
constexpr ConeAt kRodCone{0, 100, 100};
constexpr ConeAt kBoxCone{0, 50, 120};
// x 165 is the middle of the 330 wide bar. After the final move by -165 and -20 the cone stands at
// x 0, z 80, so a change to the bar's width has to change this, the move and the second holder's
// offset together.
constexpr ConeAt kBarCone{165, 45, 100};  // before the bar's final move
constexpr std::array<LampKindRule, kLampKindCount> kLampKinds{{
    {LampKind::Oberkranz, LampBody::None, 0, ConePicture::Whole, false, 1, {{{0, 0, 10}}}},
    {LampKind::TLampensetHalogen, LampBody::RodA, 100, ConePicture::Whole, true, 2,
     {{{-85, 100, 100}, {85, 100, 100}}}},
    {LampKind::TLampensetLED, LampBody::RodA, 100, ConePicture::Lower, true, 1, {{kRodCone}}},
    {LampKind::Lampenset, LampBody::BoxB, 50, ConePicture::Whole, true, 1, {{kBoxCone}}},
    {LampKind::AufsteckLampenset, LampBody::BoxC, 5, ConePicture::Whole, true, 1, {{{0, 5, 85}}}},
    {LampKind::SchrankbeleuchtungKesp, LampBody::BarD, 5, ConePicture::Middle, true, 1,
     {{kBarCone}}},
    {LampKind::LampensetTyp1, LampBody::BoxB, 50, ConePicture::Whole, true, 1, {{kBoxCone}}},
    {LampKind::LampensetTyp2, LampBody::LampE, 50, ConePicture::Whole, true, 1, {{kBoxCone}}},
    {LampKind::LampensetTyp3, LampBody::RodA, 100, ConePicture::Lower, false, 1, {{kRodCone}}},
    {LampKind::LampensetTyp4, LampBody::BarD, 5, ConePicture::Middle, true, 1, {{kBarCone}}},
    {LampKind::LampeUSetLED, LampBody::BarD, 5, ConePicture::Middle, false, 1, {{kBarCone}}},
    {LampKind::LampeTSetLED, LampBody::RodA, 100, ConePicture::Lower, false, 1, {{kRodCone}}},
    {LampKind::LampeSSetLED, LampBody::LampE, 50, ConePicture::Whole, false, 1, {{kBoxCone}}},
}};
// clang-format on
// The asking order is the order of LampKind.
static_assert([] {
    // A row left out at the end is caught too: the array fills it with zeros, and kind 0 does not
    // match its index. Adding a lamp kind therefore needs a row at the matching position.
    for (std::size_t i = 0; i < kLampKinds.size(); ++i)
        if (static_cast<std::size_t>(kLampKinds[i].kind) != i) return false;
    return true;
}());

// The two aluminium brackets of rod A (lamp E has them too).
void AppendRodBrackets(TMeshData2& result) {
    // The boxes take width, depth and height in that order. This one is the flat arm, running from
    // z 47 to 102 and so reaching the rod's axis at z 100. The next is the brace, which starts at
    // y 25 and, tilted by 50 degrees, rises about 73 to meet the arm from below.
    AppendBox(result, 50, 55, 10, Aluminium(), Place(-25, 95, 47));
    AppendBox(result, 50, 95, 10, Aluminium(), Place(-25, 25, -5, 0.0f, -50.0f));
}

// Appends to what result already holds. Each body but BarD is placed around x 0; BarD is built
// from x 0 to 330 and relies on MakeBeleuchtung to move it afterwards.
void AppendLampBody(TMeshData2& result, LampBody body) {
    switch (body) {
        case LampBody::None:
            break;
        case LampBody::RodA:
            // A rod along x from -100 to 100.
            AppendCylinder(result, 200, 8, 8, Aluminium(), Place(-100, 100, 100, 0.0f, 0.0f, -90.0f));
            AppendRodBrackets(result);
            break;
        case LampBody::BoxB:
            AppendBox(result, 50, 170, 25, Aluminium(), Place(-25, 35, -20));
            break;
        case LampBody::BoxC:
            AppendBox(result, 50, 70, 25, Aluminium(), Place(-25, 5, 40));
            break;
        case LampBody::BarD: {
            // Two slanted holders 300 apart under a bar; the cone and the final move follow.
            ScratchMesh holder;
            MeshMakeBox(holder, 30, 100, 6, Aluminium());
            // The tilt of 30 degrees lifts the far end of the 100 deep holder by 50, which from y
            // -5 gives y 45, the height at which the bar below is placed.
            PlaceAndAppend(result, holder, Place(0, -5, 0, 0.0f, -30.0f));
            // The placement adds to the one already applied to holder, so it names just the 300
            // step: the tilt and the -5 carry over. Rebuilding the holder in between would need
            // them repeated here.
            PlaceAndAppend(result, holder, Place(300, 0, 0));
            AppendBox(result, 330, 35, 6, Aluminium(), Place(0, 45, 83));
            break;
        }
        case LampBody::LampE:
            // The roll of -90 lays the box's 55 height along x, from -25 to 30, and lets its 20
            // width hang from y 100 down to 80.
            AppendBox(result, 20, 50, 55, ColourTexture(TFarbe::weiss),
                      Place(-25, 100, 70, 0.0f, 0.0f, -90.0f));
            AppendRodBrackets(result);
            break;
    }
}

void AppendCone(TMeshData2& result, std::int32_t length, std::int32_t width, ConePicture picture,
                const ConeAt& at) {
    // The length is tested after the kind's extra has been added, so a caller length of 0 can
    // still give a cone. The width is tested by its integer half: a width of 1 halves to 0 and
    // gives none.
    if (length <= 0 || width / 2 <= 0) return;
    ScratchMesh cone;
    MeshMakeLichtkegel(cone, length, width, picture == ConePicture::Middle);
    if (picture == ConePicture::Lower)
        MeshSetGroupTextureRect(cone, 5, LichtkegelTexture, {0.0f, 1.0f, 0.25f, 1.0f});
    PlaceAndAppend(result, cone, Place(at.x, at.y, at.z));
}

// ---- Trays of the mounting rails -------------------------------------------------------------------------

// A frosted-glass quad with its own four vertices, the picture at 1/500 per mm along its two edges.
void AddGlassQuad(TMeshData2& mesh, const TQuad& quad, float uLength, float vLength) {
    // Dividing by the scale keeps the glass pattern the same size on walls of different lengths: a
    // 270 long edge takes 270 / 500 = 0.54 of the picture.
    MeshAddQuadUVScaled(mesh, quad, uLength / kTextureScale, vLength / kTextureScale, MilchglasTexture);
}

// Upright quads: in the plane x = const (facing -x), z = const (facing +z); and a horizontal quad
// facing up.
void AddQuadAtX(TMeshData2& mesh, float x, float y0, float y1, float z0, float z1) {
    // The order of the corners decides which way the quad faces. The FacingPlus and FacingMinus
    // variants list the same four corners with the horizontal direction swapped, so reordering
    // them here would turn the wall around.
    AddGlassQuad(mesh, {TVector{x, y0, z0}, TVector{x, y0, z1}, TVector{x, y1, z1}, TVector{x, y1, z0}},
                 z1 - z0, y1 - y0);
}
void AddQuadAtXFacingPlus(TMeshData2& mesh, float x, float y0, float y1, float z0, float z1) {
    AddGlassQuad(mesh, {TVector{x, y0, z1}, TVector{x, y0, z0}, TVector{x, y1, z0}, TVector{x, y1, z1}},
                 z1 - z0, y1 - y0);
}
void AddQuadAtZ(TMeshData2& mesh, float z, float x0, float x1, float y0, float y1) {
    AddGlassQuad(mesh, {TVector{x0, y0, z}, TVector{x1, y0, z}, TVector{x1, y1, z}, TVector{x0, y1, z}},
                 x1 - x0, y1 - y0);
}
void AddQuadAtZFacingMinus(TMeshData2& mesh, float z, float x0, float x1, float y0, float y1) {
    AddGlassQuad(mesh, {TVector{x1, y0, z}, TVector{x0, y0, z}, TVector{x0, y1, z}, TVector{x1, y1, z}},
                 x1 - x0, y1 - y0);
}
void AddQuadAtYFacingUp(TMeshData2& mesh, float y, float x0, float x1, float z0, float z1) {
    AddGlassQuad(mesh, {TVector{x0, y, z1}, TVector{x1, y, z1}, TVector{x1, y, z0}, TVector{x0, y, z0}},
                 x1 - x0, z1 - z0);
}

}  // namespace

// ---- Lighting ----------------------------------------------------------------------------------------

std::int32_t MakeBeleuchtung(TMeshData2& result, const LampSource& zub, std::int32_t width,
                             std::int32_t coneLength, bool conesVisible) {
    // Clearing first means that a source without lamps leaves an empty mesh along with the return
    // value 0.
    MeshClear(result);
    // The search ends at the first kind with a positive count, so a source with both Oberkranz and
    // Lampenset lamps shows the Oberkranz cone alone. The count picks the kind and is returned,
    // but does not multiply the geometry: one TLampensetHalogen lamp already draws its rod with
    // two cones.
    for (const LampKindRule& rule : kLampKinds) {
        const std::int32_t count = zub.LampCount(rule.kind);
        if (count <= 0) continue;
        AppendLampBody(result, rule.body);
        if (conesVisible || !rule.needsConesVisible) {
            for (int i = 0; i < rule.coneCount; ++i)
                AppendCone(result, CheckedAdd(coneLength, rule.coneExtra), width, rule.picture,
                           rule.cones[static_cast<std::size_t>(i)]);
        }
        // Has to follow the cones, because it moves everything in result: body and cone keep their
        // relative position and the 330 wide bar ends up from x -165 to 165.
        if (rule.body == LampBody::BarD) MeshTranslate(result, -165, 0, -20);
        return count;
    }
    return 0;
}

void MakeLichtkegelVorne(TMeshData2& result, std::int32_t width, std::int32_t height) {
    MeshClear(result);
    // The same limits as in AppendCone, but with no extra length added; result is already empty at
    // this point, so a size too small yields an empty mesh.
    if (height <= 0 || width / 2 <= 0) return;
    MeshMakeLichtkegel(result, height, width, true);
    MeshTranslate(result, 0, 0, 10);
}

// ---- Mounting rails ----------------------------------------------------------------------------------

void MakeBefestigungsleisteMitAblagen(TMeshData2& result, std::int32_t length, std::uint8_t flags) {
    MeshClear(result);
    // A longer rail is cut to 1290. A length of 0 or less drops the rail but not the trays, which
    // depend on the flags alone.
    const std::int32_t railLength = std::min(length, 1290);
    if (railLength > 0) {
        // The rail picture once, stood up into the x-y plane.
        ScratchMesh rail;
        MeshAddRectXZ(rail, railLength, 70, 1.0f, 1.0f, BefestigungsleisteTexture);
        PlaceAndAppend(result, rail, Place(0, 0, 0, 0.0f, 90.0f));
    }
    ScratchMesh tray;
    // The trays sit at fixed places whatever the length: this one covers x 60 to 450 and the A4
    // one starts at 500, so both fit side by side. They can share one scratch mesh since each
    // builder clears it first.
    if (flags & kMitUtensilienablage) {
        MakeUtensilienablage(tray);
        PlaceAndAppend(result, tray, Place(60, -80, 2));
    }
    if (flags & kMitAblagefachA4) {
        MakeAblagefachA4(tray);
        PlaceAndAppend(result, tray, Place(500, -100, 2));
    }
}

void MakeGarderobenhaken(TMeshData2& result, std::int32_t length, std::uint8_t flags) {
    MeshClear(result);
    // The rail stops at 400, so a length of 1000 still shows 400 of rail. Its placement has a yaw
    // of -90 on top of the upright pitch, which turns it into the y-z plane, unlike the rail of
    // MakeBefestigungsleisteMitAblagen.
    const std::int32_t railLength = std::min(length, 400);
    if (railLength > 0) {
        ScratchMesh rail;
        MeshAddRectXZ(rail, railLength, 70, 1.0f, 1.0f, BefestigungsleisteTexture);
        PlaceAndAppend(result, rail, Place(0, 0, 0, -90.0f, 90.0f));
    }
    if (flags & kMitGarderobenhaken) {
        ScratchMesh hooks;
        MakeGarderobenhakenBild(hooks, length);
        // The hook picture already has the rail's orientation from its own builder. The step of 2
        // along x keeps the two planes apart; at the same x they would lie in one plane and
        // flicker.
        PlaceAndAppend(result, hooks, Place(-2, 0, 0));
    }
}

void MakeGarderobenhakenBild(TMeshData2& result, std::int32_t length) {
    MeshClear(result);
    if (length <= 0) return;
    // The v count of -1 runs the picture in the opposite direction along its 70 side from the
    // rail's +1.
    MeshAddRectXZ(result, length, 70, 1.0f, -1.0f, Garderobenhaken2Texture);
    MeshTransform(result, 0, 0, 0, -90.0f, 90.0f, 0.0f);
}

// Builds one level from a floor and three walls, open at the front, then stacks two copies of it,
// giving floors at y 0, 86 and 172.
void MakeAblagefachA4(TMeshData2& result) {
    MeshClear(result);
    MeshAddRectXZ(result, 270, 350, 270.0f / kTextureScale, 350.0f / kTextureScale, MilchglasTexture);
    AddQuadAtZ(result, 0, 0, 270, 0, 86);              // back wall
    AddQuadAtX(result, 0, 0, 86, 0, 350);              // left wall
    AddQuadAtXFacingPlus(result, 270, 0, 86, 0, 350);  // right wall
    ScratchMesh tray;
    // The copy is taken before anything is stacked, so it holds exactly one level and result is
    // never appended to itself.
    MeshAppend(tray, result);
    PlaceAndAppend(result, tray, Place(0, 86, 0));
    // Again a step from where the tray now stands, not from the origin: 86 + 86 = 172. The equal
    // arguments do not put two trays in the same place.
    PlaceAndAppend(result, tray, Place(0, 86, 0));
    // Runs last so that it covers the appended levels as well as the first.
    MeshSetAllMilchglas(result);
}

void MakeUtensilienablage(TMeshData2& result) {
    MeshClear(result);
    MeshAddRectXZ(result, 390, 160, 390.0f / kTextureScale, 160.0f / kTextureScale, MilchglasTexture);
    // The walls leave compartments of 100, 190 and 100; the stepped block further down stands
    // inside the last one, between x 290 and 390.
    for (const float x : {0.0f, 100.0f, 290.0f, 390.0f}) AddQuadAtX(result, x, 0, 50, 0, 160);  // partitions
    AddQuadAtZ(result, 0, 0, 390, 0, 50);                                                       // back wall
    AddQuadAtZ(result, 120, 0, 390, 0, 12);                                                     // front lip
    // The stepped block at x 300..360: three treads at 100, 80 and 60 falling toward the front. The
    // last tread ends at the tray's front edge (z = 160), so it is 40 deep where the first two are 60.
    constexpr float x0 = 300.0f, x1 = 360.0f;
    constexpr std::array<float, 3> treadY{100.0f, 80.0f, 60.0f};
    // One entry more than treadY, because tread k spans treadZ[k] to treadZ[k + 1]. Adding a step
    // means extending both arrays.
    constexpr std::array<float, 4> treadZ{0.0f, 60.0f, 120.0f, 160.0f};
    AddQuadAtZFacingMinus(result, 0, x0, x1, 0, treadY[0]);  // back face
    // For k = 0 this gives a tread at y 100 from z 0 to 60 and a riser at z 60 from y 80 up to
    // 100. For k = 2 there is no next tread, so the riser at z 160 goes from 0 to 60 and closes
    // the front.
    for (std::size_t k = 0; k < treadY.size(); ++k) {
        AddQuadAtYFacingUp(result, treadY[k], x0, x1, treadZ[k], treadZ[k + 1]);
        const float below = k + 1 < treadY.size() ? treadY[k + 1] : 0.0f;  // riser, last the front face
        AddQuadAtZ(result, treadZ[k + 1], x0, x1, below, treadY[k]);
    }
    // Each side of the block is three upright strips, one per tread and as high as that tread,
    // since a single quad cannot follow the steps.
    for (std::size_t k = 0; k < treadY.size(); ++k)
        AddQuadAtX(result, x0, 0, treadY[k], treadZ[k], treadZ[k + 1]);
    for (std::size_t k = 0; k < treadY.size(); ++k)
        AddQuadAtXFacingPlus(result, x1, 0, treadY[k], treadZ[k], treadZ[k + 1]);
    MeshSetAllMilchglas(result);
}

// ---- Drawers and drawer units ------------------------------------------------------------------------

void MakeSchubkasten(TMeshData2& result, std::int32_t width, std::int32_t depth, std::int32_t height,
                     std::uint8_t colour, TextureId frontTexture) {
    const TextureId decor = ColourTexture(colour);
    MeshClear(result);
    // The 16 taken off the depth is the room of the front panel, which fills z depth - 16 to
    // depth. The 32 taken off the height is the top and bottom board, 16 each, between which the
    // sides stand.
    const std::int32_t boardDepth = CheckedSub(depth, 16), sideHeight = CheckedSub(height, 32);
    AppendBox(result, width, boardDepth, 16, decor);                                       // bottom
    AppendBox(result, width, boardDepth, 16, decor, Place(0, CheckedSub(height, 16), 0));  // top
    AppendUpright(result, sideHeight, boardDepth, 50, decor, Place(0, 16, 0));
    AppendUpright(result, sideHeight, boardDepth, 50, decor, Place(CheckedSub(width, 50), 16, 0));

    ScratchMesh front;
    // The front is 80 narrower and 16 lower than the drawer; placed at x 40 and y 8 it leaves an
    // equal margin of 40 at the sides and 8 above and below.
    MakeUprightPart(front, CheckedSub(height, 16), CheckedSub(width, 80), 16, decor);
    // Only a real frosted-front picture turns the inside of the front to glass: the table is 0 for
    // most colours, and 0 is also the front texture of a drawer without a picture.
    const TextureId frosted = GlassFrontTextureTable[colour];
    if (frosted && frosted == frontTexture) MeshSetGroupGlass(front, 5);
    MeshSetGroupTextureUV(front, 4, frontTexture);
    PlaceAndAppend(result, front, Place(40, 8, depth, 90.0f));
}

// The caller's width and texture are ignored: boards and front have fixed widths, and just the
// depth, height and colour vary.
void MakeSchubkastenHochNiedrig(TMeshData2& result, std::int32_t /*width*/, std::int32_t depth,
                                std::int32_t height, std::uint8_t colour, TextureId /*unused*/) {
    const TextureId decor = ColourTexture(colour);
    MeshClear(result);
    const std::int32_t boardDepth = CheckedSub(depth, 16), sideHeight = CheckedSub(height, 32);
    AppendBox(result, 448, boardDepth, 16, decor);
    AppendBox(result, 448, boardDepth, 16, decor, Place(16, CheckedSub(height, 16), 0));
    AppendUpright(result, sideHeight, boardDepth, 50, decor, Place(16, 16, 0));
    AppendUpright(result, sideHeight, boardDepth, 50, decor, Place(448, 16, 0));

    ScratchMesh front;
    MakeUprightPart(front, height, 464, 16, EdgeTextureTable[colour]);
    MeshSetGroupTextureUV(front, 4, Sk1bTexTexture);  // the drawer-front picture once
    PlaceAndAppend(result, front, Place(20, 8, depth, 90.0f));
}

void MakeStangeUndBoeden(TMeshData2& result, std::int32_t width, std::int32_t depth, std::int32_t height) {
    MakeStangeUndBoeden(result, width, depth, height, ColourTexture(kInteriorBoard));
}

void MakeStangeUndBoeden(TMeshData2& result, std::int32_t width, std::int32_t depth, std::int32_t height,
                         TextureId board) {
    // Width of each half beside the 16 thick middle panel. For a width of 1000 it is 492: the rail
    // spans x 0 to 492, the panel 492 to 508 and the boards 508 to 1000.
    const std::int32_t c = CheckedSub(width, 16) / 2;
    MeshClear(result);
    AppendUpright(result, height, CheckedAdd(depth, 20), 16, board, Place(c, 0, 0));
    AppendRail(result, c, Place(0, CheckedSub(height, 100), depth / 2));
    // The quarter is rounded down before it is multiplied, so the boards stay evenly spaced: a
    // height of 2003 gives 500, 1000 and 1500.
    for (std::int32_t k = 1; k <= 3; ++k)
        AppendBox(result, c, depth, 22, board, Place(c + 16, k * (height / 4), 0));
}

void MakeSchubkastenblock(TMeshData2& result, std::int32_t width, std::int32_t depth, std::int32_t height,
                          std::uint8_t colour, std::int32_t boardCount, bool withDrawer) {
    // Has to come first because it clears result. It fills the right half and the rail; the drawer
    // and boards added below go into the left half, under that rail.
    MakeStangeUndBoeden(result, width, depth, height);
    const std::int32_t e = CheckedSub(width, 16) / 2;
    if (withDrawer) {
        ScratchMesh drawer;
        // The drawer-front table is never filled, so this front stays untextured.
        MakeSchubkasten(drawer, e, depth, 630, colour, DrawerFrontTextureTable[colour]);
        MeshAppend(result, drawer);
        // The drawer takes the lowest 630 of the left half. At a height of 2000 a third board
        // would lie at 500, inside the drawer, while the second at 1000 clears it.
        boardCount = std::min(boardCount, 2);
    }
    boardCount = std::min(boardCount, 3);
    // Counts from the top down: a height of 2000 gives 1500, then 1000, then 500, so a smaller
    // count leaves out the lower boards. A count of 0 or less adds none.
    for (std::int32_t i = 1; i <= boardCount; ++i)
        AppendBox(result, e, depth, 22, ColourTexture(TFarbe::AhornNatur),
                  Place(0, (height / 4) * (4 - i), 0));
}

namespace {

// A drawer of drawerWidth in the middle of width, under a top board, with side boards at half height.
void MakeDrawerInsert(TMeshData2& result, std::int32_t width, std::int32_t depth, std::int32_t height,
                      std::uint8_t colour, TextureId frontTexture, std::int32_t drawerWidth) {
    const TextureId decor = ColourTexture(colour);
    MeshClear(result);
    AppendBox(result, width, depth, 22, decor, Place(0, CheckedSub(height, 22), 0));
    // Width of the space on either side of the drawer: 900 with a 412 drawer gives 244, so the
    // drawer covers x 244 to 656 and the right board ends at 900. An odd difference is rounded
    // down and leaves 1 at the right.
    const std::int32_t s = CheckedSub(width, drawerWidth) / 2;
    AppendBox(result, s, CheckedSub(depth, 16), 22, decor, Place(0, height / 2, 0));
    AppendBox(result, s, CheckedSub(depth, 16), 22, decor, Place(s + drawerWidth, height / 2, 0));
    // MakeSchubkasten clears the mesh it is given, so the drawer needs its own; building it
    // straight into result would wipe the three boards.
    ScratchMesh drawer;
    MakeSchubkasten(drawer, drawerWidth, depth, CheckedSub(height, 22), colour, frontTexture);
    PlaceAndAppend(result, drawer, Place(s, 0, 0));
}

}  // namespace

void MakeKombiSchubkaesten(TMeshData2& result, std::int32_t width, std::int32_t depth, std::int32_t height,
                           std::uint8_t colour, TextureId frontTexture) {
    MakeDrawerInsert(result, width, depth, height, colour, frontTexture, 412);
}

void MakeSchubkasteneinsatzReLi(TMeshData2& result, std::int32_t width, std::int32_t depth,
                                std::int32_t height, std::uint8_t colour, TextureId frontTexture) {
    MakeDrawerInsert(result, width, depth, height, colour, frontTexture, 632);
}

void MakeMeshkorb(TMeshData2& result, std::int32_t width, std::int32_t depth, std::int32_t /*unusedHeight*/,
                  std::uint8_t /*unusedColour*/, TextureId /*unusedTexture*/) {
    // The basket in the dark strip decor; runners, posts and cross bars are the aluminium frame.
    const TextureId t = EdgeTextureTable[kInteriorBoard];
    MeshClear(result);
    // These are also positions: w16 is where a 16 wide part ends flush with the full width.
    const std::int32_t w16 = CheckedSub(width, 16), w32 = CheckedSub(width, 32);
    AppendBox(result, w32, depth, 16, t);
    AppendBox(result, w32, depth, 16, t, Place(32, 190, 0));
    AppendUpright(result, 190, CheckedSub(depth, 16), 16, t, Place(16, 32, 0));
    AppendUpright(result, 190, CheckedSub(depth, 16), 16, t, Place(CheckedSub(width, 48), 32, 0));
    AppendUpright(result, 190, w16, 16, t, Place(20, 8, depth, 90.0f), {{4, t}});  // the front
    // The frame has fixed depths, with runners from z 16 to 496 and posts from 460 to 480. The
    // basket boards alone follow the caller's depth.
    AppendBox(result, 20, 480, 20, Aluminium(), Place(0, 200, 16));
    AppendBox(result, 20, 480, 20, Aluminium(), Place(w16, 200, 16));
    AppendUpright(result, 200, 20, 16, Aluminium(), Place(0, 0, 460));
    AppendUpright(result, 200, 20, 16, Aluminium(), Place(w32, 0, 460));
    AppendUpright(result, 20, w16, 16, Aluminium(), Place(0, 200, 480, 90.0f));
    AppendUpright(result, 20, w16, 16, Aluminium(), Place(0, 20, 480, 90.0f));
}

// ---- Divisions ---------------------------------------------------------------------------------------

namespace {

// Front, joint lines and handles of a cabinet division version.
struct DivisionFront {
    std::int32_t height;
    // Heights of the joint lines from the bottom of the front. Just the first lineCount entries
    // are read, and handles works the same way with handleCount.
    std::array<std::int32_t, 4> lines;
    int lineCount;
    std::array<std::int32_t, 5> handles;
    int handleCount;
};

}  // namespace

void MakeSchrankeinteilung(TMeshData2& result, std::int32_t width, std::int32_t depth, std::int32_t height,
                           std::uint8_t /*colour*/, std::uint8_t code) {
    // The code is resolved before result is touched, so that an unknown code can return with the
    // caller's mesh intact. Moving the MeshClear up here would break that.
    DivisionFront front{};
    switch (code) {
        case 81:
            front = {450, {150, 300}, 2, {50, 200, 350}, 3};
            break;
        case 129:
            front = {450, {225}, 1, {125, 350}, 2};
            break;
        case 123:
        case 151:
            front = {height / 2, {167, 334}, 2, {67, 234, 401}, 3};
            break;
        case 124: {
            // For a height of 2000 b is 400: lines at 400, 800, 1200 and 1600, and handles 100
            // below the top of each fifth, at 300, 700, 1100, 1500 and 1900.
            const std::int32_t b = height / 5;
            front = {height,
                     {b, 2 * b, 3 * b, 4 * b},
                     4,
                     {b - 100, 2 * b - 100, 3 * b - 100, 4 * b - 100, CheckedSub(5 * b, 100)},
                     5};
            break;
        }
        default:
            return;  // not a division: the result stays as it was
    }
    const TextureId board = ColourTexture(kInteriorBoard);
    const TextureId grau = ColourTexture(TFarbe::grau);
    const std::int32_t w2 = width / 2;
    const std::int32_t c = CheckedSub(width, 16) / 2;
    // Height of the middle panel and also the level of the cover board laid on it, so the finished
    // division is 22 higher than p.
    const std::int32_t p = code == 81 || code == 129 ? 450 : height;
    MeshClear(result);

    {
        ScratchMesh panel;
        if (code == 124) {
            MakeUprightPart(panel, p, CheckedAdd(depth, 20), 16, board);
            PlaceAndAppend(result, panel, Place(c, 0, 0));
        } else {
            // Placed at half the width less 32, not centred; the boards hide the difference.
            MakeUprightPart(panel, p, depth, 16, board);
            PlaceAndAppend(result, panel, Place(static_cast<float>(width) / 2.0f - 32.0f, 0.0f, 0.0f));
        }
    }
    AppendBox(result, CheckedSub(width, 32), depth, 22, board, Place(0, p, 0));

    if (code == 123 || code == 151) {
        AppendBox(result, w2 - 32, depth, 22, board, Place(0, height / 3, 0));
        AppendBox(result, w2 - 32, depth, 22, board, Place(0, 2 * (height / 3), 0));
        AppendBox(result, w2 - 32, depth, 22, board, Place(w2, 500, 0));
    } else if (code == 124) {
        AppendRail(result, c, Place(0, CheckedSub(height, 100), depth / 2));
        for (std::int32_t k = 1; k <= 3; ++k)
            AppendBox(result, c, depth, 22, board, Place(c + 16, k * (height / 4), 0));
    }

    // For code 124 the front stands beside the rail side, at the panel: c takes the place of the half
    // width in the front's and the joint lines' position and length.
    const std::int32_t frontX = code == 124 ? c : w2;
    // At a width of 1000 code 124 starts its front at 492 and makes it 476 long; the other codes
    // start at 500 and make it 484 long. The yaw of 90 below lays that length along +x.
    const std::int32_t frontDepth = frontX - 16;
    const std::int32_t handleLength = code == 124 ? c / 3 - 16 : width / 4 - 16;
    // The product is formed in 64 bits because doubling a large width could overflow 32; two
    // thirds of it fits again.
    const auto handleX = static_cast<std::int32_t>(2LL * width / 3);
    AppendUpright(result, front.height, frontDepth, 22, TexlineHellTexture,
                  Place(frontX, 0, CheckedAdd(depth, 5), 90.0f));
    // Lines and handles are placed at depth + 10 against depth + 5 for the front, so they stand 5
    // proud of it instead of vanishing into its surface.
    for (int i = 0; i < front.lineCount; ++i)
        AppendUpright(result, 10, frontDepth, 22, grau,
                      Place(frontX, front.lines[static_cast<std::size_t>(i)], CheckedAdd(depth, 10), 90.0f));
    for (int i = 0; i < front.handleCount; ++i)
        AppendUpright(
            result, 10, handleLength, 10, grau,
            Place(handleX, front.handles[static_cast<std::size_t>(i)], CheckedAdd(depth, 10), 90.0f));
}

void MakeTLEinteilung(TMeshData2& result, std::int32_t width, std::int32_t depth,
                      std::int32_t /*unusedHeight*/, std::uint8_t /*unusedColour*/, std::uint8_t code) {
    if (code < 141 || code > 148) return;  // not an L or T division: the result stays as it was
    const TextureId board = ColourTexture(kInteriorBoard);
    const TextureId glass = GlasTexture;
    const std::int32_t h = width / 2;
    MeshClear(result);
    {
        ScratchMesh panel;
        MakeUprightPart(panel, 800, depth, 16, board);
        // Dividing as float keeps the half of an odd width: 1001 gives 484.5 for codes up to 144
        // and 500.5 above, while the top boards use the whole number 500.
        const float x = static_cast<float>(width) / 2.0f - (code <= 144 ? 16.0f : 0.0f);
        PlaceAndAppend(result, panel, Place(x, 0.0f, 0.0f));
    }
    // The 22 thick top lies from y 784 to 806 and so swallows the upper end of the 800 high panel.
    // Both numbers are fixed and have to change together.
    auto top = [&](std::int32_t boardWidth, std::int32_t x, TextureId texture) {
        AppendBox(result, boardWidth, depth, 22, texture, Place(x, 784, 0));
    };
    // Codes 141 to 144 cover both halves and 145 to 148 just one. The range check at the start is
    // what lets default stand for 148.
    switch (code) {
        case 141:
            top(CheckedSub(width, 32), 0, board);
            break;
        case 142:
            top(h, 0, board);
            top(h - 16, h, glass);
            break;
        case 143:
            top(h, 0, glass);
            top(h - 16, h - 16, board);
            break;
        case 144:
            top(CheckedSub(width, 32), 0, glass);
            break;
        case 145:
            top(h, 0, board);
            break;
        case 146:
            top(h, h, board);
            break;
        case 147:
            top(h, 0, glass);
            break;
        default:  // 148
            top(h, h, glass);
            break;
    }
}

namespace {

void MakeDrittelboeden(TMeshData2& result, std::int32_t width, std::int32_t depth, std::int32_t height,
                       bool boardsRight) {
    const TextureId board = ColourTexture(kInteriorBoard);
    const std::int32_t h = CheckedSub(width, 16) / 2;
    MeshClear(result);
    AppendUpright(result, height, CheckedAdd(depth, 20), 16, board, Place(h, 0, 0));
    // The right-hand boards start at the panel itself, the end hidden inside it.
    const std::int32_t x = boardsRight ? h : 0;
    AppendBox(result, h, depth, 22, board, Place(x, height / 3, 0));
    AppendBox(result, h, depth, 22, board, Place(x, 2 * (height / 3), 0));
    AppendBox(result, 2 * h, depth, 22, board, Place(0, height, 0));
}

// The drawer of a half division: built when the accessory row is loaded and a 2 or 3 drawer set.
void AppendDivisionDrawer(TMeshData2& result, std::int32_t c, std::int32_t drawerRow) {
    // The row has to be checked before it is indexed. A missing row or another kind of accessory
    // simply leaves the division without a drawer.
    if (!DataZubArray.HasRow(drawerRow)) return;
    const TDataZubArrayEntry& zub = DataZubArray[drawerRow];
    if (zub.Zubehoername() != 94 && zub.Zubehoername() != 95) return;
    ScratchMesh drawer;
    // The row's height is multiplied by 10 to get the mesh unit, so a value of 40 makes a drawer
    // 400 high.
    MakeSchubkasten(drawer, c, 530, zub.HoeheN() * 10, zub.Farbe(), GetZubehoerTextur(zub));
    PlaceAndAppend(result, drawer, Place(c + 16, 0, 0));
}

}  // namespace

void MakeDrittelboedenLinks(TMeshData2& result, std::int32_t width, std::int32_t depth, std::int32_t height,
                            std::uint8_t /*unused*/) {
    MakeDrittelboeden(result, width, depth, height, false);
}

void MakeDrittelboedenRechts(TMeshData2& result, std::int32_t width, std::int32_t depth, std::int32_t height,
                             std::uint8_t /*unused*/) {
    MakeDrittelboeden(result, width, depth, height, true);
}

// The fixed sizes follow the same pattern as Make12Einteilung482: boards at quarters of 1540,
// which are 385, 770 and 1155, and the rail 100 below the top.
void Make12Einteilung(TMeshData2& result, std::int32_t width, std::uint8_t colour, std::int32_t drawerRow) {
    const TextureId decor = ColourTexture(colour);
    const std::int32_t c = CheckedSub(width, 16) / 2;
    MeshClear(result);
    AppendUpright(result, 1540, 530, 16, decor, Place(c, 0, 0));
    AppendRail(result, c, Place(c + 16, 1440, 265));
    for (const std::int32_t y : {385, 770, 1155}) AppendBox(result, c, 530, 22, decor, Place(0, y, 0));
    AppendDivisionDrawer(result, c, drawerRow);
}

// Takes the height before the width, unlike the other division builders; as both are plain
// integers, swapped arguments would compile.
void Make12Einteilung482(TMeshData2& result, std::int32_t height, std::int32_t width, std::uint8_t colour,
                         std::int32_t drawerRow) {
    const TextureId decor = ColourTexture(colour);
    const std::int32_t c = CheckedSub(width, 16) / 2;
    MeshClear(result);
    AppendUpright(result, height, 482, 16, decor, Place(c, 0, 0));
    AppendRail(result, c, Place(c + 16, CheckedSub(height, 100), 265));
    for (std::int32_t k = 1; k <= 3; ++k) AppendBox(result, c, 482, 22, decor, Place(0, k * (height / 4), 0));
    AppendDivisionDrawer(result, c, drawerRow);
}

void MakeRegaleinsatz(TMeshData2& result, std::int32_t width, std::int32_t depth, std::int32_t height,
                      std::uint8_t colour, TextureId /*unused*/) {
    const TextureId decor = ColourTexture(colour);
    MeshClear(result);
    const std::int32_t boardDepth = CheckedSub(depth, 16);
    // Twice the rounded half keeps the two gaps equal: a height of 701 puts the boards at 0, 350
    // and 700.
    for (const std::int32_t y : {0, height / 2, 2 * (height / 2)})
        AppendBox(result, width, boardDepth, 16, decor, Place(0, y, 0));
    AppendUpright(result, height, boardDepth, 6, decor, Place(width / 3, 0, 0));
    AppendUpright(result, height, boardDepth, 6, decor, Place(2 * (width / 3), 0, 0));
}

// ---- Rails and feet ----------------------------------------------------------------------------------

void MakeKleiderstange(TMeshData2& result, std::int32_t length) {
    MakeCylinderPart(result, length, 11.0f, 8, ChromTexture);
    MeshTransform(result, 0, 0, 0, 0.0f, 0.0f, -90.0f);
}

// Returns whether a rail was added. With a length of 0 or less result stays untouched, so a caller
// may pass a computed length unchecked.
bool AppendRail(TMeshData2& result, std::int32_t length, const Place& at) {
    if (length <= 0) return false;
    ScratchMesh part;
    MakeKleiderstange(part, length);
    PlaceAndAppend(result, part, at);
    return true;
}

void MakeHaengestange(TMeshData2& result, std::int32_t width) {
    MeshClear(result);
    ScratchMesh part;
    MakeCylinderPart(part, 40, 8.0f, 6, Aluminium());
    PlaceAndAppend(result, part, Place(6, 0, 0));
    // Adds to the 6 already applied to part: at a width of 800 the second stub stands at 6 + 788 =
    // 794, as far from the right end as the first is from the left.
    PlaceAndAppend(result, part, Place(CheckedSub(width, 12), 0, 0));
    // Rebuilding part also drops the stub's accumulated position, so the rod's placement counts
    // from the origin again.
    MakeCylinderPart(part, width, 8.0f, 6, Aluminium());
    PlaceAndAppend(result, part, Place(0, 0, 0, 0.0f, 0.0f, -90.0f));
    // Lowers the whole so that the stubs reach from y -40 up to 0 and the rod hangs at -40 below
    // the origin.
    MeshTranslate(result, 0, -40, 0);
}

// The 8 is the number of segments, as the 20 is in MakeFussRund20; the radius is 20 in both.
void MakeFussRund8(TMeshData2& result, std::int32_t height) {
    MakeCylinderPart(result, height, 20.0f, 8, Aluminium());
}

void MakeFussRund20(TMeshData2& result, std::int32_t height) {
    MakeCylinderPart(result, height, 20.0f, 20, ColourTexture(TFarbe::EicheArtisan));
}

}  // namespace kv
