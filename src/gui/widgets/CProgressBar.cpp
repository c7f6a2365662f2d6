// The progress bar and its clipped fill.

#include "gui/widgets/CProgressBar.h"

#include <cmath>

#include "engine/render/debug_draw.h"
#include "engine/render/hgeSprite.h"
#include "engine/resources/hgeResourceManager.h"
#include "objects/Material.h"
#include "objects/RenderState.h"

void CProgressBar::CClipProgressIndicator::Render(const RenderState& state, float fraction)
{
    if (fraction <= 0.0f || !m_pSprite || !state.material)
        return;
    const bool clipped = fraction < 1.0f;
    if (clipped) {
        SetClippingXYWH(static_cast<int>(state.m[4]), static_cast<int>(state.m[5]),
                        static_cast<int>(fraction * m_pSprite->GetWidth()), static_cast<int>(m_pSprite->GetHeight()));
    }
    state.material->DrawSprite(m_pSprite, state);
    if (clipped)
        ResetClipping();
}

CProgressBar::CProgressBar()
{
}

CProgressBar::~CProgressBar()
{
}

void CProgressBar::Release()
{
    CBaseGui::Release();
}

bool CProgressBar::Init()
{
    CBaseGui::Init();
    if (!m_pIndicator) {
        const std::string& spriteName = GetParamValue("spt_progress_indicator");
        hgeResourceManager* resources = GetSpriteSource();
        hgeSprite* sprite = resources && !spriteName.empty() ? resources->GetSprite(spriteName.c_str()) : nullptr;
        if (sprite)
            m_pIndicator = std::make_unique<CClipProgressIndicator>(sprite);
    }
    Reset();
    return true;
}

void CProgressBar::Animate(float dt)
{
    CBaseGui::Animate(dt);
    if (!m_bAnimate || m_fShown == m_fTarget)
        return;
    const float step = dt * m_fSpeed;
    const float gap = m_fTarget - m_fShown;
    if (step >= std::fabs(gap))
        m_fShown = m_fTarget;
    else
        m_fShown += gap > 0.0f ? step : -step;
}

void CProgressBar::Render(const RenderState& state)
{
    CBaseGui::Render(state);
    RenderIndicator(state);
}

void CProgressBar::SetProgress(float value, bool immediate)
{
    m_fTarget = value;
    if (immediate)
        m_fShown = value;
}

void CProgressBar::RenderIndicator(const RenderState& state)
{
    if (m_pIndicator)
        m_pIndicator->Render(state, m_bAnimate ? m_fShown : m_fTarget);
}
