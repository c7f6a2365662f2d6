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

bool HookGetInventorySlot(int slot, InventorySlotInfo* info)
{
    InventorySlotInfo scratch;
    return g_sceneHooks.getInventorySlot && g_sceneHooks.getInventorySlot(slot, info ? info : &scratch);
}

bool HookIsToolbarFlagSet()
{
    return g_sceneHooks.isToolbarFlagSet && g_sceneHooks.isToolbarFlagSet();
}

bool HookIsFirstInventoryItemPending()
{
    return g_sceneHooks.isFirstInventoryItemPending && g_sceneHooks.isFirstInventoryItemPending();
}

const TParam* HookFindInventoryParam(const std::string& name)
{
    return g_sceneHooks.findInventoryParam ? g_sceneHooks.findInventoryParam(name) : nullptr;
}

const TweensPool* HookFindTweenPoolByType(int type)
{
    return g_sceneHooks.findTweenPoolByType ? g_sceneHooks.findTweenPoolByType(type) : nullptr;
}

hgeSprite* HookGetItemIcon(const std::string& objectName)
{
    return g_sceneHooks.getItemIcon ? g_sceneHooks.getItemIcon(objectName) : nullptr;
}

BaseObject* HookGetSceneRoot()
{
    return g_sceneHooks.getSceneRoot ? g_sceneHooks.getSceneRoot() : nullptr;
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
