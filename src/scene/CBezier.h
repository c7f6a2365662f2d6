// Bezier paths kept for development work: code that moves things along
// curves hands its control points to the global manager, where a
// developer's curve editor can show the last flights. Nothing the game
// does depends on what the manager holds.
//
// For now the curves and their points: the editor, its drawing and the
// export come later on top of these.
//
// One process-wide manager, which owns its curves; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/geometry/hgeVector.h"

class CBezier {
public:
    CBezier() = default;
    explicit CBezier(const std::vector<hgeVector>& controlPoints) : points(controlPoints) {}
    explicit CBezier(const hgeVector& point) : points{point} {}
    virtual ~CBezier() = default;

    // The curve's point at t (0 the first control point, 1 the last); one
    // point gives itself, none gives (0, 0).
    hgeVector GetPoint(float t) const;

    std::vector<hgeVector> points;  // control points in order
    int selectedPoint = 0;
    bool selected = false;
    bool visible = true;
};

class CBezierManager {
public:
    CBezierManager() = default;
    CBezierManager(const CBezierManager&) = delete;
    CBezierManager& operator=(const CBezierManager&) = delete;
    virtual ~CBezierManager() = default;

    // Keeps a copy of the points as a new curve, shown when the display is.
    void AddBezier(const std::vector<hgeVector>& points);
    // Forgets every curve and the selection.
    void Reset();

    const std::vector<std::unique_ptr<CBezier>>& GetCurves() const { return m_curves; }
    bool IsDisplayOn() const { return m_bDisplay; }

private:
    std::vector<std::unique_ptr<CBezier>> m_curves;
    CBezier* m_pSelected = nullptr;
    bool m_bDisplay = false;
};

extern CBezierManager g_bezierManager;
