#include "game/CGameControlCenter.h"

int GameFlowState = 0;

uint8_t g_extraContentPlay = 0;
uint8_t g_gameStateSavingAllowed = 1;
uint8_t g_nextGameStarted = 0;
uint8_t EndLevelPlayFlag = 0;
uint8_t ReenterGameFlag = 0;

int CGameControlCenter::m_nCurrentSubLocation = -1;
int CGameControlCenter::m_nCurrentPlayer = 0;
CBaseGame* CGameControlCenter::m_pPersistentGame = nullptr;

bool IsBlockingDialogOpen()
{
    return false;
}
