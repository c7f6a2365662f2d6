#include "objects/path_tweens.h"

#include <cmath>

#include "objects/TweenQueue.h"
#include "objects/TweenT.h"
#include "objects/TweenerObject.h"

namespace {

void StartMoveQueue(TweenerObject* object, Tween* move, const EventListener& onComplete)
{
    intrusive_ptr<TweenQueue> queue(new TweenQueue);
    queue->Add(intrusive_ptr<Tween>(move));
    if (onComplete.function)
        queue->OnComplete(onComplete);
    object->AddTween(queue);
}

}  // namespace

void TweenMoveTo(TweenerObject* object, const hgeVector& target, const int& duration, const int& repeat,
                 const bool& pingPong, const int& delay, const EaseKind& ease, const EventListener& onComplete)
{
    if (!object)
        return;
    StartMoveQueue(object, CreatePositionTween(target, duration, repeat, pingPong, delay, ease), onComplete);
}

void TweenAlongBezier(TweenerObject* object, const std::vector<hgeVector>& points, const int& duration,
                      const int& repeat, const bool& pingPong, const int& delay, const EaseKind& ease,
                      const EventListener& onComplete)
{
    if (!object)
        return;
    StartMoveQueue(object, CreateBezierTween(points, duration, repeat, pingPong, delay, ease), onComplete);
}

float AngleBetween(const hgeVector& a, const hgeVector& b)
{
    constexpr float kTurn = 6.28318530718f;
    float angle = std::atan2(a.y, a.x) - std::atan2(b.y, b.x);
    if (angle < 0.0f)
        angle += kTurn;
    // A difference just below zero can round up to a whole turn.
    if (angle >= kTurn)
        angle = 0.0f;
    return angle;
}
