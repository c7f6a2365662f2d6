#include "game/CGameControlCenter.h"

int GameFlowState = 0;
