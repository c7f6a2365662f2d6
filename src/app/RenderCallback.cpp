#include "app/RenderCallback.h"

#include <cstdio>

#include "app/Application.h"
#include "engine/core/CommandLine.h"
#include "app/FrameCallback.h"
#include "app/HardwareCursors.h"
#include "app/LogicalScreen.h"
#include "engine/render/RenderTargetList.h"
#include "app/SceneSwitcher.h"
#include "app/Stage.h"
#include "app/services/AutoTestSteps.h"
#include "debug/CCheatManager.h"
#include "engine/render/CursorSprites.h"
#include "engine/services/Service.h"
#include "engine/render/debug_draw.h"
#include "engine/core/hge.h"
#include "engine/geometry/hgeVector.h"
#include "features/GlobalMapData.h"
#include "game/CBaseGame.h"
#include "game/CGameControlCenter.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "engine/render/SceneZoom.h"
#include "media/CMovieImpl.h"
#include "objects/CAnimationLibrary.h"
#include "objects/BaseObject.h"
#include "objects/RenderState.h"
#include "platform/Platform.h"
#include "scene/CBlackBlender.h"
#include "scene/CGammaCorrection.h"

bool g_screenshotRequest = false;
bool g_snapshotMarkerRequest = false;
bool g_frameCaptureSwitch = false;

namespace {

constexpr int kStandardArrow = 32512;
constexpr int kKeyP = 80;
constexpr uint32_t kMarkerOutline = 0xFF000000;
constexpr uint32_t kMarkerFill = 0xFFFF0000;

// The save-screen capture's target while the nested frame draws into it.
RenderTargetEntry* g_captureTarget = nullptr;
// The pointer visibility last applied to the system.
bool g_lastCursorVisible = true;


void DrawLetterbox()
{
    const ScreenLayout& layout = GetScreenLayout();
    DrawRect(layout.bar1.x1, layout.bar1.y1, layout.bar1.x2, layout.bar1.y2, kLetterboxColor);
    DrawRect(layout.bar2.x1, layout.bar2.y1, layout.bar2.x2, layout.bar2.y2, kLetterboxColor);
}

void WriteScreenshot(HGE* hge)
{
    platform::CreateFolders("ScreenShots");
    char name[64];
    std::snprintf(name, sizeof name, "ScreenShots//%d.jpg", static_cast<int>(platform::GetTicks()));
    hge->Gfx_GrabSurface(name);
}

// Draws the frame into the "screen_save_rt" target through a nested call;
// the root stage writes the picture there.
void CaptureSaveScreen(HGE* hge)
{
    RenderTargetEntry* entry = RenderTargetList::GetOrCreate(
        "screen_save_rt", hge->System_GetStateInt(HGE_SCREENWIDTH), hge->System_GetStateInt(HGE_SCREENHEIGHT), true);
    if (!entry) {
        g_saveScreenRequest = false;
        return;
    }
    g_captureTarget = entry;
    hge->Gfx_BeginScene(entry->target);
    UpdateScreenTransform();
    OnRender();
    hge->Gfx_EndScene();
    RenderTargetList::Release(entry);
    g_captureTarget = nullptr;
}

void ApplyCursorVisibility(HGE* hge)
{
    const bool show = g_cursorVisible || !hge->Input_IsMouseOver();
    if (show == g_lastCursorVisible)
        return;
    if (show) {
        while (platform::ShowCursor(true) < 0) {
        }
    } else {
        while (platform::ShowCursor(false) >= 0) {
        }
    }
    g_lastCursorVisible = show;
}

void SelectHardwareCursor(HGE* hge)
{
    bool resetArrow = false;
    const int type =
        HardwareCursorForKind(CursorSprites::GetSelected(), CursorSprites::GetTransitionAngle(), &resetArrow);
    if (resetArrow)
        hge->System_SetStateInt(HGE_CURSOR, kStandardArrow);
    HardwareCursors::Select(type);
}

void DrawSnapshotMarker(HGE* hge)
{
    float mx = 0.0f;
    float my = 0.0f;
    GetMousePos(&mx, &my);
    if (hge->Input_IsMouseOver() && !HardwareCursors::RenderDebugCursor(mx, my)) {
        DrawArrowMarker(mx, my, mx + 50.0f, my + 50.0f, kMarkerOutline);
        DrawArrowMarker(mx + 5.0f, my + 5.0f, mx + 45.0f, my + 45.0f, kMarkerFill);
    }
    g_snapshotMarkerRequest = false;
    g_screenshotRequest = true;
}

// The debug "P" capture of the last game's current state. Answers whether
// it ran (the frame then ends without the automatic test's step).
bool FrameCapture(HGE* hge)
{
    if (!g_appFlags.debug || !g_frameCaptureSwitch)
        return false;
    CGameControlCenter* center = SceneSwitcher::GetControlCenter();
    if (!center || !center->GetCurrentGame() || center->GetGames().empty() || !hge->Input_KeyUp(kKeyP))
        return false;

    float designW = 0.0f;
    float designH = 0.0f;
    GetDesignSize(&designW, &designH);
    RenderTargetEntry* entry = RenderTargetList::GetOrCreate(
        "FrameScreen", static_cast<int>(static_cast<unsigned>(designW)), static_cast<int>(static_cast<unsigned>(designH)),
        false);
    HTEXTURE texture = entry ? hge->Target_GetTexture(entry->target) : nullptr;
    if (entry && texture) {
        // The two reserved engine slots take the texture and the file name
        // "frame_snap.tga" in the original design; here they do nothing.
        hge->Gfx_IsReady(0);
        hge->Gfx_Clear(0);
        if (BaseObject* state = center->GetGames().back()->SelectStateObject())
            state->Render(RenderState());
        hge->Gfx_ClearCurrentTarget();
        hge->Target_Reserved(0, 0);
    }
    RenderTargetList::Release(entry);
    hge->Gfx_EndScene();
    return true;
}

}  // namespace

void DrawRect(float x1, float y1, float x2, float y2, uint32_t color)
{
    const float xs[4] = {x1, x2, x2, x1};
    const float ys[4] = {y1, y1, y2, y2};
    DrawScreenQuad(xs, ys, color);
}

void DrawArrowMarker(float x1, float y1, float x2, float y2, uint32_t color)
{
    const float xs[4] = {x1, x2, x2, (x2 - x1) * 0.5f + x1};
    const float ys[4] = {y1, (y2 - y1) * 0.5f + y1, y2, y2};
    DrawScreenQuad(xs, ys, color);
}

int TransitionCursorType(float angle)
{
    // Tested in this order, in double precision; the thresholds are the
    // design's own (3.9255 in one test, 3.925 in another).
    const double a = angle;
    if (a <= 0.785)
        return 5;
    if (0.0 < a && a < 1.57)
        return 12;
    if (0.785 < a && a < 2.355)
        return 11;
    if (1.57 < a && a < 3.14)
        return 10;
    if (2.355 < a && a < 3.9255)
        return 9;
    if (3.14 < a && a < 4.71)
        return 8;
    if (3.925 < a && a < 5.585)
        return 7;
    if (4.71 < a && a < 6.28)
        return 6;
    return 14;  // a full turn or more, or not a number
}

int HardwareCursorForKind(int kind, float transitionAngle, bool* resetArrow)
{
    bool arrow = false;
    int type = 0;
    switch (kind) {
    case -1: type = -1; break;
    case 5: type = TransitionCursorType(transitionAngle); break;
    case 6: type = 1; break;
    case 7: type = 3; break;
    case 8: type = 4; break;
    case 9: type = 3; break;
    case 10: type = 2; break;
    case 11: type = 13; break;
    default:
        if (kind >= 12 && kind <= 28) {
            type = kind + 2;
        } else {
            // 0 to 4 and anything unknown: the plain pointer.
            arrow = true;
            type = 0;
        }
        break;
    }
    if (resetArrow)
        *resetArrow = arrow;
    return type;
}

bool OnRender()
{
    HGE* hge = g_pHGE;
    if (!hge)
        return false;

    if (g_screenshotRequest) {
        WriteScreenshot(hge);
        g_screenshotRequest = false;
    }

    if (g_saveScreenRequest && !g_captureTarget)
        CaptureSaveScreen(hge);

    Profile* profile = ProfileManager::GetCurrentProfile();
    const bool fullScreen = profile && profile->settings.full_screen != 0;
    const bool modeChangePending = profile && hge->System_GetStateBool(HGE_WINDOWED) != !fullScreen;

    if (!g_captureTarget) {
        if (profile) {
            FitWindowSize(false);
            hge->System_SetStateBool(HGE_WINDOWED, !fullScreen);
        }
        if (!hge->Gfx_BeginScene(nullptr))
            return false;  // device not ready: try again next frame
        UpdateScreenTransform();
    }

    if (modeChangePending && !fullScreen)
        PlaceWindowClearOfTaskbar();

    hge->Gfx_Clear(0);
    GlobalMapDrawFlag = false;
    FrameMaxFadeAlpha = 0;

    if (!g_sceneReady) {
        // While the loading thread runs only the loading screen is drawn,
        // and the bars always (with the wide-screen option they cover
        // nothing inside the window).
        SceneSwitcher::RenderLoading();
        DrawLetterbox();
        hge->Gfx_EndScene();
        return false;
    }

    if (g_rootStage && !g_rootStage->Render())
        return false;  // the save-screen capture: the outer call ends the scene

    SceneSwitcher::RenderBack();
    SceneSwitcher::RenderMiddle();
    CAnimationLibrary::Instance().DrawAll();
    if (g_cheatManager)
        g_cheatManager->Render();
    CursorSprites::Select(g_frameCursor);

    const ScreenLayout& layout = GetScreenLayout();
    const bool wide = profile && profile->settings.wide_screen != 0;
    if (!wide && (layout.bar1.x2 != 0.0f || layout.bar1.y2 != 0.0f || layout.bar2.x2 != 0.0f ||
                  layout.bar2.y2 != 0.0f))
        DrawLetterbox();

    float mx = 0.0f;
    float my = 0.0f;
    GetMousePos(&mx, &my);
    if (GameFlowState == 1)
        CursorSprites::Select(0);
    HardwareCursors::Render(mx, my);
    ApplyCursorVisibility(hge);
    SelectHardwareCursor(hge);

    if (g_overlayMovie && !g_overlayMovie->IsFinished())
        g_overlayMovie->RenderAt(nullptr, nullptr, nullptr, nullptr);
    CGammaCorrection::GetInstance()->Render();

    if (g_snapshotMarkerRequest)
        DrawSnapshotMarker(hge);

    if (FrameCapture(hge))
        return false;

    Service<AutoTestSteps>::Get().RenderStep();
    hge->Gfx_EndScene();

    if (!g_appHasFocus)
        platform::SleepMs(5);
    return false;
}
