// The sprite world object per frame: its update and its drawing.

#include "scene/CSpriteWorldObject.h"

#include <type_traits>

void CSpriteWorldObject::Draw()
{
}

void CSpriteWorldObject::Update(float dt)
{
    (void)dt;
}

void CSpriteWorldObject::Render(const RenderState& state)
{
    (void)state;
}

void CSpriteWorldObject::RenderSwapFade(const RenderState& state)
{
    (void)state;
}

void CSpriteWorldObject::RenderBlazingSprite(TStateHidingObjDesc* state, const RenderState& renderState)
{
    (void)state;
    (void)renderState;
}
