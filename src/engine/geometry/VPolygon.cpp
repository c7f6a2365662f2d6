#include "engine/geometry/VPolygon.h"

#include <cmath>

#include "engine/geometry/movement_helpers.h"

namespace {

constexpr float kPolygonPi = 3.14159265358979323846f;

// Crossings at least this far from the reference point are never chosen.
constexpr float kFarCrossing = 99999.0f;

}  // namespace

// ---------------------------------------------------------------- VPolygon --

void VPolygon::AddPoint(const hgeVector& point)
{
    // The box follows the model points here, whatever a transform made of
    // it before.
    m_points.push_back(point);
    FitBoundingBox(m_points);
    ResetTransform();
}

void VPolygon::ResetTransform()
{
}

bool VPolygon::ContainsPoint(float x, float y) const
{
    return !BoxExcludes(x, y) && ContainsPoint(m_points, x, y);
}

void VPolygon::FitBoundingBox(const std::vector<hgeVector>& points)
{
    bool first = true;
    for (const hgeVector& p : points) {
        if (first) {
            m_minX = m_maxX = p.x;
            m_minY = m_maxY = p.y;
            first = false;
            continue;
        }
        if (p.x < m_minX)
            m_minX = p.x;
        if (p.x > m_maxX)
            m_maxX = p.x;
        if (p.y < m_minY)
            m_minY = p.y;
        if (p.y > m_maxY)
            m_maxY = p.y;
    }
}

bool VPolygon::BoxExcludes(float x, float y) const
{
    return x < m_minX || y < m_minY || x > m_maxX || y > m_maxY;
}

bool VPolygon::ContainsPoint(const std::vector<hgeVector>& points, float x, float y)
{
    if (points.empty())
        return false;
    bool inside = false;
    const hgeVector* p = &points.back();
    for (const hgeVector& q : points) {
        if (((q.y <= y && y < p->y) || (p->y <= y && y < q.y)) &&
            x > q.x + (p->x - q.x) * (y - q.y) / (p->y - q.y))
            inside = !inside;
        p = &q;
    }
    return inside;
}

// --------------------------------------------------------------- VMPolygon --

VMPolygon::VMPolygon(const hgeVector& a, const hgeVector& b, float halfWidth)
{
    // Normalised twice through the approximation: the shapes the game
    // stored were built this way, slightly short of unit length.
    hgeVector n = b - a;
    n.Normalize();
    n.Normalize();
    // The direction of a - b.
    float phi = static_cast<float>(std::acos(static_cast<double>(-n.x)));
    if (n.y > 0.0f)
        phi = -phi;

    hgeVector first(-halfWidth, 0.0f);
    hgeVector second(-halfWidth, 0.0f);
    first.Rotate(WrapAngle(phi - kPolygonPi / 2.0f));
    second.Rotate(WrapAngle(phi + kPolygonPi / 2.0f));

    AddPoint(a + second);
    AddPoint(b + second);
    AddPoint(b + first);
    AddPoint(a + first);
}

void VMPolygon::ResetTransform()
{
    m_transformed = m_points;
}

void VMPolygon::FlipX()
{
    for (hgeVector& p : m_transformed)
        p.x = -p.x;
    FitBoundingBox(m_transformed);
}

void VMPolygon::FlipY()
{
    for (hgeVector& p : m_transformed)
        p.y = -p.y;
    FitBoundingBox(m_transformed);
}

void VMPolygon::Rotate(float angle)
{
    const float c = static_cast<float>(std::cos(static_cast<double>(angle)));
    const float s = static_cast<float>(std::sin(static_cast<double>(angle)));
    for (hgeVector& p : m_transformed) {
        const float x = p.x * c - p.y * s;
        const float y = p.y * c + p.x * s;
        p.x = x;
        p.y = y;
    }
    FitBoundingBox(m_transformed);
}

void VMPolygon::Scale(float sx, float sy)
{
    if (sy == 0.0f)
        sy = sx;
    for (hgeVector& p : m_transformed) {
        p.x *= sx;
        p.y *= sy;
    }
    FitBoundingBox(m_transformed);
}

void VMPolygon::Translate(float dx, float dy)
{
    for (hgeVector& p : m_transformed) {
        p.x += dx;
        p.y += dy;
    }
    FitBoundingBox(m_transformed);
}

bool VMPolygon::ContainsPoint(float x, float y) const
{
    return !BoxExcludes(x, y) && VPolygon::ContainsPoint(m_transformed, x, y);
}

bool VMPolygon::SegmentIntersect(const hgeVector& a, const hgeVector& b, const hgeVector& c, const hgeVector& d,
                                 hgeVector* out)
{
    const float denom = (b.x - a.x) * (c.y - d.y) - (c.x - d.x) * (b.y - a.y);
    if (denom == 0.0f)
        return false;
    const float t = ((c.x - a.x) * (c.y - d.y) - (c.y - a.y) * (c.x - d.x)) / denom;
    const float u = ((c.y - a.y) * (b.x - a.x) - (c.x - a.x) * (b.y - a.y)) / denom;
    if (t < 0.0f || t > 1.0f || u < 0.0f || u > 1.0f)
        return false;
    if (out)
        *out = a * (1.0f - t) + b * t;
    return true;
}

bool VMPolygon::Intersects(const VMPolygon& other, hgeVector* out, bool edges, const hgeVector* reference) const
{
    // Boxes that only touch do not meet.
    const float width = (m_maxX - m_minX) + (other.m_maxX - other.m_minX);
    const float height = (m_maxY - m_minY) + (other.m_maxY - other.m_minY);
    if (!(width > std::fabs((m_minX + m_maxX) - (other.m_minX + other.m_maxX))) ||
        !(height > std::fabs((m_minY + m_maxY) - (other.m_minY + other.m_maxY))))
        return false;

    for (const hgeVector& p : m_transformed) {
        if (other.ContainsPoint(p.x, p.y)) {
            if (out)
                *out = p;
            return true;
        }
    }
    for (const hgeVector& p : other.m_transformed) {
        if (ContainsPoint(p.x, p.y)) {
            if (out)
                *out = p;
            return true;
        }
    }
    if (!edges)
        return false;

    const std::vector<hgeVector>& mine = m_transformed;
    const std::vector<hgeVector>& theirs = other.m_transformed;
    const size_t n = mine.size();
    const size_t m = theirs.size();
    if (n < 2 || m < 2)
        return false;

    // The best crossing starts as what the caller passed, so crossings that
    // are all too far away leave it untouched.
    hgeVector best = out ? *out : hgeVector();
    float bestDistance = kFarCrossing;
    bool found = false;
    for (size_t i = 0; i + 1 < n; ++i) {
        for (size_t j = 0; j + 1 < m; ++j) {
            hgeVector crossing;
            if (!SegmentIntersect(mine[i], mine[i + 1], theirs[j], theirs[j + 1], &crossing))
                continue;
            if (!reference) {
                if (out)
                    *out = crossing;
                return true;
            }
            found = true;
            const float distance = (crossing - *reference).Length();
            if (distance < bestDistance) {
                bestDistance = distance;
                best = crossing;
            }
        }
    }
    if (found) {
        if (out)
            *out = best;
        return true;
    }
    // The closing edges are only tried against each other.
    return SegmentIntersect(mine[n - 1], mine[0], theirs[m - 1], theirs[0], out);
}
