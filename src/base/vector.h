// Vectors and poses: the base value types of all geometry, their arithmetic, tests and stored forms.
#pragma once

#include <cstdint>

namespace kv {

class TFile;

// A point or direction. Lengths in millimetres; y is up, x and z span the floor.
struct TVector {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    friend bool operator==(const TVector&, const TVector&) = default;
};

// A pose: position and three angles in degrees. The pose of elements, sub-elements, chains and cameras.
struct T3DObject {
    TVector Coord;      // position
    float roll = 0.0f;  // roll (about z)
    float gier = 0.0f;  // heading, the turn about the vertical direction y
    float nick = 0.0f;  // pitch (about x)

    friend bool operator==(const T3DObject&, const T3DObject&) = default;
};

// ---- Stored forms ---------------------------------------------------------------------------------
// TVector: version byte 1, x, y, z as Single (13 bytes).
// T3DObject: version byte 1, Coord as a TVector record, then gier, nick, roll (26 bytes).
// The readers fail on a version other than 1 and stop at the first field that fails; the target
// is written only when the whole record was read.
bool LoadVector(TFile& file, TVector& value);
bool SaveVector(TFile& file, const TVector& value);
bool Load3DObject(TFile& file, T3DObject& value);
bool Save3DObject(TFile& file, const T3DObject& value);

// ---- Vectors --------------------------------------------------------------------------------------
void VectorClear(TVector& v);
TVector MakeVector(float x, float y, float z);
TVector NullVector();
void VectorAdd(TVector& a, const TVector& b);                        // a := a + b
void VectorSubInPlace(TVector& a, const TVector& b);                 // a := a - b
void VectorSum(const TVector& a, const TVector& b, TVector& out);    // out := a + b
void VectorSub(const TVector& a, const TVector& b, TVector& out);    // out := a - b
void VectorSubXZ(const TVector& a, const TVector& b, TVector& out);  // (a.x - b.x, 0, a.z - b.z)
void VectorScale(const TVector& src, TVector& out, float factor);    // out := src * factor
void VectorNegate(const TVector& src, TVector& out);                 // out := -src
float VectorDot(const TVector& a, const TVector& b);
void VectorCross(const TVector& a, const TVector& b, TVector& out);  // out may be a or b
float VectorLength(const TVector& v);
float VectorLengthXZ(const TVector& v);  // sqrt(x^2 + z^2)
float VectorDistance(const TVector& a, const TVector& b);
float VectorDistanceXZ(const TVector& a, const TVector& b);  // distance in the floor plane
// out := src / |src|; out is left untouched when the length is 0.
void VectorNormalize(const TVector& src, TVector& out);
// The same in place; no change when the length is 0.
void VectorNormalizeSelf(TVector& v);
// Each component to the nearest integer value, ties to even.
void VectorRound(TVector& v);
// The angle in radians of (x, z) in the floor plane, in (-pi, pi]; for x = 0 it is +pi/2 when
// z > 0, else -pi/2 (so the zero vector gives -pi/2).
float VectorAngleXZ(const TVector& v);

// Rotations in place. VectorRotateY turns by -degrees about y (t = -degrees / 180 * pi):
// x' = x cos t + z sin t, z' = z cos t - x sin t. VectorRotateX turns by +degrees about x:
// y' = y cos t - z sin t, z' = z cos t + y sin t.
void VectorRotateY(TVector& v, float degrees);
void VectorRotateX(TVector& v, float degrees);
// The same with sine and cosine given.
void VectorRotateXSinCos(TVector& v, float s, float c);     // y' = y c - z s, z' = z c + y s
void VectorRotateYSinCos(TVector& v, float s, float c);     // x' = x c + z s, z' = z c - x s
void VectorRotateYSinCosNeg(TVector& v, float s, float c);  // x' = x c - z s, z' = z c + x s
void VectorRotateZSinCos(TVector& v, float s, float c);     // x' = x c - y s, y' = y c + x s

// The unit normal of (p1 - p0) x (p2 - p0). A degenerate triangle gives the zero vector.
void FaceNormal(const TVector& p0, const TVector& p1, const TVector& p2, TVector& out);

// Least and greatest x and z over four corners (the search starts at 1e8 and -1e8).
void BoundsXZOf4Points(const TVector& p1, const TVector& p2, const TVector& p3, const TVector& p4,
                       float& minX, float& maxX, float& minZ, float& maxZ);

// Results of LineIntersectXZ.
inline constexpr int kLinesCross = 0;         // the segments cross
inline constexpr int kLinesCrossOutside = 1;  // the lines cross outside a segment
inline constexpr int kLinesParallel = 2;      // no crossing at all; s, t and crossing untouched

// Crossing of the lines P1-P2 and Q1-Q2 in the floor plane. s runs along the first line, t along
// the second (0 at P1/Q1, 1 at P2/Q2); crossing := P1 + s (P2 - P1) with y = 0.
int LineIntersectXZ(const TVector& p1, const TVector& p2, const TVector& q1, const TVector& q2, float& s,
                    float& t, TVector& crossing);

// Whether the ray from origin through q hits the triangle a, b, c (triangle true) or the
// parallelogram a, b, c, b + c - a (triangle false). A hit behind the origin or a ray parallel to
// the polygon's plane is no hit; a hit at the origin itself counts. Solved in double precision, a ray
// level in any direction like every other. On a hit, hit point and distance |origin - hit| are
// written; otherwise both are left untouched.
bool RayHitsPolygon(const TVector& a, const TVector& b, const TVector& c, float& distance, TVector& hit,
                    bool triangle, const TVector& q, const TVector& origin);

// ---- Numbers --------------------------------------------------------------------------------------
// The integer part, toward zero. NaN or a value outside the 32-bit range is a range error.
std::int32_t TruncToInt(float value);
float Tangent(float radians);
void SinCosSingle(float radians, float& sine, float& cosine);

// ---- Poses ----------------------------------------------------------------------------------------
void Clear3DObject(T3DObject& pose);
// a.Coord += b.Coord; each angle is added and wrapped: while above 359 subtract 360, then while
// below 0 add 360 (so 359.5 stays). A non-finite angle becomes 0 and a huge one is first reduced
// modulo 360, so a damaged value cannot stall the wrap.
void Add3DObject(T3DObject& a, const T3DObject& b);
// Add3DObject with all six values of b negated.
void Sub3DObject(T3DObject& a, const T3DObject& b);
// True when all six values are exactly 0.
bool Is3DObjectNull(const T3DObject& pose);

}  // namespace kv
