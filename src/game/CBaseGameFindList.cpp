// The game's find list: which object types the player looks for, how they are chosen and counted, and their lines in "list_game".
#include <string>
#include <vector>

#include "game/CBaseGame.h"
#include "scene/THidingObjectDesc.h"

std::string g_srLastFoundType;

// ---------------------------------------------------------------- model

std::string CBaseGame::GetCounterText()
{
    return {};
}

int CBaseGame::GetProgressCount()
{
    return 0;
}

void CBaseGame::MarkListObjects()
{
    m_vShownFindList.clear();
}

int CBaseGame::GetFindListSize()
{
    return static_cast<int>(m_vFindList.size());
}

void CBaseGame::RemoveFromFindList()
{
    RefreshFindList();
}

bool CBaseGame::IsFindListEntryValid(const std::string&)
{
    return false;
}

bool CBaseGame::CountSceneObjects(const THidingObjectDesc*, int& count, CBaseGame*)
{
    count = 0;
    return false;
}

int CBaseGame::GetFoundCount(const THidingObjectDesc* description)
{
    if (!description)
        return 0;
    const auto it = m_mapFoundCounts.find(description->type);
    return it == m_mapFoundCounts.end() ? 0 : it->second;
}

int CBaseGame::GetFindListLines()
{
    return m_nFindListLines;
}

void CBaseGame::SetFindList(const std::string&)
{
    RemoveFromFindList();
}

void CBaseGame::CountFoundObject(CWorldObject*) {}

bool CBaseGame::IsTypeFinished(const std::string&) const
{
    return false;
}

bool CBaseGame::IsFindListDone() const
{
    return m_bForceFindListDone != 0;
}

// -------------------------------------------------------------- display

void CBaseGame::RefreshFindList() {}

void CBaseGame::AddFindListLine(const THidingObjectDesc*, CBaseListBox*, int) {}

void CBaseGame::ApplyFindListLayout() {}

void CBaseGame::RestoreFindListLayout() {}

void CBaseGame::SinkFinishedLines() {}

void CBaseGame::SaveStruckFlags(std::vector<bool>& bits) const
{
    bits.clear();
}

void CBaseGame::RestoreStruckFlags(const std::vector<bool>&) {}

void CBaseGame::UpdateProgressBar(float) {}

CBaseGui* CBaseGame::GetProgressBar() const
{
    return nullptr;
}
