#include "app/SceneSwitcher.h"

#include "objects/CEventsManager.h"

namespace {

int g_currentKind = 0;

}  // namespace

bool SceneSwitcher::SwitchTo(int kind, bool immediate)
{
    (void)immediate;
    if (kind >= 1 && kind <= 4) {
        // Creating a scene: the old scene is gone, so none of its listeners
        // may be called any more; the new scene registers its own.
        CEventsManager::ClearSceneListeners();
    }
    g_currentKind = kind;
    return true;
}

int SceneSwitcher::GetCurrentKind()
{
    return g_currentKind;
}

void SceneSwitcher::Update(float dt)
{
    (void)dt;
}

void SceneSwitcher::ReleaseCurrentScene()
{
    g_currentKind = 0;
}

void SceneSwitcher::OnDeviceLost()
{
}

void SceneSwitcher::OnDeviceRestored()
{
}

void SceneSwitcher::DeleteLoadingThread()
{
}

void SceneSwitcher::RenderLoading()
{
}

void SceneSwitcher::RenderBack()
{
}

void SceneSwitcher::RenderMiddle()
{
}

CGameControlCenter* SceneSwitcher::GetControlCenter()
{
    return nullptr;
}
