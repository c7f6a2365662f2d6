#include "engine/geometry/PolyCurve.h"

#include "engine/geometry/CRSpline.h"

namespace {

// Chords of this parameter step measure a segment (100 chords).
constexpr float kCurveLengthStep = 0.01f;

}  // namespace

PolyCurve::PolyCurve(const std::vector<hgeVector>& points, bool closed) : m_closed(closed), m_points(points)
{
}

PolyCurve::PolyCurve(const std::vector<hgeVector>& points, bool closed, bool padEnds)
    : m_closed(closed), m_points(points)
{
    if (padEnds && !closed)
        PadEnds();
}

void PolyCurve::PadEnds()
{
    if (m_points.empty())
        return;
    const hgeVector first = m_points.front();
    const hgeVector last = m_points.back();
    m_points.insert(m_points.begin(), first);
    m_points.push_back(last);
}

int PolyCurve::FirstSegment() const
{
    return m_closed ? 0 : 1;
}

int PolyCurve::LastSegment() const
{
    const int n = static_cast<int>(m_points.size());
    return m_closed ? n - 1 : n - 3;
}

float PolyCurve::SumOfSegments() const
{
    float total = 0.0f;
    for (int i = FirstSegment(); i <= LastSegment(); ++i)
        total += GetSegmentLength(i);
    return total;
}

float PolyCurve::GetLength() const
{
    if (m_length == kUnmeasured)
        m_length = SumOfSegments();
    return m_length;
}

float PolyCurve::ComputeLength() const
{
    return SumOfSegments();
}

float PolyCurve::GetSegmentLength(int i) const
{
    const auto cached = m_segmentLengths.find(i);
    if (cached != m_segmentLengths.end())
        return cached->second;
    float length = 0.0f;
    hgeVector previous = GetSegmentPoint(i, 0.0f);
    // Stepped in single precision while the parameter is at most 1: 100
    // chords, the last ending just short of 1.
    for (float t = kCurveLengthStep; t <= 1.0f; t += kCurveLengthStep) {
        const hgeVector next = GetSegmentPoint(i, t);
        length += (next - previous).Length();
        previous = next;
    }
    m_segmentLengths.emplace(i, length);
    return length;
}

hgeVector PolyCurve::GetSegmentPoint(int i, float t) const
{
    const int n = static_cast<int>(m_points.size());
    if (n == 0)
        return hgeVector();
    const auto at = [&](int k) -> const hgeVector& { return m_points[static_cast<size_t>(((k % n) + n) % n)]; };
    return CatmullRomPoint(at(i - 1), at(i), at(i + 1), at(i + 2), t);
}

hgeVector PolyCurve::GetPoint(float fraction) const
{
    const size_t n = m_points.size();
    if (n == 0)
        return hgeVector();
    if (n == 1)
        return m_points.front();
    if (n == 2 || (n == 3 && !m_closed))
        return m_points.front() + (m_points.back() - m_points.front()) * fraction;

    float target = GetLength() * fraction;
    for (int i = FirstSegment(); i <= LastSegment(); ++i) {
        const float length = GetSegmentLength(i);
        if (target - length < 0.0f)
            return GetSegmentPoint(i, target / length);
        target -= length;
    }
    // Past every segment: the start of the segment after the last, which is
    // the curve's end point. A last segment without length gives exactly
    // that point.
    const float lastLength = GetSegmentLength(LastSegment());
    return GetSegmentPoint(LastSegment() + 1, lastLength > 0.0f ? target / lastLength : 0.0f);
}
