#include "features/CExtraContentManager.h"

void CExtraContentManager::Init()
{
}

void CExtraContentManager::Update(float dt)
{
    (void)dt;
}

CExtraContentManager::ItemGroup* CExtraContentManager::FindItem(int flag, int id)
{
    (void)flag;
    (void)id;
    return nullptr;
}

void CExtraContentManager::UnlockItem(int flag, int id)
{
    (void)flag;
    (void)id;
}

void CExtraContentManager::Refresh()
{
}

// The extras' unlock groups will live in the profile; until the extras
// exist there is nothing to copy either way.
void CExtraContentManager::LoadFromProfile(Profile* profile)
{
    (void)profile;
}

void CExtraContentManager::SaveToProfile(Profile* profile)
{
    (void)profile;
}
