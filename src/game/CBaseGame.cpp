#include "game/CBaseGame.h"

#include "engine/hgeVector.h"

hgeVector g_sceneViewPoint;

BaseObject* CBaseGame::SelectStateObject()
{
    return nullptr;
}

bool CBaseGame::SaveState(GameSaveRecord&)
{
    return false;
}

bool CBaseGame::SaveStateIfPlayed(GameSaveRecord&)
{
    return false;
}

bool CBaseGame::SaveSceneXml(GameSaveRecord&)
{
    return true;
}

bool CBaseGame::IsFindGame()
{
    return false;
}

std::string CBaseGame::GetCounterText()
{
    return {};
}
