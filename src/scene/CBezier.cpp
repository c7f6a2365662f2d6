#include "scene/CBezier.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <pugixml.hpp>

#include "engine/core/CommandLine.h"
#include "engine/core/hge.h"
#include "engine/geometry/bezier_curve.h"
#include "engine/render/debug_draw.h"
#include "engine/services/Service.h"
#include "objects/services/GameScreenState.h"
#include "objects/services/LogicalPointer.h"
#include "platform/Platform.h"
#include "scene/CWorldObject.h"
#include "scene/SceneGame.h"

CBezierManager g_bezierManager;

namespace {

// The editor's keys, as the engine numbers them.
enum BezierKey {
    kKeyShift = 16,
    kKeyCtrl = 17,
    kKeyAlt = 18,
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
    kKeyA = 65,
    kKeyB = 66,
    kKeyC = 67,
    kKeyD = 68,
    kKeyK = 75,
    kKeyL = 76,
    kKeyP = 80,
    kKeyR = 82,
    kKeyS = 83,
    kKeyT = 84,
    kKeyW = 87,
    kKeyNum0 = 96,
    kKeyNum3 = 99,
    kKeyNum4 = 100,
    kKeyNum5 = 101,
    kKeyNum6 = 102,
    kKeyNum8 = 104,
    kKeyNum9 = 105,
    kMouseRight = 2,
};

constexpr uint32_t kBezierGreen = 0xFF00FF00;
constexpr uint32_t kBezierRed = 0xFFFF0000;
constexpr uint32_t kBezierBlue = 0xFF0000FF;
constexpr uint32_t kBezierYellow = 0xFFFFFF00;
constexpr uint32_t kBezierBlack = 0xFF000000;
constexpr float kNoCurveDistance = 9999.0f;
// The sine samples run to the right edge of the design screen.
constexpr int kSineLastX = 1279;

bool BezierKeyReleased(int key)
{
    return g_pHGE && g_pHGE->Input_KeyUp(key);
}

bool BezierKeyHeld(int key)
{
    return g_pHGE && g_pHGE->Input_GetKeyState(key);
}

std::string FormatBezierRow(const std::vector<std::pair<int, int>>& row)
{
    std::string text;
    for (const auto& [x, y] : row) {
        if (!text.empty())
            text += '|';
        text += std::to_string(x) + "x" + std::to_string(y);
    }
    return text;
}

}  // namespace

hgeVector CBezier::GetPoint(float t) const
{
    return EvalBezier(points, t);
}

float CBezier::FindNearestPoint()
{
    if (points.empty())
        return kNoCurveDistance;
    const hgeVector& mouse = g_bezierManager.GetMousePos();
    float best = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        const float d = (points[i] - mouse).Length();
        if (i == 0 || d < best) {
            best = d;
            selectedPoint = static_cast<int>(i);
        }
    }
    return best;
}

void CBezier::HandleKeys(bool& continuousKeys)
{
    if (points.empty() || !visible || !selected)
        return;
    if (BezierKeyReleased(kKeyS))
        sineMode = !sineMode;
    if (BezierKeyReleased(kKeyP))
        splineDisplay = !splineDisplay;
    int step = BezierKeyHeld(kKeyShift) ? 3 : 1;
    if (BezierKeyHeld(kKeyAlt))
        step *= 15;
    const int sign = BezierKeyHeld(kKeyCtrl) ? -1 : 1;
    if (BezierKeyReleased(kKeyNum8))
        continuousKeys = !continuousKeys;
    const bool continuous = continuousKeys;
    auto acts = [continuous](int key) { return continuous ? BezierKeyHeld(key) : BezierKeyReleased(key); };
    if (acts(kKeyD))
        amplitude += sign * step;
    if (acts(kKeyA))
        frequency += sign * step;
    float dx = 0.0f;
    float dy = 0.0f;
    if (acts(kKeyUp))
        dy = static_cast<float>(-step);
    if (acts(kKeyDown))
        dy += static_cast<float>(step);
    if (acts(kKeyLeft))
        dx = static_cast<float>(-step);
    if (acts(kKeyRight))
        dx += static_cast<float>(step);
    selectedPoint = std::clamp(selectedPoint, 0, static_cast<int>(points.size()) - 1);
    points[selectedPoint] += hgeVector(dx, dy);
    if (BezierKeyHeld(kKeyNum3))
        points[selectedPoint] = g_bezierManager.GetMousePos();
    if (BezierKeyReleased(kKeyW) && g_bezierManager.GetTestObject())
        points[selectedPoint] = g_bezierManager.GetTestObject()->GetPosition();
    if (BezierKeyReleased(kKeyNum0)) {
        points.erase(points.begin() + selectedPoint);
        points.shrink_to_fit();
        if (selectedPoint > 0)
            --selectedPoint;
    }
    if (BezierKeyReleased(kKeyNum5)) {
        points.push_back(g_bezierManager.GetMousePos());
        selectedPoint = static_cast<int>(points.size()) - 1;
    }
    if (BezierKeyReleased(kKeyNum4) && selectedPoint > 0)
        --selectedPoint;
    if (BezierKeyReleased(kKeyNum6) && selectedPoint + 1 < static_cast<int>(points.size()))
        ++selectedPoint;
    if (sineMode)
        RebuildSamples();
}

void CBezier::RebuildSamples()
{
    samples.clear();
    if (points.empty())
        return;
    const hgeVector& base = points[static_cast<size_t>(selectedPoint)];
    for (int x = static_cast<int>(base.x); x <= kSineLastX; ++x) {
        const float fx = static_cast<float>(x);
        samples.emplace_back(fx, std::sin(static_cast<float>(frequency) / 1000.0f * fx) *
                                         static_cast<float>(amplitude) +
                                     base.y);
    }
}

void CBezier::Draw()
{
    // Coordinates are written with the debug font once fonts exist; until
    // then the curves are drawn without them.
    if (!visible || points.empty())
        return;
    const hgeVector& mouse = g_bezierManager.GetMousePos();
    const hgeVector& point = points[static_cast<size_t>(std::clamp(selectedPoint, 0, int(points.size()) - 1))];
    if (BezierKeyHeld(kKeyB))
        DrawLine(point.x, point.y, mouse.x, mouse.y, selected ? kBezierGreen : kBezierRed);
    if (!selected) {
        DrawPointPaths(points, kBezierBlack, kBezierBlack, false, kBezierBlack);
        return;
    }
    if (sineMode)
        DrawPolyline(samples, false, kBezierYellow);
    if (splineDisplay)
        DrawPolyCurve(points, kBezierGreen, kBezierRed, false, kBezierBlue);
    else
        DrawPointPaths(points, kBezierGreen, kBezierRed, false, kBezierBlue);
    DrawFilledCircle(point.x, point.y, 5.0f, kBezierGreen, 10);
}

void CBezierManager::AddBezier(const std::vector<hgeVector>& points)
{
    m_curves.push_back(std::make_unique<CBezier>(points));
    m_curves.back()->visible = m_bDisplay;
}

void CBezierManager::Reset()
{
    m_pSelected = nullptr;
    for (auto& curve : m_curves) {
        curve->points.clear();
        curve->selectedPoint = 0;
    }
    m_curves.clear();
}

void CBezierManager::SelectNearestCurve()
{
    if (m_curves.empty())
        return;
    if (m_curves.size() == 1) {
        m_pSelected = m_curves.front().get();
        m_pSelected->selected = true;
        m_pSelected->FindNearestPoint();
        return;
    }
    CBezier* nearest = nullptr;
    float best = 0.0f;
    for (auto& curve : m_curves) {
        curve->selected = false;
        const float d = curve->FindNearestPoint();
        if (!nearest || d < best) {
            nearest = curve.get();
            best = d;
        }
    }
    m_pSelected = nearest;
    m_pSelected->selected = true;
}

void CBezierManager::Update()
{
    Service<LogicalPointer>::Get().GetPos(&m_mouse.x, &m_mouse.y);
    if (BezierKeyReleased(kKeyNum9)) {
        m_curves.push_back(std::make_unique<CBezier>(hgeVector(640.0f, 480.0f)));
        m_curves.back()->visible = m_bDisplay;
    }
    if (BezierKeyHeld(kKeyB))
        SelectNearestCurve();
    if (BezierKeyReleased(kKeyT) && BezierKeyHeld(kKeyK))
        m_bPreview = !m_bPreview;
    if (BezierKeyReleased(kKeyL) && BezierKeyHeld(kKeyK))
        ExportXml();
    if (m_bPreview) {
        if (m_pSelected && m_pTestObject && !m_pSelected->points.empty()) {
            // The test object swings to and fro along the curve.
            const float t = std::fabs(std::sin(static_cast<float>(platform::GetTicks()) / 10000.0f));
            const auto& points = m_pSelected->points;
            m_pTestObject->SetPos(points.size() >= 2 ? EvalBezier(points, t) : points.front());
        }
    } else if (m_bDisplay && BezierKeyReleased(kKeyR) && m_pTestObject) {
        m_pTestObject = nullptr;
    }
    if (BezierKeyReleased(kMouseRight) && BezierKeyHeld(kKeyK)) {
        m_bDisplay = !m_bDisplay;
        for (auto& curve : m_curves)
            curve->visible = m_bDisplay;
    }
    if (m_pSelected)
        m_pSelected->HandleKeys(m_bContinuousKeys);
}

void CBezierManager::Draw()
{
    for (auto& curve : m_curves)
        curve->Draw();
    for (const hgeVector& marker : m_markers)
        DrawFilledCircle(marker.x, marker.y, 3.0f, kBezierRed, 5);
}

void CBezierManager::GetCoordinateOffset(int* x, int* y)
{
    *x = 0;
    *y = 0;
    if (g_appFlags.debug && Service<GameScreenState>::Get().HasControlCenter() && g_pSceneGame) {
        const hgeVector offset = g_pSceneGame->GetOffset();
        *x = static_cast<int>(offset.x);
        *y = static_cast<int>(offset.y);
    }
}

bool CBezierManager::ExportXml()
{
    int offsetX = 0;
    int offsetY = 0;
    GetCoordinateOffset(&offsetX, &offsetY);
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Beziers");
    for (size_t i = 0; i < m_curves.size(); ++i) {
        pugi::xml_node curve = root.append_child(("Bezier_" + std::to_string(i)).c_str());
        std::vector<std::pair<int, int>> row;
        for (const hgeVector& p : m_curves[i]->points) {
            // Truncated towards zero, so -0.5 is written as 0.
            const int x = static_cast<int>(p.x - static_cast<float>(offsetX));
            const int y = static_cast<int>(p.y - static_cast<float>(offsetY));
            pugi::xml_node point = curve.append_child("hge_vector");
            point.append_attribute("x") = x;
            point.append_attribute("y") = y;
            row.emplace_back(x, y);
        }
        curve.append_attribute("in_row") = FormatBezierRow(row).c_str();
        std::reverse(row.begin(), row.end());
        curve.append_attribute("reverse_row") = FormatBezierRow(row).c_str();
    }
    return document.save_file("Bezier_exp.xml", "\t");
}
