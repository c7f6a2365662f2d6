#include "game/CBaseGame.h"

BaseObject* CBaseGame::SelectStateObject()
{
    return nullptr;
}
