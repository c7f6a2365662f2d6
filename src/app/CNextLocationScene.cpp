#include "app/CNextLocationScene.h"

#include "app/SceneSwitcher.h"
#include "scene/CWorldObjectRegistry.h"

bool CNextLocationScene::Create(const char* scriptPath)
{
    (void)scriptPath;
    m_fTimer = 0.0f;
    // The last location's objects are gone; the next one lays out its own.
    CWorldObjectRegistry::Clear();
    m_fade.Cancel();
    m_fade.Start(true, false, false, CBlackBlender::kDefaultSpeed);
    return true;
}

void CNextLocationScene::Update(float dt)
{
    m_fade.Update(dt);
    if (m_fTimer >= kPauseSeconds) {
        return;
    }
    // Counted here: the approach helpers would call a second arrived at
    // once, being within a unit of it.
    m_fTimer += dt;
    if (m_fTimer >= kPauseSeconds - 1e-4f) {
        m_fTimer = kPauseSeconds;
        SceneSwitcher::SwitchTo(kNextKind, false);
    }
}

void CNextLocationScene::RenderBack()
{
    m_fade.Render();
}
