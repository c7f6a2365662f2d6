// The found-object effects. `CScaleFadeEffect` grows the sprite, pulses it
// and then either fades it out where it stands or flies it (shrinking and
// turning) to a target point or GUI element, with particles under or over
// it and an optional trail. `CParticleEffect` shows the sprite fading while
// a particle system bursts out of its opaque pixels.
//
// Reference counted display objects; main thread. Both destroy their
// particle systems when released or destroyed.
#pragma once

#include <vector>

#include "scene/CSpriteEffect.h"

struct RenderState;
struct StaticText;

class CScaleFadeEffect : public CSpriteEffect {
public:
    enum State {
        kGrow = 0,
        kFlying = 1,
        kFlyingShrinking = 2,
        kPulseDown = 3,
        kPulseUp = 4,
        kFlightStart = 6,
        kFadingOut = 7,
        kParticles = 8,
        kFinished = 9,
    };

    CScaleFadeEffect();
    // A null particle name gives no particles; a null target point keeps
    // the default corner target.
    CScaleFadeEffect(hgeSprite* sprite, float targetScaleFactor, float speed, float reserved, const char* particleName,
                     void* particleOwner, const hgeVector* targetPoint, float pulseAmplitude, float alpha,
                     float particleOffsetX, float particleOffsetY, float maximumSize, float flightSpeed,
                     bool centreOnTarget);
    ~CScaleFadeEffect() override;

    void Update(float dt) override;
    void DrawAt(float x, float y, float rotation, EffectDrawInfo* info, float scale, float alpha,
                bool skipSprite) override;
    bool IsFinished() const override { return m_nState == kFinished; }
    void Release() override;
    // Drawing through a render state; nothing in this class.
    virtual void RenderWithState(const RenderState& state, bool skipSprite);

    // The object's texts travel with the picture.
    void SetStateText(StaticText* text) { m_pMainText = text; }
    void AddTexts(const std::vector<StaticText*>& texts);

    float m_fLingerTime = 0.0f;
    float m_fTargetScale = 150.0f;
    float m_fSpeed = 0.5f;
    float m_fColorAlpha = 1.0f;
    float m_fCurrentScale = 100.0f;
    float m_fReserved = 50.0f;
    uint32_t m_drawColor = 0xFFFFFFFFu;
    float m_fPulseTimer = 0.0f;
    int m_nParticle = -1;
    bool m_bShapedParticles = false;  // the particles come out of the sprite's shape, drawn over it
    hgeVector m_startPosition;
    hgeVector m_targetPoint{-60.0f, 680.0f};
    float m_fFlightSpeed = 3.0f;
    float m_fCurrentFlightSpeed = 0.0f;
    float m_fPulseAmplitude = 10.0f;
    float m_fAlpha = 255.0f;
    hgeVector m_particleOffset;
    float m_fMaximumSize = 999999.0f;
    bool m_bCentreOnTarget = false;
    bool m_bFadeOutAtEnd = false;
    hgeVector m_flightStart;
    float m_fExtraRotation = 0.0f;
    int m_nTrailParticle = -1;  // handed over by the owner
    hgeVector m_trailOffset;
    StaticText* m_pMainText = nullptr;
    std::vector<StaticText*> m_extraTexts;
    int m_nState = kGrow;
};

class CParticleEffect : public CScaleFadeEffect {
public:
    // An empty fade speed text keeps 500 (alpha factor per mille per second).
    CParticleEffect(hgeSprite* sprite, const char* particleName, const hgeVector& offset,
                    const std::string& fadeSpeedText);

    void Update(float dt) override;
    void DrawAt(float x, float y, float rotation, EffectDrawInfo* info, float scale, float alpha,
                bool skipSprite) override;
    void RenderWithState(const RenderState& state, bool skipSprite) override;

    bool m_bJump = false;  // how the particles follow the sprite
    float m_fFadeSpeed = 500.0f;
    float m_fAlphaFactor = 1.0f;
};
