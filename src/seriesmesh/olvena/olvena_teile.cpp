// The parts the Olvena builders share, with the decor tables as data.
#include "seriesmesh/olvena/olvena_teile.h"

#include <array>
#include <cstddef>

#include "base/checked.h"

#include "mesh/core/scratch_mesh.h"
#include "mesh/interior/shelf_builders.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"
#include "meshbuild/beds/bett_teile.h"
#include "seriesmesh/series_parts.h"
#include "seriesmesh/tesk3/doors/tesk3_griffe.h"

namespace kv {

namespace {

// ---- Decors by front code -------------------------------------------------------------------------------

struct FrontDekorZeile {
    std::uint16_t front;
    OlvenaDekore dekore;
};
//                                   dF dFL dFR dD dL dR
constexpr FrontDekorZeile kFrontDekore[] = {
    {178, {3, 1, 2, 3, 1, 2}}, {95, {8, 6, 7, 10, 10, 10}}, {144, {8, 6, 7, 9, 9, 9}},
    {180, {8, 6, 7, 8, 6, 7}}, {181, {0, 0, 0, 4, 4, 4}},
};

// ---- Drawer-front pictures by decor
// -------------------------------------------------------------------------

// Where a front's decor picture comes from: the colour's "_sk" picture, the drawer block's table that
// holds the Sanremo picture, frosted glass, or a table the start-up loader leaves empty.
enum class TFrontBild : std::uint8_t { Sk, Sanremo, Milchglas, Leer };

struct FrontBildZeile {
    TFrontBild fronten;     // OlvenaFronten
    TFrontBild zweiGriffe;  // OlvenaFrontenZweiGriffe
};
using FB = TFrontBild;
// Decors 0..8; decor 9 and above read as decor 0.
constexpr std::array<FrontBildZeile, 9> kFrontBilder{{
    {FB::Sk, FB::Sk},            // 0
    {FB::Leer, FB::Sk},          // 1
    {FB::Leer, FB::Sk},          // 2
    {FB::Sanremo, FB::Sanremo},  // 3
    {FB::Milchglas, FB::Sk},     // 4
    {FB::Sk, FB::Sk},            // 5
    {FB::Leer, FB::Sk},          // 6
    {FB::Leer, FB::Sk},          // 7
    {FB::Leer, FB::Leer},        // 8
}};

// ---- Door leaves by decor
// ----------------------------------------------------------------------------------

// The outer face of a leaf: colour A spanning the picture once, an empty table's id 0, the front picture
// of colour A and front code 1, or the body's colour as made.
enum class TTuerAussen : std::uint8_t { Farbe, Leer, Front1, WieGebaut };

struct TuerDekor {
    TTuerAussen aussen = TTuerAussen::WieGebaut;
    std::uint8_t leisten = 0;  // strip pairs: 0 none, 1 at the hinge edge, 2 at both edges
};
using TA = TTuerAussen;
// Decors 0..8; decor 9 and above build as the body was made.
constexpr std::array<TuerDekor, 9> kTuerLinksDekor{{
    {TA::Farbe, 0},
    {TA::Leer, 0},
    {TA::WieGebaut, 0},
    {TA::Leer, 0},
    {TA::Leer, 0},
    {TA::WieGebaut, 0},
    {TA::Front1, 1},
    {TA::WieGebaut, 0},
    {TA::Front1, 2},
}};
constexpr std::array<TuerDekor, 9> kTuerRechtsDekor{{
    {TA::Farbe, 0},
    {TA::WieGebaut, 0},
    {TA::Leer, 0},
    {TA::Leer, 0},
    {TA::Leer, 0},
    {TA::WieGebaut, 0},
    {TA::WieGebaut, 0},
    {TA::Front1, 1},
    {TA::Front1, 2},
}};

// The strips of decors 6 to 8: a 48-wide one in colour A at the edge and a 16-wide chrome one beside it,
// both 5 thick at x..x + 5, over the leaf's height; mirrored at the far edge for two pairs.
void AppendLeisten(TMeshData2& leaf, const OlvenaTuerArgs& a, std::int32_t x, std::uint8_t paare) {
    if (paare == 0) return;
    const TextureId farbe = ColourTexture(a.colourA);
    AppendUpright(leaf, a.height, 48, 5, farbe, Place(x, 0, 0));
    AppendUpright(leaf, a.height, 16, 5, ChromTexture, Place(x, 0, 48));
    if (paare < 2) return;
    AppendUpright(leaf, a.height, 48, 5, farbe, Place(x, 0, a.width - 48));
    AppendUpright(leaf, a.height, 16, 5, ChromTexture, Place(x, 0, a.width - 64));
}

// The leaf body with its faces and strips; `aussen` is the outer face's polygon (2 at x = 0 for the left
// leaf, 1 at x = 16 for the right), the strips lie inside that face.
bool Tuerblatt(TMeshData2& leaf, const OlvenaTuerArgs& a, const TuerDekor& dekor, int aussen) {
    if (!MakeUprightPart(leaf, a.height, a.width, 16, ColourTexture(a.colourA))) return false;
    const int innen = aussen == 1 ? 2 : 1;
    const int aussenCode = aussen == 1 ? 5 : 4;  // the face codes of MeshSetGroupTextureUV
    MeshSetPolygonTexture(leaf, innen, ColourTexture(a.colourB));
    switch (dekor.aussen) {
        case TA::Farbe:
            MeshSetGroupTextureUV(leaf, aussenCode, ColourTexture(a.colourA));
            break;
        case TA::Leer:
            MeshSetPolygonTexture(leaf, aussen, kNoTexture);
            break;
        case TA::Front1:
            MeshSetPolygonTexture(leaf, aussen, FrontTexture(a.colourA, 1));
            break;
        case TA::WieGebaut:
            break;
    }
    AppendLeisten(leaf, a, aussen == 1 ? 11 : 0, dekor.leisten);
    return true;
}

const TuerDekor& DekorAus(const std::array<TuerDekor, 9>& tafel, std::uint8_t decor) {
    static constexpr TuerDekor kWieGebaut{};
    return decor < tafel.size() ? tafel[decor] : kWieGebaut;
}

// The stack of fronts with one or two handles each.
void Fronten(TMeshData2& mesh, const OlvenaFrontenArgs& a, bool zweiGriffe) {
    MeshClear(mesh);
    if (a.n < 1) return;
    const std::int32_t h = a.height / a.n;
    ScratchMesh front, griff;
    if (!MakeUprightPart(front, h, a.width, 16, ColourTexture(a.colourA))) return;
    MeshSetPolygonTexture(front, 1, ColourTexture(a.colourB));
    MeshSetGroupTextureUV(front, 4, OlvenaFrontDekor(a.decor, a.colourA, zweiGriffe));
    MeshTransform(front, 0, 0, 0, 90.0f, 0.0f, 0.0f);
    if (OlvenaGriff(griff, a.handle)) {
        if (zweiGriffe) {
            AppendCopies(front, griff,
                         {Place(a.width / 4, h / 2, 0), Place(a.width / 4 + a.width / 2, h / 2, 0)});
        } else {
            PlaceAndAppend(front, griff, Place(a.width / 2, h / 2, 0));
        }
    }
    MeshAppend(mesh, front);
    const float schritt = static_cast<float>(a.height) / static_cast<float>(a.n);
    for (std::int32_t i = 1; i < a.n; ++i) {
        MeshTranslateF(front, 0.0f, schritt, 0.0f);
        MeshAppend(mesh, front);
    }
}

}  // namespace

std::uint8_t OlvenaTeilFarbe(const TOlvenaDataEntry& row, std::uint8_t part) {
    return SerienTeilFarbe(row, part);
}

OlvenaMasse OlvenaMasseVon(const TOlvenaDataEntry& row) {
    return {CheckedMul(row.Offset119(), 10), CheckedMul(row.Offset123(), 10),
            CheckedMul(row.Offset127(), 10)};
}

float OlvenaOffenheit() {
    return CurrentBuild().doorOpening;
}

OlvenaDekore OlvenaDekorNachFront(std::uint16_t front) {
    for (const FrontDekorZeile& zeile : kFrontDekore)
        if (zeile.front == front) return zeile.dekore;
    return {};
}

TextureId OlvenaFrontDekor(std::uint8_t decor, std::uint8_t colourA, bool zweiGriffe) {
    const FrontBildZeile& zeile = kFrontBilder[decor < kFrontBilder.size() ? decor : 0];
    switch (zweiGriffe ? zeile.zweiGriffe : zeile.fronten) {
        case FB::Sk:
            return ColourTextureSk(colourA);
        case FB::Sanremo:
            return DrawerPicture(TDrawerPictureFamily::blockB, colourA);
        case FB::Milchglas:
            return MilchglasSkTexture;
        case FB::Leer:
            break;
    }
    return kNoTexture;
}

void OlvenaRueckwand(TMeshData2& mesh, std::int32_t height, std::int32_t width, std::int32_t bottom,
                     std::uint8_t colour) {
    // A row too low for its plinth has no room for the panel: it is left out, never built inside out.
    if (CheckedSub(CheckedSub(height, bottom), 32) < 1 || CheckedSub(width, 32) < 1) {
        MeshClear(mesh);
        return;
    }
    MakeSerienRueckwand(mesh, height, width, bottom, ColourTexture(colour));
}

void OlvenaSchuhablage(TMeshData2& mesh, std::int32_t width, std::int32_t depth) {
    MakeGitterboden(mesh, width, depth);
    MeshTransform(mesh, 0, 0, 0, 0.0f, 20.0f, 0.0f);
}

void OlvenaFuss(TMeshData2& mesh) {
    MeshMakeCylinder(mesh, 82.0f, 20.0f, SegmentCount(8), Aluminium());
}

void OlvenaGriffBogen(TMeshData2& mesh) {
    MakeTesk3GriffBogen115(mesh);
}

void OlvenaGriffStange(TMeshData2& mesh) {
    MakeSerienStangengriff(mesh, 115, 0.0f);
}

bool OlvenaGriff(TMeshData2& mesh, std::uint8_t handle) {
    switch (handle) {
        case 3:
            OlvenaGriffBogen(mesh);
            return true;
        case 4:
            OlvenaGriffStange(mesh);
            return true;
        default:
            MeshClear(mesh);
            return false;
    }
}

void OlvenaFronten(TMeshData2& mesh, const OlvenaFrontenArgs& args) {
    Fronten(mesh, args, false);
}

void OlvenaFrontenZweiGriffe(TMeshData2& mesh, const OlvenaFrontenArgs& args) {
    Fronten(mesh, args, true);
}

void OlvenaTuerLinks(TMeshData2& mesh, const OlvenaTuerArgs& args) {
    MeshClear(mesh);
    if (!Tuerblatt(mesh, args, DekorAus(kTuerLinksDekor, args.decor), 2)) return;
    if (args.rebate)
        AppendUpright(mesh, args.height, 16, 4, ColourTexture(args.colourB), Place(14, 0, args.width - 6),
                      {{4, ColourTexture(args.colourA)}});
    ScratchMesh griff;
    if (OlvenaGriff(griff, args.handle))
        PlaceAndAppend(mesh, griff, Place(0, args.height / 2, args.width - 25, -90.0f, 0.0f, 90.0f));
    MeshTranslate(mesh, -8, 0, -8);
    MeshTransformF(mesh, 0.0f, 0.0f, 0.0f, 90.0f - OlvenaOffenheit(), 0.0f, 0.0f);
}

void OlvenaTuerRechts(TMeshData2& mesh, const OlvenaTuerArgs& args) {
    MeshClear(mesh);
    if (!Tuerblatt(mesh, args, DekorAus(kTuerRechtsDekor, args.decor), 1)) return;
    ScratchMesh griff;
    if (OlvenaGriff(griff, args.handle))
        PlaceAndAppend(mesh, griff, Place(16, args.height / 2, args.width - 30, 90.0f, 0.0f, 90.0f));
    MeshTranslate(mesh, -8, 0, -8);
    MeshTransformF(mesh, 0.0f, 0.0f, 0.0f, OlvenaOffenheit() - 90.0f, 0.0f, 0.0f);
}

void MakeOlvenaAufsatz(TMeshData2& mesh, const TDataZubArrayEntry& zub, TBoundingbox& box) {
    MakeSerienAufsatz(mesh, zub, box);
}

}  // namespace kv
