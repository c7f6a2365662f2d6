// The game's prompts: which found object or count shows which prompt, and showing each prompt once per profile.
#include <string>
#include <vector>

#include "game/CBaseGame.h"

void CBaseGame::ParsePromptTriggers(const std::string&)
{
    m_mapPromptTriggers.clear();
}

void CBaseGame::SetPromptRecords(const std::vector<TPromt>& records)
{
    m_vPromptRecords = records;
}

void CBaseGame::ShowPrompt(const std::string&) {}

void CBaseGame::SetPromptKey(const std::string& keyText, int locationNumber, int gameNumber)
{
    m_srPromptKeyText = keyText;
    m_nLocationNumber = locationNumber;
    m_nGameNumber = gameNumber;
}
