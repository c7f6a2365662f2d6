#include "features/CAchievementManager.h"

void CAchievementManager::LoadSettings()
{
}

void CAchievementManager::Update(float dt)
{
    (void)dt;
}

void CAchievementManager::RemoveListeners()
{
}
