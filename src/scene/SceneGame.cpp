#include "scene/SceneGame.h"

#include <algorithm>

#include "scene/CSpriteEffect.h"

SceneGame* g_pSceneGame = nullptr;
SceneGame* g_pSubGame = nullptr;

SceneGame* GetCurrentSceneGame()
{
    return g_pSubGame ? g_pSubGame : g_pSceneGame;
}

SceneGame::~SceneGame() = default;

std::string SceneGame::GetParam(const std::string&) const
{
    return {};
}

void SceneGame::ActionForObjects(CWorldObject*) {}
void SceneGame::AddToNeedIterate(int, const std::string&, int, int, int) {}
void SceneGame::OnObjectRemoved(CWorldObject*) {}
void SceneGame::OnObjectFound(CWorldObject*) {}
bool SceneGame::IsHiddenObject(const std::string&) const
{
    return false;
}
void SceneGame::FoundObject(CWorldObject*) {}
void SceneGame::SaveFindList() {}
void SceneGame::RefreshFindList() {}
void SceneGame::CompareFindList() {}
void SceneGame::ResetHintArrows(int) {}
void SceneGame::ResetEmitterCounters(int) {}
void SceneGame::SetDraggedObject(CWorldObject*) {}
void SceneGame::CancelDrag() {}
void SceneGame::SetBlocker(CWorldObject*) {}
void SceneGame::ResetStateSwitchWord() {}
void SceneGame::AddFlyingEffect(CSpriteEffect* effect)
{
    // A game that keeps no flights lets the picture go at once.
    delete effect;
}
void SceneGame::StartListLineAnim(const hgeVector&) {}
BaseObject* SceneGame::GetObjectAt(const hgeVector&) { return nullptr; }
bool SceneGame::HasInventoryItem(const std::string&) const
{
    return false;
}
void SceneGame::ReleaseAttachedObject(const THidingObjectDesc*) {}
void SceneGame::FinishHandOff(CWorldObject*) {}

void SceneGame::AddDelegate(CBaseGameDelegate* delegate)
{
    if (delegate && std::find(m_delegates.begin(), m_delegates.end(), delegate) == m_delegates.end())
        m_delegates.push_back(delegate);
}

void SceneGame::RemoveDelegate(CBaseGameDelegate* delegate)
{
    m_delegates.erase(std::remove(m_delegates.begin(), m_delegates.end(), delegate), m_delegates.end());
}

void SceneGame::NotifyDelegatesReleased()
{
    const std::vector<CBaseGameDelegate*> delegates = m_delegates;
    for (CBaseGameDelegate* delegate : delegates)
        delegate->OnGameReleased();
    m_delegates.clear();
}
