// Lookups over a game: its world objects, its parameter strings, its sub-game links, the profile's record of it, and a few scene queries.
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "game/CBaseGame.h"
#include "game/CGameControlCenter.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/widgets/CBaseListBox.h"
#include "scene/CSpriteEffect.h"
#include "scene/CWorldObject.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/THidingObjectDesc.h"
#include "scene/TStateHidingObjDesc.h"
#include "xml/GameParams.h"
#include "xml/TGame.h"
#include "xml/TLocation.h"
#include "xml/TParam.h"

namespace {

// The game's world objects, in the registry's order.
std::vector<CWorldObject*> GameQueryObjects(const SceneGame* game)
{
    std::vector<CWorldObject*> objects;
    for (const auto& [number, entry] : CWorldObjectRegistry::GetEntries()) {
        if (entry.game == game)
            objects.insert(objects.end(), entry.objects.begin(), entry.objects.end());
    }
    return objects;
}

bool GameQueryDescNamed(const CWorldObject* object, const std::string& name)
{
    const THidingObjectDesc* description = object ? object->GetDescription() : nullptr;
    return description && description->name == name;
}

const std::string& GameQueryDescName(const CWorldObject* object)
{
    static const std::string none;
    const THidingObjectDesc* description = object ? object->GetDescription() : nullptr;
    return description ? description->name : none;
}

int GameQueryMode(const CWorldObject* object)
{
    const TStateHidingObjDesc* state = object ? object->GetCurrentState() : nullptr;
    return state ? state->m_actionType : -1;
}

bool GameQueryContains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// An entry applies to an object state: its list of states when it has one,
// else its single state.
bool GameQueryStateMatches(const TSubGameDesc& entry, int state)
{
    if (!entry.states.empty())
        return std::find(entry.states.begin(), entry.states.end(), state) != entry.states.end();
    return entry.state == state;
}

CWorldObject* GameQueryVisibilityOpener(CBaseGame* game, CWorldObject* hidden, std::set<CWorldObject*>& asked)
{
    if (!hidden || hidden->IsVisible() || !asked.insert(hidden).second)
        return nullptr;
    const std::string& hiddenName = GameQueryDescName(hidden);
    const TStateHidingObjDesc* hiddenState = hidden->GetCurrentState();
    for (CWorldObject* object : GameQueryObjects(game)) {
        if (GameQueryMode(object) != 11)
            continue;
        const TStateHidingObjDesc* state = object->GetCurrentState();
        if (!GameQueryContains(state->set_visibility_object.first, hiddenName))
            continue;
        // Two objects that name each other uncover nothing for each other.
        if (hiddenState && GameQueryContains(hiddenState->set_visibility_object.first, GameQueryDescName(object)))
            continue;
        if (object->IsVisible())
            return object;
        if (CWorldObject* opener = GameQueryVisibilityOpener(game, object, asked))
            return opener;
    }
    return nullptr;
}

}  // namespace

// ------------------------------------------------------- object lookups

CWorldObject* FindGameObjectByName(CBaseGame* game, const std::string& name)
{
    for (CWorldObject* object : GameQueryObjects(game)) {
        if (GameQueryDescNamed(object, name))
            return object;
    }
    return nullptr;
}

namespace {

// The game's objects of that description name, appended to `out` (emptied
// first when asked); whether `out` holds any.
template <class Objects>
bool GameQueryCollectByDescName(CBaseGame* game, const std::string& name, Objects& out, bool clear)
{
    if (clear)
        out.clear();
    for (CWorldObject* object : GameQueryObjects(game)) {
        if (GameQueryDescNamed(object, name))
            out.push_back(object);
    }
    return !out.empty();
}

}  // namespace

bool CollectSpawnGroupObjects(CBaseGame* game, const std::string& name, std::vector<CWorldObject*>& out, bool clear)
{
    return GameQueryCollectByDescName(game, name, out, clear);
}

bool CollectGameObjectsByDescName(CBaseGame* game, const std::string& name, std::deque<CWorldObject*>& out,
                                  bool clear)
{
    return GameQueryCollectByDescName(game, name, out, clear);
}

CWorldObject* FindVisibilityOpener(CBaseGame* game, CWorldObject* hidden)
{
    // Each object is asked once: chains of hidden openers end, cycles too.
    std::set<CWorldObject*> asked;
    return GameQueryVisibilityOpener(game, hidden, asked);
}

CWorldObject* FindSwapStateOpener(CBaseGame* game, CWorldObject* hidden)
{
    if (!hidden)
        return nullptr;
    const std::vector<CWorldObject*> objects = GameQueryObjects(game);
    // Data may hold a cycle of hidden objects naming each other: once every
    // object has been a target the walk gives up instead of going round.
    std::set<CWorldObject*> targets;
    CWorldObject* target = hidden;
    while (!target->IsVisible()) {
        if (!targets.insert(target).second || targets.size() > objects.size() + 1)
            return nullptr;
        CWorldObject* next = nullptr;
        for (CWorldObject* object : objects) {
            if (GameQueryMode(object) != 9)
                continue;
            const TStateHidingObjDesc* state = object->GetCurrentState();
            const std::vector<std::string>& names =
                object->IsFirstSprite() ? state->swap_state_object.first : state->swap_state_object.second;
            if (!GameQueryContains(names, GameQueryDescName(target)))
                continue;
            if (object->IsVisible())
                return object;
            next = object;
            break;
        }
        if (!next)
            return nullptr;
        target = next;
    }
    return nullptr;
}

// ----------------------------------------------------- texts and groups

std::string GetParamGroupValue(const std::vector<TParam>& groups, const std::string& name)
{
    for (const TParam& group : groups) {
        if (group.m_Name == name)
            return group.m_Value;
    }
    return {};
}

void SplitStringInto(const std::string& text, const char* delimiters, std::vector<std::string>& out)
{
    out.clear();
    const std::string cut = delimiters ? delimiters : "";
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find_first_of(cut, start);
        const size_t stop = end == std::string::npos ? text.size() : end;
        if (stop > start)
            out.push_back(text.substr(start, stop - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}

// ------------------------------------------------------ sub-game links

bool CBaseGame::CanFindObject(const THidingObjectDesc* description)
{
    if (!description || !m_pFindListBox)
        return false;
    // A find-list line carries the description it stands for.
    const int lineCount = m_pFindListBox->GetItemCount();
    const auto sameType = [this, description](int index) {
        const CListBoxBaseElement* line = m_pFindListBox->GetItem(index);
        const auto* lineDesc = line ? static_cast<const THidingObjectDesc*>(line->userData) : nullptr;
        return lineDesc && lineDesc->type == description->type;
    };
    // On a vertical tool bar only the lines shown at the top may be found.
    if (g_gameParams.vertical_toolbar && m_nFindMode != 4) {
        for (int i = 0; i < lineCount; ++i) {
            if (sameType(i) && i + 1 > m_nShownLinesCount)
                return false;
        }
    }
    const int type = GetGameType();
    const int capacity = m_pFindListBox->GetMaxVisible() == -1 ? m_nFindListLines : m_pFindListBox->GetMaxVisible();
    const int limit = type == 3 || type == 4 ? 100 : capacity;
    std::vector<std::string> lastState;
    SplitStringInto(GetParam("finds_last_state"), "|", lastState);
    for (int i = 0; i < lineCount && i < limit; ++i) {
        if (!sameType(i))
            continue;
        if (lastState.empty() || !GameQueryContains(lastState, description->type))
            return true;
        CWorldObject* object = FindGameObjectByName(this, description->name);
        if (!object || object->GetStateIndex() >= object->GetStateCount() - 1)
            return true;
    }
    return false;
}

int CBaseGame::FindInventorySubGame(const std::string& name, TSubGameBlock* blockOut, TSubGameDesc* entryOut, int state)
{
    if (name.empty())
        return -1;
    const auto take = [&](const TSubGameDesc& entry) {
        if (entry.clk_object != name || !entry.inventory_link || !GameQueryStateMatches(entry, state))
            return false;
        if (blockOut)
            *blockOut = entry.sub_game_block;
        if (entryOut)
            *entryOut = entry;
        return true;
    };
    for (const TSubGameDesc& entry : m_vSubGames) {
        if (take(entry))
            return entry.game;
    }
    if (const TLocation* location = CGameControlCenter::m_pCurrentLocationDesc) {
        for (const TSubLocation& sub : location->Location) {
            for (const TGame& game : sub.Games) {
                for (const TSubGameDesc& entry : game.subgames) {
                    if (take(entry))
                        return entry.game;
                }
            }
        }
    }
    return -1;
}

int CBaseGame::GetLinkedSubGame(CWorldObject* object, TSubGameBlock* blockOut, TSubGameDesc* entryOut)
{
    if (!object)
        return -1;
    const std::string& name = object->GetName();
    const int state = object->GetStateIndex();
    if (m_pGameDesc && m_pGameDesc->return_to_game_n != -1 && CGameControlCenter::m_pCurrentSubLocationDesc) {
        // Only looked at so that the link can be forgotten below.
        for (const TGame& game : CGameControlCenter::m_pCurrentSubLocationDesc->Games) {
            if (game.n != m_pGameDesc->return_to_game_n)
                continue;
            for (const TSubGameDesc& entry : game.subgames) {
                if (entry.clk_object == name && GameQueryStateMatches(entry, state))
                    break;
            }
        }
    }
    for (const TSubGameDesc& entry : m_vSubGames) {
        if (entry.clk_object != name || !GameQueryStateMatches(entry, state))
            continue;
        if (blockOut)
            *blockOut = entry.sub_game_block;
        if (entryOut)
            *entryOut = entry;
        if (entry.game != -1)
            return entry.game;
        Profile* profile = ProfileManager::GetCurrentProfile();
        return profile ? profile->GetProgress().GetGameValueA(PlayState::currentSubLocation) : -1;
    }
    return -1;
}

int CBaseGame::GetSubGameLocation(CWorldObject* object) const
{
    if (g_extraContentPlay || !object || m_vSubGames.empty())
        return -1;
    for (const TSubGameDesc& entry : m_vSubGames) {
        if (entry.clk_object == object->GetName())
            return entry.sublocation;
    }
    return -1;
}

void CBaseGame::FirePromptsByName(const char* name)
{
    if (name)
        QueuePrompt(1, name);
}

void CBaseGame::FirePromptsByCount(int count)
{
    QueuePrompt(2, std::to_string(count));
}

bool CBaseGame::IsInFindList(const std::string& name) const
{
    return std::any_of(m_vFindList.begin(), m_vFindList.end(),
                       [&name](const FindListEntry& entry) { return entry.type == name; });
}

bool CBaseGame::IsAlternativeFontConditionMet(CWorldObject* object) const
{
    const TStateHidingObjDesc* state = object ? object->GetCurrentState() : nullptr;
    if (!state || state->xo_alternative_font_check_object.empty())
        return false;
    CBaseGame* current = CGameControlCenter::m_pCurrentAddlyGame ? CGameControlCenter::m_pCurrentAddlyGame
                                                                 : CGameControlCenter::m_pMainGame;
    if (!current)
        return false;
    std::vector<std::string> pieces;
    SplitStringInto(state->xo_alternative_font_check_object, ":", pieces);
    if (pieces.size() < 2)
        return false;
    const CWorldObject* other = FindGameObjectByName(current, pieces[0]);
    return other && other->GetStateIndex() == std::atoi(pieces[1].c_str());
}

// The world objects keep no voice line of their own yet: nothing to end.
void CBaseGame::StopObjectVoices() {}

void CBaseGame::ApplyFrameSoundVolumes(bool frameOpen)
{
    for (const auto& [number, entry] : CWorldObjectRegistry::GetEntries()) {
        for (CWorldObject* object : entry.objects) {
            if (object && object->GetCurrentState())
                object->ApplyLoopSoundVolumes(frameOpen);
        }
    }
}

const TSubGameDesc* CBaseGame::FindSubGameDesc(int number) const
{
    for (const TSubGameDesc& entry : m_vSubGames) {
        if (entry.game == number)
            return &entry;
    }
    return nullptr;
}

std::map<std::string, std::string>* CBaseGame::GetProfileGameState(bool create)
{
    Profile* profile = ProfileManager::GetCurrentProfile();
    const int number = GetGameNumber();
    if (!profile || !m_pGameDesc || number == -1)
        return nullptr;
    ProfileProgress& progress = profile->GetProgress();
    if (auto* record = progress.FindTextTable(progress.m_srLocation, number))
        return record;
    if (!create)
        return nullptr;
    return &progress.m_mapTextTables[progress.m_srLocation][number];
}

// ------------------------------------------------------ flights, state

CSpriteEffect* CBaseGame::FindPendingFlight(const std::string& name) const
{
    for (CSpriteEffect* flight : m_vPendingFlights) {
        if (flight && flight->m_srName == name)
            return flight;
    }
    return nullptr;
}

bool CBaseGame::HasInventoryItems() const
{
    CBaseGui* toolbar = FindToolbarPanel();
    return toolbar && toolbar->GetChild("inventory", false) && !m_vPendingFlights.empty();
}

bool CBaseGame::CanSaveState(const TSubGameDesc* entry) const
{
    return m_vPendingFlights.empty() && m_lAddedObjects.empty() && (!entry || entry->save);
}

void CBaseGame::FinishPendingFlights()
{
    const std::vector<CSpriteEffect*> flights = m_vPendingFlights;
    for (CSpriteEffect* flight : flights)
        FinishProcessToInventory(flight);
}

void CBaseGame::ReleasePendingFlights()
{
    while (!m_vPendingFlights.empty()) {
        CSpriteEffect* flight = m_vPendingFlights.back();
        m_vPendingFlights.pop_back();
        if (!flight)
            continue;
        // Held while it leaves its parent, then let go: the list owned it
        // when nothing else counts it.
        const intrusive_ptr<BaseObject> hold(flight);
        flight->RemoveFromParent();
    }
}

CBaseGui* CBaseGame::FindToolbarPanel()
{
    CGuiManager* gui = g_guiManager.get();
    if (!gui)
        return nullptr;
    if (CBaseGui* toolbar = gui->GetControl(2, "toolbar_panel"))
        return toolbar;
    CBaseGui* rightMenu = gui->GetControl(2, "right_menu");
    return rightMenu ? rightMenu->GetChild("toolbar_panel", true) : nullptr;
}

CBaseGui* CBaseGame::FindInventoryPanel()
{
    CBaseGui* toolbar = FindToolbarPanel();
    return toolbar ? toolbar->GetChild("inventory", true) : nullptr;
}

BaseObject* CBaseGame::FindAttachedObject(const std::string& descName) const
{
    for (const intrusive_ptr<BaseObject>& object : m_lAddedObjects) {
        if (const auto* world = dynamic_cast<const CWorldObject*>(object.get()); world && GameQueryDescNamed(world, descName))
            return object.get();
    }
    return nullptr;
}
