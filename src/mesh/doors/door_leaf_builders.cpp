// Hinged wardrobe door leaves: body, front decor, top strip, handle, accessory pictures, opening.
#include "mesh/doors/door_leaf_builders.h"

#include <initializer_list>

#include "base/checked.h"
#include "base/code_set.h"
#include "catalogue/catalogue_enums.h"
#include "catalogue/modellreihe.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/handles/handle_builders.h"
#include "mesh/handles/handle_table.h"
#include "mesh/interior/holder_builders.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"

namespace kv {

namespace {

constexpr std::int32_t kLeafThickness = 16;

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
void AppendBodyPart(TMeshData2& result, const Leaf& leaf, std::int32_t length, TextureId face,
                    std::int32_t y) {
    ScratchMesh part;
    MeshMakeBoxUpright(part, length, leaf.width, kLeafThickness, leaf.args.leafTexture);
    MeshSetTextureByCode(part, 5, leaf.args.innerTexture);
    MeshSetGroupTextureUV(part, 4, face);
    PlaceAndAppend(result, part, Place(0, y, 0));
}

// Decor pieces in front of the turned leaf, x measured from the leaf's left edge, z from its outer face.
// A piece is made whatever its size, so that every leaf of a style keeps the same polygon numbering.
class Decor {
public:
    Decor(TMeshData2& mesh, std::int32_t left) : mesh_(mesh), left_(left) {}

    // A box along x, `depth` out of the face and `height` up.
    void Box(std::int32_t width, std::int32_t depth, std::int32_t height, TextureId texture, std::int32_t x,
             std::int32_t y) {
        AppendBox(mesh_, width, depth, height, texture, Place(CheckedAdd(left_, x), y, 0), SizeRule::Any);
    }
    // An upright `length` up, `depth` out of the face and `thickness` wide along x.
    void Upright(std::int32_t length, std::int32_t depth, std::int32_t thickness, TextureId texture,
                 std::int32_t x, std::int32_t y) {
        AppendUpright(mesh_, length, depth, thickness, texture, Place(CheckedAdd(left_, x), y, 0), {},
                      SizeRule::Any);
    }
    // The outer face of the leaf body (polygon 2) shows the picture once.
    void Face(TextureId texture) { MeshSetGroupTextureUV(mesh_, 4, texture); }

private:
    TMeshData2& mesh_;
    std::int32_t left_;
};

// ---- Front decor ----------------------------------------------------------------------------------------
// The decor formulas name the leaf's sizes by letter: a top, b bottom, o width, v body height, g bar width,
// and s the front style.

// The Tesk3 and Tesk4 series and their kin.
void DecorTesk3(Decor& pieces, const Leaf& leaf, TextureId mirrorOrStyleFront) {
    const std::int32_t a = leaf.top, o = leaf.width;
    const int s = leaf.style;
    if (CodeSet{1, 160, 161, 163, 164, 169, 170, 171}.Contains(s)) {
        pieces.Face(mirrorOrStyleFront);
        if (leaf.mirror) {
            pieces.Upright(a, 4, 36, leaf.decor, 0, 0);
            pieces.Upright(a, 4, 36, leaf.decor, o - 48, 0);
        }
    } else if (CodeSet{104, 107, 119, 122, 127, 130, 178}.Contains(s)) {
        pieces.Face(mirrorOrStyleFront);
        pieces.Upright(a, 4, 36, leaf.decor, 0, 0);
        pieces.Upright(a, 4, 36, leaf.decor, leaf.mirror ? o - 50 : o - 36, 0);
        pieces.Upright(a, 3, 3, leaf.grau, 38, 0);
        pieces.Upright(a, 3, 3, leaf.grau, leaf.mirror ? o : o - 38, 0);
    } else if (CodeSet{108, 123, 131, 179}.Contains(s)) {
        pieces.Face(mirrorOrStyleFront);
        pieces.Box(leaf.barWidth, 4, 36, leaf.decor, 0, 0);
        pieces.Box(leaf.barWidth, 4, 36, leaf.decor, 0, a - 36);
        pieces.Box(o - 36, 4, 150, leaf.decor, 0, a / 2 - 240);
        pieces.Upright(a - 16, 4, 36, leaf.decor, 0, 0);
        pieces.Upright(a - 16, 4, 36, leaf.decor, o - 42, 0);
    } else if (CodeSet{109, 124, 133, 199}.Contains(s)) {
        pieces.Face(mirrorOrStyleFront);
        if (leaf.series == TMRTesk3Modern && leaf.mirror) {
            pieces.Upright(a, 4, 36, leaf.decor, 0, 0);
            pieces.Upright(a, 4, 36, leaf.decor, o - 36, 0);
        } else {
            for (std::int32_t k = 0; k <= 5; ++k)
                pieces.Box(leaf.barWidth, 4, 32, leaf.decor, 0, k * ((a - 32) / 5));
            pieces.Upright(a - 16, 4, 48, leaf.decor, 0, 0);
            pieces.Upright(a - 16, 4, 48, leaf.decor, o - 64, 0);
        }
    }
}

void DecorTesk3Elegant(Decor& pieces, const Leaf& leaf, TextureId mirrorOrStyleFront) {
    const std::int32_t a = leaf.top, o = leaf.width;
    const int s = leaf.style;
    if (s == 1) {
        pieces.Face(mirrorOrStyleFront);
        if (leaf.mirror) {
            pieces.Upright(a, 3, 36, leaf.decor, 0, 0);
            pieces.Upright(a, 3, 36, leaf.decor, o - 36, 0);
        }
    } else if (CodeSet{95, 104, 127, 180}.Contains(s)) {
        pieces.Face(mirrorOrStyleFront);
    } else if (s == 199) {
        if (leaf.mirror) {
            pieces.Face(SpiegelTexture);
            pieces.Upright(a, 4, 36, leaf.decor, 0, 0);
            pieces.Upright(a, 4, 36, leaf.decor, o - 36, 0);
        } else {
            for (std::int32_t k = 0; k <= 5; ++k)
                pieces.Box(leaf.barWidth, 5, 32, leaf.decor, 0, k * ((a - 32) / 5));
            pieces.Upright(a - 16, 5, 48, leaf.decor, 0, 0);
            pieces.Upright(a - 16, 5, 48, leaf.decor, o - 64, 0);
        }
    }
    // Every Tesk3 Elegant leaf has its two stiles with white strips.
    pieces.Upright(a, 5, 48, leaf.decor, 0, 0);
    pieces.Upright(a, 5, 48, leaf.decor, o - 52, 0);
    const TextureId weiss = ColourTexture(TFarbe::weiss);
    pieces.Upright(a, 5, 16, weiss, 48, 0);
    pieces.Upright(a, 5, 16, weiss, o - 52, 0);
}

// Mirek and Zenta6: a frame in the strip decor measured from the leaf's own bottom edge.
void DecorMirek(Decor& pieces, const Leaf& leaf) {
    const std::int32_t b = leaf.bottom, v = leaf.bodyHeight, g = leaf.barWidth;
    const int s = leaf.style;
    const bool bars = CodeSet{84, 95, 104, 119, 127, 178, 193}.Contains(s);
    const bool band = CodeSet{87, 98, 108, 123, 131, 195}.Contains(s);
    const bool glassBand = CodeSet{151, 152, 153, 155, 156}.Contains(s);
    if (!bars && !band && !glassBand) return;
    if (bars) {
        pieces.Face(leaf.styleFront);
        pieces.Box(g, 5, 16, leaf.stripDecor, 0, b);
        pieces.Box(g, 5, 16, leaf.stripDecor, 0, CheckedAdd(b, 700));
        pieces.Box(g, 5, 16, leaf.stripDecor, 0, CheckedAdd(b, 1000));
        pieces.Box(g, 5, 16, leaf.stripDecor, 0, CheckedAdd(b, v - 16));
    } else {
        pieces.Face(band ? leaf.styleFront : leaf.decor);
        pieces.Box(g, 5, 16, leaf.stripDecor, 0, b);
        pieces.Box(g, 2, 300, band ? leaf.decor : leaf.styleFront, 0, 700);
        pieces.Box(g, 5, 16, band ? leaf.stripDecor : leaf.decor, 0, v - 16);
    }
    pieces.Upright(v - 16, 5, 16, leaf.stripDecor, 0, b);
    pieces.Upright(v - 16, 5, 16, leaf.stripDecor, g, b);
}

// Quenta A and B: aluminium bars with colour bands around the middle.
void DecorQuenta(Decor& pieces, const Leaf& leaf) {
    if (!CodeSet{71, 105, 120, 128, 194}.Contains(leaf.style)) return;
    const std::int32_t a = leaf.top, g = leaf.barWidth;
    const TextureId alu = ColourTexture(TFarbe::AluGebuerstet);
    pieces.Face(leaf.styleFront);
    if (leaf.series == TMRQuentaA) {
        for (std::int32_t y : {0, 700, 776, 836}) pieces.Box(g, 5, 16, alu, 0, y);
        pieces.Box(g, 5, 16, alu, 0, a - 16);
        pieces.Box(g, 2, 60, leaf.decor, 0, 716);
        pieces.Box(g, 2, 60, leaf.decor, 0, 776);
    } else {
        for (std::int32_t y : {0, 700, 776}) pieces.Box(g, 5, 16, alu, 0, y);
        pieces.Box(g, 5, 16, alu, 0, a - 16);
        pieces.Box(g, 2, 60, leaf.decor, 0, 716);
    }
    pieces.Upright(a - 16, 5, 16, leaf.stripDecor, 0, 0);
    pieces.Upright(a - 16, 5, 16, leaf.stripDecor, g, 0);
}

// Zenta 2, Tesk4 4 and Zenta 5.
void DecorZenta2(Decor& pieces, const Leaf& leaf, TextureId mirrorOrStyleFront) {
    const std::int32_t a = leaf.top, o = leaf.width;
    const int s = leaf.style;
    const bool frame = leaf.right ? CodeSet{84, 95, 104, 119, 157, 178, 198}.Contains(s)
                                  : CodeSet{84, 95, 104, 119, 157, 178, 198, 237, 242, 243, 244}.Contains(s);
    if (s == 1) {
        pieces.Face(mirrorOrStyleFront);
    } else if (frame) {
        pieces.Face(mirrorOrStyleFront);
        if (!leaf.right) {
            pieces.Box(o - 40, 4, 20, leaf.decor, 20, 0);
            pieces.Box(o - 40, 4, 20, leaf.decor, 20, leaf.mirror ? a : a - 20);
            pieces.Box(o - 40, 4, 3, leaf.grau, 20, 20);
            pieces.Box(o - 40, 4, 3, leaf.grau, 40, a - 1);
            pieces.Upright(a, 4, 20, leaf.decor, 0, 0);
            pieces.Upright(a, 4, 20, leaf.decor, o - 20, 0);
            pieces.Upright(a - 40, 4, 3, leaf.grau, 21, 20);
            pieces.Upright(a - 40, 4, 3, leaf.grau, o - 21, 20);
        } else {
            if (leaf.mirror) {
                pieces.Box(o, 4, 20, leaf.decor, 0, 0);
                pieces.Box(o, 4, 20, leaf.decor, 0, a - 19);
            } else {
                pieces.Box(o - 40, 4, 20, leaf.decor, 20, 0);
                pieces.Box(o - 40, 4, 20, leaf.decor, 20, a - 19);
            }
            pieces.Box(o - 40, 4, 3, leaf.grau, 20, 20);
            pieces.Box(o - 40, 4, 3, leaf.grau, 20, leaf.mirror ? a - 1 : a - 21);
            pieces.Upright(a, 4, 20, leaf.decor, 0, 0);
            pieces.Upright(a, 4, 20, leaf.decor, o - 20, 0);
            pieces.Upright(a - 40, 4, 3, leaf.grau, 20, 20);
            pieces.Upright(a - 40, 4, 3, leaf.grau, o - 22, 20);
        }
    } else if (CodeSet{90, 101, 109, 124, 133, 139, 158, 199}.Contains(s)) {
        pieces.Face(mirrorOrStyleFront);
        for (std::int32_t k = 0; k <= 4; ++k)
            pieces.Box(leaf.barWidth, 4, 20, leaf.decor, 0, k * ((a - 20) / 4));
        pieces.Upright(a, 4, 20, leaf.decor, 0, 0);
        pieces.Upright(a, 4, 20, leaf.decor, leaf.right ? o - 5 : o - 32, 0);
    }
}

// The Olvast frame (style 239 and its kin) in the given decor.
void FrameOlvast(Decor& pieces, const Leaf& leaf, TextureId texture) {
    const std::int32_t a = leaf.top, o = leaf.width;
    pieces.Box(o - 40, 4, 20, texture, 20, 0);
    pieces.Box(o - 40, 4, 20, texture, 20, a / 2);
    pieces.Box(o - 40, 4, 20, texture, 20, a - 20);
    pieces.Box(o - 40, 4, 3, leaf.grau, 20, 20);
    pieces.Box(o - 40, 4, 3, leaf.grau, 20, a / 2 + 20);
    pieces.Box(o - 40, 4, 3, leaf.grau, 20, a - 21);
    pieces.Upright(a, 4, 20, texture, 0, 0);
    pieces.Upright(a, 4, 20, texture, o - 20, 0);
    pieces.Upright(a - 40, 4, 3, leaf.grau, 21, 20);
    pieces.Upright(a - 40, 4, 3, leaf.grau, o - 21, 20);
}

void DecorOlvast(Decor& pieces, const Leaf& leaf, TextureId mirrorOrStyleFront) {
    const int s = leaf.style;
    if (CodeSet{239, 245, 246, 247}.Contains(s)) {
        pieces.Face(mirrorOrStyleFront);
        if (!leaf.mirror) FrameOlvast(pieces, leaf, leaf.decor);
    } else if (s == 240) {
        pieces.Face(leaf.mirror ? SpiegelTexture : ColourTexture(TFarbe::AlpinWeiss));
        if (!leaf.mirror) FrameOlvast(pieces, leaf, ColourTexture(leaf.args.carcassColour));
    } else if (CodeSet{237, 238, 242, 243, 244}.Contains(s)) {
        if (leaf.mirror) pieces.Face(SpiegelTexture);
    }
}

// The series without a table of their own here add nothing and keep the outer face of the body.
void AppendFrontDecor(TMeshData2& mesh, const Leaf& leaf) {
    Decor pieces(mesh, leaf.left);
    const TextureId mirrorOrStyleFront = leaf.mirror ? SpiegelTexture : leaf.styleFront;
    const std::int32_t a = leaf.top, b = leaf.bottom, o = leaf.width, v = leaf.bodyHeight, g = leaf.barWidth;
    const int s = leaf.style;
    switch (leaf.series) {
        case TMRTesk3Classic:
        case TMRTesk3Modern:
        case TMRZenta1:
        case TMRTESK4_2:
        case TMRTESK4_3:
        case TMRTESK4_5:
        case TMRTESK4_6:
        case TMRTESK4_7:
        case TMRTESK4_8:
            DecorTesk3(pieces, leaf, mirrorOrStyleFront);
            break;
        case TMRTesk3Elegant:
            DecorTesk3Elegant(pieces, leaf, mirrorOrStyleFront);
            break;
        case TMRMirek:
        case TMRZenta6:
            DecorMirek(pieces, leaf);
            break;
        case TMRQuentaA:
        case TMRQuentaB:
            DecorQuenta(pieces, leaf);
            break;
        case TMRZenta2:
        case TMRTESK4_4:
        case TMRZenta5:
            DecorZenta2(pieces, leaf, mirrorOrStyleFront);
            break;
        case TMRTuvikB:
            if (!CodeSet{65, 73, 85, 96, 136, 172, 184}.Contains(s)) break;
            pieces.Face(mirrorOrStyleFront);
            if (!leaf.mirror) {
                pieces.Upright(v - 16, 4, 36, leaf.stripDecor, 0, CheckedAdd(b, 16));
                pieces.Upright(v - 16, 4, 36, leaf.stripDecor, o - 36, CheckedAdd(b, 16));
                pieces.Upright(v, 3, 3, leaf.grau, 38, 0);
                pieces.Upright(v, 3, 3, leaf.grau, o - 38, 0);
            }
            break;
        case TMRTuvikC:
            if (!CodeSet{68, 76, 90, 101, 133, 139, 187, 199}.Contains(s)) break;
            pieces.Face(mirrorOrStyleFront);
            if (!leaf.mirror) {
                for (std::int32_t k = 0; k <= 4; ++k)
                    pieces.Box(g, 5, 32, leaf.decor, 0, CheckedAdd(b, k * ((v - 32) / 4)));
                pieces.Upright(v - 32, 5, 32, leaf.decor, leaf.right ? 0 : o - 16, b);
                pieces.Upright(v - 32, 5, 32, leaf.decor, leaf.right ? o - 32 : -16, b);
            }
            break;
        case TMRTuvikD:
            if (!CodeSet{70, 78, 92, 103, 141, 177, 189, 201}.Contains(s)) break;
            pieces.Face(mirrorOrStyleFront);
            if (!leaf.mirror) pieces.Box(o, 2, 200, leaf.decor, 0, a / 2 - 100);
            break;
        case TMRTuvikE:
            if (!CodeSet{67, 75, 89, 100, 138, 174, 186, 201}.Contains(s)) break;
            pieces.Face(mirrorOrStyleFront);
            if (!leaf.mirror) {
                pieces.Box(g, 2, 30, leaf.decor, 8, a / 2 - 165);
                pieces.Box(g, 2, 30, leaf.decor, 8, a / 2 + 135);
                pieces.Upright(300, 2, 30, leaf.decor, 8, a / 2 - 165);
                pieces.Upright(300, 2, 30, leaf.decor, o - 38, a / 2 - 165);
            }
            break;
        case TMRIvettaE:
            if (!CodeSet{133, 139}.Contains(s)) break;
            for (std::int32_t k = 0; k <= 7; ++k)
                pieces.Box(g, 5, 32, leaf.args.leafTexture, 0, k * ((v - 32) / 7));
            pieces.Upright(v - 32, 5, 32, leaf.args.leafTexture, leaf.right ? 0 : o - 16, 32);
            pieces.Upright(v - 32, 5, 32, leaf.args.leafTexture, leaf.right ? o - 32 : -16, 32);
            break;
        case TMROlvast:
            DecorOlvast(pieces, leaf, mirrorOrStyleFront);
            break;
        default:
            break;
    }
}

// ---- Leaf body ------------------------------------------------------------------------------------------

// The leaf standing on its edge (16 thick along x, height along y, width along z), from y = 0.
void AppendBody(TMeshData2& mesh, const Leaf& leaf) {
    const std::int32_t v = leaf.bodyHeight, o = leaf.width;
    if (leaf.args.glassLeaf) {
        ScratchMesh part;
        if (leaf.style == 1) {
            MeshMakeBoxUpright(part, v, o, kLeafThickness, GlasTexture);
            MeshSetAllGlass(part);
            MeshAppend(mesh, part);
        } else if (leaf.style == 178) {
            MeshMakeBoxUpright(part, v, 50, kLeafThickness, leaf.args.leafTexture);
            MeshAppend(mesh, part);
            PlaceAndAppend(mesh, part, Place(0, 0, o - 50));
            MeshMakeBoxUpright(part, v, o - 100, kLeafThickness, GlasTexture);
            MeshSetAllGlass(part);
            PlaceAndAppend(mesh, part, Place(0, 0, 50));
        } else {
            MeshMakeBoxUpright(part, v, o, kLeafThickness, leaf.args.leafTexture);
            MeshAppend(mesh, part);
        }
    } else {
        // A band needs a front picture to sit on.
        const TextureId band = leaf.args.frontTexture ? leaf.args.bandTexture : kNoTexture;
        if (band) {
            // The band lies at 730..930 above the floor whatever the leaf's bottom edge; a leaf starting
            // at or above 730 has no part below it.
            const std::int32_t lower = CheckedSub(730, leaf.bottom);
            if (lower > 0) AppendBodyPart(mesh, leaf, lower, leaf.args.frontTexture, 0);
            AppendBodyPart(mesh, leaf, 200, band, lower);
            AppendBodyPart(mesh, leaf, CheckedAdd(CheckedSub(v, 930), leaf.bottom), leaf.args.frontTexture,
                           CheckedSub(930, leaf.bottom));
        } else {
            AppendBodyPart(mesh, leaf, v, leaf.args.frontTexture, 0);
        }
    }
    if (leaf.innerStrip)
        AppendUpright(mesh, v, 20, 4, leaf.args.leafTexture, Place(16, 0, o - 6),
                      {{5, leaf.args.innerTexture}}, SizeRule::Any);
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
LeafPlace ChooseHandle(const Leaf& leaf) {
    const GriffRow& row = GriffRowOf(leaf.args.handleCode);
    const LeafRule& rule = leaf.right ? row.right : row.left;
    if (rule.leftOutByInnerStrip && leaf.innerStrip) return {};
    if (rule.leftOutOnGlass && leaf.args.glassLeaf) return {};
    if (leaf.mirror && rule.mirror.kind != LeafHandle::None) return rule.mirror;
    return Raised(leaf.bottom, rule.raisedFrom) ? rule.raised : rule.place;
}

void BuildHandle(TMeshData2& handle, LeafHandle kind, const Leaf& leaf) {
    // The left leaf's handles stand left of its free edge (the side flag set), the right leaf's right of
    // it; the flat 215 handles keep the flag on both leaves.
    const Side side = leaf.right ? Side::Left : Side::Right;
    const HandleCode code = leaf.args.handleCode;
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
            MakeGriff215Farbe(handle, Side::Right, leaf.args.frontColour);
            break;
        case LeafHandle::Griff215FarbeQuer:
            MakeGriff215FarbeQuer(handle, side, leaf.args.leafTexture);
            break;
    }
}

void AppendHandle(TMeshData2& mesh, const Leaf& leaf) {
    const std::int32_t height = GetGriffPosition(leaf.args.handleCode, leaf.top, leaf.args.handleBase);
    if (height < 0) return;
    const LeafPlace place = ChooseHandle(leaf);
    if (place.kind == LeafHandle::None) return;
    std::int32_t y = place.y;
    if (place.from == GriffBasis::Hoehe) y = CheckedAdd(height, y);
    if (place.from == GriffBasis::Unten) y = CheckedAdd(CheckedAdd(height, leaf.bottom), y);
    // The free edge: the left leaf's right edge, the right leaf's left edge.
    const std::int32_t freeEdge = leaf.right ? leaf.left : leaf.width;
    ScratchMesh handle;
    BuildHandle(handle, place.kind, leaf);
    PlaceAndAppend(mesh, handle, Place(CheckedAdd(freeEdge, place.x), y, 0, 0.0f, 0.0f, place.roll));
}

// ---- Accessory pictures ---------------------------------------------------------------------------------

void AppendPicture(TMeshData2& mesh, const Leaf& leaf, void (*make)(TMeshData2&), std::int32_t x,
                   std::int32_t y, std::int32_t z) {
    ScratchMesh picture;
    make(picture);
    PlaceAndAppend(mesh, picture, leaf.right ? Place(-x, y, z, 180.0f) : Place(x, y, z));
}

void AppendAccessories(TMeshData2& mesh, const Leaf& leaf) {
    if (leaf.args.accessoryFlags & kLeafTieHolder)
        AppendPicture(mesh, leaf, MakeKrawattenhalterTuer, 20, 1200, -18);
    if (leaf.args.accessoryFlags & kLeafSwivelHolder)
        AppendPicture(mesh, leaf, MakeGarderobenhalterSchwenkTuer, 20, 1500, -18);
    if (leaf.args.accessoryFlags & kLeafInnerMirror1330)
        AppendPicture(mesh, leaf, MakeInnenspiegel1330, 20, 500, -17);
    if (leaf.args.accessoryFlags & kLeafInnerMirror1600) {
        const std::int32_t y = leaf.bottom < 251 ? 300 : CheckedAdd(leaf.bottom, 10);
        AppendPicture(mesh, leaf, MakeInnenspiegel1600, 100, y, -17);
    }
}

// ---- The whole leaf -------------------------------------------------------------------------------------

void BuildLeaf(TMeshData2& mesh, Leaf& leaf) {
    MeshClear(mesh);
    if (leaf.top <= 0) return;
    leaf.bodyHeight = CheckedSub(leaf.top, leaf.bottom);
    if (leaf.args.topStripTexture) leaf.bodyHeight = CheckedAdd(leaf.bodyHeight, 22);
    // A leaf without width or height has nothing to carry decor or handle.
    if (leaf.width <= 0 || leaf.bodyHeight <= 0) return;
    leaf.barWidth = leaf.width - 16;
    leaf.left = leaf.right ? -leaf.width : 0;
    leaf.mirror = leaf.args.frontTexture && leaf.args.frontTexture == FrontTexture(leaf.args.frontColour, 0);
    leaf.decor = ColourTexture(leaf.args.frontColour);
    leaf.stripDecor = EdgeTextureTable[leaf.args.frontColour];
    leaf.styleFront = FrontTexture(leaf.args.frontColour, leaf.style);
    leaf.grau = ColourTexture(TFarbe::grau);

    AppendBody(mesh, leaf);
    MeshTransform(mesh, leaf.left, leaf.bottom, 0, 90.0f, 0.0f, 0.0f);
    AppendFrontDecor(mesh, leaf);

    if (leaf.args.topStripTexture) {
        MeshTranslate(mesh, 0, 52, 0);
        ScratchMesh strip;
        MeshMakeBox(strip, leaf.innerStrip ? CheckedAdd(leaf.width, 10) : leaf.width, 96, 4,
                    leaf.args.innerTexture);
        MeshSetGroupTextureId(strip, 2, leaf.args.topStripTexture);
        PlaceAndAppend(mesh, strip, Place(leaf.left, 0, -16, 0.0f, -90.0f));
    }

    AppendHandle(mesh, leaf);
    AppendAccessories(mesh, leaf);

    // Turn about the hinge: the left leaf's hinge is its left edge, the right leaf's its right edge.
    MeshTranslate(mesh, leaf.right ? 8 : -8, 0, 8);
    MeshTransformF(mesh, 0.0f, 0.0f, 0.0f, leaf.right ? leaf.args.openAngle : -leaf.args.openAngle, 0.0f,
                   0.0f);
}

}  // namespace

void MakeSchranktuerLinks(TMeshData2& result, const SchranktuerParams& params) {
    Leaf leaf(params, Side::Left);
    BuildLeaf(result, leaf);
}

void MakeSchranktuerRechts(TMeshData2& result, const SchranktuerParams& params) {
    Leaf leaf(params, Side::Right);
    BuildLeaf(result, leaf);
}

}  // namespace kv
