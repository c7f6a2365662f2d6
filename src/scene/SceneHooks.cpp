#include "scene/SceneHooks.h"

SceneHooks g_sceneHooks;

bool HookHoldScreenFade()
{
    return g_sceneHooks.holdScreenFade && g_sceneHooks.holdScreenFade();
}

bool HookGetSceneZoom(hgeVector* scale, hgeVector* centre)
{
    return g_sceneHooks.getSceneZoom && g_sceneHooks.getSceneZoom(scale, centre);
}

bool HookGetGuiElementCentre(const CBaseGui* element, hgeVector* centre)
{
    return element && g_sceneHooks.getGuiElementCentre && g_sceneHooks.getGuiElementCentre(element, centre);
}

bool HookMapLevelsDeveloperFlag()
{
    return g_sceneHooks.mapLevelsDeveloperFlag && g_sceneHooks.mapLevelsDeveloperFlag();
}

void HookPushDeveloperMessage(const std::wstring& text)
{
    if (g_sceneHooks.pushDeveloperMessage)
        g_sceneHooks.pushDeveloperMessage(text);
}

void HookClearSceneFileCache()
{
    if (g_sceneHooks.clearSceneFileCache)
        g_sceneHooks.clearSceneFileCache();
}
