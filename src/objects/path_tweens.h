// The move tweens that the whole game uses to send a display object
// somewhere: straight to a point (`TweenMoveTo`) or along a Bezier curve
// through control points (`TweenAlongBezier`), and the angle between two
// directions that flights steer by (`AngleBetween`).
//
// Each move is one position tween in a queue of its own, handed to the
// object, which starts it; the object steps it with its other tweens. A
// completion listener runs when the queue ends. Main thread only.
#pragma once

#include <vector>

#include "engine/geometry/hgeVector.h"
#include "objects/EaseKind.h"
#include "objects/EventDispatcher.h"

class TweenerObject;

// Moves the object from where it is when the move begins (after the delay)
// to `target` in `duration` milliseconds (a negative duration counts as 0),
// eased by `ease`. Nothing for a null object. A listener without a
// function is not registered.
void TweenMoveTo(TweenerObject* object, const hgeVector& target, const int& duration, const int& repeat,
                 const bool& pingPong, const int& delay, const EaseKind& ease,
                 const EventListener& onComplete = EventListener());

// The same along the Bezier curve whose control points are `points` in
// order: it starts on the first point and ends on the last, paced by time
// rather than by distance. One point holds the object there; no points
// leave it where it is.
void TweenAlongBezier(TweenerObject* object, const std::vector<hgeVector>& points, const int& duration,
                      const int& repeat, const bool& pingPong, const int& delay, const EaseKind& ease,
                      const EventListener& onComplete = EventListener());

// atan2(a) - atan2(b) in radians, brought into [0, 2 * pi).
float AngleBetween(const hgeVector& a, const hgeVector& b);
