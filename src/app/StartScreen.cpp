#include "app/StartScreen.h"

#include "app/Application.h"
#include "app/Stage.h"

#include "engine/core/hge.h"
#include "engine/geometry/hgeVector.h"
#include "engine/render/SceneZoom.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"
#include "gui/core/CXDialog.h"
#include "gui/widgets/CProgressBar.h"
#include "media/CMovieImpl.h"
#include "objects/CAnimObject.h"
#include "media/CMovieManager.h"
#include "media/CSoundSystem.h"
#include "media/ParticleSystems.h"
#include "scene/SceneEffects.h"

namespace {

bool g_startShown = false;
bool g_menuShown = false;
// The darkening under the menu's dialogs ("Black_For_Dialog").
intrusive_ptr<CAnimObject> g_blackout;

void MakeBlackout()
{
    if (!g_mainResources || !g_rootStage)
        return;
    g_blackout = intrusive_ptr<CAnimObject>(new CAnimObject(g_mainResources));
    if (g_blackout->ShowSpriteNamed(StartScreen::kBlackoutSprite) < 0) {
        g_blackout.reset();
        return;
    }
    float width = 0.0f;
    float height = 0.0f;
    GetDesignSize(&width, &height);
    // The sprite is 8 pixels square; the dialogs set its opacity.
    g_blackout->SetScale(width / 8.0f, height / 8.0f);
    g_blackout->SetOpacity(0);
    g_rootStage->AddChild(g_blackout.get());
}

void DropBlackout()
{
    if (g_blackout)
        g_blackout->RemoveFromParent();
    g_blackout.reset();
}
int g_snowHandle = -1;
CMovieImpl* g_startMovie = nullptr;
// The movie greets the player once a run: coming back to the menu from a
// game does not replay it, and it waits for the first start's name dialog
// (or any other open dialog) to close, so it never lies over their buttons.
bool g_startMovieDue = true;

// An open blocking dialog lies over the start screen's own pictures.
bool StartDialogOpen()
{
    return g_guiManager && g_guiManager->GetBlockingDialogCount() > 0;
}

void DropStartMovie()
{
    if (g_startMovie)
        CMovieManager::Instance().QueueRelease(g_startMovie);
    g_startMovie = nullptr;
}

}  // namespace

bool StartScreen::PlayMovie()
{
    DropStartMovie();
    g_startMovie = CMovieManager::Instance().CreateMovie(kMovie);
    return g_startMovie != nullptr;
}

bool StartScreen::ToggleFlashlight()
{
    CSceneEffect* light = g_sceneEffects.Find(kFlashlight);
    if (!light)
        return false;
    if (light->GetState() == CSceneEffect::kStateAttached)
        g_sceneEffects.Deactivate(light);
    else
        g_sceneEffects.Activate(light);
    return true;
}

bool StartScreen::StepProgress()
{
    auto* bar = g_guiManager ? dynamic_cast<CProgressBar*>(g_guiManager->GetControl(kMenuSlot, kProgressBar)) : nullptr;
    if (!bar)
        return false;
    // Quarters, so the run to each one shows; a full bar starts again.
    const float next = bar->GetTarget() >= 1.0f ? 0.0f : bar->GetTarget() + 0.25f;
    bar->SetProgress(next, next == 0.0f);
    return true;
}

bool StartScreen::ShowMenu(bool show)
{
    CInterface* menu = g_guiManager ? g_guiManager->GetInterface(kMenuSlot) : nullptr;
    if (!menu || menu->m_vControls.empty())
        return false;
    // Showing a control also puts its sub-controls on screen. A closed
    // dialog stays closed: only its own opening shows it.
    for (CBaseGui* control : menu->m_vControls) {
        const auto* dialog = dynamic_cast<CXDialog*>(control);
        if (!control || (show && dialog && dialog->GetState() == CXDialog::kClosed))
            continue;
        control->SetVisible(show);
    }
    g_menuShown = show;
    return true;
}

bool StartScreen::IsMenuShown()
{
    return g_menuShown;
}

BaseObject* StartScreen::GetBlackout()
{
    return g_blackout.get();
}

CMovieImpl* StartScreen::GetMovie()
{
    return g_startMovie;
}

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
    MakeBlackout();
    // The main-menu interface lies over the screen; G lifts it.
    if (g_guiManager) {
        g_guiManager->SwitchInterface(kMenuSlot);
        ShowMenu(true);
    }
}

void StartScreen::Leave()
{
    if (!g_startShown) {
        return;
    }
    g_startShown = false;
    g_menuShown = false;
    if (g_guiManager)
        g_guiManager->ReleaseCurrentInterface();
    DropBlackout();
    DropStartMovie();
    if (CSceneEffect* light = g_sceneEffects.Find(kFlashlight))
        g_sceneEffects.Deactivate(light);
    // Also sets the handle back to -1.
    ParticleSystems::Destroy(g_snowHandle);
}

void StartScreen::Update(float dt)
{
    if (g_startShown && g_snowHandle != -1) {
        ParticleSystems::Update(dt, g_snowHandle);
    }
    if (!g_startShown)
        return;
    if (g_pHGE && g_pHGE->Input_KeyDown(kFlashlightKey))
        ToggleFlashlight();
    if (g_startMovieDue && !StartDialogOpen()) {
        g_startMovieDue = false;
        PlayMovie();
    }
    if (g_pHGE && g_pHGE->Input_KeyDown(kMovieKey) && !StartDialogOpen())
        PlayMovie();
    if (g_pHGE && g_pHGE->Input_KeyDown(kMenuKey))
        ShowMenu(!g_menuShown);
    if (g_pHGE && g_pHGE->Input_KeyDown(kProgressKey))
        StepProgress();
    if (g_startMovie) {
        g_startMovie->Update(dt);
        if (g_startMovie->IsFinished())
            DropStartMovie();
    }
    if (g_guiManager)
        g_guiManager->UpdateBlackout(g_blackout.get());
}

void StartScreen::Render()
{
    // The screen's movie and snow are drawn after the interface: an open
    // dialog hides them instead, so they never cover its texts and buttons.
    if (StartDialogOpen())
        return;
    if (g_startShown && g_startMovie)
        g_startMovie->RenderAt(nullptr, nullptr, nullptr, nullptr);
    if (g_startShown && g_snowHandle != -1) {
        ParticleSystems::Render(g_snowHandle, -1, false);
    }
}

bool StartScreen::IsShown()
{
    return g_startShown;
}

bool StartScreen::IsMovieDue()
{
    return g_startMovieDue;
}

void StartScreen::ResetMovieDue()
{
    g_startMovieDue = true;
}

int StartScreen::GetSnowHandle()
{
    return g_snowHandle;
}
