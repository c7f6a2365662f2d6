// Sprite effects: display objects that draw one sprite (or two) with a
// time-driven behaviour of their own and say when they are done. World
// objects play them when they are found or change state, the hidden-object
// game flies found objects with them, the inventory makes an item blink.
// The owner keeps the effect, calls Update every frame, draws it (DrawAt
// or the display tree) and drops it once IsFinished answers true.
//
// This file: the base and the scale, triangle and winking effects; the
// scale-and-fade and particle effects are in CScaleFadeEffect.h.
//
// Reference counted display objects; main thread. Times come from the
// engine's frame delta (timer 0) unless an Update argument is used.
#pragma once

#include <cstdint>
#include <string>

#include "engine/geometry/hgeVector.h"
#include "objects/BaseObject.h"

class CBaseGui;
class hgeSprite;

// What DrawAt reports back to its caller.
struct EffectDrawInfo {
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    uint32_t color = 0;
};

class CSpriteEffect : public BaseObject {
public:
    explicit CSpriteEffect(hgeSprite* sprite) : m_pSprite(sprite) {}

    // Draws at the effect's position, unrotated, full size and opacity.
    void Render(const RenderState& state) override;
    void Update(float dt) override { (void)dt; }
    void Animate(float dt) override { (void)dt; }

    // Draws the sprite at (x, y) through the screen transform. A sprite
    // more opaque than the alpha asked for is made that transparent for
    // good.
    virtual void DrawAt(float x, float y, float rotation, EffectDrawInfo* info, float scale, float alpha,
                        bool skipSprite);
    virtual hgeVector GetEffectPosition() const { return m_position; }
    virtual bool IsFinished() const { return true; }

    hgeSprite* GetSprite() const { return m_pSprite; }

    // Owners' bookkeeping: the effects only keep these.
    std::string m_srName;        // the found object's inventory name
    std::string m_srObjectName;
    uint8_t m_ownerFlag = 0;
    hgeVector m_position;
    CBaseGui* m_pTargetElement = nullptr;  // where a flight ends, when set
    int m_nOwnerValue = 1;
    uint8_t m_ownerByte = 0;
    void* m_pOwner = nullptr;

protected:
    hgeSprite* m_pSprite = nullptr;        // not owned
    hgeSprite* m_pSecondSprite = nullptr;  // not owned
};

// Draws the sprite at a percentage of its size about its centre; done
// after its first update.
class CScaleEffect : public CSpriteEffect {
public:
    static constexpr int kFinished = 3;

    CScaleEffect(hgeSprite* sprite, float peakPercent, float speed)
        : CSpriteEffect(sprite), m_fPeak(peakPercent), m_fSpeed(speed)
    {
    }

    void Update(float dt) override;
    void DrawAt(float x, float y, float rotation, EffectDrawInfo* info, float scale, float alpha,
                bool skipSprite) override;
    bool IsFinished() const override { return m_nState == kFinished; }

    int m_nState = 0;
    float m_fPeak;   // kept for the owner
    float m_fSpeed;  // kept for the owner
    float m_fCurrentPercent = 0.0f;
};

// One picture replaced by another: the new one pushes in from the left
// while the old one is squeezed to the right.
class CTriangleScaleEffect : public CSpriteEffect {
public:
    CTriangleScaleEffect(hgeSprite* oldSprite, hgeSprite* newSprite, float speed);

    // Advances by the argument: speed in percent per second (below 0.5
    // counts as 1).
    void Update(float dt) override;
    void DrawAt(float x, float y, float rotation, EffectDrawInfo* info, float scale, float alpha,
                bool skipSprite) override;
    bool IsFinished() const override { return m_bFinished; }

    bool m_bFinished = false;
    float m_fProgress = 0.0f;  // percent
    float m_fSpeed;
};

// Swings the sprite's opacity between two values for as long as its owner
// keeps it; it never asks to be dropped.
class CWinkingEffect : public CSpriteEffect {
public:
    explicit CWinkingEffect(hgeSprite* sprite) : CSpriteEffect(sprite) {}

    void Update(float dt) override;

    float m_fAlphaA = 0.0f;
    float m_fAlphaB = 255.0f;
    float m_fAlpha = 0.0f;
    float m_fSpeed = 0.0f;   // per second
    int m_nDirection = 0;    // 0 towards A, 1 towards B
};
