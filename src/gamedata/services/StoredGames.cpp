#include "gamedata/services/StoredGames.h"

bool StoredGame::SaveState(GameSaveRecord&)
{
    return false;
}

bool StoredGame::SaveStateIfPlayed(GameSaveRecord&)
{
    return false;
}

bool StoredGame::SaveSceneXml(GameSaveRecord&)
{
    return true;
}

bool StoredGame::IsFindGame()
{
    return false;
}

std::string StoredGame::GetCounterText()
{
    return {};
}
