#include "engine/geometry/polygon_intersection.h"

#include <algorithm>

#include "engine/geometry/hgeVector.h"
#include "engine/geometry/shared_routines.h"

namespace {

// A vertical segment at x, covering low..high, against a sloped one whose
// ends are ordered by x: the sloped line's height at x must lie in the
// range, and x within the sloped segment.
bool VerticalCrosses(float x, float low, float high, float x1, float y1, float x2, float y2, hgeVector* at)
{
    const float k = (y1 - y2) / (x1 - x2);
    const float y = y1 - k * x1 + k * x;
    if (!(x1 <= x && x <= x2 && low <= y && y <= high))
        return false;
    if (at)
        *at = hgeVector(x, y);
    return true;
}

}  // namespace

bool SegmentsCross(const hgeVector& a1, const hgeVector& a2, const hgeVector& b1, const hgeVector& b2, hgeVector* at)
{
    // Each segment's end points ordered by x; on equal x the first one in
    // the polygon's order stays first.
    const hgeVector& pa = (a2.x < a1.x) ? a2 : a1;
    const hgeVector& qa = (a2.x < a1.x) ? a1 : a2;
    const hgeVector& pb = (b2.x < b1.x) ? b2 : b1;
    const hgeVector& qb = (b2.x < b1.x) ? b1 : b2;
    const float ax1 = pa.x, ay1 = pa.y, ax2 = qa.x, ay2 = qa.y;
    const float bx1 = pb.x, by1 = pb.y, bx2 = qb.x, by2 = qb.y;

    // The only bounding test: b wholly right of a.
    if (bx1 > ax2)
        return false;

    const float dxa = ax2 - ax1;
    const float dya = ay2 - ay1;
    const float dxb = bx2 - bx1;
    const float dyb = by2 - by1;
    const float aLow = std::min(ay1, ay2), aHigh = std::max(ay1, ay2);
    const float bLow = std::min(by1, by2), bHigh = std::max(by1, by2);

    if (dxa == 0.0f && dxb == 0.0f) {
        // Two vertical edges meet on the same x when their y ranges overlap
        // or touch.
        if (ax1 != bx1 || bLow > aHigh || aLow > bHigh)
            return false;
        if (at)
            *at = hgeVector(ax1, std::max(aLow, bLow));
        return true;
    }
    if (dxa == 0.0f)
        return VerticalCrosses(ax1, aLow, aHigh, bx1, by1, bx2, by2, at);
    if (dxb == 0.0f)
        return VerticalCrosses(bx1, bLow, bHigh, ax1, ay1, ax2, ay2, at);
    const float d = dyb * dxa - dxb * dya;
    // Parallel edges, collinear ones included, never cross.
    if (d == 0.0f)
        return false;
    const float ua = ((ay1 - by1) * dxb - (ax1 - bx1) * dyb) / d;
    const float ub = ((ay1 - by1) * dxa - (ax1 - bx1) * dya) / d;
    if (!(0.0f <= ub && ub <= 1.0f && 0.0f <= ua && ua <= 1.0f))
        return false;
    if (at)
        *at = hgeVector(bx1 + ub * dxb, by1 + ub * dyb);
    return true;
}

bool PolygonsIntersect(const std::vector<hgeVector>& a, const std::vector<hgeVector>& b, bool edgesOnly)
{
    if (!edgesOnly) {
        for (const hgeVector& p : a) {
            if (IsPointInPolygon(p, b))
                return true;
        }
        for (const hgeVector& p : b) {
            if (IsPointInPolygon(p, a))
                return true;
        }
    }
    const size_t n = a.size();
    const size_t m = b.size();
    for (size_t i = 0; i < n; ++i) {
        const hgeVector& a1 = a[i];
        const hgeVector& a2 = a[(i + 1) % n];
        for (size_t j = 0; j < m; ++j) {
            if (SegmentsCross(a1, a2, b[j], b[(j + 1) % m], nullptr))
                return true;
        }
    }
    return false;
}
