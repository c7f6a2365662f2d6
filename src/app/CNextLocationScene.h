// The next-location scene (kind 4): a second's pause between two locations,
// or before the first one when the game starts straight into play. The
// picture clears out of black, and after one second the hidden-object
// scene is asked for.
//
// Owned by the scene switcher; main thread.
#pragma once

#include "app/CBaseScene.h"
#include "scene/CBlackBlender.h"

class CNextLocationScene : public CBaseScene {
public:
    static constexpr float kPauseSeconds = 1.0f;
    static constexpr int kNextKind = 3;

    CNextLocationScene() = default;
    ~CNextLocationScene() override = default;

    // Loads nothing: the script path is not used.
    bool Create(const char* scriptPath) override;
    void Update(float dt) override;
    void RenderBack() override;

    float GetTimer() const { return m_fTimer; }
    const CBlackBlender& GetFade() const { return m_fade; }

private:
    CBlackBlender m_fade;
    float m_fTimer = 0.0f;
};
