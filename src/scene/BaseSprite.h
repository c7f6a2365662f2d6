// The plain sprite display objects that scenes, minigames and effects put
// into the display tree beside world objects: a sprite (`BaseSprite`) and a
// stack of sprites drawn under one (`BaseSprites`). The resizable and the
// blinking sprite are in BaseHawkSprite.h.
//
// Reference counted like every display object. A sprite is only deleted
// by an object whose owns-sprite flag is set; otherwise it belongs to its
// resource manager. Main thread.
#pragma once

#include <cstdint>
#include <vector>

#include "objects/BaseObject.h"

class hgeSprite;

class BaseSprite : public BaseObject {
public:
    static constexpr uint32_t kNoColor = 0xFFFFFFFFu;

    BaseSprite() = default;
    ~BaseSprite() override;

    void Update(float dt) override;
    void Animate(float dt) override;
    void Render(const RenderState& state) override;

    // 1 advances the tweens in Animate, 0 in Update.
    void SetTweenMode(int mode) { m_nTweenMode = mode; }
    int GetTweenMode() const { return m_nTweenMode; }

    // The owner assigns these directly.
    uint32_t m_color = kNoColor;  // laid on all four corners when drawn; kNoColor leaves the sprite's own
    bool m_bOwnsSprite = false;
    bool m_bApplyObjectAlpha = false;  // the object's own opacity replaces the state's alpha
    hgeSprite* m_pSprite = nullptr;

protected:
    int m_nTweenMode = 1;
};

// Sprites drawn in list order under the object's own sprite, all with the
// object's opacity. The colour override is not applied.
class BaseSprites : public BaseSprite {
public:
    BaseSprites() = default;

    void Render(const RenderState& state) override;

    std::vector<hgeSprite*> m_sprites;  // not owned
};

// The material of a state, or the default one when the state has none.
class Material;
Material* MaterialOf(const RenderState& state);
