// The world-object registry: every world object of the running games, their
// descriptions and scene fields, and the conditions that scene objects wait
// for (an item leaving the inventory, a resource changing, ...).
//
// The registry owns what its factory creates. Lookups and picking live in
// CWorldObjectLookups.cpp; the objects waiting for game events in
// ObjectEventWaits.
//
// One process-wide registry; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "objects/ref_counter.h"

class BaseObject;
class CWorldObject;
class DescriptionCache;
class GlobalObjects;
class InventorySettings;
class ObjectEventWaits;
class SceneGame;
class hgeSprite;
struct THOObject;
struct THidingObjectDesc;
struct TWorldField;
struct TweensPool;

// One field of a game's scene: the objects made from its records.
struct GameEntry {
    float rect[4] = {0.0f, 0.0f, 0.0f, 0.0f};  // x, y, width, height of the field
    int number = -1;
    std::list<CWorldObject*> objects;
    std::list<intrusive_ptr<BaseObject>> displayObjects;  // kinds 5 to 10, kept alive here
    SceneGame* game = nullptr;  // null for fields of the base game scene
};

class CWorldObjectRegistry {
public:
    using Predicate = std::function<bool(CWorldObject*)>;

    // ------------------------------------------------- entries and the factory
    static GameEntry* AddGame(const TWorldField& field, SceneGame* game);
    static CWorldObject* CreateFromRecord(const THOObject& record, GameEntry* entry, bool offsetByGame,
                                          BaseObject* parent);
    static CWorldObject* CreateWorldObject(const std::string& descName, int kind, GameEntry* entry, int layer,
                                           bool loop);
    static CWorldObject* CreateObjectAt(const std::string& descName, const hgeVector& position, SceneGame* game);

    // ------------------------------------------------- taking objects out of play
    static void KillObject(CWorldObject* object, bool immediately);
    static void RemoveFromScene(CWorldObject* object);
    static void QueueRemoval(CWorldObject* object);
    static void Unregister(CWorldObject*& object);
    // Takes a dying object out of every list, wait and link, without
    // deleting it (the world object's destructor).
    static void ForgetObject(CWorldObject* object);
    static void DropFromParentRecords(CWorldObject* object);
    static void RemoveGame(SceneGame* game);
    static void ReleaseGameObjects(SceneGame* game);
    static void ReleaseAllGames();
    static bool CancelWaitTimers();
    static bool ReplaceGame(SceneGame* oldGame, SceneGame* newGame);
    static void ResetObjectsToLastState(SceneGame* game);
    static void MoveObjectToGame(CWorldObject* object);
    // The two games the control center holds through a game change, which
    // RemoveGame leaves alone.
    static void SetKeptGames(SceneGame* first, SceneGame* second);

    // ------------------------------------------------- the frame
    static void Update(float dt);
    static void Clear();
    static void Reload();
    static bool IsGameLinked(const GameEntry* entry);

    // ------------------------------------------------- events
    static void FireEvent(int eventIndex, const std::string& a, const std::string& b);
    static void FireEventInt(int eventIndex, const std::string& a, int b);
    // By the event's name in GameEventNames; unknown names do nothing.
    static void FireEvent(const std::string& eventName, const std::string& a, const std::string& b);
    static ObjectEventWaits& GetEventWaits();

    // ------------------------------------------------- lookups (CWorldObjectLookups.cpp)
    static CWorldObject* FindObject(const Predicate& predicate, SceneGame* game);
    static bool CollectObjectsIf(const Predicate& predicate, std::vector<CWorldObject*>& out, SceneGame* game);
    static CWorldObject* FindInEntry(const Predicate& predicate, const GameEntry* entry);
    static CWorldObject* FindByName(const std::string& name, SceneGame* game = nullptr);
    static CWorldObject* FindByName2(const std::string& name, SceneGame* game = nullptr);
    static CWorldObject* FindInGame(const std::string& name, SceneGame* game = nullptr);
    static CWorldObject* FindInEntryByName(const std::string& name, const GameEntry* entry);
    static CWorldObject* FindByCloneId(const std::string& cloneId, SceneGame* game = nullptr);
    static CWorldObject* FindByType(const std::string& type, SceneGame* game);
    static CWorldObject* FindByDescName(const std::string& name, SceneGame* game);
    static CWorldObject* FindNearest(const hgeVector& point, SceneGame* game, float radius);
    static bool IsRegistered(const CWorldObject* object);
    static CWorldObject* IsRegisteredAlive(const CWorldObject* object);
    static bool CollectByName(const std::string& name, std::vector<CWorldObject*>& out, SceneGame* game = nullptr);
    static bool CollectByName2(const std::string& name, std::vector<CWorldObject*>& out, SceneGame* game = nullptr);
    static bool CollectByType(const std::string& type, std::vector<CWorldObject*>& out, SceneGame* game = nullptr);
    static bool CollectByTypeInGame(const std::string& type, SceneGame* game, std::vector<CWorldObject*>& out);
    static void CollectObjects(std::vector<CWorldObject*>& out, const hgeVector& point, SceneGame* game,
                               float radius);
    static CWorldObject* FindByDescription(const THidingObjectDesc* description);
    static bool CollectByDescription(const THidingObjectDesc* description, std::vector<CWorldObject*>& out);
    static CWorldObject* FindByDecorFlag(bool notDecor);
    static GameEntry* FindUnlinkedEntryOfObject(const CWorldObject* object);
    static CWorldObject* FindLastByName(const std::string& name);
    static bool HasShortStateMovie(SceneGame* game, float value);
    static GameEntry* GetGameEntry(SceneGame* game);
    static GameEntry* GetGameObjects(SceneGame* game);
    static GameEntry* GetGameEntryAt();
    static GameEntry* FindEntryOfObject(const CWorldObject* object);
    static SceneGame* FindGameOfObject(const CWorldObject* object);
    static bool IsInCurrentScene(const CWorldObject* object);
    static bool IsAnyObjectIterating();
    static bool IsInSnapshot(const CWorldObject* object);
    static void KillRecordedObjects(const std::map<int, std::set<std::string>>& namesByKey);
    static void ForgetMarkedSpritesOf(SceneGame* game);
    static bool CollectRecordsByType(const std::string& type, std::vector<THOObject*>& out, TWorldField& field);
    static CWorldObject* PickObject(const hgeVector& screenPoint, SceneGame* game);
    static CWorldObject* TraceHintVisibility(const hgeVector& point, int pickArgument, CWorldObject* hintObject);
    // The entries, oldest first (tests and the debug tools walk them).
    static const std::map<int, GameEntry>& GetEntries();
    static const std::list<CWorldObject*>& GetFoundList();
    static const std::list<CWorldObject*>& GetKillList();
    static const std::vector<CWorldObject*>& GetSnapshot();
    static std::map<int, GameEntry>& Entries();  // the same entries, for the lookups' answers
    static void AddToKillList(CWorldObject* object);  // once; the object leaves at the next update
    static int GetEntryCounter();

    // ------------------------------------------------- sprites and tween pools of world objects
    // The sprite of that name in the registry's resource script, or null.
    static hgeSprite* GetSprite(const std::string& name);
    // The inventory tween pool of that number (from 1) or name, or null.
    static TweensPool* GetInventoryTweenPool(int number);
    static TweensPool* GetInventoryTweenPool(const std::string& name);
    // The particle the registry keeps for an object (-1 when none).
    static int* GetObjectParticle(const CWorldObject* object);

    // ------------------------------------------------- conditions from player data
    // A condition handed in by the player data: kind 20 (KILL_INV_OBJ) when
    // an inventory item of that name was removed, 19 (RESOURCE_CHECK) when a
    // resource changed; both fire the event of that index.
    static void AddTimedCall(int kind, const std::string& name, const std::string& text);
    static void NotifyCondition(int kind, const std::string& name, int32_t value);

    // True while any registered world object is busy; the profile's game
    // state is not stored then.
    static bool IsBusy();
    // World objects report their busy flag here (one up per busy object).
    static void SetBusyCount(int count);

    // A condition handed to the waiting scene objects.
    struct PendingCall {
        int kind = 0;
        std::string name;
        std::string text;
        bool operator==(const PendingCall&) const = default;
    };
    // The conditions handed in and not consumed yet, oldest first.
    static const std::vector<PendingCall>& GetPendingCalls();
    // Takes every pending condition out (the consumer's step).
    static std::vector<PendingCall> TakePendingCalls();

    // The registry's companions: object descriptions (with the resource
    // script of their sprites), global objects, inventory settings.
    static DescriptionCache& GetDescriptionCache();
    static GlobalObjects& GetGlobalObjects();
    static InventorySettings& GetInventorySettings();
    // The description of an object name (null name: null), or of a type.
    static THidingObjectDesc* FindDescription(const char* name);
    static THidingObjectDesc* FindDescription2(const std::string& type);
};

// The descriptions the factory finds by name until the description cache
// answers for it (null: none).
void SetFactoryDescriptions(const std::map<std::string, THidingObjectDesc*>* table);
THidingObjectDesc* FindFactoryDescription(const std::string& name);
// Forgets which hint types were traced, so each is reported again (tests).
void ForgetLoggedHintTypes();

// Whether the sprites of two objects overlap at the given places (a (0, 0)
// position or a 9999 rotation: the object's own).
bool CheckObjectsIntersect(CWorldObject* a, CWorldObject* b, const hgeVector& positionA, const hgeVector& positionB,
                           float rotationA, float rotationB);
