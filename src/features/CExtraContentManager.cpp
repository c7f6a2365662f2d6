#include "features/CExtraContentManager.h"

void CExtraContentManager::Init()
{
}

void CExtraContentManager::Update(float dt)
{
    (void)dt;
}
