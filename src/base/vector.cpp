// Vectors and poses: arithmetic, rotations, intersection tests and stored forms.
#include "base/vector.h"

#include <array>
#include <cmath>
#include <numbers>

#include "base/angle.h"
#include "base/runtime_error.h"
#include "base/tfile.h"

namespace kv {

namespace {

// Does the arithmetic on TVector and T3DObject and reads and writes both through TFile. The vector
// arithmetic builds its whole result before assigning it, so an output may be the same object as
// an input. Pose angles and the VectorRotateX and VectorRotateY arguments are in degrees, while
// VectorAngleXZ and SinCosSingle work in radians. A pose is stored around a vector, and pose sums
// reuse the vector sum and wrap each angle.
constexpr std::uint8_t kVectorVersion = 1;
constexpr std::uint8_t k3DObjectVersion = 1;
constexpr float kPi = std::numbers::pi_v<float>;

// Brings a summed angle back into range; a far one is brought near first, so that the loops end.
float WrapAngle(float angle) {
    angle = AngleNearZero(angle, 360.0f);
    while (angle > 359.0f) angle -= 360.0f;
    while (angle < 0.0f) angle += 360.0f;
    // The order of the loops matters: 359.5 entering the first one becomes -0.5, and the second
    // brings it back to 359.5.
    return angle;
}

}  // namespace

// ---- Stored forms ---------------------------------------------------------------------------------

bool LoadVector(TFile& file, TVector& value) {
    // The fields are read into a local vector, so a failure leaves value unchanged, although the
    // bytes read so far are consumed.
    if (file.GetVersionsNummer() != kVectorVersion) return false;
    TVector v;
    if (!file.GetSingle(v.x) || !file.GetSingle(v.y) || !file.GetSingle(v.z)) return false;
    value = v;
    return true;
}

bool SaveVector(TFile& file, const TVector& value) {
    return file.PutByte(kVectorVersion) && file.PutSingle(value.x) && file.PutSingle(value.y) &&
           file.PutSingle(value.z);
}

bool Load3DObject(TFile& file, T3DObject& value) {
    if (file.GetVersionsNummer() != k3DObjectVersion) return false;
    T3DObject p;
    if (!LoadVector(file, p.Coord) || !file.GetSingle(p.gier) || !file.GetSingle(p.nick) ||
        !file.GetSingle(p.roll))
        return false;
    value = p;
    return true;
}

// The vector inside brings its own version byte, so a pose takes 26 bytes: 1 for the pose version,
// 13 for the vector and 12 for the angles. Load3DObject relies on the same order of gier, nick and
// roll.
bool Save3DObject(TFile& file, const T3DObject& value) {
    return file.PutByte(k3DObjectVersion) && SaveVector(file, value.Coord) && file.PutSingle(value.gier) &&
           file.PutSingle(value.nick) && file.PutSingle(value.roll);
}

// ---- Vectors --------------------------------------------------------------------------------------

void VectorClear(TVector& v) {
    v = TVector{};
}

TVector MakeVector(float x, float y, float z) {
    return TVector{x, y, z};
}

TVector NullVector() {
    return TVector{};
}

void VectorAdd(TVector& a, const TVector& b) {
    a.x += b.x;
    a.y += b.y;
    a.z += b.z;
}

void VectorSubInPlace(TVector& a, const TVector& b) {
    a.x -= b.x;
    a.y -= b.y;
    a.z -= b.z;
}

void VectorSum(const TVector& a, const TVector& b, TVector& out) {
    out = TVector{a.x + b.x, a.y + b.y, a.z + b.z};
}

void VectorSub(const TVector& a, const TVector& b, TVector& out) {
    out = TVector{a.x - b.x, a.y - b.y, a.z - b.z};
}

// Sets y to 0 instead of leaving the old value of out in place.
void VectorSubXZ(const TVector& a, const TVector& b, TVector& out) {
    out = TVector{a.x - b.x, 0.0f, a.z - b.z};
}

void VectorScale(const TVector& src, TVector& out, float factor) {
    out = TVector{src.x * factor, src.y * factor, src.z * factor};
}

void VectorNegate(const TVector& src, TVector& out) {
    out = TVector{-src.x, -src.y, -src.z};
}

float VectorDot(const TVector& a, const TVector& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

void VectorCross(const TVector& a, const TVector& b, TVector& out) {
    out = TVector{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float VectorLength(const TVector& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

float VectorLengthXZ(const TVector& v) {
    return std::sqrt(v.x * v.x + v.z * v.z);
}

float VectorDistance(const TVector& a, const TVector& b) {
    TVector d;
    VectorSub(a, b, d);
    return VectorLength(d);
}

float VectorDistanceXZ(const TVector& a, const TVector& b) {
    TVector d;
    VectorSubXZ(a, b, d);
    return VectorLengthXZ(d);
}

// A zero vector has no direction, so out is then left as it was, not cleared. A caller with a
// separate out must give it a sensible value beforehand.
void VectorNormalize(const TVector& src, TVector& out) {
    const float length = VectorLength(src);
    if (length == 0.0f) return;
    out = TVector{src.x / length, src.y / length, src.z / length};
}

void VectorNormalizeSelf(TVector& v) {
    VectorNormalize(v, v);
}

void VectorRound(TVector& v) {
    v.x = std::nearbyint(v.x);
    v.y = std::nearbyint(v.y);
    v.z = std::nearbyint(v.z);
}

float VectorAngleXZ(const TVector& v) {
    // The null vector takes this branch too and gets -pi/2, where atan2 would give 0.
    if (v.x == 0.0f) return v.z > 0.0f ? kPi / 2.0f : -kPi / 2.0f;
    // atan2 gives -pi for a negative zero z; the half-open range wants +pi there.
    if (v.z == 0.0f && v.x < 0.0f) return kPi;
    return std::atan2(v.z, v.x);
}

// The negated angle makes positive degrees turn +x towards +z, the direction in which
// VectorAngleXZ grows. At 90 degrees s is -1 and c is 0, so (1, 0, 0) becomes (0, 0, 1).
void VectorRotateY(TVector& v, float degrees) {
    const float t = -degrees / 180.0f * kPi;
    float s = 0.0f, c = 0.0f;
    SinCosSingle(t, s, c);
    VectorRotateYSinCos(v, s, c);
}

void VectorRotateX(TVector& v, float degrees) {
    const float t = degrees / 180.0f * kPi;
    float s = 0.0f, c = 0.0f;
    SinCosSingle(t, s, c);
    VectorRotateXSinCos(v, s, c);
}

// Both results are computed before either is stored, because each needs the old y and z. The other
// SinCos rotations do the same. Taking s and c ready-made lets a caller compute them once for many
// vectors.
void VectorRotateXSinCos(TVector& v, float s, float c) {
    const float y = v.y * c - v.z * s;
    const float z = v.z * c + v.y * s;
    v.y = y;
    v.z = z;
}

void VectorRotateYSinCos(TVector& v, float s, float c) {
    const float x = v.x * c + v.z * s;
    const float z = v.z * c - v.x * s;
    v.x = x;
    v.z = z;
}

// Undoes VectorRotateYSinCos for the same s and c, apart from rounding.
void VectorRotateYSinCosNeg(TVector& v, float s, float c) {
    const float x = v.x * c - v.z * s;
    const float z = v.z * c + v.x * s;
    v.x = x;
    v.z = z;
}

void VectorRotateZSinCos(TVector& v, float s, float c) {
    const float x = v.x * c - v.y * s;
    const float y = v.y * c + v.x * s;
    v.x = x;
    v.y = y;
}

// The order of the points decides the side: (0, 0, 0), (1, 0, 0), (0, 0, 1) gives (0, -1, 0), and
// swapping the last two gives (0, 1, 0).
void FaceNormal(const TVector& p0, const TVector& p1, const TVector& p2, TVector& out) {
    TVector e1, e2, n;
    VectorSub(p1, p0, e1);
    VectorSub(p2, p0, e2);
    VectorCross(e1, e2, n);
    // A degenerate triangle keeps its zero cross product instead of a 0/0 normal.
    VectorNormalizeSelf(n);
    out = n;
}

void BoundsXZOf4Points(const TVector& p1, const TVector& p2, const TVector& p3, const TVector& p4,
                       float& minX, float& maxX, float& minZ, float& maxZ) {
    minX = 100000000.0f;
    maxX = -100000000.0f;
    minZ = 100000000.0f;
    maxZ = -100000000.0f;
    for (const TVector* p : {&p1, &p2, &p3, &p4}) {
        if (p->x < minX) minX = p->x;
        if (p->x > maxX) maxX = p->x;
        if (p->z < minZ) minZ = p->z;
        if (p->z > maxZ) maxZ = p->z;
    }
}

// s is the position along p1-p2 and t along q1-q2, 0 at the first point and 1 at the second. For
// (0, 0)-(4, 0) and (1, -1)-(1, 3) in x and z, c is 16, s and t are both 0.25 and the crossing is
// (1, 0).
int LineIntersectXZ(const TVector& p1, const TVector& p2, const TVector& q1, const TVector& q2, float& s,
                    float& t, TVector& crossing) {
    const float d1x = p2.x - p1.x, d1z = p2.z - p1.z;
    const float d2x = q2.x - q1.x, d2z = q2.z - q1.z;
    const float c = d2z * d1x - d2x * d1z;
    // s, t and crossing stay unset here, so the caller has to look at the result before using
    // them. For a crossing outside the segments they are set.
    if (c == 0.0f) return kLinesParallel;
    s = (d2x * (p1.z - q1.z) - d2z * (p1.x - q1.x)) / c;
    t = ((q1.z - p1.z) * d1x - (q1.x - p1.x) * d1z) / -c;
    crossing = TVector{p1.x + s * d1x, 0.0f, p1.z + s * d1z};
    const bool onFirst = s >= 0.0f && s <= 1.0f;
    const bool onSecond = t >= 0.0f && t <= 1.0f;
    return onFirst && onSecond ? kLinesCross : kLinesCrossOutside;
}

// The three points span either a triangle or, with triangle false, the parallelogram whose fourth
// corner is b + c - a. q only gives the direction, so a hit beyond it counts as well. hit and
// distance are written only when the result is true.
bool RayHitsPolygon(const TVector& a, const TVector& b, const TVector& c, float& distance, TVector& hit,
                    bool triangle, const TVector& q, const TVector& origin) {
    // Solve a + qq e1 + rr e2 = origin + l d for (qq, rr, l) as one 3 x 3 system in double precision:
    // eliminating l through one component would fail for a ray level in that component (the camera's
    // usual one) and lose digits for a nearly level one. A zero determinant is a ray parallel to the
    // polygon's plane (or no ray at all).
    using V = std::array<double, 3>;
    const auto sub = [](const TVector& u, const TVector& v) -> V {
        return {double(u.x) - double(v.x), double(u.y) - double(v.y), double(u.z) - double(v.z)};
    };
    const auto cross = [](const V& u, const V& v) -> V {
        return {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    };
    const auto dot = [](const V& u, const V& v) { return u[0] * v[0] + u[1] * v[1] + u[2] * v[2]; };

    const V d = sub(q, origin);  // along the ray, toward q
    const V e1 = sub(b, a), e2 = sub(c, a), w = sub(origin, a);
    // Columns e1, e2, -d: Cramer's rule with the triple products.
    const V e2xd = cross(e2, d);
    const double det = -dot(e1, e2xd);
    if (det == 0.0) return false;
    const double qq = -dot(w, e2xd) / det;
    const double rr = -dot(e1, cross(w, d)) / det;
    // For the triangle (0, 0, 0), (1, 0, 0), (0, 0, 1) with origin (0.25, 2, 0.25) and q one unit
    // below it, det is -1, qq and rr are 0.25 and l is 2: the hit lies twice as far away as q.
    const double l = dot(e1, cross(e2, w)) / det;  // origin + l (q - origin) is the hit

    // The conditions here are written as negated comparisons so that a NaN counts as a miss.
    if (!(qq >= 0.0 && rr >= 0.0)) return false;
    // With qq 0.8 and rr 0.7 the parallelogram is hit, but the triangle is not, as the sum is 1.5.
    if (triangle ? !(qq + rr <= 1.0) : !(qq <= 1.0 && rr <= 1.0)) return false;
    // The hit must lie on q's side of the origin, the origin itself included.
    if (!(l >= 0.0)) return false;

    const V s{double(a.x) + qq * e1[0] + rr * e2[0], double(a.y) + qq * e1[1] + rr * e2[1],
              double(a.z) + qq * e1[2] + rr * e2[2]};
    hit = TVector{static_cast<float>(s[0]), static_cast<float>(s[1]), static_cast<float>(s[2])};
    const V toOrigin{double(origin.x) - s[0], double(origin.y) - s[1], double(origin.z) - s[2]};
    distance = static_cast<float>(std::sqrt(dot(toOrigin, toOrigin)));
    return true;
}

// ---- Numbers --------------------------------------------------------------------------------------

std::int32_t TruncToInt(float value) {
    // Cuts towards zero, so -2.7 becomes -2. The negated range test below also rejects NaN, and it
    // has to come before the cast, which is undefined for values that don't fit.
    const float t = std::trunc(value);
    // 2^31 is exact as a float; every float below it and at or above -2^31 fits.
    if (!(t >= -2147483648.0f && t < 2147483648.0f)) throw ERangeError();
    return static_cast<std::int32_t>(t);
}

float Tangent(float radians) {
    return std::tan(radians);
}

void SinCosSingle(float radians, float& sine, float& cosine) {
    sine = std::sin(radians);
    cosine = std::cos(radians);
}

// ---- Poses ----------------------------------------------------------------------------------------

void Clear3DObject(T3DObject& pose) {
    pose = T3DObject{};
}

// Adds component by component: b.Coord is not turned by the angles of a, and the angles are not
// combined as rotations. 350 plus 20 degrees gives 10.
void Add3DObject(T3DObject& a, const T3DObject& b) {
    VectorAdd(a.Coord, b.Coord);
    a.roll = WrapAngle(a.roll + b.roll);
    a.gier = WrapAngle(a.gier + b.gier);
    a.nick = WrapAngle(a.nick + b.nick);
}

// Going through Add3DObject gives differences the same wrapping: 10 minus 20 degrees becomes 350,
// not -10.
void Sub3DObject(T3DObject& a, const T3DObject& b) {
    T3DObject negated;
    VectorNegate(b.Coord, negated.Coord);
    negated.roll = -b.roll;
    negated.gier = -b.gier;
    negated.nick = -b.nick;
    Add3DObject(a, negated);
}

// Compares exactly, without a tolerance, so a tiny rounding remainder or an unwrapped angle of 360
// is not null.
bool Is3DObjectNull(const T3DObject& pose) {
    return pose.Coord.x == 0.0f && pose.Coord.y == 0.0f && pose.Coord.z == 0.0f && pose.roll == 0.0f &&
           pose.gier == 0.0f && pose.nick == 0.0f;
}

}  // namespace kv
