#include "scene/ScreenScroller.h"

#include <cmath>

#include "engine/render/SceneZoom.h"
#include "gamedata/ProfileManager.h"
#include "scene/SceneHooks.h"
#include "xml/GameParams.h"

ScreenScroller g_screenScroller;

void ScreenScroller::Update()
{
    if (!g_sceneHooks.canClampScreenOffset || !g_sceneHooks.canClampScreenOffset())
        return;
    if (!ProfileManager::GetCurrentProfile())
        return;
    const float spareX = static_cast<float>(GetScreenWidth()) - g_gameParams.logical_screen_width;
    const float spareY = static_cast<float>(GetScreenHeight()) - g_gameParams.logical_screen_height;
    float& x = g_sceneZoom.offsetX;
    float& y = g_sceneZoom.offsetY;
    if (x < 0.0f)
        x = 0.0f;
    if (std::fabs(x) > spareX)
        x = spareX;
    if (y > 0.0f)
        y = 0.0f;
    if (std::fabs(y) > spareY)
        y = -spareY;
}
