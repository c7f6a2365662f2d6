#include "game/CGameControlCenter.h"

#include "media/CMovieManager.h"

int GameFlowState = 0;
std::vector<std::string> PendingNameList;

CBaseGame* CGameControlCenter::m_pPersistentGame = nullptr;
CGameControlCenter* CGameControlCenter::m_pInstance = nullptr;
CBaseGame* CGameControlCenter::m_pMainGame = nullptr;
CBaseGame* CGameControlCenter::m_pCurrentAddlyGame = nullptr;
bool CGameControlCenter::m_bCreatingPersistentGame = false;
TLocation* CGameControlCenter::m_pCurrentLocationDesc = nullptr;
TSubLocation* CGameControlCenter::m_pCurrentSubLocationDesc = nullptr;

CGameControlCenter::CGameControlCenter()
{
    m_pInstance = this;
}

CGameControlCenter::~CGameControlCenter()
{
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

bool IsBlockingDialogOpen()
{
    return false;
}

bool CGameControlCenter::IsMoviePlaying() const
{
    return CMovieManager::Instance().AnyBlockingMovie();
}
