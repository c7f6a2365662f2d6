#include "scene/CWorldObjectRegistry.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "media/BaseMovie.h"
#include "objects/BaseObject.h"
#include "objects/names/GameEventNames.h"
#include "scene/BaseParticle.h"
#include "scene/BaseSound.h"
#include "scene/BaseSprite.h"
#include "scene/CAnimWorldObject.h"
#include "scene/CMovieWorldObject.h"
#include "scene/CSpriteWorldObject.h"
#include "scene/ClippingObj.h"
#include "scene/ObjectEventWaits.h"
#include "scene/InventorySettings.h"
#include "scene/GlobalObjects.h"
#include "scene/DescriptionCache.h"
#include "scene/SceneGame.h"
#include "engine/services/Service.h"
#include "scene/services/ControlCenterLink.h"
#include "scene/services/HiddenObjectView.h"
#include "scene/THidingObjectDesc.h"
#include "scene/TStateHidingObjDesc.h"
#include "xml/THOScene.h"

namespace {

std::vector<CWorldObjectRegistry::PendingCall>& Pending()
{
    static std::vector<CWorldObjectRegistry::PendingCall> pending;
    return pending;
}

int g_busyCount = 0;

// The registry's lists. They hold plain pointers: the objects the factory
// makes are not counted, so leaving a parent never deletes them; the
// registry deletes them when they leave for good.
struct RegistryLists {
    std::map<int, GameEntry> entries;
    std::list<CWorldObject*> found;
    std::list<CWorldObject*> kill;
    std::list<CWorldObject*> removal;
    std::vector<CWorldObject*> snapshot;
    std::vector<CWorldObject*> snapshotScratch;
    int entryCounter = 0;
    SceneGame* keptGames[2] = {nullptr, nullptr};
    // The objects of a game that is leaving as a whole: the registry takes
    // them out of its lists and links in one sweep, and their destructors
    // skip the walks over everything that one object alone would need.
    std::unordered_set<const CWorldObject*> leaving;
};

RegistryLists& Lists()
{
    static RegistryLists lists;
    return lists;
}

const std::map<std::string, THidingObjectDesc*>* g_factoryDescriptions = nullptr;


bool ListHolds(const std::list<CWorldObject*>& list, const CWorldObject* object)
{
    return std::find(list.begin(), list.end(), object) != list.end();
}

void AppendOnce(std::list<CWorldObject*>& list, CWorldObject* object)
{
    if (!ListHolds(list, object))
        list.push_back(object);
}

bool EraseFirst(std::list<CWorldObject*>& list, const CWorldObject* object)
{
    auto it = std::find(list.begin(), list.end(), object);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

// Detaches the object and deletes it. An object somebody still counts (a
// test holding it, a tool) is only let go of: the last holder deletes it.
void DisposeWorldObject(CWorldObject* object)
{
    if (auto* sprite = dynamic_cast<CSpriteWorldObject*>(object))
        CSpriteWorldObject::MarkedObjects().erase(sprite);
    if (object->IsNotCounted()) {
        object->RemoveFromParent();
        delete object;
        return;
    }
    intrusive_ptr<BaseObject> last(object);
    object->RemoveFromParent();
}

bool IsInAnyEntry(const CWorldObject* object)
{
    for (const auto& [number, entry] : Lists().entries) {
        if (ListHolds(entry.objects, object))
            return true;
    }
    return false;
}

// Takes the object out of the first unlinked entry that holds it, with its
// parent's record of it and its place in the tree.
void RemoveFromUnlinkedEntry(CWorldObject* object, bool detach)
{
    for (auto& [number, entry] : Lists().entries) {
        if (CWorldObjectRegistry::IsGameLinked(&entry))
            continue;
        if (EraseFirst(entry.objects, object)) {
            if (detach) {
                CWorldObjectRegistry::DropFromParentRecords(object);
                object->RemoveFromParent();
            }
            return;
        }
    }
}

// Takes the objects leaving together out of every list, entry and link of
// the registry: one pass over each, however many leave.
void SweepLeavingObjects(RegistryLists& lists)
{
    const auto& leaving = lists.leaving;
    if (leaving.empty())
        return;
    auto goes = [&leaving](const CWorldObject* object) { return leaving.count(object) != 0; };
    lists.found.remove_if(goes);
    lists.kill.remove_if(goes);
    lists.removal.remove_if(goes);
    std::erase_if(lists.snapshot, goes);
    for (auto& [number, entry] : lists.entries)
        entry.objects.remove_if(goes);
    for (auto& [number, entry] : lists.entries) {
        for (CWorldObject* registered : entry.objects)
            std::erase_if(registered->m_linkedObjects, goes);
    }
}

int RecordLayer(const THOObject& record)
{
    return record.layer == THOObject::kNoLayer ? 0 : record.layer;
}

// Step 4 of the factory: the world object of kind 0, 1 or 3 bound to its
// description and hung under the game's root (or the given parent).
CWorldObject* BuildWorldObject(int kind, THidingObjectDesc* description, const std::string& name,
                               GameEntry* entry, int movieLayer, bool loop, BaseObject* root,
                               BaseObject* parent)
{
    CWorldObject* object = nullptr;
    if (kind == 0) {
        object = new CSpriteWorldObject(entry->game);
    } else if (kind == 1) {
        object = new CAnimWorldObject(entry->game);
    } else if (kind == 3) {
        auto* movieObject = new CMovieWorldObject(entry->game);
        movieObject->SetLoop(loop);
        object = movieObject;
    }
    if (!object)
        return nullptr;
    object->MarkNotCounted();
    const bool bound = kind == 3 ? object->InitFromName(name) : object->SetDescription(description);
    if (!bound) {
        delete object;
        return nullptr;
    }
    AppendOnce(entry->objects, object);
    object->SetKind(kind);
    const int layer = description ? description->layer : movieLayer;
    object->m_stateLayer = kind == 3 ? movieLayer : layer;
    object->m_layerCopy = layer;
    object->m_descLayer = kind == 3 ? movieLayer : layer;
    object->SetName(description ? description->name : name);
    object->SetLayer(layer);
    if (root) {
        object->SetLayer(root->GetLayer() + layer);
        AddChild(root, object);
    }
    if (parent) {
        object->RemoveFromParent();
        AddChild(parent, object);
    }
    return object;
}

// Kinds 5 to 10: a plain display object kept alive by the entry.
intrusive_ptr<BaseObject> BuildDisplayObject(const THOObject& record)
{
    const int kind = record.type;
    intrusive_ptr<BaseObject> made;
    switch (kind) {
    case 5: {
        auto* sprite = new BaseSprite();
        made = sprite;
        sprite->m_pSprite = CWorldObjectRegistry::GetSprite(record.resource);
        break;
    }
    case 6: {
        auto* particle = new BaseParticle(record.resource);
        made = particle;
        particle->Start(true);
        break;
    }
    case 7: {
        auto* movie = new BaseMovie();
        made = movie;
        movie->SetMovie(record.resource);
        break;
    }
    case 8:
    case 9: {
        auto* clip = new ClippingObj(kind == 8);
        made = clip;
        clip->SetClipRect(record.position, record.size);
        if (kind == 8) {
            if (hgeSprite* mask = CWorldObjectRegistry::GetSprite(record.resource))
                clip->SetMask(mask, static_cast<uint8_t>(record.clipping_sprite_border_alpha));
        }
        clip->SetSize(record.size);
        clip->SetClipKind(kind);
        break;
    }
    case 10:
        made = new BaseSound(record.resource);
        break;
    default:
        break;
    }
    return made;
}

}  // namespace

void SetFactoryDescriptions(const std::map<std::string, THidingObjectDesc*>* table)
{
    g_factoryDescriptions = table;
}

// The one place the registry asks for a description by name.
THidingObjectDesc* FindFactoryDescription(const std::string& name)
{
    if (name.empty())
        return nullptr;
    if (!g_factoryDescriptions)
        return CWorldObjectRegistry::FindDescription(name.c_str());
    auto it = g_factoryDescriptions->find(name);
    return it == g_factoryDescriptions->end() ? nullptr : it->second;
}

void CWorldObjectRegistry::AddTimedCall(int kind, const std::string& name, const std::string& text)
{
    Pending().push_back(PendingCall{kind, name, text});
    FireEvent(GE_KILL_INV_OBJ, name, text);
}

void CWorldObjectRegistry::NotifyCondition(int kind, const std::string& name, int32_t value)
{
    Pending().push_back(PendingCall{kind, name, std::to_string(value)});
    FireEvent(GE_RESOURCE_CHECK, name, std::to_string(value));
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
    RegistryLists& lists = Lists();
    Pending().clear();
    g_busyCount = 0;
    lists.found.clear();
    lists.kill.clear();
    lists.removal.clear();
    CSpriteWorldObject::MarkedObjects().clear();
    GetEventWaits().Clear();
    // The descriptions go with their sprites' script; the hidden-object
    // scenes read their scene files again too.
    GetDescriptionCache().Clear();
    Service<HiddenObjectView>::Get().ClearSceneFileCache();
    GetDescriptionCache().ReleaseResourceScript();
}

GameEntry* CWorldObjectRegistry::AddGame(const TWorldField& field, SceneGame* game)
{
    RegistryLists& lists = Lists();
    const int number = ++lists.entryCounter;
    GameEntry& entry = lists.entries[number];
    entry.rect[0] = static_cast<float>(field.rect.left);
    entry.rect[1] = static_cast<float>(field.rect.top);
    entry.rect[2] = static_cast<float>(field.rect.right);
    entry.rect[3] = static_cast<float>(field.rect.bottom);
    entry.number = field.index;
    entry.game = game;
    return &entry;
}

CWorldObject* CWorldObjectRegistry::CreateFromRecord(const THOObject& record, GameEntry* entry, bool offsetByGame,
                                                     BaseObject* parent)
{
    if (record.name.empty() || !entry)
        return nullptr;
    const int kind = record.type;
    BaseObject* root = entry->game ? entry->game->GetRootObject() : nullptr;
    THidingObjectDesc* description = FindFactoryDescription(record.name);
    if (description || kind == 3) {
        if (kind != 0 && kind != 1 && kind != 3)
            return nullptr;
        return BuildWorldObject(kind, description, record.name, entry, RecordLayer(record), record.loop, root,
                                parent);
    }
    if (kind < 5 || kind > 10 || record.resource.empty() || !root)
        return nullptr;
    intrusive_ptr<BaseObject> made = BuildDisplayObject(record);
    if (!made)
        return nullptr;
    made->SetName(record.name);
    made->SetLayer(RecordLayer(record) + root->GetLayer());
    made->SetAnchor(record.anchor);
    const hgeVector offset = entry->game->GetOffset();
    made->SetPosition(offsetByGame ? record.position + offset : record.position);
    made->SetScale(record.scale);
    made->SetRotation(record.rotation);
    if (parent) {
        if (offsetByGame)
            made->SetPosition(record.position);
        AddChild(parent, made.get());
    } else {
        AddChild(root, made.get());
    }
    entry->displayObjects.push_back(made);
    return nullptr;
}

CWorldObject* CWorldObjectRegistry::CreateWorldObject(const std::string& descName, int kind, GameEntry* entry,
                                                      int layer, bool loop)
{
    if (descName.empty() || !entry)
        return nullptr;
    THidingObjectDesc* description = FindFactoryDescription(descName);
    if (!description && kind != 3)
        return nullptr;
    if (kind != 0 && kind != 1 && kind != 3)
        return nullptr;
    BaseObject* root = entry->game ? entry->game->GetRootObject() : nullptr;
    return BuildWorldObject(kind, description, descName, entry, layer, loop, root, nullptr);
}

CWorldObject* CWorldObjectRegistry::CreateObjectAt(const std::string& descName, const hgeVector& position,
                                                   SceneGame* game)
{
    CWorldObject* object = CreateWorldObject(descName, 0, GetGameObjects(game), -1, false);
    if (object)
        object->SetPosition(position);
    return object;
}

void CWorldObjectRegistry::KillObject(CWorldObject* object, bool immediately)
{
    if (!object)
        return;
    if (g_pSceneGame)
        g_pSceneGame->OnObjectRemoved(object);
    RegistryLists& lists = Lists();
    if (!immediately) {
        object->OnFound();
        AppendOnce(lists.found, object);
        if (g_pSubGame)
            g_pSubGame->OnObjectFound(object);
        // It stays under its parent, which keeps showing its found effect.
        RemoveFromUnlinkedEntry(object, false);
        DropFromParentRecords(object);
        return;
    }
    RemoveFromUnlinkedEntry(object, true);
    AppendOnce(lists.kill, object);
    DropFromParentRecords(object);
}

void CWorldObjectRegistry::RemoveFromScene(CWorldObject* object)
{
    if (!object)
        return;
    RemoveFromUnlinkedEntry(object, true);
    AppendOnce(Lists().kill, object);
}

void CWorldObjectRegistry::QueueRemoval(CWorldObject* object)
{
    if (object)
        AppendOnce(Lists().removal, object);
}

void CWorldObjectRegistry::Unregister(CWorldObject*& object)
{
    if (!object)
        return;
    RegistryLists& lists = Lists();
    for (auto& [number, entry] : lists.entries) {
        if (EraseFirst(entry.objects, object))
            break;
    }
    EraseFirst(lists.found, object);
    std::erase(lists.snapshot, object);
    DisposeWorldObject(object);
    object = nullptr;
    // Objects that followed the deleted one must not reach for it.
    for (auto& [number, entry] : lists.entries) {
        for (CWorldObject* registered : entry.objects) {
            auto& linked = registered->m_linkedObjects;
            linked.erase(std::remove_if(linked.begin(), linked.end(),
                                        [](CWorldObject* o) { return !o || !IsInAnyEntry(o); }),
                         linked.end());
        }
    }
}

void CWorldObjectRegistry::ForgetObject(CWorldObject* object)
{
    if (!object)
        return;
    RegistryLists& lists = Lists();
    // One of a leaving game's objects: the sweep has taken it out of the
    // entries, the snapshot and the links already.
    const bool swept = lists.leaving.count(object) != 0;
    if (!swept) {
        for (auto& [number, entry] : lists.entries)
            entry.objects.remove(object);
    }
    lists.found.remove(object);
    lists.kill.remove(object);
    lists.removal.remove(object);
    if (!swept)
        std::erase(lists.snapshot, object);
    if (auto* sprite = dynamic_cast<CSpriteWorldObject*>(object))
        CSpriteWorldObject::MarkedObjects().erase(sprite);
    GetEventWaits().RemoveObject(object);
    if (swept)
        return;
    for (auto& [number, entry] : lists.entries) {
        for (CWorldObject* registered : entry.objects)
            std::erase(registered->m_linkedObjects, object);
    }
}

void CWorldObjectRegistry::DropFromParentRecords(CWorldObject* object)
{
    if (!object)
        return;
    auto* parent = dynamic_cast<CWorldObject*>(object->GetParent());
    if (!parent)
        return;
    auto& records = parent->m_childRecordNames;
    auto it = std::find(records.begin(), records.end(), object->GetName());
    if (it != records.end())
        records.erase(it);
}

void CWorldObjectRegistry::RemoveGame(SceneGame* game)
{
    RegistryLists& lists = Lists();
    if (!game || game == lists.keptGames[0] || game == lists.keptGames[1])
        return;
    if (SceneGame* current = GetCurrentSceneGame()) {
        CWorldObject* dragged = current->GetDraggedObject();
        if (dragged) {
            for (auto& [number, entry] : lists.entries) {
                if (entry.game == game && !IsGameLinked(&entry) && ListHolds(entry.objects, dragged)) {
                    current->SetDraggedObject(nullptr);
                    break;
                }
            }
        }
    }
    for (auto it = lists.entries.begin(); it != lists.entries.end();) {
        GameEntry& entry = it->second;
        if (entry.game != game) {
            ++it;
            continue;
        }
        game->CancelDrag();
        std::list<CWorldObject*> objects;
        objects.swap(entry.objects);
        // The entry's objects leave together: one sweep of the lists before
        // they go. Each is struck off the leaving set once gone, so a new
        // object that a destructor makes at a freed address is not taken
        // for one of them.
        lists.leaving.insert(objects.begin(), objects.end());
        SweepLeavingObjects(lists);
        for (CWorldObject* object : objects) {
            DisposeWorldObject(object);
            lists.leaving.erase(object);
        }
        lists.leaving.clear();
        for (auto& display : entry.displayObjects)
            display->RemoveFromParent();
        entry.displayObjects.clear();
        it = lists.entries.erase(it);
    }
}

void CWorldObjectRegistry::ReleaseGameObjects(SceneGame* game)
{
    if (GameEntry* entry = GetGameEntry(game)) {
        for (CWorldObject* object : entry->objects)
            object->Release();
    }
}

void CWorldObjectRegistry::ReleaseAllGames()
{
    RegistryLists& lists = Lists();
    // Every object goes once, wherever the registry still lists it.
    std::vector<CWorldObject*> doomed;
    std::unordered_set<const CWorldObject*> seen;
    auto collect = [&doomed, &seen](const std::list<CWorldObject*>& list) {
        for (CWorldObject* object : list) {
            if (seen.insert(object).second)
                doomed.push_back(object);
        }
    };
    for (auto& [number, entry] : lists.entries) {
        for (CWorldObject* object : entry.objects)
            object->Release();
        collect(entry.objects);
        for (auto& display : entry.displayObjects)
            display->RemoveFromParent();
        entry.displayObjects.clear();
        entry.objects.clear();
    }
    collect(lists.found);
    collect(lists.kill);
    collect(lists.removal);
    lists.found.clear();
    lists.kill.clear();
    lists.removal.clear();
    lists.snapshot.clear();
    for (CWorldObject* object : doomed)
        DisposeWorldObject(object);
    CSpriteWorldObject::MarkedObjects().clear();
    lists.entries.clear();
    lists.entryCounter = 0;
}

bool CWorldObjectRegistry::CancelWaitTimers()
{
    // The mark that tells a cancelled wait from a running one.
    constexpr float kCancelledWait = -142.0f;
    RegistryLists& lists = Lists();
    bool cancelled = false;
    for (auto it = lists.entries.rbegin(); it != lists.entries.rend(); ++it) {
        for (CWorldObject* object : it->second.objects) {
            const THidingObjectDesc* description = object->GetDescription();
            if (!description || description->states.empty() || object->m_nCurrentState < 0)
                continue;
            const size_t index = std::min<size_t>(static_cast<size_t>(object->m_nCurrentState),
                                                  description->states.size() - 1);
            const int action = description->states[index].m_actionType;
            if (action != ActionTypes::WaitTime && action != ActionTypes::WaitTimeWithHint)
                continue;
            if (object->m_stateTimer == kCancelledWait)
                continue;
            object->m_stateTimer = kCancelledWait;
            if (!description->decorate)
                cancelled = true;
        }
    }
    for (CWorldObject* object : lists.found)
        AppendOnce(lists.kill, object);
    return cancelled || !lists.found.empty();
}

bool CWorldObjectRegistry::ReplaceGame(SceneGame* oldGame, SceneGame* newGame)
{
    if (!oldGame || !newGame)
        return false;
    if (GameEntry* entry = GetGameEntry(oldGame))
        entry->game = newGame;
    return true;
}

void CWorldObjectRegistry::ResetObjectsToLastState(SceneGame* game)
{
    for (auto& [number, entry] : Lists().entries) {
        if (game && entry.game != game)
            continue;
        for (CWorldObject* object : entry.objects) {
            const THidingObjectDesc* description = object->GetDescription();
            if (description && !description->states.empty())
                object->SetState(static_cast<int>(description->states.size()) - 1);
        }
    }
}

void CWorldObjectRegistry::MoveObjectToGame(CWorldObject* object)
{
    RegistryLists& lists = Lists();
    if (!object)
        return;
    if (lists.entries.empty()) {
        CWorldObject* slot = object;
        Unregister(slot);
        return;
    }
    GameEntry& first = lists.entries.begin()->second;
    for (auto it = std::next(lists.entries.begin()); it != lists.entries.end(); ++it) {
        if (EraseFirst(it->second.objects, object)) {
            object->RemoveFromParent();
            AppendOnce(first.objects, object);
            return;
        }
    }
}

void CWorldObjectRegistry::SetKeptGames(SceneGame* first, SceneGame* second)
{
    Lists().keptGames[0] = first;
    Lists().keptGames[1] = second;
}

void CWorldObjectRegistry::Update(float dt)
{
    RegistryLists& lists = Lists();
    // Updates may kill or find more objects: walk copies.
    const std::list<CWorldObject*> found = lists.found;
    for (CWorldObject* object : found) {
        if (ListHolds(lists.found, object))
            object->Update(dt);
    }
    const std::list<CWorldObject*> killed = lists.kill;
    for (CWorldObject* object : killed) {
        if (EraseFirst(lists.found, object))
            object->RemoveFromParent();
        FireEvent(GE_KILL_OBJECT, object->GetName(), std::string());
    }
    const std::list<CWorldObject*> removal = lists.removal;
    for (CWorldObject* object : removal) {
        if (ListHolds(lists.kill, object))
            continue;
        EraseFirst(lists.found, object);
        for (auto& [number, entry] : lists.entries) {
            if (!IsGameLinked(&entry))
                EraseFirst(entry.objects, object);
        }
        CWorldObject* slot = object;
        Unregister(slot);
    }
    // Rebuilt every frame over every object, so without allocating: an
    // entry never lists an object twice (the factory appends once), and
    // only a later entry is checked against what the earlier ones gave.
    lists.snapshot.clear();
    std::vector<CWorldObject*>& earlier = lists.snapshotScratch;
    for (auto& [number, entry] : lists.entries) {
        if (IsGameLinked(&entry))
            continue;
        const bool check = !lists.snapshot.empty();
        if (check) {
            earlier.assign(lists.snapshot.begin(), lists.snapshot.end());
            std::sort(earlier.begin(), earlier.end());
        }
        for (CWorldObject* object : entry.objects) {
            if (!check || !std::binary_search(earlier.begin(), earlier.end(), object))
                lists.snapshot.push_back(object);
        }
    }
    // A killed object that no entry, list or parent keeps has left for good.
    // (A dying object takes itself out of the lists, so walk a copy.)
    std::list<CWorldObject*> leaving;
    leaving.swap(lists.kill);
    lists.removal.clear();
    for (CWorldObject* object : leaving) {
        if (!object->GetParent() && !ListHolds(lists.found, object) && !IsInAnyEntry(object) &&
            object->IsNotCounted())
            DisposeWorldObject(object);
    }
}

void CWorldObjectRegistry::Reload()
{
    GetGlobalObjects().Load(GlobalObjects::kListFile);
    Clear();
}

bool CWorldObjectRegistry::IsGameLinked(const GameEntry* entry)
{
    if (!entry || !entry->game)
        return false;
    const SceneGame* game = entry->game;
    if (g_pSceneGame && g_pSceneGame->GetLinkedGame() == game)
        return true;
    if (g_pSubGame && g_pSubGame->GetLinkedGame() == game)
        return true;
    return Service<ControlCenterLink>::Get().IsMiniWindowPartner(game);
}

const std::map<int, GameEntry>& CWorldObjectRegistry::GetEntries()
{
    return Lists().entries;
}

const std::list<CWorldObject*>& CWorldObjectRegistry::GetFoundList()
{
    return Lists().found;
}

const std::list<CWorldObject*>& CWorldObjectRegistry::GetKillList()
{
    return Lists().kill;
}

const std::vector<CWorldObject*>& CWorldObjectRegistry::GetSnapshot()
{
    return Lists().snapshot;
}

std::map<int, GameEntry>& CWorldObjectRegistry::Entries()
{
    return Lists().entries;
}

void CWorldObjectRegistry::AddToKillList(CWorldObject* object)
{
    if (object)
        AppendOnce(Lists().kill, object);
}

int CWorldObjectRegistry::GetEntryCounter()
{
    return Lists().entryCounter;
}

hgeSprite* CWorldObjectRegistry::GetSprite(const std::string& name)
{
    return GetDescriptionCache().GetSprite(name.c_str());
}

TweensPool* CWorldObjectRegistry::GetInventoryTweenPool(int number)
{
    return const_cast<TweensPool*>(GetInventorySettings().FindTweenPoolByType(number));
}

TweensPool* CWorldObjectRegistry::GetInventoryTweenPool(const std::string& name)
{
    return const_cast<TweensPool*>(GetInventorySettings().FindTweenPool(name));
}

int* CWorldObjectRegistry::GetObjectParticle(const CWorldObject* object)
{
    (void)object;
    return nullptr;
}
