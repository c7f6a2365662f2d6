#include "app/FpsOverlay.h"

#include <cstdio>
#include <string>

#include "app/Application.h"
#include "app/RenderCallback.h"
#include "app/SceneSwitcher.h"
#include "debug/CCheatManager.h"
#include "engine/core/CommandLine.h"
#include "engine/core/hge.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"

DebugSwitches g_debugSwitches;

namespace {

enum OverlayKey : int {
    kOvKeyTab = 9,
    kOvKeyShift = 16,
    kOvKeyCtrl = 17,
    kOvKeyAlt = 18,
    kOvKeyScroll = 145,
    kOvKeyComma = 188,
    kOvKeyPeriod = 190,
    kOvKeyBracket = 221,
    kOvKeyF2 = 113,
    kOvKeyF4 = 115,
    kOvKeyF8 = 119,
    kOvKeyF11 = 122,
    kOvKeyLButton = 1,
    kOvKeyRButton = 2,
};

// Keys held back by the debug-key lock: their actions fire once per press.
const int kLockKeys[] = {112, 113, 114, 'E', 'V', 116, 117, 118, 119, 120, 121, 122, 'H', 'J',
                         'L', 'M', 'S', 'F', 'A', '3', 'I', 'O', 'W', kOvKeyComma, kOvKeyPeriod};

void ShowFrameRate(HGE* hge)
{
    if (!g_guiManager)
        return;
    CBaseGui* fps = g_guiManager->GetControl(g_guiManager->GetCurrentInterface(), "fps");
    if (!fps)
        return;
    wchar_t text[32];
    std::swprintf(text, 32, L"FPS: %d", hge->Timer_GetFPS());
    fps->SetText(text);
    fps->SetVisible(g_debugSwitches.fpsVisible);
}

void ApplyLockedKeys(HGE* hge)
{
    DebugSwitches& s = g_debugSwitches;
    auto held = [hge](int key) { return hge->Input_GetKeyState(key); };

    if (hge->Input_KeyUp(kOvKeyBracket)) {
        // Quiet, windowed: for recording the screen without the game's sound.
        if (Profile* profile = ProfileManager::GetCurrentProfile()) {
            profile->settings.full_screen = 0;
            profile->settings.music_volume = 0;
            profile->settings.sound_volume = 0;
            profile->settings.sound_effects_volume = 0;
            profile->settings.sound_envirinment_volume = 0;
            profile->settings.sound_voice_volume = 0;
        }
    }
    if (held(kOvKeyF4) && !held(kOvKeyAlt) && !held(kOvKeyLButton) && !held(kOvKeyRButton))
        s.f4Key = true;
    if (held('E'))
        s.eKey = true;

    if (held('2'))
        s.objectMask = 0;
    if (held('3'))
        s.objectMask = 1;
    if (held('4'))
        s.objectMask = 16;
    if (held('5'))
        s.objectMask = 256;
    if (held('6'))
        s.objectMask = 4096;
    if (held('7'))
        s.objectMask = g_cheatManager && g_cheatManager->HasSelectedObject() ? 65536 : 0;

    if (hge->Input_KeyDown(kOvKeyTab))
        s.tabToggle = !s.tabToggle;
    if (held(kOvKeyF2))
        s.f2Key = true;
    if (hge->Input_KeyUp(kOvKeyScroll))
        s.scrollToggle = !s.scrollToggle;
    if (held(kOvKeyF8))
        s.f8Toggle = !s.f8Toggle;
    if (held('J')) {
        if (held(kOvKeyShift)) {
            if (g_cheatManager)
                s.soundListMark = g_cheatManager->GetCurrentSoundEntry();
        } else {
            s.soundListToggle = !s.soundListToggle;
        }
    }
    if (held('M'))
        s.mKey = true;
    if (held('S') && held(kOvKeyCtrl))
        g_snapshotMarkerRequest = true;
    if (held('F'))
        s.fToggle = !s.fToggle;
    // V will check the achievements again once their manager keeps them.
    // F11 in a game flips the frame capture; the control center's toolbar
    // will follow it once the control center has one.
    if (hge->Input_KeyDown(kOvKeyF11) && SceneSwitcher::GetControlCenter())
        g_frameCaptureSwitch = !g_frameCaptureSwitch;
    if (held(kOvKeyComma))
        s.overlayMode = static_cast<int16_t>(s.overlayMode >= 3 ? 0 : s.overlayMode + 1);
    if (held(kOvKeyPeriod))
        s.overlayMode = static_cast<int16_t>(s.overlayMode <= 0 ? 3 : s.overlayMode - 1);
}

bool AnyLockKeyHeld(HGE* hge)
{
    for (int key : kLockKeys) {
        if (hge->Input_GetKeyState(key))
            return true;
    }
    return hge->Input_GetKeyState(kOvKeyF4) && !hge->Input_GetKeyState(kOvKeyAlt);
}

}  // namespace

void UpdateFpsOverlay()
{
    HGE* hge = g_pHGE;
    if (!hge || !g_appFlags.debug || !g_appHasFocus)
        return;
    DebugSwitches& s = g_debugSwitches;
    s.f4Key = false;
    s.eKey = false;
    s.f2Key = false;

    ShowFrameRate(hge);

    const bool altF = hge->Input_GetKeyState(kOvKeyAlt) && hge->Input_GetKeyState('F');
    if (altF && !s.altFMemory)
        s.fpsVisible = !s.fpsVisible;
    s.altFMemory = altF;

    if (!s.keyLock)
        ApplyLockedKeys(hge);
    s.keyLock = AnyLockKeyHeld(hge);
}

const char* DebugMaskName(int mask)
{
    switch (mask) {
    case 0: return "world_object";
    case 1: return "hint_delta";
    case 16: return "particle_ao";
    case 256: return "state_particle";
    case 4096: return "movie_pos";
    default: return "";
    }
}

void ResetDebugSwitches()
{
    g_debugSwitches = DebugSwitches();
}
