// The scene switcher: owns the one current scene (1 main menu, 2 base game,
// 3 hidden-object game, 4 next location), switches between scenes and
// forwards the frame and render calls to it.
//
// One process-wide switcher; main thread. For now it only records the kind
// asked for; the scenes, fades and the loading thread will live here.
#pragma once

class CGameControlCenter;

class SceneSwitcher {
public:
    // Switches to a scene kind, at once or after a short fade; false when
    // the scene cannot be created.
    static bool SwitchTo(int kind, bool immediate);
    // The kind of the current scene, 0 before the first.
    static int GetCurrentKind();
    static void Update(float dt);
    // The current scene's drawing: its loading screen while it loads, its
    // back and middle layers otherwise.
    static void RenderLoading();
    static void RenderBack();
    static void RenderMiddle();
    // The game control center of the current scene, or null.
    static CGameControlCenter* GetControlCenter();

    // The current scene's slots.
    static void ReleaseCurrentScene();
    static void OnDeviceLost();
    static void OnDeviceRestored();
    // Deletes the hidden-object scene's loading thread object, if any.
    static void DeleteLoadingThread();
};
