#include "features/AchievementData.h"

void AchievementData::Load()
{
}

void AchievementData::Release()
{
}
