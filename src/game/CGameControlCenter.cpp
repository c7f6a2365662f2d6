#include "game/CGameControlCenter.h"

#include "media/CMovieManager.h"

int GameFlowState = 0;
std::vector<std::string> PendingNameList;

CBaseGame* CGameControlCenter::m_pPersistentGame = nullptr;

bool IsBlockingDialogOpen()
{
    return false;
}

bool CGameControlCenter::IsMoviePlaying() const
{
    return CMovieManager::Instance().AnyBlockingMovie();
}
