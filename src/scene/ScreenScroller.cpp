#include "scene/ScreenScroller.h"

#include <cmath>

#include "engine/render/SceneZoom.h"
#include "gamedata/ProfileManager.h"
#include "engine/services/Service.h"
#include "scene/services/ControlCenterLink.h"
#include "xml/GameParams.h"

ScreenScroller g_screenScroller;

void ScreenScroller::Update()
{
    if (!Service<ControlCenterLink>::Get().CanClampScreenOffset())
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
