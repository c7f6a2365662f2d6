// The scene switcher: owns the one current scene (1 main menu, 2 base game,
// 3 hidden-object game, 4 next location), creates scenes with their
// decoration files and resource script, fades half a second before a
// switch, and forwards the frame and render calls to the current scene.
//
// One process-wide switcher; main thread. The hidden-object scene's
// loading thread calls that scene directly, never through here.
#pragma once

class BaseObject;
class CBaseScene;
class CGameControlCenter;

class SceneSwitcher {
public:
    // How long a switch that is not immediate waits before it happens.
    static constexpr float kFadeSeconds = 0.5f;
    // Game event (group 1, any sender) sent after a scene was created,
    // with the kind in decimal as its argument.
    static constexpr int kSceneCreatedGroup = 1;

    // Asks for a scene kind. Immediate: the scene is made now and returned
    // (null when it could not be created). Otherwise the switch happens
    // after the fade and null is returned; asking again during the fade
    // starts the fade over with the new kind.
    static CBaseScene* SwitchTo(int kind, bool immediate);
    // Makes a scene of the pending kind now, in place of the current one.
    static void CreateScene();
    // The kind of the current scene, 0 before the first. It stays when a
    // scene could not be created.
    static int GetCurrentKind();
    static int GetPendingKind();
    // 0 idle, 1 switching at the next update, 2 fading before the switch.
    static int GetState();
    static CBaseScene* GetCurrentScene();
    // Once a frame: the fade, the pending switch, or the scene's update.
    static void Update(float dt);
    static void UpdateLoading(float dt);
    // The current scene's drawing: its loading screen while it loads, its
    // back and middle layers otherwise.
    static void RenderLoading();
    static void RenderBack();
    static void RenderMiddle();
    static void RenderFront();
    // The game control center of the hidden-object scene, or null.
    static CGameControlCenter* GetControlCenter();
    // The current scene's stage with a reference added for the caller, or
    // null without a scene.
    static BaseObject* GetSceneRoot();

    // Release of the current scene, which stays current.
    static void Release();
    // Releases and destroys the current scene; no scene and kind 0 after.
    static void ReleaseCurrentScene();
    static void OnDeviceLost();
    static void OnDeviceRestored();
    // Deletes the hidden-object scene's loading thread object, if any.
    static void DeleteLoadingThread();
};
