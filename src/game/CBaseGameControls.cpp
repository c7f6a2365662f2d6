// The interface controls a game hides or disables while it runs, and the small classification queries on a game's description.
#include <string>
#include <vector>

#include "game/CBaseGame.h"
#include "game/CGameControlCenter.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "xml/TGame.h"

namespace {

// Hidden-object interface first (deep), then any control of that name.
CBaseGui* GameControlNamed(const std::string& name)
{
    CGuiManager* gui = g_guiManager.get();
    if (!gui)
        return nullptr;
    if (CBaseGui* control = gui->FindControlDeep(2, name.c_str()))
        return control;
    return gui->FindGuiElement(name.c_str());
}

bool GameControlIsFindType(const TGame* description)
{
    if (!description || description->Location)
        return false;
    switch (description->game_type) {
    case 0:
    case 3:
    case 4:
    case 6:
    case 8:
    case 43:
    case 157:
    case 2000:
        return true;
    default:
        return description->sub_game;
    }
}

}  // namespace

bool IsFindTypeGame(const CBaseGame* game)
{
    return game && GameControlIsFindType(game->m_pGameDesc);
}

bool IsFindTypeDesc(const TGame* description)
{
    return GameControlIsFindType(description);
}

void CBaseGame::ApplyControlStates()
{
    // Only what this game changes is recorded: a control hidden or disabled
    // already stays as it is when the game lets go.
    std::vector<std::string> names;
    SplitStringInto(GetParam("set_invisible_ctrls"), "|", names);
    for (const std::string& name : names) {
        CBaseGui* control = GameControlNamed(name);
        if (!control || !control->IsVisible())
            continue;
        SavedControlState& saved = m_mapSavedControlStates[control];
        saved.control = control;
        saved.visible = 1;
        saved.visibleSaved = 1;
        control->SetVisible(false);
    }
    SplitStringInto(GetParam("set_disable_ctrls"), "|", names);
    for (const std::string& name : names) {
        CBaseGui* control = GameControlNamed(name);
        if (!control || !control->IsEnabled())
            continue;
        SavedControlState& saved = m_mapSavedControlStates[control];
        saved.control = control;
        saved.enabled = 1;
        saved.enabledSaved = 1;
        control->SetEnable(false);
    }
}

bool CBaseGame::IsChildGame()
{
    return !GetParam("parent_minigame").empty();
}

int CBaseGame::GetGameCategory()
{
    const auto isCollection = [](int type) { return type == 43 || type == 157; };
    if (CGameControlCenter::m_pMainGame && isCollection(CGameControlCenter::m_pMainGame->GetGameType()))
        return 2;
    const int type = GetGameType();
    if (type == 14)
        return 1;
    return isCollection(type) ? 2 : 0;
}

bool CBaseGame::IsMorphGame() const
{
    return GetGameType() == 1000 || GetParam("morph_object") == "1";
}

bool CBaseGame::IgnoresInventoryArea() const
{
    return m_bIgnoreInventoryArea != 0;
}
