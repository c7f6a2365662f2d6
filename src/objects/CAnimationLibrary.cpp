#include "objects/CAnimationLibrary.h"

void CAnimationLibrary::Load()
{
}

void CAnimationLibrary::UpdateAll(float dt)
{
    (void)dt;
}

void CAnimationLibrary::ReleaseAll()
{
}
