#include "app/StartScreen.h"

#include "app/StartRoom.h"

#include "media/CSoundSystem.h"
#include "engine/geometry/hgeVector.h"
#include "engine/render/SceneZoom.h"
#include "media/ParticleSystems.h"

namespace {

bool g_startShown = false;
int g_snowHandle = -1;

}  // namespace

void StartScreen::Enter()
{
    if (g_startShown) {
        return;
    }
    g_startShown = true;
    CSoundSystem::PlayMusic(kMusic, 0.0f, true, false, false);
    // The snow is a screen effect: every player sees it, whatever the
    // difficulty.
    g_snowHandle = ParticleSystems::Create(kSnow, true);
    if (g_snowHandle != -1) {
        // The effect spreads its flakes to either side of its position: in
        // the middle, just above the top edge, it covers the screen.
        float width = 0.0f;
        GetDesignSize(&width, nullptr);
        ParticleSystems::Start(g_snowHandle);
        // Moved once it runs, with the flakes already falling.
        ParticleSystems::Move(g_snowHandle, hgeVector(width * 0.5f, -10.0f), true);
    }
    StartRoom::Open();
}

void StartScreen::Leave()
{
    if (!g_startShown) {
        return;
    }
    g_startShown = false;
    StartRoom::Close();
    // Also sets the handle back to -1.
    ParticleSystems::Destroy(g_snowHandle);
}

void StartScreen::Update(float dt)
{
    if (g_startShown && g_snowHandle != -1) {
        ParticleSystems::Update(dt, g_snowHandle);
    }
    if (g_startShown)
        StartRoom::Update(dt);
}

void StartScreen::Render()
{
    if (g_startShown)
        StartRoom::Render();
    if (g_startShown && g_snowHandle != -1) {
        ParticleSystems::Render(g_snowHandle, -1, false);
    }
}

bool StartScreen::IsShown()
{
    return g_startShown;
}

int StartScreen::GetSnowHandle()
{
    return g_snowHandle;
}
