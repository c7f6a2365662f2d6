#include "scene/SceneEffects.h"

void SceneEffects::Load()
{
}

void SceneEffects::Update(float dt)
{
    (void)dt;
}

void SceneEffects::Release()
{
}
