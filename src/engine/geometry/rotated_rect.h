// The rectangle builder that the dragon-scale puzzle, several other
// minigames and the engine's sprite collision helpers share.
//
// Stateless; any thread.
#pragma once

#include <vector>

struct hgeVector;

// Appends the corners position, position + (w, 0), position + (w, h),
// position + (0, h) to `points`, then rotates every point of the list (the
// ones that were there before too) by `angle` radians about
// (centreX, centreY).
void BuildRotatedRect(const hgeVector& position, const hgeVector& size, std::vector<hgeVector>& points, float centreX,
                      float centreY, float angle);
