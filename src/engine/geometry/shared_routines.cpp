#include "engine/geometry/shared_routines.h"

#include "engine/geometry/hgeVector.h"
#include "engine/geometry/polygon_intersection.h"

namespace {

// How far right of the point the probe reaches: polygons beyond it contain
// nothing.
constexpr float kProbeLength = 5120.0f;

}  // namespace

bool IsPointInPolygon(const hgeVector& point, const std::vector<hgeVector>& polygon)
{
    const size_t n = polygon.size();
    const hgeVector probeEnd(point.x + kProbeLength, point.y);
    int crossings = 0;
    for (size_t i = 0; i < n; ++i) {
        const hgeVector& a = polygon[i];
        const hgeVector& b = polygon[(i + 1) % n];
        if (a.y == b.y)
            continue;
        hgeVector at;
        if (!SegmentsCross(a, b, point, probeEnd, &at))
            continue;
        // Each edge covers its y range from the lower end inclusive to the
        // upper end exclusive, so a vertex shared by two edges counts once.
        const float upperY = (a.y > b.y) ? a.y : b.y;
        if (at.y == upperY)
            continue;
        if (point.x < at.x)
            ++crossings;
    }
    return (crossings & 1) != 0;
}
