#include "objects/ObjectHooks.h"

ObjectHooks g_objectHooks;

bool HookHasControlCenter()
{
    return g_objectHooks.hasControlCenter && g_objectHooks.hasControlCenter();
}

bool HookIsBlockingDialogOpen()
{
    return g_objectHooks.isBlockingDialogOpen && g_objectHooks.isBlockingDialogOpen();
}

bool HookIsDebugDraw()
{
    return g_objectHooks.isDebugDraw && g_objectHooks.isDebugDraw();
}
