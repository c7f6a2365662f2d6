#include "engine/geometry/movement_helpers.h"

#include <cmath>

#include "engine/core/HGE_Impl.h"
#include "engine/geometry/hgeVector.h"

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kTwoPi = 6.28318530717958647692f;
// Beyond this difference (pi - 1, not pi) an angle only steps, without
// the arrival test.
constexpr float kFarAngle = 2.1415927f;
// Point speeds are given in units of 1/333 of a unit per second.
constexpr float kPointSpeedScale = 333.0f;
// Angles beyond this are reduced by fmod rather than turn by turn.
constexpr float kHugeAngle = 1.0e6f;

float GameDelta()
{
    HGE_Impl* hge = HGE_Impl::Instance();
    return hge ? hge->Timer_GetDelta(0) : 0.0f;
}

// The start every approach shares: d = value - target and its sign (+1
// only when d > 0). A value already within 0.01 snaps to the target (false);
// otherwise it takes one step of speed * dt towards it (true).
bool TakeStep(float& value, float target, float speed, float dt, float& d, float& sign)
{
    d = value - target;
    sign = d > 0.0f ? 1.0f : -1.0f;
    if (std::fabs(d) < 0.01f) {
        value = target;
        return false;
    }
    value = value - speed * dt * d / std::fabs(d);
    return true;
}

// After a step: a value within `nearDistance` of the target, or past it,
// has arrived and snaps to the target (false); otherwise it keeps moving.
bool KeepsMoving(float& value, float target, float sign, float nearDistance)
{
    const float d2 = value - target;
    if (std::fabs(d2) < nearDistance || (d2 > 0.0f && sign < 0.0f) || (d2 < 0.0f && sign > 0.0f)) {
        value = target;
        return false;
    }
    return true;
}

}  // namespace

bool ApproachValue(float& value, float target, float speed)
{
    return ApproachValue(value, target, speed, GameDelta());
}

bool ApproachValue(float& value, float target, float speed, float dt)
{
    float d = 0.0f, sign = 0.0f;
    if (!TakeStep(value, target, speed, dt, d, sign))
        return false;
    return KeepsMoving(value, target, sign, 1.0f);
}

bool ApproachAngle(float& angle, float target, float speed)
{
    return ApproachAngle(angle, target, speed, GameDelta());
}

bool ApproachAngle(float& angle, float target, float speed, float dt)
{
    float d = 0.0f, sign = 0.0f;
    if (!TakeStep(angle, target, speed, dt, d, sign))
        return false;
    if (std::fabs(d) > kFarAngle) {
        if (std::fabs(d) >= kTwoPi) {
            if (angle < kTwoPi)
                angle += kTwoPi;
            else
                angle -= kTwoPi;
        }
        return true;
    }
    return KeepsMoving(angle, target, sign, 0.01f);
}

bool ApproachAngleUpperHalf(float& angle, float target, float speed)
{
    const float d = angle - target;
    float sign = d > 0.0f ? 1.0f : -1.0f;
    if (std::fabs(d) < 0.01f) {
        angle = target;
        return false;
    }
    const float step = speed * GameDelta();
    if (angle == 0.0f) {
        angle = kTwoPi;
        sign = 1.0f;
    }
    if (angle > kPi && target >= kPi && angle > target)
        angle -= step;
    else if (angle >= kPi && ((target >= kPi && target > angle) || target == 0.0f))
        angle += step;

    if (angle >= kTwoPi)
        angle = 0.0f;
    else if (angle < kPi)
        angle = kPi;

    return KeepsMoving(angle, target, sign, 0.01f);
}

bool MoveTowardsValue(float& value, float target, float speed)
{
    return MoveTowardsValueDt(value, target, speed, GameDelta());
}

bool MoveTowardsValueDt(float& value, float target, float speed, float dt)
{
    const float distance = std::fabs(target - value);
    if (distance < 1.0f) {
        value = target;
        return false;
    }
    const float next = value + (target - value) * speed * dt / distance;
    if ((target - next) * (target - value) < 0.0f) {
        value = target;
        return false;
    }
    value = next;
    return true;
}

bool MoveTowardsPoint(hgeVector& point, const hgeVector& target, float speed)
{
    return MoveTowardsPoint(point, target, speed, GameDelta());
}

bool MoveTowardsPoint(hgeVector& point, const hgeVector& target, float speed, float dt)
{
    const hgeVector d = target - point;
    const float distance = d.Length();
    if (distance < 1.0f) {
        point = target;
        return false;
    }
    point = point + d * (speed * kPointSpeedScale * dt / distance);
    if ((target - point).Dot(d) < 0.0f) {
        point = target;
        return false;
    }
    return true;
}

float WrapAngle(float angle)
{
    // Whole turns are taken off one at a time, which never ends for an
    // infinite angle and takes (or, past about 1e8, never ends) for a huge
    // one: those are reduced at once instead.
    if (std::isinf(angle))
        return 0.0f;
    if (std::fabs(angle) > kHugeAngle)
        angle = static_cast<float>(std::fmod(static_cast<double>(angle), static_cast<double>(kTwoPi)));
    while (std::fabs(angle) > kTwoPi)
        angle += angle > 0.0f ? -kTwoPi : kTwoPi;
    if (angle < 0.0f)
        angle += kTwoPi;
    return angle;
}
