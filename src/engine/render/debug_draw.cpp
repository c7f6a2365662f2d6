#include "engine/render/debug_draw.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/core/CommandLine.h"
#include "engine/render/RenderTargetList.h"
#include "engine/core/HGE_Impl.h"
#include "engine/geometry/PolyCurve.h"
#include "engine/geometry/VPolygon.h"
#include "engine/render/hgeSprite.h"
#include "engine/geometry/hgeVector.h"
#include "engine/render/SceneZoom.h"
#include "engine/services/ScreenFillSetting.h"
#include "engine/services/Service.h"

bool g_debugOverlaySwitch = false;

namespace {

constexpr float kDrawPi = 3.14159265358979f;
constexpr float kLineZ = 0.5f;
constexpr float kFillZ = 1.0f;
constexpr float kBandZ = 0.55f;
constexpr uint32_t kClipOutlineColor = 0xFFFF0000;
constexpr uint32_t kBezierLineColor = 0xFFFFFFFF;
constexpr uint32_t kCurveLineColor = 0xFF00FFFF;
constexpr uint32_t kShadeColor = 0x80808080;

hgeVector Mapped(float x, float y)
{
    return g_sceneZoom.SceneToScreen(hgeVector(x, y));
}

hgeVector Rotated(hgeVector v, float angle)
{
    v.Rotate(angle);
    return v;
}

// Turned by +pi/2.
hgeVector Normal(const hgeVector& v)
{
    return hgeVector(-v.y, v.x);
}

hgeVector UnitByInvSqrt(const hgeVector& v)
{
    return v * InvSqrt(v.x * v.x + v.y * v.y);
}

hgeVertex Vertex(const hgeVector& p, uint32_t color, float z)
{
    hgeVertex v{};
    v.x = p.x;
    v.y = p.y;
    v.z = z;
    v.col = color;
    return v;
}

void RenderLine(const hgeVector& a, const hgeVector& b, uint32_t color)
{
    if (HGE_Impl* hge = HGE_Impl::Instance())
        hge->Gfx_RenderLine(a.x, a.y, b.x, b.y, color, kLineZ);
}

void RenderTriangle(const hgeVector& a, const hgeVector& b, const hgeVector& c, uint32_t color, int blend)
{
    HGE_Impl* hge = HGE_Impl::Instance();
    if (!hge)
        return;
    hgeTriple triple{};
    triple.v[0] = Vertex(a, color, kFillZ);
    triple.v[1] = Vertex(b, color, kFillZ);
    triple.v[2] = Vertex(c, color, kFillZ);
    triple.tex = nullptr;
    triple.blend = blend;
    hge->Gfx_RenderTriple(&triple);
}

void RenderPlainQuad(const hgeVector& p0, const hgeVector& p1, const hgeVector& p2, const hgeVector& p3,
                     uint32_t color, float z)
{
    HGE_Impl* hge = HGE_Impl::Instance();
    if (!hge)
        return;
    hgeQuad quad{};
    quad.v[0] = Vertex(p0, color, z);
    quad.v[1] = Vertex(p1, color, z);
    quad.v[2] = Vertex(p2, color, z);
    quad.v[3] = Vertex(p3, color, z);
    quad.tex = nullptr;
    quad.blend = BLEND_ALPHABLEND;
    hge->Gfx_RenderQuad(&quad);
}

void DrawMarker(const hgeVector& p, uint32_t color)
{
    DrawFilledCircle(p.x, p.y, 3.0f, color, 4);
}

// The arc point for an angle: 0 straight up, clockwise on the screen.
hgeVector ArcPoint(const hgeVector& centre, float radius, float angle)
{
    return centre + Rotated(hgeVector(0.0f, -radius), angle);
}

// Keeps a sprite's colour while it is drawn in another one.
class SpriteTint {
public:
    SpriteTint(hgeSprite* sprite, const uint32_t* color) : m_sprite(sprite), m_active(color != nullptr)
    {
        if (m_active) {
            m_kept = sprite->GetColor(0);
            sprite->SetColor(*color, -1);
        }
    }
    ~SpriteTint()
    {
        if (m_active)
            m_sprite->SetColor(m_kept, -1);
    }
    SpriteTint(const SpriteTint&) = delete;
    SpriteTint& operator=(const SpriteTint&) = delete;

private:
    hgeSprite* m_sprite;
    bool m_active;
    uint32_t m_kept = 0;
};

// The pixel size of what is drawn into now: the screen, or the current
// render target when the render-target list knows it.
void CurrentTargetSize(HGE_Impl* hge, int* width, int* height)
{
    *width = hge->System_GetStateInt(HGE_SCREENWIDTH);
    *height = hge->System_GetStateInt(HGE_SCREENHEIGHT);
    if (const RenderTargetEntry* entry = RenderTargetList::FindSize(hge->Gfx_GetCurrentTarget())) {
        *width = entry->width;
        *height = entry->height;
    }
}

bool ClipOutlinesOn()
{
    return g_appFlags.debug && g_appFlags.debugForced && g_debugOverlaySwitch;
}

std::deque<ClipRect>& Clips()
{
    static std::deque<ClipRect> clips;
    return clips;
}

void Apply(const ClipRect& rect)
{
    SetClipping(hgeVector(rect.x, rect.y), hgeVector(rect.width, rect.height));
}

struct BackgroundState {
    hgeQuad quad{};
    float texWidth = 1024.0f;
    float texHeight = 1024.0f;
    hgeSprite* sprite = nullptr;
    int first = 0;
    int second = 0;
    std::vector<HTEXTURE> frames;
};

BackgroundState& Background()
{
    static BackgroundState state;
    return state;
}

}  // namespace

// ---- lines and shapes ----

void DrawLine(float x1, float y1, float x2, float y2, uint32_t color, float sideWidth, float capWidth)
{
    HGE_Impl* hge = HGE_Impl::Instance();
    if (!hge)
        return;
    if (!(sideWidth > 0.0f) && !(capWidth > 0.0f)) {
        hge->Gfx_RenderLine(x1, y1, x2, y2, color, kLineZ);
        return;
    }
    const hgeVector n = Normal(UnitByInvSqrt(hgeVector(x2 - x1, y2 - y1)));
    const float scale = g_sceneZoom.scale;
    if (sideWidth > 0.0f) {
        const float k = scale * 0.5f * sideWidth;
        hge->Gfx_RenderLine(x1 + n.x * k, y1 + n.y * k, x2 + n.x * k, y2 + n.y * k, color, kLineZ);
        hge->Gfx_RenderLine(x1 - n.x * k, y1 - n.y * k, x2 - n.x * k, y2 - n.y * k, color, kLineZ);
    }
    if (capWidth > 0.0f) {
        if (sideWidth == 0.0f)
            hge->Gfx_RenderLine(x1, y1, x2, y2, color, kLineZ);
        const float k = scale * 0.5f * capWidth;
        hge->Gfx_RenderLine(x1 + n.x * k, y1 + n.y * k, x1 - n.x * k, y1 - n.y * k, color, kLineZ);
        hge->Gfx_RenderLine(x2 + n.x * k, y2 + n.y * k, x2 - n.x * k, y2 - n.y * k, color, kLineZ);
    }
}

void DrawDebugLine(float x1, float y1, float x2, float y2, uint32_t color, float sideWidth, float capWidth)
{
    DrawLine(x1, y1, x2, y2, color, sideWidth, capWidth);
}

void DrawHorizontalLine(float y, uint32_t color)
{
    float w = 0.0f;
    GetDesignSize(&w, nullptr);
    DrawLine(0.0f, y, w, y, color);
}

void DrawVerticalLine(float x, uint32_t color)
{
    float h = 0.0f;
    GetDesignSize(nullptr, &h);
    DrawLine(x, 0.0f, x, h, color);
}

void DrawCircle(float x, float y, float radius, uint32_t color, int segments)
{
    if (segments <= 0)
        return;
    const float step = 2.0f * kDrawPi / static_cast<float>(segments);
    const hgeVector centre(x, y);
    hgeVector previous = centre + Rotated(hgeVector(radius, 0.0f), 0.0f);
    for (int i = 1; i <= segments; ++i) {
        const hgeVector next = centre + Rotated(hgeVector(radius, 0.0f), static_cast<float>(i) * step);
        RenderLine(previous, next, color);
        previous = next;
    }
}

void DrawFilledCircle(float x, float y, float radius, uint32_t color, int segments)
{
    const hgeVector c = Mapped(x, y);
    if (segments <= 0)
        return;
    const float step = 2.0f * kDrawPi / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        const hgeVector a = c + Rotated(hgeVector(radius, 0.0f), static_cast<float>(i) * step);
        const hgeVector b = c + Rotated(hgeVector(radius, 0.0f), static_cast<float>(i + 1) * step);
        RenderTriangle(c, a, b, color, BLEND_ALPHABLEND);
    }
}

void DrawArc(float x, float y, float angleA, float angleB, float radius, uint32_t color, int segments)
{
    const hgeVector c = Mapped(x, y);
    const float lo = std::min(angleA, angleB);
    const float hi = std::max(angleA, angleB);
    if (segments <= 0)
        return;
    const float step = (hi - lo) / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i)
        RenderLine(ArcPoint(c, radius, lo + static_cast<float>(i) * step),
                   ArcPoint(c, radius, lo + static_cast<float>(i + 1) * step), color);
}

void DrawFilledArc(float x, float y, float angleA, float angleB, float radius, uint32_t color, int segments)
{
    const hgeVector c = Mapped(x, y);
    const float lo = std::min(angleA, angleB);
    const float hi = std::max(angleA, angleB);
    if (segments <= 0)
        return;
    const float step = (hi - lo) / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i)
        RenderTriangle(c, ArcPoint(c, radius, lo + static_cast<float>(i) * step),
                       ArcPoint(c, radius, lo + static_cast<float>(i + 1) * step), color, 0);
}

void DrawArrow(float x1, float y1, float x2, float y2, float headSize, uint32_t color)
{
    const hgeVector d(x2 - x1, y2 - y1);
    const float length = d.Length();
    const hgeVector u = length != 0.0f ? d * (1.0f / length) : d;
    const hgeVector tip(x2, y2);
    const hgeVector left = tip - Rotated(u, kDrawPi / 4.0f) * headSize;
    const hgeVector right = tip - Rotated(u, -kDrawPi / 4.0f) * headSize;
    const hgeVector middle = tip - u * (headSize / 2.0f);
    RenderLine(hgeVector(x1, y1), tip, color);
    RenderPlainQuad(Mapped(tip.x, tip.y), Mapped(left.x, left.y), Mapped(right.x, right.y),
                    Mapped(middle.x, middle.y), color, kFillZ);
}

void DrawPolyline(std::vector<hgeVector> points, bool closed, uint32_t color)
{
    for (size_t i = 0; i < points.size(); ++i) {
        DrawMarker(points[i], color);
        if (i > 0)
            DrawLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, color);
    }
    if (closed && !points.empty())
        DrawLine(points.front().x, points.front().y, points.back().x, points.back().y, color);
}

void DrawRectOutline(float x, float y, float width, float height, uint32_t color)
{
    DrawPolyline({hgeVector(x, y), hgeVector(x + width, y), hgeVector(x + width, y + height), hgeVector(x, y + height)},
                 true, color);
}

void DrawPoints(std::vector<hgeVector> points, uint32_t color)
{
    for (const hgeVector& p : points)
        DrawMarker(p, color);
}

void DrawPointDiamond(float x, float y, uint32_t color)
{
    const hgeVector p = Mapped(x, y);
    const hgeVector corners[] = {hgeVector(p.x - 1.0f, p.y), hgeVector(p.x, p.y + 1.0f), hgeVector(p.x + 1.0f, p.y),
                                 hgeVector(p.x, p.y - 1.0f), hgeVector(p.x - 1.0f, p.y)};
    for (int i = 0; i < 4; ++i)
        RenderLine(corners[i], corners[i + 1], color);
}

void DrawPointStar(float x, float y, uint32_t color)
{
    const hgeVector p = Mapped(x, y);
    RenderLine(hgeVector(p.x, p.y + 1.0f), hgeVector(p.x, p.y - 1.0f), color);
    RenderLine(hgeVector(p.x + 1.0f, p.y), hgeVector(p.x - 1.0f, p.y), color);
    RenderLine(hgeVector(p.x + 1.0f, p.y + 1.0f), hgeVector(p.x - 1.0f, p.y - 1.0f), color);
    RenderLine(hgeVector(p.x - 1.0f, p.y + 1.0f), hgeVector(p.x + 1.0f, p.y - 1.0f), color);
}

void DrawPointPaths(std::vector<hgeVector> points, uint32_t curveMarkerColor, uint32_t controlMarkerColor,
                    bool closed, uint32_t polygonColor)
{
    if (points.empty())
        return;
    const int count = static_cast<int>(points.size());
    std::vector<hgeVector> q;
    hgeVector previous;
    bool first = true;
    // Single-precision steps, as the sample count depends on them.
    for (float t = 0.0f; t <= 1.0f; t += 0.01f) {
        q = points;
        for (int k = count - 1; k >= 1; --k)
            for (int j = 0; j < k; ++j)
                q[j] = q[j] + (q[j + 1] - q[j]) * t;
        const hgeVector sample = q[0];
        DrawMarker(sample, curveMarkerColor);
        if (!first)
            DrawLine(previous.x, previous.y, sample.x, sample.y, kBezierLineColor);
        previous = sample;
        first = false;
    }
    for (const hgeVector& p : points)
        DrawMarker(p, controlMarkerColor);
    DrawPolyline(std::move(points), closed, polygonColor);
}

void DrawPolyCurve(std::vector<hgeVector> points, uint32_t /*unusedColor*/, uint32_t markerColor, bool closed,
                   uint32_t polylineColor)
{
    {
        const PolyCurve curve(points, false);
        const float step = 10.0f / curve.GetLength();
        hgeVector previous = curve.GetPoint(0.0f);
        // A curve without length gives an infinite step: one sample.
        for (float t = 0.0f; t <= 1.0f; t += step) {
            const hgeVector p = curve.GetPoint(t);
            DrawMarker(p, markerColor);
            DrawLine(previous.x, previous.y, p.x, p.y, kCurveLineColor);
            previous = p;
        }
    }
    DrawPolyline(std::move(points), closed, polylineColor);
}

void DrawLineTransformed(float x1, float y1, float x2, float y2, uint32_t color, int segments, float amplitude,
                         float thickness)
{
    HGE_Impl* hge = HGE_Impl::Instance();
    if (!hge)
        return;
    const hgeVector s = Mapped(x1, y1);
    const hgeVector e = Mapped(x2, y2);
    if (segments == 0 || !(amplitude > 0.0f)) {
        RenderLine(s, e, color);
        return;
    }
    if (segments < 0)
        return;
    const hgeVector d = e - s;
    const hgeVector u = UnitByInvSqrt(d);
    const hgeVector n = Normal(u);
    const float scale = g_sceneZoom.scale;
    const hgeVector w = u * (d.Length() / static_cast<float>(segments));
    hgeVector o = n * (scale * 0.5f * amplitude);
    const float h = scale * 0.5f * thickness;

    hgeVector p = s;
    hgeQuad quad{};
    for (int i = 0; i < segments; ++i) {
        hgeVector next;
        if (i == 0)
            next = p + w + o;
        else if (i < segments - 1)
            next = p + w + o * 2.0f;
        else
            next = e;
        o = -o;

        if (thickness == 0.0f) {
            RenderLine(p, next, color);
        } else {
            const hgeVector piece = next - p;
            const float pieceLength = piece.Length();
            const hgeVector m = Normal(pieceLength != 0.0f ? piece * (1.0f / pieceLength) : piece);
            const float f = std::min(15.0f, 1.0f / n.Dot(m)) * h;
            const hgeVector c = n * f;
            const hgeVertex v3 = quad.v[3];
            const hgeVertex v2 = quad.v[2];
            quad.v[0] = i == 0 ? Vertex(p + c, color, kLineZ) : v3;
            quad.v[1] = i == 0 ? Vertex(p - c, color, kLineZ) : v2;
            quad.v[2] = Vertex(next - c, color, kLineZ);
            quad.v[3] = Vertex(next + c, color, kLineZ);
            quad.tex = nullptr;
            quad.blend = BLEND_ALPHABLEND;
            hgeQuad copy = quad;
            hge->Gfx_RenderQuad(&copy);
        }
        p = next;
    }
}

void DrawAnchoredSquare(float x, float y, float size, uint32_t color, int anchor)
{
    const float s = size;
    const float h = size / 2.0f;
    std::vector<hgeVector> points;
    switch (anchor) {
    case 2:
        points = {{x, y}, {x + h, y}, {x + h, y + s}, {x - h, y + s}, {x - h, y}};
        break;
    case 3:
        points = {{x, y}, {x - s, y}, {x - s, y + s}, {x, y + s}};
        break;
    case 4:
        points = {{x, y}, {x, y - h}, {x + s, y - h}, {x + s, y + h}, {x, y + h}};
        break;
    case 5:
        points = {{x - h, y - h}, {x + h, y - h}, {x + h, y + h}, {x - h, y + h}};
        break;
    case 6:
        points = {{x, y}, {x, y - h}, {x - s, y - h}, {x - s, y + h}, {x, y + h}};
        break;
    case 7:
        points = {{x, y}, {x + s, y}, {x + s, y - s}, {x, y - s}};
        break;
    case 8:
        points = {{x, y}, {x + h, y}, {x + h, y - s}, {x - h, y - s}, {x - h, y}};
        break;
    case 9:
        points = {{x, y}, {x - s, y}, {x - s, y - s}, {x, y - s}};
        break;
    default:  // 1 and anything unknown: the top-left corner
        points = {{x, y}, {x + s, y}, {x + s, y + s}, {x, y + s}};
        break;
    }
    DrawPolyline(std::move(points), true, color);
}

void DrawPolygonOutline(VMPolygon polygon, uint32_t color)
{
    const std::vector<hgeVector>& points = polygon.GetTransformedPoints();
    if (points.size() < 2)
        return;
    for (size_t i = 0; i < points.size(); ++i) {
        const hgeVector& a = points[i];
        const hgeVector& b = points[(i + 1) % points.size()];
        DrawLine(a.x, a.y, b.x, b.y, color);
    }
}

void DrawScreenShade()
{
    const float w = static_cast<float>(GetScreenWidth());
    const float h = static_cast<float>(GetScreenHeight());
    RenderPlainQuad(hgeVector(0.0f, 0.0f), hgeVector(w, 0.0f), hgeVector(w, h), hgeVector(0.0f, h), kShadeColor,
                    kLineZ);
}

void DrawOutsideSceneBands(const SceneZoom& zoom, uint32_t color)
{
    const float w = static_cast<float>(zoom.screenWidth);
    const float h = static_cast<float>(zoom.screenHeight);
    const hgeVector worldA = zoom.GetWorldTopLeft();
    const hgeVector worldB = zoom.GetWorldBottomRight();
    const float worldLeft = std::min(worldA.x, worldB.x);
    const float worldRight = std::max(worldA.x, worldB.x);
    const float worldLow = std::min(worldA.y, worldB.y);
    const float worldHigh = std::max(worldA.y, worldB.y);

    const hgeVector screenA = zoom.ScreenToScene(hgeVector(0.0f, 0.0f));
    const hgeVector screenB = zoom.ScreenToScene(hgeVector(w, h));
    const bool past = std::min(screenA.x, screenB.x) < worldLeft || std::max(screenA.x, screenB.x) > worldRight ||
                      std::min(screenA.y, screenB.y) < worldLow || std::max(screenA.y, screenB.y) > worldHigh;
    if (!past)
        return;

    // The world rectangle on the screen; whichever way the zoom turns the
    // axes, the bands are what lies between it and the screen's edges.
    const hgeVector a = zoom.SceneToScreen(worldA);
    const hgeVector b = zoom.SceneToScreen(worldB);
    const float left = std::min(a.x, b.x);
    const float right = std::max(a.x, b.x);
    const float top = std::min(a.y, b.y);
    const float bottom = std::max(a.y, b.y);
    if (left > 0.0f)
        RenderPlainQuad({0.0f, 0.0f}, {left, 0.0f}, {left, h}, {0.0f, h}, color, kBandZ);
    if (top > 0.0f)
        RenderPlainQuad({0.0f, 0.0f}, {w, 0.0f}, {w, top}, {0.0f, top}, color, kBandZ);
    if (right < w)
        RenderPlainQuad({right, 0.0f}, {w, 0.0f}, {w, h}, {right, h}, color, kBandZ);
    if (bottom < h)
        RenderPlainQuad({0.0f, bottom}, {w, bottom}, {w, h}, {0.0f, h}, color, kBandZ);
}

// ---- sprites ----

void RenderSprite(hgeSprite* sprite, float x, float y, float rotation, float hscale, float vscale,
                  const uint32_t* color)
{
    if (!sprite)
        return;
    SpriteTint tint(sprite, color);
    sprite->RenderEx(x, y, rotation, hscale, vscale);
}

void RenderSpriteScaled(hgeSprite* sprite, float x, float y, float rotation, float hscale, float vscale,
                        const uint32_t* color)
{
    const hgeVector p = Mapped(x, y);
    const float scale = g_sceneZoom.scale;
    RenderSprite(sprite, p.x, p.y, rotation, hscale * scale, vscale * scale, color);
}

void RenderSpriteAtScale(hgeSprite* sprite, float x, float y, const uint32_t* color)
{
    const hgeVector p = Mapped(x, y);
    RenderSprite(sprite, p.x, p.y, 0.0f, g_sceneZoom.scale, 0.0f, color);
}

void DrawSpriteLine(hgeSprite* sprite, float x1, float y1, float x2, float y2, const uint32_t* color)
{
    if (!sprite)
        return;
    const hgeVector d(x2 - x1, y2 - y1);
    const float angle = d.Angle();
    float rx = 0.0f, ry = 0.0f, rw = 0.0f, rh = 0.0f;
    sprite->GetTextureRect(&rx, &ry, &rw, &rh);
    sprite->SetTextureRect(rx, ry, d.Length(), rh, true);
    {
        SpriteTint tint(sprite, color);
        sprite->RenderEx(x1, y1, angle, 1.0f, 0.0f);
    }
    sprite->SetTextureRect(rx, ry, rw, rh, true);
}

void DrawSpriteBand(hgeSprite* sprite, float x1, float y1, float x2, float y2, const uint32_t* color)
{
    if (!sprite)
        return;
    float rx = 0.0f, ry = 0.0f, rw = 0.0f, rh = 0.0f;
    sprite->GetTextureRect(&rx, &ry, &rw, &rh);
    const hgeVector o = Normal(UnitByInvSqrt(hgeVector(x2 - x1, y2 - y1))) * (rw * 0.5f);
    const hgeVector a = g_sceneZoom.SceneToScreen(hgeVector(x1, y1) + o);
    const hgeVector b = g_sceneZoom.SceneToScreen(hgeVector(x1, y1) - o);
    const hgeVector c = g_sceneZoom.SceneToScreen(hgeVector(x2, y2) - o);
    const hgeVector e = g_sceneZoom.SceneToScreen(hgeVector(x2, y2) + o);
    SpriteTint tint(sprite, color);
    sprite->Render4V(a.x, a.y, b.x, b.y, c.x, c.y, e.x, e.y);
}

void RenderQuadTransformed(hgeQuad quad)
{
    HGE_Impl* hge = HGE_Impl::Instance();
    if (!hge)
        return;
    for (hgeVertex& v : quad.v) {
        const hgeVector p = Mapped(v.x, v.y);
        v.x = p.x;
        v.y = p.y;
    }
    hge->Gfx_RenderQuad(&quad);
}

void DrawScreenQuad(const float xs[4], const float ys[4], uint32_t color)
{
    hgeQuad quad{};
    for (int k = 0; k < 4; ++k) {
        const hgeVector p = g_sceneZoom.ScreenToScene(hgeVector(xs[k], ys[k]));
        hgeVertex& v = quad.v[k];
        v.x = p.x;
        v.y = p.y;
        v.z = 0.5f;
        v.col = color;
    }
    quad.tex = nullptr;
    quad.blend = BLEND_ALPHABLEND;
    RenderQuadTransformed(quad);
}

// ---- clipping ----

void SetClipping(const hgeVector& position, const hgeVector& size)
{
    HGE_Impl* hge = HGE_Impl::Instance();
    if (!hge)
        return;
    const hgeVector& p = position;
    const hgeVector& z = size;
    if (ClipOutlinesOn()) {
        DrawLine(p.x, p.y, p.x + z.x, p.y, kClipOutlineColor);
        DrawLine(p.x, p.y, p.x, p.y + z.y, kClipOutlineColor);
        DrawLine(p.x + z.x, p.y, p.x + z.x, p.y + z.y, kClipOutlineColor);
        DrawLine(p.x, p.y + z.y, p.x + z.x, p.y + z.y, kClipOutlineColor);
    }
    int targetW = 0, targetH = 0;
    CurrentTargetSize(hge, &targetW, &targetH);
    const int fill = Service<ScreenFillSetting>::Get().Current();
    if (fill < 0)
        return;

    float designW = 0.0f, designH = 0.0f;
    GetDesignSize(&designW, &designH);
    const float aspect = designW / designH;
    const float wp = static_cast<float>(targetW);
    const float hp = static_cast<float>(targetH);
    float sx = 0.0f, sy = 0.0f, ox = 0.0f, oy = 0.0f;
    // The vertical offset of 1 in the first two layouts is how the game has
    // always placed its clip rectangles; keep it.
    if (fill == 1) {
        sx = wp / designW;
        sy = hp / designH;
        ox = 0.0f;
        oy = 1.0f;
    } else if (hp * aspect <= wp) {
        sx = (hp * aspect) / designW;
        sy = hp / designH;
        ox = (wp - hp * aspect) * 0.5f;
        oy = 1.0f;
    } else {
        sx = wp / designW;
        sy = (wp / aspect) / designH;
        ox = 0.0f;
        oy = (hp - wp / aspect) * 0.5f;
    }
    hge->Gfx_SetClipping(static_cast<int>(sx * p.x) + static_cast<int>(ox),
                         static_cast<int>(sy * p.y) + static_cast<int>(oy), static_cast<int>(sx * z.x),
                         static_cast<int>(sy * z.y));
}

void SetClippingXYWH(int x, int y, int width, int height)
{
    SetClipping(hgeVector(static_cast<float>(x), static_cast<float>(y)),
                hgeVector(static_cast<float>(width), static_cast<float>(height)));
}

void ResetClipping()
{
    HGE_Impl* hge = HGE_Impl::Instance();
    if (!hge)
        return;
    int targetW = 0, targetH = 0;
    CurrentTargetSize(hge, &targetW, &targetH);
    hge->Gfx_SetClipping(0, 0, targetW, targetH);
}

void ClipStack::Push(float x, float y, float width, float height)
{
    PushRect(ClipRect{x, y, width, height});
}

void ClipStack::PushRect(const ClipRect& rect)
{
    Clips().push_back(rect);
    Apply(rect);
}

void ClipStack::Pop()
{
    std::deque<ClipRect>& clips = Clips();
    if (clips.empty())
        return;
    clips.pop_back();
    if (clips.empty())
        ResetClipping();
    else
        Apply(clips.back());
}

size_t ClipStack::Size()
{
    return Clips().size();
}

// ---- screen background ----

void ScreenBackground::SetSprite(hgeSprite* sprite, int first, int second, const std::vector<HTEXTURE>* frames)
{
    BackgroundState& bg = Background();
    if (sprite)
        sprite->SetHotSpot(0.0f, 0.0f);
    bg.sprite = sprite;
    if (first != 0)
        bg.first = first;
    bg.second = second;
    if (frames && frames != &bg.frames)
        bg.frames = *frames;
}

void ScreenBackground::SetTexture(const HTEXTURE* texture)
{
    Background().quad.tex = texture ? *texture : nullptr;
    UpdateTexCoords();
}

void ScreenBackground::UpdateTexCoords()
{
    BackgroundState& bg = Background();
    const float k = g_sceneZoom.scale;
    const float s0 = g_sceneZoom.offsetX / bg.texWidth;
    const float t0 = -g_sceneZoom.offsetY / bg.texHeight;
    const float s1 = s0 + static_cast<float>(g_sceneZoom.screenWidth) / (k * bg.texWidth);
    const float t1 = t0 + static_cast<float>(g_sceneZoom.screenHeight) / (k * bg.texHeight);
    hgeVertex* v = bg.quad.v;
    v[0].tx = s0;
    v[0].ty = t0;
    v[1].tx = s1;
    v[1].ty = t0;
    v[2].tx = s1;
    v[2].ty = t1;
    v[3].tx = s0;
    v[3].ty = t1;
}

void ScreenBackground::ClearFrames()
{
    Background().frames.clear();
}

void ScreenBackground::InitQuad()
{
    hgeQuad& quad = Background().quad;
    const float w = static_cast<float>(g_sceneZoom.screenWidth);
    const float h = static_cast<float>(g_sceneZoom.screenHeight);
    const float xs[4] = {0.0f, w, w, 0.0f};
    const float ys[4] = {0.0f, 0.0f, h, h};
    for (int i = 0; i < 4; ++i) {
        quad.v[i].x = xs[i];
        quad.v[i].y = ys[i];
        quad.v[i].z = 0.5f;
        quad.v[i].col = 0xFFFFFFFF;
    }
    quad.blend = BLEND_ALPHABLEND;
}

const hgeQuad& ScreenBackground::GetQuad()
{
    return Background().quad;
}

hgeSprite* ScreenBackground::GetSprite()
{
    return Background().sprite;
}

int ScreenBackground::GetFirstValue()
{
    return Background().first;
}

int ScreenBackground::GetSecondValue()
{
    return Background().second;
}

const std::vector<HTEXTURE>& ScreenBackground::GetFrames()
{
    return Background().frames;
}

void ScreenBackground::SetTextureSize(float width, float height)
{
    Background().texWidth = width;
    Background().texHeight = height;
}

