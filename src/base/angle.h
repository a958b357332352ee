// Angles brought into a range by whole turns, ending for every angle a file or a sum can hold.
#pragma once

namespace kv {

// The angle moved by whole periods toward 0, exactly, when it lies more than ten periods out (to less than
// two periods, on its own side of 0); NaN and the infinities become 0. A loop that then adds or takes the
// period ends within a few steps and lands where it would have landed from the angle itself; one that
// started from a far angle would run for ages, or for ever once the period is below the float's step.
float AngleNearZero(float angle, float period);

// A heading in 0..360: 360 taken off while above 360, then added while below 0 (360 itself stays).
float WrapAngle360(float angle);

// An angle folded into 0..180 (180 itself excluded): 180 added while below 0, then taken off while at 180
// or above.
float FoldAngle180(float angle);

}  // namespace kv
