// For now a frame is an empty black screen; the scene, letterbox bars,
// cursors, overlays and captures are drawn here as they arrive.
#include "app/RenderCallback.h"

#include "app/Application.h"
#include "engine/hge.h"

bool OnRender()
{
    if (!g_pHGE || !g_pHGE->Gfx_BeginScene()) {
        return false;
    }
    g_pHGE->Gfx_Clear(0xFF000000);
    g_pHGE->Gfx_EndScene();
    return false;
}
