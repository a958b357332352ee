// Hinged wardrobe door leaves: body, front decor, top strip, handle, accessory pictures, opening.
#include "mesh/door_leaf_builders.h"

#include <initializer_list>

#include "base/checked.h"
#include "catalogue/modellreihe.h"
#include "mesh/handle_builders.h"
#include "mesh/handle_table.h"
#include "mesh/holder_builders.h"
#include "mesh/mesh_parts.h"
#include "mesh/mesh_primitives.h"
#include "mesh/scratch_mesh.h"
#include "mesh/texture_tables.h"

namespace kv {

namespace {

constexpr int kAlpinweiss = 2;
constexpr int kAluminium = 3;  // "alugebuerstet.bmp"
constexpr int kGrau = 18;      // "grau.bmp": the thin grey lines
constexpr int kWeiss = 27;     // "weiss.bmp"
constexpr std::int32_t kLeafThickness = 16;

bool In(int value, std::initializer_list<int> set) {
    for (int v : set)
        if (v == value) return true;
    return false;
}

// Everything a leaf is built from, with the values its rules derive from the arguments.
struct Leaf {
    Leaf(const SchranktuerParams& params, Side hinge)
        : args(params),
          right(hinge == Side::Right),
          series(params.series),
          style(params.frontStyle),
          top(params.leafTop),
          bottom(params.leafBottom),
          width(params.leafWidth),
          innerStrip(hinge == Side::Left && params.innerStrip) {}

    const SchranktuerParams& args;
    bool right = false;  // hinged at the right edge
    int series = 0;
    int style = 0;
    std::int32_t top = 0;         // leafTop
    std::int32_t bottom = 0;      // leafBottom
    std::int32_t width = 0;       // leafWidth
    std::int32_t bodyHeight = 0;  // top - bottom, 22 more with a top strip
    std::int32_t barWidth = 0;    // width - 16: a bar between the stiles
    std::int32_t left = 0;        // x of the leaf's left edge once turned: 0, or -width for the right leaf
    bool innerStrip = false;      // the left leaf's inner strip
    // Derived textures.
    bool mirror = false;   // a mirror front
    TextureId decor;       // the front colour's decor
    TextureId stripDecor;  // the front colour's strip decor
    TextureId styleFront;  // the front style's picture in the front colour
    TextureId grau;
};

// ---- Pieces ---------------------------------------------------------------------------------------------

// Upright L x D x 16 in the leaf texture, inner face code 5, outer face code 4 showing `face` once, moved
// up by y and appended (before the leaf is turned, y runs up the leaf from its bottom edge).
void AppendBodyPart(TMeshData2& result, const Leaf& l, std::int32_t length, TextureId face, std::int32_t y) {
    ScratchMesh part;
    MeshMakeBoxUpright(part, length, l.width, kLeafThickness, l.args.leafTexture);
    MeshSetTextureByCode(part, 5, l.args.innerTexture);
    MeshSetGroupTextureUV(part, 4, face);
    PlaceAndAppend(result, part, Place(0, y, 0));
}

// Decor pieces in front of the turned leaf, x measured from the leaf's left edge, z from its outer face.
// A piece is made whatever its size, so that every leaf of a style keeps the same polygon numbering.
class Decor {
public:
    Decor(TMeshData2& mesh, std::int32_t left) : mesh_(mesh), left_(left) {}

    // Box W x D x H: W along x, D out of the face, H up.
    void Box(std::int32_t w, std::int32_t d, std::int32_t h, TextureId texture, std::int32_t x,
             std::int32_t y) {
        AppendBox(mesh_, w, d, h, texture, Place(CheckedAdd(left_, x), y, 0), SizeRule::Any);
    }
    // Upright L x D x T: L up, D out of the face, T wide along x.
    void Upright(std::int32_t length, std::int32_t d, std::int32_t t, TextureId texture, std::int32_t x,
                 std::int32_t y) {
        AppendUpright(mesh_, length, d, t, texture, Place(CheckedAdd(left_, x), y, 0), {}, SizeRule::Any);
    }
    // The outer face of the leaf body (polygon 2) shows the picture once.
    void Face(TextureId texture) { MeshSetGroupTextureUV(mesh_, 4, texture); }

private:
    TMeshData2& mesh_;
    std::int32_t left_;
};

// ---- Front decor ----------------------------------------------------------------------------------------

// The Tesk3 and Tesk4 series and their kin.
void DecorTesk3(Decor& d, const Leaf& l, TextureId mirrorOrF) {
    const std::int32_t a = l.top, o = l.width;
    const int s = l.style;
    if (In(s, {1, 160, 161, 163, 164, 169, 170, 171})) {
        d.Face(mirrorOrF);
        if (l.mirror) {
            d.Upright(a, 4, 36, l.decor, 0, 0);
            d.Upright(a, 4, 36, l.decor, o - 48, 0);
        }
    } else if (In(s, {104, 107, 119, 122, 127, 130, 178})) {
        d.Face(mirrorOrF);
        d.Upright(a, 4, 36, l.decor, 0, 0);
        d.Upright(a, 4, 36, l.decor, l.mirror ? o - 50 : o - 36, 0);
        d.Upright(a, 3, 3, l.grau, 38, 0);
        d.Upright(a, 3, 3, l.grau, l.mirror ? o : o - 38, 0);
    } else if (In(s, {108, 123, 131, 179})) {
        d.Face(mirrorOrF);
        d.Box(l.barWidth, 4, 36, l.decor, 0, 0);
        d.Box(l.barWidth, 4, 36, l.decor, 0, a - 36);
        d.Box(o - 36, 4, 150, l.decor, 0, a / 2 - 240);
        d.Upright(a - 16, 4, 36, l.decor, 0, 0);
        d.Upright(a - 16, 4, 36, l.decor, o - 42, 0);
    } else if (In(s, {109, 124, 133, 199})) {
        d.Face(mirrorOrF);
        if (l.series == TMRTesk3Modern && l.mirror) {
            d.Upright(a, 4, 36, l.decor, 0, 0);
            d.Upright(a, 4, 36, l.decor, o - 36, 0);
        } else {
            for (std::int32_t k = 0; k <= 5; ++k) d.Box(l.barWidth, 4, 32, l.decor, 0, k * ((a - 32) / 5));
            d.Upright(a - 16, 4, 48, l.decor, 0, 0);
            d.Upright(a - 16, 4, 48, l.decor, o - 64, 0);
        }
    }
}

void DecorTesk3Elegant(Decor& d, const Leaf& l, TextureId mirrorOrF) {
    const std::int32_t a = l.top, o = l.width;
    const int s = l.style;
    if (s == 1) {
        d.Face(mirrorOrF);
        if (l.mirror) {
            d.Upright(a, 3, 36, l.decor, 0, 0);
            d.Upright(a, 3, 36, l.decor, o - 36, 0);
        }
    } else if (In(s, {95, 104, 127, 180})) {
        d.Face(mirrorOrF);
    } else if (s == 199) {
        if (l.mirror) {
            d.Face(SpiegelTexture);
            d.Upright(a, 4, 36, l.decor, 0, 0);
            d.Upright(a, 4, 36, l.decor, o - 36, 0);
        } else {
            for (std::int32_t k = 0; k <= 5; ++k) d.Box(l.barWidth, 5, 32, l.decor, 0, k * ((a - 32) / 5));
            d.Upright(a - 16, 5, 48, l.decor, 0, 0);
            d.Upright(a - 16, 5, 48, l.decor, o - 64, 0);
        }
    }
    // Every Tesk3 Elegant leaf has its two stiles with white strips.
    d.Upright(a, 5, 48, l.decor, 0, 0);
    d.Upright(a, 5, 48, l.decor, o - 52, 0);
    const TextureId weiss = ColourTexture(kWeiss);
    d.Upright(a, 5, 16, weiss, 48, 0);
    d.Upright(a, 5, 16, weiss, o - 52, 0);
}

// Mirek and Zenta6: a frame in the strip decor measured from the leaf's own bottom edge.
void DecorMirek(Decor& d, const Leaf& l) {
    const std::int32_t b = l.bottom, v = l.bodyHeight, g = l.barWidth;
    const int s = l.style;
    const bool bars = In(s, {84, 95, 104, 119, 127, 178, 193});
    const bool band = In(s, {87, 98, 108, 123, 131, 195});
    const bool glassBand = In(s, {151, 152, 153, 155, 156});
    if (!bars && !band && !glassBand) return;
    if (bars) {
        d.Face(l.styleFront);
        d.Box(g, 5, 16, l.stripDecor, 0, b);
        d.Box(g, 5, 16, l.stripDecor, 0, CheckedAdd(b, 700));
        d.Box(g, 5, 16, l.stripDecor, 0, CheckedAdd(b, 1000));
        d.Box(g, 5, 16, l.stripDecor, 0, CheckedAdd(b, v - 16));
    } else {
        d.Face(band ? l.styleFront : l.decor);
        d.Box(g, 5, 16, l.stripDecor, 0, b);
        d.Box(g, 2, 300, band ? l.decor : l.styleFront, 0, 700);
        d.Box(g, 5, 16, band ? l.stripDecor : l.decor, 0, v - 16);
    }
    d.Upright(v - 16, 5, 16, l.stripDecor, 0, b);
    d.Upright(v - 16, 5, 16, l.stripDecor, g, b);
}

// Quenta A and B: aluminium bars with colour bands around the middle.
void DecorQuenta(Decor& d, const Leaf& l) {
    if (!In(l.style, {71, 105, 120, 128, 194})) return;
    const std::int32_t a = l.top, g = l.barWidth;
    const TextureId alu = ColourTexture(kAluminium);
    d.Face(l.styleFront);
    if (l.series == TMRQuentaA) {
        for (std::int32_t y : {0, 700, 776, 836}) d.Box(g, 5, 16, alu, 0, y);
        d.Box(g, 5, 16, alu, 0, a - 16);
        d.Box(g, 2, 60, l.decor, 0, 716);
        d.Box(g, 2, 60, l.decor, 0, 776);
    } else {
        for (std::int32_t y : {0, 700, 776}) d.Box(g, 5, 16, alu, 0, y);
        d.Box(g, 5, 16, alu, 0, a - 16);
        d.Box(g, 2, 60, l.decor, 0, 716);
    }
    d.Upright(a - 16, 5, 16, l.stripDecor, 0, 0);
    d.Upright(a - 16, 5, 16, l.stripDecor, g, 0);
}

// Zenta 2, Tesk4 4 and Zenta 5.
void DecorZenta2(Decor& d, const Leaf& l, TextureId mirrorOrF) {
    const std::int32_t a = l.top, o = l.width;
    const int s = l.style;
    const bool frame = l.right ? In(s, {84, 95, 104, 119, 157, 178, 198})
                               : In(s, {84, 95, 104, 119, 157, 178, 198, 237, 242, 243, 244});
    if (s == 1) {
        d.Face(mirrorOrF);
    } else if (frame) {
        d.Face(mirrorOrF);
        if (!l.right) {
            d.Box(o - 40, 4, 20, l.decor, 20, 0);
            d.Box(o - 40, 4, 20, l.decor, 20, l.mirror ? a : a - 20);
            d.Box(o - 40, 4, 3, l.grau, 20, 20);
            d.Box(o - 40, 4, 3, l.grau, 40, a - 1);
            d.Upright(a, 4, 20, l.decor, 0, 0);
            d.Upright(a, 4, 20, l.decor, o - 20, 0);
            d.Upright(a - 40, 4, 3, l.grau, 21, 20);
            d.Upright(a - 40, 4, 3, l.grau, o - 21, 20);
        } else {
            if (l.mirror) {
                d.Box(o, 4, 20, l.decor, 0, 0);
                d.Box(o, 4, 20, l.decor, 0, a - 19);
            } else {
                d.Box(o - 40, 4, 20, l.decor, 20, 0);
                d.Box(o - 40, 4, 20, l.decor, 20, a - 19);
            }
            d.Box(o - 40, 4, 3, l.grau, 20, 20);
            d.Box(o - 40, 4, 3, l.grau, 20, l.mirror ? a - 1 : a - 21);
            d.Upright(a, 4, 20, l.decor, 0, 0);
            d.Upright(a, 4, 20, l.decor, o - 20, 0);
            d.Upright(a - 40, 4, 3, l.grau, 20, 20);
            d.Upright(a - 40, 4, 3, l.grau, o - 22, 20);
        }
    } else if (In(s, {90, 101, 109, 124, 133, 139, 158, 199})) {
        d.Face(mirrorOrF);
        for (std::int32_t k = 0; k <= 4; ++k) d.Box(l.barWidth, 4, 20, l.decor, 0, k * ((a - 20) / 4));
        d.Upright(a, 4, 20, l.decor, 0, 0);
        d.Upright(a, 4, 20, l.decor, l.right ? o - 5 : o - 32, 0);
    }
}

// The Olvast frame (style 239 and its kin) in the given decor.
void FrameOlvast(Decor& d, const Leaf& l, TextureId texture) {
    const std::int32_t a = l.top, o = l.width;
    d.Box(o - 40, 4, 20, texture, 20, 0);
    d.Box(o - 40, 4, 20, texture, 20, a / 2);
    d.Box(o - 40, 4, 20, texture, 20, a - 20);
    d.Box(o - 40, 4, 3, l.grau, 20, 20);
    d.Box(o - 40, 4, 3, l.grau, 20, a / 2 + 20);
    d.Box(o - 40, 4, 3, l.grau, 20, a - 21);
    d.Upright(a, 4, 20, texture, 0, 0);
    d.Upright(a, 4, 20, texture, o - 20, 0);
    d.Upright(a - 40, 4, 3, l.grau, 21, 20);
    d.Upright(a - 40, 4, 3, l.grau, o - 21, 20);
}

void DecorOlvast(Decor& d, const Leaf& l, TextureId mirrorOrF) {
    const int s = l.style;
    if (In(s, {239, 245, 246, 247})) {
        d.Face(mirrorOrF);
        if (!l.mirror) FrameOlvast(d, l, l.decor);
    } else if (s == 240) {
        d.Face(l.mirror ? SpiegelTexture : ColourTexture(kAlpinweiss));
        if (!l.mirror) FrameOlvast(d, l, ColourTexture(l.args.carcassColour));
    } else if (In(s, {237, 238, 242, 243, 244})) {
        if (l.mirror) d.Face(SpiegelTexture);
    }
}

// The series without a table of their own here add nothing and keep the outer face of the body.
void AppendFrontDecor(TMeshData2& mesh, const Leaf& l) {
    Decor d(mesh, l.left);
    const TextureId mirrorOrF = l.mirror ? SpiegelTexture : l.styleFront;
    // The letters of the decor formulas: a top, b bottom, o width, v body height, g bar width, s style.
    const std::int32_t a = l.top, b = l.bottom, o = l.width, v = l.bodyHeight, g = l.barWidth;
    const int s = l.style;
    switch (l.series) {
        case TMRTesk3Classic:
        case TMRTesk3Modern:
        case TMRZenta1:
        case TMRTESK4_2:
        case TMRTESK4_3:
        case TMRTESK4_5:
        case TMRTESK4_6:
        case TMRTESK4_7:
        case TMRTESK4_8:
            DecorTesk3(d, l, mirrorOrF);
            break;
        case TMRTesk3Elegant:
            DecorTesk3Elegant(d, l, mirrorOrF);
            break;
        case TMRMirek:
        case TMRZenta6:
            DecorMirek(d, l);
            break;
        case TMRQuentaA:
        case TMRQuentaB:
            DecorQuenta(d, l);
            break;
        case TMRZenta2:
        case TMRTESK4_4:
        case TMRZenta5:
            DecorZenta2(d, l, mirrorOrF);
            break;
        case TMRTuvikB:
            if (!In(s, {65, 73, 85, 96, 136, 172, 184})) break;
            d.Face(mirrorOrF);
            if (!l.mirror) {
                d.Upright(v - 16, 4, 36, l.stripDecor, 0, CheckedAdd(b, 16));
                d.Upright(v - 16, 4, 36, l.stripDecor, o - 36, CheckedAdd(b, 16));
                d.Upright(v, 3, 3, l.grau, 38, 0);
                d.Upright(v, 3, 3, l.grau, o - 38, 0);
            }
            break;
        case TMRTuvikC:
            if (!In(s, {68, 76, 90, 101, 133, 139, 187, 199})) break;
            d.Face(mirrorOrF);
            if (!l.mirror) {
                for (std::int32_t k = 0; k <= 4; ++k)
                    d.Box(g, 5, 32, l.decor, 0, CheckedAdd(b, k * ((v - 32) / 4)));
                d.Upright(v - 32, 5, 32, l.decor, l.right ? 0 : o - 16, b);
                d.Upright(v - 32, 5, 32, l.decor, l.right ? o - 32 : -16, b);
            }
            break;
        case TMRTuvikD:
            if (!In(s, {70, 78, 92, 103, 141, 177, 189, 201})) break;
            d.Face(mirrorOrF);
            if (!l.mirror) d.Box(o, 2, 200, l.decor, 0, a / 2 - 100);
            break;
        case TMRTuvikE:
            if (!In(s, {67, 75, 89, 100, 138, 174, 186, 201})) break;
            d.Face(mirrorOrF);
            if (!l.mirror) {
                d.Box(g, 2, 30, l.decor, 8, a / 2 - 165);
                d.Box(g, 2, 30, l.decor, 8, a / 2 + 135);
                d.Upright(300, 2, 30, l.decor, 8, a / 2 - 165);
                d.Upright(300, 2, 30, l.decor, o - 38, a / 2 - 165);
            }
            break;
        case TMRIvettaE:
            if (!In(s, {133, 139})) break;
            for (std::int32_t k = 0; k <= 7; ++k) d.Box(g, 5, 32, l.args.leafTexture, 0, k * ((v - 32) / 7));
            d.Upright(v - 32, 5, 32, l.args.leafTexture, l.right ? 0 : o - 16, 32);
            d.Upright(v - 32, 5, 32, l.args.leafTexture, l.right ? o - 32 : -16, 32);
            break;
        case TMROlvast:
            DecorOlvast(d, l, mirrorOrF);
            break;
        default:
            break;
    }
}

// ---- Leaf body ------------------------------------------------------------------------------------------

// The leaf standing on its edge (16 thick along x, height along y, width along z), from y = 0.
void AppendBody(TMeshData2& mesh, const Leaf& l) {
    const std::int32_t v = l.bodyHeight, o = l.width;
    if (l.args.glassLeaf) {
        ScratchMesh part;
        if (l.style == 1) {
            MeshMakeBoxUpright(part, v, o, kLeafThickness, GlasTexture);
            MeshSetAllGlass(part);
            MeshAppend(mesh, part);
        } else if (l.style == 178) {
            MeshMakeBoxUpright(part, v, 50, kLeafThickness, l.args.leafTexture);
            MeshAppend(mesh, part);
            PlaceAndAppend(mesh, part, Place(0, 0, o - 50));
            MeshMakeBoxUpright(part, v, o - 100, kLeafThickness, GlasTexture);
            MeshSetAllGlass(part);
            PlaceAndAppend(mesh, part, Place(0, 0, 50));
        } else {
            MeshMakeBoxUpright(part, v, o, kLeafThickness, l.args.leafTexture);
            MeshAppend(mesh, part);
        }
    } else {
        // A band needs a front picture to sit on.
        const TextureId band = l.args.frontTexture ? l.args.bandTexture : kNoTexture;
        if (band) {
            // The band lies at 730..930 above the floor whatever the leaf's bottom edge; a leaf starting
            // at or above 730 has no part below it.
            const std::int32_t lower = CheckedSub(730, l.bottom);
            if (lower > 0) AppendBodyPart(mesh, l, lower, l.args.frontTexture, 0);
            AppendBodyPart(mesh, l, 200, band, lower);
            AppendBodyPart(mesh, l, CheckedAdd(CheckedSub(v, 930), l.bottom), l.args.frontTexture,
                           CheckedSub(930, l.bottom));
        } else {
            AppendBodyPart(mesh, l, v, l.args.frontTexture, 0);
        }
    }
    if (l.innerStrip)
        AppendUpright(mesh, v, 20, 4, l.args.leafTexture, Place(16, 0, o - 6), {{5, l.args.innerTexture}},
                      SizeRule::Any);
}

// ---- Handles --------------------------------------------------------------------------------------------

bool Raised(std::int32_t bottom, Angehoben from) {
    switch (from) {
        case Angehoben::Nie:
            return false;
        case Angehoben::Ab250:
            return bottom >= 250;
        case Angehoben::Ueber250:
            return bottom > 250;
    }
    return false;
}

// The place of the leaf's handle by the handle table's column for its side.
LeafPlace ChooseHandle(const Leaf& l) {
    const GriffRow& row = GriffRowOf(l.args.handleCode);
    const LeafRule& rule = l.right ? row.right : row.left;
    if (rule.leftOutByInnerStrip && l.innerStrip) return {};
    if (rule.leftOutOnGlass && l.args.glassLeaf) return {};
    if (l.mirror && rule.mirror.kind != LeafHandle::None) return rule.mirror;
    return Raised(l.bottom, rule.raisedFrom) ? rule.raised : rule.place;
}

void BuildHandle(TMeshData2& handle, LeafHandle kind, const Leaf& l) {
    // The left leaf's handles stand left of its free edge (the side flag set), the right leaf's right of
    // it; the flat 215 handles keep the flag on both leaves.
    const Side side = l.right ? Side::Left : Side::Right;
    const HandleCode code = l.args.handleCode;
    switch (kind) {
        case LeafHandle::None:
            MeshClear(handle);
            break;
        case LeafHandle::Knopf:
            MakeKnopf(handle);
            break;
        case LeafHandle::Griff215Bogen:
            MakeGriff215Bogen(handle, side);
            break;
        case LeafHandle::Griff215:
            MakeGriff215(handle, side);
            break;
        case LeafHandle::Griff430:
            MakeGriff430(handle, side);
            break;
        case LeafHandle::Bogengriff:
            MakeBogengriff(handle, side, code);
            break;
        case LeafHandle::BogengriffChrom:
            MakeBogengriffChrom(handle, side);
            break;
        case LeafHandle::Griff250:
            MakeGriff250(handle, side);
            break;
        case LeafHandle::Stangengriff900:
            MakeStangengriff900(handle, side);
            break;
        case LeafHandle::Tuergriff900:
            MakeTuergriff900(handle, side, code);
            break;
        case LeafHandle::Tuergriff250:
            MakeTuergriff250(handle, side, code);
            break;
        case LeafHandle::Griff215Flach:
            MakeGriff215Flach(handle, Side::Right);
            break;
        case LeafHandle::Griff215Farbe:
            MakeGriff215Farbe(handle, Side::Right, l.args.frontColour);
            break;
        case LeafHandle::Griff215FarbeQuer:
            MakeGriff215FarbeQuer(handle, side, l.args.leafTexture);
            break;
    }
}

void AppendHandle(TMeshData2& mesh, const Leaf& l) {
    const std::int32_t height = GetGriffPosition(l.args.handleCode, l.top, l.args.handleBase);
    if (height < 0) return;
    const LeafPlace place = ChooseHandle(l);
    if (place.kind == LeafHandle::None) return;
    std::int32_t y = place.y;
    if (place.from == GriffBasis::Hoehe) y = CheckedAdd(height, y);
    if (place.from == GriffBasis::Unten) y = CheckedAdd(CheckedAdd(height, l.bottom), y);
    // The free edge: the left leaf's right edge, the right leaf's left edge.
    const std::int32_t freeEdge = l.right ? l.left : l.width;
    ScratchMesh handle;
    BuildHandle(handle, place.kind, l);
    PlaceAndAppend(mesh, handle, Place(CheckedAdd(freeEdge, place.x), y, 0, 0.0f, 0.0f, place.roll));
}

// ---- Accessory pictures ---------------------------------------------------------------------------------

void AppendPicture(TMeshData2& mesh, const Leaf& l, void (*make)(TMeshData2&), std::int32_t x, std::int32_t y,
                   std::int32_t z) {
    ScratchMesh picture;
    make(picture);
    PlaceAndAppend(mesh, picture, l.right ? Place(-x, y, z, 180.0f) : Place(x, y, z));
}

void AppendAccessories(TMeshData2& mesh, const Leaf& l) {
    if (l.args.accessoryFlags & kLeafTieHolder)
        AppendPicture(mesh, l, MakeKrawattenhalterTuer, 20, 1200, -18);
    if (l.args.accessoryFlags & kLeafSwivelHolder)
        AppendPicture(mesh, l, MakeGarderobenhalterSchwenkTuer, 20, 1500, -18);
    if (l.args.accessoryFlags & kLeafInnerMirror1330)
        AppendPicture(mesh, l, MakeInnenspiegel1330, 20, 500, -17);
    if (l.args.accessoryFlags & kLeafInnerMirror1600) {
        const std::int32_t y = l.bottom < 251 ? 300 : CheckedAdd(l.bottom, 10);
        AppendPicture(mesh, l, MakeInnenspiegel1600, 100, y, -17);
    }
}

// ---- The whole leaf -------------------------------------------------------------------------------------

void BuildLeaf(TMeshData2& mesh, Leaf& l) {
    MeshClear(mesh);
    if (l.top <= 0) return;
    l.bodyHeight = CheckedSub(l.top, l.bottom);
    if (l.args.topStripTexture) l.bodyHeight = CheckedAdd(l.bodyHeight, 22);
    // A leaf without width or height has nothing to carry decor or handle.
    if (l.width <= 0 || l.bodyHeight <= 0) return;
    l.barWidth = l.width - 16;
    l.left = l.right ? -l.width : 0;
    l.mirror = l.args.frontTexture && l.args.frontTexture == FrontTexture(l.args.frontColour, 0);
    l.decor = ColourTexture(l.args.frontColour);
    l.stripDecor = EdgeTextureTable[l.args.frontColour];
    l.styleFront = FrontTexture(l.args.frontColour, l.style);
    l.grau = ColourTexture(kGrau);

    AppendBody(mesh, l);
    MeshTransform(mesh, l.left, l.bottom, 0, 90.0f, 0.0f, 0.0f);
    AppendFrontDecor(mesh, l);

    if (l.args.topStripTexture) {
        MeshTranslate(mesh, 0, 52, 0);
        ScratchMesh strip;
        MeshMakeBox(strip, l.innerStrip ? CheckedAdd(l.width, 10) : l.width, 96, 4, l.args.innerTexture);
        MeshSetGroupTextureId(strip, 2, l.args.topStripTexture);
        PlaceAndAppend(mesh, strip, Place(l.left, 0, -16, 0.0f, -90.0f));
    }

    AppendHandle(mesh, l);
    AppendAccessories(mesh, l);

    // Turn about the hinge: the left leaf's hinge is its left edge, the right leaf's its right edge.
    MeshTranslate(mesh, l.right ? 8 : -8, 0, 8);
    MeshTransformF(mesh, 0.0f, 0.0f, 0.0f, l.right ? l.args.openAngle : -l.args.openAngle, 0.0f, 0.0f);
}

}  // namespace

void MakeSchranktuerLinks(TMeshData2& result, const SchranktuerParams& leaf) {
    Leaf l(leaf, Side::Left);
    BuildLeaf(result, l);
}

void MakeSchranktuerRechts(TMeshData2& result, const SchranktuerParams& leaf) {
    Leaf l(leaf, Side::Right);
    BuildLeaf(result, l);
}

}  // namespace kv
