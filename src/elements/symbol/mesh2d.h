// The 2D plan symbol of an element: filled quadrilaterals, door-swing arcs and 14 placed texts in
// the element's own frame, in millimetres. Every element holds one; it is rebuilt with the meshes
// and never stored in a plan file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/checked.h"

namespace kv {

// A point of the plan: X is the world x, Y the world z.
struct TAPoint {
    float X = 0.0f;
    float Y = 0.0f;
    friend bool operator==(const TAPoint&, const TAPoint&) = default;
};

// A placed text, centred on Pos when drawn; an empty text marks a free slot.
struct TText {
    TAPoint Pos;
    std::string Text;
    friend bool operator==(const TText&, const TText&) = default;
};

// The text slots of a symbol, in the order that appending fills free slots.
enum TTextTypes : std::uint8_t {
    TTTBreite1,  // an element's main label
    TTTBreite2,
    TTTBreite3,
    TTTBreite4,
    TTTBreite5,
    TTTBreite6,
    TTTBreite7,
    TTTText1,
    TTTText2,
    TTTText3,
    TTTText4,
    TTTText5,
    TTTModellnummer,
    TTTArtiklennummer,
};
inline constexpr int kTextTypesCount = 14;

// A door swing: the corners of the ellipse's bounding rectangle, the arc's start and end point, and
// the door leaf drawn with it.
struct TArc2D {
    CheckedArray<TAPoint, 1, 4> Arc;
    CheckedArray<TAPoint, 1, 2> Line;
    friend bool operator==(const TArc2D&, const TArc2D&) = default;
};

// Four corners in drawing order; a triangle repeats its first corner.
using TQuad2D = CheckedArray<TAPoint, 1, 4>;

inline constexpr int kMesh2DMaxQuads = 256;  // the 8-bit count reaches 255 of them
inline constexpr int kMesh2DMaxArcs = 20;

// The symbol: Quads[1..QuadCount] and Arcs[1..ArcCount] are in use, the rest is never read.
struct TMesh2D {
    CheckedArray<TQuad2D, 1, kMesh2DMaxQuads> Quads;
    std::uint8_t QuadCount = 0;
    CheckedArray<TArc2D, 1, kMesh2DMaxArcs> Arcs;
    std::uint8_t ArcCount = 0;  // 0..20
    CheckedArray<TText, TTTBreite1, TTTArtiklennummer> Texts;
};

// No quads, no arcs, every text slot empty at (0, 0).
void Mesh2DClear(TMesh2D& mesh);

// Turns every used quad corner, every point of every used arc and the positions of all 14 text
// slots (used or not) by angle degrees, then moves them by (dx, dy). A positive angle turns +X
// toward -Y, as the yaw of a pose turns x toward -z. An arc count above 20 raises ERangeError.
void Mesh2DTransform(TMesh2D& mesh, float dx, float dy, float angle);

// Adds the source's used quads, arcs and texts to the target. A source text keeps its slot when the
// target's is free, else takes the target's first free slot in TTextTypes order, else is dropped. A quad
// count that would pass 255 or an arc count that would pass 20 raises ERangeError, and the target stays
// as it was.
void Mesh2DAppend(TMesh2D& target, const TMesh2D& source);

// X := -X for every used quad corner and all 14 text positions; arcs are left alone (the cornice pieces
// that are mirrored hold none).
void Mesh2DMirrorX(TMesh2D& mesh);

// Text := text, Pos := (x, y).
void Mesh2DSetText(TText& slot, std::string_view text, float x, float y);

// Primitives: each clears the symbol, then makes one quad. Sizes in mm.
// (0,0), (0,b), (a,b), (a,0): a along X, b along Y.
void Mesh2DRect(TMesh2D& mesh, std::int32_t a, std::int32_t b);
// (0,0), (0,a), (b,a), (b,0): a along Y, b along X.
void Mesh2DRectYX(TMesh2D& mesh, std::int32_t a, std::int32_t b);
// (0,0), (0,b), (a,b+c), (a,c): a rectangle whose right edge is raised by c.
void Mesh2DParallelogram(TMesh2D& mesh, std::int32_t a, std::int32_t b, std::int32_t c);

// The turn and move of Mesh2DTransform for one point, with the sine and cosine of the angle:
// X' = X cos + Y sin + dx, Y' = Y cos - X sin + dy.
void RotatePoint2D(TAPoint& point, float dx, float dy, float sine, float cosine);
// Text empty, position (0, 0).
void ClearText2D(TText& text);

}  // namespace kv
