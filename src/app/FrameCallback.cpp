// One frame: the per-frame resets, the automatic test, fonts, cursors,
// queued releases and events, the mouse parallax, the Alt+Enter full-screen
// toggle, the display tree; then, once the scene is ready, the keyboard for
// the GUI, the scene switcher and the scene, the particles and sounds, and
// Escape (the first open Escape dialog closes, else the current interface
// decides); last the overlay movie. While a game scene loads only its
// loading screen moves.
#include "app/FrameCallback.h"

#include "app/DebugKeys.h"
#include "app/FpsOverlay.h"

#include "app/Application.h"
#include "app/HardwareCursors.h"
#include "app/SceneSwitcher.h"
#include "app/Stage.h"
#include "app/services/AutoTestSteps.h"
#include "engine/render/CursorSprites.h"
#include "engine/services/Service.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "game/CBaseGame.h"
#include "game/CGameControlCenter.h"
#include "features/CExtraLevelDialogController.h"
#include "features/CExtraContentManager.h"
#include "features/CAchievementManager.h"
#include "features/CAchievementDialogManager.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CXDialog.h"
#include "gui/widgets/CCheckBox.h"
#include "platform/Platform.h"
#include "engine/core/hge.h"
#include "gui/core/GuiFrameState.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"
#include "gui/fonts/FontLibrary.h"
#include "gui/fonts/GlyphAtlas.h"
#include "media/CMovieManager.h"
#include "media/CMovieImpl.h"
#include "media/CSoundSystem.h"
#include "media/MouseState.h"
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
bool g_skipNextEscape = false;

namespace {

// The Escape key's virtual-key code, and Enter and Alt for the full-screen
// toggle.
constexpr int kFrameKeyEscape = 27;
constexpr int kFrameKeyEnter = 13;
constexpr int kFrameKeyAlt = 18;
constexpr int kFrameMenuSlot = 1;
constexpr int kFrameGameSlot = 2;

CBaseGui* FrameControl(int slot, const char* name)
{
    return g_guiManager->GetControl(slot, name);
}

bool FrameVisible(int slot, const char* name)
{
    CBaseGui* control = FrameControl(slot, name);
    return control && control->IsVisible();
}

CXDialog* FrameDialog(int slot, const char* name)
{
    return dynamic_cast<CXDialog*>(FrameControl(slot, name));
}

bool FrameOpen(int slot, const char* name)
{
    CXDialog* dialog = FrameDialog(slot, name);
    return dialog && dialog->IsOpen();
}

// Which Escape dialog counts as open: the first entry whose test holds.
struct FrameEscapeEntry {
    int slot;  // -1: the current interface
    const char* name;
    bool open;  // the dialog's open state, else the visible flag
};

constexpr FrameEscapeEntry kFrameEscapeOpenTable[] = {
    {kFrameMenuSlot, "new_profile_dialog", false},
    {kFrameMenuSlot, "edit_profile_dialog", false},
    {kFrameMenuSlot, "delete_profile_confirm_dialog", false},
    {kFrameMenuSlot, "records", false},
    {kFrameGameSlot, "help_global", false},
    {-1, "exit_dialog", true},
    {-1, "profile_dialog", true},
    {-1, "setting_dialog", true},
    {kFrameGameSlot, "menu_dialog", true},
    {kFrameGameSlot, "CustomDifficlutyDialog", true},
    {kFrameGameSlot, "offer_dialog", true},
    {kFrameMenuSlot, "CustomDifficlutyDialog", false},
    {kFrameMenuSlot, "offer_dialog", true},
    {kFrameMenuSlot, "play_game_confirm_dialog", false},
    {kFrameMenuSlot, "play_game_confirm_dialog_extra", false},
    {kFrameMenuSlot, "ExtraContentOpenedDialog", false},
};

struct FrameEscapeClose {
    int slot;  // -1: the current interface
    const char* name;
    bool open;        // tested by the open state, else by the visible flag
    bool dialogOnly;  // the control must be of the dialog type
    int result;       // passed to Close
};

constexpr FrameEscapeClose kFrameEscapeCloseTable[] = {
    {kFrameMenuSlot, "new_profile_dialog", false, false, 0},
    {kFrameMenuSlot, "edit_profile_dialog", false, false, 0},
    {kFrameMenuSlot, "delete_profile_confirm_dialog", false, false, 0},
    {kFrameMenuSlot, "records", false, false, 0},
    {kFrameGameSlot, "help_global", false, false, 0},
    {-1, "credits_dialog", true, true, 0},
    {-1, "exit_dialog", true, false, 0},
    {kFrameMenuSlot, "profile_dialog", true, false, 0},
    {kFrameGameSlot, "CustomDifficlutyDialog", true, false, 0},
    {kFrameGameSlot, "offer_dialog", true, false, 0},
    {kFrameMenuSlot, "CustomDifficlutyDialog", false, false, 0},
    {kFrameMenuSlot, "offer_dialog", true, false, 1},
    {-1, "setting_dialog", true, true, 0},
    {kFrameGameSlot, "menu_dialog", true, false, 0},
    {kFrameMenuSlot, "play_game_confirm_dialog", true, false, 1},
    {kFrameMenuSlot, "play_game_confirm_dialog_extra", true, false, 1},
    {kFrameMenuSlot, "ExtraContentOpenedDialog", true, false, 1},
};

int FrameSlot(int slot)
{
    return slot == -1 ? g_guiManager->GetCurrentInterface() : slot;
}

}  // namespace

bool AnyEscapeDialogOpen()
{
    if (!g_guiManager) {
        return false;
    }
    if (CXDialog* top = g_guiManager->GetTopDialog(true); top && top->ClosesOnEscape()) {
        return true;
    }
    for (const FrameEscapeEntry& entry : kFrameEscapeOpenTable) {
        const int slot = FrameSlot(entry.slot);
        if (entry.open ? FrameOpen(slot, entry.name) : FrameVisible(slot, entry.name)) {
            return true;
        }
    }
    return false;
}

void CloseEscapeDialog()
{
    if (!g_guiManager) {
        return;
    }
    if (CXDialog* top = g_guiManager->GetTopDialog(true)) {
        top->Close(0);
        return;
    }
    for (const FrameEscapeClose& entry : kFrameEscapeCloseTable) {
        const int slot = FrameSlot(entry.slot);
        CBaseGui* control = FrameControl(slot, entry.name);
        CXDialog* dialog = dynamic_cast<CXDialog*>(control);
        if (!control || (entry.dialogOnly && control->GetKind() != 2)) {
            continue;
        }
        const bool holds = entry.open ? (dialog && dialog->IsOpen()) : control->IsVisible();
        if (holds && dialog) {
            dialog->Close(entry.result);
            return;
        }
    }
}

namespace {

// Alt+Enter with a profile flips full screen; the render callback applies
// it next frame. A shown settings dialog's check box follows.
void FrameToggleFullScreen()
{
    Profile* profile = ProfileManager::GetCurrentProfile();
    if (!profile || !g_pHGE->Input_KeyDown(kFrameKeyEnter) || !g_pHGE->Input_GetKeyState(kFrameKeyAlt)) {
        return;
    }
    profile->settings.full_screen = profile->settings.full_screen ? 0 : 1;
    if (g_guiManager) {
        const int slot = g_guiManager->GetCurrentInterface();
        CBaseGui* dialog = g_guiManager->GetControl(slot, "setting_dialog");
        if (dialog && dialog->IsVisible()) {
            for (const intrusive_ptr<BaseObject>& child : dialog->GetChildren(true)) {
                auto* box = dynamic_cast<CCheckBox*>(child.get());
                if (box && box->HasName("ch_fullscreen") && box->GetKind() == 3) {
                    box->SetChecked(profile->settings.full_screen != 0);
                    break;
                }
            }
        }
    }
    profile->Save();
}

// Escape with no Escape dialog open: what the current interface does.
void FrameHandleEscape()
{
    if (AnyEscapeDialogOpen()) {
        CloseEscapeDialog();
        return;
    }
    const int slot = g_guiManager ? g_guiManager->GetCurrentInterface() : -1;
    switch (slot) {
    case kFrameMenuSlot:
        if (CXDialog* exitDialog = FrameDialog(kFrameMenuSlot, "exit_dialog"); exitDialog && !exitDialog->IsOpen())
            exitDialog->Show();
        break;
    case kFrameGameSlot: {
        CXDialog* menu = FrameDialog(slot, "menu_dialog");
        CBaseGui* dialogs = FrameControl(slot, "dialog_dialogs");
        if (!menu || (dialogs && dialogs->IsVisible(true)))
            break;
        if (GameFlowState == 1 || GameFlowState == 5 || GameFlowState == 6)
            break;
        // The menu never opens over a movie of the game.
        if (CGameControlCenter* center = SceneSwitcher::GetControlCenter(); center && center->IsMoviePlaying())
            break;
        menu->Show();
        break;
    }
    case 3:
        g_guiManager->CloseDialogsExcept(nullptr);
        SceneSwitcher::SwitchTo(1, false);
        break;
    case 4:
    case 5:
        break;
    default:
        // No interface the player could go back through: the quit runs
        // shutdown in order.
        if (g_pHGE)
            g_pHGE->System_Log("Escape with no interface: the game ends");
        platform::PostQuitMessage();
        break;
    }
}

}  // namespace

bool OnFrame()
{
    if (!g_pHGE) {
        return false;
    }
    // Whatever cursor this frame wants is asked for again during it, and
    // no button has claimed the mouse or been clicked yet.
    g_frameCursor = 0;
    ResetGuiFrameState();
    g_cursorVisible = true;
    // No movie layer has taken this frame's click yet.
    MovieLayerFrameFlag = false;
    // The first sprite world object drawn this frame looks again whether
    // its game's overlay covers it.
    g_spriteObjectFrame.recheck = 1;
    // The debug keys first, then the overlay's switches, which share the
    // keys' lock.
    ProcessDebugKeys();
    UpdateFpsOverlay();

    const float dtGame = g_pHGE->Timer_GetDelta(0);
    const float dtReal = g_pHGE->Timer_GetDelta(1);
    Service<AutoTestSteps>::Get().FrameStep(dtGame);
    // TrueType glyph cells and pages that nobody drew for long are given
    // back.
    FontLibrary::Instance();
    GlyphAtlasRegistry::Update(dtGame);
    // The cursor's step also starts, advances and ends the click particles.
    HardwareCursors::Update(dtReal);
    // Movies let go during the last frame are no longer drawn: free them.
    CMovieManager::ReleaseQueued();
    // Removals queued during the last frame take effect once, here.
    CEventsManager::Update(dtGame);
    CExtraContentManager::Update(dtGame);
    if (g_achievementDialogManager)
        g_achievementDialogManager->Update(dtGame);
    if (g_extraLevelDialogController)
        g_extraLevelDialogController->Update(dtGame);
    if (g_guiManager) {
        // The interface drifts with the mouse only while nothing blocks it.
        if (g_guiManager->GetBlockingDialogCount() == 0) {
            if (CInterface* current = g_guiManager->GetInterface(g_guiManager->GetCurrentInterface()))
                current->UpdateParallax(dtGame);
        }
    }
    FrameToggleFullScreen();
    // Keys go to the focused element; without one, to the top dialog.
    if (g_guiManager && !g_guiManager->GetFocus()) {
        g_guiManager->SetFocus(g_guiManager->GetTopDialog(true));
    }
    if (g_loadingDone) {
        g_sceneReady = true;
    }
    CursorSprites::Select(0);
    // The display tree, from the root down (the scenes hang below it).
    if (g_rootStage) {
        g_rootStage->Update(dtGame);
    }
    CAchievementManager::Update(dtGame);
    if (!g_sceneReady) {
        // Only the loading screen moves while a game scene loads.
        SceneSwitcher::UpdateLoading(dtGame);
        return false;
    }
    if (g_guiManager) {
        // The typed character and the key code of this frame, to the top
        // dialog or else the current interface's controls.
        if (const int ch = g_pHGE->Input_GetChar())
            g_guiManager->OnChar(ch);
        if (const int key = g_pHGE->Input_GetKey())
            g_guiManager->OnKey(key);
    }
    GetMouseState().Update();
    SceneSwitcher::Update(dtGame);
    // Games closed during their own frame update die here, after it.
    FlushDeferredGameDeletes();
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

    // Escape is seen even while input is off.
    const bool inputWasOn = g_pHGE->Input_IsEnabled();
    g_pHGE->Input_SetEnabled(true);
    const bool escape = g_pHGE->Input_KeyDown(kFrameKeyEscape);
    g_pHGE->Input_SetEnabled(inputWasOn);
    if (g_skipNextEscape) {
        g_skipNextEscape = false;
    } else if (escape) {
        FrameHandleEscape();
    }

    const float dtReal2 = g_pHGE->Timer_GetDelta(1);
    (void)dtReal;
    if (g_overlayMovie) {
        // Testers end the overlay movie at once with E.
        if (g_debugSwitches.eKey)
            g_overlayMovie->SeekTo(9999.0f);
        g_overlayMovie->Update(dtReal2);
        if (g_overlayMovie->IsFinished()) {
            CMovieManager::Instance().ReleaseMovie(g_overlayMovie);
            g_overlayMovie = nullptr;
        }
    }
    // The M key counts for one frame only.
    g_debugSwitches.mKey = false;
    return false;
}
