// The frame's fixed sequence of updates grows here subsystem by subsystem;
// for now it frees the movies queued for release, reads the two time
// steps, feeds the automatic test, runs the
// hardware cursor (and its click particles), raises the sprite objects'
// recheck request, ages the TrueType glyph pages, completes a finished
// load, hands the frame's character
// and key to the GUI and moves the interface's mouse parallax,
// updates the display tree, the mouse particle force, the released particle
// systems, the screen offset clamp and the sound system.
#include "app/FrameCallback.h"

#include "app/Application.h"
#include "app/HardwareCursors.h"
#include "app/SceneSwitcher.h"
#include "app/Stage.h"
#include "engine/core/hge.h"
#include "gui/core/GuiFrameState.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"
#include "gui/fonts/FontLibrary.h"
#include "gui/fonts/GlyphAtlas.h"
#include "media/CMovieManager.h"
#include "media/CMovieImpl.h"
#include "media/CSoundSystem.h"
#include "media/ParticleSystems.h"
#include "objects/CAnimationLibrary.h"
#include "objects/CEventsManager.h"
#include "scene/CMouseParticleForce.h"
#include "scene/CWorldObject.h"
#include "scene/ScreenScroller.h"
#include "scene/SceneEffects.h"

bool g_sceneReady = true;
bool g_loadingDone = true;
int g_frameCursor = 0;
bool g_cursorVisible = true;
CMovieImpl* g_overlayMovie = nullptr;

bool OnFrame()
{
    if (!g_pHGE) {
        return false;
    }
    const float dtGame = g_pHGE->Timer_GetDelta(0);
    // Movies let go during the last frame are no longer drawn: free them.
    CMovieManager::ReleaseQueued();
    // Whatever cursor this frame wants is asked for again during it, and
    // no button has claimed the mouse or been clicked yet.
    g_frameCursor = 0;
    ResetGuiFrameState();
    // TrueType glyph cells and pages that nobody drew for long are given
    // back.
    FontLibrary::Instance();
    GlyphAtlasRegistry::Update(dtGame);
    // The first sprite world object drawn this frame looks again whether
    // its game's overlay covers it.
    g_spriteObjectFrame.recheck = 1;
    // No movie layer has taken this frame's click yet.
    MovieLayerFrameFlag = false;
    if (FrameHook hook = GetFrameHook()) {
        hook(dtGame);
    }
    // The cursor's step also starts, advances and ends the click particles.
    HardwareCursors::Update(dtGame);
    // Removals queued during the last frame take effect once, here.
    CEventsManager::Update(dtGame);
    if (g_loadingDone) {
        g_sceneReady = true;
    }
    if (g_guiManager && g_sceneReady) {
        // Keys go to the focused element; without one, to the top dialog.
        if (!g_guiManager->GetFocus())
            g_guiManager->SetFocus(g_guiManager->GetTopDialog(true));
        // The typed character and the key code of this frame, to the top
        // dialog or else the current interface's controls.
        g_guiManager->OnChar(g_pHGE->Input_GetChar());
        g_guiManager->OnKey(g_pHGE->Input_GetKey());
        // The interface drifts with the mouse only while nothing blocks it.
        if (g_guiManager->GetBlockingDialogCount() == 0) {
            if (CInterface* current = g_guiManager->GetInterface(g_guiManager->GetCurrentInterface()))
                current->UpdateParallax(dtGame);
        }
    }
    // The display tree, from the root down (the scenes hang below it).
    if (g_rootStage) {
        g_rootStage->Update(dtGame);
    }
    SceneSwitcher::Update(dtGame);
    // The flashlights follow the mouse and keep the cursor hidden.
    g_sceneEffects.Update(dtGame);
    if (g_mouseParticleForce) {
        g_mouseParticleForce->Update(dtGame);
    }
    CAnimationLibrary::Instance().UpdateAll(dtGame);
    // Systems their owners let go run out here and are dropped.
    ParticleSystems::UpdateReleased(dtGame);
    // The scene view may not scroll past the edges of the scene.
    ScreenScroller::Update();
    // Fades, reaping of ended sounds and the next music track.
    CSoundSystem::Update(dtGame);
    return false;
}
