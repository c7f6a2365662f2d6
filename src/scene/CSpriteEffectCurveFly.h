// The flight of a found object's picture into its inventory slot: the
// sprite swings up on a circular arc until it faces the slot, flies
// straight in while it speeds up and shrinks to the slot's size, and fades
// into the item's inventory icon. Sprite world objects start it when found
// objects fly; the hidden-object game keeps it with its other effects.
//
// Phases: 1 arc, 2 straight, 3 fade into the slot, 0 done. Positions are
// scene coordinates. The inventory strip, the toolbar flag, the profile's
// first-item hold and the item icon come from the InventoryView and
// ControlCenterLink services; without an inventory on screen the flight
// keeps the target it was given.
//
// Reference counted display object; main thread.
#pragma once

#include <string>

#include "scene/CSpriteEffect.h"

class CSpriteEffectCurveFly : public CSpriteEffect {
public:
    // `target` is in screen coordinates; `radius` is the arc's.
    CSpriteEffectCurveFly(hgeSprite* sprite, const hgeVector& start, const hgeVector& target, float radius,
                          const std::string& particleName);
    ~CSpriteEffectCurveFly() override;

    void Update(float dt) override;
    // Draws at the flight's own position; the arguments are not used.
    void DrawAt(float x, float y, float rotation, EffectDrawInfo* info, float scale, float alpha,
                bool skipSprite) override;
    hgeVector GetEffectPosition() const override { return m_current; }
    bool IsFinished() const override { return m_nPhase == 0; }

    void SetScale(float scale);
    void SetTarget(const hgeVector& target) { m_target = target; }
    void SetSpeed(float speed) { m_fSpeed = speed; }
    void SetSlot(int slot, bool fadeInFlight);
    void SetPhase(int phase);

    int GetPhase() const { return m_nPhase; }
    const hgeVector& GetTarget() const { return m_target; }
    float GetCurrentScale() const { return m_fCurrentScale; }
    float GetFlightAlpha() const { return m_fAlpha; }
    int GetParticleHandle() const { return m_nParticle; }

private:
    void UpdateArc(float dt);
    void UpdateStraight(float dt);
    void Arrive();

    hgeVector m_start;
    hgeVector m_current;
    hgeVector m_target;
    float m_fRadius;
    float m_fSpeed = 5.0f;  // radians per second on the arc, then pixels per second
    float m_fAddedSpeed = 0.0f;
    int m_nPhase = 0;
    bool m_bFadeInFlight = false;
    int m_nSlot = -1;
    float m_fAlpha = 255.0f;
    int m_nParticle = -1;
    float m_fParticleLife = 3.0f;
    hgeSprite* m_pIcon = nullptr;  // not owned
    bool m_bHasInventory = false;
    bool m_bAngleDecreasing = false;
    hgeVector m_arcCentre;
    float m_fArcAngle = 0.0f;
    hgeVector m_previous;
    float m_fArcSpan = 0.0f;
    hgeVector m_direction;
    bool m_bFirstItemHold = false;
    bool m_bFitToSlot = false;
    float m_fStartScale = 1.0f;
    float m_fCurrentScale = 1.0f;
    float m_fSlotScale = 1.0f;
    float m_fFlightDistance = 0.0f;
    bool m_bParticleJump = true;  // the first particle move jumps, later ones trail
};
