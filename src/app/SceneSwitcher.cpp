#include "app/SceneSwitcher.h"

namespace {

int g_currentKind = 0;

}  // namespace

bool SceneSwitcher::SwitchTo(int kind, bool immediate)
{
    (void)immediate;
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
