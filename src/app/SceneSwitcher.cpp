#include "app/SceneSwitcher.h"

#include <cstdio>
#include <memory>
#include <string>

#include "app/CAuthorizeScene.h"
#include "app/CBaseGameScene.h"
#include "app/CBaseScene.h"
#include "app/CHidingObjectsScene.h"
#include "app/CNextLocationScene.h"
#include "engine/core/CommandLine.h"
#include "debug/SavePoints.h"
#include "engine/core/hge.h"
#include "engine/render/debug_draw.h"
#include "features/CExtraContentManager.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gamedata/StaticTextBox.h"
#include "gui/core/CGuiManager.h"
#include "gui/widgets/CControlSlideButton.h"
#include "gui/widgets/PopupDialogs.h"
#include "objects/CAnimationLibrary.h"
#include "objects/CEventsManager.h"
#include "scene/BaseStage.h"
#include "xml/GameParams.h"
#include "xml/StaticText.h"

namespace {

struct SwitcherSceneFiles {
    const char* animations;
    const char* particles;
    const char* movies;
    const char* script;
};

// By kind, 1 to 4; an empty path loads nothing.
constexpr SwitcherSceneFiles kSwitcherSceneFiles[] = {
    {"Data/Scripts/Scenes/AuthorizeAnim.xml", "Data/Scripts/Scenes/AuthorizeParticles.xml",
     "Data/Scripts/Scenes/AuthorizeMovies.xml", "Data/Scripts/Scenes/AuthorizeScene.res"},
    {"", "", "", "Data/Scripts/Scenes/BaseGameScene.res"},
    {"Data/Scripts/Scenes/HidingAnim.xml", "", "", "Data/Scripts/Scenes/HidingObjectsScene.res"},
    {"", "", "", "Data/Scripts/Scenes/SplashScene.res"},
};

std::unique_ptr<CBaseScene> g_switcherScene;
int g_switcherKind = 0;
int g_switcherPending = 0;
int g_switcherState = 0;
float g_switcherFade = 0.0f;

std::unique_ptr<CBaseScene> SwitcherMakeScene(int kind)
{
    switch (kind) {
    case 1:
        return std::make_unique<CAuthorizeScene>();
    case 2:
        return std::make_unique<CBaseGameScene>();
    case 3:
        return std::make_unique<CHidingObjectsScene>();
    case 4:
        return std::make_unique<CNextLocationScene>();
    default:
        return nullptr;
    }
}

// Virtual-key codes of the testers' keys.
constexpr int kSwitcherKeyF10 = 121;
constexpr int kSwitcherKeyF12 = 123;
constexpr int kSwitcherKeyU = 'U';
constexpr int kSwitcherKeyX = 'X';
constexpr int kSwitcherKeyZ = 'Z';

// Either profile dialog being typed into keeps the letter keys for it.
bool SwitcherProfileDialogShown()
{
    if (!g_guiManager)
        return false;
    for (const char* name : {"new_profile_dialog", "edit_profile_dialog"}) {
        if (CBaseGui* dialog = g_guiManager->GetControl(g_guiManager->GetCurrentInterface(), name); dialog && dialog->IsVisible())
            return true;
    }
    return false;
}

// The testers' keys of a running scene. The pets key waits for the pets
// dialog.
void SwitcherDebugKeys()
{
    if (!g_pHGE)
        return;
    if (g_pHGE->Input_KeyDown(kSwitcherKeyF12)) {
        if (Profile* profile = ProfileManager::GetCurrentProfile()) {
            // A hundred of every counted resource; the progress announces
            // each one.
            char text[256];
            for (const CBuyResource& resource : g_gameParams.resource_count) {
                std::snprintf(text, sizeof text, "%s : %d", resource.name.c_str(), 100);
                profile->GetProgress().AddResources(text, 0);
            }
        }
    }
    // No hidden-object game runs yet, so none holds inventory items.
    if (g_pHGE->Input_KeyDown(kSwitcherKeyU) && !SwitcherProfileDialogShown()) {
        AppendProfileLog("CHEAT button HGEK_U used");
        for (int id = 0; CExtraContentManager::FindItem(0, id); ++id)
            CExtraContentManager::UnlockItem(0, id);
        CExtraContentManager::Refresh();
    }
    const bool menuFree = SceneSwitcher::GetCurrentKind() == 1 && (!g_guiManager || g_guiManager->GetBlockingDialogCount() == 0);
    if (menuFree && g_pHGE->Input_KeyDown(kSwitcherKeyZ))
        SavePoints::SelectPrevious();
    if (menuFree && g_pHGE->Input_KeyDown(kSwitcherKeyX) && !g_pHGE->Input_GetKeyState(kSwitcherKeyZ))
        SavePoints::SelectNext();
    if (g_pHGE->Input_KeyDown(kSwitcherKeyF10))
        g_debugOverlaySwitch = !g_debugOverlaySwitch;
}

void SwitcherDestroyCurrent()
{
    if (g_switcherScene) {
        g_switcherScene->Release();
        g_switcherScene.reset();
    }
}

}  // namespace

CBaseScene* SceneSwitcher::SwitchTo(int kind, bool immediate)
{
    ScreenBackground::ClearFrames();
    g_switcherPending = kind;
    if (immediate) {
        CreateScene();
        return g_switcherScene.get();
    }
    g_switcherState = 2;
    g_switcherFade = 0.0f;
    return nullptr;
}

void SceneSwitcher::CreateScene()
{
    const int kind = g_switcherPending;
    std::unique_ptr<CBaseScene> scene = SwitcherMakeScene(kind);
    const bool made = scene != nullptr;
    bool created = false;
    if (made) {
        SwitcherDestroyCurrent();
        // Nothing of the old scene may be called any more; the new scene
        // registers its own listeners. Removals still queued belonged to
        // the old scene's time and are forgotten with it.
        CEventsManager::ClearSceneListeners();
        CAnimationLibrary::Instance().ClearSelfRunning();
        // The layout editor's text belonged to the old scene.
        SetEditedTextBox(nullptr);

        const SwitcherSceneFiles& files = kSwitcherSceneFiles[kind - 1];
        scene->LoadAnimations(files.animations);
        scene->LoadParticles(files.particles);
        scene->LoadMovies(files.movies);
        g_switcherKind = kind;
        g_switcherScene = std::move(scene);
        created = g_switcherScene->Create(files.script);
        if (!created) {
            SwitcherDestroyCurrent();
        }
    }
    // A kind that makes no scene still counts as switched to.
    if (created || !made) {
        if (Profile* profile = ProfileManager::GetCurrentProfile()) {
            profile->StoreCurrentScene(kind);
        }
        // Listeners that wait for a scene (the slide buttons' start
        // positions) hear which one came.
        CEventsManager::PushArgument(std::to_string(kind));
        CEventsManager::SendEvent(kSceneCreatedGroup, CControlSlideButton::kSceneCreatedEvent,
                                  CEventsManager::AnySender);
    }
    if (PopupDialogs* popups = GetPopupDialogs()) {
        popups->Hide();
    }
}

int SceneSwitcher::GetCurrentKind()
{
    return g_switcherKind;
}

int SceneSwitcher::GetPendingKind()
{
    return g_switcherPending;
}

int SceneSwitcher::GetState()
{
    return g_switcherState;
}

CBaseScene* SceneSwitcher::GetCurrentScene()
{
    return g_switcherScene.get();
}

void SceneSwitcher::Update(float dt)
{
    if (g_switcherState == 1) {
        CreateScene();
        g_switcherState = 0;
        return;
    }
    if (g_switcherState == 2) {
        // Counted here rather than by the approach helpers, which would
        // call half a unit arrived at once.
        g_switcherFade += dt;
        if (g_switcherFade >= kFadeSeconds - 1e-4f) {
            g_switcherFade = kFadeSeconds;
            g_switcherState = 1;
        }
        return;
    }
    if (g_appFlags.debug)
        SwitcherDebugKeys();
    if (g_switcherScene) {
        g_switcherScene->Update(dt);
    }
}

void SceneSwitcher::UpdateLoading(float dt)
{
    if (g_switcherScene) {
        g_switcherScene->UpdateLoading(dt);
    }
}

void SceneSwitcher::Release()
{
    if (g_switcherScene) {
        g_switcherScene->Release();
    }
}

void SceneSwitcher::ReleaseCurrentScene()
{
    // Whatever follows is no menu: the stand-in lets its screen go.
    g_switcherPending = 0;
    g_switcherState = 0;
    SwitcherDestroyCurrent();
    g_switcherKind = 0;
}

void SceneSwitcher::OnDeviceLost()
{
    if (g_switcherScene) {
        g_switcherScene->OnDeviceLost();
    }
}

void SceneSwitcher::OnDeviceRestored()
{
    if (g_switcherScene) {
        g_switcherScene->OnDeviceRestored();
    }
}

void SceneSwitcher::DeleteLoadingThread()
{
}

void SceneSwitcher::RenderLoading()
{
    if (g_switcherScene) {
        g_switcherScene->RenderLoading();
    }
}

void SceneSwitcher::RenderBack()
{
    if (g_switcherScene) {
        g_switcherScene->RenderBack();
    }
}

void SceneSwitcher::RenderMiddle()
{
    if (g_switcherScene) {
        g_switcherScene->RenderMiddle();
    }
}

void SceneSwitcher::RenderFront()
{
    if (g_switcherScene) {
        g_switcherScene->RenderFront();
    }
}

CGameControlCenter* SceneSwitcher::GetControlCenter()
{
    // Only the hidden-object scene holds one.
    auto* scene = g_switcherKind == 3 ? dynamic_cast<CHidingObjectsScene*>(g_switcherScene.get()) : nullptr;
    return scene ? &scene->center : nullptr;
}

BaseObject* SceneSwitcher::GetSceneRoot()
{
    if (!g_switcherScene || !g_switcherScene->GetStage()) {
        return nullptr;
    }
    BaseStage* stage = g_switcherScene->GetStage();
    stage->AddRef();
    return stage;
}
