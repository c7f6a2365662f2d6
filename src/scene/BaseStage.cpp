#include "scene/BaseStage.h"

#include "objects/STDMaterial.h"

void RenderWithDefaultState(BaseObject* object)
{
    if (!object)
        return;
    RenderState state;
    state.alpha = 255;
    state.clip = nullptr;
    state.material = g_defaultMaterial.get();
    object->RenderTree(state);
}
