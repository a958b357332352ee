// Angles brought into a range by whole turns, ending for every angle a file or a sum can hold.
#include "base/angle.h"

#include <cmath>

namespace kv {

float AngleNearZero(float angle, float period) {
    if (!std::isfinite(angle)) return 0.0f;
    if (std::fabs(angle) <= 10.0f * period) return angle;
    // fmod is exact, and out there the angle's own step is coarse enough that one period more is exact too.
    // That period keeps the side, so the loops end where they would have: a far multiple of 360 gives 360
    // in 0..360, as the plain loop does, not 0.
    return std::fmod(angle, period) + std::copysign(period, angle);
}

float WrapAngle360(float angle) {
    angle = AngleNearZero(angle, 360.0f);
    while (angle > 360.0f) angle -= 360.0f;
    while (angle < 0.0f) angle += 360.0f;
    return angle;
}

float FoldAngle180(float angle) {
    angle = AngleNearZero(angle, 180.0f);
    while (angle < 0.0f) angle += 180.0f;
    while (angle >= 180.0f) angle -= 180.0f;
    return angle;
}

}  // namespace kv
