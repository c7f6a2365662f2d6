#include "app/HardwareCursors.h"

#include "app/Application.h"
#include "engine/hge.h"
#include "gamedata/GameParams.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"

void HardwareCursors::LoadAll()
{
}

void HardwareCursors::Destroy()
{
}

void HardwareCursors::Update(float dt)
{
    (void)dt;
}

bool IsCustomCursorOn()
{
    if (Profile* profile = ProfileManager::GetCurrentProfile()) {
        return profile->settings.custom_cursor != 0;
    }
    return g_gameParams.default_settings.custom_cursor;
}

void ApplyCustomCursorState()
{
    if (g_pHGE) {
        g_pHGE->System_SetStateBool(HGE_HIDEMOUSE, IsCustomCursorOn());
    }
}
