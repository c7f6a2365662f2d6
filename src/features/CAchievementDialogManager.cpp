#include "features/CAchievementDialogManager.h"

std::unique_ptr<CAchievementDialogManager> g_achievementDialogManager;

void CAchievementDialogManager::LoadDialogs()
{
}

void CAchievementDialogManager::Update(float dt)
{
    (void)dt;
}
