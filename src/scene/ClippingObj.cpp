#include "scene/ClippingObj.h"

#include <cmath>

#include "engine/geometry/collision_helpers.h"
#include "engine/render/debug_draw.h"
#include "objects/Material.h"
#include "scene/BaseSprite.h"
#include "engine/services/Service.h"
#include "scene/services/HiddenObjectView.h"

namespace {

constexpr int kClipStartKind = 8;
constexpr int kClipEndKind = 9;

}  // namespace

ClippingObj::ClippingObj(bool startsRegion) : m_bStartsRegion(startsRegion)
{
    SetClipKind(startsRegion ? kClipStartKind : kClipEndKind);
}

void ClippingObj::Animate(float dt)
{
    UpdateTweens(dt);
}

void ClippingObj::SetClipRect(const hgeVector& position, const hgeVector& size)
{
    m_clipPosition = position;
    m_clipSize = size;
    SetPos(position);
    SetSize(size);
}

void ClippingObj::SetMask(hgeSprite* mask, uint8_t borderAlpha)
{
    m_pMask = mask;
    m_maskBorderAlpha = borderAlpha;
}

void ClippingObj::ScreenRect(float* x, float* y, float* w, float* h) const
{
    const Matrix23& m = GetRenderMatrix();
    *x = m.m[4];
    *y = m.m[5];
    *w = GetWidth() * m.m[0];
    *h = GetHeight() * m.m[3];
    hgeVector scale;
    hgeVector centre;
    if (Service<HiddenObjectView>::Get().SceneZoom(&scale, &centre)) {
        *x = centre.x - (centre.x - *x) * scale.x;
        *y = centre.y - (centre.y - *y) * scale.y;
        *w *= scale.x;
        *h *= scale.y;
    }
    if (*w < 1.0f)
        *w = 1.0f;
    if (*h < 1.0f)
        *h = 1.0f;
}

void ClippingObj::Render(const RenderState& state)
{
    if (!IsVisible())
        return;
    if (m_pMask) {
        const Matrix23 global = GetGlobalTransform();
        const float angle = std::atan2(-global.m[1], global.m[0]);
        if (Material* material = MaterialOf(state))
            material->SetMask(m_bStartsRegion ? m_pMask : nullptr, state.m, &angle, m_maskBorderAlpha);
        return;
    }
    if (!m_bStartsRegion) {
        ClipStack::Pop();
        return;
    }
    float x, y, w, h;
    ScreenRect(&x, &y, &w, &h);
    ClipStack::Push(static_cast<float>(static_cast<int>(x)), static_cast<float>(static_cast<int>(y)),
                    static_cast<float>(static_cast<int>(w)), static_cast<float>(static_cast<int>(h)));
}

bool ClippingObj::ContainsPoint(const hgeVector& point)
{
    if (!m_bStartsRegion)
        return false;
    if (m_pMask)
        return SpriteHitTest(m_pMask, GlobalToLocal(point), false);
    float x, y, w, h;
    ScreenRect(&x, &y, &w, &h);
    return x < point.x && point.x < x + w && y < point.y && point.y < y + h;
}
