// The overlap test of two polygons given as point lists, shared by the
// minigames, the framework's condition checks and the engine's sprite
// collision helpers. Its answers at touching and collinear edges are part
// of its contract.
//
// Stateless; any thread.
#pragma once

#include <vector>

struct hgeVector;

// Unless edgesOnly, true when a vertex of one polygon lies inside the
// other (IsPointInPolygon); then true when an edge of `a` (closing edge
// included) crosses an edge of `b`. End points count as crossings;
// parallel edges, collinear ones included, never cross. An empty polygon
// meets nothing.
bool PolygonsIntersect(const std::vector<hgeVector>& a, const std::vector<hgeVector>& b, bool edgesOnly);

// The edge-crossing rule of PolygonsIntersect for one pair of segments.
// On a crossing, `at` (may be null) receives the crossing point taken along
// the second segment.
bool SegmentsCross(const hgeVector& a1, const hgeVector& a2, const hgeVector& b1, const hgeVector& b2, hgeVector* at);
