#include "debug/CCheatManager.h"

std::unique_ptr<CCheatManager> g_cheatManager;

void CCheatManager::Init()
{
}

void CCheatManager::Update(float& dt)
{
    (void)dt;
}

void CCheatManager::Render()
{
}
