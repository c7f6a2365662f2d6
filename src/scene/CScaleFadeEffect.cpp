#include "scene/CScaleFadeEffect.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/geometry/movement_helpers.h"
#include "engine/render/SceneZoom.h"
#include "engine/render/debug_draw.h"
#include "engine/render/hgeSprite.h"
#include "media/ParticleSystems.h"
#include "objects/Material.h"
#include "scene/BaseSprite.h"
#include "engine/services/Service.h"
#include "scene/services/GuiQueries.h"

namespace {

// Below this distance to its target a flying picture fades with it.
constexpr float kFadeDistance = 200.0f;

uint32_t AlphaByte(float alpha)
{
    return static_cast<uint32_t>(static_cast<int>(alpha)) & 0xFFu;
}

// Approaches value * 100 (or * 1000) to the target and writes it back, for
// the quantities the effects keep in other units than they move them.
bool ApproachScaled(float& value, float factor, float target, float speed)
{
    float v = value * factor;
    const bool moving = ApproachValue(v, target, speed);
    value = v / factor;
    return moving;
}

}  // namespace

// ------------------------------------------------------- scale fade --

CScaleFadeEffect::CScaleFadeEffect() : CSpriteEffect(nullptr)
{
    m_startPosition = m_position;
}

CScaleFadeEffect::CScaleFadeEffect(hgeSprite* sprite, float targetScaleFactor, float speed, float reserved,
                                   const char* particleName, void* particleOwner, const hgeVector* targetPoint,
                                   float pulseAmplitude, float alpha, float particleOffsetX, float particleOffsetY,
                                   float maximumSize, float flightSpeed, bool centreOnTarget)
    : CSpriteEffect(sprite), m_fTargetScale(targetScaleFactor * 100.0f), m_fSpeed(speed), m_fReserved(reserved),
      m_fFlightSpeed(flightSpeed), m_fPulseAmplitude(pulseAmplitude), m_fAlpha(alpha),
      m_particleOffset(particleOffsetX, particleOffsetY), m_fMaximumSize(maximumSize),
      m_bCentreOnTarget(centreOnTarget)
{
    m_pOwner = particleOwner;
    m_startPosition = m_position;
    if (targetPoint)
        m_targetPoint = *targetPoint;
    if (particleName && *particleName) {
        m_nParticle = ParticleSystems::Create(particleName, false);
        ParticleSystems::Start(m_nParticle);
    }
}

CScaleFadeEffect::~CScaleFadeEffect()
{
    ParticleSystems::Destroy(m_nParticle);
}

void CScaleFadeEffect::Release()
{
    ParticleSystems::Destroy(m_nParticle);
}

void CScaleFadeEffect::AddTexts(const std::vector<StaticText*>& texts)
{
    m_extraTexts.insert(m_extraTexts.end(), texts.begin(), texts.end());
}

void CScaleFadeEffect::RenderWithState(const RenderState& state, bool skipSprite)
{
    (void)state;
    (void)skipSprite;
}

void CScaleFadeEffect::Update(float dt)
{
    if (!m_pSprite) {
        m_nState = kFinished;
        return;
    }
    const float s = m_fSpeed;
    if (m_nState != kFlyingShrinking && m_nState != kFadingOut)
        ApproachValue(m_fAlpha, 255.0f, 300.0f);

    switch (m_nState) {
    case kGrow:
        if (!ApproachValue(m_fCurrentScale, m_fTargetScale, s / 3.0f)) {
            m_nState = kPulseDown;
            m_fPulseTimer = m_fTargetScale == 100.0f ? 0.0f : 1.7f;
        }
        break;
    case kPulseDown:
        if (!ApproachValue(m_fCurrentScale, m_fTargetScale - m_fPulseAmplitude, s / 10.0f))
            m_nState = kPulseUp;
        // The end of the pulse wins over its low point in the same step.
        if (!ApproachValue(m_fPulseTimer, 0.0f, 1.0f)) {
            if (m_bFadeOutAtEnd) {
                m_nState = kFadingOut;
            } else {
                m_nState = m_bCentreOnTarget ? kFlightStart : kFlying;
                m_flightStart = m_position;
                m_fCurrentFlightSpeed = m_fFlightSpeed;
                m_fColorAlpha = static_cast<float>(m_pSprite->GetColor() >> 24);
            }
        }
        break;
    case kPulseUp:
        if (!ApproachValue(m_fCurrentScale, m_fTargetScale, s / 10.0f))
            m_nState = kPulseDown;
        ApproachValue(m_fPulseTimer, 0.0f, 1.0f);
        break;
    case kFlying:
        if (!m_bCentreOnTarget)
            ApproachValue(m_fCurrentScale, m_fTargetScale, s / 10.0f);
        break;
    case kFlightStart:
        m_nState = kFlyingShrinking;
        break;
    case kFlyingShrinking: {
        float goal = 100.0f;
        const float side = std::max(m_pSprite->GetWidth(), m_pSprite->GetHeight());
        if (side > m_fMaximumSize)
            goal = m_fMaximumSize / side * 100.0f;
        ApproachScaled(m_fExtraRotation, 100.0f, 183.0f, 150.0f);
        ApproachValue(m_fCurrentScale, goal, 3.0f * s / 10.0f);
        break;
    }
    case kFadingOut:
        if (!ApproachValue(m_fAlpha, 0.0f, 400.0f))
            m_nState = kFinished;
        ApproachValue(m_fCurrentScale, 75.0f, s / 4.5f);
        ApproachScaled(m_fExtraRotation, 100.0f, 172.0f, 50.0f);
        break;
    default:
        break;
    }

    ParticleSystems::Update(dt, m_nParticle);

    if (m_nState == kFinished) {
        m_fLingerTime -= dt;
        if (m_fLingerTime <= 0.0f && m_nParticle != -1)
            ParticleSystems::Destroy(m_nParticle);
    }
}

void CScaleFadeEffect::DrawAt(float x, float y, float rotation, EffectDrawInfo* info, float scale, float alpha,
                              bool skipSprite)
{
    (void)scale;
    (void)alpha;
    if (!m_pSprite)
        return;
    rotation += m_fExtraRotation;
    const float w = m_pSprite->GetWidth();
    const float h = m_pSprite->GetHeight();

    hgeVector target = m_targetPoint;
    hgeVector centre;
    if (m_pTargetElement && Service<GuiQueries>::Get().ElementCentre(m_pTargetElement, &centre))
        target = centre;
    target = g_sceneZoom.ScreenToScene(target);

    if (m_nState != kFlying && m_nState != kFlyingShrinking) {
        m_position = hgeVector(x, y);
        m_startPosition = m_position;
    } else {
        if (m_bCentreOnTarget) {
            target.x -= w * 0.5f;
            target.y -= h * 0.5f;
        }
        const float dx = target.x - m_position.x;
        const float dy = target.y - m_position.y;
        const float distance = std::sqrt(dx * dx + dy * dy);
        if (distance < kFadeDistance)
            m_fAlpha = distance / kFadeDistance * 255.0f;
        if (!MoveTowardsPoint(m_position, target, m_fCurrentFlightSpeed)) {
            if (m_fAlpha >= 255.0f || m_nState == kFlyingShrinking || !m_bFadeOutAtEnd) {
                if (m_nState != kFinished)
                    m_fLingerTime = 3.0f;
                m_fCurrentScale /= 100.0f;
                m_nState = kFinished;
                ParticleSystems::Stop(m_nParticle, false);
            }
        }
    }
    if (m_nState == kFinished)
        ApproachValue(m_fAlpha, 0.0f, 500.0f);

    const float sc = m_fCurrentScale / 100.0f;
    m_drawColor = (AlphaByte(m_fAlpha) << 24) | (m_pSprite->GetColor() & 0x00FFFFFFu);
    float cornerX = x + w * 0.5f * (1.0f - sc);
    float cornerY = y + h * 0.5f * (1.0f - sc);
    const int particleAlpha = static_cast<int>(AlphaByte(m_fAlpha));
    const hgeVector particlePoint =
        g_sceneZoom.SceneToScreen(hgeVector(cornerX + w * 0.5f * sc, cornerY + h * 0.5f * sc));

    if (m_nParticle != -1 && !m_bShapedParticles) {
        ParticleSystems::Move(m_nParticle, particlePoint + m_particleOffset, false);
        ParticleSystems::Render(m_nParticle, particleAlpha, false);
    }

    if (m_nState != kFinished) {
        float hotX = 0.0f;
        float hotY = 0.0f;
        m_pSprite->GetHotSpot(&hotX, &hotY);
        if (hotX == 0.0f && hotY == 0.0f) {
            // Turned about its centre for this draw only.
            m_pSprite->SetHotSpot(w * 0.5f, h * 0.5f);
            cornerX += w * 0.5f * sc;
            cornerY += h * 0.5f * sc;
        }
        if (!skipSprite)
            RenderSpriteScaled(m_pSprite, cornerX, cornerY, rotation, sc, sc, &m_drawColor);
        m_pSprite->SetHotSpot(hotX, hotY);
        if (m_nTrailParticle != -1) {
            const hgeVector trail(cornerX + w * 0.5f * (1.0f - sc) + m_trailOffset.x * sc,
                                  cornerY + h * 0.5f * (1.0f - sc) + m_trailOffset.y * sc);
            ParticleSystems::Move(m_nTrailParticle, trail, true);
            ParticleSystems::SetScale(m_nTrailParticle, sc);
            ParticleSystems::Render(m_nTrailParticle, particleAlpha, true);
        }
    }

    if (m_nParticle != -1 && m_bShapedParticles) {
        ParticleSystems::SetScale(m_nParticle, sc);
        ParticleSystems::Move(m_nParticle, particlePoint + m_particleOffset, false);
        ParticleSystems::Render(m_nParticle, particleAlpha, false);
    }

    if (info) {
        info->x = cornerX;
        info->y = cornerY;
        info->rotation = rotation;
    }
}

// --------------------------------------------------------- particle --

CParticleEffect::CParticleEffect(hgeSprite* sprite, const char* particleName, const hgeVector& offset,
                                 const std::string& fadeSpeedText)
{
    m_pSprite = sprite;
    m_nState = kParticles;
    m_nParticle = ParticleSystems::Create(particleName ? particleName : "", false);
    m_particleOffset = offset;
    // Particles come out of the sprite's opaque pixels.
    ParticleSystems::SetEmitterImage(m_nParticle, sprite);
    ParticleSystems::Start(m_nParticle);
    if (sprite) {
        m_particleOffset.x += sprite->GetWidth() * 0.5f;
        m_particleOffset.y += sprite->GetHeight() * 0.5f;
    }
    if (!fadeSpeedText.empty())
        m_fFadeSpeed = static_cast<float>(std::atoi(fadeSpeedText.c_str()));
}

void CParticleEffect::Update(float dt)
{
    if (!m_pSprite) {
        m_nState = kFinished;
        return;
    }
    float permille = m_fAlphaFactor * 1000.0f;
    ApproachValue(permille, 0.0f, m_fFadeSpeed, dt);
    m_fAlphaFactor = permille / 1000.0f;
    if (!ParticleSystems::IsAlive(m_nParticle) && m_fAlphaFactor == 0.0f) {
        m_pSprite = nullptr;
        m_nState = kFinished;
    }
    ParticleSystems::Update(dt, m_nParticle);
}

void CParticleEffect::DrawAt(float x, float y, float rotation, EffectDrawInfo* info, float scale, float alpha,
                             bool skipSprite)
{
    (void)info;
    const uint32_t color = (AlphaByte(alpha) << 24) | 0x00FFFFFFu;
    if (!skipSprite && m_pSprite)
        RenderSprite(m_pSprite, x, y, rotation, scale, scale, &color);
    if (m_nParticle != -1) {
        ParticleSystems::Move(m_nParticle, hgeVector(x + m_particleOffset.x, y + m_particleOffset.y), m_bJump);
        ParticleSystems::Render(m_nParticle, static_cast<int>(AlphaByte(alpha)), false);
    }
}

void CParticleEffect::RenderWithState(const RenderState& state, bool skipSprite)
{
    if (!m_pSprite)
        return;
    if (!skipSprite) {
        RenderState s = state;
        s.alpha = static_cast<uint8_t>(static_cast<int>(static_cast<float>(state.alpha) * m_fAlphaFactor));
        if (Material* material = MaterialOf(s))
            material->DrawSprite(m_pSprite, s);
    }
    if (m_nParticle != -1) {
        RenderState s = state;
        s.m[4] += s.m[0] * m_particleOffset.x + s.m[2] * m_particleOffset.y;
        s.m[5] += s.m[1] * m_particleOffset.x + s.m[3] * m_particleOffset.y;
        ParticleSystems::RenderAt(m_nParticle, s);
    }
}
