#include "engine/geometry/CRSpline.h"

namespace {

// Chords of this parameter step measure a segment.
constexpr float kSplineLengthStep = 0.01f;
// FindNearest's sampling step (20 samples a segment) and how near a sample
// must be to count.
constexpr float kNearestStep = 0.05f;
constexpr float kNearestLimit = 1280.0f;

}  // namespace

hgeVector CatmullRomPoint(const hgeVector& p0, const hgeVector& p1, const hgeVector& p2, const hgeVector& p3,
                          float t)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float a = 2.0f * t2 - t3 - t;
    const float b = 3.0f * t3 - 5.0f * t2 + 2.0f;
    const float c = 4.0f * t2 - 3.0f * t3 + t;
    const float d = t3 - t2;
    return (p0 * a + p1 * b + p2 * c + p3 * d) * 0.5f;
}

// ---------------------------------------------------------------- CRSpline --

void CRSpline::AddPoint(float x, float y)
{
    m_points.emplace_back(x, y);
}

void CRSpline::ComputeSegmentLengths()
{
    const int n = static_cast<int>(m_points.size());
    if (n < 4)
        return;
    m_lengths.push_back(0.0f);
    for (int segment = 0; segment < n - 3; ++segment) {
        float length = 0.0f;
        hgeVector previous = GetSegmentPoint(segment, 0.0f);
        // The parameter is stepped in single precision while it is below 1;
        // the step that passes 1 is measured to 1 itself.
        for (float t = 0.0f; t < 1.0f;) {
            t += kSplineLengthStep;
            const hgeVector next = GetSegmentPoint(segment, t > 1.0f ? 1.0f : t);
            length += (next - previous).Length();
            previous = next;
        }
        m_lengths.push_back(length);
    }
}

hgeVector CRSpline::GetSegmentPoint(int segment, float t) const
{
    if (segment < 0 || static_cast<size_t>(segment) + 3 >= m_points.size())
        return hgeVector();
    const hgeVector* p = &m_points[static_cast<size_t>(segment)];
    if (t < 0.0f)
        t = 0.0f;
    if (t > 1.0f)
        t = 1.0f;
    if (t == 0.0f)
        return p[1];
    if (t == 1.0f)
        return p[2];
    return CatmullRomPoint(p[0], p[1], p[2], p[3], t);
}

float CRSpline::GetSegmentLength(int i) const
{
    if (i < 0 || static_cast<size_t>(i) >= m_lengths.size())
        return 0.0f;
    return m_lengths[static_cast<size_t>(i)];
}

float CRSpline::GetSegmentCount() const
{
    return static_cast<float>(m_lengths.size());
}

float CRSpline::GetTotalLength() const
{
    float total = 0.0f;
    for (float length : m_lengths)
        total += length;
    return total;
}

hgeVector CRSpline::FindNearest(float x, float y, NearestPoint* result) const
{
    const hgeVector target(x, y);
    const int segments = static_cast<int>(m_points.size()) - 3;
    float best = kNearestLimit;
    bool found = false;
    NearestPoint nearest;
    for (int segment = 0; segment < segments; ++segment) {
        for (float t = 0.0f; t < 1.0f; t += kNearestStep) {
            const hgeVector p = GetSegmentPoint(segment, t);
            const float distance = (p - target).Length();
            if (distance < best) {
                best = distance;
                found = true;
                nearest = NearestPoint{p.x, p.y, t, segment};
            }
        }
    }
    if (!found)
        return hgeVector();
    if (result)
        *result = nearest;
    return hgeVector(nearest.x, nearest.y);
}

hgeVector CRSpline::GetPointAtFraction(float f) const
{
    if (f < 0.0f)
        f = 0.0f;
    if (f > 1.0f)
        f = 1.0f;
    // Entry k of the table (from 1) is the length of segment k - 1.
    float remaining = GetTotalLength() * f;
    const int entries = static_cast<int>(m_lengths.size());
    for (int k = 1; k < entries; ++k) {
        const float length = m_lengths[static_cast<size_t>(k)];
        if (remaining < length)
            return GetSegmentPoint(k - 1, remaining / length);
        remaining -= length;
    }
    if (entries < 2)
        return hgeVector();
    return GetSegmentPoint(entries - 2, 1.0f);
}

// -------------------------------------------------------- CRSplineMoveable --

CRSplineMoveable::CRSplineMoveable(CRSpline* spline) : m_spline(spline)
{
}

CRSplineMoveable::CRSplineMoveable(CRSpline* spline, const CRSplineMoveable& other)
    : m_spline(spline), m_t(other.m_t), m_segment(other.m_segment)
{
}

CRSplineMoveable::~CRSplineMoveable() = default;

bool CRSplineMoveable::HasCurve() const
{
    return m_spline && m_spline->GetPointCount() >= 4;
}

void CRSplineMoveable::Reset()
{
    m_t = 0.0f;
    m_segment = 0;
}

bool CRSplineMoveable::IsAtStart() const
{
    return HasCurve() && m_segment == 0 && m_t == 0.0f;
}

bool CRSplineMoveable::IsFinished() const
{
    return HasCurve() && m_segment == m_spline->GetPointCount() - 4 && m_t == 1.0f;
}

hgeVector CRSplineMoveable::Move(float speed, float dt)
{
    if (!HasCurve())
        return hgeVector();
    const std::vector<hgeVector>& points = m_spline->GetPoints();
    const int last = m_spline->GetPointCount() - 4;
    const float step = speed * dt;

    // Entry 0 of the table is the leading 0: a segment's own length is the
    // entry after its index.
    const float length = m_spline->GetSegmentLength(m_segment + 1);
    if (length > 0.0f) {
        m_t += step / length;
    } else if (step > 0.0f) {
        // A segment without length (or not measured) is crossed at once.
        if (m_segment >= last) {
            m_segment = last;
            m_t = 1.0f;
            return points.back();
        }
        ++m_segment;
        m_t = 0.0f;
        return m_spline->GetSegmentPoint(m_segment, m_t);
    } else if (step < 0.0f) {
        if (m_segment <= 0) {
            m_segment = 0;
            m_t = 0.0f;
            return points[1];
        }
        --m_segment;
        m_t = 1.0f;
        return m_spline->GetSegmentPoint(m_segment, m_t);
    }

    // The remainder carries into the next segment as it is, without being
    // rescaled to that segment's length.
    while (m_t > 1.0f) {
        ++m_segment;
        m_t -= 1.0f;
        if (m_segment > last) {
            m_segment = last;
            m_t = 1.0f;
            return points.back();
        }
    }
    while (m_t < 0.0f) {
        --m_segment;
        m_t += 1.0f;
        if (m_segment < 0) {
            m_segment = 0;
            m_t = 0.0f;
            return points[1];
        }
    }
    return m_spline->GetSegmentPoint(m_segment, m_t);
}
