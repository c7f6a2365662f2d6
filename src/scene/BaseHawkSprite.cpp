#include "scene/BaseHawkSprite.h"

#include <utility>

#include "engine/render/hgeSprite.h"
#include "objects/Material.h"

namespace {

// The state's matrix so that the material, which draws the sprite's
// texture rectangle about its hot spot, draws it sx by sy times as large
// with the hot spot where it was: corner p lands on M (S p - hot).
void StretchAboutHotSpot(RenderState& s, float sx, float sy, float hotX, float hotY)
{
    const float tx = (sx - 1.0f) * hotX;
    const float ty = (sy - 1.0f) * hotY;
    const float a = s.m[0], b = s.m[1], c = s.m[2], d = s.m[3];
    s.m[4] += a * tx + c * ty;
    s.m[5] += b * tx + d * ty;
    s.m[0] = a * sx;
    s.m[1] = b * sx;
    s.m[2] = c * sy;
    s.m[3] = d * sy;
}

}  // namespace

BaseHawkSprite::BaseHawkSprite(hgeSprite* sprite) : m_pHawkSprite(sprite)
{
    if (sprite) {
        m_fDrawWidth = sprite->GetWidth();
        m_fDrawHeight = sprite->GetHeight();
    }
}

BaseHawkSprite::~BaseHawkSprite()
{
    if (m_bOwnsHawkSprite)
        delete m_pHawkSprite;
}

void BaseHawkSprite::Animate(float dt)
{
    UpdateTweens(dt);
}

void BaseHawkSprite::Render(const RenderState& state)
{
    hgeSprite* sprite = m_pHawkSprite;
    if (!sprite || !m_bDrawEnabled)
        return;
    RenderState s = state;
    s.SetMatrix(GetRenderMatrix());
    Material* material = MaterialOf(s);
    if (!material)
        return;
    const float savedW = sprite->GetWidth();
    const float savedH = sprite->GetHeight();

    if (m_bStretch) {
        const float w = m_fDrawWidth != kUnset ? m_fDrawWidth : savedW;
        const float h = m_fDrawHeight != kUnset ? m_fDrawHeight : savedH;
        float hotX = 0.0f;
        float hotY = 0.0f;
        sprite->GetHotSpot(&hotX, &hotY);
        if (savedW != 0.0f && savedH != 0.0f)
            StretchAboutHotSpot(s, w / savedW, h / savedH, hotX, hotY);
        material->DrawSprite(sprite, s);
        return;
    }

    if (m_fDrawWidth != kUnset && m_fDrawHeight != kUnset)
        sprite->SetTextureRect(0.0f, 0.0f, m_fDrawWidth, m_fDrawHeight, true);
    material->DrawSprite(sprite, s);
    // Afterwards the rectangle always starts at the texture's corner.
    sprite->SetTextureRect(0.0f, 0.0f, savedW, savedH, true);
}

AnimatedSprite::AnimatedSprite(hgeSprite* sprite) : BaseHawkSprite(sprite), m_pSecondSprite(sprite)
{
}

void AnimatedSprite::Animate(float dt)
{
    UpdateTweens(dt);
    if (!m_pSecondSprite)
        return;
    m_fElapsed += dt;
    if (m_fElapsed > m_fPeriod) {
        std::swap(m_pHawkSprite, m_pSecondSprite);
        m_fElapsed = 0.0f;
    }
}
