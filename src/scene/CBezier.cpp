#include "scene/CBezier.h"

#include "engine/geometry/bezier_curve.h"

CBezierManager g_bezierManager;

hgeVector CBezier::GetPoint(float t) const
{
    return EvalBezier(points, t);
}

void CBezierManager::AddBezier(const std::vector<hgeVector>& points)
{
    m_curves.push_back(std::make_unique<CBezier>(points));
    m_curves.back()->visible = m_bDisplay;
}

void CBezierManager::Reset()
{
    m_pSelected = nullptr;
    m_curves.clear();
}
