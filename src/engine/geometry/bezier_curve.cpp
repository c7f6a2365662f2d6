#include "engine/geometry/bezier_curve.h"

hgeVector EvalBezier(const std::vector<hgeVector>& points, float t)
{
    if (points.empty())
        return hgeVector(0.0f, 0.0f);
    std::vector<hgeVector> work = points;
    for (size_t n = work.size(); n > 1; --n) {
        for (size_t i = 0; i + 1 < n; ++i)
            work[i] = work[i] + (work[i + 1] - work[i]) * t;
    }
    return work[0];
}
