#include "scene/CSpriteEffect.h"

#include "engine/geometry/movement_helpers.h"
#include "engine/render/debug_draw.h"
#include "engine/render/hgeSprite.h"

void CSpriteEffect::Render(const RenderState& state)
{
    (void)state;
    DrawAt(m_position.x, m_position.y, 0.0f, nullptr, 1.0f, 255.0f, false);
}

void CSpriteEffect::DrawAt(float x, float y, float rotation, EffectDrawInfo* info, float scale, float alpha,
                           bool skipSprite)
{
    (void)skipSprite;
    if (!m_pSprite)
        return;
    const uint32_t limit = static_cast<uint32_t>(static_cast<int>(alpha)) & 0xFFu;
    const uint32_t color = m_pSprite->GetColor();
    if ((color >> 24) > limit)
        m_pSprite->SetColor((color & 0x00FFFFFFu) | (limit << 24));
    RenderSpriteScaled(m_pSprite, x, y, rotation, scale, 0.0f, nullptr);
    if (info) {
        info->x = x;
        info->y = y;
        info->rotation = rotation;
        info->color = m_pSprite->GetColor();
    }
}

// ------------------------------------------------------------ scale --

void CScaleEffect::Update(float dt)
{
    (void)dt;
    m_nState = kFinished;
}

void CScaleEffect::DrawAt(float x, float y, float rotation, EffectDrawInfo* info, float scale, float alpha,
                          bool skipSprite)
{
    (void)scale;
    (void)alpha;
    (void)skipSprite;
    if (!m_pSprite)
        return;
    const float d = m_fCurrentPercent / 100.0f;
    RenderSpriteScaled(m_pSprite, x + m_pSprite->GetWidth() * 0.5f * (1.0f - d),
                       y + m_pSprite->GetHeight() * 0.5f * (1.0f - d), rotation, d, d, nullptr);
    if (info) {
        info->x = x;
        info->y = y;
        info->rotation = rotation;
    }
}

// --------------------------------------------------------- triangle --

CTriangleScaleEffect::CTriangleScaleEffect(hgeSprite* oldSprite, hgeSprite* newSprite, float speed)
    : CSpriteEffect(oldSprite), m_fSpeed(speed)
{
    m_pSecondSprite = newSprite;
}

void CTriangleScaleEffect::Update(float dt)
{
    if (!m_pSprite || !m_pSecondSprite) {
        m_bFinished = true;
        return;
    }
    if (m_bFinished)
        return;
    if (m_fSpeed < 0.5f)
        m_fSpeed = 1.0f;
    m_fProgress += m_fSpeed * dt;
    if (m_fProgress >= 100.0f) {
        m_fProgress = 100.0f;
        m_bFinished = true;
    }
}

void CTriangleScaleEffect::DrawAt(float x, float y, float rotation, EffectDrawInfo* info, float scale, float alpha,
                                  bool skipSprite)
{
    (void)info;
    (void)skipSprite;
    if (!m_pSprite || !m_pSecondSprite)
        return;
    const float p = m_fProgress / 100.0f;
    const uint32_t color = ((static_cast<uint32_t>(static_cast<int>(alpha)) & 0xFFu) << 24) | 0x00FFFFFFu;
    RenderSprite(m_pSprite, x + m_pSprite->GetWidth() * p, y, rotation, scale - p, scale, &color);
    RenderSprite(m_pSecondSprite, x, y, rotation, p + 1.0f - scale, scale, &color);
}

// ---------------------------------------------------------- winking --

void CWinkingEffect::Update(float dt)
{
    (void)dt;
    if (!m_pSprite)
        return;
    if (m_nDirection == 0) {
        if (!ApproachValue(m_fAlpha, m_fAlphaA, m_fSpeed))
            m_nDirection = 1;
    } else if (!ApproachValue(m_fAlpha, m_fAlphaB, m_fSpeed)) {
        m_nDirection = 0;
    }
    const uint32_t alpha = static_cast<uint32_t>(static_cast<int>(m_fAlpha)) & 0xFFu;
    m_pSprite->SetColor((m_pSprite->GetColor() & 0x00FFFFFFu) | (alpha << 24));
}
