// A sprite drawn at a size of its owner's choosing (`BaseHawkSprite`):
// stretched to it, or cropped to it from the texture's corner; and a
// two-picture sprite that blinks between its pictures (`AnimatedSprite`).
// Minigames use both and switch their draw flags and modes themselves.
//
// Reference counted display objects; main thread.
#pragma once

#include "scene/BaseSprite.h"

class BaseHawkSprite : public BaseSprite {
public:
    static constexpr float kUnset = -9999.0f;

    BaseHawkSprite() = default;
    // The draw size starts as the sprite's size (unset without a sprite).
    explicit BaseHawkSprite(hgeSprite* sprite);
    ~BaseHawkSprite() override;

    void Animate(float dt) override;
    void Render(const RenderState& state) override;
    // Update is the plain object's: children only.
    void Update(float dt) override { BaseObject::Update(dt); }

    // The draw width is tweenable through these.
    virtual float GetDrawHeight() const { return m_fDrawHeight; }
    virtual float GetDrawWidth() const { return m_fDrawWidth; }
    virtual void SetDrawHeight(float height) { m_fDrawHeight = height; }
    virtual void SetDrawWidth(float width) { m_fDrawWidth = width; }

    // Its own sprite; the plain sprite's field stays null.
    bool m_bOwnsHawkSprite = false;
    hgeSprite* m_pHawkSprite = nullptr;
    bool m_bDrawEnabled = true;
    float m_fDrawWidth = kUnset;
    float m_fDrawHeight = kUnset;
    // true: the picture is stretched to the draw size; false: the texture
    // is cut to it from (0, 0).
    bool m_bStretch = true;
};

// Blinks: every `period` seconds (strictly more) the two pictures change
// places. The owner sets the second picture and the draw size.
class AnimatedSprite : public BaseHawkSprite {
public:
    explicit AnimatedSprite(hgeSprite* sprite);

    void Animate(float dt) override;

    hgeSprite* m_pSecondSprite = nullptr;
    float m_fElapsed = 0.0f;
    float m_fPeriod = 0.25f;
};
