#include "app/HardwareCursors.h"

#include "app/Application.h"
#include "engine/core/hge.h"
#include "xml/GameParams.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "scene/ClickParticles.h"

void HardwareCursors::LoadAll()
{
}

void HardwareCursors::Destroy()
{
    GetClickParticles().Clear();
}

namespace {

int g_selectedType = -1;
// The cursor's click effects, run from its own update and drawing.
ClickParticles g_clickParticles;

}  // namespace

void HardwareCursors::Update(float dt)
{
    g_clickParticles.Update(dt);
}

ClickParticles& HardwareCursors::GetClickParticles()
{
    return g_clickParticles;
}

void HardwareCursors::Select(int type)
{
    g_selectedType = type;
}

int HardwareCursors::GetSelected()
{
    return g_selectedType;
}

void HardwareCursors::Render(float x, float y)
{
    g_clickParticles.Render();
    (void)x;
    (void)y;
}

bool HardwareCursors::RenderDebugCursor(float x, float y)
{
    (void)x;
    (void)y;
    return false;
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
