// Catmull-Rom curves for game code: `CRSpline`, an open spline through a
// point list with a table of segment lengths, and `CRSplineMoveable`, which
// walks a spline at a speed in pixels per second (minigames aim and move
// objects with it).
//
// Plain objects owned by their users; main thread. A mover refers to a
// spline that must outlive it.
#pragma once

#include <vector>

#include "engine/geometry/hgeVector.h"

// The Catmull-Rom point at t (0..1) of the segment through p0..p3: it runs
// from p1 (t = 0) to p2 (t = 1).
hgeVector CatmullRomPoint(const hgeVector& p0, const hgeVector& p1, const hgeVector& p2, const hgeVector& p3,
                          float t);

class CRSpline {
public:
    // What FindNearest found: the sample's point, its parameter and its
    // segment.
    struct NearestPoint {
        float x = 0.0f;
        float y = 0.0f;
        float t = 0.0f;
        int segment = 0;
    };

    void AddPoint(float x, float y);
    // Appends a leading 0 and one length per segment (segment k runs
    // through points k .. k + 3, so n points give n - 3 segments). Nothing
    // with fewer than 4 points; a second call appends again.
    void ComputeSegmentLengths();

    // t is clamped to [0, 1]; 0 and 1 give the segment's end points
    // exactly. A segment the points do not make gives (0, 0).
    hgeVector GetSegmentPoint(int segment, float t) const;
    // Entry i of the length table: entry 0 is the leading 0, entry k + 1
    // the length of segment k. 0 past the table.
    float GetSegmentLength(int i) const;
    // The number of table entries.
    float GetSegmentCount() const;
    float GetTotalLength() const;

    // The curve sample (20 per segment) nearest to (x, y), nearer than
    // 1280; (0, 0) when there is none, and `result` is left as it was.
    hgeVector FindNearest(float x, float y, NearestPoint* result = nullptr) const;

    // A point at the fraction f (clamped to [0, 1]) of the total length.
    hgeVector GetPointAtFraction(float f) const;

    const std::vector<hgeVector>& GetPoints() const { return m_points; }
    int GetPointCount() const { return static_cast<int>(m_points.size()); }

private:
    std::vector<hgeVector> m_points;
    std::vector<float> m_lengths;
};

class CRSplineMoveable {
public:
    explicit CRSplineMoveable(CRSpline* spline);
    // On `spline`, where the other mover stands.
    CRSplineMoveable(CRSpline* spline, const CRSplineMoveable& other);
    virtual ~CRSplineMoveable();

    void Reset();
    bool IsAtStart() const;
    bool IsFinished() const;

    // Moves by speed * dt pixels along the curve (backwards for a negative
    // step) and answers the new point. Past the end the mover stops on the
    // last segment and answers the last point of the list; before the start
    // it stops at segment 0 and answers point 1. Without a spline of at
    // least 4 points: (0, 0).
    hgeVector Move(float speed, float dt);

    CRSpline* GetSpline() const { return m_spline; }
    float GetT() const { return m_t; }
    int GetSegment() const { return m_segment; }

private:
    bool HasCurve() const;

    CRSpline* m_spline;
    float m_t = 0.0f;
    int m_segment = 0;
};
