// Vectors and poses: angle wrap, rotations, intersections and the stored byte layouts.
#include "base/vector.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>

#include "base/little_endian.h"
#include "base/runtime_error.h"
#include "base/tfile.h"
#include "support/file_bytes.h"
#include "support/file_fixture.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

using test::Bytes;

// The angle and number tests reuse these: pi in single precision so that expected values carry the
// same rounding as the float results, infinity and NaN as input that no wrap or conversion can
// turn into an ordinary number.
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Compares component by component with an absolute tolerance, so one wrong axis is reported by its
// own name and value. The tolerance has to suit the magnitude: the tests use 1e-6 for unit vectors
// and 1e-3 for lengths around 1000. The checks don't stop the test, so a first mismatch still lets
// the other two components be reported.
void ExpectNear(const TVector& actual, const TVector& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// ---- Poses --------------------------------------------------------------------------------------

struct WrapCase {
    // The start angle and the angle added to it, in degrees, followed by the wrapped sum.
    float a;
    float b;
    float expected;
};

TEST(Pose, AddWrapsEveryAngleAsWritten) {
    // Sums are brought back into one turn however many turns they span: 100 + 3000 = 3100, less 8
    // * 360 = 2880, leaves 220, and 180 + 180 lands on 0 rather than 360. A negative sum comes up
    // from below, 10 - 30 = -20 giving 340. Infinite and NaN sums have no remainder and are
    // expected as 0.
    const WrapCase cases[] = {
        {350.0f, 20.0f, 10.0f},    {359.5f, 0.0f, 359.5f}, {10.0f, -30.0f, 340.0f}, {0.0f, 720.0f, 0.0f},
        {359.0f, 0.0f, 359.0f},    {0.0f, -720.0f, 0.0f},  {180.0f, 180.0f, 0.0f},  {100.0f, 3000.0f, 220.0f},
        {100.0f, 3700.0f, 200.0f}, {0.0f, kInf, 0.0f},     {0.0f, -kInf, 0.0f},     {0.0f, kNaN, 0.0f},
    };
    for (const WrapCase& c : cases) {
        // Each of the three angles wraps the same way.
        T3DObject a;
        // All three angles get the same pair, so an angle that is skipped or wrapped by another
        // rule shows up against its neighbours.
        a.roll = c.a;
        a.gier = c.a;
        a.nick = c.a;
        T3DObject b;
        b.roll = c.b;
        b.gier = c.b;
        b.nick = c.b;
        Add3DObject(a, b);
        // Exact comparison is possible because the finite inputs and results are whole or half
        // degrees, which a float holds without rounding.
        EXPECT_EQ(a.gier, c.expected) << c.a << " + " << c.b;
        EXPECT_EQ(a.nick, c.expected) << c.a << " + " << c.b;
        EXPECT_EQ(a.roll, c.expected) << c.a << " + " << c.b;
    }
}

TEST(Pose, HugeAnglesFromDamagedDataEndInRange) {
    // At these sizes neighbouring floats lie further apart than a full turn, so no particular
    // remainder is expected, merely a value in range. 3.4e38 sits just below the largest float,
    // and 16777216 * 360 is a whole number of turns. The upper bound includes 360 itself, looser
    // than the exact cases above.
    for (const float huge : {1e30f, -1e30f, 3.4e38f, 16777216.0f * 360.0f}) {
        T3DObject a;
        T3DObject b;
        b.gier = huge;
        Add3DObject(a, b);
        EXPECT_GE(a.gier, 0.0f) << huge;
        EXPECT_LE(a.gier, 360.0f) << huge;
    }
}

TEST(Pose, AddMovesThePositionAndSubUndoesIt) {
    T3DObject a;
    a.Coord = MakeVector(100.0f, 200.0f, 300.0f);
    a.gier = 10.0f;
    T3DObject b;
    b.Coord = MakeVector(1.0f, 2.0f, 3.0f);
    b.gier = 30.0f;
    b.nick = 5.0f;

    // Subtraction comes first so that two angles have to wrap below zero: gier 10 - 30 gives 340
    // and nick 0 - 5 gives 355. The addition afterwards must wrap them the other way, 340 + 30 =
    // 370 to 10 and 355 + 5 = 360 to 0, which returns the start pose exactly.
    Sub3DObject(a, b);
    EXPECT_EQ(a.Coord, MakeVector(99.0f, 198.0f, 297.0f));
    EXPECT_EQ(a.gier, 340.0f);  // 10 - 30 wraps like an addition of -30
    EXPECT_EQ(a.nick, 355.0f);
    EXPECT_EQ(a.roll, 0.0f);

    Add3DObject(a, b);
    EXPECT_EQ(a.Coord, MakeVector(100.0f, 200.0f, 300.0f));
    EXPECT_EQ(a.gier, 10.0f);
    EXPECT_EQ(a.nick, 0.0f);
}

TEST(Pose, NullMeansAllSixValuesExactlyZero) {
    T3DObject p;
    EXPECT_TRUE(Is3DObjectNull(p));
    // Negative zero compares equal to zero but has its sign bit set, so a comparison of raw bytes
    // would fail here.
    p.roll = -0.0f;
    EXPECT_TRUE(Is3DObjectNull(p));
    // One field at a time is made nonzero in a fresh pose, which proves that none of the six is
    // left out of the test or of the clearing. The value 1e-30 is small enough to expose a
    // tolerance in the null check.
    for (int field = 0; field < 6; ++field) {
        T3DObject q;
        float* values[] = {&q.Coord.x, &q.Coord.y, &q.Coord.z, &q.roll, &q.gier, &q.nick};
        *values[field] = 1e-30f;
        EXPECT_FALSE(Is3DObjectNull(q)) << field;
        Clear3DObject(q);
        EXPECT_TRUE(Is3DObjectNull(q)) << field;
    }
}

// ---- Vectors ------------------------------------------------------------------------------------

TEST(Vector, NormalizeOfZeroLeavesTheOutputUntouched) {
    // The 7, 8, 9 are markers: if the zero vector were divided by its length, or the output
    // cleared, they would be gone. Callers therefore have to preset the output when the input may
    // be zero.
    TVector out = MakeVector(7.0f, 8.0f, 9.0f);
    VectorNormalize(NullVector(), out);
    EXPECT_EQ(out, MakeVector(7.0f, 8.0f, 9.0f));

    TVector self;
    VectorNormalizeSelf(self);
    EXPECT_EQ(self, NullVector());

    // The length is 5, so the components become -3 / 5 = -0.6 and 4 / 5 = 0.8.
    VectorNormalize(MakeVector(0.0f, -3.0f, 4.0f), out);
    ExpectNear(out, MakeVector(0.0f, -0.6f, 0.8f), 1e-6f);
    TVector v = MakeVector(-0.7f, -0.3f, 0.4f);
    VectorNormalizeSelf(v);
    ExpectNear(v, MakeVector(-0.81373f, -0.34874f, 0.46499f), 1e-5f);
}

struct AngleCase {
    // Direction to measure and its angle in radians; the table varies x and z, and the y values of
    // 5 and 99 must have no effect.
    TVector v;
    float expected;
};

TEST(Vector, AngleXZLiesInTheHalfOpenRange) {
    // The angle runs from the x axis towards +z, so +x is 0 and +z is pi / 2. Two inputs need
    // care. With x and z both zero the result is -pi / 2, even for x = -0.0. For -x with z = -0.0,
    // a plain atan2(z, x) would give -pi, yet +pi is expected.
    const AngleCase cases[] = {
        {{0.0f, 0.0f, 0.0f}, -kPi / 2},       {{-1.0f, 0.0f, 0.0f}, kPi},
        {{-1.0f, 0.0f, -0.0f}, kPi},          {{-0.0f, 5.0f, 0.0f}, -kPi / 2},
        {{0.0f, 0.0f, 5.0f}, kPi / 2},        {{0.0f, 0.0f, -5.0f}, -kPi / 2},
        {{1.0f, 99.0f, 0.0f}, 0.0f},          {{1.0f, 0.0f, 1.0f}, kPi / 4},
        {{-1.0f, 0.0f, -1.0f}, -3 * kPi / 4}, {{-1.0f, 0.0f, 1.0f}, 3 * kPi / 4},
    };
    for (const AngleCase& c : cases) {
        const float angle = VectorAngleXZ(c.v);
        EXPECT_NEAR(angle, c.expected, 1e-6f) << c.v.x << ", " << c.v.z;
        // The range excludes -pi and includes pi, so a direction has a single angle. The check is
        // strict because the near comparison alone would tolerate a value slightly past the open
        // end.
        EXPECT_GT(angle, -kPi) << c.v.x << ", " << c.v.z;
    }
}

TEST(Vector, RotationsTurnTheRightWay) {
    // These two functions take degrees. A positive turn about y carries +x to +z, and the opposite
    // turn brings it back; the tolerance of 1e-3 allows for the cosine of 90 degrees not being
    // exactly zero in floating point.
    TVector v = MakeVector(1000.0f, 0.0f, 0.0f);
    VectorRotateY(v, 90.0f);
    ExpectNear(v, MakeVector(0.0f, 0.0f, 1000.0f), 1e-3f);
    VectorRotateY(v, -90.0f);
    ExpectNear(v, MakeVector(1000.0f, 0.0f, 0.0f), 1e-3f);

    v = MakeVector(5.0f, 1000.0f, 0.0f);
    VectorRotateX(v, 90.0f);
    ExpectNear(v, MakeVector(5.0f, 0.0f, 1000.0f), 1e-3f);

    // A sine of 1 and a cosine of 0 make a quarter turn without rounding, so results can be
    // compared exactly and signs read off directly. Note the y axis: VectorRotateYSinCos takes (1,
    // 2, 3) to (3, 2, -1), turning +x towards -z, while the Neg form gives (-3, 2, 1), the same
    // sense as VectorRotateY with +90.
    const float s = 1.0f, c = 0.0f;
    v = MakeVector(1.0f, 2.0f, 3.0f);
    VectorRotateXSinCos(v, s, c);
    EXPECT_EQ(v, MakeVector(1.0f, -3.0f, 2.0f));
    v = MakeVector(1.0f, 2.0f, 3.0f);
    VectorRotateYSinCos(v, s, c);
    EXPECT_EQ(v, MakeVector(3.0f, 2.0f, -1.0f));
    v = MakeVector(1.0f, 2.0f, 3.0f);
    VectorRotateYSinCosNeg(v, s, c);
    EXPECT_EQ(v, MakeVector(-3.0f, 2.0f, 1.0f));
    v = MakeVector(1.0f, 2.0f, 3.0f);
    VectorRotateZSinCos(v, s, c);
    EXPECT_EQ(v, MakeVector(-2.0f, 1.0f, 3.0f));
}

TEST(Vector, ArithmeticAndMeasures) {
    const TVector a = MakeVector(1.0f, 2.0f, 3.0f);
    const TVector b = MakeVector(4.0f, 6.0f, 8.0f);
    TVector out;
    VectorSum(a, b, out);
    EXPECT_EQ(out, MakeVector(5.0f, 8.0f, 11.0f));
    VectorSub(b, a, out);
    EXPECT_EQ(out, MakeVector(3.0f, 4.0f, 5.0f));
    // The y difference of 4 must be replaced by 0, not left over from the previous call, which had
    // stored 4 there.
    VectorSubXZ(b, a, out);
    EXPECT_EQ(out, MakeVector(3.0f, 0.0f, 5.0f));
    VectorScale(a, out, -2.0f);
    EXPECT_EQ(out, MakeVector(-2.0f, -4.0f, -6.0f));
    VectorNegate(a, out);
    EXPECT_EQ(out, MakeVector(-1.0f, -2.0f, -3.0f));
    EXPECT_EQ(VectorDot(a, b), 40.0f);

    TVector x = MakeVector(1.0f, 0.0f, 0.0f);
    // If components were stored while still being read, the first would set x.x to 0 and the
    // third, 1 * 1 - 0 * 0, would come out as 0 instead of 1.
    VectorCross(x, MakeVector(0.0f, 1.0f, 0.0f), x);  // the output may be an input
    EXPECT_EQ(x, MakeVector(0.0f, 0.0f, 1.0f));

    TVector c = a;
    VectorAdd(c, b);
    VectorSubInPlace(c, a);
    EXPECT_EQ(c, b);
    VectorClear(c);
    EXPECT_EQ(c, NullVector());

    // The inputs are chosen for whole roots: 4 + 9 + 36 = 49 gives 7, and 9 + 16 = 25 gives 5. The
    // large y values in the XZ forms would spoil the result if they were counted.
    EXPECT_EQ(VectorLength(MakeVector(2.0f, 3.0f, 6.0f)), 7.0f);
    EXPECT_EQ(VectorLengthXZ(MakeVector(3.0f, 100.0f, 4.0f)), 5.0f);
    EXPECT_EQ(VectorDistance(MakeVector(1.0f, 1.0f, 1.0f), MakeVector(3.0f, 4.0f, 7.0f)), 7.0f);
    EXPECT_EQ(VectorDistanceXZ(MakeVector(1.0f, 50.0f, 1.0f), MakeVector(4.0f, 0.0f, 5.0f)), 5.0f);
}

TEST(Vector, RoundIsToNearestWithTiesToEven) {
    // Ties go to the even neighbour: 0.5 to 0, 1.5 to 2, -2.5 to -2. Rounding halves away from
    // zero would give 1, 2, -3, and adding 0.5 and cutting down would give 1, 2, -2.
    TVector v = MakeVector(0.5f, 1.5f, -2.5f);
    VectorRound(v);
    EXPECT_EQ(v, MakeVector(0.0f, 2.0f, -2.0f));
    v = MakeVector(2.4f, -0.6f, 1000.5f);
    VectorRound(v);
    EXPECT_EQ(v, MakeVector(2.0f, -1.0f, 1000.0f));
}

TEST(Vector, FaceNormalIsTheUnitNormalAndZeroForADegenerateTriangle) {
    TVector n;
    // The edges from the first corner are (10, 0, 0) and (0, 50, 0); their cross product points
    // along +z and is scaled to length 1. Corner order decides the sign, so swapping the last two
    // corners would flip the normal.
    FaceNormal(MakeVector(10.0f, 0.0f, 0.0f), MakeVector(20.0f, 0.0f, 0.0f), MakeVector(10.0f, 50.0f, 0.0f),
               n);
    ExpectNear(n, MakeVector(0.0f, 0.0f, 1.0f), 1e-6f);

    // The three points lie on one line, so the cross product is zero. Unlike VectorNormalize,
    // which keeps the old output, FaceNormal must overwrite the markers with zero.
    n = MakeVector(9.0f, 9.0f, 9.0f);
    FaceNormal(MakeVector(1.0f, 1.0f, 1.0f), MakeVector(2.0f, 2.0f, 2.0f), MakeVector(3.0f, 3.0f, 3.0f), n);
    EXPECT_EQ(n, NullVector());
}

TEST(Vector, BoundsOfFourCorners) {
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    // The extremes are spread over the first three corners and the fourth lies inside, so the
    // order of the points can't matter. The y values of 99 and -99 must not leak into the bounds.
    BoundsXZOf4Points(MakeVector(5.0f, 0.0f, -1.0f), MakeVector(-3.0f, 99.0f, 2.0f),
                      MakeVector(4.0f, 0.0f, 8.0f), MakeVector(0.0f, -99.0f, 0.0f), minX, maxX, minZ, maxZ);
    EXPECT_EQ(minX, -3.0f);
    EXPECT_EQ(maxX, 5.0f);
    EXPECT_EQ(minZ, -1.0f);
    EXPECT_EQ(maxZ, 8.0f);
}

// ---- Numbers ------------------------------------------------------------------------------------

TEST(Numbers, TruncToIntCutsTowardZeroAndRefusesWhatDoesNotFit) {
    EXPECT_EQ(TruncToInt(2.9f), 2);
    EXPECT_EQ(TruncToInt(-2.9f), -2);
    EXPECT_EQ(TruncToInt(-0.5f), 0);
    // The smallest int is written as a difference because 2147483648 does not fit an int literal.
    // As a float, -2^31 is exact and still converts, while +2^31 is the first value too large.
    // Below it floats step by 128, hence 2147483520 in the next check.
    EXPECT_EQ(TruncToInt(-2147483648.0f), -2147483647 - 1);
    EXPECT_EQ(TruncToInt(2147483520.0f), 2147483520);  // largest float below 2^31
    EXPECT_THROW(TruncToInt(2147483648.0f), ERangeError);
    EXPECT_THROW(TruncToInt(-3e9f), ERangeError);
    EXPECT_THROW(TruncToInt(kNaN), ERangeError);
    EXPECT_THROW(TruncToInt(kInf), ERangeError);

    float s = 0, c = 0;
    SinCosSingle(kPi / 6, s, c);
    EXPECT_NEAR(s, 0.5f, 1e-6f);
    EXPECT_NEAR(c, std::sqrt(3.0f) / 2, 1e-6f);
    EXPECT_NEAR(Tangent(kPi / 4), 1.0f, 1e-6f);
}

// ---- Intersections ------------------------------------------------------------------------------

struct LineCase {
    // The first line runs p1 to p2 and the second q1 to q2; s and t are the crossing's position
    // along them, 0 at the start point and 1 at the end point.
    const char* what;
    TVector p1, p2, q1, q2;
    int result;
    float s, t;
    TVector crossing;
};

TEST(Intersection, LineIntersectXZ) {
    // Both parameters within 0 to 1, ends included, count as a crossing. Otherwise the lines still
    // meet when extended and the values are delivered too: q from z = 5 to 15 reaches z = 0 at t =
    // (0 - 5) / 10 = -0.5. The first case starts q at y = 7 and still expects a crossing at y = 0.
    const LineCase cases[] = {
        {"cross", {0, 0, 0}, {10, 0, 0}, {5, 7, -5}, {5, 0, 5}, kLinesCross, 0.5f, 0.5f, {5, 0, 0}},
        {"cross at an end",
         {0, 0, 0},
         {10, 0, 0},
         {10, 0, -5},
         {10, 0, 5},
         kLinesCross,
         1.0f,
         0.5f,
         {10, 0, 0}},
        {"outside the first",
         {0, 0, 0},
         {10, 0, 0},
         {20, 0, -5},
         {20, 0, 5},
         kLinesCrossOutside,
         2.0f,
         0.5f,
         {20, 0, 0}},
        {"outside the second",
         {0, 0, 0},
         {10, 0, 0},
         {5, 0, 5},
         {5, 0, 15},
         kLinesCrossOutside,
         0.5f,
         -0.5f,
         {5, 0, 0}},
    };
    for (const LineCase& c : cases) {
        // No case expects -9, so a parameter left unwritten is noticed.
        float s = -9, t = -9;
        TVector crossing;
        EXPECT_EQ(LineIntersectXZ(c.p1, c.p2, c.q1, c.q2, s, t, crossing), c.result) << c.what;
        EXPECT_FLOAT_EQ(s, c.s) << c.what;
        EXPECT_FLOAT_EQ(t, c.t) << c.what;
        EXPECT_EQ(crossing, c.crossing) << c.what;
    }

    float s = -9, t = -9;
    TVector crossing = MakeVector(1, 2, 3);
    // Both lines run along x, one at z = 0 and the other at z = 5, and the height difference in q
    // doesn't count. Without a crossing the three outputs keep their old values, so callers must
    // look at the result first.
    EXPECT_EQ(LineIntersectXZ(MakeVector(0, 0, 0), MakeVector(10, 0, 0), MakeVector(0, 0, 5),
                              MakeVector(20, 5, 5), s, t, crossing),
              kLinesParallel);
    EXPECT_EQ(s, -9.0f);
    EXPECT_EQ(t, -9.0f);
    EXPECT_EQ(crossing, MakeVector(1, 2, 3));
}

struct RayCase {
    // The ray starts at origin and passes through q, which fixes its direction but not its end.
    // The triangle flag picks the half a, b, c instead of the whole parallelogram.
    const char* what;
    bool triangle;
    TVector q, origin;
    bool hits;
    TVector hit;
    float distance;
};

TEST(Intersection, RayHitsPolygon) {
    // A floor polygon at y = 0: corner A at the origin, edges 100 along x and 100 along z.
    const TVector a = MakeVector(0, 0, 0), b = MakeVector(100, 0, 0), c = MakeVector(0, 0, 100);
    // Hits are judged by the shares along the two edges. At (70, 70) these are 0.7 and 0.7: each
    // is within 1, so the parallelogram is hit, but their sum of 1.4 is outside the triangle. The
    // slanted ray moves (-10, -500, -20) per step and needs two steps from (30, 1000, 50) to (10,
    // 0, 10). Distance is the real length from the origin, not the number of steps.
    const RayCase cases[] = {
        {"plain hit, triangle", true, {10, 900, 20}, {10, 1000, 20}, true, {10, 0, 20}, 1000.0f},
        {"plain hit, parallelogram", false, {10, 900, 20}, {10, 1000, 20}, true, {10, 0, 20}, 1000.0f},
        {"slanted hit", true, {20, 500, 30}, {30, 1000, 50}, true, {10, 0, 10}, std::sqrt(1002000.0f)},
        {"far corner: parallelogram only", true, {70, 900, 70}, {70, 1000, 70}, false, {}, 0.0f},
        {"far corner of the parallelogram", false, {70, 900, 70}, {70, 1000, 70}, true, {70, 0, 70}, 1000.0f},
        {"beyond the parallelogram", false, {110, 900, 50}, {110, 1000, 50}, false, {}, 0.0f},
        {"behind the origin", true, {10, -1100, 20}, {10, -1000, 20}, false, {}, 0.0f},
        {"origin in the polygon", true, {10, 100, 20}, {10, 0, 20}, true, {10, 0, 20}, 0.0f},
        {"level ray above the floor", true, {50, 1000, 10}, {0, 1000, 10}, false, {}, 0.0f},
    };
    for (const RayCase& rc : cases) {
        float distance = -1.0f;
        TVector hit = MakeVector(-1, -1, -1);
        EXPECT_EQ(RayHitsPolygon(a, b, c, distance, hit, rc.triangle, rc.q, rc.origin), rc.hits) << rc.what;
        if (rc.hits) {
            ExpectNear(hit, rc.hit, 1e-3f);
            EXPECT_NEAR(distance, rc.distance, 1e-2f) << rc.what;
        } else {
            // A miss must leave distance and hit point alone, so a caller can carry the best
            // result so far through several polygons.
            EXPECT_EQ(distance, -1.0f) << rc.what;
            EXPECT_EQ(hit, MakeVector(-1, -1, -1)) << rc.what;
        }
    }
}

TEST(Intersection, LevelAndObliqueRaysMeetAWallExactly) {
    // Wall D of a 4000 x 3000 room: the plane x = 0, z 0..3000, y 0..2500; the eye as the room's front
    // camera leaves it. A level ray is the camera's usual one and must be solved, not nudged.
    const TVector a = MakeVector(0, 0, 3000), b = MakeVector(0, 0, 0), c = MakeVector(0, 2500, 3000);
    const TVector eye = MakeVector(2000, 1600, 2990);
    struct Fall {
        const char* what;
        TVector richtung;
        bool hits;
        TVector hit;
        float distance;
    };
    // For the first case the wall is reached after 2000 / 1900 = 1.0526 steps, at z = 2990 - 1240
    // * 1.0526 = 1684.74. The second direction is the first divided by 40 and must give the same
    // point and distance, so the result can't depend on how far q lies from the eye.
    const Fall faelle[] = {
        {"level, toward the wall", {-1900, 0, -1240}, true, {0, 1600, 1684.7368f}, 2388.2445f},
        {"level, a cursor ray's length", {-47.5f, 0, -31}, true, {0, 1600, 1684.7368f}, 2388.2445f},
        {"level, away from the wall: behind the eye", {1900, 0, 10}, false, {}, 0},
        {"level, along the wall", {0, 0, -1}, false, {}, 0},
        {"level, past the wall's end", {-2000, 0, 100}, false, {}, 0},
        {"nearly level", {-2000, -1e-3f, -1000}, true, {0, 1599.999f, 1990}, 2236.068f},
        {"oblique", {-2000, -800, -500}, true, {0, 800, 2490}, 2211.3344f},
        {"oblique, below the floor", {-2000, -1700, -500}, false, {}, 0},
    };
    for (const Fall& f : faelle) {
        for (const bool triangle : {false, true}) {
            SCOPED_TRACE(::testing::Message() << f.what << (triangle ? ", triangle" : ""));
            // The triangle a, b, c leaves out the half above the diagonal from (0, 0, 0) to (0, 2500, 3000).
            const bool imDreieck = f.hit.y / 2500.0f + (3000.0f - f.hit.z) / 3000.0f <= 1.0f;
            // The first hit has shares 0.64 in height and 0.438 along the wall, together 1.078, so
            // it counts for the parallelogram alone. The oblique one has 0.32 + 0.17 = 0.49 and
            // counts for both. Where a miss is listed, its empty hit point plays no part.
            const bool soll = f.hits && (!triangle || imDreieck);
            float distance = -1.0f;
            TVector hit = MakeVector(-1, -1, -1);
            TVector q;
            VectorSum(eye, f.richtung, q);
            ASSERT_EQ(RayHitsPolygon(a, b, c, distance, hit, triangle, q, eye), soll);
            if (!soll) continue;
            ExpectNear(hit, f.hit, 1e-3f);
            EXPECT_NEAR(distance, f.distance, 1e-3f);
        }
    }
    // An eye on the wall meets it at distance 0, level or not.
    float distance = -1.0f;
    TVector hit;
    // The eye has x = 0 exactly, so the hit lies at the start of the ray and the distance is
    // compared without tolerance.
    for (const float dy : {0.0f, -5.0f}) {
        ASSERT_TRUE(RayHitsPolygon(a, b, c, distance, hit, false, MakeVector(-1, 1600 + dy, 1500),
                                   MakeVector(0, 1600, 1500)));
        EXPECT_EQ(distance, 0.0f);
    }
}

TEST(Intersection, RayParallelToAWallIsNoHit) {
    // A wall in the plane x = 0; the ray runs along z in front of it, level and slanted.
    const TVector a = MakeVector(0, 0, 0), b = MakeVector(0, 100, 0), c = MakeVector(0, 0, 100);
    float distance = -1.0f;
    TVector hit;
    // Both directions have no x part, (0, 0, -20) and (0, -10, -20), so x stays 5 and the plane x
    // = 0 is never reached.
    EXPECT_FALSE(RayHitsPolygon(a, b, c, distance, hit, false, MakeVector(5, 50, 40), MakeVector(5, 50, 60)));
    EXPECT_FALSE(RayHitsPolygon(a, b, c, distance, hit, true, MakeVector(5, 40, 40), MakeVector(5, 50, 60)));
    // The same ray turned onto the wall hits it.
    EXPECT_TRUE(RayHitsPolygon(a, b, c, distance, hit, false, MakeVector(4, 50, 40), MakeVector(5, 50, 40)));
    EXPECT_NEAR(distance, 5.0f, 1e-4f);
}

// ---- Stored forms -------------------------------------------------------------------------------

using VectorFileTest = test::FileFixture;

TEST_F(VectorFileTest, VectorIsVersionAndThreeSingles) {
    // The expected bytes are assembled by hand instead of by SaveVector, so writer and reader
    // can't agree on a wrong layout. One version byte and three floats of 4 bytes make 13.
    Bytes expected = {1};
    le::Append<float>(expected, 1.5f);
    le::Append<float>(expected, -2.0f);
    le::Append<float>(expected, 1e6f);
    const Bytes bytes = Written([](TFile& f) { return SaveVector(f, MakeVector(1.5f, -2.0f, 1e6f)); });
    EXPECT_EQ(bytes.size(), 13u);
    EXPECT_EQ(bytes, expected);

    TFile f;
    OpenWith(f, bytes);
    TVector v;
    ASSERT_TRUE(LoadVector(f, v));
    EXPECT_EQ(v, MakeVector(1.5f, -2.0f, 1e6f));
}

TEST_F(VectorFileTest, PoseStoresGierNickRollAfterThePosition) {
    T3DObject pose;
    pose.Coord = MakeVector(1, 2, 3);
    pose.roll = 30.0f;
    pose.gier = 10.0f;
    pose.nick = 20.0f;
    // The first byte is the pose's version, the second belongs to the vector nested inside it.
    // With six floats that makes 2 + 24 = 26 bytes. The three angles differ, so a swapped pair
    // would be seen.
    Bytes expected = {1, 1};
    for (float value : {1.0f, 2.0f, 3.0f, 10.0f, 20.0f, 30.0f}) le::Append<float>(expected, value);
    const Bytes bytes = Written([&](TFile& f) { return Save3DObject(f, pose); });
    EXPECT_EQ(bytes.size(), 26u);
    EXPECT_EQ(bytes, expected);

    TFile f;
    OpenWith(f, bytes);
    T3DObject read;
    ASSERT_TRUE(Load3DObject(f, read));
    EXPECT_EQ(read.gier, 10.0f);
    EXPECT_EQ(read.nick, 20.0f);
    EXPECT_EQ(read.roll, 30.0f);
    EXPECT_EQ(read, pose);
}

TEST_F(VectorFileTest, ReadersRefuseOtherVersionsAndShortData) {
    Bytes good = {1, 1};
    for (float value : {1.0f, 2.0f, 3.0f, 10.0f, 20.0f, 30.0f}) le::Append<float>(good, value);

    struct BadCase {
        const char* what;
        Bytes bytes;
    };
    // Each variant changes a single byte of a valid pose, so the version is the sole reason for
    // the refusal.
    Bytes poseVersion2 = good;
    poseVersion2[0] = 2;
    Bytes vectorVersion0 = good;
    vectorVersion0[1] = 0;
    const BadCase cases[] = {
        {"pose version 2", poseVersion2},
        {"vector version 0", vectorVersion0},
        {"cut in the roll", Bytes(good.begin(), good.end() - 1)},
        {"cut after the position", Bytes(good.begin(), good.begin() + 14)},
        {"empty", {}},
    };
    for (const BadCase& c : cases) {
        TFile f;
        OpenWith(f, c.bytes);
        T3DObject read;
        // Loading is expected to be all or nothing. Cut after 14 bytes, the data still holds a
        // complete position of 1, 2, 3, yet Coord must remain zero and gier must keep its marker
        // of 77.
        read.gier = 77.0f;
        EXPECT_FALSE(Load3DObject(f, read)) << c.what;
        EXPECT_EQ(read.gier, 77.0f) << c.what;
        EXPECT_EQ(read.Coord, NullVector()) << c.what;
    }

    TFile f;
    // The 13 bytes are the full length of a stored vector, so the version 2 has to be what is
    // refused. Had the zeros been taken over, v would no longer be (4, 5, 6).
    OpenWith(f, Bytes{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    TVector v = MakeVector(4, 5, 6);
    EXPECT_FALSE(LoadVector(f, v));
    EXPECT_EQ(v, MakeVector(4, 5, 6));
}

}  // namespace
}  // namespace kv
