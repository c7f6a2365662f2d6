// Polygons for hit areas and overlap tests: `VPolygon` keeps model points and
// their bounding box; `VMPolygon` adds a transformed copy that flips,
// rotations, scales and translations work on, so a shape can be placed and
// tested repeatedly without losing its model.
//
// Plain values owned by their users; any thread. The classes have one
// virtual operation, ResetTransform, and no virtual destructor: never delete
// a VMPolygon through a VPolygon pointer.
#pragma once

#include <vector>

#include "engine/geometry/hgeVector.h"

class VPolygon {
public:
    VPolygon() = default;

    // Appends a model point, grows the bounding box around it (the first
    // point sets it), then resets the transform.
    void AddPoint(const hgeVector& point);
    // Does nothing here; VMPolygon copies its model points over the
    // transformed ones.
    virtual void ResetTransform();

    // Inside the model points by the crossing rule: points on a left or top
    // edge are outside, on a right or bottom edge inside.
    bool ContainsPoint(float x, float y) const;

    const std::vector<hgeVector>& GetPoints() const { return m_points; }
    float GetMinX() const { return m_minX; }
    float GetMinY() const { return m_minY; }
    float GetMaxX() const { return m_maxX; }
    float GetMaxY() const { return m_maxY; }

protected:
    // Bounding box of a point list: the first point sets it, the others
    // widen it. An empty list leaves it as it is.
    void FitBoundingBox(const std::vector<hgeVector>& points);
    bool BoxExcludes(float x, float y) const;
    static bool ContainsPoint(const std::vector<hgeVector>& points, float x, float y);

    std::vector<hgeVector> m_points;
    float m_minX = 0.0f;
    float m_minY = 0.0f;
    float m_maxX = 0.0f;
    float m_maxY = 0.0f;
};

class VMPolygon : public VPolygon {
public:
    VMPolygon() = default;
    // A rectangle 2 * halfWidth wide around the segment from a to b, points
    // in the order a + side, b + side, b - side, a - side.
    VMPolygon(const hgeVector& a, const hgeVector& b, float halfWidth);

    void ResetTransform() override;

    // Transforms of the transformed points; each recomputes the bounding
    // box from them.
    void FlipX();
    void FlipY();
    // About the origin, radians.
    void Rotate(float angle);
    // A vertical factor of 0 takes the horizontal one.
    void Scale(float sx, float sy = 0.0f);
    void Translate(float dx, float dy);

    // Inside the transformed points (same rule as VPolygon::ContainsPoint).
    bool ContainsPoint(float x, float y) const;

    // Whether the two placed polygons overlap; `out` (may be null) receives
    // a witness: a vertex of one inside the other, else an edge crossing.
    // Edge crossings are only looked for when `edges` is set. With a
    // reference point the crossing nearest to it is chosen (crossings 99999
    // or more away leave `out` as it was).
    bool Intersects(const VMPolygon& other, hgeVector* out, bool edges, const hgeVector* reference = nullptr) const;

    // Crossing of segment a-b with segment c-d, end points included;
    // parallel segments never cross. `out` (may be null) is written only
    // on a crossing.
    static bool SegmentIntersect(const hgeVector& a, const hgeVector& b, const hgeVector& c, const hgeVector& d,
                                 hgeVector* out);

    const std::vector<hgeVector>& GetTransformedPoints() const { return m_transformed; }

private:
    std::vector<hgeVector> m_transformed;
};
