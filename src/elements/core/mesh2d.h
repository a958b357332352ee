// The 2D plan symbol of an element: filled quadrilaterals, door-swing arcs and 14 placed texts in
// the element's own frame, in millimetres. Every element holds one; it is rebuilt with the meshes
// and never stored in a plan file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/checked.h"
#include "base/vector.h"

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

// X := -X for every used quad corner, all 14 text positions and all six points of every used arc; an
// arc's start and end exchange, so the arc drawn counter-clockwise still covers the mirrored swing.
void Mesh2DMirrorX(TMesh2D& mesh);

// Multiplies X and Y of every used quad corner, every used arc point and all 14 text positions.
void Mesh2DScale(TMesh2D& mesh, float factor);
// Mesh2DTransform by the pose's x, z and gier: the symbol in its element's place on the floor.
void Mesh2DPlace(TMesh2D& mesh, const T3DObject& pose);

// The corners of quad n rounded to whole numbers (ties to even), to draw it as a polygon. Quad 0 and
// a corner beyond 32 bits raise ERangeError.
struct TIntPoint2D {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const TIntPoint2D&, const TIntPoint2D&) = default;
};
void Mesh2DQuadPoints(const TMesh2D& mesh, TIntPoint2D (&out)[4], std::uint8_t n);

// Text := text, Pos := (x, y).
void Mesh2DSetText(TText& slot, std::string_view text, float x, float y);

// Primitives: each clears the symbol, then makes one quad. Sizes in mm.
// (0,0), (0,b), (a,b), (a,0): a along X, b along Y.
void Mesh2DRect(TMesh2D& mesh, std::int32_t a, std::int32_t b);
// (0,0), (0,a), (b,a), (b,0): a along Y, b along X.
void Mesh2DRectYX(TMesh2D& mesh, std::int32_t a, std::int32_t b);
// (0,0), (0,b), (a,b+c), (a,c): a rectangle whose right edge is raised by c.
void Mesh2DParallelogram(TMesh2D& mesh, std::int32_t a, std::int32_t b, std::int32_t c);

// A plan wall object: the quad of Mesh2DRect(a, b).
void Mesh2DWand(TMesh2D& mesh, std::int32_t a, std::int32_t b);
// A sliding front of overall width w and depth d; an arrow 50 long and 60 wide at the left end (tip at
// x 0) and/or the right end (tip at x w) shortens the front by 50 each.
void Mesh2DSchiebetuer(TMesh2D& mesh, std::int32_t w, std::int32_t d, bool left, bool right);
// A hinged leaf of length a and thickness b opened 50 degrees toward +Y, hinged at the origin.
void Mesh2DDrehtuerOffen(TMesh2D& mesh, std::int32_t a, std::int32_t b);
// The same leaf opened to the other side: its free end swings toward -X and +Y.
void Mesh2DDrehtuerOffenGespiegelt(TMesh2D& mesh, std::int32_t a, std::int32_t b);
// A folding door of width a: two leaves of a div 2, opened like the hinged leaf.
void Mesh2DFalttuerOffen(TMesh2D& mesh, std::int32_t a, std::int32_t b);
void Mesh2DFalttuerOffenGespiegelt(TMesh2D& mesh, std::int32_t a, std::int32_t b);
// A dimension line of length a: a bar 5 thick, a tick 180 long at each end, and the length in the
// display unit in TTTBreite1 at its middle.
void Mesh2DMasslinie(TMesh2D& mesh, std::int32_t a);
// Up to three dimension lines in a row (a when above 10, b when above 0, c when above 10), each text in
// its own slot TTTBreite1..3; texts of segments under 400 stand 125 beside the line.
void Mesh2DMasskette(TMesh2D& mesh, std::int32_t a, std::int32_t b, std::int32_t c);

// The turn and move of Mesh2DTransform for one point, with the sine and cosine of the angle:
// X' = X cos + Y sin + dx, Y' = Y cos - X sin + dy.
void RotatePoint2D(TAPoint& point, float dx, float dy, float sine, float cosine);
// The same by an angle in degrees.
void RotatePoint2D(TAPoint& point, float dx, float dy, float angle);
void ScalePoint2D(TAPoint& point, float factor);
void ScaleText2D(TText& text, float factor);
void RotateText2D(TText& text, float dx, float dy, float angle);
// The four Arc points and the two Line points.
void ScaleArc2D(TArc2D& arc, float factor);
void RotateArc2D(TArc2D& arc, float dx, float dy, float angle);
// (0, 0).
void ClearPoint2D(TAPoint& point);
// (X, 0, Y): from the plan back to the floor.
void Point2DToVector(const TAPoint& point, TVector& out);
// Text empty, position (0, 0).
void ClearText2D(TText& text);

}  // namespace kv
