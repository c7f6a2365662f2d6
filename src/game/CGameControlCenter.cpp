#include "game/CGameControlCenter.h"

int GameFlowState = 0;

CBaseGame* CGameControlCenter::m_pPersistentGame = nullptr;

bool IsBlockingDialogOpen()
{
    return false;
}
