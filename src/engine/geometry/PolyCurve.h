// A Catmull-Rom curve through a list of points, open or closed, that
// answers with the point at a fraction of its length: tweens, sprite
// effects, movers and the debug drawing of paths follow it.
//
// Owned by value by its user; main thread (measuring fills a cache, even
// through a const curve). Segment lengths are measured once and kept: the
// points do not change after construction (apart from PadEnds, which should
// come before the first measure).
#pragma once

#include <map>
#include <vector>

#include "engine/geometry/hgeVector.h"

class PolyCurve {
public:
    PolyCurve(const std::vector<hgeVector>& points, bool closed);
    // With padEnds an open curve gets a copy of its first point in front and
    // of its last point at the end, so that it starts and ends on them.
    PolyCurve(const std::vector<hgeVector>& points, bool closed, bool padEnds);

    void PadEnds();

    // The total length, measured on first use and then kept.
    float GetLength() const;
    // The same sum, not kept as the total.
    float ComputeLength() const;
    // Segment i runs through the points i - 1 .. i + 2 (indexes modulo the
    // count); a closed curve has segments 0 .. n - 1, an open one
    // 1 .. n - 3. Measured on first use and then kept.
    float GetSegmentLength(int i) const;
    hgeVector GetSegmentPoint(int i, float t) const;
    // The point at `fraction` (0..1) of the total length.
    hgeVector GetPoint(float fraction) const;

    bool IsClosed() const { return m_closed; }
    const std::vector<hgeVector>& GetPoints() const { return m_points; }

private:
    // Marks a total that is not measured yet.
    static constexpr float kUnmeasured = -9999.0f;

    int FirstSegment() const;
    int LastSegment() const;
    float SumOfSegments() const;

    bool m_closed;
    std::vector<hgeVector> m_points;
    // Measures kept on first use.
    mutable float m_length = kUnmeasured;
    mutable std::map<int, float> m_segmentLengths;
};
