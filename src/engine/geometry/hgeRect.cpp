#include "engine/geometry/hgeRect.h"

#include <cmath>

#include "engine/geometry/hgeVector.h"

void hgeRect::Encapsulate(float x, float y)
{
    if (bClean) {
        x1 = x2 = x;
        y1 = y2 = y;
        bClean = false;
        return;
    }
    if (x < x1)
        x1 = x;
    if (x > x2)
        x2 = x;
    if (y < y1)
        y1 = y;
    if (y > y2)
        y2 = y;
}

bool hgeRect::TestPoint(float x, float y) const
{
    return x >= x1 && x < x2 && y >= y1 && y < y2;
}

bool hgeRect::TestPoint(const hgeVector& point) const
{
    return TestPoint(point.x, point.y);
}

bool hgeRect::Intersect(const hgeRect& other) const
{
    return std::fabs((x1 + x2) - (other.x1 + other.x2)) < (x2 - x1) + (other.x2 - other.x1) &&
           std::fabs((y1 + y2) - (other.y1 + other.y2)) < (y2 - y1) + (other.y2 - other.y1);
}
