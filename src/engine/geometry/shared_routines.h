// Small routines of the scene extensions that minigames, the match-three
// game, the extensions and the engine's collision helpers share.
//
// Stateless free functions; any thread. For now the point-in-polygon test;
// the tween starters, the behaviour loader, the vector angle and the byte
// list parser will live here too.
#pragma once

#include <vector>

struct hgeVector;

// Even-odd test with a finite probe: a horizontal segment from the point to
// 5120 units right of it is crossed with every edge (the closing edge
// included). Horizontal edges are skipped; a crossing at an edge's end
// with the greater y does not count, and only crossings strictly right of
// the point count. False for an empty polygon.
bool IsPointInPolygon(const hgeVector& point, const std::vector<hgeVector>& polygon);
