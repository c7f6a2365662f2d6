#include "scene/CSpriteEffectCurveFly.h"

#include <cmath>

#include "engine/geometry/movement_helpers.h"
#include "engine/render/SceneZoom.h"
#include "engine/render/debug_draw.h"
#include "engine/render/hgeSprite.h"
#include "media/ParticleSystems.h"
#include "objects/path_tweens.h"
#include "engine/services/Service.h"
#include "scene/services/ControlCenterLink.h"
#include "scene/services/InventoryView.h"
#include "xml/GameParams.h"

namespace {

constexpr float kCurveFlyPi = 3.14159265359f;
constexpr float kCurveFlyTurn = 2.0f * kCurveFlyPi;
const hgeVector kCurveFlyUp(0.0f, -1.0f);  // screen y grows downwards

// The unit vector of d, or d itself when it has no length.
hgeVector UnitOrRaw(const hgeVector& d)
{
    const float length = d.Length();
    return length != 0.0f ? d * (1.0f / length) : d;
}

}  // namespace

CSpriteEffectCurveFly::CSpriteEffectCurveFly(hgeSprite* sprite, const hgeVector& start, const hgeVector& target,
                                             float radius, const std::string& particleName)
    : CSpriteEffect(sprite), m_start(start), m_current(start), m_fRadius(radius)
{
    InventorySlotInfo scratch;
    m_bHasInventory = Service<InventoryView>::Get().Slot(m_nSlot, &scratch);
    m_target = g_sceneZoom.ScreenToScene(target);

    m_nParticle = ParticleSystems::Create(particleName, false);
    if (m_nParticle >= 0) {
        ParticleSystems::Move(m_nParticle, m_current, true);
        ParticleSystems::Start(m_nParticle);
    }
    // The very first item waits in its flight's end until the toolbar has
    // opened the inventory for it.
    m_bFirstItemHold = g_gameParams.first_inventory_kill && Service<InventoryView>::Get().IsFirstItemPending();
    SetPhase(1);
}

CSpriteEffectCurveFly::~CSpriteEffectCurveFly()
{
    ParticleSystems::Destroy(m_nParticle);
}

void CSpriteEffectCurveFly::SetScale(float scale)
{
    m_fStartScale = scale;
    m_fCurrentScale = scale;
}

void CSpriteEffectCurveFly::SetSlot(int slot, bool fadeInFlight)
{
    m_nSlot = slot;
    m_bFadeInFlight = fadeInFlight;
}

void CSpriteEffectCurveFly::SetPhase(int phase)
{
    m_nPhase = phase;
    switch (phase) {
    case 1: {
        // Start on the circle where the sprite is, on the side that lets it
        // rise first and then swing towards the slot.
        const float half = m_pSprite ? m_pSprite->GetWidth() * 0.5f : 0.0f;
        m_bAngleDecreasing = m_current.x + half >= m_target.x - half;
        if (m_bAngleDecreasing) {
            m_arcCentre = hgeVector(m_current.x - m_fRadius, m_current.y);
            m_fArcAngle = 0.0f;
        } else {
            m_arcCentre = hgeVector(m_current.x + m_fRadius, m_current.y);
            m_fArcAngle = kCurveFlyPi;
        }
        m_fArcSpan = AngleBetween(kCurveFlyUp, m_target - m_current);
        break;
    }
    case 2: {
        m_fSpeed *= 100.0f;
        const hgeVector d = m_target - m_current;
        m_direction = UnitOrRaw(d);
        m_fFlightDistance = d.Length();
        InventorySlotInfo slot;
        if (m_pSprite && Service<InventoryView>::Get().Slot(m_nSlot, &slot)) {
            m_bFitToSlot = true;
            const int w = static_cast<int>(m_pSprite->GetWidth());
            const int h = static_cast<int>(m_pSprite->GetHeight());
            m_fSlotScale = w > h ? slot.width / m_pSprite->GetWidth() : slot.height / m_pSprite->GetHeight();
        }
        break;
    }
    case 3:
        m_pIcon = Service<InventoryView>::Get().ItemIcon(m_srObjectName);
        if (!m_pIcon)
            m_nPhase = 0;
        break;
    default:
        break;
    }
}

void CSpriteEffectCurveFly::Update(float dt)
{
    InventorySlotInfo slot;
    m_bHasInventory = Service<InventoryView>::Get().Slot(m_nSlot, &slot);
    if (m_bHasInventory && m_nSlot >= 0 && m_pSprite) {
        // The strip may scroll or slide while the picture is on its way.
        float hotX = 0.0f, hotY = 0.0f;
        m_pSprite->GetHotSpot(&hotX, &hotY);
        m_target = g_sceneZoom.ScreenToScene(slot.position) -
                   hgeVector(m_pSprite->GetWidth() * 0.5f - hotX, m_pSprite->GetHeight() * 0.5f - hotY);
    }

    if (m_nParticle >= 0) {
        m_fParticleLife -= dt;
        if (m_fParticleLife <= 0.0f) {
            ParticleSystems::ReleaseToGroup(m_nParticle, 1);
            m_nParticle = -1;
        } else {
            ParticleSystems::Update(dt, m_nParticle);
        }
    }

    switch (m_nPhase) {
    case 1:
        UpdateArc(dt);
        break;
    case 2:
        UpdateStraight(dt);
        break;
    case 3:
        if (!MoveTowardsValueDt(m_fAlpha, 0.0f, 450.0f, dt))
            SetPhase(0);
        break;
    default:
        break;
    }
}

void CSpriteEffectCurveFly::UpdateArc(float dt)
{
    m_previous = m_current;
    m_current = m_arcCentre + hgeVector(std::cos(m_fArcAngle), std::sin(m_fArcAngle)) * m_fRadius;
    const hgeVector step = m_current - m_previous;
    if (step.x != 0.0f && step.y != 0.0f) {
        // Leave the arc once the heading has turned past the slot.
        const float heading = AngleBetween(kCurveFlyUp, step);
        if (m_bAngleDecreasing ? heading > m_fArcSpan : heading < m_fArcSpan) {
            SetPhase(2);
            return;
        }
    }
    m_fArcAngle += m_bAngleDecreasing ? -dt * m_fSpeed : dt * m_fSpeed;
    while (m_fArcAngle < 0.0f)
        m_fArcAngle += kCurveFlyTurn;
    while (m_fArcAngle >= kCurveFlyTurn)
        m_fArcAngle -= kCurveFlyTurn;
}

void CSpriteEffectCurveFly::UpdateStraight(float dt)
{
    // A flight that starts on its target has no way to go: it arrives at
    // once instead of dividing by its zero length.
    if (m_fFlightDistance <= 0.0f) {
        m_current = m_target;
        if (m_bFitToSlot)
            m_fCurrentScale = m_fSlotScale;
        if (m_bFadeInFlight)
            m_fAlpha = 0.0f;
        Arrive();
        return;
    }
    const hgeVector d = m_target - m_current;
    const float length = d.Length();
    const float left = length / m_fFlightDistance * 100.0f;  // percent of the way still to go
    if (length != 0.0f)
        m_direction = d * (1.0f / length);
    m_fAddedSpeed = (2.5f * m_fSpeed - m_fSpeed) * (100.0f - left) / 100.0f;
    m_current += m_direction * ((m_fSpeed + m_fAddedSpeed) * dt);
    if (m_bFitToSlot)
        m_fCurrentScale = m_fStartScale - (m_fStartScale - m_fSlotScale) * (100.0f - left) / 100.0f;
    if (m_bFadeInFlight)
        m_fAlpha = left * 2.55f;

    const bool arrivedX = m_direction.x <= 0.0f ? m_target.x >= m_current.x : m_current.x >= m_target.x;
    const bool arrivedY = m_direction.y <= 0.0f ? m_target.y >= m_current.y : m_current.y >= m_target.y;
    if (arrivedX)
        m_current.x = m_target.x;
    if (arrivedY)
        m_current.y = m_target.y;
    if (arrivedX && arrivedY)
        Arrive();
}

void CSpriteEffectCurveFly::Arrive()
{
    ParticleSystems::Destroy(m_nParticle);
    SetPhase(!m_bFadeInFlight && m_nSlot >= 0 && !m_bFirstItemHold ? 3 : 0);
}

void CSpriteEffectCurveFly::DrawAt(float x, float y, float rotation, EffectDrawInfo* info, float scale,
                                   float alpha, bool skipSprite)
{
    (void)x;
    (void)y;
    (void)rotation;
    (void)info;
    (void)scale;
    (void)alpha;
    (void)skipSprite;
    if (Service<ControlCenterLink>::Get().IsToolbarFlagSet() || !m_pSprite)
        return;
    const uint32_t a = static_cast<uint32_t>(static_cast<int>(m_fAlpha)) & 0xFFu;
    const uint32_t color = (a << 24) | (m_pSprite->GetColor() & 0x00FFFFFFu);
    const float w = static_cast<float>(static_cast<int>(m_pSprite->GetWidth()));
    const float h = static_cast<float>(static_cast<int>(m_pSprite->GetHeight()));

    if (m_nParticle >= 0) {
        const hgeVector centre = g_sceneZoom.SceneToScreen(m_current + hgeVector(w * 0.5f, h * 0.5f));
        ParticleSystems::Move(m_nParticle, centre, m_bParticleJump);
        ParticleSystems::Render(m_nParticle, static_cast<int>(m_fAlpha), false);
        m_bParticleJump = false;
    }

    hgeVector at = m_current;
    const float s = m_fCurrentScale;
    if (s != 1.0f) {
        // Shrink about the sprite's centre, whatever its hot spot.
        float hotX = 0.0f, hotY = 0.0f;
        m_pSprite->GetHotSpot(&hotX, &hotY);
        at = hgeVector(m_current.x - hotX + w / 2.0f - w * s / 2.0f + hotX * s,
                       m_current.y - hotY + h / 2.0f - h * s / 2.0f + hotY * s);
    }
    RenderSpriteScaled(m_pSprite, at.x, at.y, 0.0f, s, 0.0f, &color);

    InventorySlotInfo slot;
    if (m_nPhase == 3 && m_pIcon && Service<InventoryView>::Get().Slot(m_nSlot, &slot)) {
        const uint32_t iconAlpha =
            static_cast<uint32_t>(static_cast<int>((255.0f - m_fAlpha) * static_cast<float>(slot.alpha) / 255.0f)) &
            0xFFu;
        const uint32_t iconColor = (iconAlpha << 24) | (m_pIcon->GetColor() & 0x00FFFFFFu);
        const hgeVector iconAt = g_sceneZoom.ScreenToScene(slot.position);
        RenderSpriteScaled(m_pIcon, iconAt.x, iconAt.y, 0.0f, 1.0f, 0.0f, &iconColor);
    }
}
