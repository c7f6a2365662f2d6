#include "game/CGameControlCenter.h"

int GameFlowState = 0;

bool IsBlockingDialogOpen()
{
    return false;
}
