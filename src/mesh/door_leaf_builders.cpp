// Hinged wardrobe door leaves: body, front decor, top strip, handle, accessory pictures, opening.
#include "mesh/door_leaf_builders.h"

#include <initializer_list>

#include "base/checked.h"
#include "mesh/handle_builders.h"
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

bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// Everything a leaf is built from, with the values its rules derive from the arguments.
struct Leaf {
    bool right = false;  // hinged at the right edge
    int series = 0;
    int style = 0;
    std::int32_t a = 0;     // leafTop
    std::int32_t b = 0;     // leafBottom
    std::int32_t o = 0;     // leafWidth
    std::int32_t v = 0;     // body height: a - b, 22 more with a top strip
    std::int32_t g = 0;     // o - 16
    std::int32_t left = 0;  // x of the leaf's left edge once turned: 0, or -o for the right leaf
    float openAngle = 0.0f;
    TextureId front, leafTex, inner, band, topStrip;
    std::uint8_t frontColour = 0;
    std::uint8_t carcassColour = 0;
    HandleCode code;
    std::int32_t handleBase = 0;
    bool innerStrip = false;
    bool glass = false;
    std::uint8_t accessories = 0;
    // Derived textures.
    bool mirror = false;  // a mirror front
    TextureId c;          // the front colour's decor
    TextureId e;          // the front colour's strip decor
    TextureId f;          // the front style's picture in the front colour
    TextureId grau;
};

// ---- Pieces ---------------------------------------------------------------------------------------------

// Upright L x D x 16 in the leaf texture, inner face code 5, outer face code 4 showing `face` once, moved
// up by y and appended (before the leaf is turned, y runs up the leaf from its bottom edge).
void AppendBodyPart(TMeshData2& result, const Leaf& l, std::int32_t length, TextureId face, std::int32_t y) {
    ScratchMesh part;
    MeshMakeBoxUpright(part, length, l.o, kLeafThickness, l.leafTex);
    MeshSetTextureByCode(part, 5, l.inner);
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

// Series 1, 2, 13, 48, 49, 51, 52, 53, 62.
void DecorSeries1(Decor& d, const Leaf& l, TextureId mirrorOrF) {
    const std::int32_t a = l.a, o = l.o;
    const int s = l.style;
    if (In(s, {1, 160, 161, 163, 164, 169, 170, 171})) {
        d.Face(mirrorOrF);
        if (l.mirror) {
            d.Upright(a, 4, 36, l.c, 0, 0);
            d.Upright(a, 4, 36, l.c, o - 48, 0);
        }
    } else if (In(s, {104, 107, 119, 122, 127, 130, 178})) {
        d.Face(mirrorOrF);
        d.Upright(a, 4, 36, l.c, 0, 0);
        d.Upright(a, 4, 36, l.c, l.mirror ? o - 50 : o - 36, 0);
        d.Upright(a, 3, 3, l.grau, 38, 0);
        d.Upright(a, 3, 3, l.grau, l.mirror ? o : o - 38, 0);
    } else if (In(s, {108, 123, 131, 179})) {
        d.Face(mirrorOrF);
        d.Box(l.g, 4, 36, l.c, 0, 0);
        d.Box(l.g, 4, 36, l.c, 0, a - 36);
        d.Box(o - 36, 4, 150, l.c, 0, a / 2 - 240);
        d.Upright(a - 16, 4, 36, l.c, 0, 0);
        d.Upright(a - 16, 4, 36, l.c, o - 42, 0);
    } else if (In(s, {109, 124, 133, 199})) {
        d.Face(mirrorOrF);
        if (l.series == 2 && l.mirror) {
            d.Upright(a, 4, 36, l.c, 0, 0);
            d.Upright(a, 4, 36, l.c, o - 36, 0);
        } else {
            for (std::int32_t k = 0; k <= 5; ++k) d.Box(l.g, 4, 32, l.c, 0, k * ((a - 32) / 5));
            d.Upright(a - 16, 4, 48, l.c, 0, 0);
            d.Upright(a - 16, 4, 48, l.c, o - 64, 0);
        }
    }
}

void DecorSeries3(Decor& d, const Leaf& l, TextureId mirrorOrF) {
    const std::int32_t a = l.a, o = l.o;
    const int s = l.style;
    if (s == 1) {
        d.Face(mirrorOrF);
        if (l.mirror) {
            d.Upright(a, 3, 36, l.c, 0, 0);
            d.Upright(a, 3, 36, l.c, o - 36, 0);
        }
    } else if (In(s, {95, 104, 127, 180})) {
        d.Face(mirrorOrF);
    } else if (s == 199) {
        if (l.mirror) {
            d.Face(SpiegelTexture);
            d.Upright(a, 4, 36, l.c, 0, 0);
            d.Upright(a, 4, 36, l.c, o - 36, 0);
        } else {
            for (std::int32_t k = 0; k <= 5; ++k) d.Box(l.g, 5, 32, l.c, 0, k * ((a - 32) / 5));
            d.Upright(a - 16, 5, 48, l.c, 0, 0);
            d.Upright(a - 16, 5, 48, l.c, o - 64, 0);
        }
    }
    // Every series-3 leaf has its two stiles with white strips.
    d.Upright(a, 5, 48, l.c, 0, 0);
    d.Upright(a, 5, 48, l.c, o - 52, 0);
    const TextureId weiss = ColourTexture(kWeiss);
    d.Upright(a, 5, 16, weiss, 48, 0);
    d.Upright(a, 5, 16, weiss, o - 52, 0);
}

// Series 7 and 64: a frame in the strip decor measured from the leaf's own bottom edge.
void DecorSeries7(Decor& d, const Leaf& l) {
    const std::int32_t b = l.b, v = l.v, g = l.g;
    const int s = l.style;
    const bool bars = In(s, {84, 95, 104, 119, 127, 178, 193});
    const bool band = In(s, {87, 98, 108, 123, 131, 195});
    const bool glassBand = In(s, {151, 152, 153, 155, 156});
    if (!bars && !band && !glassBand) return;
    if (bars) {
        d.Face(l.f);
        d.Box(g, 5, 16, l.e, 0, b);
        d.Box(g, 5, 16, l.e, 0, CheckedAdd(b, 700));
        d.Box(g, 5, 16, l.e, 0, CheckedAdd(b, 1000));
        d.Box(g, 5, 16, l.e, 0, CheckedAdd(b, v - 16));
    } else {
        d.Face(band ? l.f : l.c);
        d.Box(g, 5, 16, l.e, 0, b);
        d.Box(g, 2, 300, band ? l.c : l.f, 0, 700);
        d.Box(g, 5, 16, band ? l.e : l.c, 0, v - 16);
    }
    d.Upright(v - 16, 5, 16, l.e, 0, b);
    d.Upright(v - 16, 5, 16, l.e, g, b);
}

// Series 8 and 9: aluminium bars with colour bands around the middle.
void DecorSeries8(Decor& d, const Leaf& l) {
    if (!In(l.style, {71, 105, 120, 128, 194})) return;
    const std::int32_t a = l.a, g = l.g;
    const TextureId alu = ColourTexture(kAluminium);
    d.Face(l.f);
    if (l.series == 8) {
        for (std::int32_t y : {0, 700, 776, 836}) d.Box(g, 5, 16, alu, 0, y);
        d.Box(g, 5, 16, alu, 0, a - 16);
        d.Box(g, 2, 60, l.c, 0, 716);
        d.Box(g, 2, 60, l.c, 0, 776);
    } else {
        for (std::int32_t y : {0, 700, 776}) d.Box(g, 5, 16, alu, 0, y);
        d.Box(g, 5, 16, alu, 0, a - 16);
        d.Box(g, 2, 60, l.c, 0, 716);
    }
    d.Upright(a - 16, 5, 16, l.e, 0, 0);
    d.Upright(a - 16, 5, 16, l.e, g, 0);
}

// Series 14, 50 and 59.
void DecorSeries14(Decor& d, const Leaf& l, TextureId mirrorOrF) {
    const std::int32_t a = l.a, o = l.o;
    const int s = l.style;
    const bool frame = l.right ? In(s, {84, 95, 104, 119, 157, 178, 198})
                               : In(s, {84, 95, 104, 119, 157, 178, 198, 237, 242, 243, 244});
    if (s == 1) {
        d.Face(mirrorOrF);
    } else if (frame) {
        d.Face(mirrorOrF);
        if (!l.right) {
            d.Box(o - 40, 4, 20, l.c, 20, 0);
            d.Box(o - 40, 4, 20, l.c, 20, l.mirror ? a : a - 20);
            d.Box(o - 40, 4, 3, l.grau, 20, 20);
            d.Box(o - 40, 4, 3, l.grau, 40, a - 1);
            d.Upright(a, 4, 20, l.c, 0, 0);
            d.Upright(a, 4, 20, l.c, o - 20, 0);
            d.Upright(a - 40, 4, 3, l.grau, 21, 20);
            d.Upright(a - 40, 4, 3, l.grau, o - 21, 20);
        } else {
            if (l.mirror) {
                d.Box(o, 4, 20, l.c, 0, 0);
                d.Box(o, 4, 20, l.c, 0, a - 19);
            } else {
                d.Box(o - 40, 4, 20, l.c, 20, 0);
                d.Box(o - 40, 4, 20, l.c, 20, a - 19);
            }
            d.Box(o - 40, 4, 3, l.grau, 20, 20);
            d.Box(o - 40, 4, 3, l.grau, 20, l.mirror ? a - 1 : a - 21);
            d.Upright(a, 4, 20, l.c, 0, 0);
            d.Upright(a, 4, 20, l.c, o - 20, 0);
            d.Upright(a - 40, 4, 3, l.grau, 20, 20);
            d.Upright(a - 40, 4, 3, l.grau, o - 22, 20);
        }
    } else if (In(s, {90, 101, 109, 124, 133, 139, 158, 199})) {
        d.Face(mirrorOrF);
        for (std::int32_t k = 0; k <= 4; ++k) d.Box(l.g, 4, 20, l.c, 0, k * ((a - 20) / 4));
        d.Upright(a, 4, 20, l.c, 0, 0);
        d.Upright(a, 4, 20, l.c, l.right ? o - 5 : o - 32, 0);
    }
}

// The frame of series 63 (style 239 and its kin) in the given decor.
void Frame63(Decor& d, const Leaf& l, TextureId texture) {
    const std::int32_t a = l.a, o = l.o;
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

void DecorSeries63(Decor& d, const Leaf& l, TextureId mirrorOrF) {
    const int s = l.style;
    if (In(s, {239, 245, 246, 247})) {
        d.Face(mirrorOrF);
        if (!l.mirror) Frame63(d, l, l.c);
    } else if (s == 240) {
        d.Face(l.mirror ? SpiegelTexture : ColourTexture(kAlpinweiss));
        if (!l.mirror) Frame63(d, l, ColourTexture(l.carcassColour));
    } else if (In(s, {237, 238, 242, 243, 244})) {
        if (l.mirror) d.Face(SpiegelTexture);
    }
}

// The series without a table of their own here add nothing and keep the outer face of the body.
void AppendFrontDecor(TMeshData2& mesh, const Leaf& l) {
    Decor d(mesh, l.left);
    const TextureId mirrorOrF = l.mirror ? SpiegelTexture : l.f;
    const std::int32_t a = l.a, b = l.b, o = l.o, v = l.v, g = l.g;
    const int s = l.style;
    switch (l.series) {
        case 1:
        case 2:
        case 13:
        case 48:
        case 49:
        case 51:
        case 52:
        case 53:
        case 62:
            DecorSeries1(d, l, mirrorOrF);
            break;
        case 3:
            DecorSeries3(d, l, mirrorOrF);
            break;
        case 7:
        case 64:
            DecorSeries7(d, l);
            break;
        case 8:
        case 9:
            DecorSeries8(d, l);
            break;
        case 14:
        case 50:
        case 59:
            DecorSeries14(d, l, mirrorOrF);
            break;
        case 25:
            if (!In(s, {65, 73, 85, 96, 136, 172, 184})) break;
            d.Face(mirrorOrF);
            if (!l.mirror) {
                d.Upright(v - 16, 4, 36, l.e, 0, CheckedAdd(b, 16));
                d.Upright(v - 16, 4, 36, l.e, o - 36, CheckedAdd(b, 16));
                d.Upright(v, 3, 3, l.grau, 38, 0);
                d.Upright(v, 3, 3, l.grau, o - 38, 0);
            }
            break;
        case 26:
            if (!In(s, {68, 76, 90, 101, 133, 139, 187, 199})) break;
            d.Face(mirrorOrF);
            if (!l.mirror) {
                for (std::int32_t k = 0; k <= 4; ++k)
                    d.Box(g, 5, 32, l.c, 0, CheckedAdd(b, k * ((v - 32) / 4)));
                d.Upright(v - 32, 5, 32, l.c, l.right ? 0 : o - 16, b);
                d.Upright(v - 32, 5, 32, l.c, l.right ? o - 32 : -16, b);
            }
            break;
        case 27:
            if (!In(s, {70, 78, 92, 103, 141, 177, 189, 201})) break;
            d.Face(mirrorOrF);
            if (!l.mirror) d.Box(o, 2, 200, l.c, 0, a / 2 - 100);
            break;
        case 28:
            if (!In(s, {67, 75, 89, 100, 138, 174, 186, 201})) break;
            d.Face(mirrorOrF);
            if (!l.mirror) {
                d.Box(g, 2, 30, l.c, 8, a / 2 - 165);
                d.Box(g, 2, 30, l.c, 8, a / 2 + 135);
                d.Upright(300, 2, 30, l.c, 8, a / 2 - 165);
                d.Upright(300, 2, 30, l.c, o - 38, a / 2 - 165);
            }
            break;
        case 44:
            if (!In(s, {133, 139})) break;
            for (std::int32_t k = 0; k <= 7; ++k) d.Box(g, 5, 32, l.leafTex, 0, k * ((v - 32) / 7));
            d.Upright(v - 32, 5, 32, l.leafTex, l.right ? 0 : o - 16, 32);
            d.Upright(v - 32, 5, 32, l.leafTex, l.right ? o - 32 : -16, 32);
            break;
        case 63:
            DecorSeries63(d, l, mirrorOrF);
            break;
        default:
            break;
    }
}

// ---- Leaf body ------------------------------------------------------------------------------------------

// The leaf standing on its edge (16 thick along x, height along y, width along z), from y = 0.
void AppendBody(TMeshData2& mesh, const Leaf& l) {
    const std::int32_t v = l.v, o = l.o;
    if (l.glass) {
        ScratchMesh part;
        if (l.style == 1) {
            MeshMakeBoxUpright(part, v, o, kLeafThickness, GlasTexture);
            MeshSetAllGlass(part);
            MeshAppend(mesh, part);
        } else if (l.style == 178) {
            MeshMakeBoxUpright(part, v, 50, kLeafThickness, l.leafTex);
            MeshAppend(mesh, part);
            PlaceAndAppend(mesh, part, Place(0, 0, o - 50));
            MeshMakeBoxUpright(part, v, o - 100, kLeafThickness, GlasTexture);
            MeshSetAllGlass(part);
            PlaceAndAppend(mesh, part, Place(0, 0, 50));
        } else {
            MeshMakeBoxUpright(part, v, o, kLeafThickness, l.leafTex);
            MeshAppend(mesh, part);
        }
    } else {
        // A band needs a front picture to sit on.
        const TextureId band = l.front ? l.band : kNoTexture;
        if (band) {
            // The band lies at 730..930 above the floor whatever the leaf's bottom edge; a leaf starting
            // at or above 730 has no part below it.
            const std::int32_t lower = CheckedSub(730, l.b);
            if (lower > 0) AppendBodyPart(mesh, l, lower, l.front, 0);
            AppendBodyPart(mesh, l, 200, band, lower);
            AppendBodyPart(mesh, l, CheckedAdd(CheckedSub(v, 930), l.b), l.front, CheckedSub(930, l.b));
        } else {
            AppendBodyPart(mesh, l, v, l.front, 0);
        }
    }
    if (l.innerStrip)
        AppendUpright(mesh, v, 20, 4, l.leafTex, Place(16, 0, o - 6), {{5, l.inner}}, SizeRule::Any);
}

// ---- Handles --------------------------------------------------------------------------------------------

// What a leaf's handle is and where it goes: (x, y) from the leaf's left edge, turned by roll.
enum class LeafHandle : std::uint8_t {
    None,
    Knopf,
    Griff215Bogen,
    Griff215,
    Griff430,
    Bogengriff,
    BogengriffChrom,
    Griff250,
    Stangengriff900,
    Tuergriff900,
    Tuergriff250,
    Griff215Flach,
    Griff215Farbe,
    Griff215FarbeQuer,
};

struct HandlePlace {
    LeafHandle kind = LeafHandle::None;
    std::int32_t x = 0;  // from the leaf's left edge
    std::int32_t y = 0;
    float roll = 0.0f;
};

// The left leaf's handle at height y (its free edge is at x = o).
HandlePlace LeftHandle(const Leaf& l, std::int32_t y) {
    const int c = l.code.value;
    const std::int32_t o = l.o, b = l.b;
    const bool strip = l.innerStrip;
    if (c == 2) return strip ? HandlePlace{} : HandlePlace{LeafHandle::Knopf, o - 35, y};
    if (c == 3) return {LeafHandle::Griff215Bogen, o, y};
    if (c == 4 || c == 61 || c == 62) return {LeafHandle::Griff215, o, y};
    if (c == 6) return {LeafHandle::Griff430, o, y};
    if (In(c, {7, 8, 49, 56})) return strip ? HandlePlace{} : HandlePlace{LeafHandle::Bogengriff, o, y};
    if (c == 9 || c == 50) return strip ? HandlePlace{} : HandlePlace{LeafHandle::BogengriffChrom, o, y};
    if (c == 11 || InRange(c, 13, 18) || In(c, {45, 46, 51, 52}))
        return strip ? HandlePlace{} : HandlePlace{LeafHandle::Griff250, o, y};
    if (c == 12) return b >= 250 ? HandlePlace{} : HandlePlace{LeafHandle::Griff250, o, y};
    if (c == 20) return b >= 250 ? HandlePlace{} : HandlePlace{LeafHandle::Stangengriff900, o, y};
    if (In(c, {26, 27, 43, 44})) return {LeafHandle::Tuergriff900, o, 0};
    if (In(c, {29, 39, 40, 41, 59, 73, 74, 80, 81})) return {LeafHandle::Griff215Flach, o, y};
    if (In(c, {30, 31, 42, 60, 64, 65})) return {LeafHandle::Griff215Farbe, o, y};
    if (In(c, {36, 37, 47, 48, 75, 76})) {
        if (strip) return {};
        return b <= 250 ? HandlePlace{LeafHandle::Tuergriff900, o, CheckedAdd(y, 100)}
                        : HandlePlace{LeafHandle::Griff250, o, CheckedAdd(y, 770)};
    }
    if (c == 38)
        return b >= 250 ? HandlePlace{} : HandlePlace{LeafHandle::Griff215FarbeQuer, o - 40, y, 90.0f};
    if (In(c, {53, 54, 55})) {
        if (strip) return {};
        if (l.mirror) return {LeafHandle::Griff250, o, CheckedAdd(y, 770)};
        return b < 250 ? HandlePlace{LeafHandle::Tuergriff900, o, CheckedAdd(y, 100)} : HandlePlace{};
    }
    return {};
}

// The right leaf's handle at height y (its free edge is its left edge, x = 0 here). A leaf bottom of
// exactly 250 takes the lower branch, as on the left leaf.
HandlePlace RightHandle(const Leaf& l, std::int32_t y) {
    const int c = l.code.value;
    const std::int32_t b = l.b;
    const bool high = l.glass || b >= 250;  // left out for a glass leaf or a raised leaf
    if (c == 2) return {LeafHandle::Knopf, 35, y};
    if (c == 3) return {LeafHandle::Griff215Bogen, 0, y};
    if (c == 4) return {LeafHandle::Griff215, 0, y};
    if (c == 6) return {LeafHandle::Griff430, 0, y};
    if (c == 7 || c == 56) return {LeafHandle::Bogengriff, -2, y};
    if (In(c, {8, 9, 49, 50})) return {LeafHandle::BogengriffChrom, -2, CheckedSub(CheckedAdd(y, b), 100)};
    if (c == 11 || InRange(c, 13, 18) || c == 51 || c == 52) return {LeafHandle::Griff250, 0, y};
    if (c == 12) return high ? HandlePlace{} : HandlePlace{LeafHandle::Griff250, 0, y};
    if (In(c, {20, 22, 25})) return high ? HandlePlace{} : HandlePlace{LeafHandle::Stangengriff900, 10, y};
    if (In(c, {26, 27, 43, 44})) return {LeafHandle::Tuergriff900, 0, 0};
    if (In(c, {29, 39, 40, 41, 73, 74})) return {LeafHandle::Griff215Flach, 60, y};
    if (c == 30 || c == 31) return {LeafHandle::Griff215Farbe, 60, y};
    if (In(c, {36, 37, 75, 76}))
        return b > 250 ? HandlePlace{LeafHandle::Griff250, 0, y}
                       : HandlePlace{LeafHandle::Tuergriff900, 0, CheckedAdd(y, 100)};
    if (c == 38) return high ? HandlePlace{} : HandlePlace{LeafHandle::Griff215FarbeQuer, 40, y, 90.0f};
    if (c == 45 || c == 46) return {LeafHandle::Griff250, 0, CheckedSub(CheckedAdd(y, b), 100)};
    if (c == 47 || c == 48)
        return b >= 250 ? HandlePlace{LeafHandle::Tuergriff250, 0, CheckedAdd(y, b)}
                        : HandlePlace{LeafHandle::Tuergriff900, 0, y};
    if (In(c, {53, 54, 55})) {
        if (b > 250 || l.mirror) return {LeafHandle::Griff250, 0, CheckedAdd(y, 750)};
        return {LeafHandle::Tuergriff900, 0, CheckedAdd(y, 100)};
    }
    return {};
}

void BuildHandle(TMeshData2& handle, LeafHandle kind, const Leaf& l) {
    // The left leaf's handles stand left of its free edge (the side flag set), the right leaf's right of
    // it; the flat 215 handles keep the flag on both leaves.
    const Side side = l.right ? Side::Left : Side::Right;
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
            MakeBogengriff(handle, side, l.code);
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
            MakeTuergriff900(handle, side, l.code);
            break;
        case LeafHandle::Tuergriff250:
            MakeTuergriff250(handle, side, l.code);
            break;
        case LeafHandle::Griff215Flach:
            MakeGriff215Flach(handle, Side::Right);
            break;
        case LeafHandle::Griff215Farbe:
            MakeGriff215Farbe(handle, Side::Right, l.frontColour);
            break;
        case LeafHandle::Griff215FarbeQuer:
            MakeGriff215FarbeQuer(handle, side, l.leafTex);
            break;
    }
}

void AppendHandle(TMeshData2& mesh, const Leaf& l) {
    const std::int32_t y = GetGriffPosition(l.code, l.a, l.handleBase);
    if (y < 0) return;
    const HandlePlace place = l.right ? RightHandle(l, y) : LeftHandle(l, y);
    if (place.kind == LeafHandle::None) return;
    ScratchMesh handle;
    BuildHandle(handle, place.kind, l);
    PlaceAndAppend(mesh, handle, Place(CheckedAdd(l.left, place.x), place.y, 0, 0.0f, 0.0f, place.roll));
}

// ---- Accessory pictures ---------------------------------------------------------------------------------

void AppendPicture(TMeshData2& mesh, const Leaf& l, void (*make)(TMeshData2&), std::int32_t x, std::int32_t y,
                   std::int32_t z) {
    ScratchMesh picture;
    make(picture);
    PlaceAndAppend(mesh, picture, l.right ? Place(-x, y, z, 180.0f) : Place(x, y, z));
}

void AppendAccessories(TMeshData2& mesh, const Leaf& l) {
    if (l.accessories & kLeafTieHolder) AppendPicture(mesh, l, MakeKrawattenhalterTuer, 20, 1200, -18);
    if (l.accessories & kLeafSwivelHolder)
        AppendPicture(mesh, l, MakeGarderobenhalterSchwenkTuer, 20, 1500, -18);
    if (l.accessories & kLeafInnerMirror1330) AppendPicture(mesh, l, MakeInnenspiegel1330, 20, 500, -17);
    if (l.accessories & kLeafInnerMirror1600) {
        const std::int32_t y = l.b < 251 ? 300 : CheckedAdd(l.b, 10);
        AppendPicture(mesh, l, MakeInnenspiegel1600, 100, y, -17);
    }
}

// ---- The whole leaf -------------------------------------------------------------------------------------

void BuildLeaf(TMeshData2& mesh, Leaf& l) {
    MeshClear(mesh);
    if (l.a <= 0) return;
    l.v = CheckedSub(l.a, l.b);
    if (l.topStrip) l.v = CheckedAdd(l.v, 22);
    // A leaf without width or height has nothing to carry decor or handle.
    if (l.o <= 0 || l.v <= 0) return;
    l.g = l.o - 16;
    l.left = l.right ? -l.o : 0;
    l.mirror = l.front && l.front == FrontTexture(l.frontColour, 0);
    l.c = ColourTexture(l.frontColour);
    l.e = EdgeTextureTable[l.frontColour];
    l.f = FrontTexture(l.frontColour, l.style);
    l.grau = ColourTexture(kGrau);

    AppendBody(mesh, l);
    MeshTransform(mesh, l.left, l.b, 0, 90.0f, 0.0f, 0.0f);
    AppendFrontDecor(mesh, l);

    if (l.topStrip) {
        MeshTranslate(mesh, 0, 52, 0);
        ScratchMesh strip;
        MeshMakeBox(strip, l.innerStrip ? CheckedAdd(l.o, 10) : l.o, 96, 4, l.inner);
        MeshSetGroupTextureId(strip, 2, l.topStrip);
        PlaceAndAppend(mesh, strip, Place(l.left, 0, -16, 0.0f, -90.0f));
    }

    AppendHandle(mesh, l);
    AppendAccessories(mesh, l);

    // Turn about the hinge: the left leaf's hinge is its left edge, the right leaf's its right edge.
    MeshTranslate(mesh, l.right ? 8 : -8, 0, 8);
    MeshTransformF(mesh, 0.0f, 0.0f, 0.0f, l.right ? l.openAngle : -l.openAngle, 0.0f, 0.0f);
}

}  // namespace

void MakeSchranktuerLinks(TMeshData2& result, std::uint8_t series, std::int32_t leafTop,
                          std::int32_t leafWidth, float openAngle, TextureId frontTexture,
                          TextureId leafTexture, TextureId innerTexture, TextureId bandTexture,
                          TextureId topStripTexture, std::uint16_t frontStyle, std::uint8_t frontColour,
                          std::uint8_t carcassColour, HandleCode handleCode, std::uint8_t /*unused*/,
                          std::int32_t handleBase, std::int32_t leafBottom, bool innerStrip, bool glassLeaf,
                          std::uint8_t accessoryFlags) {
    Leaf l;
    l.series = series;
    l.a = leafTop;
    l.o = leafWidth;
    l.openAngle = openAngle;
    l.front = frontTexture;
    l.leafTex = leafTexture;
    l.inner = innerTexture;
    l.band = bandTexture;
    l.topStrip = topStripTexture;
    l.style = frontStyle;
    l.frontColour = frontColour;
    l.carcassColour = carcassColour;
    l.code = handleCode;
    l.handleBase = handleBase;
    l.b = leafBottom;
    l.innerStrip = innerStrip;
    l.glass = glassLeaf;
    l.accessories = accessoryFlags;
    BuildLeaf(result, l);
}

void MakeSchranktuerRechts(TMeshData2& result, std::uint8_t series, std::int32_t leafTop,
                           std::int32_t leafWidth, float openAngle, TextureId frontTexture,
                           TextureId leafTexture, TextureId innerTexture, TextureId bandTexture,
                           TextureId topStripTexture, std::uint16_t frontStyle, std::uint8_t frontColour,
                           std::uint8_t carcassColour, HandleCode handleCode, std::uint8_t /*unused*/,
                           std::int32_t handleBase, std::int32_t leafBottom, bool glassLeaf,
                           std::uint8_t accessoryFlags) {
    Leaf l;
    l.right = true;
    l.series = series;
    l.a = leafTop;
    l.o = leafWidth;
    l.openAngle = openAngle;
    l.front = frontTexture;
    l.leafTex = leafTexture;
    l.inner = innerTexture;
    l.band = bandTexture;
    l.topStrip = topStripTexture;
    l.style = frontStyle;
    l.frontColour = frontColour;
    l.carcassColour = carcassColour;
    l.code = handleCode;
    l.handleBase = handleBase;
    l.b = leafBottom;
    l.glass = glassLeaf;
    l.accessories = accessoryFlags;
    BuildLeaf(result, l);
}

}  // namespace kv
