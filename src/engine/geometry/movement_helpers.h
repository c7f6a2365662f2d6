// Per-frame movement of a value, an angle or a point towards a target at a
// speed in units per second, and the angle wrap that goes with them.
//
// Free functions that keep no state; main thread (the forms without a frame
// delta read timer 0 of the engine, and take a step of 0 while there is no
// engine). Each takes the value by reference and answers true while it is
// still moving; on arrival the value is set exactly to the target and the
// answer is false.
#pragma once

struct hgeVector;

// A step of speed * dt towards the target; arrives within 1.0 of it, or on
// overshooting it, or when it started within 0.01.
bool ApproachValue(float& value, float target, float speed);
bool ApproachValue(float& value, float target, float speed, float dt);

// As ApproachValue, for radians, following the raw difference (never the
// shorter way round). While the difference exceeds pi - 1 the angle only
// steps (and is brought back by a turn when the difference is a whole turn
// or more); closer in it arrives within 0.01.
bool ApproachAngle(float& angle, float target, float speed);
bool ApproachAngle(float& angle, float target, float speed, float dt);

// For angles confined to the half turn from pi to 2 * pi, where 0 stands
// for 2 * pi. The step always comes from timer 0.
bool ApproachAngleUpperHalf(float& angle, float target, float speed);

// Arrives within 1.0 of the target or on overshooting it.
bool MoveTowardsValue(float& value, float target, float speed);
bool MoveTowardsValueDt(float& value, float target, float speed, float dt);

// The speed is multiplied by 333; arrives within 1.0 of the target or on
// overshooting it.
bool MoveTowardsPoint(hgeVector& point, const hgeVector& target, float speed);
bool MoveTowardsPoint(hgeVector& point, const hgeVector& target, float speed, float dt);

// The angle brought into [0, 2 * pi].
float WrapAngle(float angle);
