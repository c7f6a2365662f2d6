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
