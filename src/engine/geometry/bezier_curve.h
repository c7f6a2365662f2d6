// Bezier curves over control-point lists, shared by the rope and path
// minigames and the engine's curve-bent meshes.
//
// Stateless; any thread.
#pragma once

#include <vector>

#include "engine/geometry/hgeVector.h"

// The Bezier point at t (0 = first control point, 1 = last) by de
// Casteljau's scheme: neighbours of a copy of the points are interpolated
// until one point is left. No points give (0, 0).
hgeVector EvalBezier(const std::vector<hgeVector>& points, float t);
