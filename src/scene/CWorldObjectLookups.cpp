// Finding world objects: by name, type, clone id, description, distance
// and point, and the checks of hint visibility.

#include "scene/CWorldObjectRegistry.h"

#include <type_traits>

CWorldObject* CWorldObjectRegistry::FindObject(const Predicate& predicate, SceneGame* game)
{
    (void)predicate;
    (void)game;
    return nullptr;
}

bool CWorldObjectRegistry::CollectObjectsIf(const Predicate& predicate, std::vector<CWorldObject*>& out, SceneGame* game)
{
    (void)predicate;
    (void)out;
    (void)game;
    return false;
}

CWorldObject* CWorldObjectRegistry::FindInEntry(const Predicate& predicate, const GameEntry* entry)
{
    (void)predicate;
    (void)entry;
    return nullptr;
}

CWorldObject* CWorldObjectRegistry::FindByName(const std::string& name, SceneGame* game)
{
    (void)name;
    (void)game;
    return nullptr;
}

CWorldObject* CWorldObjectRegistry::FindByName2(const std::string& name, SceneGame* game)
{
    (void)name;
    (void)game;
    return nullptr;
}

CWorldObject* CWorldObjectRegistry::FindInGame(const std::string& name, SceneGame* game)
{
    (void)name;
    (void)game;
    return nullptr;
}

CWorldObject* CWorldObjectRegistry::FindInEntryByName(const std::string& name, const GameEntry* entry)
{
    (void)name;
    (void)entry;
    return nullptr;
}

CWorldObject* CWorldObjectRegistry::FindByCloneId(const std::string& cloneId, SceneGame* game)
{
    (void)cloneId;
    (void)game;
    return nullptr;
}

CWorldObject* CWorldObjectRegistry::FindByType(const std::string& type, SceneGame* game)
{
    (void)type;
    (void)game;
    return nullptr;
}

CWorldObject* CWorldObjectRegistry::FindByDescName(const std::string& name, SceneGame* game)
{
    (void)name;
    (void)game;
    return nullptr;
}

CWorldObject* CWorldObjectRegistry::FindNearest(const hgeVector& point, SceneGame* game, float radius)
{
    (void)point;
    (void)game;
    (void)radius;
    return nullptr;
}

bool CWorldObjectRegistry::IsRegistered(const CWorldObject* object)
{
    (void)object;
    return false;
}

CWorldObject* CWorldObjectRegistry::IsRegisteredAlive(const CWorldObject* object)
{
    (void)object;
    return nullptr;
}

bool CWorldObjectRegistry::CollectByName(const std::string& name, std::vector<CWorldObject*>& out, SceneGame* game)
{
    (void)name;
    (void)out;
    (void)game;
    return false;
}

bool CWorldObjectRegistry::CollectByName2(const std::string& name, std::vector<CWorldObject*>& out, SceneGame* game)
{
    (void)name;
    (void)out;
    (void)game;
    return false;
}

bool CWorldObjectRegistry::CollectByType(const std::string& type, std::vector<CWorldObject*>& out, SceneGame* game)
{
    (void)type;
    (void)out;
    (void)game;
    return false;
}

bool CWorldObjectRegistry::CollectByTypeInGame(const std::string& type, SceneGame* game, std::vector<CWorldObject*>& out)
{
    (void)type;
    (void)game;
    (void)out;
    return false;
}

void CWorldObjectRegistry::CollectObjects(std::vector<CWorldObject*>& out, const hgeVector& point, SceneGame* game, float radius)
{
    (void)out;
    (void)point;
    (void)game;
    (void)radius;
}

CWorldObject* CWorldObjectRegistry::FindByDescription(const THidingObjectDesc* description)
{
    (void)description;
    return nullptr;
}

bool CWorldObjectRegistry::CollectByDescription(const THidingObjectDesc* description, std::vector<CWorldObject*>& out)
{
    (void)description;
    (void)out;
    return false;
}

CWorldObject* CWorldObjectRegistry::FindByDecorFlag(bool notDecor)
{
    (void)notDecor;
    return nullptr;
}

GameEntry* CWorldObjectRegistry::FindUnlinkedEntryOfObject(const CWorldObject* object)
{
    (void)object;
    return nullptr;
}

CWorldObject* CWorldObjectRegistry::FindLastByName(const std::string& name)
{
    (void)name;
    return nullptr;
}

bool CWorldObjectRegistry::HasShortStateMovie(SceneGame* game, float value)
{
    (void)game;
    (void)value;
    return false;
}

GameEntry* CWorldObjectRegistry::GetGameEntry(SceneGame* game)
{
    (void)game;
    return nullptr;
}

GameEntry* CWorldObjectRegistry::GetGameObjects(SceneGame* game)
{
    (void)game;
    return nullptr;
}

GameEntry* CWorldObjectRegistry::GetGameEntryAt()
{
    return nullptr;
}

GameEntry* CWorldObjectRegistry::FindEntryOfObject(const CWorldObject* object)
{
    (void)object;
    return nullptr;
}

SceneGame* CWorldObjectRegistry::FindGameOfObject(const CWorldObject* object)
{
    (void)object;
    return nullptr;
}

bool CWorldObjectRegistry::IsInCurrentScene(const CWorldObject* object)
{
    (void)object;
    return false;
}

bool CWorldObjectRegistry::IsAnyObjectIterating()
{
    return false;
}

bool CWorldObjectRegistry::IsInSnapshot(const CWorldObject* object)
{
    (void)object;
    return false;
}

void CWorldObjectRegistry::KillRecordedObjects(const std::map<int, std::set<std::string>>& namesByKey)
{
    (void)namesByKey;
}

void CWorldObjectRegistry::ForgetMarkedSpritesOf(SceneGame* game)
{
    (void)game;
}

bool CWorldObjectRegistry::CollectRecordsByType(const std::string& type, std::vector<THOObject*>& out, TWorldField& field)
{
    (void)type;
    (void)out;
    (void)field;
    return false;
}

CWorldObject* CWorldObjectRegistry::PickObject(const hgeVector& screenPoint, SceneGame* game)
{
    (void)screenPoint;
    (void)game;
    return nullptr;
}

CWorldObject* CWorldObjectRegistry::TraceHintVisibility(const hgeVector& point, int pickArgument, CWorldObject* hintObject)
{
    (void)point;
    (void)pickArgument;
    (void)hintObject;
    return nullptr;
}
