#include "scene/CWorldObjectRegistry.h"

#include <utility>

#include "scene/ObjectEventWaits.h"

namespace {

std::vector<CWorldObjectRegistry::PendingCall>& Pending()
{
    static std::vector<CWorldObjectRegistry::PendingCall> pending;
    return pending;
}

int g_busyCount = 0;

}  // namespace

void CWorldObjectRegistry::AddTimedCall(int kind, const std::string& name, const std::string& text)
{
    Pending().push_back(PendingCall{kind, name, text});
}

void CWorldObjectRegistry::NotifyCondition(int kind, const std::string& name, int32_t value)
{
    Pending().push_back(PendingCall{kind, name, std::to_string(value)});
}

bool CWorldObjectRegistry::IsBusy()
{
    return g_busyCount > 0;
}

void CWorldObjectRegistry::SetBusyCount(int count)
{
    g_busyCount = count;
}

const std::vector<CWorldObjectRegistry::PendingCall>& CWorldObjectRegistry::GetPendingCalls()
{
    return Pending();
}

std::vector<CWorldObjectRegistry::PendingCall> CWorldObjectRegistry::TakePendingCalls()
{
    std::vector<PendingCall> taken;
    taken.swap(Pending());
    return taken;
}

void CWorldObjectRegistry::Clear()
{
    Pending().clear();
    g_busyCount = 0;
}

GameEntry* CWorldObjectRegistry::AddGame(const TWorldField& field, SceneGame* game)
{
    (void)field;
    (void)game;
    return nullptr;
}

CWorldObject* CWorldObjectRegistry::CreateFromRecord(const THOObject& record, GameEntry* entry, bool offsetByGame, BaseObject* parent)
{
    (void)record;
    (void)entry;
    (void)offsetByGame;
    (void)parent;
    return nullptr;
}

CWorldObject* CWorldObjectRegistry::CreateWorldObject(const std::string& descName, int kind, GameEntry* entry, int layer, bool loop)
{
    (void)descName;
    (void)kind;
    (void)entry;
    (void)layer;
    (void)loop;
    return nullptr;
}

CWorldObject* CWorldObjectRegistry::CreateObjectAt(const std::string& descName, const hgeVector& position, SceneGame* game)
{
    (void)descName;
    (void)position;
    (void)game;
    return nullptr;
}

void CWorldObjectRegistry::KillObject(CWorldObject* object, bool immediately)
{
    (void)object;
    (void)immediately;
}

void CWorldObjectRegistry::RemoveFromScene(CWorldObject* object)
{
    (void)object;
}

void CWorldObjectRegistry::QueueRemoval(CWorldObject* object)
{
    (void)object;
}

void CWorldObjectRegistry::Unregister(CWorldObject*& object)
{
    (void)object;
}

void CWorldObjectRegistry::DropFromParentRecords(CWorldObject* object)
{
    (void)object;
}

void CWorldObjectRegistry::RemoveGame(SceneGame* game)
{
    (void)game;
}

void CWorldObjectRegistry::ReleaseGameObjects(SceneGame* game)
{
    (void)game;
}

void CWorldObjectRegistry::ReleaseAllGames()
{
}

bool CWorldObjectRegistry::CancelWaitTimers()
{
    return false;
}

bool CWorldObjectRegistry::ReplaceGame(SceneGame* oldGame, SceneGame* newGame)
{
    (void)oldGame;
    (void)newGame;
    return false;
}

void CWorldObjectRegistry::ResetObjectsToLastState(SceneGame* game)
{
    (void)game;
}

void CWorldObjectRegistry::MoveObjectToGame(CWorldObject* object)
{
    (void)object;
}

void CWorldObjectRegistry::SetKeptGames(SceneGame* first, SceneGame* second)
{
    (void)first;
    (void)second;
}

void CWorldObjectRegistry::Update(float dt)
{
    (void)dt;
}


void CWorldObjectRegistry::Reload()
{
}

bool CWorldObjectRegistry::IsGameLinked(const GameEntry* entry)
{
    (void)entry;
    return false;
}

const std::map<int, GameEntry>& CWorldObjectRegistry::GetEntries()
{
    static std::remove_reference_t<const std::map<int, GameEntry>&> none;
    return none;
}

const std::list<CWorldObject*>& CWorldObjectRegistry::GetFoundList()
{
    static std::remove_reference_t<const std::list<CWorldObject*>&> none;
    return none;
}

hgeSprite* CWorldObjectRegistry::GetSprite(const std::string& name)
{
    (void)name;
    return nullptr;
}

TweensPool* CWorldObjectRegistry::GetInventoryTweenPool(int number)
{
    (void)number;
    return nullptr;
}

TweensPool* CWorldObjectRegistry::GetInventoryTweenPool(const std::string& name)
{
    (void)name;
    return nullptr;
}

int* CWorldObjectRegistry::GetObjectParticle(const CWorldObject* object)
{
    (void)object;
    return nullptr;
}
