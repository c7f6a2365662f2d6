#include "app/SceneSwitcher.h"

#include "app/StartScreen.h"
#include "gamedata/StaticTextBox.h"
#include "objects/CAnimationLibrary.h"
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
        CAnimationLibrary::Instance().ClearSelfRunning();
        // The layout editor's text belonged to the old scene.
        SetEditedTextBox(nullptr);
    }
    if (kind != 1) {
        StartScreen::Leave();
    }
    g_currentKind = kind;
    // Until the main menu exists, its kind shows the start screen.
    if (kind == 1) {
        StartScreen::Enter();
    }
    return true;
}

int SceneSwitcher::GetCurrentKind()
{
    return g_currentKind;
}

void SceneSwitcher::Update(float dt)
{
    StartScreen::Update(dt);
}

void SceneSwitcher::ReleaseCurrentScene()
{
    StartScreen::Leave();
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
    StartScreen::Render();
}

CGameControlCenter* SceneSwitcher::GetControlCenter()
{
    return nullptr;
}
