#include "app/CHidingObjectsScene.h"

#include "app/SceneSwitcher.h"
#include "engine/core/hge.h"
#include "engine/render/CursorSprites.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "media/CSoundSystem.h"
#include "objects/CEventsManager.h"

namespace {

// Sent (group 1, any sender) once the game interface is in place.
constexpr int kHidingInterfaceReadyEvent = 21;

// Until the in-game menu exists, the Menu button of the right menu leads
// straight back to the main menu.
void HidingOnMenuClick(void*, void*)
{
    SceneSwitcher::SwitchTo(1, false);
    CSoundSystem::PlaySound(CBaseGameScene::kMenuSound, false, "CHidingObjectsScene");
}

void HidingOnMenuHover(void*, void*)
{
    CSoundSystem::PlaySound(CBaseGameScene::kMenuRolloverSound, false, "CHidingObjectsScene");
}

}  // namespace

CHidingObjectsScene::~CHidingObjectsScene()
{
    // The control center lets its games go before the scene's stage does.
    center.Release();
}

bool CHidingObjectsScene::Create(const char* scriptPath)
{
    if (!CBaseGameInitializatorScene::Create(scriptPath))
        return false;
    if (g_guiManager)
        g_guiManager->SwitchInterface(kGameSlot);
    CEventsManager::SendEvent(1, kHidingInterfaceReadyEvent, CEventsManager::AnySender);
    // A location that cannot be read leaves the scene up with its
    // interface, and its Menu button still leads back.
    if (center.Init() && !center.Start() && g_pHGE)
        g_pHGE->System_Log("CHidingObjectsScene: the location's first game did not start");
    if (CBaseGui* menu = center.FindGuiElement("ButtonMenu")) {
        CEventsManager::AddListener(0, 1, menu, this, HidingOnMenuClick, true);
        CEventsManager::AddListener(0, 6, menu, this, HidingOnMenuHover, true);
    }
    center.Update(0.0f);
    CursorSprites::Select(0);
    return true;
}

void CHidingObjectsScene::Update(float dt)
{
    if (center.IsMoviePlaying()) {
        if (g_guiManager)
            g_guiManager->UpdateBlackout(GetDialogBackdrop());
    } else {
        CBaseScene::Update(dt);
    }
    center.Update(dt);
}

void CHidingObjectsScene::Release()
{
    if (m_bReleased)
        return;
    m_bReleased = true;
    center.Release();
    CBaseScene::Release();
    // The game interface leaves with the scene: its controls would stay
    // on the stage over the next one otherwise.
    if (g_guiManager && g_guiManager->GetCurrentInterface() == kGameSlot)
        g_guiManager->ReleaseCurrentInterface();
}

bool CHidingObjectsScene::IsGameActive() const
{
    return center.IsGameInteractive();
}
