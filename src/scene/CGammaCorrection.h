// The gamma correction: the brightness setting of the profile, shown
// without touching the display's gamma ramp. One screen-sized quad, drawn
// last in every frame, lays translucent white over the picture above level
// 50 and translucent black below it; the game parameter
// "gamma_correction_limit" caps how strong it gets at the ends.
//
// A singleton created on first use; start-up calls InitInstance, shutdown
// DestroyInstance. While it lives it is the screen gamma the profile's
// settings drive (Service<ScreenGamma>). Main thread (the render callback
// and the loading screen draw it).
#pragma once

#include "engine/core/hge.h"
#include "engine/services/Service.h"
#include "gamedata/services/ScreenGamma.h"

class CGammaCorrection : public ScreenGamma {
public:
    // The instance, created on first use (level 50; its quad has no size
    // until Init).
    static CGammaCorrection* GetInstance();
    // The instance, or null when none exists.
    static CGammaCorrection* FindInstance();
    // GetInstance, then Init.
    static void InitInstance();

    ~CGammaCorrection() override = default;
    // Deletes the instance; the next GetInstance makes a fresh one.
    virtual void DestroyInstance();
    // Draws the quad through the screen transform, unless the level is
    // within 0.001 of 50.
    virtual void Render();
    // The quad covers the logical screen, uncoloured and untextured.
    virtual bool Init();

    // Clamped to 0..100 (not-a-number gives 0); the quad's colour follows.
    void SetLevel(float level) override;
    float GetLevel() const { return m_level; }
    float GetStrength() const { return m_strength; }
    const hgeQuad& GetQuad() const { return m_quad; }

private:
    CGammaCorrection();

    hgeQuad m_quad{};
    float m_level = 50.0f;
    float m_strength = 25.0f;
    ScopedBind<ScreenGamma> m_bind{*this};
};
