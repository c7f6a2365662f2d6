// Bezier paths kept for development work: code that moves things along
// curves hands its control points to the global manager, where the
// developer's curve editor shows them, lets them be edited with the mouse
// and keys, previews a test object along the selected curve and exports
// every curve to "Bezier_exp.xml". Nothing the game does depends on what
// the manager holds; curves only show once a developer switches the
// display on. The debug manager runs Update and Draw every frame.
//
// One process-wide manager, which owns its curves; main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"

class CWorldObject;

class CBezier {
public:
    CBezier() = default;
    explicit CBezier(const std::vector<hgeVector>& controlPoints) : points(controlPoints) {}
    explicit CBezier(const hgeVector& point) : points{point} {}
    virtual ~CBezier() = default;

    // The curve's point at t (0 the first control point, 1 the last); one
    // point gives itself, none gives (0, 0).
    hgeVector GetPoint(float t) const;
    // Selects the point nearest to the manager's mouse position and answers
    // its distance; 9999 for a curve without points.
    float FindNearestPoint();
    // The editing keys of the selected curve; the flag says whether keys act
    // while held (else when released), and numpad 8 toggles it.
    void HandleKeys(bool& continuousKeys);
    void Draw();

    std::vector<hgeVector> points;   // control points in order
    std::vector<hgeVector> samples;  // the sine samples of sine mode
    int selectedPoint = 0;
    bool selected = false;
    bool visible = true;
    bool sineMode = false;
    bool splineDisplay = false;  // a Catmull-Rom spline through the points instead of the Bezier curve
    int amplitude = 1;
    int frequency = 1;

private:
    void RebuildSamples();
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
    // The editor's step: mouse, keys, preview.
    void Update();
    // Every curve, then the marker points.
    void Draw();
    // Writes every curve to "Bezier_exp.xml" in the working folder; false
    // when the file cannot be written.
    bool ExportXml();

    const std::vector<std::unique_ptr<CBezier>>& GetCurves() const { return m_curves; }
    bool IsDisplayOn() const { return m_bDisplay; }
    bool IsPreviewOn() const { return m_bPreview; }
    CBezier* GetSelected() const { return m_pSelected; }
    const hgeVector& GetMousePos() const { return m_mouse; }
    void SetMousePos(const hgeVector& point) { m_mouse = point; }
    // The sprite world object the debug manager lets the editor move.
    CWorldObject* GetTestObject() const { return m_pTestObject; }
    void SetTestObject(CWorldObject* object) { m_pTestObject = object; }
    // Points drawn with their coordinates; the owner fills them.
    std::vector<hgeVector>& MarkerPoints() { return m_markers; }
    // What exported and shown coordinates are counted from: the running
    // hidden-object game's offsets in a cheating developer session, else 0.
    static void GetCoordinateOffset(int* x, int* y);

private:
    void SelectNearestCurve();

    hgeVector m_mouse{9999.0f, 9999.0f};
    std::vector<std::unique_ptr<CBezier>> m_curves;
    std::vector<hgeVector> m_markers;
    CBezier* m_pSelected = nullptr;
    CWorldObject* m_pTestObject = nullptr;
    bool m_bDisplay = false;
    bool m_bPreview = false;
    bool m_bContinuousKeys = true;
};

extern CBezierManager g_bezierManager;
